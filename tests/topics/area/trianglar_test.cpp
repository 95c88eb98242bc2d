// Topic 28, triangles (types 47-59): the shapes drawn for the concept and
// height exercises and where the drawn height meets the base, the grid
// figure's dashed EF ending at the apex, the parallelogram of two copies,
// and the areas recomputed from the numbers read back from the question or
// the figure data (tenths and thousandths as whole numbers).

#include "topics/area/area.h"

#include "../figurmomentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/korvarden.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <cmath>

namespace zok::test::area_triangel {
namespace {

using granskning::Pkt;
constexpr int kMoment = 28;
// Figures are drawn in a square of side 4500 whose upper left corner is (600, 800). The bounds
// checks rebuild the same square from these three values, so both uses must change together.
constexpr double kW = 4500, kX0 = 600, kY0 = 800;

class Trianglar : public Figurmomentfixtur {
protected:
    // The figure key "s" selects the answer's figure and "f" the question's. HarText and Linjer
    // read the recording of the latest drawing, so each check must come before the next call of
    // Rita.
    void Rita(int typ, const char* bild, const QString& data) { RitaFigur(kMoment, typ, bild, data, kX0, kY0, kW); }
    bool HarText(const QString& t) const { return yta.Texter().contains(t); }
};

// Where the point lies along the segment a-b (0 at a, 1 at b) and how far
// from its line.
struct Läge {
    double t, avstånd;
};
// Projects p on the line through a and b with the dot product; the cross product divided by the
// length gives the distance. t is not clamped, so points beyond the ends give values below 0 or
// above 1. With a (0, 0), b (10, 0) and p (12, 3), t is 120/100 = 1.2 and the distance 30/10 = 3.
// The points a and b must differ, since the squared length is a divisor.
Läge LängsMed(Pkt a, Pkt b, Pkt p) {
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / l2;
    return {t, std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / std::sqrt(l2)};
}

// The triangle's corners from its three sides, drawn first: left side
// (1-3), base (1-2), right side (2-3).
struct Hörn {
    Pkt h1, h2, h3;
};
// Reads the corners from the order of drawing: the second line runs from corner 1 to corner 2, and
// the first line ends at the apex. The list must hold at least two lines, and the reading breaks
// if the sides are drawn in another order or direction.
Hörn TriangelnsHörn(const std::vector<Ritning>& l) {
    return {{l[1].x1, l[1].y1}, {l[1].x2, l[1].y2}, {l[0].x2, l[0].y2}};
}

// A dashed line steps by a whole number of twips, 29 steps from its start:
// its last dash may end this far from the point it aims at.
constexpr double kStreckavvikelse = 29 * 0.5 * 1.4143 + 1;

// The foot of the drawn height: of the lines after the sides that lie on
// the perpendicular from the apex to the base, the end farthest from the apex.
std::optional<Pkt> DragenHöjdfot(const std::vector<Ritning>& l, const Hörn& h) {
    const double bx = h.h2.x - h.h1.x, by = h.h2.y - h.h1.y;
    // The base vector (bx, by) turned a quarter turn is (-by, bx); added to the apex it gives the
    // direction of the height however the triangle is rotated.
    const Pkt längs{h.h3.x - by, h.h3.y + bx};   // a second point on the perpendicular
    std::optional<Pkt> fot;
    // Starting at 0 with a strict comparison keeps the apex itself from being taken as the foot.
    // If no other end lies on the perpendicular, the result stays empty and the caller's has_value
    // check fails.
    double längst = 0;
    // The first three lines are the sides and must be skipped.
    for (std::size_t i = 3; i < l.size(); ++i)
        for (Pkt p : {Pkt{l[i].x1, l[i].y1}, Pkt{l[i].x2, l[i].y2}}) {
            // The distance is to the whole perpendicular, not to a segment, so a foot outside the
            // triangle is found too. The tolerance, about 21.5 twips, takes in dashes that have
            // drifted by rounding.
            if (LängsMed(h.h3, längs, p).avstånd > kStreckavvikelse) continue;
            const double d = std::hypot(p.x - h.h3.x, p.y - h.h3.y);
            if (d > längst) längst = d, fot = p;
        }
    return fot;
}

TEST_F(Trianglar, BegreppenVisarSammaTriangel) {
    for (int typ : {47, 48, 49})
        for (int frö = 1; frö <= 20; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            ASSERT_EQ(f.size(), 3);
            const int b = f[0].toInt(), v = f[1].toInt(), h = f[2].toInt();
            // The two shorter sides differ, so they add up to at least 6 + 7 = 13. That is more
            // than the longest base, 10, so the three lengths can form a triangle for each
            // permitted draw.
            EXPECT_TRUE(b >= 7 && b <= 10 && v >= 6 && v <= 8 && h >= 6 && h <= 8 && v != h);
            EXPECT_EQ(p.Svarstext, p.Lösningstext);
            EXPECT_EQ(p.HarSvarsfigur, typ != 47);
            if (typ != 47) {
                EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
            }
            EXPECT_EQ(p.SkärmFaktor, 19);
        }
    EXPECT_EQ(Plats(1).Uppgiftsbeskrivning, QStringLiteral("Vad menas menas med bas och höjd i en triangel? "));
    Rita(48, "s", QStringLiteral("8£6£7"));
    EXPECT_TRUE(HarText(QStringLiteral(" bas ")) && HarText(QStringLiteral(" höjd ")));
    // Type 47 has no answer figure, so the same data that gave labels for type 48 must leave the
    // log empty.
    Rita(47, "s", QStringLiteral("8£6£7"));
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(Trianglar, HöjdensFotPåBasenEllerBortomKortsidan) {
    // 52 with the short side 5 on the right.
    EXPECT_EQ(GenereraMed(kMoment, 52, {Drag(2, 1, 2), Drag(5, 3, 5)}).FigurParameter, QStringLiteral("5£8£5"));
    for (int typ : {50, 51, 52, 53})
        for (int frö = 1; frö <= 30; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kMoment, typ, frö);
            const QStringList f = p.FigurParameter.split(u'£');
            // Types 51 and 53 carry a fourth field, the rotation in degrees; 50 and 52 have just
            // the base and the two other sides.
            ASSERT_EQ(f.size(), typ == 51 || typ == 53 ? 4 : 3);
            EXPECT_EQ(p.FigurParameterSvar, p.FigurParameter);
            EXPECT_TRUE(p.Svarstext.isEmpty());
            const int vä = f[1].toInt(), hö = f[2].toInt();
            if (typ >= 52) {
                // The long side is chosen so that the angle between the base and the short side is
                // obtuse, which puts the foot outside. For base 5, short 3 and long 7 the cosine
                // is (25 + 9 - 49)/30 = -0.5, so the foot lies 1.5 beyond the corner: t is -0.3 on
                // the left or 1.3 on the right.
                const int kort = std::min(vä, hö), lång = std::max(vä, hö);
                EXPECT_EQ(f[0].toInt(), 5);
                EXPECT_EQ(lång, kort == 5 ? 8 : 7);
                if (typ == 53) {
                    const int vrid = f[3].toInt();
                    EXPECT_TRUE(std::abs(vrid) >= 15 && std::abs(vrid) <= 165);
                    EXPECT_EQ(vrid < 0, vä < hö);   // clockwise exactly when the short side is left
                }
            } else if (typ == 51) {
                EXPECT_TRUE(std::abs(f[3].toInt()) >= 45 && std::abs(f[3].toInt()) <= 165);
            }
            // The question's figure names the base but must not give the height away. The answer's
            // figure is drawn afterwards, since the geometry below is read from it.
            Rita(typ, "f", p.FigurParameter);
            EXPECT_TRUE(HarText(QStringLiteral(" bas ")));
            EXPECT_FALSE(HarText(QStringLiteral(" höjd ")));
            Rita(typ, "s", p.FigurParameter);
            EXPECT_EQ(granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW), "") << p.FigurParameter.toStdString();
            const auto l = Linjer();
            // Guards the fixed indices in TriangelnsHörn and requires at least one line besides
            // the sides. A failed ASSERT ends the whole test, not just this seed.
            ASSERT_GT(l.size(), 3u);
            const Hörn h = TriangelnsHörn(l);
            const auto fot = DragenHöjdfot(l, h);
            ASSERT_TRUE(fot.has_value());
            const Läge läge = LängsMed(h.h1, h.h2, *fot);
            const std::string vem = Txt(typ, " ", p.FigurParameter).toStdString();
            EXPECT_LT(läge.avstånd, kStreckavvikelse) << vem;   // the height reaches the base's line
            if (typ <= 51) {
                // The margin of 0.02 keeps the foot clear of the corners, so a right-angled
                // triangle, where the height coincides with a side, would fail.
                EXPECT_TRUE(läge.t > 0.02 && läge.t < 0.98) << vem << " t " << läge.t;
            } else if (vä < hö) {
                EXPECT_LT(läge.t, -0.02) << vem;   // beyond corner 1, where the short left side meets the base
            } else {
                EXPECT_GT(läge.t, 1.02) << vem;
            }
        }
}

TEST_F(Trianglar, HalvaRektangelnOchEFTillSpetsen) {
    // Variant 1, 9 x 7 with p1 3.
    const Uppgiftsplats& p = GenereraMed(kMoment, 54,
                                         {Drag(7, 6, 9), Drag(9, 6, 9), Drag(3, 2, 5), Drag(2, 2, 5), Drag(4, 2, 7),
                                          Drag(2, 2, 7), Drag(1, 1, 3)});
    // The draws come out in another order than they go in: 7 and 9 become 9 columns and 7 rows.
    // Counting fields from 0, the draws 3 and 2, limited to 5 by the rows, land in fields 4 and 3,
    // while 4 and 2, limited to 7 by the columns, land in fields 2 and 5.
    EXPECT_EQ(p.FigurParameter, QStringLiteral("9£7£4£2£3£2£1"));
    EXPECT_TRUE(p.Lösningstext.startsWith(QStringLiteral(
        "Sträckan EF dras. Trianglarna AEF och ABE är kongruenta (likadana). #Ð AEF# är alltså hälften av "
        "rektangeln ABEF . På motsvarande sätt är #Ð EDF# hälften av rektangeln CDFE. ")));
    EXPECT_EQ(p.Svarstext, p.Lösningstext);
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 54, frö);
        const QStringList f = q.FigurParameter.split(u'£');
        ASSERT_EQ(f.size(), 7);
        const int kol = f[0].toInt(), rad = f[1].toInt(), variant = f[6].toInt();
        EXPECT_TRUE((kol == 9 && rad == 7) || (kol == 7 && rad == 9)) << q.FigurParameter.toStdString();
        // Each point stays at least two squares from the grid's edges: with 9 columns the range is
        // 2 to 7, with 7 it is 2 to 5.
        for (int i : {2, 5}) EXPECT_TRUE(f[i].toInt() >= 2 && f[i].toInt() <= kol - 2);
        for (int i : {3, 4}) EXPECT_TRUE(f[i].toInt() >= 2 && f[i].toInt() <= rad - 2);
        Rita(54, "s", q.FigurParameter);
        EXPECT_EQ(granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW), "") << q.FigurParameter.toStdString();
        // After the grid's lines the triangle's three, then the dashes of EF;
        // the apex is the end two sides share that the base does not touch.
        const auto l = Linjer();
        // A grid of n squares needs n + 1 lines each way. Both 9 x 7 and 7 x 9 give 18, so the
        // triangle's sides have indices 18 to 20 and the dashes start at 21.
        const std::size_t rutlinjer = static_cast<std::size_t>(kol + 1 + rad + 1);
        ASSERT_GT(l.size(), rutlinjer + 3);
        const std::vector<Ritning> tjocka(l.begin() + static_cast<long>(rutlinjer),
                                          l.begin() + static_cast<long>(rutlinjer) + 3);
        const std::vector<Ritning> streck(l.begin() + static_cast<long>(rutlinjer) + 3, l.end());
        ASSERT_FALSE(streck.empty()) << "inget streckat EF";
        // Solid sides meet within one twip, so corners are compared tightly here; the dashes need
        // the wider tolerance of nära below.
        const auto lika = [](Pkt a, Pkt b) { return std::hypot(a.x - b.x, a.y - b.y) < 1; };
        // The starting value lies far outside the drawing square, so if no apex is identified no
        // dash can match it and the check fails.
        Pkt spets{0, 0};
        // The base is the first side drawn in variant 1 and the third in the others. The middle
        // side is thus never the base, and its end that the base does not share is the apex.
        const Ritning& bas = tjocka[variant == 1 ? 0 : 2];
        for (Pkt e : {Pkt{tjocka[1].x1, tjocka[1].y1}, Pkt{tjocka[1].x2, tjocka[1].y2}})
            if (!lika(e, {bas.x1, bas.y1}) && !lika(e, {bas.x2, bas.y2})) spets = e;
        bool slutarISpetsen = false;
        const auto nära = [](Pkt a, Pkt b) { return std::hypot(a.x - b.x, a.y - b.y) < kStreckavvikelse; };
        for (const Ritning& s : streck)
            if (nära({s.x2, s.y2}, spets) || nära({s.x1, s.y1}, spets)) slutarISpetsen = true;
        EXPECT_TRUE(slutarISpetsen) << q.FigurParameter.toStdString();
        // EF runs parallel to the other pair of sides.
        const Ritning& e = streck.front();
        if (variant == 3) { EXPECT_NEAR(e.x1, e.x2, 0.5); }
        else EXPECT_NEAR(e.y1, e.y2, 0.5);
        EXPECT_TRUE(HarText(QStringLiteral("E")) && HarText(QStringLiteral("F")));
        Rita(54, "f", q.FigurParameter);
        EXPECT_FALSE(HarText(QStringLiteral("E")));
    }
    // The variants run from 1 to 3; with 4 in the last field nothing may be drawn, not even the
    // grid.
    Rita(54, "f", QStringLiteral("9£7£4£2£3£2£4"));
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(Trianglar, ParallellogrammetAvTvåKopior) {
    struct Fall {
        const char* data;
        // The expected obtuse angle of the parallelogram in whole degrees; 0 means that the case
        // has no fixed value and only the drawn angle is checked.
        int V;
    };
    for (const Fall& f : {Fall{"10£4£10", 102}, Fall{"8£4£5", 149}, Fall{"9£6£7", 0}}) {
        const QString d = QString::fromUtf8(f.data);
        const QStringList s = d.split(u'£');
        const double b = s[0].toInt(), L = s[1].toInt(), R = s[2].toInt();
        // The law of cosines gives the angle between the base and the side L. For 10, 4, 10 it is
        // acos(16/80), about 78.5 degrees, and 180 minus that rounds to 102.
        const double C = std::acos((b * b + L * L - R * R) / (2 * b * L)) * 180 / granskning::kPi;
        if (f.V) {
            EXPECT_EQ(std::lround(180 - C), f.V);
        }
        Rita(55, "s", d);
        const auto l = Linjer();
        ASSERT_GE(l.size(), 4u);
        // Corner 3 (C, lower left) between the sides to corners 2 and 4.
        const Pkt c2{l[1].x1, l[1].y1}, c3{l[1].x2, l[1].y2}, c4{l[2].x2, l[2].y2};
        // Both vectors start in corner 3, so the arc cosine of their normalised dot product is the
        // inner angle there. It does not depend on scale or rotation and can be compared directly
        // with C.
        const double ax = c2.x - c3.x, ay = c2.y - c3.y, bx = c4.x - c3.x, by = c4.y - c3.y;
        const double vid = std::acos((ax * bx + ay * by) / (std::hypot(ax, ay) * std::hypot(bx, by))) * 180 /
                           granskning::kPi;
        EXPECT_NEAR(vid, C, 0.5) << f.data;
        EXPECT_TRUE(HarText(QStringLiteral(" bas")) && HarText(QStringLiteral(" höjd ")));
        EXPECT_EQ(granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW), "") << f.data;
        Rita(55, "f", d);
        EXPECT_TRUE(HarText(QStringLiteral("C")) && HarText(QStringLiteral("A")) && HarText(QStringLiteral("B")));
    }
    for (int frö = 1; frö <= 40; ++frö) {
        const QStringList s = GenereraMedFrö(kMoment, 55, frö).FigurParameter.split(u'£');
        const int b = s[0].toInt(), L = s[1].toInt(), R = s[2].toInt();
        // R is at least b - 3 and L at least 4, so L + R is at least b + 1 and the triangle never
        // collapses to a line.
        EXPECT_TRUE(b >= 8 && b <= 10 && L >= 4 && L <= 6 && R >= b - 3 && R <= b && R != L);
    }
}

