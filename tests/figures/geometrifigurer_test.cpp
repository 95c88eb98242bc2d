// Lines, heights, markers, the unit circle, triangles, sectors, vectors, the
// spreadsheet grid, the mechanics pictures and the logo of the geometry
// figures: worked cases, geometry read back from the recorded lines, and a
// sweep over edge cases and random arguments that keeps the ink inside the
// figure square.

#include "figures/utgeometri.h"
#include "geometrigranskning.h"

#include "core/fel.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace zok {
namespace {

using namespace granskning;

// Each test draws one or more geometry figures on a recording surface, then reads lines, circles,
// texts and leftover pen and font state back from the log. Börja opens a fresh log at a chosen
// position, G() reaches the figure object, and Av and TexterMed pick out records in drawing order,
// so indices such as l[0] depend on the order in which a figure draws its strokes. Worked cases
// pin exact twips, seeded random cases check geometric relations, and a table of figure sorts at
// the end feeds one sweep with edge cases and random arguments. Lengths are in twips with y
// growing downwards, so angles are read with y negated.
class Figurer : public Figurfixtur {};

// Hands out a reference to the figure object, not a copy, so a width stored by one call can still
// be read afterwards through UTGeometri(), as the weight case further down does with FigurBredd.
frmUTGeometri& G() { return UTGeometri(); }

// --- Worked cases -------------------------------------------------------------

TEST_F(Figurer, StreckadLinjeDelasITjugonioSteg) {
    // Pen width and colour start at values the figure must not use: the checks below then show
    // that the dashes were drawn with width 1 in black and that this pen is left behind.
    yta.SetDrawWidth(6);
    yta.SetForeColor(RGB(100, 205, 65));
    // A fractional start position shows the rounding: it comes back as (123, 568), the nearest
    // whole twips.
    Börja(123.4, 567.6);
    // Fifteen dashes and fourteen gaps make 29 steps. 10000 / 29 = 344.8 rounds to 345, so dash k
    // starts at 2 * k * 345: the second at 690 and the last at 28 * 345 = 9660. That one ends at
    // 10005, five twips past the requested end, because the step is rounded once and then
    // repeated.
    G().StreckaLinje(0, 500, 10000, 500, 9);
    const auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 15u);
    EXPECT_DOUBLE_EQ(l[0].x1, 0);
    EXPECT_DOUBLE_EQ(l[0].x2, 345);
    EXPECT_DOUBLE_EQ(l[1].x1, 690);
    EXPECT_DOUBLE_EQ(l[1].x2, 1035);
    EXPECT_DOUBLE_EQ(l[14].x1, 9660);
    EXPECT_DOUBLE_EQ(l[14].x2, 10005);
    for (const Ritning& d : l) {
        EXPECT_DOUBLE_EQ(d.y1, 500);
        EXPECT_EQ(d.läge.linjebredd, 1);
        EXPECT_EQ(d.färg, RGB(0, 0, 0));
    }
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_EQ(yta.ForeColor(), RGB(0, 0, 0));
    EXPECT_FLOAT_EQ(yta.CurrentX(), 123);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 568);

    // Backwards and short: negative steps from the start point; a step that
    // rounds to zero gives fifteen dashes of length zero.
    Börja(0, 0);
    // The x step is -2900 / 29 = -100, so the first dash runs from 2900 to 2800. Index 0 is this
    // figure's own first stroke because Börja started a new log.
    G().StreckaLinje(2900, 100, 0, 100);
    EXPECT_DOUBLE_EQ(Av(Ritslag::Linje)[0].x2, 2800);
    Börja(0, 0);
    // Both axes move 14 twips, and 14 / 29 = 0.48 rounds to a step of 0, which keeps all the
    // dashes on the start point.
    G().StreckaLinje(50, 60, 64, 74);
    for (const Ritning& d : Av(Ritslag::Linje)) EXPECT_TRUE(d.x1 == 50 && d.x2 == 50 && d.y2 == 60);
}

TEST_F(Figurer, LinjeMätsIBreddenFrånLäget) {
    Börja(1000, 2000);
    // Ends are fractions of the width counted from the current position: 1000 + 0.5 * 9000 = 5500
    // and 2000 + 0.9 * 9000 = 10100 for the first end, (1900, 3800) for the second. The name is
    // placed at the second end.
    G().Linje(9000, 0.5, 0.9, 0.1, 0.2, 3, QStringLiteral("P"));
    // Measured from the same (1000, 2000), since the first line left the position alone: with 4500
    // as width its first end is (5500, 6500).
    G().Linje(0, 1, 1, 0, 0);  // width 0 counts as 4500
    const auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_DOUBLE_EQ(l[0].x1, 5500);
    EXPECT_DOUBLE_EQ(l[0].y1, 10100);
    EXPECT_DOUBLE_EQ(l[0].x2, 1900);
    EXPECT_DOUBLE_EQ(l[0].y2, 3800);
    EXPECT_DOUBLE_EQ(l[1].x1, 5500);
    EXPECT_DOUBLE_EQ(l[1].y1, 6500);
    const auto t = TexterMed(QStringLiteral("P"));
    ASSERT_EQ(t.size(), 1u);
    EXPECT_DOUBLE_EQ(t[0].x1, 1900);
    EXPECT_DOUBLE_EQ(t[0].y1, 3800);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1000);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 2000);
}

TEST_F(Figurer, HöjdensFotPåVågrätBas) {
    Börja(700, 800);
    // Apex (3000, 1000) comes first, then the base ends P2 = (7000, 5000) and P1 = (1000, 5000).
    // The base is level, so the height should be upright. It is drawn with slope 999 instead of an
    // infinite one, which moves the foot 4000 / 999 = 4.004 twips to the right, to x = 3004.004.
    G().Höjd(9000, 3000, 1000, 7000, 5000, 1000, 5000, true, QStringLiteral("F"), QStringLiteral("h"),
             0, 3);
    // The text on the middle of the height gives the foot back.
    const auto h = TexterMed(QStringLiteral("h"));
    ASSERT_EQ(h.size(), 1u);
    // The text is centred halfway between apex and foot, so foot = 2 * middle - apex. This
    // recovers the unrounded foot, which the dashes, starting at whole twips, cannot show.
    const Pkt m = Mitt(h[0]);
    EXPECT_NEAR(2 * m.x - 3000, 3004.004, 0.01);
    EXPECT_NEAR(2 * m.y - 1000, 4999.95, 0.06);
    // The text lies across the dashes, so it is printed with an opaque background.
    EXPECT_FALSE(h[0].läge.genomskinligText);
    // The foot's name stands below the foot, away from the apex.
    const auto f = TexterMed(QStringLiteral("F"));
    ASSERT_EQ(f.size(), 1u);
    EXPECT_GT(Mitt(f[0]).y, 5000);
    // Dashes from the foot up to the apex; no extension inside the base.
    const auto l = Av(Ritslag::Linje);
    EXPECT_DOUBLE_EQ(l[0].x1, 3004);
    EXPECT_DOUBLE_EQ(l[0].y1, 5000);
    // The right-angle hook: two sides, towards the farther base end (P2).
    ASSERT_EQ(l.size(), 17u);
    // From the foot at 3004 it is 3996 twips to P2 but only 2004 to P1, so the hook opens to the
    // right.
    EXPECT_GT(l[16].x1, 3004);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen);
    // The position was (700, 800) at the start. Höjd ends at the origin, unlike the dashed line,
    // which keeps the caller's position.
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 0);
}

TEST_F(Figurer, HöjdUtanförBasenFörlängerBasen) {
    Börja(0, 0);
    // The apex stands at x = 8000 while the base ends at 6000, so the foot falls beyond P2. No
    // hook and no names are asked for, which leaves dashes alone in the log.
    G().Höjd(9000, 8000, 1000, 6000, 5000, 1000, 5000, false, {}, {});
    // 15 dashes of the height and 15 of the extension from the foot to P2.
    const auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 30u);
    EXPECT_DOUBLE_EQ(l[15].x1, 8004);  // the height's slope 999 stands for vertical
    // The extension runs from 8004 towards 6000 in steps of -2004 / 29 = -69.1, rounded to -69,
    // and ends at 8004 - 29 * 69 = 6003. Rounding errs by at most half a twip a step, 14.5 over 29
    // steps, hence the tolerance of 15.
    EXPECT_NEAR(l[29].x2, 6000, 15);
}

