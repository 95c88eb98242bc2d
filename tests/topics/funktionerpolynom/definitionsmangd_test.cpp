// Topic 23's domain and range types (72-77): the range recomputed from the
// figure string (the values at the drawn piece's ends and at a vertex
// inside it, a strict sign exactly where only the open end reaches the
// bound), the worked cases, and the figures' ink and surface state.

#include "funktioner_fixtur.h"
#include "polynomlasare.h"

#include "core/dispatcher.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "../../figures/geometrigranskning.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <string>

namespace zok::test::funktioner {
namespace {

using FunktionerDefinitionsmängd = Funktioner;

// The range inequality of an answer: lower bound, its sign, upper bound.
struct Intervall {
    double låg = 0, hög = 0;
    bool strängtLåg = false, strängtHög = false;
};
Intervall LäsIntervall(const QString& text, const char* variabel) {
    const QStringList c = Fånga(text, (std::string("#Ó(-?[\\d,]+) ([<æ]) ") + variabel +
                                       " ([<æ]) (-?[\\d,]+)\\.?Ò#")
                                          .c_str());
    Intervall i;
    if (c.size() < 5) return i;
    i.låg = QString(c[1]).replace(u',', u'.').toDouble();
    i.strängtLåg = c[2] == u"<";
    i.strängtHög = c[3] == u"<";
    i.hög = QString(c[4]).replace(u',', u'.').toDouble();
    return i;
}

// The least and greatest value of A x² + B x + C on [L, R], where each is
// reached, and whether only the open end reaches it (t = 1 left open, 2
// right open, 0 both closed).
struct Värdemängd {
    double min = 0, max = 0;
    bool minBaraÖppen = false, maxBaraÖppen = false;
};
Värdemängd Räkna(double A, double B, double C, int L, int R, int t) {
    const auto f = [&](double x) { return (A * x + B) * x + C; };
    const double yL = f(L), yR = f(R);
    Värdemängd v;
    v.min = std::min(yL, yR);
    v.max = std::max(yL, yR);
    bool vertexInne = false;
    double yv = 0;
    if (A != 0) {
        const double m = -B / (2 * A);
        if (m > L && m < R) {
            vertexInne = true;
            yv = f(m);
        }
    }
    if (vertexInne) {
        v.min = std::min(v.min, yv);
        v.max = std::max(v.max, yv);
    }
    const auto baraÖppen = [&](double gräns) {
        const bool vidL = std::fabs(yL - gräns) < 1e-4, vidR = std::fabs(yR - gräns) < 1e-4;
        const bool vidV = vertexInne && std::fabs(yv - gräns) < 1e-4;
        if (vidV) return false;
        return (t == 1 && vidL && !vidR) || (t == 2 && vidR && !vidL);
    };
    v.minBaraÖppen = baraÖppen(v.min);
    v.maxBaraÖppen = baraÖppen(v.max);
    return v;
}

TEST_F(FunktionerDefinitionsmängd, VärdemängdUrFigursträngen) {
    for (int typ : {72, 74, 75, 76, 77}) {
        for (int frö = 1; frö <= 150; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const Figurdata f(KommaTillpunkt(typ == 77 ? u.FigurParameterSvar : u.FigurParameter));
            double A = 0, B = 0, C = 0;
            int L = 0, R = 0, t = 0;
            if (typ == 77) {
                B = f.Tal(1);
                C = f.Tal(2);
                L = static_cast<int>(f.Tal(3));
                R = static_cast<int>(f.Tal(4));
                t = static_cast<int>(f.Tal(7));
                EXPECT_NEAR(B * L + C, f.Tal(5), 1e-5) << vem;
                EXPECT_NEAR(B * R + C, f.Tal(6), 1e-5) << vem;
            } else {
                A = f.Tal(1);
                B = f.Tal(2);
                C = f.Tal(3);
                L = static_cast<int>(f.Tal(4));
                R = static_cast<int>(f.Tal(5));
                if (typ >= 75) t = static_cast<int>(f.Tal(10));
            }
            EXPECT_TRUE(L >= -5 && L <= -2 && R >= 2 && R <= 5 && L != -R) << vem;
            const Värdemängd v = Räkna(A, B, C, L, R, t);
            EXPECT_GE(v.min, -6) << vem;
            EXPECT_LE(v.max, 6) << vem;
            if (typ == 72) {
                const QStringList c = Fånga(u.Svarstext, "största värde är (-?\\d+)Ò.*minsta värde är (-?\\d+)Ò");
                EXPECT_NEAR(H(c[1]), v.max, 1e-4) << vem;
                EXPECT_NEAR(H(c[2]), v.min, 1e-4) << vem;
                continue;
            }
            if (typ == 74) {
                const QStringList c = Fånga(u.Svarstext, "från och med (-?\\d+) till och med (-?\\d+)Ò.*från och med "
                                                         "(-?\\d+) till och med (-?\\d+)Ò");
                EXPECT_EQ(H(c[1]), L) << vem;
                EXPECT_EQ(H(c[2]), R) << vem;
                EXPECT_NEAR(H(c[3]), v.min, 1e-4) << vem;
                EXPECT_NEAR(H(c[4]), v.max, 1e-4) << vem;
                continue;
            }
            const QString text = typ == 77 ? u.Svarstext : u.Svarstext.mid(u.Svarstext.indexOf(QStringLiteral("Värde")));
            const Intervall y = LäsIntervall(text, "y");
            EXPECT_NEAR(y.låg, v.min, typ == 76 ? 0.0501 : 1e-4) << vem;
            EXPECT_NEAR(y.hög, v.max, typ == 76 ? 0.0501 : 1e-4) << vem;
            EXPECT_EQ(y.strängtLåg, v.minBaraÖppen) << vem << " " << text.toStdString();
            EXPECT_EQ(y.strängtHög, v.maxBaraÖppen) << vem << " " << text.toStdString();
            if (typ != 77) {
                const Intervall x = LäsIntervall(u.Svarstext, "x");
                EXPECT_EQ(x.låg, L) << vem;
                EXPECT_EQ(x.hög, R) << vem;
                EXPECT_EQ(x.strängtLåg, t == 1) << vem;
                EXPECT_EQ(x.strängtHög, t == 2) << vem;
            }
        }
    }
}

// 78: the range of the question's parabola on its half-open domain (ends
// and vertex), strict exactly at the open end's value; 79: the range from
// the given end values and the extreme points inside the domain.
TEST_F(FunktionerDefinitionsmängd, VärdemängdPåGivenDefinitionsmängd) {
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(78, frö);
        const std::string vem = "78 frö " + std::to_string(frö);
        const QStringList q = Fånga(u.Uppgiftstext, "\\(x\\) = (.*?)# .*#(-?\\d+) ([<æ]) x ([<æ]) (-?\\d+)\\.# ");
        const auto c = Koefficienter(q[1], u'x', 2);
        ASSERT_EQ(c.size(), 3u) << vem;
        const double a = static_cast<double>(c[2].t) / static_cast<double>(c[2].n);
        const double b = static_cast<double>(c[1].t) / static_cast<double>(c[1].n);
        const double c0 = static_cast<double>(c[0].t) / static_cast<double>(c[0].n);
        const int L = static_cast<int>(H(q[2])), R = static_cast<int>(H(q[5]));
        const int t = q[3] == u"<" ? 1 : 2;
        EXPECT_NE(q[3] == u"<", q[4] == u"<") << vem;
        const Värdemängd v = Räkna(a, b, c0, L, R, t);
        const QStringList s = Fånga(u.Svarstext, "VärdemängdÓ #(-?\\d+) ([<æ]) y ([<æ]) (-?\\d+)# Ò");
        EXPECT_NEAR(H(s[1]), v.min, 1e-9) << vem;
        EXPECT_NEAR(H(s[4]), v.max, 1e-9) << vem;
        EXPECT_EQ(s[2] == u"<", v.minBaraÖppen) << vem;
        EXPECT_EQ(s[3] == u"<", v.maxBaraÖppen) << vem;
    }
    for (int frö = 1; frö <= 100; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(79, frö);
        const std::string vem = "79 frö " + std::to_string(frö);
        const QStringList q = Fånga(u.Uppgiftstext, "en i \\((-?\\d+),(-?\\d+)\\) och en i \\((-?\\d+),(-?\\d+)\\).*"
                                                    "\\((-?\\d+)\\) = (-?[\\d,]+)# och att #[fgh]\\((-?\\d+)\\) = (-?[\\d,]+)\\.#");
        const auto tal = [](const QString& t) { return QString(t).replace(u',', u'.').toDouble(); };
        const double x1 = tal(q[1]), y1 = tal(q[2]), x2 = tal(q[3]), y2 = tal(q[4]);
        const double xa = tal(q[5]), ya = tal(q[6]), xb = tal(q[7]), yb = tal(q[8]);
        double lo = std::min(ya, yb), hi = std::max(ya, yb);
        if (xa < x1 && x1 < xb) { lo = std::min(lo, y1); hi = std::max(hi, y1); }
        if (xa < x2 && x2 < xb) { lo = std::min(lo, y2); hi = std::max(hi, y2); }
        const QStringList s = Fånga(u.Svarstext, "#(-?[\\d,]+) æ [fgh]\\(x\\) æ (-?[\\d,]+)Ò# ");
        EXPECT_DOUBLE_EQ(tal(s[1]), lo) << vem;
        EXPECT_DOUBLE_EQ(tal(s[2]), hi) << vem;
        // The given end values are those of the figure's cubic.
        const Figurdata f(KommaTillpunkt(u.FigurParameterSvar));
        const auto p = [&](double x) { return ((f.Tal(1) * x + f.Tal(2)) * x + f.Tal(3)) * x + f.Tal(4); };
        EXPECT_NEAR(ya, p(xa), 0.051) << vem;
        EXPECT_NEAR(yb, p(xb), 0.051) << vem;
        EXPECT_NEAR(y1, p(x1), 1e-3) << vem;
        EXPECT_NEAR(y2, p(x2), 1e-3) << vem;
    }
}

// 80, 81: the range of the question's cubic on its closed interval (the
// ends and the stationary points inside), to one decimal, "Ã" in 81 only.
TEST_F(FunktionerDefinitionsmängd, KubiskVärdemängd) {
    for (int typ : {80, 81}) {
        for (int frö = 1; frö <= 100; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = std::to_string(typ) + " frö " + std::to_string(frö);
            const QStringList q = Fånga(u.Uppgiftstext, "\\(x\\) = (.*?)# .*#(-?\\d+) æ x æ (-?\\d+)\\.# ");
            const auto c = Koefficienter(q[1], u'x', 3);
            ASSERT_EQ(c.size(), 4u) << vem;
            const auto d = [](Bråktal b) { return static_cast<double>(b.t) / static_cast<double>(b.n); };
            const double a3 = d(c[3]), a2 = d(c[2]), a1 = d(c[1]), a0 = d(c[0]);
            const auto f = [&](double x) { return ((a3 * x + a2) * x + a1) * x + a0; };
            const double p = H(q[2]), r = H(q[3]);
            double lo = std::min(f(p), f(r)), hi = std::max(f(p), f(r));
            const double Dp = 4 * a2 * a2 - 12 * a3 * a1;
            ASSERT_GT(Dp, 0) << vem;
            for (double s : {(-2 * a2 + std::sqrt(Dp)) / (6 * a3), (-2 * a2 - std::sqrt(Dp)) / (6 * a3)})
                if (s > p && s < r) {
                    lo = std::min(lo, f(s));
                    hi = std::max(hi, f(s));
                }
            const QStringList s = Fånga(u.Svarstext, "Värdemängd #(Ã )?(-?[\\d,]+) æ [fgh]\\(x\\) æ (-?[\\d,]+)Ò# ");
            EXPECT_EQ(!s[1].isEmpty(), typ == 81) << vem;
            EXPECT_NEAR(QString(s[2]).replace(u',', u'.').toDouble(), lo, 0.0501) << vem;
            EXPECT_NEAR(QString(s[3]).replace(u',', u'.').toDouble(), hi, 0.0501) << vem;
        }
    }
}

TEST_F(FunktionerDefinitionsmängd, Fall) {
    // 80: g; k 1, case 3
    const Uppgiftsplats& u80 = Generera(80, {Drag('g', 'f', 'h'), Drag(1, -3, 3), Drag(3, 1, 10)});
    EXPECT_TRUE(u80.Uppgiftstext.contains(QStringLiteral("#g(x) = -0,125x³ + 0,75x² + 1# ")));
    EXPECT_TRUE(u80.Uppgiftstext.contains(QStringLiteral("#-1 æ x æ 5.# ")));
    EXPECT_TRUE(u80.Lösningstext.contains(QStringLiteral("#Ã(-1,0;1,9) och Ã(5,0;4,1)# ")));
    EXPECT_EQ(u80.Svarstext, Txt("ÓSvar: Värdemängd #1 æ g(x) æ 5Ò# ", NyRad()));
    EXPECT_TRUE(u80.FigurParameterSvar.startsWith(QStringLiteral("-0,125£0,75£0£1£-4£8£-3£9£-1£5£")));
    // 78: f; x0 1, y0 2, direction false, minimum, upper end open
    const Uppgiftsplats& u78 = Generera(78, {Drag('f', 'f', 'h'), Drag(1, -3, 3), Drag(2, -3, 3), Drag(0, 0, 1),
                                             Drag(1, 0, 1), Drag(0, 0, 1)});
    EXPECT_TRUE(u78.Uppgiftstext.contains(QStringLiteral("#f (x) = x² - 6x + 7# ")));
    EXPECT_TRUE(u78.Uppgiftstext.contains(QStringLiteral("#1 æ x < 6.# ")));
    EXPECT_EQ(u78.Svarstext, Txt("ÓSvar:Ò VärdemängdÓ #-2 æ y < 7# Ò", NyRad()));
    EXPECT_TRUE(u78.Lösningstext.contains(Txt("f(3) = -2 extrempunkten  ", NyRad(), "f(1) = 2 gräns defmängden ")));
    // 72: R 2, yR -1, L -4, yL -4, third point (-8, -5)
    const Uppgiftsplats& u72 = Generera(72, {Drag(2, 2, 5), Drag(-1, -5, 5), Drag(-4, -5, -2), Drag(-4, -5, 5),
                                             Drag(1, 1, 2), Drag(4, 3, 6)});
    EXPECT_EQ(u72.FigurParameter, QStringLiteral("0,025£0,55£-2,2£-4£2"));
    EXPECT_EQ(u72.Svarstext, Txt("ÓSvar:Ò Funktionens Óstörsta värde är -1Ò och funktionens Óminsta värde är -4Ò. ",
                                 NyRad()));
    // 76: a first group with the vertex in the middle (L -4, R 2, m -1:
    // yR = yL) is drawn again; then L -4, R 3, m 0, yL 2, d 5, t 1.
    const Uppgiftsplats& u76 = Generera(
        76, {Drag(-4, -5, -2), Drag(2, 2, 5), Drag(0, -1, 1), Drag(-1, -2, 2), Drag(3, -3, 3), Drag(-4, -5, -2),
             Drag(3, 2, 5), Drag(0, -1, 1), Drag(2, -2, 2), Drag(3, -3, 3), Drag(1, 1, 2)});
    EXPECT_EQ(u76.FigurParameter, QStringLiteral("-0,1875£0£5£-4£3£-4£2£3£3,3125£1"));
    EXPECT_EQ(u76.Svarstext, Txt("ÓSvar:Ò Definitionsmängden är #Ó-4 < x æ 3.Ò# ", NyRad(),
                                 "Värdemängden är #Ó2 < y æ 5Ò#  ", NyRad()));
    // 77: g, L -3, R 5, yL 1, yR 4, t 2
    const Uppgiftsplats& u77 = Generera(77, {Drag('g', 'f', 'h'), Drag(-3, -5, -2), Drag(5, 2, 5), Drag(1, -5, 5),
                                             Drag(4, -5, 5), Drag(2, 1, 2)});
    EXPECT_EQ(u77.FigurParameterSvar, QStringLiteral("0,375£2,125£-3£5£1£4£2"));
    EXPECT_TRUE(u77.Uppgiftstext.contains(QStringLiteral("#g(x) = 0,375x + 2,125# ")));
    EXPECT_TRUE(u77.Uppgiftstext.contains(QStringLiteral("#-3 æ x < 5.# ")));
    EXPECT_TRUE(u77.Lösningstext.contains(Txt("#g(-3) = 1# ", NyRad(), "#g(5) = 4# ")));
    EXPECT_EQ(u77.Svarstext, Txt("ÓSvarÒ:  Värdemängden är ", NyRad(), "#Ó1 æ y < 4.Ò# ", NyRad()));
    EXPECT_FALSE(u77.HarFigur);
    EXPECT_TRUE(u77.HarSvarsfigur);
}

// Every figure of 71-95: ink inside the square (also with the
// long y-axis labels of 88, 89 and 91) at both widths, position and pen
// given back. 71's quartic is drawn on a direct request although the slot
// announces no figure.
TEST_F(FunktionerDefinitionsmängd, FigurernaInomRutan) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const auto& [typ, bild] : {std::pair{71, 'f'}, {72, 'f'}, {74, 'f'}, {75, 'f'}, {76, 'f'}, {77, 's'}, {78, 's'}, {79, 's'},
                                    {80, 's'}, {81, 's'}, {86, 's'}, {87, 'f'}, {88, 's'}, {89, 'f'}, {89, 's'}, {90, 'f'}, {90, 's'},
                                    {91, 'f'}, {91, 's'}, {92, 'f'}, {92, 's'}, {94, 's'}, {95, 's'}}) {
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            EXPECT_EQ(bild == 'f' ? u.HarFigur : u.HarSvarsfigur, typ != 71) << typ;
            for (const float b : {9000.f, 2700.f}) {
                constexpr double X0 = 400, Y0 = 600;
                yta.TömLogg();
                yta.SetDrawWidth(3);
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                Generator<frmFunktionerPolynom>().KörFrånFormuläret(typ, 1, false, QString(QLatin1Char(bild)),
                                                                    u.FigurParameter, u.FigurParameterSvar, b);
                EXPECT_FALSE(yta.Logg().empty()) << typ << " " << frö;
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << typ;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << typ;
                EXPECT_EQ(yta.DrawWidth(), 3) << typ;
                // Lines and points inside the square; a scale number or axis
                // label of the shared coordinate system may overhang its
                // edge by part of a glyph (79's own window puts grid lines
                // with numbers on the edge).
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b, 0.02 * b), "")
                    << typ << " " << frö << " " << b;
            }
        }
    }
}