// The area b·h/2 in tenths.
long long Tiondelar(long long b, long long h) { return 5 * b * h; }
// Writes a whole number of parts as a decimal number: 175 with one decimal is 17,5. Trailing zeros
// are dropped, so 13500 with three decimals is 13,5 and 12000 is 12.
QString DecTxt(long long delar, int dec) { return SättDecimalkomma(Txt(delar), dec); }

TEST_F(Trianglar, HeltalsareorFrånFråganOchFiguren) {
    // 57: base 5, height 7 give 17,5.
    const Uppgiftsplats& p = GenereraMed(kMoment, 57, {Drag(1, 1, 3), Drag(5, 5, 12), Drag(7, 5, 12)});
    EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #AreanÓ = 17,5 cm²Ò# ", NyRad()));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#Area = ß5 · 7÷2¶ = 17,5# ")));
    for (int frö = 1; frö <= 40; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 57, frö);
        // The numbers are taken from the printed question, so the answer is tested against what
        // the pupil reads and not against the generator's own values.
        const QStringList c = Fånga(q.Uppgiftstext, "basen #(\\d+) (\\w+)# och höjden #(\\d+) (\\w+)\\?# $");
        const long long b = c[1].toInt(), h = c[3].toInt();
        EXPECT_GE(std::llabs(b - h), 2);
        EXPECT_EQ(c[2], c[4]);
        EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #AreanÓ = ", DecTxt(Tiondelar(b, h), 1), " ", c[2], "²Ò# ", NyRad()));
        EXPECT_TRUE(q.Lösningstext.endsWith(q.Svarstext));
    }
    // 56: from the figure data; the drawn height : base = h : b.
    for (int frö = 1; frö <= 30; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 56, frö);
        const QStringList f = q.FigurParameter.split(u'£');
        ASSERT_EQ(f.size(), 5);
        const long long b = f[0].toInt(), h = f[3].toInt();
        // For base 7 the height may be 3 to 6, for base 10 it may be 5 to 9.
        EXPECT_TRUE(b >= 7 && b <= 10 && h >= std::lround(0.6 * b) - 1 && h <= b - 1);
        EXPECT_TRUE(q.Svarstext.contains(Txt("Ó= ", DecTxt(Tiondelar(b, h), 1), " ", f[4], "²Ò# ")));
        EXPECT_TRUE(q.Lösningstext.contains(Txt("#Area = ß", b, " · ", h, "÷2¶ = ", DecTxt(Tiondelar(b, h), 1), "# ")));
        EXPECT_FALSE(q.HarSvarsfigur);
        Rita(56, "f", q.FigurParameter);
        EXPECT_TRUE(HarText(Txt(" ", b, f[4], " ")) && HarText(Txt(h, f[4])));
        const auto l = Linjer();
        const Hörn hö = TriangelnsHörn(l);
        const auto fot = DragenHöjdfot(l, hö);
        ASSERT_TRUE(fot.has_value());
        // The triangle's height as drawn: the apex's distance from the base's line.
        const double ritadH = LängsMed(hö.h1, hö.h2, hö.h3).avstånd;
        const double ritadB = std::hypot(hö.h2.x - hö.h1.x, hö.h2.y - hö.h1.y);
        // The ratio is compared because the drawing has its own scale: base 8 and height 6 must
        // give 0.75 whatever the size on the surface.
        EXPECT_NEAR(ritadH / ritadB, static_cast<double>(h) / b, 0.005) << q.FigurParameter.toStdString();
        const Läge läge = LängsMed(hö.h1, hö.h2, *fot);
        EXPECT_TRUE(läge.t > 0 && läge.t < 1);
        EXPECT_EQ(granskning::Utanför(yta.Logg(), kX0, kY0, kX0 + kW, kY0 + kW), "");
        Rita(56, "s", q.FigurParameter);
        EXPECT_TRUE(yta.Logg().empty());
    }
}