TEST_F(Figurer, HöjdMotEnKortBasFårSinFotPåBasensLinje) {
    // Bases a few twips long, neither level nor upright: the level and
    // upright readings would throw the foot far off the page.
    struct Bas {
        double x1, y1, x2, y2;
    };
    // The three slopes are steep, shallow and falling, with both coordinate differences non-zero,
    // so neither the level nor the upright special case may be chosen just because a difference is
    // small.
    for (const Bas& b : {Bas{3000, 3000, 3002, 3004}, Bas{3000, 3000, 3009, 3004}, Bas{3000, 3000, 2996, 3003}}) {
        Börja(0, 0);
        G().Höjd(9000, 8000, 1000, b.x2, b.y2, b.x1, b.y1, false, {}, QStringLiteral("h"));
        // The exact foot, on the base's line, and the height's middle text
        // between it and the apex.
        const double dx = b.x2 - b.x1, dy = b.y2 - b.y1;
        // Orthogonal projection of the apex on the base's line, with t counted in base lengths
        // from the first end. For the first base, (5000 * 2 - 2000 * 4) / 20 = 100, which puts the
        // foot at (3200, 3400) and the text's middle at (5600, 2200). The divisor is non-zero
        // because no base here has length 0.
        const double t = ((8000 - b.x1) * dx + (1000 - b.y1) * dy) / (dx * dx + dy * dy);
        const Pkt fot{b.x1 + t * dx, b.y1 + t * dy};
        const auto h = TexterMed(QStringLiteral("h"));
        ASSERT_EQ(h.size(), 1u);
        EXPECT_NEAR(Mitt(h[0]).x, (fot.x + 8000) / 2, 1);
        EXPECT_NEAR(Mitt(h[0]).y, (fot.y + 1000) / 2, 1);
        for (const Ritning& l : Av(Ritslag::Linje)) {
            // (5500, 2000) is midway between the apex and (3000, 3000). The text alone would not
            // reveal a stray dash, so both ends of each recorded line are held within 5000 twips
            // of that point.
            EXPECT_LT(std::hypot(l.x1 - 5500, l.y1 - 2000), 5000);
            EXPECT_LT(std::hypot(l.x2 - 5500, l.y2 - 2000), 5000);
        }
    }
}

TEST_F(Figurer, TriangelTreFyraFem) {
    Börja(0, 0);
    // The sides are given as base, left side and right side. The longest side becomes 0.9 * 9000 =
    // 8100 twips, so a unit is 1620: the base is 4860, the left side 6480, and the hypotenuse has
    // its middle on the square's centre (4500, 4500).
    G().Triangel(9000, 3, 4, 5, 0);
    const auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 3u);
    // The first line runs from corner 1 to corner 3 and the second from corner 1 to corner 2, so
    // three line ends give all the corners. Later tests read triangles back the same way and break
    // if the sides are drawn in another order.
    const Pkt h1{l[0].x1, l[0].y1}, h3{l[0].x2, l[0].y2}, h2{l[1].x2, l[1].y2};
    EXPECT_NEAR(h1.x, 2070, 0.5);
    EXPECT_NEAR(h1.y, 7740, 0.5);
    EXPECT_NEAR(h2.x, 6930, 0.5);
    EXPECT_NEAR(h2.y, 7740, 0.5);
    EXPECT_NEAR(h3.x, 2070, 0.5);
    EXPECT_NEAR(h3.y, 1260, 0.5);
    // With nothing optional given the caption's empty line is still printed.
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    // A printed line is 23 twips high per point of font size, and the font is 9000 / 350 = 25.7
    // points, so the empty caption moves the position down by about 591 twips.
    EXPECT_NEAR(yta.CurrentY(), 9000.0 / 350 * 23, 0.01);
}

TEST_F(Figurer, TriangelLiksidigOchVriden) {
    struct Fall {
        double vrid;
        Pkt h1, h2, h3;
    };
    // Untwisted, the triangle's box is centred on (4500, 4500). A turn of 90 degrees goes
    // counter-clockwise about that centre: the top corner, 3037.5 twips above it, ends up 3037.5
    // twips to its left, at (1462.5, 4500).
    const Fall fall[] = {{0, {992.6, 7537.5}, {8007.4, 7537.5}, {4500, 1462.5}},
                         {90, {7537.5, 8007.4}, {7537.5, 992.6}, {1462.5, 4500}}};
    for (const Fall& f : fall) {
        Börja(0, 0);
        G().Triangel(9000, 1, 1, 1, f.vrid);
        const auto l = Av(Ritslag::Linje);
        EXPECT_NEAR(l[0].x1, f.h1.x, 0.5) << f.vrid;
        EXPECT_NEAR(l[0].y1, f.h1.y, 0.5) << f.vrid;
        EXPECT_NEAR(l[1].x2, f.h2.x, 0.5) << f.vrid;
        EXPECT_NEAR(l[1].y2, f.h2.y, 0.5) << f.vrid;
        EXPECT_NEAR(l[0].x2, f.h3.x, 0.5) << f.vrid;
        EXPECT_NEAR(l[0].y2, f.h3.y, 0.5) << f.vrid;
    }
}

TEST_F(Figurer, TriangelnsPassarbågarTarHelaParAvHörnsiffror) {
    struct Fall {
        const char* bågar;
        std::vector<std::pair<int, int>> par;  // (centre corner, corner the arc passes through)
    };
    // Digits are read two at a time as centre and target. "132" gives one pair and drops the lone
    // 2. In "14x2" neither pair names two corners, so no arc appears. The long string repeats
    // pairs, and each repetition is drawn again.
    const Fall fall[] = {{"1323", {{1, 3}, {2, 3}}},
                         {"132", {{1, 3}}},
                         {"14x2", {}},
                         {"1323132312231323", {{1, 3}, {2, 3}, {1, 3}, {2, 3}, {1, 2}, {2, 3}, {1, 3}, {2, 3}}}};
    for (const Fall& f : fall) {
        Börja(0, 0);
        G().Triangel(9000, 5, 4, 3.5, 30, {}, {}, {}, {}, {}, {}, {}, {}, {}, false, false, false, false,
                     false, false, {}, {}, {}, {}, {}, {}, {}, QString::fromLatin1(f.bågar));
        const auto l = Av(Ritslag::Linje);
        // Element 0 is a filler, so the corner digits 1 to 3 can be used directly as indices.
        const Pkt h[4] = {{0, 0}, {l[0].x1, l[0].y1}, {l[1].x2, l[1].y2}, {l[0].x2, l[0].y2}};
        // One compass mark per pair: its arcs lie round the first corner and
        // cross the second (20 degrees, in one piece or two across 0).
        std::size_t i = 0;
        const auto c = Av(Ritslag::Cirkel);
        for (const auto& [från, till] : f.par) {
            ASSERT_LT(i, c.size()) << f.bågar;
            const Pkt m = h[från], p = h[till];
            double svep = 0;
            // Consecutive arcs belong to the same mark as long as they share the corner, rounded
            // to whole twips, as their centre. The index runs on across the pairs, which also
            // checks that the marks come in the order of the digits.
            while (i < c.size() && std::hypot(c[i].x1 - std::nearbyint(m.x), c[i].y1 - std::nearbyint(m.y)) < 0.5) {
                EXPECT_NEAR(c[i].radie, std::hypot(std::nearbyint(m.x) - std::nearbyint(p.x),
                                                   std::nearbyint(m.y) - std::nearbyint(p.y)), 0.01);
                svep += *c[i].slut - *c[i].start;
                ++i;
                // Leaving at the full 20 degrees keeps a following mark around the same corner
                // from being counted into this one.
                if (std::fabs(svep - 20 * kPi / 180) < 1e-4) break;
            }
            EXPECT_NEAR(svep, 20 * kPi / 180, 1e-4) << f.bågar;
        }
        // No arcs may be left over. For "14x2" the loop never runs, so this alone demands that
        // there are none.
        EXPECT_EQ(i, c.size()) << f.bågar;
    }
}

