// Answer checks of topic 23, independent of the generator: the function is
// read back from the question and evaluated exactly, the value or point of
// the answer recomputed, and every row of a worked solution checked against
// it; the sign types are checked against the curve of their figure data.

#include "funktioner_fixtur.h"

#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/txt.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

#include <set>

namespace zok::test::funktioner {
namespace {

using FunktionerSvar = Funktioner;

// The value types 4-8: f(a) recomputed from the question's function, and
// every row "L(a) = ..." of the worked solution gives the same value.
TEST_F(FunktionerSvar, FunktionsvärdenOchRäkneraderna) {
    for (int typ = 4; typ <= 8; ++typ) {
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            QString L, W = QStringLiteral("x"), R;
            long long a = 0;
            if (typ == 6) {
                const QStringList c = Fånga(u.Uppgiftstext, "#([A-Za-z])\\(([a-z])\\) = (.*)\\.# .*Beräkna \\1\\((-?\\d+)\\)");
                L = c[1]; W = c[2]; R = c[3]; a = H(c[4]);
            } else {
                const QStringList c = Fånga(u.Uppgiftstext, "#([fgh])\\(x\\) = (.*?)#.*Beräkna #?\\1\\((-?\\d+)\\)");
                L = c[1]; R = c[2]; a = H(c[3]);
            }
            const auto v = Heltalsvärde(R, a, W[0]);
            ASSERT_TRUE(v) << vem << " " << R.toStdString();
            const QStringList s = Fånga(u.Svarstext, "\\((-?\\d+)\\) = (-?\\d+)Ò");
            EXPECT_EQ(H(s[1]), a) << vem;
            EXPECT_EQ(H(s[2]), *v) << vem;
            // Each row L(a) = ... of the solution, marks dropped.
            int rader = 0;
            const QRegularExpression rad(QRegularExpression::escape(Txt(L, "(", a, ") = ")) + QStringLiteral("([^\\n]*)"));
            QString lös = u.Lösningstext;
            lös.remove(u'#');
            for (auto it = rad.globalMatch(lös); it.hasNext();) {
                QString rhs = it.next().captured(1);
                rhs.remove(QStringLiteral("Ò")).remove(QStringLiteral("Ó"));
                rhs = rhs.trimmed();
                // The "]" that closes the explanation of types 4 and 5.
                if (rhs.count(u']') > rhs.count(u'[')) rhs.chop(1);
                const auto w = Heltalsvärde(rhs, a, W[0]);
                EXPECT_EQ(w, v) << vem << " rad «" << rhs.toStdString() << "»";
                ++rader;
            }
            EXPECT_GE(rader, typ == 6 ? 1 : 3) << vem;
        }
    }
}

// Type 3: the value named in the solution is f(a) of the question's line.
TEST_F(FunktionerSvar, BetydelsenAvFa) {
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(3, frö);
        const QStringList c = Fånga(u.Uppgiftstext, "#f\\(x\\) = (.*?)#.*uttrycket f\\((\\d+)\\)");
        const QStringList s = Fånga(u.Lösningstext, "värdet (-?\\d+)\\. .*#f\\((\\d+)\\) = ([^\\]]*)\\]");
        EXPECT_EQ(s[2], c[2]);
        EXPECT_EQ(Heltalsvärde(c[1], H(c[2])), H(s[1])) << frö;
        EXPECT_EQ(Heltalsvärde(s[3], 0), H(s[1])) << frö;
    }
}

// Type 10: x0 solves f(x) = y0 and every equation row holds at x0.
TEST_F(FunktionerSvar, LösningAvFxLikaMedB) {
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(10, frö);
        const QStringList c = Fånga(u.Uppgiftstext, "#f\\(x\\) = (.*?)#.*blir (\\d+)\\.#");
        const long long y0 = H(c[2]);
        const long long x0 = H(Fånga(u.Svarstext, "x = (-?\\d+)Ò")[1]);
        EXPECT_EQ(Heltalsvärde(c[1], x0), y0) << frö;
        const QStringList rader = u.Lösningstext.split(u'\n');
        ASSERT_GE(rader.size(), 6);
        for (int i = 1; i <= 4; ++i) {
            QString r = rader[i];
            r.remove(u'#');
            const QStringList sidor = r.split(QStringLiteral(" = "));
            ASSERT_EQ(sidor.size(), 2) << frö << " " << r.toStdString();
            EXPECT_EQ(Heltalsvärde(sidor[0], x0), Heltalsvärde(sidor[1], x0)) << frö << " rad " << i;
        }
    }
}

