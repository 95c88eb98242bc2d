// The label placer: a label keeps its wished place when nothing is under
// it, and otherwise moves the least distance that frees it inside the
// square; the lines it names may cross it.

#include "core/etikettplats.h"

#include <gtest/gtest.h>

#include <cmath>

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

}  // namespace
}  // namespace zok