TEST_F(Figurer, KalkylbladetsKolumner) {
    Börja(0, 0);
    // Shares of the width set aside for columns. The six elements not given are zero, so those
    // columns have no width.
    std::array<double, 10> bredd{0.25, 0.25, 0.3, 0.2};
    // A cell code is a column digit, a row digit and then the text: "11Valuta" puts Valuta in
    // column 1, row 1, and "23" addresses a cell with no text. "03X" has column 0 and "X3Y" no
    // column digit, so neither prints anything.
    std::array<QString, 20> tx{QStringLiteral("11Valuta"), QStringLiteral("23"), QStringLiteral("03X"),
                               QStringLiteral("X3Y")};
    G().Kalkylblad(9000, 10, QStringLiteral(" Min"), bredd, tx, QStringLiteral("2236"));
    std::vector<double> kolumner;
    // Vertical lines are picked out by their start one row height, 818 twips, below the sheet's
    // top at 450. Horizontal lines and the shorter strokes of the selection are filtered away.
    for (const Ritning& d : Av(Ritslag::Linje))
        if (d.x1 == d.x2 && d.y1 == 450 + 818) kolumner.push_back(d.x1);
    // The columns share 8190 twips from x = 720: a quarter is 2047.5, rounded to 2048, then 0.3
    // gives 2457 and 0.2 gives 1638. Ten columns have eleven edges, and the six empty ones pile up
    // on 8911.
    const std::vector<double> väntat{720, 2768, 4816, 7273, 8911, 8911, 8911, 8911, 8911, 8911, 8911};
    EXPECT_EQ(kolumner, väntat);
    // Column letters A to D, and only the two cell codes with a column.
    const QStringList texter = yta.Texter();
    // Letters stop at D because the fifth column has no width.
    EXPECT_TRUE(texter.contains(QStringLiteral("D")));
    EXPECT_FALSE(texter.contains(QStringLiteral("E")));
    EXPECT_TRUE(texter.contains(QStringLiteral("Valuta")));
    EXPECT_FALSE(texter.contains(QStringLiteral("X")));
    EXPECT_FALSE(texter.contains(QStringLiteral("Y")));
    // The selection B2:C6 with its handle on the lower right corner.
    bool ram = false;
    // "2236" means column 2, row 2 to column 3, row 6. The frame's upper edge therefore runs from
    // the left edge of column B, 2768, to the right edge of column C, 7273.
    for (const Ritning& d : Av(Ritslag::Linje))
        if (d.x1 == 2768 && d.y1 == 450 + 3 * 818 && d.x2 == 7273) ram = true;
    EXPECT_TRUE(ram);
    EXPECT_EQ(Utanför(yta.Logg(), 0, 0, 9000, 9000), "");
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 0);

    // A selection whose first column is 0 draws no selection.
    Börja(0, 0);
    G().Kalkylblad(9000, 10, {}, bredd, {}, QStringLiteral("0236"));
    int breda = 0;
    // The comparison adds 1 for each line of width 2. A selection would raise the sum, which makes
    // the count a test that none was drawn.
    for (const Ritning& d : Av(Ritslag::Linje)) breda += d.läge.linjebredd == 2;
    EXPECT_EQ(breda, 2);  // the top and left frame only
}

TEST_F(Figurer, MarkeraVinkelÖverNollriktningen) {
    const double M = 10000, r = 8000;
    // Point at g degrees counter-clockwise on a circle round (M, M). The sine is subtracted
    // because y grows downwards on the page.
    const auto punkt = [&](double g) { return Pkt{M + r * std::cos(g * kPi / 180), M - r * std::sin(g * kPi / 180)}; };
    Börja(0, 0);
    const Pkt p1 = punkt(10), p2 = punkt(300);
    // The smaller angle between 10 and 300 degrees is the 70 degrees that pass through 0. The arc
    // is recorded in two pieces, 300 to 360 and 0 to 10, since a single one would have to start at
    // a larger angle than it ends on.
    G().MarkeraVinkel(9000, p1.x, p1.y, M, M, p2.x, p2.y, false, QStringLiteral("v"));
    const auto c = Av(Ritslag::Cirkel);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(*c[0].start * 180 / kPi, 300, 0.05);
    EXPECT_NEAR(*c[0].slut * 180 / kPi, 360, 0.05);
    EXPECT_NEAR(*c[1].start, 0, 1e-9);
    EXPECT_NEAR(*c[1].slut * 180 / kPi, 10, 0.05);
    EXPECT_DOUBLE_EQ(c[0].radie, 500);
    const Pkt t = Mitt(TexterMed(QStringLiteral("v"))[0]);
    // The bisector lies at 300 + 35 = 335 degrees. atan2 answers in the range -180 to 180 and
    // gives -25 here, so a full turn is added before comparing.
    EXPECT_NEAR(std::atan2(M - t.y, t.x - M) * 180 / kPi + 360, 335, 0.05);
    EXPECT_NEAR(std::hypot(t.x - M, t.y - M), 850, 0.5);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(yta.FontSize(), 9000.0f / 350);
    EXPECT_TRUE(yta.FontTransparent());
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);

    // The reflex side of 30 and 120 degrees, and a doubled radius.
    Börja(0, 0);
    const Pkt q1 = punkt(30), q2 = punkt(120);
    // The flag picks the larger side: from 120 degrees through 0 to 30, 270 degrees in all. The
    // factor 2 doubles the radius from 500 to 1000.
    G().MarkeraVinkel(9000, q1.x, q1.y, M, M, q2.x, q2.y, true, {}, 2);
    const auto d = Av(Ritslag::Cirkel);
    ASSERT_EQ(d.size(), 2u);
    EXPECT_NEAR(*d[0].start * 180 / kPi, 120, 0.05);
    EXPECT_NEAR(*d[1].slut * 180 / kPi, 30, 0.05);
    EXPECT_DOUBLE_EQ(d[0].radie, 1000);
}

TEST_F(Figurer, RätVinkelOchPunktbeteckning) {
    Börja(0, 0);
    // The corner is (10000, 10000) with one leg to the right and one upwards. The hook is 280
    // twips a side, and the text sits 800 twips out on the bisector, 800 * cos 45 = 566 along each
    // axis.
    G().MarkeraRätVinkel(9000, 10000, 10000, 12000, 10000, 10000, 7000, false, QStringLiteral("a"));
    auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(l[0].x1, 10280, 1e-3);
    EXPECT_NEAR(l[0].x2, 10280, 1e-3);
    EXPECT_NEAR(l[0].y2, 9720, 1e-3);
    EXPECT_NEAR(l[1].x2, 10000, 1e-3);
    const Pkt a = Mitt(TexterMed(QStringLiteral("a"))[0]);
    EXPECT_NEAR(a.x, 10566, 1);
    EXPECT_NEAR(a.y, 9434, 1);

    Börja(0, 0);
    // A leg without length has no direction, so there is no hook to place and no line is drawn.
    G().MarkeraRätVinkel(9000, 10000, 10000, 10000, 10000, 10000, 7000);  // a leg of length 0
    EXPECT_TRUE(Av(Ritslag::Linje).empty());

    Börja(321, 654);
    // The name's middle is moved 0.027 * 9000 = 243 twips from the point in the given direction.
    // 90 degrees is upwards, so y drops from 5000 to 4757.
    G().Punktbeteckning(9000, 5000, 5000, 90, QStringLiteral("P"));
    const auto p = TexterMed(QStringLiteral("P"));
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(Mitt(p[0]).x, 5000, 1e-3);
    EXPECT_NEAR(Mitt(p[0]).y, 5000 - 243, 1e-3);
    EXPECT_FLOAT_EQ(p[0].läge.storlek, 24);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 321);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 654);
}

TEST_F(Figurer, BågBitÖverNoll) {
    Börja(0, 0);
    // The arc is centred on the direction from the first point to the second, here 0 degrees, with
    // half of the 20 degrees on either side. It is therefore split at 0 into 350 to 360 and 0 to
    // 10.
    G().BågBit(9000, 1000, 1000, 2000, 1000, 20);
    const auto c = Av(Ritslag::Cirkel);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(*c[0].start * 180 / kPi, 350, 1e-3);
    EXPECT_NEAR(*c[0].slut * 180 / kPi, 360, 1e-3);
    EXPECT_NEAR(*c[1].slut * 180 / kPi, 10, 1e-3);
    EXPECT_DOUBLE_EQ(c[0].radie, 1000);
    EXPECT_EQ(c[0].färg, QBColor(0));
    Börja(0, 0);
    // The second point is straight above the centre, direction 90, so ten degrees run from 85 to
    // 95 without crossing 0 and need a single arc.
    G().BågBit(9000, 1000, 1000, 1000, 0, 10);
    ASSERT_EQ(Av(Ritslag::Cirkel).size(), 1u);
    EXPECT_NEAR(*Av(Ritslag::Cirkel)[0].start * 180 / kPi, 85, 1e-3);
}

