// Ellipses and tangents, angles, exterior angles, quadrilaterals, the
// standard circle and its parts, the older height and the similar
// triangles: worked cases, geometry read back from the recorded lines over
// random arguments, and the sweep that keeps every kind finite and inside
// its square.

#include "figures/utgeometri.h"
#include "figures/utlikformighet.h"
#include "geometrigranskning.h"

#include "core/etikettplats.h"
#include "core/fel.h"
#include "core/figurskala.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace zok {
namespace {

using namespace granskning;

class FigurerII : public Figurfixtur {};

frmUTGeometri& G() { return UTGeometri(); }

double Rad(double grader) { return grader * kPi / 180; }
double Grad(double radianer) { return radianer * 180 / kPi; }

// The angle at v between the rays to a and b, 0 to 180 degrees.
double VinkelVid(Pkt v, Pkt a, Pkt b) {
    const double ax = a.x - v.x, ay = a.y - v.y, bx = b.x - v.x, by = b.y - v.y;
    return Grad(std::atan2(std::fabs(ax * by - ay * bx), ax * bx + ay * by));
}
Pkt Början(const Ritning& d) { return {d.x1, d.y1}; }
Pkt Slut(const Ritning& d) { return {d.x2, d.y2}; }
double Avst(Pkt a, Pkt b) { return std::hypot(a.x - b.x, a.y - b.y); }
// The direction from a to b in degrees, y up.
double Riktn(Pkt a, Pkt b) { return Grad(std::atan2(a.y - b.y, b.x - a.x)); }
// The point at direction g degrees and distance r from p.
Pkt Pol(Pkt p, double g, double r) { return {p.x + r * std::cos(Rad(g)), p.y - r * std::sin(Rad(g))}; }
// True when the point q lies on the side of the line through v with the
// direction riktning (degrees) that the direction mot points into.
double Framåt(Pkt v, double mot, Pkt q) { return (q.x - v.x) * std::cos(Rad(mot)) - (q.y - v.y) * std::sin(Rad(mot)); }
// Parallel sides: the cross product of their unit directions.
double Kors(Pkt a, Pkt b, Pkt c, Pkt d) {
    const double ux = (b.x - a.x) / Avst(a, b), uy = (b.y - a.y) / Avst(a, b);
    const double vx = (d.x - c.x) / Avst(c, d), vy = (d.y - c.y) / Avst(c, d);
    return ux * vy - uy * vx;
}

// The four corners of an outline drawn as one line and three on from it.
std::array<Pkt, 4> Hörn(const std::vector<Ritning>& l) {
    return {Början(l[0]), Slut(l[0]), Slut(l[1]), Slut(l[2])};
}

// --- Ellipses and tangents ----------------------------------------------------

// The drawn (non-empty) steps of one half of a level ellipse on the axis
// (2000, 5000)-(7000, 5000), as sample numbers: x = 2000 + 5 i.
std::vector<std::pair<int, int>> Steg(const std::vector<Ritning>& l, bool övre) {
    std::vector<std::pair<int, int>> s;
    for (const Ritning& d : l) {
        if (d.x1 == d.x2 && d.y1 == d.y2) continue;
        const double ymitt = (d.y1 + d.y2) / 2;
        if ((ymitt < 5000) != övre) continue;
        s.push_back({static_cast<int>(std::lround((d.x1 - 2000) / 5)), static_cast<int>(std::lround((d.x2 - 2000) / 5))});
    }
    return s;
}

TEST_F(FigurerII, EllipsensStreckDelasIUddaAntal) {
    Börja(0, 0);
    G().Ellips(9000, 2000, 5000, 7000, 5000, 0.3, QStringLiteral("b"));
    const auto l = Av(Ritslag::Linje);
    // Half 2 (the upper one) is dashed: stretches of P = 37 samples from
    // 0, 74, ... 962 (N = 27: 14 drawn, 13 left), the last one reaching the
    // end through the dot at sample 998.
    std::vector<int> starter;
    int förra = -2;
    for (const auto& [från, till] : Steg(l, true)) {
        if (från != förra && !(förra == 997 && från == 998)) starter.push_back(från);
        förra = till;
    }
    std::vector<int> väntat;
    for (int s = 0; s <= 962; s += 74) väntat.push_back(s);
    EXPECT_EQ(starter, väntat);
    const auto övre = Steg(l, true);
    EXPECT_EQ(övre.back(), (std::pair<int, int>{998, 1000}));
    EXPECT_DOUBLE_EQ(l.back().x2, 7000);
    EXPECT_DOUBLE_EQ(l.back().y2, 5000);
    // Half 1 is whole, except the step 997 to 998 that the dot stands for.
    const auto undre = Steg(l, false);
    std::vector<bool> täckt(1001, false);
    for (const auto& [från, till] : undre)
        for (int i = från; i < till; ++i) täckt[static_cast<std::size_t>(i)] = true;
    for (int i = 0; i < 1000; ++i) EXPECT_EQ(täckt[static_cast<std::size_t>(i)], i != 997) << i;
    // The apexes lie 0.3 * 2500 from the middle (the upper one in a gap).
    double yMin = 1e9, yMax = -1e9;
    for (const Ritning& d : l) {
        yMin = std::min(yMin, d.y2);
        yMax = std::max(yMax, d.y2);
    }
    EXPECT_GT(yMin, 4250 - 0.01);
    EXPECT_NEAR(yMax, 5750, 0.01);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(yta.FontSize(), 9000.0f / 350);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 7000);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 5000);
}

TEST_F(FigurerII, EllipsensStyrpunktVäljerHalva) {
    struct Fall {
        const char *strecka, *skippa;
        double xK, yK;
        bool övreRitad, undreRitad;
    };
    // Without a control point K is (0, 0): the upper apex is nearer.
    const Fall fall[] = {{"0", "1", 0, 0, false, true}, {"0", "1", 4500, 9000, true, false},
                         {"2", "0", 0, 0, true, true}, {"0", "0", 0, 0, true, true}};
    for (const Fall& f : fall) {
        Börja(0, 0);
        G().Ellips(9000, 2000, 5000, 7000, 5000, 0.3, QString::fromLatin1(f.strecka), QString::fromLatin1(f.skippa),
                   f.xK, f.yK);
        const auto l = Av(Ritslag::Linje);
        EXPECT_EQ(!Steg(l, true).empty(), f.övreRitad) << f.strecka << f.skippa << f.yK;
        EXPECT_EQ(!Steg(l, false).empty(), f.undreRitad) << f.strecka << f.skippa << f.yK;
    }
    // A vertical axis: "h" dashes the right half.
    Börja(0, 0);
    G().Ellips(9000, 5000, 2000, 5000, 7000, 0.5, QStringLiteral("h"));
    int höger = 0, vänster = 0;
    for (const Ritning& d : Av(Ritslag::Linje)) (d.x2 > 5000 ? höger : vänster) += d.x1 != d.x2 || d.y1 != d.y2;
    EXPECT_LT(höger, vänster - 300);
    // A figure narrower than 19 twips and an axis 50 figure widths long
    // still draw.
    Börja(0, 0);
    EXPECT_NO_THROW(G().Ellips(10, 0, 0, 9000, 0, 0.3, QStringLiteral("2")));
    EXPECT_NO_THROW(G().Ellips(400, 0, 0, 20000, 0, 0.3, QStringLiteral("2")));
}

// True when every sample of the ellipse lies on one side of the line F-T.
void Tangerar(Pkt F, Pkt T, const std::vector<Pkt>& ellips, const char* vad) {
    double plus = 0, minus = 0;
    const double L = Avst(F, T);
    for (const Pkt& s : ellips) {
        const double d = ((T.x - F.x) * (s.y - F.y) - (T.y - F.y) * (s.x - F.x)) / L;
        plus = std::max(plus, d);
        minus = std::min(minus, d);
    }
    EXPECT_LT(std::min(plus, -minus), 6) << vad << " F (" << F.x << ", " << F.y << ") T (" << T.x << ", " << T.y << ")";
}