// The methods no number reaches: the templates write their header and
// empty texts and keep the calculator flag and the rest of the slot; 100
// leaves its test string, which 100f draws inside its square; 102f draws
// one line.
TEST_F(FunktionerDefinitionsmängd, MallarUtanRutt) {
    frmFunktionerPolynom& g = Generator<frmFunktionerPolynom>();
    Uppgiftsplats& p = Plats(1);
    p.MiniräknareTillåten = true;
    p.Svarstext = QStringLiteral("kvar");
    p.Skrivrader = 7;
    Byte nr = 1;
    g.Nr96(nr, false);
    EXPECT_EQ(p.UppgiftVersion, 80);
    EXPECT_EQ(p.Uppgiftsrubrik, QString());
    EXPECT_EQ(p.Sökmärken, QString());
    EXPECT_TRUE(p.MiniräknareTillåten);
    EXPECT_TRUE(p.Uppgiftsbeskrivning.startsWith(QStringLiteral("För funktionen  f(x) gäller f'(3)  = 0")));
    EXPECT_EQ(p.Uppgiftstext, QString());
    EXPECT_EQ(p.Svarstext, QStringLiteral("kvar"));
    EXPECT_EQ(p.Skrivrader, 7);
    g.Nr99(nr, true);
    EXPECT_EQ(p.Uppgiftsrubrik, QStringLiteral("Skall den med?"));
    g.Nr100(nr, false);
    EXPECT_TRUE(p.HarFigur);
    EXPECT_EQ(p.FigurParameter, QStringLiteral("-8£11£-7£5£-6£6£0,015£-0,024£-0,288£0,148"));
    for (int n : {96, 97, 98, 99, 100, 102}) EXPECT_EQ(g.Rutter().Hitta(n), nullptr) << n;
    InspelningsYta yta;
    MedUt ut(yta);
    for (const float b : {9000.f, 2700.f}) {
        constexpr double X0 = 400, Y0 = 600;
        for (int fig : {100, 102}) {
            yta.TömLogg();
            yta.SetDrawWidth(3);
            yta.SetCurrentX(X0);
            yta.SetCurrentY(Y0);
            if (fig == 100) g.Nr100f(1, p.FigurParameter, b);
            else g.Nr102f(1, QStringLiteral("0,5£-2"), b);
            EXPECT_FALSE(yta.Logg().empty()) << fig;
            EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << fig;
            EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << fig;
            EXPECT_EQ(yta.DrawWidth(), 3) << fig;
            EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b, 0.02 * b), "") << fig << " " << b;
        }
    }
}

}  // namespace
}  // namespace zok::test::funktioner