TEST_F(Figurer, SektorerPlacerasEfterStorlek) {
    Börja(0, 0);
    // The arguments are the sweep and then the start: 120 degrees from 300 end at 420, that is 60.
    G().CirkelSektor(9000, 300 - 180, 300);  // 300 to 60 degrees through 0
    auto c = Av(Ritslag::Cirkel);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_NEAR(*c[0].start * 180 / kPi, 300, 1e-3);
    EXPECT_NEAR(*c[1].slut * 180 / kPi, 60, 1e-3);
    Börja(0, 0);
    G().CirkelSektor(9000, 60, 0);
    c = Av(Ritslag::Cirkel);
    ASSERT_EQ(c.size(), 1u);
    // A narrow sector leaves most of a full circle empty, so it is drawn with 1.55 times the usual
    // 0.435 * 9000 = 3915 twips and its centre is moved left and down to make room.
    EXPECT_DOUBLE_EQ(c[0].radie, std::nearbyint(1.55 * 3915));
    EXPECT_LT(c[0].x1, 4500);
    EXPECT_GT(c[0].y1, 4500);
    Börja(0, 0);
    G().CirkelSektor(9000, 180, 0, true);
    c = Av(Ritslag::Cirkel);
    // With the flag set, a half circle is recorded as 179.5 degrees instead of 180.
    EXPECT_NEAR((*c[0].slut - *c[0].start) * 180 / kPi, 179.5, 1e-3);
}

TEST_F(Figurer, VektorensPilOchKantfall) {
    Börja(0, 0);
    // The vector starts in the middle of the square and a unit is a twentieth of the width, 450
    // twips. Length 10 at 0 degrees therefore reaches the right edge, 4500 + 10 * 450 = 9000. The
    // three lines are the shaft and the two sides of the head.
    G().Vektor(9000, 0, 0, 0, 10, false, QStringLiteral("F"));
    auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_DOUBLE_EQ(l[0].x2, 9000);
    EXPECT_DOUBLE_EQ(l[0].y2, 4500);
    // A negative length points the other way, with the head at the tip.
    Börja(0, 0);
    G().Vektor(9000, 0, 0, 90, -4, false, QStringLiteral("F"));
    l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_DOUBLE_EQ(l[0].y2, 4500 + 1800);
    // Direction 90 with length -4 points down to y = 6300. Both sides of the head start above that
    // tip, on the shaft's side, which shows that the head was turned with the vector.
    for (int i = 1; i <= 2; ++i) EXPECT_LT(l[static_cast<std::size_t>(i)].y1, 4500 + 1800);
    // Length 0: no head.
    Börja(0, 0);
    G().Vektor(9000, 0, 0, 90, 0, false, QStringLiteral("F"));
    EXPECT_EQ(Av(Ritslag::Linje).size(), 1u);
    EXPECT_FLOAT_EQ(yta.FontSize(), 11.25f);
    Börja(0, 0);
    G().Vektor(1000, 0, 0, 90, 3, false, QStringLiteral("F"));
    // 9000 twips gave 11.25 points, an 800th of the width. The same share of 1000 would be 1.25,
    // so this pins the smallest size, 5 points.
    EXPECT_FLOAT_EQ(yta.FontSize(), 5);
}

TEST_F(Figurer, EnhetscirkelnsRam) {
    Börja(0, 0);
    G().EnhetsCirkeln(9000);
    const auto c = Av(Ritslag::Cirkel);
    ASSERT_EQ(c.size(), 1u);
    EXPECT_DOUBLE_EQ(c[0].radie, 3915);
    const auto l = Av(Ritslag::Linje);
    // Nineteen lines in each direction, at -9 to 9 tenths of the radius. A tenth is 391.5 twips,
    // rounded to 392.
    ASSERT_EQ(l.size(), 38u);
    EXPECT_DOUBLE_EQ(l[0].x1, 4500 - 9 * 392);
    // The grid lines are chords that end on the circle. At 9 * 392 = 3528 twips from the centre
    // the half chord is sqrt(3915 * 3915 - 3528 * 3528) = 1697.2.
    EXPECT_NEAR(l[0].y1 - 4500, 1697.2, 0.1);
    // Counting from -9 tenths, index 9 is the axis, drawn thickest, and index 4 is the line at
    // -0.5, drawn thicker than its neighbours.
    EXPECT_EQ(l[9].läge.linjebredd, 3);
    EXPECT_EQ(l[4].läge.linjebredd, 2);
    const auto m = TexterMed(QStringLiteral("0,5"));
    ASSERT_EQ(m.size(), 2u);
    EXPECT_NEAR(m[0].x1, 4500 + 1803.2, 1e-3);
    EXPECT_FLOAT_EQ(m[0].läge.storlek, 16);
    EXPECT_FLOAT_EQ(yta.FontSize(), 20);
    EXPECT_FALSE(yta.FontTransparent());
}

TEST_F(Figurer, EnhetscirkelnsRandetikettStårInomKvadraten) {
    struct Fall {
        QString kod;
        QString text;
    };
    const Fall fall[] = {{QStringLiteral("4"), QStringLiteral("(-1,00;0,00)")},
                         {QStringLiteral("2"), QString::fromUtf8("180º")},
                         {QStringLiteral("1"), QStringLiteral("3,14(rad)")},
                         {QStringLiteral("3"), QStringLiteral("1")},
                         {QStringLiteral("3 cm"), QStringLiteral("3 cm")}};
    for (const Fall& f : fall) {
        Börja(0, 0);
        // At 180 degrees the radius points to the left edge, where the label has the least room.
        // The code picks what the label says, such as the coordinates for "4", degrees for "2" and
        // radians for "1", while "3 cm" is printed as it stands. The long ones would stick out on
        // the left if they were not moved in.
        G().RadieIEnhetscirkeln(9000, 180, QStringLiteral("r"), true, 0.2, QStringLiteral("v"), f.kod);
        const auto t = TexterMed(f.text);
        ASSERT_EQ(t.size(), 1u) << f.kod.toStdString();
        EXPECT_GE(t[0].x1, 0) << f.kod.toStdString();
        EXPECT_EQ(Utanför(yta.Logg(), 0, 0, 9000, 9000), "") << f.kod.toStdString();
        EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    }
}

TEST_F(Figurer, YtansTillståndEfterFigurerna) {
    const QString e, t = QStringLiteral("t");
    // Gives font, pen and position values that the figures do not leave behind, so that each check
    // shows what the figure itself set or restored. It is run again before a new figure because
    // the surface keeps its state between calls.
    const auto smutsa = [&] {
        yta.SetFontName(QStringLiteral("Courier"));
        yta.SetFontBold(true);
        yta.SetFontTransparent(true);
        yta.SetDrawWidth(7);
        yta.SetForeColor(RGB(1, 2, 3));
        Börja(1500, 2500);
    };
    smutsa();
    G().Triangel(9000, 3, 4, 5, 0, t, t, t, t);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_FALSE(yta.FontBold());
    EXPECT_TRUE(yta.FontTransparent());

    smutsa();
    G().TriangelMedTransversal(9000, 3, 4, 5, 30, e, e, e, 0.5, 0.5, e, e, e, e, e, t, e, e, e, e, e, e, e, e,
                               e, e, e, e, e, e);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1500);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 2500);
    EXPECT_FALSE(yta.FontTransparent());  // after the base label
    EXPECT_FALSE(yta.FontBold());
    EXPECT_EQ(yta.DrawStyle(), Linjestil::Heldragen);

    smutsa();
    // A null QString is still a caption that was passed, unlike leaving the optional argument
    // empty, and that is enough to reach the code that turns bold off.
    G().CirkelSektor(9000, 90, 0, false, {}, {}, QString());
    EXPECT_FALSE(yta.FontBold());  // an empty caption still switches bold off
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1500);

    smutsa();
    G().RadieIEnhetscirkeln(9000, 30, t, true, 0.3, t, e);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Times New Roman"));
    // Runs on the state of the call before it, with no reset between: the font goes from Times New
    // Roman to Arial, so the code argument decides which one is left.
    G().RadieIEnhetscirkeln(9000, 30, t, true, 0.3, t, QStringLiteral("2"));
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(yta.FontTransparent());

    smutsa();
    G().VågSträckaiEnhetscirkeln(9000, 30, t);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_EQ(yta.ForeColor(), RGB(0, 0, 0));
    EXPECT_FLOAT_EQ(yta.CurrentY(), 2500);

    smutsa();
    G().Kalkylblad(9000, 10, t, {0.5, 0.5}, {}, QStringLiteral("1112"));
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_FLOAT_EQ(yta.FontSize(), 24);

    smutsa();
    // Width 0 is replaced by 4500 and stored before the weight is looked up, so FigurBredd changes
    // even though the log stays empty.
    G().RitaVikt(0, 50, 50, 2, 90, 30, true);  // no such weight: nothing drawn
    EXPECT_TRUE(yta.Logg().empty());
    EXPECT_EQ(UTGeometri().FigurBredd, 4500);
    G().RitaVagn(9000, 50, 60, 2, 0, 0, false);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1500);
    // The pen width left behind follows the logo's width: 1 at 1700 twips and 4 at 7500.
    G().RitaLogo(100, 100, 1700);
    EXPECT_EQ(yta.DrawWidth(), 1);
    G().RitaLogo(100, 100, 7500);
    EXPECT_EQ(yta.DrawWidth(), 4);
}