std::vector<Pkt> Ellipspunkter(Pkt P1, Pkt P2, double ov) {
    const Pkt M{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
    const double a = Avst(P1, P2) / 2, ux = (P2.x - P1.x) / (2 * a), uy = (P2.y - P1.y) / (2 * a);
    std::vector<Pkt> p;
    for (int i = 0; i < 2000; ++i) {
        const double t = i * kPi / 1000;
        p.push_back({M.x + a * std::cos(t) * ux - ov * a * std::sin(t) * uy,
                     M.y + a * std::cos(t) * uy + ov * a * std::sin(t) * ux});
    }
    return p;
}

TEST_F(FigurerII, TangenternaTangerarFrånVarjeHåll) {
    // Seen from the right and level with the axis the directions pass 0
    // and 360 degrees; seen from above left of the far end as well.
    Börja(0, 0);
    G().Tangent(9000, 6000, 3000, 2000, 2000, 7000, 7000, 0.3, true, true);
    auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 2u);
    std::vector<Pkt> ändar = {Slut(l[0]), Slut(l[1])};
    std::sort(ändar.begin(), ändar.end(), [](Pkt a, Pkt b) { return a.x < b.x; });
    EXPECT_NEAR(ändar[0].x, 2718, 40);
    EXPECT_NEAR(ändar[0].y, 1962, 40);
    EXPECT_NEAR(ändar[1].x, 7038, 40);
    EXPECT_NEAR(ändar[1].y, 6282, 40);
    EXPECT_EQ(yta.DrawWidth(), 1);
    // From a point on the axis's own line both tangents are drawn.
    Börja(0, 0);
    G().Tangent(9000, 8000, 5000, 2000, 5000, 7000, 5000, 0.3, true, true);
    l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(l[0].x2, l[1].x2, 1);
    EXPECT_NEAR(l[0].y2 + l[1].y2, 10000, 1);
    EXPECT_GT(std::fabs(l[0].y2 - l[1].y2), 500);

    std::mt19937 g(8102);
    std::uniform_real_distribution<double> u(1000, 15000);
    for (int n = 0; n < 150; ++n) {
        const Pkt P1{u(g), u(g)}, P2{u(g), u(g)};
        if (Avst(P1, P2) < 1000) continue;
        const double ov = std::uniform_real_distribution<double>(0.1, 1)(g);
        const Pkt F{u(g) * 1.3 - 2000, u(g) * 1.3 - 2000};
        // Outside the ellipse, with a margin.
        const Pkt M{(P1.x + P2.x) / 2, (P1.y + P2.y) / 2};
        const double a = Avst(P1, P2) / 2, ux = (P2.x - P1.x) / (2 * a), uy = (P2.y - P1.y) / (2 * a);
        const double s = (F.x - M.x) * ux + (F.y - M.y) * uy, t = -(F.x - M.x) * uy + (F.y - M.y) * ux;
        if (s * s / (a * a) + t * t / (ov * ov * a * a) < 1.5) continue;
        const auto ellips = Ellipspunkter(P1, P2, ov);
        Börja(0, 0);
        G().Tangent(9000, F.x, F.y, P1.x, P1.y, P2.x, P2.y, ov, true, false);
        Börja(0, 0);
        G().Tangent(9000, F.x, F.y, P1.x, P1.y, P2.x, P2.y, ov, false, true);
        const Pkt T2 = Slut(Av(Ritslag::Linje)[0]);
        Börja(0, 0);
        G().Tangent(9000, F.x, F.y, P1.x, P1.y, P2.x, P2.y, ov, true, false);
        const Pkt T1 = Slut(Av(Ritslag::Linje)[0]);
        Tangerar(F, T1, ellips, "1");
        Tangerar(F, T2, ellips, "2");
        EXPECT_GT(Avst(T1, T2), 1) << n;
        // The first is the one nearer in direction to the first end of the axis.
        EXPECT_LE(VinkelVid(F, T1, P1), VinkelVid(F, T2, P1) + 0.01) << n;
    }
}

// --- Angles ---------------------------------------------------------------------

TEST_F(FigurerII, VinkelnsSpetsBågeOchFälttext) {
    std::mt19937 g(8103);
    std::vector<double> vinklar = {90, 60, 160, 180, 200, 216, 250, 270, 140, 30};
    for (int n = 0; n < 150; ++n) vinklar.push_back(std::uniform_real_distribution<double>(1, 320)(g));
    for (double V : vinklar) {
        const double T = std::uniform_real_distribution<double>(-180, 180)(g);
        Börja(1000, 1000);
        G().Vinkel(9000, V, T, true, QStringLiteral("v"), QStringLiteral("F"));
        const auto l = LinjerUtanLedare();
        ASSERT_EQ(l.size(), 2u);
        const Pkt P = Början(l[0]), Q = Slut(l[0]), R = Slut(l[1]);
        const double väntad = V <= 180 ? V : 360 - V;
        EXPECT_NEAR(VinkelVid(Q, P, R), väntad, 0.02) << V;
        // The marked side opens towards the centre, or away from it above
        // 180: the arc's middle, the angle's text and the field text lie in it.
        const Pkt C{5500, 5500};
        const double mot = V <= 180 ? T : T + 180;
        const auto inne = [&](Pkt q) {
            if (std::fabs(V - 180) < 1e-9) return Framåt(Q, mot, q) > 0;
            const bool iSmå = InomVinkeln(Q, P, R, q);
            return V < 180 ? iSmå : !iSmå && Framåt(Q, mot, q) > 0;
        };
        EXPECT_TRUE(inne(BågMitt(Av(Ritslag::Cirkel), Q))) << V << " " << T;
        // The angle's text and the field text too, or, where past the vertex
        // lies outside the square, inside the square outside the rays'
        // narrow angle.
        // An angle's text too narrow for its angle stands outside it with
        // a leader from its arc.
        for (const char* t : {"v", "F"}) {
            const Pkt m = Mitt(TexterMed(QString::fromLatin1(t))[0]);
            const std::optional<Pkt> ledare = LedarensStart(QString::fromLatin1(t));
            EXPECT_TRUE(inne(m) || (ledare && inne(*ledare)) ||
                        (V > 180 && !InomVinkeln(Q, P, R, m) && m.x > 1000 && m.x < 10000 && m.y > 1000 &&
                         m.y < 10000))
                << t << " " << V << " " << T;
        }
        if (V <= 90) {
            EXPECT_NEAR(Avst(Q, C), 4050, 0.1);
        }
        EXPECT_FLOAT_EQ(yta.CurrentX(), 1000);
    }
    // 90 degrees unturned: the vertex at (C.x - L, C.y), the ends straight
    // above and below the centre.
    Börja(0, 0);
    G().Vinkel(9000, 90, 0);
    const auto l = Av(Ritslag::Linje);
    EXPECT_NEAR(l[0].x1, 4500, 0.01);
    EXPECT_NEAR(l[0].y1, 450, 0.01);
    EXPECT_NEAR(l[0].x2, 450, 0.01);
    EXPECT_NEAR(l[0].y2, 4500, 0.01);
    EXPECT_NEAR(l[1].y2, 8550, 0.01);
}