// Type 2: exactly one x-value twice, with different y-values, named in the
// answer; each x-value ends at least as far right as its column's y-value.
TEST_F(FunktionerSvar, VärdetabellUtanFunktion) {
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(2, frö);
        const QStringList c = Fånga(u.Uppgiftstext, "(#x:[^\\n]*) #.*(#y:[^\\n]*) #");
        const QString xr = c[1], yr = c[2];
        const QRegularExpression tal(QStringLiteral("-?\\d+"));
        std::vector<long long> xs, ys;
        std::vector<qsizetype> xslut, yslut;
        for (auto it = tal.globalMatch(xr); it.hasNext();) {
            const auto m = it.next();
            xs.push_back(H(m.captured()));
            xslut.push_back(m.capturedEnd());
        }
        for (auto it = tal.globalMatch(yr); it.hasNext();) {
            const auto m = it.next();
            ys.push_back(H(m.captured()));
            yslut.push_back(m.capturedEnd());
        }
        ASSERT_EQ(xs.size(), 5u);
        ASSERT_EQ(ys.size(), 5u);
        EXPECT_EQ(std::set<long long>(ys.begin(), ys.end()).size(), 5u) << frö;
        EXPECT_EQ(std::set<long long>(xs.begin(), xs.end()).size(), 4u) << frö;
        const long long dubbel = H(Fånga(u.Svarstext, "#\\(x = (\\d+)\\)#")[1]);
        EXPECT_EQ(std::count(xs.begin(), xs.end(), dubbel), 2) << frö;
        for (std::size_t i = 0; i < 5; ++i)
            EXPECT_GE(funktionerpolynom::Radbredd(xr.left(xslut[i])), funktionerpolynom::Radbredd(yr.left(yslut[i])))
                << frö << " kolumn " << i;
    }
}

// Types 9 and 11: the point of the answer is the one of the question.
TEST_F(FunktionerSvar, PunktenIfAlikaMedB) {
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& u9 = GenereraMedFrö(9, frö);
        const QStringList q = Fånga(u9.Uppgiftstext, "#([fgh])\\((-?\\d+)\\) = (-?\\d+)\\.#");
        EXPECT_TRUE(u9.Svarstext.contains(Txt("punkten (", q[2], ",", q[3], ")")));
        EXPECT_TRUE(u9.Svarstext.contains(Txt("x-värdet ", q[2], " ger funktionen värdet ", q[3])));
        EXPECT_NE(q[2].toInt(), 0);
        EXPECT_NE(std::abs(q[3].toInt()), std::abs(q[2].toInt()));
        const Uppgiftsplats& u11 = GenereraMedFrö(11, frö);
        const QStringList p = Fånga(u11.Uppgiftstext, "funktionen ([fgh]) går genom \\((-?\\d+),(-?\\d+)\\)");
        const QString påstående =
            p[3] == QStringLiteral("0") ? Txt(p[1], "(", p[2], ") = 0Ò") : Txt(p[1], "(0) = ", p[3], "Ò");
        EXPECT_TRUE(p[2] == QStringLiteral("0") || p[3] == QStringLiteral("0"));
        EXPECT_TRUE(u11.Svarstext.contains(påstående)) << u11.Svarstext.toStdString();
    }
}

// The sign of the curve at x against the relation ">" or "<".
bool Stämmer(const Kurva& k, double x, const QString& rel) { return rel == QStringLiteral(">") ? k(x) > 0 : k(x) < 0; }

// Every row "L(x) R 0# för #chain# (och för #chain#)" of a text holds for
// the curve at a point inside each interval, and the interval ends are the
// curve's zeros; returns how many intervals were checked.
int KontrolleraIntervall(const QString& text, const Kurva& k, const std::string& vem) {
    const QRegularExpression relation(QStringLiteral("\\(x\\) ([<>]) 0# för "));
    const QRegularExpression kedja(QStringLiteral("#(?:x < (-?\\d+)|x > (-?\\d+)|(-?\\d+) < x < (-?\\d+))#"));
    std::set<int> gränser;
    int antal = 0;
    for (const QString& rad : text.split(u'\n')) {
        const auto r = relation.match(rad);
        if (!r.hasMatch()) continue;
        for (auto it = kedja.globalMatch(rad, r.capturedEnd()); it.hasNext();) {
            const auto m = it.next();
            double x;
            if (!m.captured(1).isEmpty()) {
                x = m.captured(1).toInt() - 0.5;
                gränser.insert(m.captured(1).toInt());
            } else if (!m.captured(2).isEmpty()) {
                x = m.captured(2).toInt() + 0.5;
                gränser.insert(m.captured(2).toInt());
            } else {
                x = (m.captured(3).toInt() + m.captured(4).toInt()) / 2.0;
                gränser.insert(m.captured(3).toInt());
                gränser.insert(m.captured(4).toInt());
            }
            EXPECT_TRUE(Stämmer(k, x, r.captured(1))) << vem << " vid x = " << x;
            ++antal;
        }
    }
    EXPECT_EQ(gränser, std::set<int>(k.nollor.begin(), k.nollor.end())) << vem;
    for (int z : k.nollor) EXPECT_NEAR(k(z), 0.0, 1e-3) << vem << " nollställe " << z;
    return antal;
}