TEST_F(Figurer, VagnOchVikt) {
    Börja(0, 0);
    // Position is in hundredths of the width, (4500, 5400), and a unit is 2 * 9000 / 100 = 180
    // twips. The body is 18 by 4 units, and the wheels have radius 1.5 and stand 6 units to either
    // side, centred 1.5 units up, so they touch the given height 5400.
    G().RitaVagn(9000, 50, 60, 2, 0, 50, true);
    const auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 8u);
    double xmin = 1e9, xmax = -1e9, ymin = 1e9, ymax = -1e9;
    // The first four lines are the sides of the body. Taking the extremes of both ends makes the
    // check independent of the order and direction in which the sides were drawn.
    for (std::size_t i = 0; i < 4; ++i)
        for (const Pkt p : {Pkt{l[i].x1, l[i].y1}, Pkt{l[i].x2, l[i].y2}}) {
            xmin = std::min(xmin, p.x);
            xmax = std::max(xmax, p.x);
            ymin = std::min(ymin, p.y);
            ymax = std::max(ymax, p.y);
        }
    EXPECT_NEAR(xmin, 2880, 1e-6);
    EXPECT_NEAR(xmax, 6120, 1e-6);
    EXPECT_NEAR(ymin, 4500, 1e-6);
    EXPECT_NEAR(ymax, 5220, 1e-6);
    const auto c = Av(Ritslag::Cirkel);
    ASSERT_EQ(c.size(), 2u);
    EXPECT_DOUBLE_EQ(c[0].x1, 3420);
    EXPECT_DOUBLE_EQ(c[0].y1, 5130);
    EXPECT_DOUBLE_EQ(c[1].x1, 5580);
    EXPECT_DOUBLE_EQ(c[0].radie, 270);

    // A weight turned a quarter clockwise: its handle points right.
    Börja(0, 0);
    // Positive angles turn clockwise here, while the triangles turn counter-clockwise.
    G().RitaVikt(9000, 50, 50, 2, 90, 50, false);
    const auto v = Av(Ritslag::Linje);
    ASSERT_EQ(v.size(), 7u);
    EXPECT_NEAR(v[5].x2, 4500 + 7 * 180, 1e-3);  // the handle's top, 7 units out
    EXPECT_NEAR(v[5].y2, 4500, 1e-3);
}


