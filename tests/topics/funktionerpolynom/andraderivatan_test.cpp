// Topic 23's second derivative (82-85): f '' of the question's polynomial
// recomputed exactly, every substitution row equal to the answer, and the
// worked case of 84.

#include "funktioner_fixtur.h"
#include "polynomlasare.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <QRegularExpression>

#include <cmath>
#include <string>

namespace zok::test::funktioner {
namespace {

using FunktionerAndraderivata = Funktioner;

// f ''(t) from the coefficients c0.. of a polynomial.
Bråktal Andraderivatan(const std::vector<Bråktal>& c, Bråktal t) {
    // Evaluates f'' term by term: c[i]·x^i contributes i(i - 1)·c[i]·t^(i - 2), and p holds that
    // power, so it starts at 1 for the x² term. Fewer than three coefficients give 0. For c = (0,
    // 3, -1, 2) and t = -2: 2·(-1)·1 = -2, then 6·2·(-2) = -24, in total -26.
    Bråktal v = B(0), p = B(1);
    for (std::size_t i = 2; i < c.size(); ++i) {
        v = v + B(static_cast<long long>(i * (i - 1))) * c[i] * p;
        // Raised after the sum, so that c[i] meets t^(i - 2) and not one power too many.
        p = p * t;
    }
    return v;
}

// Both types read the polynomial back from the question text. 83 is then tested as a formula at
// several points, 84 as a number in the answer and in the solution's substitution rows.
TEST_F(FunktionerAndraderivata, AndraderivatanAvFrågansPolynom) {
    for (int typ : {83, 84}) {
        for (int frö = 1; frö <= 80; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            // The lazy group ends the polynomial at the first "# ", so later formulas in the
            // question are not drawn into it.
            const QStringList q = Fånga(u.Uppgiftstext, "#([fgh]) ?\\(x\\) = (.*?)# ");
            const std::vector<Bråktal> c = Koefficienter(q[2], u'x', 3);
            // The texts put a space between f and its primes ("f ''") but none after g or h. N
            // carries that spelling into both the pattern and the expected strings.
            const QString N = q[1] == u"f" ? QStringLiteral("f ") : q[1];
            if (typ == 83) {
                EXPECT_EQ(c.size(), 4u) << vem;
                const QString f2 = Fånga(u.Svarstext, (N + "''\\(x\\) = (.*)#Ò").toUtf8().constData())[1];
                // Two polynomials of degree four or less that agree at five points are identical,
                // so agreement from -2 to 2 proves the whole formula, however its terms are
                // written.
                for (int t = -2; t <= 2; ++t) EXPECT_EQ(*PVärde(f2, u'x', B(t)), Andraderivatan(c, B(t))) << vem;
                continue;
            }
            // Anchored at the end of the question, where the point to calculate at is the last
            // thing written.
            const long long p = H(Fånga(u.Uppgiftstext, "''\\((-?\\d+)\\)# $")[1]);
            const Bråktal v = Andraderivatan(c, B(p));
            // The numerator v.t stands for the whole value here, which presupposes a denominator
            // of 1, as whole coefficients and a whole p give.
            EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò #Ó", N, "''(", p, ") = ", v.t, "Ò#", NyRad())) << vem;
            const QString huvud = Txt(N, "''(", p, ") = ");
            int rader = 0;
            for (const QString& rad : u.Lösningstext.split(u'\n')) {
                const qsizetype i = rad.indexOf(huvud);
                // Rows without the "N''(p) = " head, such as the general formula for N''(x), hold
                // no number to compare and are passed over.
                if (i < 0) continue;
                // What follows the head is evaluated as arithmetic, so unfinished steps count too:
                // "12·(-2) - 2" and "-24 - 2" must both come to -26.
                EXPECT_EQ(Heltalsvärde(rad.mid(i + huvud.size()), p), v.t) << vem << " " << rad.toStdString();
                ++rader;
            }
            // Without this the loop would pass silently if the head's spelling changed and no row
            // matched.
            EXPECT_GE(rader, 1) << vem;
        }
    }
}

TEST_F(FunktionerAndraderivata, Fall) {
    // g; A 2, B -1, C 3, D 1; form 6; p -2
    const Uppgiftsplats& u = Generera(84, {Drag('g', 'f', 'h'), Drag(2, -4, 4), Drag(-1, -4, 4), Drag(3, -4, 4),
                                           Drag(1, -4, 4), Drag(6, 1, 9), Drag(-2, -5, 5)});
    // The expected rows follow from 2x³ - x² + 3x: g'' = 6·2x - 2·1 = 12x - 2, and at -2 that is
    // -24 - 2 = -26.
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

namespace zok::test::funktioner {
namespace {

using FunktionerSkiss = Funktioner;

// 94, 95: the zeros and the extreme points (kind, x and y to one decimal)
// of the question's cubic, read back exactly and solved in double.
TEST_F(FunktionerSkiss, NollställenOchExtrempunkter) {
    for (int typ : {94, 95}) {
        for (int frö = 1; frö <= 100; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const QString E = Fånga(u.Uppgiftstext, "#[fgh]\\(x\\) = (.*)#")[1];
            const std::vector<Bråktal> c = Koefficienter(E, u'x', 3);
            // Stops the test rather than noting a failure, since c[3] is read next and a3 is later
            // a divisor.
            ASSERT_EQ(c.size(), 4u) << vem;
            const auto d = [](Bråktal b) { return static_cast<double>(b.t) / static_cast<double>(b.n); };
            const double a3 = d(c[3]), a2 = d(c[2]), a1 = d(c[1]);
            // A zero constant term is what lets f leave it out below and lets the list of zeros
            // start with x = 0.
            EXPECT_EQ(c[0].t, 0) << vem;
            // A coefficient of 1 or -1 (worked out in single precision) is
            // written without its digit: "- x", never "- 1x".
            static const QRegularExpression ettX(QStringLiteral("(?<![\\d,])1x"));
            // The lookbehind spares numbers that merely end in 1, such as "11x" or "0,1x", and
            // catches a lone "1x".
            EXPECT_FALSE(u.Uppgiftstext.contains(ettX)) << vem << " " << u.Uppgiftstext.toStdString();
            EXPECT_FALSE(u.Lösningstext.contains(ettX)) << vem << " " << u.Lösningstext.toStdString();
            const auto f = [&](double t) { return ((a3 * t + a2) * t + a1) * t; };
            // The zeros: x (a3 x² + a2 x + a1) = 0.
            std::vector<double> nollor{0};
            const double D = a2 * a2 - 4 * a3 * a1;
            // A negative D adds nothing, leaving x = 0 as the sole real zero. When a1 is 0 the
            // cubic is x²(a3 x + a2), so the remaining zero is -a2/a3; for -0,5x³ + 1,5x² that is
            // 3.
            if (D >= 0 && a1 != 0) {
                nollor.push_back((-a2 + std::sqrt(D)) / (2 * a3));
                nollor.push_back((-a2 - std::sqrt(D)) / (2 * a3));
            } else if (a1 == 0) {
                nollor.push_back(-a2 / a3);
            }
            const QRegularExpression punkt(QStringLiteral("\\((-?\\d+),0\\)"));
            // The search is confined to the answer's first row, because an extreme point further
            // down, such as "Min (0,0)", would fit the same pattern and be counted as a zero. With
            // no line break, left(-1) returns the whole text.
            const QString rad2 = u.Svarstext.left(u.Svarstext.indexOf(u'\n'));
            int n = 0;
            for (auto it = punkt.globalMatch(rad2); it.hasNext(); ++n) {
                const double z = H(it.next().captured(1));
                double närmast = 1e9;
                for (double r : nollor) närmast = std::min(närmast, std::fabs(r - z));
                // Rounding to one decimal moves a value by at most 0.05; the extra 0.001 absorbs
                // floating-point error. The same limit is used for the extreme points.
                EXPECT_LT(närmast, 0.051) << vem << " nollställe " << z;
            }
            // Touching the axis at a double zero gives one point, not two: the worked cubic of 94,
            // -0,5x³ + 1,5x², meets the axis at 0 (double) and 3.
            EXPECT_EQ(n, typ == 94 ? 2 : 3) << vem;
            // The extreme points: 3 a3 x² + 2 a2 x + a1 = 0.
            const double Dp = 4 * a2 * a2 - 12 * a3 * a1;
            // A positive discriminant means two distinct stationary points, and keeps the square
            // roots below from becoming NaN.
            ASSERT_GT(Dp, 0) << vem;
            // Coordinates are parted by a comma when whole, "(0,0)", and by a semicolon when they
            // have decimals, "(2,0;2,0)". The first group is greedy, but backtracks in "(0,0)" to
            // leave the comma as separator.
            const QRegularExpression ext(QStringLiteral("(Max|Min) (?:Ã)?\\((-?[\\d,]+)[;,](-?[\\d,]+)\\)"));
            int m = 0;
            for (auto it = ext.globalMatch(u.Svarstext); it.hasNext(); ++m) {
                const auto mm = it.next();
                const double xa = QString(mm.captured(2)).replace(u',', u'.').toDouble();
                const double ya = QString(mm.captured(3)).replace(u',', u'.').toDouble();
                double bäst = 1e9, xb = 0;
                for (double r : {(-2 * a2 + std::sqrt(Dp)) / (6 * a3), (-2 * a2 - std::sqrt(Dp)) / (6 * a3)})
                    if (std::fabs(r - xa) < bäst) {
                        // Keeps the unrounded root nearest to the printed x, so that the height
                        // and the kind are judged at the true extreme point and not at its rounded
                        // position.
                        bäst = std::fabs(r - xa);
                        xb = r;
                    }
                EXPECT_LT(bäst, 0.051) << vem << " x " << xa;
                EXPECT_LT(std::fabs(f(xb) - ya), 0.051) << vem << " y " << ya;
                // The second derivative 6 a3 x + 2 a2 is negative at a maximum. For -0,5x³ + 1,5x²
                // it is -3 at x = 2, a maximum, and 3 at x = 0, a minimum.
                EXPECT_EQ(mm.captured(1) == u"Max", 6 * a3 * xb + 2 * a2 < 0) << vem;
            }
            EXPECT_EQ(m, 2) << vem;
        }
    }
}

TEST_F(FunktionerSkiss, Fall) {
    // 94: p 2, q 3, f
    const Uppgiftsplats& u = Generera(94, {Drag(2, -5, 5), Drag(3, -5, 5), Drag('f', 'f', 'h')});
    // Here f' = -1,5x² + 3x is zero at 0 and 2, with f(0) = 0 and f(2) = -4 + 6 = 2, which gives
    // the points expected in the answer below.
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#f(x) = -0,5x^3» + 1,5x^2»#")));
    // Unlike the comma strings of the other types, this one has decimal points, no leading zero,
    // and a space where a minus would stand.
    EXPECT_EQ(u.FigurParameterSvar, QStringLiteral("-.5£ 1.5"));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#f ''(0) = 3  (>0 dvs min)#")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#f ''(2) Ã -3,0#  #(<0 dvs max)#")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("f(x) ger #f(2) Ã 2,0#")));
    EXPECT_TRUE(u.Svarstext.endsWith(Txt("#ÓMax Ã(2,0;2,0)Ò##Ó Min (0,0) Ò#", NyRad())));
}

}  // namespace
}  // namespace zok::test::funktioner

namespace zok::test::funktioner {
namespace {

using FunktionerKonkavitet = Funktioner;

// 87: each label's arc (the curve within half a unit of the label's height
// at x = -5) is rising or falling, its derivative growing or falling and its
// second derivative positive or negative, as the answer says; 86: the
// example curves bend as the answer's kind says.
TEST_F(FunktionerKonkavitet, OrdenFöljerKurvorna) {
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(87, frö);
        const Figurdata f(KommaTillpunkt(u.FigurParameter));
        const char* namn[4] = {"f", "g", "h", "p"};
        for (int i = 0; i < 4; ++i) {
            // The labels f, g, h, p sit at heights 3, 1, -1, -3 in that order, so the order of
            // namn matters.
            const double höjd = 3 - 2 * i;
            int träffar = 0;
            for (int k = 0; k < 4; ++k) {
                const double a = f.Tal(3 * k + 1), b = f.Tal(3 * k + 2), c = f.Tal(3 * k + 3);
                // 25a - 5b + c is the curve's height at x = -5. Labels are two units apart, so
                // with a tolerance of 0.5 a curve can belong to no more than one of them.
                if (std::fabs(25 * a - 5 * b + c - höjd) > 0.5) continue;
                ++träffar;
                // The slope 2ax + b is linear in x, so having one sign at both -6 and 6 means it
                // has that sign everywhere between them.
                const bool växer = 2 * a * -6 + b > 0 && 2 * a * 6 + b > 0;
                const bool avtar = 2 * a * -6 + b < 0 && 2 * a * 6 + b < 0;
                // A curve that turns inside the window would make both flags false and be read
                // below as falling, hence the stop.
                ASSERT_TRUE(växer || avtar) << frö;
                const QString n = QString::fromLatin1(namn[i]);
                const QString p = n == u"f" ? QStringLiteral("f ") : n;
                EXPECT_TRUE(u.Svarstext.contains(Txt(n, "(x) är ", växer ? "växande" : "avtagande", " "))) << frö << " " << namn[i];
                EXPECT_TRUE(u.Svarstext.contains(Txt(p, "'(x) är ", a > 0 ? "växande" : "avtagande", " "))) << frö;
                EXPECT_TRUE(u.Svarstext.contains(Txt(p, "''(x) är ", a > 0 ? "positiv" : "negativ", " "))) << frö;
            }
            EXPECT_EQ(träffar, 1) << frö << " " << namn[i];
        }
    }
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(86, frö);
        const Figurdata f(KommaTillpunkt(u.FigurParameterSvar));
        const bool växer = u.Uppgiftstext.contains(QStringLiteral("har  växande derivata"));
        // Exactly one of the two wordings must be present; the double space belongs to the
        // question's text.
        EXPECT_NE(växer, u.Uppgiftstext.contains(QStringLiteral("har  avtagande derivata"))) << frö;
        for (int k = 0; k < 3; ++k) EXPECT_EQ(f.Tal(3 * k + 1) > 0, växer) << frö << " kurva " << k;
        // A (fields 4-6) rises and B (7-9) falls for a growing derivative.
        const auto lutning = [&](int k, double x) { return 2 * f.Tal(3 * k + 1) * x + f.Tal(3 * k + 2); };
        // For a falling derivative this requires that A does not rise at both ends; it does not by
        // itself say that A falls.
        EXPECT_EQ(lutning(1, -6) > 0 && lutning(1, 6) > 0, växer) << frö;
        EXPECT_EQ(lutning(2, -6) < 0 && lutning(2, 6) < 0, växer) << frö;
        EXPECT_TRUE(u.Svarstext.contains(växer ? QStringLiteral("derivatan av derivatan är positiv")
                                               : QStringLiteral("derivatan av derivatan är negativ")))
            << frö;
    }
}

TEST_F(FunktionerKonkavitet, Fall) {
    const Uppgiftsplats& u = Generera(87, DragFörOrdning(QStringLiteral("1234")));
    EXPECT_TRUE(u.Svarstext.contains(Txt("f(x) är avtagande ", NyRad(), "f '(x) är avtagande ", NyRad(),
                                         "f ''(x) är negativ ", NyRad())));
    EXPECT_TRUE(u.Svarstext.contains(Txt("p(x) är växande ", NyRad(), "p'(x) är avtagande ", NyRad(),
                                         "p''(x) är negativ ", NyRad())));
    // p: shape 1 unlifted, vertex (8, 0) through (-6, -3): a = -3/196.
    EXPECT_NEAR(Figurdata(KommaTillpunkt(u.FigurParameter)).Tal(1), -3.0 / 196, 1e-7);
}

}  // namespace
}  // namespace zok::test::funktioner

namespace zok::test::funktioner {
namespace {

using FunktionerTreGrafer = Funktioner;

// 88: the kind at 0 follows the question's parabola; 89: the zeros of the
// string's f ' and its sign changes give the answer's x-values and kinds,
// and the zero of f '' its inflection x.
TEST_F(FunktionerTreGrafer, SvaretFöljerGraferna) {
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(88, frö);
        const QString P = Fånga(u.Uppgiftstext, "#[fgh]\\(x\\) = (.*)# ")[1];
        const auto c = Koefficienter(P, u'x', 2);
        ASSERT_EQ(c.size(), 3u) << frö;
        EXPECT_TRUE(u.Svarstext.contains(c[2].t > 0 ? QStringLiteral("Óminpunkt") : QStringLiteral("Ómaxpunkt"))) << frö;
        // The texts call a curve that bends upwards konkav, as seen from above, and one that bends
        // downwards konvex: the reverse of common English usage.
        EXPECT_TRUE(u.Svarstext.contains(c[2].t > 0 ? QStringLiteral("konkav") : QStringLiteral("konvex"))) << frö;
    }
    for (int frö = 1; frö <= 80; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(89, frö);
        const std::string vem = "frö " + std::to_string(frö);
        const Figurdata f(KommaTillpunkt(u.FigurParameter));
        // Fields 5 to 7 hold the parabola f ', and fields 8 and 9 the slope and intercept of the
        // line f ''.
        const double A = f.Tal(5), Bk = f.Tal(6), C = f.Tal(7);
        const double D = Bk * Bk - 4 * A * C;
        ASSERT_GT(D, 0) << vem;
        double r1 = (-Bk - std::sqrt(D)) / (2 * A), r2 = (-Bk + std::sqrt(D)) / (2 * A);
        // Which formula gives the smaller root depends on the sign of A. Sorting puts r1 to the
        // left, matching the order in which the answer names its points.
        if (r1 > r2) std::swap(r1, r2);
        // f ' changes from + to - at a maximum.
        const bool maxVänster = A > 0;   // f ' positive left of r1
        const QStringList s = Fånga(u.Svarstext, "har \\(lokalt\\) (max|min)  då #x = (-?\\d+)# samt \\(lokalt\\) "
                                                 "(max|min) då #x = (-?\\d+)\\.# ");
        EXPECT_EQ(s[1] == u"max", maxVänster) << vem;
        EXPECT_NEAR(H(s[2]), r1, 1e-3) << vem;
        EXPECT_NEAR(H(s[4]), r2, 1e-3) << vem;
        const double xi = -f.Tal(9) / f.Tal(8);
        const QString Xi = Fånga(u.Svarstext, "Den är (?:negativ|positiv) för #x < (-?[\\d,]+)\\.#")[1];
        EXPECT_NEAR(QString(Xi).replace(u',', u'.').toDouble(), xi, 0.051) << vem;
        // A rising line f '' is negative to the left of its zero, a falling one positive there.
        EXPECT_EQ(u.Svarstext.contains(QStringLiteral("Den är negativ")), f.Tal(8) > 0) << vem;
        EXPECT_EQ(u.Lösningstext, u.Svarstext + QStringLiteral("Alla avläsningar approximativa. ")) << vem;
        EXPECT_EQ(u.FigurParameter, u.FigurParameterSvar) << vem;
    }
}

TEST_F(FunktionerTreGrafer, Fall) {
    // 88: c 4, t 0, f
    const Uppgiftsplats& u = Generera(88, {Drag(4, 3, 5), Drag(0, 0, 1), Drag('f', 'f', 'h')});
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("#f(x) = x² - 4# ")));
    const Figurdata f(KommaTillpunkt(u.FigurParameterSvar));
    EXPECT_NEAR(f.Tal(4), 4.41, 1e-5);
    EXPECT_TRUE(u.FigurParameterSvar.endsWith(QStringLiteral("£-2£-4£-2£2£f£f '£f ''")));
    // 89: g, x1 -3, x2 4, y1 4, y2 -3, k 1
    const Uppgiftsplats& v = Generera(89, {Drag('g', 'f', 'h'), Drag(-3, -4, -2), Drag(4, 2, 4), Drag(4, 2, 5),
                                           Drag(-3, -5, -2), Drag(1, 1, 2)});
    // The zeros of f ' are -3 and 4, and a parabola turns midway between its zeros, so f '' is
    // zero at (-3 + 4)/2 = 0,5.
    EXPECT_TRUE(v.Svarstext.contains(QStringLiteral("Den är negativ för #x < 0,5.#För #x < 0,5# är alltså grafen till "
                                                     "g(x) konvex uppifrån (´´ledsen mun´´). Tvärtom för x > 0,5. ")));
    EXPECT_TRUE(v.Svarstext.contains(QStringLiteral("har (lokalt) max  då #x = -3# samt (lokalt) min då #x = 4.# ")));
    EXPECT_TRUE(v.FigurParameter.endsWith(QStringLiteral("£-2£0,5£1,5£g£g'£g''")));
}

}  // namespace
}  // namespace zok::test::funktioner

