// Answer checks of topic 23's zeros (44-49) and derivative types (52-61),
// independent of the generator: the polynomial is read back exactly from
// the question (decimal commas, ² ³ and power markup), its coefficients
// found by exact interpolation, and every zero, derivative, value, point
// and tangent of the answer and every row of the worked solution checked
// against it.

#include "funktioner_fixtur.h"
#include "polynomlasare.h"

#include "core/polynom.h"
#include "core/txt.h"

#include <QRegularExpression>

#include <cstdlib>
#include <string>
#include <vector>
#include "tests/support/gcc12_falsklarm.h"

namespace zok::test::funktioner {
namespace {

// A whole number of 128 bits (a GCC extension).
__extension__ typedef __int128 Heltal128;

using FunktionerNollställen = Funktioner;

// Divides the polynomial (coefficients from c0 up) by (x - r); false when
// r is no root.
bool DelaMedRot(std::vector<Bråktal>& c, Bråktal r) {
    std::vector<Bråktal> q(c.size() - 1);
    Bråktal rest = c.back();
    for (std::size_t i = c.size() - 1; i-- > 0;) {
        q[i] = rest;
        rest = c[i] + rest * r;
    }
    if (!ÄrNoll(rest)) return false;
    c = q;
    return true;
}

// Every zero (with its multiplicity) divides the polynomial, and what is
// left has no real zero: a constant or a quadratic with a negative
// discriminant.
::testing::AssertionResult NollställenFullständiga(std::vector<Bråktal> c, const std::vector<Bråktal>& nollor) {
    for (const Bråktal& r : nollor)
        if (!DelaMedRot(c, r)) return ::testing::AssertionFailure() << r << " är inget nollställe";
    if (c.size() == 1) return ::testing::AssertionSuccess();
    if (c.size() == 3) {
        const Bråktal D = Minus(c[1] * c[1], B(4) * c[0] * c[2]);
        if (D.t < 0) return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "nollställen saknas (" << c.size() - 1 << " grad kvar)";
}

Bråktal Decimal(const QString& s) {
    const auto v = LäsDecimalBråk(s);
    EXPECT_TRUE(v) << s.toStdString();
    return v ? *v : B(0);
}

// The x-coordinates of the answer's points "(4,5;0)", "(-120,0)".
std::vector<Bråktal> Punkter(const QString& svar) {
    std::vector<Bråktal> xs;
    const QRegularExpression re(QStringLiteral("\\((-?\\d+(?:,\\d+)?)[;,]0\\)"));
    for (auto it = re.globalMatch(svar); it.hasNext();) xs.push_back(Decimal(it.next().captured(1)));
    return xs;
}

// v rounded half up (away from zero) to n significant figures, exactly.
Bråktal Gällande(Bråktal v, int n) {
    v = Förkorta(v);
    if (v.t == 0) return v;
    const bool neg = v.t < 0;
    Bråktal a = neg ? -v : v;
    // 10^e <= a < 10^(e+1)
    int e = 0;
    const auto mindre = [](Bråktal x, Bråktal y) { return static_cast<Heltal128>(x.t) * y.n < static_cast<Heltal128>(y.t) * x.n; };
    const auto tio = [](int k) { Bråktal p = B(1); for (int i = 0; i < std::abs(k); ++i) p = p * B(10); return k >= 0 ? p : B(1) / p; };
    while (mindre(a, tio(e))) --e;
    while (!mindre(a, tio(e + 1))) ++e;
    const Bråktal enhet = tio(e - n + 1);
    const Bråktal k = a / enhet + B(1, 2);
    const long long golv = k.t / k.n;
    const Bråktal r = B(golv) * enhet;
    return neg ? -r : r;
}

// The pq rows 2-6 (the rows after the one that inserts p and q) against
// the exact zeros r1 and r2.
void KontrolleraPqRader(const QStringList& rader, Bråktal r1, Bråktal r2, const std::string& vem) {
    ASSERT_EQ(rader.size(), 5) << vem;
    const Bråktal p = -(r1 + r2), q = r1 * r2;
    const Bråktal halv = p / B(2), kvadrat = p * p / B(4), D = Minus(kvadrat, q);
    const Bråktal absHalv = halv.t < 0 ? -halv : halv, absQ = q.t < 0 ? -q : q;
    const Bråktal diff = Minus(r1, r2);
    const Bråktal rot = (diff.t < 0 ? -diff : diff) / B(2);
    static const QString tal = QStringLiteral("(-?\\d+(?:,\\d+)?)");
    static const QRegularExpression rad2("= (- )?" + tal + " ± ® " + tal + " ([-+]) " + tal + "¤"),
        rad3("= (- )?" + tal + " ± ® " + tal + "¤"), rad4("= (- )?" + tal + " ± " + tal + "#"),
        rad5("¿1«  = (-?[\\d,]+)#"), rad6("¿2«  = (-?[\\d,]+)#");
    const auto fånga = [&](const QRegularExpression& re, const QString& text) {
        const auto m = re.match(text);
        EXPECT_TRUE(m.hasMatch()) << vem << " «" << text.toStdString() << "»";
        return m.capturedTexts();
    };
    const QStringList r2c = fånga(rad2, rader[0]);
    if (r2c.size() < 6) return;
    EXPECT_EQ(!r2c[1].isEmpty(), p.t > 0) << vem;
    EXPECT_EQ(Decimal(r2c[2]), Gällande(absHalv, 6)) << vem;
    EXPECT_EQ(Decimal(r2c[3]), Gällande(kvadrat, 6)) << vem << " " << rader[0].toStdString();
    EXPECT_EQ(r2c[4] == u"-", q.t > 0) << vem;
    EXPECT_EQ(Decimal(r2c[5]), Gällande(absQ, 6)) << vem;
    const QStringList r3c = fånga(rad3, rader[1]);
    const QStringList r4c = fånga(rad4, rader[2]);
    const QStringList r5c = fånga(rad5, rader[3]), r6c = fånga(rad6, rader[4]);
    if (r3c.size() < 4 || r4c.size() < 4 || r5c.size() < 2 || r6c.size() < 2) return;
    EXPECT_EQ(Decimal(r3c[3]), Gällande(D, 6)) << vem << " " << rader[1].toStdString();
    EXPECT_EQ(Decimal(r4c[2]), absHalv) << vem;
    EXPECT_EQ(Decimal(r4c[3]), rot) << vem;
    const bool r1Störst = !(static_cast<Heltal128>(r1.t) * r2.n < static_cast<Heltal128>(r2.t) * r1.n);
    EXPECT_EQ(Decimal(r5c[1]), r1Störst ? r1 : r2) << vem;
    EXPECT_EQ(Decimal(r6c[1]), r1Störst ? r2 : r1) << vem;
}

// 44-48: the question's function (letter, variable, polynomial).
struct Funktion {
    QChar v;
    QString P;
};
Funktion LäsFunktion(const QString& fråga) {
    const QStringList c = Fånga(fråga, "([fgh])\\(([a-z])\\) = ([^#\\n]*?)(?:# )? \\n");
    return {c[2].at(0), c[3].trimmed()};
}

TEST_F(FunktionerNollställen, NollställenÄrRöternaOchIngenSaknas) {
    for (int typ = 44; typ <= 48; ++typ) {
        for (int frö = 1; frö <= 150; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const Funktion f = LäsFunktion(u.Uppgiftstext);
            const std::vector<Bråktal> c = Koefficienter(f.P, f.v, 3);
            ASSERT_FALSE(c.empty()) << vem;
            const int grad = typ == 44 ? 1 : typ <= 46 ? 2 : 3;
            EXPECT_EQ(static_cast<int>(c.size()) - 1, grad) << vem << " " << f.P.toStdString();
            std::vector<Bråktal> nollor = Punkter(u.Svarstext);
            if (u.Svarstext.contains(QStringLiteral("dubbelrot"))) nollor.push_back(B(0));
            EXPECT_TRUE(NollställenFullständiga(c, nollor)) << vem << " " << f.P.toStdString() << " | "
                                                           << u.Svarstext.toStdString();
            EXPECT_TRUE(u.Lösningstext.contains(u.Svarstext.trimmed())) << vem;
            const QStringList rader = u.Lösningstext.split(u'\n');
            if (typ == 47) {
                // The factored row multiplies back to the function.
                const QString Q = Fånga(rader[2], "#0 = (.*)#")[1];
                for (int x = -3; x <= 3; ++x) EXPECT_EQ(PVärde(Q, u'x', B(x)), PVärde(f.P, u'x', B(x))) << vem;
            }
            if (typ == 46 || typ == 48) {
                ASSERT_EQ(nollor.size(), typ == 46 ? 2u : 3u) << vem;
                const int första = typ == 46 ? 5 : 7;
                KontrolleraPqRader(rader.mid(första, 5), nollor[0], nollor[1], vem);
            }
            if (typ == 48) {
                // x · (bracket) times the divisor of row 3 is the function.
                const Bråktal k = Decimal(Fånga(rader[2], "Dividera med (-?[\\d,]+)\\.")[1]);
                const QString B4 = Fånga(rader[3], "#0 = [a-z] · \\((.*)\\)#")[1];
                for (int x = -2; x <= 2; ++x) {
                    const auto b = PVärde(B4, f.v, B(x));
                    ASSERT_TRUE(b) << vem << " " << B4.toStdString();
                    EXPECT_EQ(k * B(x) * *b, *PVärde(f.P, f.v, B(x))) << vem;
                }
            }
        }
    }
}

// The pq rows of every pair of zeros 48 can draw (r1 and r2 from 12 to 99,
// one of them scaled by 10 or by 1/10, signs alike or unlike; 46's pairs
// are among them): no single-precision residue, ties rounded up.
TEST_F(FunktionerNollställen, PqRaderFörAllaNollpar) {
    for (int a = 12; a <= 99; ++a) {
        for (int b = 12; b <= 99; ++b) {
            if (a == b) continue;
            for (int skala = 1; skala <= 5; ++skala) {
                for (int tecken : {1, 4}) {
                    long long r1 = a * 10, r2 = b * 10;
                    if (skala == 1) r1 *= 10;
                    if (skala == 2) r1 /= 10;
                    if (skala == 3) r2 *= 10;
                    if (skala == 4) r2 /= 10;
                    if (tecken == 1) r1 = -r1;
                    QStringList rader;
                    for (int k = 2; k <= 6; ++k)
                        rader << Txt("#", PqFormelnExakt(k, QStringLiteral("x"), -(r1 + r2) * 10, r1 * r2), "# ");
                    KontrolleraPqRader(rader, B(r1, 10), B(r2, 10),
                                       std::to_string(r1) + "/10 " + std::to_string(r2) + "/10");
                    if (HasFailure()) return;
                }
            }
        }
    }
}

// No text of the types 30-77 and 82-85 shows a floating-point residue:
// every exact decimal of these types has at most four decimals.
TEST_F(FunktionerNollställen, IngenRestISiffrorna) {
    const QRegularExpression rest(QStringLiteral("\\d,\\d{5,}"));
    for (int typ = 30; typ <= 85; ++typ) {
        if (typ == 32 || typ == 33 || typ == 41 || (typ >= 78 && typ <= 81)) continue;
        for (int frö = 1; frö <= 200; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            for (const QString* t : {&u.Uppgiftstext, &u.Lösningstext, &u.Svarstext})
                EXPECT_FALSE(rest.match(*t).hasMatch()) << typ << " frö " << frö << " " << t->toStdString();
        }
    }
}

// 49: the answer is the degree of the question's polynomial.
TEST_F(FunktionerNollställen, HögstaAntaletÄrGraden) {
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(49, frö);
        const QString P = Fånga(u.Uppgiftstext, "\\(x\\) =  (.*)# ")[1];
        int grad = 1;
        if (P.contains(QStringLiteral("x²"))) grad = 2;
        if (P.contains(QStringLiteral("x³"))) grad = 3;
        EXPECT_EQ(P.split(QStringLiteral(" + ")).size(), grad + 1) << frö;
        EXPECT_EQ(H(Fånga(u.Svarstext, "HögstÓ (\\d) nollställe")[1]), grad) << frö;
    }
}

// 52-54: the answer is the derivative of the question's polynomial.
TEST_F(FunktionerNollställen, DerivatanAvPolynomet) {
    for (int typ = 52; typ <= 54; ++typ) {
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const QStringList c = Fånga(u.Uppgiftstext, "#([fgh])\\(x\\) = (.*)# ");
            const QStringList s = Fånga(u.Svarstext, "#([fgh]) ?'\\(x\\) = (.*)Ò#");
            EXPECT_EQ(s[1], c[1]) << vem;
            const std::vector<Bråktal> f = Koefficienter(c[2], u'x', 4), d = Koefficienter(s[2], u'x', 4);
            ASSERT_EQ(f.size(), static_cast<std::size_t>(typ - 49)) << vem;
            ASSERT_EQ(d.size() + 1, f.size()) << vem;
            for (std::size_t i = 0; i < d.size(); ++i) EXPECT_EQ(d[i], B(static_cast<long long>(i) + 1) * f[i + 1]) << vem;
        }
    }
}

// The exact f '(a) of a polynomial text.
Bråktal Derivatavärde(const QString& P, Bråktal a) {
    const std::vector<Bråktal> c = Koefficienter(P, u'x', 3);
    Bråktal v = B(0), p = B(1);
    for (std::size_t i = 1; i < c.size(); ++i) {
        v = v + B(static_cast<long long>(i)) * c[i] * p;
        p = p * a;
    }
    return v;
}

// Every row "L'(a) = …" of the solution, read as a whole value.
void RaderVid(const QString& lösning, const QString& huvud, long long a, long long väntat, int minst,
              const std::string& vem) {
    int n = 0;
    for (const QString& rad : lösning.split(u'\n')) {
        const qsizetype i = rad.indexOf(huvud);
        if (i < 0) continue;
        QString rhs = rad.mid(i + huvud.size());
        if (rhs.contains(QStringLiteral("# dvs"))) rhs = rhs.left(rhs.indexOf(QStringLiteral("# dvs")));
        EXPECT_EQ(Heltalsvärde(Läsbar(rhs), a), väntat) << vem << " «" << rad.toStdString() << "»";
        ++n;
    }
    EXPECT_GE(n, minst) << vem;
}

// 55-58: f '(a) from the question's function; the derivative row, every
// substitution and value row and the answer equal it.
TEST_F(FunktionerNollställen, DerivatavärdeOchLutning) {
    for (int typ = 55; typ <= 58; ++typ) {
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            QString L, P;
            long long a = 0;
            if (typ <= 56) {
                const QStringList c = Fånga(u.Uppgiftstext, "#([fgh])\\(x\\) = (.*)# .*Beräkna \\1 ?'\\((-?\\d+)\\)$");
                L = c[1]; P = c[2]; a = H(c[3]);
            } else {
                const QStringList c = Fånga(u.Uppgiftstext, "#([fgh])\\(x\\) = (.*)#.*#x = (-?\\d+)\\.# ");
                L = c[1]; P = c[2]; a = H(c[3]);
            }
            EXPECT_TRUE(typ % 2 == 1 ? a > 0 : a < 0) << vem;
            const Bråktal v = Derivatavärde(P, B(a));
            ASSERT_EQ(v.n, 1) << vem;
            const QString Lp = L == u"f" ? QStringLiteral("f ") : L;
            // The derivative row is the derivative.
            const QString D = Fånga(u.Lösningstext, (Lp + "'\\(x\\) = ?(.*?)#").toUtf8().constData())[1];
            for (int x = -2; x <= 2; ++x) EXPECT_EQ(*PVärde(D, u'x', B(x)), Derivatavärde(P, B(x))) << vem;
            RaderVid(u.Lösningstext, Txt(Lp, "'(", a, ") = "), a, v.t, 3, vem);
            if (typ <= 56) { EXPECT_TRUE(u.Svarstext.contains(Txt("'(", a, ") = ", v.t, "Ò#"))) << vem; }
            else EXPECT_EQ(u.Svarstext, Txt("Svar. #ÓLutningen (k) = ", v.t, ".Ò# ", NyRad())) << vem;
            EXPECT_FALSE(u.Lösningstext.contains(QStringLiteral("=  +"))) << vem;
        }
    }
}