// A reflex angle whose vertex lies near the square's edge writes its field
// text past the vertex: it is held inside the square (seen on the narrow
// squares of the angle test bench, 265 and 270 degrees).
TEST_F(FigurerII, VinkelnsFälttextStannarIRutan) {
    const QString text = QString::fromUtf8("Fälttexten");
    const double fall[][3] = {{270, 81, 2700}, {265, 22, 2700}, {270, 81, 8700}, {250, -100, 4200}, {300, 45, 2700}};
    for (const auto& f : fall) {
        const double W = f[2];
        Börja(1000, 1000);
        G().Vinkel(W, f[0], f[1], true, QStringLiteral("v"), text, QStringLiteral("A"), QStringLiteral("B"),
                   QStringLiteral("C"));
        const auto t = TexterMed(text);
        ASSERT_EQ(t.size(), 1u);
        const double b = yta.TextWidth(text), h = yta.TextHeight(text);
        EXPECT_GE(t[0].x1, 1000 - 0.5) << f[0] << " " << f[1];
        EXPECT_GE(t[0].y1, 1000 - 0.5) << f[0] << " " << f[1];
        EXPECT_LE(t[0].x1 + b, 1000 + W + 0.5) << f[0] << " " << f[1];
        EXPECT_LE(t[0].y1 + h, 1000 + W + 0.5) << f[0] << " " << f[1];
    }
}

TEST_F(FigurerII, VinkelnsTextSkrivsEnGångMedBådeBågeOchHake) {
    Börja(0, 0);
    G().Vinkel(9000, 90, 30, true, QStringLiteral("90°"), {}, {}, {}, {}, true);
    EXPECT_EQ(TexterMed(QStringLiteral("90°")).size(), 1u);
    EXPECT_EQ(Av(Ritslag::Linje).size(), 4u);   // the rays and the hook
    Börja(0, 0);
    G().Vinkel(9000, 90, 30, false, QStringLiteral("90°"), {}, {}, {}, {}, true);
    EXPECT_EQ(TexterMed(QStringLiteral("90°")).size(), 1u);
}

TEST_F(FigurerII, VertikalvinklarnasBågarIVarsinVinkel) {
    std::mt19937 g(8113);
    for (int n = 0; n < 60; ++n) {
        const double V = n == 0 ? 0 : n == 1 ? 90 : std::uniform_real_distribution<double>(1, 179)(g);
        const double T = std::uniform_real_distribution<double>(-180, 180)(g);
        Börja(0, 0);
        G().VertikalVinkel(9000, V, T, true, true, true, true, QStringLiteral("a"), QStringLiteral("b"),
                           QStringLiteral("c"), QStringLiteral("d"), {}, {}, {}, {}, QStringLiteral("M"));
        const auto l = LinjerUtanLedare();
        ASSERT_EQ(l.size(), 2u);
        const Pkt C{4500, 4500}, P1 = Början(l[0]), P3 = Slut(l[0]), P2 = Början(l[1]), P4 = Slut(l[1]);
        EXPECT_NEAR(VinkelVid(C, P4, P1), V, 0.02);
        // Each angle's text inside its own angle; where the angle is wide
        // enough for the text to stand clear of the lines there, on its
        // bisector 850 from the vertex.
        const Pkt ändar[] = {P1, P2, P3, P4};
        const char* texter[] = {"a", "b", "c", "d"};
        for (int i = 0; i < 4; ++i) {
            const double mitt = 90.0 * (i + 1) + T;
            const double storlek = i % 2 == 0 ? 180 - V : V;
            const Pkt t = Mitt(TexterMed(QString::fromLatin1(texter[i]))[0]);
            if (storlek > 1 && storlek < 179) {
                const std::optional<Pkt> ledare = LedarensStart(QString::fromLatin1(texter[i]));
                EXPECT_TRUE(InomVinkeln(C, ändar[i], ändar[(i + 1) % 4], t) ||
                            (ledare && InomVinkeln(C, ändar[i], ändar[(i + 1) % 4], *ledare)))
                    << V << " " << i;
            }
            // (It may move a little off an arc's stroke: a tenth of its
            // height, 59 twips.)
            if (storlek >= 60) {
                EXPECT_NEAR(Avst(t, Pol(C, mitt, 850)), 0, 59) << V << " " << i;
            }
        }
        EXPECT_EQ(yta.Logg().back().text, QStringLiteral("M"));
    }
}

TEST_F(FigurerII, YttervinkelnsVinklarOchSidor) {
    std::mt19937 g(8104);
    for (int n = 0; n < 100; ++n) {
        const double Y = n == 0 ? 110 : std::uniform_real_distribution<double>(30, 150)(g);
        const double I = n == 0 ? 50 : std::uniform_real_distribution<double>(10, Y - 10)(g);
        const double T = n == 0 ? 0 : std::uniform_real_distribution<double>(-180, 180)(g);
        Börja(0, 0);
        G().YtterVinkel(9000, Y, I, 3, T, true, true, true, true, true, true, QStringLiteral("y1"),
                        QStringLiteral("y2"), QStringLiteral("ym"), QStringLiteral("t1"), QStringLiteral("t2"),
                        QStringLiteral("tm"), {}, {}, QStringLiteral("M"));
        const auto l = LinjerUtanLedare();
        ASSERT_EQ(l.size(), 5u);
        const Pkt C = Början(l[0]), A = Slut(l[0]), B = Slut(l[1]), E = Slut(l[3]), F = Slut(l[4]);
        EXPECT_NEAR(VinkelVid(C, A, E), Y, 0.02) << n;
        EXPECT_NEAR(VinkelVid(B, C, A), I, 0.02) << n;
        EXPECT_NEAR(VinkelVid(C, B, F), Y, 0.02) << n;
        EXPECT_NEAR(std::max(Avst(C, A), Avst(C, B)), 4050, 0.5) << n;
        // Every arc's text inside its angle, or led to from its arc.
        const struct {
            const char* t;
            Pkt v, a, b;
        } båg[] = {{"y1", C, A, E}, {"y2", C, B, F}, {"ym", C, E, F}, {"t1", A, C, B}, {"t2", B, C, A}, {"tm", C, B, A}};
        for (const auto& b : båg) {
            const std::optional<Pkt> ledare = LedarensStart(QString::fromLatin1(b.t));
            EXPECT_TRUE(InomVinkeln(b.v, b.a, b.b, Mitt(TexterMed(QString::fromLatin1(b.t))[0])) ||
                        (ledare && InomVinkeln(b.v, b.a, b.b, *ledare)))
                << b.t << n;
            EXPECT_TRUE(InomVinkeln(b.v, b.a, b.b, BågMitt(BågarFöre(QString::fromLatin1(b.t)), b.v))) << b.t << n;
        }
        // The corner's name lands in the vertical angle ECF.
        EXPECT_TRUE(InomVinkeln(C, E, F, Mitt(TexterMed(QStringLiteral("M"))[0]))) << n;
    }
    // Angles that make no triangle draw within the circle of 0.45 W.
    for (const auto& [Y, I] : {std::pair{100.0, 0.0}, {100.0, 100.0}, {0.0, 0.0}, {100.0, 170.0}, {180.0, 90.0}}) {
        Börja(0, 0);
        ASSERT_NO_THROW(G().YtterVinkel(9000, Y, I, 3, 0));
        EXPECT_EQ(Utanför(yta.Logg(), 450 - 1, 450 - 1, 8550 + 1, 8550 + 1), "") << Y << " " << I;
    }
}