TEST_F(Figurer, TriangelnsSidorBågarOchHörnnamn) {
    // The fixed seed repeats the same engine sequence on each run. The distributions are not
    // specified as exactly, so another standard library may draw other triangles from it.
    std::mt19937 g(2207);
    for (int n = 0; n < 200; ++n) {
        const auto s = SlumpTriangel(g);
        const double vrid = std::uniform_real_distribution<double>(-360, 360)(g);
        Börja(500, 700);
        // The angle texts follow the corner names, so a, b and c belong to corners 1, 2 and 3. The
        // text is also what the arc is looked up by below, which requires all six strings to be
        // different.
        G().Triangel(9000, s[0], s[1], s[2], vrid, QStringLiteral("A"), QStringLiteral("B"),
                     QStringLiteral("C"), QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"));
        const auto l = Av(Ritslag::Linje);
        ASSERT_GE(l.size(), 3u);
        // Ratios of sides are compared because the scale depends on the triangle's shape and turn.
        // The tolerance is 0.2 percent of the expected ratio, to allow for rounding of the
        // corners.
        EXPECT_NEAR(Längd(l[0]) / Längd(l[1]), s[1] / s[0], 2e-3 * s[1] / s[0]) << n;
        EXPECT_NEAR(Längd(l[2]) / Längd(l[1]), s[2] / s[0], 2e-3 * s[2] / s[0]) << n;
        const Pkt h1{l[0].x1, l[0].y1}, h3{l[0].x2, l[0].y2}, h2{l[1].x2, l[1].y2};
        const auto båge = [&](const char* t) { return BågarFöre(QString::fromLatin1(t)); };
        // The first point is the corner, the next two span the angle, and the arc's middle must
        // lie between them. An arc drawn on the reflex side or at the wrong corner fails.
        EXPECT_TRUE(InomVinkeln(h1, h2, h3, BågMitt(båge("a"), h1))) << n;
        EXPECT_TRUE(InomVinkeln(h2, h1, h3, BågMitt(båge("b"), h2))) << n;
        EXPECT_TRUE(InomVinkeln(h3, h1, h2, BågMitt(båge("c"), h3))) << n;
        for (const char* namn : {"A", "B", "C"}) {
            const auto t = TexterMed(QString::fromLatin1(namn));
            ASSERT_EQ(t.size(), 1u);
            EXPECT_FALSE(InomTriangeln(h1, h2, h3, Mitt(t[0]))) << n << namn;
        }
        EXPECT_EQ(Utanför(yta.Logg(), 500, 700, 9500, 9700), "") << n;
    }
}

// Whether a recorded line runs into the box (x, y, b, h) shrunk by a twip:
// points along it a twip apart.
bool LinjeIRutan(const Ritning& l, double x, double y, double b, double h) {
    // At least two steps, so a line of length 0 does not divide by zero and is still tested at its
    // ends. A line of 345 twips is tested at 346 points.
    const int n = std::max(2, static_cast<int>(Längd(l)));
    for (int i = 0; i <= n; ++i) {
        const double px = l.x1 + (l.x2 - l.x1) * i / n, py = l.y1 + (l.y2 - l.y1) * i / n;
        // The strict comparisons with one twip taken off each side let a line touch the box or run
        // along its edge without counting as a hit.
        if (px > x + 1 && px < x + b - 1 && py > y + 1 && py < y + h - 1) return true;
    }
    return false;
}

// The box of a recorded text under the recording metrics (ten hundredths
// of a point a character, 23 twentieths of a point high).
std::array<double, 4> Textruta(const Ritning& t) {
    // Returned as x, y, width and height. Three characters at 24 points become 3 * 24 * 10 = 720
    // by 24 * 23 = 552 twips.
    return {t.x1, t.y1, t.text.size() * t.läge.storlek * 10.0, t.läge.storlek * 23.0};
}

TEST_F(Figurer, TriangelnsSmalaVinkelsTextStårMellanBenen) {
    // Sides 15, 14 and 3: corner 1, opposite the short right side, has an
    // angle of about 11.4 degrees. Turned so that its bisector lies level,
    // pointing either way, the angle's text finds room between the legs
    // before the short side, which 850 ninethousandths out it has not.
    Börja(500, 700);
    // Drawn once without turn or text, just to measure where the bisector of corner 1 points.
    G().Triangel(9000, 15, 14, 3, 0);
    auto l = Av(Ritslag::Linje);
    ASSERT_EQ(l.size(), 3u);
    const Pkt a{l[0].x1, l[0].y1}, c{l[0].x2, l[0].y2}, b{l[1].x2, l[1].y2};
    const double lb = std::hypot(b.x - a.x, b.y - a.y), lc = std::hypot(c.x - a.x, c.y - a.y);
    // The sum of the unit vectors along the two legs points along the bisector. Without dividing
    // by the lengths, the longer leg would pull it to its side.
    const double bx = (b.x - a.x) / lb + (c.x - a.x) / lc, by = (b.y - a.y) / lb + (c.y - a.y) / lc;
    const double psi = std::atan2(-by, bx) * 180 / kPi;
    // With the base level and the angle rising from it, psi is about half the angle. Turning by
    // -psi makes the bisector point right, and 180 - psi makes it point left.
    for (const double vrid : {-psi, 180 - psi}) {
        Börja(500, 700);
        G().Triangel(9000, 15, 14, 3, vrid, {}, {}, {}, QStringLiteral("40°"));
        l = Av(Ritslag::Linje);
        ASSERT_GE(l.size(), 3u);
        const Pkt h1{l[0].x1, l[0].y1}, h3{l[0].x2, l[0].y2}, h2{l[1].x2, l[1].y2};
        // The bisector cuts the opposite side in the ratio of the legs, 15 to 14, not in its
        // middle. The two points differ by 1/58 of the short side, which together with rounding is
        // what the 30 twips allow for.
        EXPECT_NEAR(h1.y, (h2.y + h3.y) / 2, 30) << vrid;   // the corner's bisector lies level
        const auto t = TexterMed(QStringLiteral("40°"));
        ASSERT_EQ(t.size(), 1u);
        const Pkt m = Mitt(t[0]);
        EXPECT_TRUE(InomTriangeln(h1, h2, h3, m)) << vrid;
        // Inside the triangle alone would accept a text far out by the short side, so it must also
        // be closer to corner 1 than to corner 2.
        EXPECT_LT(std::hypot(m.x - h1.x, m.y - h1.y), std::hypot(m.x - h2.x, m.y - h2.y)) << vrid;
        const auto [x, y, bb, hh] = Textruta(t[0]);
        for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(LinjeIRutan(l[i], x, y, bb, hh)) << vrid << " side " << i;
    }
}

TEST_F(Figurer, TriangelnsHöjdtextStårBredvidHöjden) {
    // The triangle tool's example: the height from corner 3 with "Höjd"
    // beside it, clear of its dashes and of the sides, and about its middle.
    for (const double vrid : {0.0, 35.0, 90.0, 200.0}) {
        Börja(500, 700);
        G().Triangel(9000, 10, 6, 5.5, vrid, QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("B"), {}, {},
                     {}, {}, {}, {}, false, false, true, false, false, false, {}, {}, QStringLiteral("D"), {}, {},
                     QStringLiteral("Höjd"));
        const auto t = TexterMed(QStringLiteral("Höjd"));
        ASSERT_EQ(t.size(), 1u);
        const auto [x, y, b, h] = Textruta(t[0]);
        const auto l = Av(Ritslag::Linje);
        for (const Ritning& s : l) EXPECT_FALSE(LinjeIRutan(s, x, y, b, h)) << vrid;
        // The height's dashes run from its foot to corner 3: the text's
        // middle within two of its heights of the height's middle line.
        const Ritning& första = l[3];
        const Ritning& sista = l[3 + 14];
        const Pkt m = Mitt(t[0]);
        // The first dash with its end moved to the end of the last one stands for the whole
        // height.
        Ritning linje = första;
        linje.x2 = sista.x2;
        linje.y2 = sista.y2;
        // Half the text's width is allowed as well, since beside an upright height the text's
        // middle must be that far away just to clear the dashes. "Höjd" at 24 points is 960 by 552
        // twips, which gives a limit of 480 + 1104 = 1584.
        EXPECT_LT(AvståndTillLinje(linje, m.x, m.y), 0.5 * b + 2 * h) << vrid;
    }
}

TEST_F(Figurer, TransversalensTriangelIFörhållandeOchParallell) {
    std::mt19937 g(2208);
    const QString e;
    for (int n = 0; n < 200; ++n) {
        const auto s = SlumpTriangel(g);
        const double vrid = std::uniform_real_distribution<double>(-360, 360)(g);
        const double t = std::uniform_real_distribution<double>(0.2, 0.8)(g);
        Börja(300, 400);
        // Both sides are cut at the same fraction t, which is what makes the transversal parallel
        // to the base. The angle texts for corners 1 and 2, a and b, come last in the argument
        // list, after c to g.
        G().TriangelMedTransversal(9000, s[0], s[1], s[2], vrid, QStringLiteral("A"), QStringLiteral("B"),
                                   QStringLiteral("C"), t, t, e, e, e, e, e, e, e, e, e, e, e, e, e,
                                   QStringLiteral("c"), QStringLiteral("d"), QStringLiteral("e"),
                                   QStringLiteral("f"), QStringLiteral("g"), QStringLiteral("a"),
                                   QStringLiteral("b"));
        const auto l = Av(Ritslag::Linje);
        ASSERT_GE(l.size(), 4u);
        // Vertices are whole twips, and an obtuse triangle grows in rounded
        // steps, so a ratio holds to a percent.
        const double bas = Längd(l[1]);
        EXPECT_NEAR(Längd(l[0]) / bas, s[1] / s[0], 0.01 * s[1] / s[0]) << n;
        EXPECT_NEAR(Längd(l[2]) / bas, s[2] / s[0], 0.01 * s[2] / s[0]) << n;
        const double vinkelBas = std::atan2(l[1].y2 - l[1].y1, l[1].x2 - l[1].x1);
        const double vinkelTrans = std::atan2(l[3].y2 - l[3].y1, l[3].x2 - l[3].x1);
        // The remainder modulo pi treats opposite directions as the same line. The tolerance is
        // three twips of end point rounding seen over the transversal's length: 0.003 radians at
        // 1000 twips.
        EXPECT_NEAR(std::remainder(vinkelBas - vinkelTrans, kPi), 0, 3.0 / Längd(l[3])) << n;
        const Pkt h1{l[0].x1, l[0].y1}, h3{l[0].x2, l[0].y2}, h2{l[1].x2, l[1].y2};
        const Pkt d{l[3].x1, l[3].y1}, ep{l[3].x2, l[3].y2};
        // The parameter t hides the fraction t of the enclosing loop.
        const auto båge = [&](const char* t) { return BågarFöre(QString::fromLatin1(t)); };
        EXPECT_TRUE(InomVinkeln(h1, h2, h3, BågMitt(båge("a"), h1))) << n;
        EXPECT_TRUE(InomVinkeln(h2, h1, h3, BågMitt(båge("b"), h2))) << n;
        EXPECT_TRUE(InomVinkeln(h3, h1, h2, BågMitt(båge("c"), h3))) << n;
        // d and e lie in the small triangle towards corner 3, while f and g lie on the other side
        // of the transversal, towards corners 1 and 2.
        EXPECT_TRUE(InomVinkeln(d, h3, ep, BågMitt(båge("d"), d))) << n;
        EXPECT_TRUE(InomVinkeln(ep, h3, d, BågMitt(båge("e"), ep))) << n;
        EXPECT_TRUE(InomVinkeln(d, h1, ep, BågMitt(båge("f"), d))) << n;
        EXPECT_TRUE(InomVinkeln(ep, h2, d, BågMitt(båge("g"), ep))) << n;
        for (const char* namn : {"A", "B", "C"}) {
            const auto tx = TexterMed(QString::fromLatin1(namn));
            ASSERT_EQ(tx.size(), 1u);
            EXPECT_FALSE(InomTriangeln(h1, h2, h3, Mitt(tx[0]))) << n << namn;
        }
        EXPECT_FLOAT_EQ(yta.CurrentX(), 300);
        EXPECT_FLOAT_EQ(yta.CurrentY(), 400);
    }
}

TEST_F(Figurer, VridenTransversaltriangelLångtNerPåSidan) {
    // Turned about a centre low on a tall page (legal paper is 20160 twips
    // high), with and without the end labels.
    const QString e;
    for (const QString& bet : {e, QStringLiteral("T")}) {
        // The square reaches down to 15500 + 2000 = 17500 and is turned half a turn about (3000,
        // 16500). The bound below allows 200 twips outside it for the ink.
        Börja(2000, 15500);
        EXPECT_NO_THROW(G().TriangelMedTransversal(2000, 5, 4, 3, 180, e, e, e, 0.5, 0.5, bet, e, bet, e, e, e,
                                                   e, e, e, e, e, e, e, e, e, e, e, e, e, e));
        EXPECT_EQ(Utanför(yta.Logg(), 2000, 15500, 4000, 17500, 200), "");
    }
}

TEST_F(Figurer, AndraTransversalensÄndnamnStårUtanförÄvenVänd) {
    const QString e;
    for (double vrid : {0.0, 90.0, 180.0, 270.0}) {
        Börja(0, 0);
        // The fractions are equal and the turns are quarter turns, so each side of the triangle
        // faces up, down, left and right in turn. A name placed by a fixed page direction would
        // land inside for some of them.
        G().TriangelMedTransversal2(9000, 4, 3.5, 3, vrid, e, e, e, 0.4, 0.4, QStringLiteral("D"),
                                    QStringLiteral("E"), e, e, e, e, e, e, e, e);
        const auto l = Av(Ritslag::Linje);
        const Pkt h1{l[0].x1, l[0].y1}, h3{l[0].x2, l[0].y2}, h2{l[1].x2, l[1].y2};
        for (const char* namn : {"D", "E"}) {
            const auto t = TexterMed(QString::fromLatin1(namn));
            ASSERT_EQ(t.size(), 1u);
            EXPECT_FALSE(InomTriangeln(h1, h2, h3, Mitt(t[0]))) << vrid << namn;
        }
    }
}


// Builds the table for the sweep: a name and a function that draws one random figure of the sort.
// The function gets the square's corner and width, the generator and a case number, whose lowest
// values select fixed edge cases. It returns the rectangle that the ink must stay within, or
// nullopt where no bound is claimed.
std::vector<Figursort> Figursorter() {
    using R = std::optional<std::array<double, 4>>;
    // The two drawing helpers capture nothing and are copied into the table's functions, which
    // live on after this function has returned.
    const auto U = [](std::mt19937& g, double a, double b) { return std::uniform_real_distribution<double>(a, b)(g); };
    const auto I = [](std::mt19937& g, int a, int b) { return std::uniform_int_distribution<int>(a, b)(g); };
    // Triangles that the callers pass, and the edge cases that form none.
    static const std::array<double, 3> kantfall[] = {{0.3, 0.1, 0.2}, {3, 1, 1}, {2, 3, 5}, {6, 3, 3},
                                                     {0, 3, 3},       {0, 0, 0}, {3, 0, 4}, {3, 4, 5},
                                                     {10, 6, 6},      {1, 1, 1}};
    // Copied into the returned functions as well, so its body may use only its parameters and
    // static data such as kantfall. A reference to an ordinary local variable would dangle once
    // the table is returned.
    const auto sidor = [&](std::mt19937& g, int fall) {
        // The first ten case numbers walk through the fixed triangles. 0.3, 0.1, 0.2 is a
        // borderline case, because 0.1 + 0.2 comes out slightly above 0.3 in binary floating
        // point. The triangle sorts compare with the same 10 when they pick a bound, so the two
        // must change together.
        if (fall < 10) return kantfall[fall];
        return SlumpTriangel(g);
    };
    return {
        {"Linje", [=](double x0, double y0, double W, std::mt19937& g, int) -> R {
             // The text stands right of and below the second end.
             G().Linje(W, U(g, 0, 1), U(g, 0, 1), U(g, 0, 0.9), U(g, 0, 0.9), 1, Slumptext(g).left(1));
             return Kvadrat(x0, y0, W);
         }},
        {"StreckaLinje", [=](double, double, double, std::mt19937& g, int) -> R {
             const Pkt a{U(g, 0, 20000), U(g, 0, 20000)}, b{U(g, 0, 20000), U(g, 0, 20000)};
             G().StreckaLinje(a.x, a.y, b.x, b.y, 1);
             // Each of the 29 steps may be off by half a twip, 14.5 in all, so 16 twips cover the
             // overshoot.
             return Runt({a, b}, 16);
         }},
        {"Höjd", [=](double, double, double W, std::mt19937& g, int fall) -> R {
             Pkt A{U(g, 1000, 12000), U(g, 1000, 12000)}, P1{U(g, 1000, 12000), U(g, 1000, 12000)},
                 P2{U(g, 1000, 12000), U(g, 1000, 12000)};
             // Case 0 has a base without length, 1 a level base, 2 an upright one, and 3 an apex
             // that coincides with a base end, where the height has length 0.
             if (fall == 0) P2 = P1;
             if (fall == 1) P2 = {P1.x + 2000, P1.y};
             if (fall == 2) P2 = {P1.x, P1.y + 2000};
             if (fall == 3) A = P1;
             // The foot, with the slopes the figure uses for near-level lines.
             const double dx = P2.x - P1.x, dy = P2.y - P1.y, L2 = dx * dx + dy * dy;
             // A base without length would divide by zero, so its foot is put at P1.
             const double t = L2 > 0 ? ((A.x - P1.x) * dx + (A.y - P1.y) * dy) / L2 : 0;
             const Pkt F{P1.x + t * dx, P1.y + t * dy};
             G().Höjd(W, A.x, A.y, P2.x, P2.y, P1.x, P1.y, I(g, 0, 1) == 1, Slumptext(g), Slumptext(g), 0,
                      I(g, 0, 4));
             // The foot belongs to the allowed area because it can lie far outside the base, and
             // both the height and the extension reach it.
             return Runt({A, P1, P2, F}, 0.25 * W + 400);
         }},
        {"MarkeraVinkel", [=](double, double, double W, std::mt19937& g, int) -> R {
             const Pkt a{U(g, 0, 20000), U(g, 0, 20000)}, m{U(g, 5000, 15000), U(g, 5000, 15000)},
                 b{U(g, 0, 20000), U(g, 0, 20000)};
             // A third of the draws pass factor 0. The bound below gives them the same room as
             // factor 1.
             const double f = I(g, 0, 2) == 0 ? 0 : U(g, 0.3, 2);
             G().MarkeraVinkel(W, a.x, a.y, m.x, m.y, b.x, b.y, I(g, 0, 1) == 1, Slumptext(g), f);
             // The arc and the text's distance grow with the factor, while the text's own size
             // does not. At width 9000 and factor 2 this makes 2000 + 1080 + 200 = 3280 twips
             // round the corner.
             return Runt({m}, W / 9000 * 1000 * std::max(1.0, f) + 0.12 * W + 200);
         }},
        {"MarkeraRätVinkel", [=](double, double, double W, std::mt19937& g, int fall) -> R {
             const Pkt v{U(g, 5000, 15000), U(g, 5000, 15000)}, a{U(g, 0, 20000), U(g, 0, 20000)};
             // Case 0 places the second leg's end on the corner itself, the leg of length 0 from
             // the worked case.
             const Pkt b = fall == 0 ? v : Pkt{U(g, 0, 20000), U(g, 0, 20000)};
             G().MarkeraRätVinkel(W, v.x, v.y, a.x, a.y, b.x, b.y, I(g, 0, 1) == 1, Slumptext(g));
             return Runt({v}, W / 9000 * 1000 + 0.12 * W + 200);
         }},
        {"Punktbeteckning", [=](double, double, double W, std::mt19937& g, int) -> R {
             const Pkt p{U(g, 3000, 15000), U(g, 3000, 15000)};
             G().Punktbeteckning(W, p.x, p.y, U(g, -720, 720), Slumptext(g));
             // 0.027 * W is the name's distance from the point, and the rest is room for the text
             // itself.
             return Runt({p}, 0.027 * W + 0.12 * W + 200);
         }},
        {"BågBit", [=](double, double, double W, std::mt19937& g, int) -> R {
             const Pkt a{U(g, 0, 20000), U(g, 0, 20000)}, b{U(g, 0, 20000), U(g, 0, 20000)};
             G().BågBit(W, a.x, a.y, b.x, b.y, U(g, 0, 360));
             const double r = std::hypot(a.x - b.x, a.y - b.y);
             // The points are unrelated to the figure square, so the bound follows the arc: its
             // radius round the centre and a twip for rounding.
             return Runt({a}, r + 1);
         }},
        {"EnhetsCirkeln", [=](double x0, double y0, double W, std::mt19937& g, int) -> R {
             G().EnhetsCirkeln(W, I(g, 0, 1) ? QStringLiteral("Enhetscirkeln") : QString(), 0, 0, 2);
             return Kvadrat(x0, y0, W);
         }},
        {"RadieIEnhetscirkeln", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             static const char* const kod[] = {"", "1", "2", "3", "4", "3 cm", "Hej", "0,5"};
             // The first eight cases step through the multiples of 45 degrees, where the end point
             // lies on an axis or a diagonal and labels change sides.
             const double vinkel = fall < 8 ? fall * 45.0 : I(g, -400, 400);
             G().RadieIEnhetscirkeln(W, vinkel, Slumptext(g), true, U(g, 0.1, 0.9), Slumptext(g),
                                     QString::fromUtf8(kod[I(g, 0, 7)]));
             return Kvadrat(x0, y0, W);
         }},
        {"Våg- och LodSträcka", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             const double v = fall < 8 ? fall * 45.0 : U(g, -720, 720);
             G().VågSträckaiEnhetscirkeln(W, v, Slumptext(g));
             G().LodSträckaiEnhetscirkeln(W, v, Slumptext(g));
             return Kvadrat(x0, y0, W);
         }},
        {"Triangel", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             const auto s = sidor(g, fall);
             static const char* const bågar[] = {"", "1323", "132", "1323132312231323", "14", "2x31"};
             // One draw in four leaves the triangle unturned, a case that random angles would
             // practically never hit.
             G().Triangel(W, s[0], s[1], s[2], I(g, 0, 3) == 0 ? 0 : U(g, -360, 360), Slumptext(g),
                          Slumptext(g), Slumptext(g), Slumptext(g), Slumptext(g), Slumptext(g),
                          Slumptext(g), Slumptext(g), Slumptext(g), I(g, 0, 1), I(g, 0, 1), I(g, 0, 1),
                          I(g, 0, 1), I(g, 0, 1), I(g, 0, 1), Slumptext(g), Slumptext(g), Slumptext(g),
                          Slumptext(g), Slumptext(g), Slumptext(g), Slumptext(g),
                          QString::fromLatin1(bågar[I(g, 0, 5)]), Slumptext(g));
             // The fixed triangles are held to the plain square and the random ones to the bound
             // from Dekor.
             return fall < 10 ? Kvadrat(x0, y0, W) : Dekor(x0, y0, W);
         }},
        {"TriangelMedTransversal", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             const auto s = sidor(g, fall);
             QString t[21];
             for (QString& x : t) x = Slumptext(g);
             G().TriangelMedTransversal(W, s[0], s[1], s[2], I(g, 0, 3) == 0 ? 0 : U(g, -360, 360), t[0],
                                        t[1], t[2], U(g, 0, 1), U(g, 0, 1), t[3], t[4], t[5], t[6], t[7],
                                        t[8], t[9], t[10], t[11], t[12], t[13], t[14], t[15], t[16],
                                        t[17], t[18], t[19], t[20], Slumptext(g), Slumptext(g));
             return fall < 10 ? Kvadrat(x0, y0, W) : Dekor(x0, y0, W);
         }},
        {"TriangelMedTransversal2", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             const auto s = sidor(g, fall);
             QString t[13];
             for (QString& x : t) x = Slumptext(g);
             G().TriangelMedTransversal2(W, s[0], s[1], s[2], I(g, 0, 3) == 0 ? 0 : U(g, -360, 360),
                                         t[0], t[1], t[2], U(g, 0, 1), U(g, 0, 1), t[3], t[4], t[5],
                                         t[6], t[7], t[8], t[9], t[10], t[11], t[12]);
             return fall < 10 ? Kvadrat(x0, y0, W) : Dekor(x0, y0, W);
         }},
        {"CirkelSektor", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             static const double vinklar[] = {180, 180.2, 60, 120, 360, 90, 1, 359.9};
             const double v = fall < 8 ? vinklar[fall] : U(g, 1, 360);
             // Case 3 starts its 120 degrees at 300 so that the sector is sure to pass through 0.
             const double start = fall == 3 ? 300 : U(g, 0, 360);
             G().CirkelSektor(W, v, start, I(g, 0, 1), Slumptext(g), Slumptext(g),
                              I(g, 0, 1) ? std::optional<QString>(Slumptext(g)) : std::nullopt,
                              Slumptext(g), Slumptext(g), v == 90, Slumptext(g), Slumptext(g),
                              Slumptext(g));
             return Kvadrat(x0, y0, W);
         }},
        {"Vektor", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             // Starts lie within 2 units of the middle and lengths stay below 7, so a tip is at
             // most 9 of the 10 units from the centre to the edge.
             const double längd = fall == 0 ? 0 : fall == 1 ? -3 : U(g, 1, 7);
             G().Vektor(W, U(g, -2, 2), U(g, -2, 2), U(g, -360, 360), längd, I(g, 0, 1), Slumptext(g),
                        Slumptext(g));
             return Kvadrat(x0, y0, W);
         }},
        {"RitaVektor3 och RitaVektor2", [=](double x0, double y0, double W, std::mt19937& g, int) -> R {
             G().RitaVektor3(W, U(g, -2, 2), U(g, -2, 2), U(g, -360, 360), U(g, 1, 7), I(g, 0, 1),
                             Slumptext(g));
             G().RitaVektor2(W, U(g, -2, 2), U(g, -2, 2), U(g, -360, 360), U(g, 1, 7), I(g, 0, 1),
                             Slumptext(g));
             return Kvadrat(x0, y0, W);
         }},
        {"SkrivText och CirkelTom", [=](double x0, double y0, double W, std::mt19937& g, int) -> R {
             G().SkrivText(W, U(g, 0, 60), U(g, 0, 60), Slumptext(g), 6 * W / 2200, QStringLiteral("Arial"));
             // Centre and radius are chosen to fit together: 80 + 19 = 99 and 20 - 19 = 1, inside
             // 0 to 100.
             G().CirkelTom(W, U(g, 20, 80), U(g, 20, 80), U(g, 0, 19));
             return Kvadrat(x0, y0, W);
         }},
        {"Kalkylblad", [=](double x0, double y0, double W, std::mt19937& g, int fall) -> R {
             std::array<double, 10> bredd{};
             const int n = I(g, 0, 10);
             // Equal shares that add up to 1. With n = 0 the loop does not run, so there is no
             // division by zero and the sheet has no columns of any width.
             for (int i = 0; i < n; ++i) bredd[static_cast<std::size_t>(i)] = 1.0 / n;
             // Cell texts in the lettered columns (longer ones left of the
             // last), and codes without a column, which draw nothing.
             std::array<QString, 20> tx;
             static const char* const fel[] = {"", "03X", "X1Y", "1", "0"};
             for (QString& t : tx) {
                 // The upper limit is raised to 1 when there are no columns, since the
                 // distribution requires it not to be below the lower one.
                 const int c = I(g, 1, std::max(1, n)), r = I(g, 0, 8);
                 t = I(g, 0, 2) == 0 ? QString::fromLatin1(fel[I(g, 0, 4)])
                                     : QString::number(c) + QString::number(r) +
                                           (c < n ? QStringLiteral("Hej") : QStringLiteral("X"));
             }
             static const char* const val[] = {"", "2236", "0236", "1", "1188", "X2"};
             // The selections take turns with the case number: none, a full one, one with column
             // 0, two that are cut short or run to row 8, and one with a letter for column.
             G().Kalkylblad(W, 10, Slumptext(g), bredd, tx, QString::fromLatin1(val[fall % 6]));
             // The fill handle may sit on the right edge of the sheet.
             return Runt({{x0, y0}, {x0 + W, y0 + W}}, W / 90 + 1);
         }},
        {"Mekanik", [=](double, double, double W, std::mt19937& g, int fall) -> R {
             G().LutandePlan(W, 7, QStringLiteral("Lutande plan"), true, false, false, true);
             // Case 0 passes width 0 to exercise the fallback width.
             G().RitaVagn(fall == 0 ? 0 : W, U(g, 0, 100), U(g, 0, 100), U(g, 0.5, 3), U(g, -180, 180), 50, true);
             G().RitaÖga(W, U(g, 0, 100), U(g, 0, 100), U(g, 0.5, 3), U(g, -180, 180), 50, true);
             static const int vikter[] = {100, 50, 20, 30};
             G().RitaVikt(W, U(g, 0, 100), U(g, 0, 100), U(g, 0.5, 3), U(g, -180, 180), vikter[fall % 4],
                          I(g, 0, 1));
             // Pictures are placed anywhere from 0 to 100 and turned freely, so parts may leave
             // the square. These calls are made just to see that they go through.
             return std::nullopt;
         }},
        {"RitaLogo", [=](double, double, double W, std::mt19937& g, int) -> R {
             G().RitaLogo(U(g, 0, 3000), U(g, 0, 3000), W);
             return std::nullopt;
         }},
    };
}

// Runs the table above. The fixed edge cases are tied to low case numbers, so they are reached
// only if the sweep counts its cases from 0.
TEST_F(Figurer, SvepÖverAllaFigursorter) { Svepa(Figursorter(), 22); }

}  // namespace
}  // namespace zok