// 59, 60: at every point of the answer f '(x) = k and y = f(x).
TEST_F(FunktionerNollställen, PunkterMedGivenLutning) {
    for (int typ = 59; typ <= 60; ++typ) {
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const QStringList c = Fånga(u.Uppgiftstext, typ == 59 ? "#[fgh]\\(x\\) = (.*)#.*#k = (-?\\d+)\\.# "
                                                                  : "#[fgh]\\(x\\) = (.*)# .*lutningen k = (-?\\d+)\\? ");
            const QString P = c[1];
            const long long k = H(c[2]);
            const QRegularExpression punkt(QStringLiteral("\\((-?\\d+),(-?\\d+)\\)"));
            int n = 0;
            for (auto it = punkt.globalMatch(u.Svarstext); it.hasNext();) {
                const auto m = it.next();
                const long long x = H(m.captured(1)), y = H(m.captured(2));
                EXPECT_EQ(Derivatavärde(P, B(x)), B(k)) << vem << " x " << x;
                EXPECT_EQ(*PVärde(P, u'x', B(x)), B(y)) << vem << " x " << x;
                ++n;
            }
            EXPECT_EQ(n, typ == 59 ? 1 : 2) << vem;
        }
    }
}

// 61: the tangent y = kx + m touches the question's function at x = a.
TEST_F(FunktionerNollställen, Tangenten) {
    for (int frö = 1; frö <= 120; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(61, frö);
        const QStringList c = Fånga(u.Uppgiftstext, "#([fgh])\\(x\\) = ?(.*)#.*#x = (-?\\d+)\\.# ");
        const QString P = c[2];
        const long long a = H(c[3]);
        const QString T = Fånga(u.Svarstext, "#Óy = (.*)Ò#")[1];
        const Bråktal k = Derivatavärde(P, B(a));
        const Bråktal y0 = *PVärde(P, u'x', B(a));
        for (int x = -2; x <= 2; ++x)
            EXPECT_EQ(*PVärde(T, u'x', B(x)), y0 + k * B(x - a)) << frö << " " << T.toStdString();
        const QString L = c[1];
        RaderVid(u.Lösningstext, Txt("#", L, "(", a, ") = "), a, y0.t, 2, "frö " + std::to_string(frö));
        RaderVid(u.Lösningstext, Txt(L == u"f" ? "f " : L, "'(", a, ") = "), a, k.t, 2, "frö " + std::to_string(frö));
        EXPECT_FALSE(u.Lösningstext.contains(QStringLiteral("=  +"))) << frö;
    }
}

}  // namespace
}  // namespace zok::test::funktioner