TEST_F(FigurerII, FyrhörningMarkerarVinklarnaInnanför) {
    std::mt19937 g(8105);
    for (int n = 0; n < 100; ++n) {
        // Three corners on the circle at 0, 90 and 180 degrees and a fourth
        // anywhere, the topics' shape; the fourth may make a concave corner.
        const double av4 = std::uniform_real_distribution<double>(0.1, 1)(g);
        const double vm4 = std::uniform_real_distribution<double>(0, 2 * kPi)(g);
        const double T = std::uniform_real_distribution<double>(-180, 180)(g);
        Börja(0, 0);
        G().Fyrhörning(9000, T, 1, 0, 1, kPi / 2, 1, kPi, av4, vm4, 0, 0, 0, 0, true, true, true, true,
                       QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("d"));
        const auto l = Av(Ritslag::Linje);
        ASSERT_EQ(l.size(), 4u);
        const auto h = Hörn(l);
        // Inside the quadrilateral near each corner: the arc's middle lies
        // on the same side of both sides at that corner as the polygon's
        // inside, told by the winding of the corners.
        double yta2 = 0;
        for (int k = 0; k < 4; ++k) yta2 += h[k].x * h[(k + 1) % 4].y - h[(k + 1) % 4].x * h[k].y;
        const char* t[] = {"a", "b", "c", "d"};
        for (int k = 0; k < 4; ++k) {
            const Pkt f = h[(k + 3) % 4], v = h[k], nx = h[(k + 1) % 4];
            const Pkt m = BågMitt(BågarFöre(QString::fromLatin1(t[k])), v);
            const auto vänster = [&](Pkt a, Pkt b, Pkt q) { return ((b.x - a.x) * (q.y - a.y) - (b.y - a.y) * (q.x - a.x)) * yta2 > 0; };
            const double sväng = (v.x - f.x) * (nx.y - v.y) - (v.y - f.y) * (nx.x - v.x);
            const bool konvex = sväng * yta2 > 0;
            const bool inne = konvex ? vänster(f, v, m) && vänster(v, nx, m) : vänster(f, v, m) || vänster(v, nx, m);
            EXPECT_TRUE(inne) << n << " corner " << k + 1 << (konvex ? " convex" : " concave");
        }
    }
}

// --- The quadrilateral family ---------------------------------------------------

TEST_F(FigurerII, ParallellogramTolvSexEttHundrafemtio) {
    Börja(1000, 1000);
    G().Parallellogram(9000, 12, 6, 150, 0);
    const auto h = Hörn(Av(Ritslag::Linje));
    const double cx = 5500, cy = 5500;
    EXPECT_NEAR(h[0].x, cx + 3990, 1);
    EXPECT_NEAR(h[0].y, cy - 696, 1);
    EXPECT_NEAR(h[1].x, cx - 1579, 1);
    EXPECT_NEAR(h[1].y, cy - 696, 1);
    EXPECT_NEAR(h[2].x, cx - 3990, 1);
    EXPECT_NEAR(h[3].x, cx + 1579, 1);
    EXPECT_EQ(Av(Ritslag::Linje)[0].läge.linjebredd, Textstorlek(9000, 2));
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1000);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 1000);
}

// A word in the middle of a quadrilateral whose diagonals cross there is
// struck by neither diagonal; the crossing's point name stays on the
// crossing. Read from the surface: the text's cell against the diagonals
// (the two solid lines from corner to opposite corner).
TEST_F(FigurerII, MittextenUtanförDiagonalerna) {
    const QString ord = QStringLiteral("Rektangel");
    for (const double W : {2700.0, 4200.0, 9000.0})
        for (const double vrid : {-30.0, -7.0, 6.0, 29.0}) {
            SCOPED_TRACE(testing::Message() << W << " " << vrid);
            for (const QString& text : {ord, QStringLiteral("M")}) {
                Börja(1000, 1000);
                G().Rektangel(W, 12, 8, vrid, {}, {}, {}, {}, {}, {}, {}, {}, true, false, true, false, {}, {}, text);
                const auto h = Hörn(Av(Ritslag::Linje));
                const auto t = TexterMed(text);
                ASSERT_EQ(t.size(), 1u);
                const Etikettruta r{t[0].x1, t[0].y1, yta.TextWidth(text), yta.TextHeight(text)};
                const bool korsad = Korsar(r, h[0].x, h[0].y, h[2].x, h[2].y) || Korsar(r, h[1].x, h[1].y, h[3].x, h[3].y);
                const Pkt m{r.MittX(), r.MittY()};
                const Pkt mitt{(h[0].x + h[2].x) / 2, (h[0].y + h[2].y) / 2};
                if (text == ord) {
                    EXPECT_FALSE(korsad);
                    EXPECT_GT(Avst(m, mitt), 1);
                } else {
                    EXPECT_LT(Avst(m, mitt), 1);
                }
            }
        }
}

TEST_F(FigurerII, ParallellogramensSidorOchVinkel) {
    std::mt19937 g(8107);
    for (int n = 0; n < 150; ++n) {
        const double B = std::uniform_real_distribution<double>(1, 20)(g);
        const double S = std::uniform_real_distribution<double>(1, 20)(g);
        const double V = n == 0 ? 90 : std::uniform_real_distribution<double>(5, 175)(g);
        const double T = n % 4 == 0 ? 0 : std::uniform_real_distribution<double>(-360, 360)(g);
        Börja(0, 0);
        G().Parallellogram(9000, B, S, V, T, {}, {}, {}, {}, {}, {}, {}, {}, false, false, false, false, {}, {}, {},
                           {}, {}, {}, {}, {}, QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                           QStringLiteral("d"));
        const auto h = Hörn(Av(Ritslag::Linje));
        // Each corner's arc and label inside the corner's angle.
        const char* t[] = {"a", "b", "c", "d"};
        for (int k = 0; k < 4; ++k) {
            const Pkt v = h[k], f = h[(k + 3) % 4], nx = h[(k + 1) % 4];
            EXPECT_TRUE(InomVinkeln(v, f, nx, BågMitt(BågarFöre(QString::fromLatin1(t[k])), v))) << n << t[k];
            EXPECT_TRUE(InomVinkeln(v, f, nx, Mitt(TexterMed(QString::fromLatin1(t[k]))[0]))) << n << t[k];
        }
        EXPECT_NEAR(Kors(h[0], h[1], h[3], h[2]), 0, 1e-5) << n;
        EXPECT_NEAR(Kors(h[1], h[2], h[0], h[3]), 0, 1e-5) << n;
        EXPECT_NEAR(Avst(h[0], h[1]), Avst(h[2], h[3]), 0.5) << n;
        EXPECT_NEAR(Avst(h[0], h[1]) / Avst(h[1], h[2]), B / S, 1e-3 * B / S) << n;
        EXPECT_NEAR(VinkelVid(h[1], h[0], h[2]), V, 0.01) << n;
        EXPECT_NEAR(std::max(Avst(h[0], h[2]), Avst(h[1], h[3])), 8100, 0.5) << n;
    }
}

