// Topic 23's second derivative (82-85): f '' of the question's polynomial
// recomputed exactly, every substitution row equal to the answer, and the
// worked case of 84.

#include "funktioner_fixtur.h"
#include "polynomlasare.h"

#include "core/txt.h"

#include <string>

namespace zok::test::funktioner {
namespace {

using FunktionerAndraderivata = Funktioner;

// f ''(t) from the coefficients c0.. of a polynomial.
Bråktal Andraderivatan(const std::vector<Bråktal>& c, Bråktal t) {
    Bråktal v = B(0), p = B(1);
    for (std::size_t i = 2; i < c.size(); ++i) {
        v = v + B(static_cast<long long>(i * (i - 1))) * c[i] * p;
        p = p * t;
    }
    return v;
}

TEST_F(FunktionerAndraderivata, AndraderivatanAvFrågansPolynom) {
    for (int typ : {83, 84}) {
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const QStringList q = Fånga(u.Uppgiftstext, "#([fgh]) ?\\(x\\) = (.*?)# ");
            const std::vector<Bråktal> c = Koefficienter(q[2], u'x', 3);
            const QString N = q[1] == u"f" ? QStringLiteral("f ") : q[1];
            if (typ == 83) {
                EXPECT_EQ(c.size(), 4u) << vem;
                const QString f2 = Fånga(u.Svarstext, (N + "''\\(x\\) = (.*)#Ò").toUtf8().constData())[1];
                for (int t = -2; t <= 2; ++t) EXPECT_EQ(*PVärde(f2, u'x', B(t)), Andraderivatan(c, B(t))) << vem;
                continue;
            }
            const long long p = H(Fånga(u.Uppgiftstext, "''\\((-?\\d+)\\)# $")[1]);
            const Bråktal v = Andraderivatan(c, B(p));
            EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #Ó", N, "''(", p, ") = ", v.t, "Ò#", NyRad())) << vem;
            const QString huvud = Txt(N, "''(", p, ") = ");
            int rader = 0;
            for (const QString& rad : u.Lösningstext.split(u'\n')) {
                const qsizetype i = rad.indexOf(huvud);
                if (i < 0) continue;
                EXPECT_EQ(Heltalsvärde(rad.mid(i + huvud.size()), p), v.t) << vem << " " << rad.toStdString();
                ++rader;
            }
            EXPECT_GE(rader, 1) << vem;
        }
    }
}

TEST_F(FunktionerAndraderivata, Fall) {
    // g; A 2, B -1, C 3, D 1; form 6; p -2
    const Uppgiftsplats& u = Generera(84, {Drag('g', 'f', 'h'), Drag(2, -4, 4), Drag(-1, -4, 4), Drag(3, -4, 4),
                                           Drag(1, -4, 4), Drag(6, 1, 9), Drag(-2, -5, 5)});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral(" #g(x) = 2x^3» - x^2» + 3x# ")));
    EXPECT_TRUE(u.Uppgiftstext.endsWith(QStringLiteral("Beräkna #g''(-2)# ")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#g''(x) = 12x - 2#")));
    EXPECT_TRUE(u.Lösningstext.contains(Txt("#g''(-2) = 12·(-2) - 2#", NyRad(), "#g''(-2) = -24 - 2#", NyRad())));
    EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #Óg''(-2) = -26Ò#", NyRad()));
    Flaggor().VanligaBeteckningar = true;
    const Uppgiftsplats& v = Generera(82, {Drag('h', 'f', 'h')});
    EXPECT_EQ(v.Svarstext, Txt("Uttrycket uttalas #´´f -biss x´´# och innebär derivatan av funktionens derivata dvs "
                               "derivatan av #f '(x).# ",
                               NyRad()));
}

}  // namespace
}  // namespace zok::test::funktioner