namespace zok::test::funktioner {
namespace {

using FunktionerDerivatagraf = Funktioner;

// 90: the line has the derivative's slope and goes through the given point,
// and the function's letter stands inside the window, clear of the
// derivative's line and the axes; 91, 92: the zeros of the string's f ' and
// its sign changes give the answer's x-values and kinds; 93: the kind from
// the sign of f ''.
TEST_F(FunktionerDerivatagraf, SvaretFöljerDerivatan) {
    for (int frö = 1; frö <= 300; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(90, frö);
        const std::string vem = "90 frö " + std::to_string(frö);
        const Figurdata f(KommaTillpunkt(u.FigurParameterSvar));
        const double k = f.Tal(1), m = f.Tal(2), x0 = f.Tal(5), y0 = f.Tal(6), uu = f.Tal(7), v = f.Tal(8);
        // Compared without a wide tolerance, unlike the letter's position below: the line must
        // pass through the given point itself.
        EXPECT_DOUBLE_EQ(k * x0 + m, y0) << vem;
        EXPECT_LE(std::fabs(uu), 5) << vem;
        EXPECT_LE(std::fabs(v), 5) << vem;
        // The letter's point (uu, v) lies on the function's line. The derivative is the horizontal
        // line y = k, so the next check keeps the letter more than one unit from it, and the last
        // keeps it clear of the y axis.
        EXPECT_NEAR(k * uu + m, v, 1e-5) << vem;
        EXPECT_GT(std::fabs(v - k), 1) << vem;
        EXPECT_GT(std::fabs(uu), 1) << vem;
        EXPECT_TRUE(u.Svarstext.contains(Txt("lutningen ", static_cast<int>(k), ". "))) << vem;
    }
    for (int typ : {91, 92}) {
        for (int frö = 1; frö <= 100; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = std::to_string(typ) + " frö " + std::to_string(frö);
            const Figurdata f(KommaTillpunkt(u.FigurParameter));
            const double p = f.Tal(1), q = f.Tal(2), r = f.Tal(3);
            const auto fp = [&](double x) { return (p * x + q) * x + r; };
            if (typ == 91) {
                const QStringList s = Fånga(u.Svarstext, "har (max|min) då #x = (-?\\d+)# och (max|min) då #x = (-?\\d+)\\.# ");
                const double d = H(s[2]), e = H(s[4]);
                EXPECT_NEAR(fp(d), 0, 1e-4) << vem;
                EXPECT_NEAR(fp(e), 0, 1e-4) << vem;
                // The signs half a unit to either side tell a maximum from a minimum. The points
                // have whole x-values, so the samples cannot pass the neighbouring zero.
                EXPECT_EQ(s[1] == u"max", fp(d - 0.5) > 0 && fp(d + 0.5) < 0) << vem;
                EXPECT_EQ(s[3] == u"max", fp(e - 0.5) > 0 && fp(e + 0.5) < 0) << vem;
            } else {
                const double t = H(Fånga(u.Svarstext, "terrasspunkt då #x = (-?\\d+)\\.# ")[1]);
                EXPECT_NEAR(fp(t), 0, 1e-4) << vem;
                EXPECT_EQ(fp(t - 1) > 0, fp(t + 1) > 0) << vem;   // no sign change: a terrace point
                EXPECT_EQ(u.Svarstext.contains(QStringLiteral("växande där också")), fp(t + 1) > 0) << vem;
            }
            // The answer figure's cubic has the figure's parabola as derivative.
            const Figurdata s(KommaTillpunkt(u.FigurParameterSvar));
            // Differentiating the cubic in fields 5 to 7 must return p, q and r. In the worked
            // case of 92, 0,1 and -0,6 give 3·0,1 = 0,3 and 2·(-0,6) = -1,2.
            EXPECT_NEAR(3 * s.Tal(5), p, 1e-5) << vem;
            EXPECT_NEAR(2 * s.Tal(6), q, 1e-5) << vem;
            EXPECT_NEAR(s.Tal(7), r, 1e-5) << vem;
        }
    }
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(93, frö);
        const QStringList c = Fånga(u.Uppgiftstext, "#[fgh]\\((-?\\d+)\\) = (-?\\d+)# .*''\\((-?\\d+)\\) = (-?\\d+)#  ");
        // The question states that the first derivative is zero at the point, so the sign of f ''
        // alone settles the kind.
        EXPECT_EQ(u.Svarstext, Txt(H(c[4]) > 0 ? "ÓSvar:Ò Grafen har ett Ómin i punkten (" : "ÓSvar:Ò Grafen har ett Ómax i punkten (",
                                   c[1], ",", c[2], ")Ò. ", NyRad()))
            << frö;
    }
}

TEST_F(FunktionerDerivatagraf, Fall) {
    // 90: g; x0 2, y0 3, k 1
    const Uppgiftsplats& u = Generera(90, {Drag('g', 'f', 'h'), Drag(2, -3, 3), Drag(3, -4, 4), Drag(1, -3, 3)});
    EXPECT_EQ(u.FigurParameter, QStringLiteral("1£g'"));
    // The intercept is 3 - 1·2 = 1, and the letter at (-3, -2) lies on y = x + 1, three units
    // below the derivative's line y = 1.
    EXPECT_EQ(u.FigurParameterSvar, QStringLiteral("1£1£g'£g£2£3£-3£-2"));
    EXPECT_TRUE(u.Uppgiftstext.contains(QStringLiteral("går genom punkten (2,3). ")));
    // 90: x0 -1, y0 -3, k -1: no height from -4 to 4 qualifies within
    // -4 < u < 5, and the letter goes to (-5, 1) inside the window instead
    // of (-9, 5) outside it.
    const Uppgiftsplats& v = Generera(90, {Drag('f', 'f', 'h'), Drag(-1, -3, 3), Drag(-3, -4, 4), Drag(-1, -3, 3)});
    // The line is y = -x - 4, since -3 - (-1)·(-1) = -4, and it passes through both (-5, 1) and
    // (-9, 5).
    EXPECT_TRUE(v.FigurParameterSvar.endsWith(QStringLiteral("£-5£1"))) << v.FigurParameterSvar.toStdString();
    // 92: n 3, t 2, G 1
    const Uppgiftsplats& w = Generera(92, {Drag('f', 'f', 'h'), Drag(3, -9, 9), Drag(2, -4, 4), Drag(1, -2, 2)});
    // This is 0,3(x - 2)² multiplied out: the double zero at 2 gives no sign change, hence a
    // terrace point. The answer's cubic adds the constant 1 from the last draw.
    EXPECT_EQ(w.FigurParameter, QStringLiteral("0,3£-1,2£1,2£f '"));
    EXPECT_EQ(w.FigurParameterSvar, QStringLiteral("0,3£-1,2£1,2£f '£0,1£-0,6£1,2£1£f"));
    // 93: f; x0 3, y0 2 negated, k 4
    const Uppgiftsplats& z =
        Generera(93, {Drag('f', 'f', 'h'), Drag(3, 1, 8), Drag(2, 1, 8), Drag(4, 1, 8), Drag(2, 1, 2), Drag(1, 1, 2),
                      Drag(2, 1, 2)});
    EXPECT_TRUE(z.Uppgiftstext.contains(Txt("#f(3) = -2# ", NyRad(), "#f '(3) = 0# ", NyRad(), "#f ''(3) = 4#  ")));
    EXPECT_EQ(z.Svarstext, Txt("ÓSvar:Ò Grafen har ett Ómin i punkten (3,-2)Ò. ", NyRad()));
}

}  // namespace
}  // namespace zok::test::funktioner