TEST_F(FigurerII, ParallelltrapetsensSidorOchVinkel) {
    std::mt19937 g(8106);
    for (int n = 0; n < 150; ++n) {
        const double b = std::uniform_real_distribution<double>(1, 30)(g);
        const double m = std::uniform_real_distribution<double>(1, 30)(g);
        const double hh = std::uniform_real_distribution<double>(1, 20)(g);
        const double V = n == 0 ? 90 : std::uniform_real_distribution<double>(10, 170)(g);
        const double T = n % 3 == 0 ? 0 : std::uniform_real_distribution<double>(-180, 180)(g);
        Börja(500, 700);
        G().ParallellTrapets(9000, b, m, hh, V, T);
        const auto h = Hörn(Av(Ritslag::Linje));
        EXPECT_NEAR(Kors(h[1], h[0], h[2], h[3]), 0, 1e-5) << n;
        EXPECT_NEAR(Avst(h[0], h[1]) / Avst(h[2], h[3]), m / b, 1e-3 * m / b) << n;
        EXPECT_NEAR(VinkelVid(h[2], h[3], h[1]), V, 0.02) << n;
        // The box round it is centred in the square.
        double xa = 1e9, xb = -1e9, ya = 1e9, yb = -1e9;
        for (const Pkt& p : h) {
            xa = std::min(xa, p.x), xb = std::max(xb, p.x), ya = std::min(ya, p.y), yb = std::max(yb, p.y);
        }
        EXPECT_NEAR((xa + xb) / 2, 5000, 0.5) << n;
        EXPECT_NEAR((ya + yb) / 2, 5200, 0.5) << n;
        EXPECT_EQ(Utanför(yta.Logg(), 500 + 450 - 1, 700 + 450 - 1, 500 + 8550 + 1, 700 + 8550 + 1), "") << n;
    }
    // An angle of 0 leaves no height: the trapezoid lies flat.
    Börja(0, 0);
    ASSERT_NO_THROW(G().ParallellTrapets(9000, 10, 5, 5, 0, 0, QStringLiteral("A")));
    for (const Ritning& d : Av(Ritslag::Linje)) EXPECT_NEAR(d.y1, 4500, 0.5);
    // A negative angle leans it the other way: the obtuse 180 + V at corner 3,
    // also with the upper side the longer one.
    for (int n = 0; n < 60; ++n) {
        const double b = std::uniform_real_distribution<double>(8, 15)(g);
        const double m = std::uniform_real_distribution<double>(8, 15)(g);
        const double V = -std::uniform_real_distribution<double>(45, 75)(g);
        Börja(500, 700);
        G().ParallellTrapets(9000, b, m, 9, V, 0);
        const auto h = Hörn(Av(Ritslag::Linje));
        EXPECT_NEAR(Kors(h[1], h[0], h[2], h[3]), 0, 1e-5) << n;
        EXPECT_NEAR(Avst(h[0], h[1]) / Avst(h[2], h[3]), m / b, 1e-3 * m / b) << n;
        EXPECT_NEAR(VinkelVid(h[2], h[3], h[1]), 180 + V, 0.02) << n;
        EXPECT_LT(h[1].x, h[2].x) << n;   // the upper left corner lies left of the lower left
        EXPECT_EQ(Utanför(yta.Logg(), 500 + 450 - 1, 700 + 450 - 1, 500 + 8550 + 1, 700 + 8550 + 1), "") << n;
    }
}

TEST_F(FigurerII, RektangelnsHörnÄrRäta) {
    std::mt19937 g(8108);
    for (int n = 0; n < 100; ++n) {
        const double b = std::uniform_real_distribution<double>(0.5, 20)(g);
        const double hh = std::uniform_real_distribution<double>(0.5, 20)(g);
        const double T = n % 3 == 0 ? 0 : std::uniform_real_distribution<double>(-360, 360)(g);
        Börja(0, 0);
        G().Rektangel(9000, b, hh, T, QStringLiteral("A"));
        const auto h = Hörn(Av(Ritslag::Linje));
        for (int k = 0; k < 4; ++k) EXPECT_NEAR(VinkelVid(h[k], h[(k + 3) % 4], h[(k + 1) % 4]), 90, 0.01) << n;
        EXPECT_NEAR(Avst(h[0], h[1]) / Avst(h[0], h[3]), b / hh, 1e-3 * b / hh) << n;
        // The label stands 0.4725 W from the centre on the ray through corner 1.
        const Pkt a = Mitt(TexterMed(QStringLiteral("A"))[0]);
        EXPECT_NEAR(Avst(a, {4500, 4500}), 0.4725 * 9000, 0.5) << n;
        EXPECT_NEAR(Riktn({4500, 4500}, a), Riktn({4500, 4500}, h[0]), 0.01) << n;
    }
    // 0 by 0 lies flat instead of failing.
    Börja(0, 0);
    ASSERT_NO_THROW(G().Rektangel(9000, 0, 0, 30));
    EXPECT_EQ(Utanför(yta.Logg(), 0, 0, 9000, 9000), "");
}

TEST_F(FigurerII, FamiljensDiagonalerOchPassarbågar) {
    // A dashed first diagonal leaves width 1 for a solid second one.
    Börja(0, 0);
    G().Rektangel(9000, 2, 7, 0, {}, {}, {}, {}, {}, {}, {}, {}, true, true, true, false);
    auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 4u + 15 + 1);
    EXPECT_EQ(l.back().läge.linjebredd, 1);
    Börja(0, 0);
    G().Rektangel(9000, 2, 7, 0, {}, {}, {}, {}, {}, {}, {}, {}, true, false, true, false);
    l = Av(Ritslag::Linje);
    EXPECT_EQ(l.back().läge.linjebredd, Textstorlek(9000, 2));
    // Compass arcs: whole pairs of the digits 1 to 4, however many.
    const struct {
        const char* bågar;
        std::size_t antal;
    } fall[] = {{"12", 1}, {"121314212324313234414243", 12}, {"12131421232431323441424312", 13},
                {"125", 1}, {"1x23", 1}, {"", 0}};
    for (const auto& f : fall) {
        Börja(0, 0);
        G().Parallellogram(9000, 12, 6, 150, 0, {}, {}, {}, {}, {}, {}, {}, {}, false, false, false, false, {}, {},
                           {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, false, false, false, false, {}, {}, {},
                           QString::fromLatin1(f.bågar));
        std::size_t bitar = 0;
        for (const Ritning& c : Av(Ritslag::Cirkel)) bitar += *c.start > 0 || c.slut < 2 * kPi ? 1 : 0;
        EXPECT_GE(bitar, f.antal) << f.bågar;
        EXPECT_LE(bitar, 2 * f.antal) << f.bågar;
    }
}

// --- The standard circle and its parts ------------------------------------------

TEST_F(FigurerII, CirkelnOchDessDelar) {
    Börja(1000, 2000);
    G().Cirkel(9000);
    const auto c = Av(Ritslag::Cirkel);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].x1, 5500);
    EXPECT_DOUBLE_EQ(c[0].y1, 6500);
    EXPECT_DOUBLE_EQ(c[0].radie, 3915);
    const auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_DOUBLE_EQ(l[0].x1, 5365);
    EXPECT_DOUBLE_EQ(l[0].y2, 6635);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1000);

    // A long rim text starts no further left than 0.01 W into the square.
    Börja(1000, 2000);
    G().Cirkel(9000, std::nullopt, QStringLiteral("En mycket lång text vid randen"), false);
    EXPECT_TRUE(Av(Ritslag::Linje).empty());
    EXPECT_DOUBLE_EQ(TexterMed(QStringLiteral("En mycket lång text vid randen"))[0].x1, 1090);

    // The rim's name stands clear of the rim it names (the opaque text would
    // blank it out), in the square, at the page's width and at a wide one.
    for (const double W : {2700.0, 9000.0}) {
        Börja(1000, 2000);
        G().Cirkel(W, std::nullopt, QStringLiteral(" cirkelns rand "), true, QStringLiteral(" medelpunkt "));
        const auto t = TexterMed(QStringLiteral(" cirkelns rand "));
        ASSERT_EQ(t.size(), 1u);
        const double zx = 1000 + W / 2, zy = 2000 + W / 2, r = std::round(0.87 * W / 2);
        const double storlek = t[0].läge.storlek;
        const double x1 = t[0].x1, x2 = x1 + 15 * storlek * 10, y1 = t[0].y1, y2 = y1 + storlek * 23;
        const double dx = std::max({x1 - zx, 0.0, zx - x2}), dy = std::max({y1 - zy, 0.0, zy - y2});
        EXPECT_GT(std::hypot(dx, dy), r) << W;
        EXPECT_GE(x1, 1000) << W;
        EXPECT_GE(y1, 2000) << W;
    }

    Börja(0, 0);
    G().Diameter(9000, 0, QStringLiteral("d"));
    const auto d = Av(Ritslag::Linje);
    EXPECT_DOUBLE_EQ(d[0].x1, 4500 + 3915);
    EXPECT_DOUBLE_EQ(d[0].x2, 4500 - 3915);
    EXPECT_NEAR(Mitt(TexterMed(QStringLiteral("d"))[0]).x, 4500 + 3915 / 4.0, 0.01);
}

