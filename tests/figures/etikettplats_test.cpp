// The label placer: a label keeps its wished place when nothing is under
// it, and otherwise moves the least distance that frees it inside the
// square; the lines it names may cross it.

#include "core/etikettplats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace zok {
namespace {

double Flytt(const Etikettruta& a, const Etikettruta& b) { return std::hypot(a.x - b.x, a.y - b.y); }

TEST(Etikettplats, KorsarBaraRutansInre) {
    const Etikettruta r{100, 100, 200, 100};   // 100..300 by 100..200
    struct Fall {
        double x1, y1, x2, y2;
        bool korsar;
    };
    const Fall fall[] = {
        {0, 150, 400, 150, true},     // straight across
        {150, 120, 160, 130, true},   // wholly inside
        {0, 100, 400, 100, false},    // along the top edge
        {300, 0, 300, 400, false},    // along the right edge
        {0, 0, 99, 400, false},       // beside it
        {0, 250, 400, 50, true},      // slanting through
        {0, 0, 100, 100, false},      // ends at the corner
        {310, 150, 400, 150, false},  // short of it
    };
    for (const Fall& f : fall)
        EXPECT_EQ(Korsar(r, f.x1, f.y1, f.x2, f.y2), f.korsar) << f.x1 << "," << f.y1 << " " << f.x2 << "," << f.y2;
}

TEST(Etikettplats, FriPlatsBehållsOchSkymdFlyttasMinstaMöjliga) {
    Etikettplatser p(0, 0, 3000);
    const int linje = p.Linje(0, 1000, 3000, 1000);
    // Free: kept as it is.
    const Etikettruta fri{500, 500, 200, 100};
    const Etikettruta a = p.Placera(fri);
    EXPECT_DOUBLE_EQ(a.x, fri.x);
    EXPECT_DOUBLE_EQ(a.y, fri.y);
    // Centred on the line: 50 twips up or down frees it (a ring step is a
    // tenth of the smaller side, 10 twips).
    const Etikettruta på{500, 950, 200, 100};
    const Etikettruta b = p.Placera(på);
    EXPECT_GE(Flytt(b, på), 50 - 1e-9);
    EXPECT_LE(Flytt(b, på), 60);
    EXPECT_TRUE(b.Nere() <= 1000 || b.y >= 1000);
    EXPECT_DOUBLE_EQ(b.b, 200);
    // A label that names the line stays on it.
    const Etikettruta c = p.Placera(på, {linje});
    EXPECT_DOUBLE_EQ(c.y, på.y);
}

TEST(Etikettplats, TagnaRutorUndvikesOchRutanHållsInne) {
    Etikettplatser p(1000, 1000, 2000);
    // A heading in the top right corner; a label wished half over it.
    p.Ta({2400, 1000, 600, 200});
    const Etikettruta r = p.PlaceraOchTa({2200, 1000, 400, 200});
    EXPECT_FALSE(Överlappar(r, {2400, 1000, 600, 200}));
    EXPECT_GE(r.x, 1000);
    EXPECT_GE(r.y, 1000);
    EXPECT_LE(r.Höger(), 3000 + 1e-9);
    // Moving left by 200 frees it; down by 200 as well: no further than that.
    EXPECT_LE(Flytt(r, {2200, 1000, 400, 200}), 200 + 20);
    // The box taken is now in the way of a third label at the same place.
    const Etikettruta s = p.Placera({2200, 1000, 400, 200});
    EXPECT_FALSE(Överlappar(s, r));
    // Wished outside the square: brought in.
    const Etikettruta t = p.Placera({900, 2950, 100, 100});
    EXPECT_GE(t.x, 1000 - 1e-9);
    EXPECT_LE(t.Nere(), 3000 + 1e-9);
}

TEST(Etikettplats, VillkoretHållerEtikettenKvar) {
    // A narrow angle at (0, 1000) opening to the right; its text must stay
    // between the rays: it moves outwards along them, not across a ray.
    Etikettplatser p(0, 0, 3000);
    p.Linje(0, 1000, 3000, 1000);
    p.Linje(0, 1000, 3000, 400);
    const auto mellan = [](const Etikettruta& e) {
        const double x = e.MittX(), y = e.MittY();
        return x > 0 && y < 1000 && y > 1000 - 0.2 * x;
    };
    const Etikettruta önskad{300, 860, 200, 100};
    const Etikettruta r = p.Placera(önskad, {}, mellan);
    EXPECT_TRUE(mellan(r));
    EXPECT_TRUE(p.Fri(r));
    EXPECT_GT(r.x, önskad.x);
}

TEST(Etikettplats, BågenÄrEttHinder) {
    Etikettplatser p(0, 0, 3000);
    p.Båge(1500, 1500, 300, 0, 3.14159265);   // the upper half
    EXPECT_FALSE(p.Fri({1750, 1300, 100, 100}));   // across the arc near its right end
    EXPECT_TRUE(p.Fri({1450, 1450, 100, 100}));    // inside the circle, clear of the arc
    EXPECT_TRUE(p.Fri({1450, 1650, 100, 100}));    // below the centre, where no arc is
}

// A triangle's corners, read from its three sides: the ends where two sides
// meet, and the foot of a line ending on a side's inside; a right angle's
// hook and a side drawn on in its own direction make none.
TEST(Etikettplats, HörnenÄrSidornasMöten) {
    const std::vector<Linjestycke> linjer = {
        {0, 3000, 4000, 3000},   // the base
        {4000, 3000, 0, 0},      // the long side
        {0, 0, 0, 3000},         // the upright side
        {0, 3000, -1000, 3000},  // the base drawn on past the corner
        {0, 2800, 200, 2800},    // the hook at the right angle
        {200, 2800, 200, 3000},
        {2000, 1500, 2000, 3000},   // a height ending on the base
    };
    std::vector<Hörnpunkt> h = Hörnpunkter(linjer, 500, 3);
    const auto finns = [&](double x, double y) {
        return std::count_if(h.begin(), h.end(), [&](const Hörnpunkt& p) { return std::hypot(p.x - x, p.y - y) < 1; });
    };
    EXPECT_EQ(finns(0, 3000), 1);
    EXPECT_EQ(finns(4000, 3000), 1);
    EXPECT_EQ(finns(0, 0), 1);
    EXPECT_EQ(finns(2000, 3000), 1);
    EXPECT_EQ(finns(2000, 1500), 1);   // the height's top on the long side
    EXPECT_EQ(h.size(), 5u);
}

// An angle's text in a small triangle: the place nearest its wished one is
// by the next corner, where a reader takes it for that corner's; the search
// by its corner refuses it.
TEST(Etikettplats, VidHörnetIntePåAnnatHörn) {
    Etikettplatser p(0, 0, 6000);
    p.Linje(1000, 3000, 1600, 3000);
    p.Linje(1600, 3000, 1000, 1000);
    p.Linje(1000, 1000, 1000, 3000);
    // The corner (1000, 3000); its text wished on the bisector, over the
    // sides: the box (200 by 200) fits the triangle only far up it.
    const Etikettruta önskad{1100, 2800, 200, 200};
    p.Ta({1030, 2500, 200, 470});   // a side text in the bottom of the triangle
    const auto avstånd = [](const Etikettruta& r, double x, double y) {
        return std::hypot(r.MittX() - x, r.MittY() - y);
    };
    const std::optional<Etikettruta> fri = p.Sök(önskad, 1500);
    ASSERT_TRUE(fri);
    EXPECT_LT(avstånd(*fri, 1600, 3000), avstånd(*fri, 1000, 3000));
    const std::optional<Etikettruta> vid = p.SökVidHörnet(önskad, 1000, 3000, 1500);
    ASSERT_TRUE(vid);
    for (const auto& [x, y] : {std::pair{1600.0, 3000.0}, std::pair{1000.0, 1000.0}})
        EXPECT_LT(avstånd(*vid, 1000, 3000) + vid->h / 4, avstånd(*vid, x, y)) << x << "," << y;
    // A box one twip past the middle line between the two corners (x =
    // 1300) names the next corner.
    const std::vector<Hörnpunkt> hörn = p.Hörn();
    EXPECT_EQ(hörn.size(), 3u);
    EXPECT_FALSE(NärmastHörnet({1301 - 50, 2900 - 50, 100, 100}, {1000, 3000}, hörn, 3));
    EXPECT_TRUE(NärmastHörnet({1100 - 50, 2900 - 50, 100, 100}, {1000, 3000}, hörn, 3));
}

// A corner too small for its text beyond its arc: no place in the angle is
// free, so the text stands outside it by its corner with a leader from the
// arc that crosses no side but a leg.
TEST(Etikettplats, LedareFrånBågenTillEnFriPlats) {
    Etikettplatser p(0, 0, 6000);
    p.Linje(3000, 3000, 3600, 3000);
    p.Linje(3000, 3000, 3000, 2400);
    p.Linje(3600, 3000, 3000, 2400);
    p.Båge(3000, 3000, 300, 0, 3.14159265 / 2);
    // Inside the triangle, beyond the arc.
    const auto iTriangeln = [](const Etikettruta& r) {
        return r.MittX() > 3000 && r.MittY() < 3000 && r.MittX() - r.MittY() < 600 &&
               std::hypot(r.MittX() - 3000, r.MittY() - 3000) > 300;
    };
    const Etikettruta önskad{3300, 2500, 200, 200};
    EXPECT_FALSE(p.SökVidHörnet(önskad, 3000, 3000, 800, {}, iTriangeln));
    const double v = 3.14159265 / 4;
    const std::optional<Etikettplatser::MedLedare> l =
        p.SökMedLedare(önskad, 3000, 3000, {{3000 + 300 * std::cos(v), 3000 - 300 * std::sin(v)}}, 800, 10);
    ASSERT_TRUE(l);
    const Etikettruta& r = l->ruta;
    EXPECT_FALSE(iTriangeln(r));
    EXPECT_TRUE(p.Fri(r));
    const double egen = std::hypot(r.MittX() - 3000, r.MittY() - 3000);
    EXPECT_LT(egen, std::hypot(r.MittX() - 3600, r.MittY() - 3000));
    EXPECT_LT(egen, std::hypot(r.MittX() - 3000, r.MittY() - 2400));
    // It starts on the arc, ends by the text and keeps off the third side.
    EXPECT_NEAR(std::hypot(l->x1 - 3000, l->y1 - 3000), 300, 1);
    const double px = std::clamp(l->x2, r.x, r.Höger()), py = std::clamp(l->y2, r.y, r.Nere());
    EXPECT_LT(std::hypot(px - l->x2, py - l->y2), 20);
    EXPECT_LT(l->x1 - l->y1, 600);
    EXPECT_LT(l->x2 - l->y2, 600);
}

}  // namespace
}  // namespace zok