TEST_F(Trianglar, DecimalareorITiondelar) {
    // 58: 7,5 and 3,6 give 13,5, written 14; 7,5 and 3,2 give 12 both.
    const Uppgiftsplats& a = GenereraMed(kMoment, 58, {Drag(1, 1, 3), Drag(75, 32, 99), Drag(36, 32, 99)});
    // In tenths the measures are 75 and 36, and 5 · 75 · 36 = 13500 thousandths. Adding 500 and
    // dividing by 1000 gives 14, with the unrounded 13,5 in the parenthesis.
    EXPECT_EQ(a.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 14 cm²# #(13,5 cm²)Ò#", NyRad()));
    const Uppgiftsplats& b = GenereraMed(kMoment, 58, {Drag(1, 1, 3), Drag(75, 32, 99), Drag(32, 32, 99)});
    EXPECT_EQ(b.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ 12 cm²# #(12 cm²)Ò#", NyRad()));
    // 7,5 · 8,4 / 2 = 31,5 rounds up.
    EXPECT_TRUE(GenereraMed(kMoment, 58, {Drag(2, 1, 3), Drag(75, 32, 99), Drag(84, 32, 99)})
                    .Svarstext.contains(QStringLiteral("Ã 32 dm²# #(31,5 dm²)")));
    for (int frö = 1; frö <= 60; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 58, frö);
        // The captured unit includes its leading space, which is why the expected texts below add
        // none before it.
        const QStringList c = Fånga(q.Uppgiftstext, "basen #(\\d),(\\d)( \\w+)# och höjden #(\\d),(\\d)( \\w+)\\?# $");
        const long long B = c[1].toInt() * 10 + c[2].toInt(), H = c[4].toInt() * 10 + c[5].toInt();
        // Neither measure may end in a zero decimal, so both are true decimal numbers.
        EXPECT_NE(B % 10, 0);
        EXPECT_NE(H % 10, 0);
        // Thousandths of the area; the whole number rounded half up.
        const long long t = 5 * B * H;
        // Whole-number arithmetic makes the half-way case exact: 31500 + 500 gives 32, with no
        // floating-point error to tip it down.
        const long long hel = (t + 500) / 1000;
        EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #Arean ÓÃ ", hel, c[3], "²# #(", DecTxt(t, 3), c[3], "²)Ò#", NyRad()));
        EXPECT_TRUE(q.Lösningstext.contains(Txt("÷2¶ = ", DecTxt(t, 3), "# ")));
    }
}

TEST_F(Trianglar, BlandadeEnheter) {
    struct Fall {
        int A, B, par, k;
        const char *första, *andra;
    };
    // A is in tenths of the larger unit and B in whole smaller units. 12 and 25 give 5 · 12 · 25 =
    // 1500 thousandths, thus 1,5 cm² or 150 mm². 23 and 15 give 1725, which needs rounding to 1,7
    // and 170, with the exact values in parentheses.
    for (const Fall& f : {Fall{12, 25, 1, 1, "Ó= 1,5 cm²Ò# ", "Ó150 mm²Ò# "},
                          Fall{12, 15, 1, 1, "Ó= 0,9 cm²Ò# ", "Ó90 mm²Ò# "},
                          Fall{23, 15, 1, 1, "ÓÃ 1,7 cm²# #(1,725 cm²)Ò# ", "ÓÃ 170 mm²# #(172,5 mm²)Ò# "},
                          Fall{25, 16, 1, 2, "Ó= 2,0 cm²Ò# ", "Ó200 mm²Ò# "}}) {
        const Uppgiftsplats& p =
            GenereraMed(kMoment, 59, {Drag(f.A, 11, 31), Drag(f.B, 11, 31), Drag(f.par, 1, 3), Drag(f.k, 1, 2)});
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò #Arean ", f.första, NyRad(), "Eller #", f.andra)) << f.A << " " << f.B;
        EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
    }
    const Uppgiftsplats& k2 = GenereraMed(kMoment, 59, {Drag(23, 11, 31), Drag(17, 11, 31), Drag(1, 1, 3), Drag(2, 1, 2)});
    // With k = 2 the base gets the smaller unit, so the solution must first convert it: 17 mm
    // becomes 1,7 cm before the multiplication.
    EXPECT_TRUE(k2.Lösningstext.contains(QStringLiteral("#Basen 17 mm = 1,7 cm# ")));
    EXPECT_TRUE(k2.Lösningstext.contains(QStringLiteral("#A = ß1,7 · 2,3÷2¶ = ")));
    EXPECT_TRUE(k2.Uppgiftstext.contains(QStringLiteral("basen #17 mm# och höjden #2,3 cm.# ")));
    for (int frö = 1; frö <= 80; ++frö) {
        const Uppgiftsplats& q = GenereraMedFrö(kMoment, 59, frö);
        const QStringList c = Fånga(q.Uppgiftstext, "basen #([\\d,]+)( \\w+)# och höjden #([\\d,]+)( \\w+)\\.# $");
        // The measure with a comma is in the larger unit.
        const bool basStor = c[1].contains(u',');
        const QString stor = basStor ? c[1] : c[3], liten = basStor ? c[3] : c[1];
        const QString U = basStor ? c[2] : c[4], u = basStor ? c[4] : c[2];
        ASSERT_TRUE(stor.contains(u',')) << q.Uppgiftstext.toStdString();
        // Removes the comma by arithmetic: 2,3 becomes 2 · 10 + 3 = 23. This relies on exactly one
        // decimal.
        const long long A = stor.left(stor.indexOf(u',')).toInt() * 10 + stor.mid(stor.indexOf(u',') + 1).toInt();
        const long long B = liten.toInt();
        // A tenth of the larger unit is one smaller unit, so equal numbers would mean equal
        // lengths, such as 2,3 cm and 23 mm.
        EXPECT_NE(A, B);
        // The area in U² is A·B/200: in thousandths 5·A·B.
        const long long t = 5 * A * B;
        // A multiple of 100 thousandths has at most one decimal in the larger unit, so the answer
        // is exact. The last argument, true, keeps the zero in 2,0, and t / 10 leaves no
        // remainder.
        if (t % 100 == 0) {
            EXPECT_TRUE(q.Svarstext.contains(Txt("Ó= ", SättDecimalkomma(Txt(t / 100), 1, true), U, "²Ò# ")));
            EXPECT_TRUE(q.Svarstext.endsWith(Txt("Eller #Ó", t / 10, u, "²Ò# ")));
        } else {
            // Rounds half up to tenths: 1725 + 50 gives 17 and 1050 + 50 gives 11.
            const long long tiondelar = (t + 50) / 100;
            EXPECT_TRUE(q.Svarstext.contains(
                Txt("ÓÃ ", SättDecimalkomma(Txt(tiondelar), 1, true), U, "²# #(", DecTxt(t, 3), U, "²)Ò# ")))
                << q.Svarstext.toStdString();
            // The smaller unit's answer is built from the rounded tenths, 17 to 170, so the two
            // answers agree. The parenthesis still holds the exact 172,5.
            EXPECT_TRUE(q.Svarstext.endsWith(Txt("ÓÃ ", tiondelar * 10, u, "²# #(", DecTxt(t, 1), u, "²)Ò# ")));
        }
        EXPECT_TRUE(q.Lösningstext.contains(Txt("÷2¶ = ", DecTxt(t, 3), "# ")));
    }
}

}  // namespace
}  // namespace zok::test::area_triangel