TEST_F(FigurerII, MedelpunktsvinkelnsSidaNamnOchFälttext) {
    const Pkt Z{4500, 4500};
    struct Fall {
        double v1, v2;
        bool största;
        double mitt;   // the marked side's bisector
    };
    // 45 and 345: the smaller angle passes 0; opposite rays: the side from
    // the first counter-clockwise to the second.
    const Fall fall[] = {{30, 120, false, 75}, {30, 120, true, 255}, {45, 345, false, 15},
                         {0, 180, false, 90},  {180, 0, false, 270}, {0, 180, true, 270}};
    for (const Fall& f : fall) {
        Börja(0, 0);
        G().Medelpunktsvinkel(9000, f.v1, f.v2, QStringLiteral("v"), QStringLiteral("F"), true, f.största, {},
                              QStringLiteral("Z"));
        const Pkt namn = Mitt(TexterMed(QStringLiteral("Z"))[0]);
        EXPECT_NEAR(Avst(namn, Pol(Z, f.mitt + 180, 0.027 * 9000)), 0, 0.6) << f.v1 << " " << f.v2;
        const Pkt fält = Mitt(TexterMed(QStringLiteral("F"))[0]);
        EXPECT_NEAR(Avst(fält, Pol(Z, f.mitt, 0.45 * 3915)), 0, 0.6) << f.v1 << " " << f.v2;
        const Pkt båge = BågMitt(Av(Ritslag::Cirkel), Z);
        EXPECT_NEAR(Avst(båge, Pol(Z, f.mitt, 500)), 0, 1) << f.v1 << " " << f.v2;
        EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    }
}

TEST_F(FigurerII, RandvinkelnsBågeOchFälttextEnGång) {
    std::mt19937 g(8202);
    for (int n = 0; n < 60; ++n) {
        std::uniform_real_distribution<double> u(0, 360);
        const double v1 = u(g), vm = u(g), v3 = u(g);
        if (std::fabs(std::remainder(v1 - vm, 360)) < 5 || std::fabs(std::remainder(v3 - vm, 360)) < 5 ||
            std::fabs(std::remainder(v1 - v3, 360)) < 5)
            continue;
        Börja(0, 0);
        G().Randvinkel(9000, v1, vm, v3, QStringLiteral("v"), QStringLiteral("F"), true, {}, {}, {}, true);
        const auto l = Av(Ritslag::Linje);
        const Pkt P1 = Början(l[0]), M = Slut(l[0]), P3 = Början(l[1]);
        // Half the arc from P1 to P3 that does not hold M.
        const auto ccw = [](double från, double till) { return std::fmod(std::fmod(till - från, 360) + 360, 360); };
        const double båge = ccw(v1, vm) < ccw(v1, v3) ? 360 - ccw(v1, v3) : ccw(v1, v3);
        EXPECT_NEAR(VinkelVid(M, P1, P3), båge / 2, 0.15) << n;
        EXPECT_TRUE(InomVinkeln(M, P1, P3, BågMitt(BågarFöre(QStringLiteral("v")), M))) << n;
        const auto fält = TexterMed(QStringLiteral("F"));
        ASSERT_EQ(fält.size(), 1u) << n;
        EXPECT_TRUE(InomVinkeln(M, P1, P3, Mitt(fält[0]))) << n;
    }
}

TEST_F(FigurerII, ÄldreHöjdensFotOchPrickadeLinjer) {
    Börja(300, 300);
    G().Höjd2(9000, 3000, 2000, 5000, 5000, 1000, 5000, true, QStringLiteral("H"), QStringLiteral("h"));
    const auto l = Av(Ritslag::Linje);
    ASSERT_GE(l.size(), 3u);
    EXPECT_NEAR(l[0].x1, 3003, 1);
    EXPECT_DOUBLE_EQ(l[0].y1, 5000);
    EXPECT_EQ(l[0].läge.linjestil, Linjestil::Prickad);
    EXPECT_EQ(l[1].läge.linjestil, Linjestil::Heldragen);   // the hook
    EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    // The foot beyond the second base point: the base continued dotted.
    Börja(0, 0);
    G().Höjd2(9000, 8000, 2000, 5000, 5000, 1000, 5000, false, {}, {});
    const auto m = Av(Ritslag::Linje);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(m[1].x2, 5000, 0.5);
    EXPECT_EQ(m[1].läge.linjestil, Linjestil::Prickad);
}

// --- Similar triangles ------------------------------------------------------------

frmUTLikformighet& L() { return UTLikformighet(); }