// Types 25-29 against the curve of their figure data.
TEST_F(FunktionerSvar, TeckenMotKurvan) {
    for (int frö = 1; frö <= 120; ++frö) {
        const std::string vem = "frö " + std::to_string(frö);
        {   // 25: "sant" exactly when f(p) has the claimed sign
            const Uppgiftsplats& u = GenereraMedFrö(25, frö);
            const Figurdata f(u.FigurParameterSvar);
            Kurva k;
            k.a = f.Tal(1); k.b = f.Tal(2); k.c = f.Tal(3);
            const QStringList c = Fånga(u.Uppgiftstext, "#[fgh]\\((-?\\d+)\\) ([<>]) 0\\.#");
            EXPECT_EQ(c[1].toDouble(), f.Tal(4)) << vem;
            EXPECT_GT(std::fabs(k(f.Tal(4))), 0.1) << vem;
            EXPECT_LE(std::fabs(k(f.Tal(4))), 6) << vem;
            const bool sant = u.Svarstext.contains(QStringLiteral("alltsåÓ sant"));
            EXPECT_NE(sant, u.Svarstext.contains(QStringLiteral("alltsåÓ falskt"))) << vem;
            EXPECT_EQ(sant, Stämmer(k, f.Tal(4), c[2])) << vem;
            EXPECT_EQ(u.FigurParameter + Txt("£", c[1]), u.FigurParameterSvar);
        }
        {   // 26: the claim against f at the interval's midpoint
            const Uppgiftsplats& u = GenereraMedFrö(26, frö);
            const Kurva k = LäsKurva(u.FigurParameter);
            EXPECT_EQ(u.FigurParameter, u.FigurParameterSvar);
            const QStringList c = Fånga(u.Uppgiftstext, "\\(x\\) ([<>]) 0# i intervallet #(-?\\d+) < x < (-?\\d+)\\.#");
            const int A = c[2].toInt(), B = c[3].toInt();
            const auto i = std::find(k.nollor.begin(), k.nollor.end(), A);
            ASSERT_NE(i, k.nollor.end()) << vem;
            ASSERT_NE(i + 1, k.nollor.end()) << vem;
            EXPECT_EQ(*(i + 1), B) << vem;
            const double mitt = (A + B) / 2.0;
            EXPECT_LT(std::fabs(k(mitt)), 6) << vem;
            const bool sant = u.Svarstext.contains(QStringLiteral("alltsåÓ sant"));
            EXPECT_EQ(sant, Stämmer(k, mitt, c[1])) << vem;
            if (k.kubisk()) {
                EXPECT_EQ(k.a > 0, k.n == 3 || k.n == 5) << vem;
            }
        }
        {   // 28: both rows, two or three zeros
            const Uppgiftsplats& u = GenereraMedFrö(28, frö);
            const Kurva k = LäsKurva(u.FigurParameter);
            EXPECT_EQ(KontrolleraIntervall(u.Svarstext, k, "28 " + vem), static_cast<int>(k.nollor.size()) + 1) << vem;
            EXPECT_EQ(u.Svarstext.count(u'\n'), 2) << vem;
        }
        {   // 29: one condition per interval
            const Uppgiftsplats& u = GenereraMedFrö(29, frö);
            const Kurva k = LäsKurva(u.FigurParameterSvar);
            EXPECT_EQ(KontrolleraIntervall(u.Uppgiftstext, k, "29 " + vem), static_cast<int>(k.nollor.size()) + 1)
                << vem;
            EXPECT_FALSE(u.Svarstext.isEmpty());
        }
    }
}

// Type 27: the example line of the answer figure through (d, 0) has the
// signs the question asks for.
TEST_F(FunktionerSvar, LinjenMedGivnaTecken) {
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(27, frö);
        const Figurdata f(u.FigurParameterSvar);
        const double k = f.Tal(1), d = f.Tal(2);
        const QStringList c = Fånga(u.Uppgiftstext, "\\(x\\) ([<>]) 0# för #x > (-?\\d+)# och #[fgh]\\(x\\) ([<>]) 0# för #x < (-?\\d+)\\.#");
        EXPECT_EQ(c[2].toDouble(), d);
        EXPECT_EQ(c[4].toDouble(), d);
        EXPECT_NE(d, 0);
        const auto y = [&](double x) { return k * (x - d); };
        EXPECT_EQ(c[1] == QStringLiteral(">"), y(d + 1) > 0) << frö;
        EXPECT_EQ(c[3] == QStringLiteral(">"), y(d - 1) > 0) << frö;
    }
}

}  // namespace
}  // namespace zok::test::funktioner