TEST_F(FigurerII, LikformigaTrianglarSexSexSex) {
    Börja(0, 0);
    L().LikformigaTrianglar(9000, 6, 6, 6, 2, 0, QStringLiteral("Enhet cm"));
    const auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 6u);
    // Left triangle first (top, left, right), then the right one.
    const Pkt lt = Början(l[0]), ll = Slut(l[0]), lr = Slut(l[1]);
    const Pkt rt = Början(l[3]), rl = Slut(l[3]), rr = Slut(l[4]);
    const Pkt C{6000, 4500}, c{1500, 3150};
    EXPECT_NEAR(Avst(rt, Pol(C, 90, 2820)), 0, 0.05);
    EXPECT_NEAR(Avst(rl, Pol(C, 210, 2820)), 0, 0.05);
    EXPECT_NEAR(Avst(rr, Pol(C, 330, 2820)), 0, 0.05);
    EXPECT_NEAR(Avst(lt, Pol(c, 90, 1410)), 0, 0.05);
    EXPECT_NEAR(Avst(ll, Pol(c, 210, 1410)), 0, 0.05);
    EXPECT_NEAR(Avst(lr, Pol(c, 330, 1410)), 0, 0.05);
    const auto t = TexterMed(QStringLiteral("Enhet cm"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_NEAR(t[0].x1, 9000 - 1.1 * 8 * 9000 / 350 * 10, 0.1);
    EXPECT_NEAR(t[0].y1, 450, 0.01);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    EXPECT_TRUE(yta.FontTransparent());

    // Turned after: corners at 300, 60 and 180 degrees of its circle.
    Börja(0, 0);
    L().LikformigaTrianglar(9000, 6, 6, 6, 2, 0, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, {}, 180);
    const auto v = Av(Ritslag::Linje);
    EXPECT_NEAR(Avst(Början(v[3]), Pol(C, 300, 2820)), 0, 0.05);
    EXPECT_NEAR(Avst(Slut(v[3]), Pol(C, 60, 2820)), 0, 0.05);
    EXPECT_NEAR(Avst(Slut(v[4]), Pol(C, 180, 2820)), 0, 0.05);
}

TEST_F(FigurerII, LikformigaTrianglarnasSidorIFörhållande) {
    std::mt19937 g(8203);
    for (int n = 0; n < 150; ++n) {
        const auto s = SlumpTriangel(g);   // base, side 2 (left), side 1 (right)
        const double k = n == 0 ? 1 : std::uniform_real_distribution<double>(1, 4)(g);
        const double T = n % 3 == 0 ? 0 : std::uniform_real_distribution<double>(-180, 180)(g);
        const double vrid = n % 5 == 0 ? std::uniform_real_distribution<double>(-180, 180)(g) : 0;
        const bool spegel = n % 7 == 0;
        Börja(100, 200);
        L().LikformigaTrianglar(9000, s[0], s[2], s[1], k, T, QStringLiteral("Enhet m"), {}, {}, {}, {}, {}, {},
                                QStringLiteral("vv1"), QStringLiteral("vv2"), QStringLiteral("vv3"),
                                QStringLiteral("vw1"), QStringLiteral("vw2"), QStringLiteral("vw3"), {}, {}, vrid,
                                spegel);
        const auto l = LinjerUtanLedare();
        ASSERT_EQ(l.size(), 6u);
        const Pkt lt = Början(l[0]), ll = Slut(l[0]), lr = Slut(l[1]);
        const Pkt rt = Början(l[3]), rl = Slut(l[3]), rr = Slut(l[4]);
        // Base : side 1 : side 2 in both, the right one k times the left.
        EXPECT_NEAR(Avst(rl, rr) / Avst(rt, rr), s[0] / s[2], 2e-3 * s[0] / s[2]) << n;
        EXPECT_NEAR(Avst(rt, rl) / Avst(rt, rr), s[1] / s[2], 2e-3 * s[1] / s[2]) << n;
        EXPECT_NEAR(Avst(rl, rr) / Avst(ll, lr), k, 1e-3 * k) << n;
        EXPECT_NEAR(Avst(rt, rr) / Avst(lt, lr), k, 1e-3 * k) << n;
        // Each arc's text inside its angle.
        const struct {
            const char* t;
            Pkt v, a, b;
        } båg[] = {{"v1", rt, rl, rr}, {"v2", rl, rt, rr}, {"v3", rr, rt, rl},
                   {"w1", lt, ll, lr}, {"w2", ll, lt, lr}, {"w3", lr, lt, ll}};
        for (const auto& b : båg)
            EXPECT_TRUE(InomVinkeln(b.v, b.a, b.b, BågMitt(BågarFöre(QString::fromLatin1(b.t)), b.v))) << b.t << n;
        EXPECT_EQ(Utanför(yta.Logg(), 100, 200, 9100, 9200, 900), "") << n;
    }
    // A right base angle is drawn as about 89.4 degrees.
    Börja(0, 0);
    L().LikformigaTrianglar(9000, 3, 5, 4, 2, 0, {});
    const auto l = Av(Ritslag::Linje);
    EXPECT_NEAR(VinkelVid(Slut(l[3]), Början(l[3]), Slut(l[4])), Grad(std::acos(0.01)), 0.01);
    // Lengths that form no triangle, and equal triangles, draw.
    for (const auto& s : {std::array<double, 4>{0.3, 0.2, 0.1, 1.5}, {3, 1, 1, 2}, {0, 3, 3, 2}, {6, 6, 6, 1}}) {
        Börja(0, 0);
        ASSERT_NO_THROW(L().LikformigaTrianglar(9000, s[0], s[1], s[2], s[3], 0, QStringLiteral("x"),
                                                QStringLiteral("b")));
        EXPECT_EQ(Utanför(yta.Logg(), 0, 0, 9000, 9000, 900), "");
    }
}

TEST_F(FigurerII, LikformigaTrianglarnasVinkelbeteckningar) {
    Börja(0, 0);
    L().LikformigaTrianglar(9000, 6, 6, 6, 2, 0, {}, {}, {}, {}, {}, {}, {}, QStringLiteral("R"), QStringLiteral("v"),
                            QStringLiteral("x"), QStringLiteral("va "), {}, {}, {}, {}, 0, false,
                            QStringLiteral("A"));
    EXPECT_EQ(Av(Ritslag::Linje).size(), 6u + 2);   // the hook's two sides
    EXPECT_EQ(Av(Ritslag::Cirkel).size(), 2u);       // "v" and "va "
    EXPECT_EQ(TexterMed(QStringLiteral("a ")).size(), 1u);
    EXPECT_FLOAT_EQ(TexterMed(QStringLiteral("A"))[0].läge.storlek, 24);
}

// --- State left on the surface ------------------------------------------------------

TEST_F(FigurerII, YtansTillståndEfterFigurerna) {
    Börja(700, 800);
    G().Vinkel(9000, 60, 0);
    EXPECT_EQ(yta.DrawWidth(), Textstorlek(9000, 2));
    EXPECT_FLOAT_EQ(yta.CurrentX(), 700);
    Börja(700, 800);
    G().Tangent(9000, 0, 0, 2000, 5000, 7000, 5000, 0.3, false, false);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_TRUE(Av(Ritslag::Linje).empty());
    Börja(700, 800);
    G().ParallellTrapets(9000, 10, 5, 5, 60, 0, QStringLiteral("A"));
    EXPECT_FLOAT_EQ(yta.FontSize(), Textstorlek(9000, 6));
    EXPECT_FLOAT_EQ(yta.CurrentY(), 800);
    Börja(700, 800);
    G().Rektangel(9000, 3, 2, 0, QStringLiteral("A"));
    EXPECT_FLOAT_EQ(yta.FontSize(), 9000.0f / 350);
    Börja(700, 800);
    G().Korda(9000, 10, 100, QStringLiteral("k"));
    EXPECT_TRUE(yta.FontTransparent());
    EXPECT_EQ(yta.DrawWidth(), Linjebredd(9000, 2));
    EXPECT_FLOAT_EQ(yta.CurrentX(), 700);
}

// --- Sweep ------------------------------------------------------------------------

std::vector<Figursort> FigursorterII() {
    using R = std::optional<std::array<double, 4>>;
    const auto U = [](std::mt19937& g, double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    const auto I = [](std::mt19937& g, int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    const auto T = [](std::mt19937& g) { return Slumptext(g); };
    const auto vrid = [=](std::mt19937& g) { return I(g, 0, 3) == 0 ? 0.0 : U(g, -360, 360); };
    // Decorations that the Parts put beyond the figure: heights' feet on a
    // side's extension and compass arcs round a far corner.
    const auto vidgad = [](double x0, double y0, double W) {
        return std::array<double, 4>{x0 - 0.25 * W, y0 - 0.25 * W, x0 + 1.25 * W, y0 + 1.25 * W};
    };
    static const char* const bågar[] = {"", "12", "1234", "121314212324313234414243", "125", "1x2334"};
    return {
        {"Ellips", [=](double, double, double W, std::mt19937& g, int fall) -> R {
             Pkt a{U(g, 0, 20000), U(g, 0, 20000)}, b{U(g, 0, 20000), U(g, 0, 20000)};
             if (fall == 0) b = a;
             if (fall == 1) b = {a.x, a.y + 3000};
             if (fall == 2) b = {a.x + 3000, a.y};
             const double ov = fall == 3 ? 0 : U(g, 0, 1.2);
             static const char* const kod[] = {"0", "1", "2", "b", "h", "", "B", "10"};
             G().Ellips(fall == 4 ? 10 : W, a.x, a.y, b.x, b.y, ov, QString::fromLatin1(kod[I(g, 0, 7)]),
                        QString::fromLatin1(kod[I(g, 0, 2)]), U(g, 0, 20000), U(g, 0, 20000));
             return Runt({a, b}, ov * Avst(a, b) / 2 + 2);
         }},
        {"Tangent", [=](double, double, double W, std::mt19937& g, int) -> R {
             const Pkt a{U(g, 0, 20000), U(g, 0, 20000)}, b{U(g, 0, 20000), U(g, 0, 20000)}, F{U(g, 0, 20000), U(g, 0, 20000)};
             const double ov = U(g, 0, 1);
             G().Tangent(W, F.x, F.y, a.x, a.y, b.x, b.y, ov, I(g, 0, 1), I(g, 0, 1));
             return Runt({a, b, F}, ov * Avst(a, b) / 2 + 2);
         }},
        {"Vinkel", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             static const double kant[] = {0, 90, 180, 160, 216, 250, 1, 139.8};
             const double V = fall < 8 ? kant[fall] : U(g, 0, 250);
             G().Vinkel(W, V, vrid(g), I(g, 0, 1), T(g), T(g), T(g), T(g), T(g), I(g, 0, 1));
             return Kvadrat(x0, y0, W);
         }},
        {"Vinkel över 250 grader", [=](double, double, double W, std::mt19937& g, int fall) -> R {
             // The vertex reaches the circle at 270 degrees and leaves the
             // square beyond it; only finite ink is asked for.
             static const double kant[] = {270, 300, 360, 330, -90};
             const double V = fall < 5 ? kant[fall] : U(g, 250, 330);
             G().Vinkel(W, V, vrid(g), I(g, 0, 1), T(g), T(g), T(g), T(g), T(g), I(g, 0, 1));
             return std::nullopt;
         }},
        {"VertikalVinkel", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             const double V = fall < 3 ? fall * 90.0 : U(g, 0, 180);
             G().VertikalVinkel(W, V, vrid(g), I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), T(g), T(g), T(g),
                                T(g), T(g), T(g), T(g), T(g), T(g), T(g));
             return Kvadrat(x0, y0, W);
         }},
        {"YtterVinkel", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             static const std::array<double, 2> kant[] = {{100, 0}, {100, 100}, {0, 0}, {100, 170}, {180, 90}, {120, 60}};
             double Y = U(g, 1, 179), Ii = U(g, 0.5, Y - 0.5);
             if (fall < 6) Y = kant[fall][0], Ii = kant[fall][1];
             QString t[16];
             for (QString& x : t) x = T(g);
             G().YtterVinkel(W, Y, Ii, I(g, 0, 4), vrid(g), I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), I(g, 0, 1),
                             I(g, 0, 1), I(g, 0, 1), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], t[8], t[9],
                             t[10], t[11], t[12], t[13], t[14], t[15]);
             return Kvadrat(x0, y0, W);
         }},
        {"Fyrhörning", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             double av[4], vm[4];
             for (int k = 0; k < 4; ++k) {
                 av[k] = fall == 0 ? 0 : U(g, 0, 1);
                 vm[k] = fall == 1 ? 0 : U(g, -10, 10);
             }
             G().Fyrhörning(W, vrid(g), av[0], vm[0], av[1], vm[1], av[2], vm[2], av[3], vm[3], 0, 0, 0, 0,
                            I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), T(g), T(g), T(g), T(g), I(g, 0, 1),
                            I(g, 0, 1), I(g, 0, 1), I(g, 0, 1));
             return Kvadrat(x0, y0, W);
         }},
        {"Parallellogram", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             static const std::array<double, 3> kant[] = {{0, 0, 90}, {1, 1, 0}, {1, 1, 180}, {5, 0, 60}, {1, 1, 90}};
             std::array<double, 3> s{U(g, 0.5, 20), U(g, 0.5, 20), U(g, 1, 179)};
             if (fall < 5) s = kant[fall];
             const bool dekor = I(g, 0, 1);
             QString t[23];
             for (QString& x : t) x = T(g);
             G().Parallellogram(W, s[0], s[1], s[2], vrid(g), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7],
                                dekor && I(g, 0, 1), dekor && I(g, 0, 1), dekor && I(g, 0, 1), dekor && I(g, 0, 1),
                                t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15], t[16], t[17], t[18], t[19],
                                I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), t[20], t[21], t[22],
                                dekor ? QString::fromLatin1(bågar[I(g, 0, 5)]) : QString());
             // A flat one marks its straight corners on either side.
             if (fall < 5) return Runt({{x0, y0}, {x0 + W, y0 + W}}, 0.06 * W);
             return dekor ? vidgad(x0, y0, W) : Kvadrat(x0, y0, W);
         }},
        {"ParallellTrapets", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             static const std::array<double, 4> kant[] = {{10, 5, 5, 0}, {10, 5, 5, 180}, {0, 0, 5, 60},
                                                           {10, 5, 0, 60}, {13, 25, 7, 120}, {5, 5, 3, 1e-30}};
             std::array<double, 4> s{U(g, 0.5, 30), U(g, 0.5, 30), U(g, 0.5, 20), U(g, 1, 179)};
             if (fall < 6) s = kant[fall];
             const bool dekor = I(g, 0, 1);
             QString t[19];
             for (QString& x : t) x = T(g);
             G().ParallellTrapets(W, s[0], s[1], s[2], s[3], vrid(g), t[0], t[1], t[2], t[3], t[4], t[5], t[6],
                                  t[7], dekor && I(g, 0, 1), dekor && I(g, 0, 1), dekor && I(g, 0, 1),
                                  dekor && I(g, 0, 1), t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15],
                                  I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), t[16], t[17], t[18],
                                  dekor ? QString::fromLatin1(bågar[I(g, 0, 5)]) : QString());
             return dekor ? vidgad(x0, y0, W) : Kvadrat(x0, y0, W);
         }},
        {"Rektangel", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             const double b = fall == 0 || fall == 1 ? 0 : U(g, 0.1, 20), h = fall == 0 || fall == 2 ? 0 : U(g, 0.1, 20);
             QString t[11];
             for (QString& x : t) x = T(g);
             G().Rektangel(W, b, h, vrid(g), t[0], t[1], t[2], t[3], t[4], t[5], t[6], t[7], I(g, 0, 1),
                           I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), t[8], t[9], t[10]);
             return Kvadrat(x0, y0, W);
         }},
        {"Cirkelns delar", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             const auto v = [&] { return fall < 4 ? fall * 90.0 : U(g, -360, 720); };
             const auto valfri = [&]() -> std::optional<QString> {
                 if (I(g, 0, 2) == 0) return std::nullopt;
                 return T(g);
             };
             G().Cirkel(W, valfri(), valfri(), I(g, 0, 1), valfri());
             G().Korda(W, v(), v(), valfri());
             G().Diameter(W, v(), T(g));
             G().Radie(W, v(), T(g));
             G().Randvinkel(W, v(), v(), v(), T(g), valfri(), I(g, 0, 1), valfri(), valfri(), valfri(), I(g, 0, 1));
             G().Medelpunktsvinkel(W, v(), v(), T(g), valfri(), I(g, 0, 1), I(g, 0, 1), valfri(), valfri(),
                                   valfri(), T(g), I(g, 0, 1));
             return Kvadrat(x0, y0, W);
         }},
        {"Höjd2", [=](double, double, double W, std::mt19937& g, int fall) -> R {
             Pkt A{U(g, 1000, 12000), U(g, 1000, 12000)}, P1{U(g, 1000, 12000), U(g, 1000, 12000)},
                 P2{U(g, 1000, 12000), U(g, 1000, 12000)};
             if (fall == 0) P2 = P1;
             if (fall == 1) P2 = {P1.x + 2000, P1.y};
             if (fall == 2) P2 = {P1.x, P1.y + 2000};
             const double dx = P2.x - P1.x, dy = P2.y - P1.y, L2 = dx * dx + dy * dy;
             const double t = L2 > 0 ? ((A.x - P1.x) * dx + (A.y - P1.y) * dy) / L2 : 0;
             const Pkt F{P1.x + t * dx, P1.y + t * dy};
             G().Höjd2(W, A.x, A.y, P2.x, P2.y, P1.x, P1.y, I(g, 0, 1), T(g), T(g));
             return Runt({A, P1, P2, F}, 0.25 * W + 400);
         }},
        {"LikformigaTrianglar", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             static const std::array<double, 3> kant[] = {{0.3, 0.2, 0.1}, {3, 1, 1}, {2, 3, 5}, {0, 3, 3}, {3, 4, 5}};
             const auto s = fall < 5 ? kant[fall] : SlumpTriangel(g);
             static const char* const bet[] = {"", "v", "va ", "R", "r", "x", "V12"};
             QString t[10];
             for (QString& x : t) x = T(g);
             const auto b = [&] { return QString::fromLatin1(bet[I(g, 0, 6)]); };
             L().LikformigaTrianglar(W, s[0], s[1], s[2], fall == 5 ? 1 : U(g, 1, 4), vrid(g), T(g), t[0], t[1], t[2],
                                     t[3], t[4], t[5], b(), b(), b(), b(), b(), b(), t[6], t[7],
                                     I(g, 0, 2) == 0 ? U(g, -360, 360) : 0, I(g, 0, 1), t[8], t[9], T(g), T(g),
                                     T(g), T(g));
             return Kvadrat(x0, y0, W);
         }},
    };
}

TEST_F(FigurerII, SvepÖverAllaFigursorter) { Svepa(FigursorterII(), 23); }

}  // namespace
}  // namespace zok
