// Which segments the index names for a box: every one that comes within its
// room of the box, wherever it lies (inside the square, beyond its edge,
// across it), and, with thousands of short ones, few besides.

#include "core/strackindex.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

namespace zok {
namespace {

struct Segment {
    double x1, y1, x2, y2, luft;
};

// Segments of every kind over a square of side 9000 at (500, 700): short
// segments, points, level and upright lines, long diagonals, some beyond the
// square's edges.
std::vector<Segment> Slumpa(std::size_t antal, unsigned frö) {
    std::mt19937 slump(frö);
    std::uniform_real_distribution<double> plats(-2000, 12000), bit(-60, 60), luft(0, 25);
    std::vector<Segment> ut;
    for (std::size_t i = 0; i < antal; ++i) {
        const double x = plats(slump), y = plats(slump);
        switch (i % 6) {
        case 0: ut.push_back({x, y, x, y, luft(slump)}); break;
        case 1: ut.push_back({x, y, x + 3000, y, luft(slump)}); break;
        case 2: ut.push_back({x, y, x, y - 2500, luft(slump)}); break;
        case 3: ut.push_back({x, y, plats(slump), plats(slump), luft(slump)}); break;
        default: ut.push_back({x, y, x + bit(slump), y + bit(slump), luft(slump)}); break;
        }
    }
    return ut;
}

// The room between a point and a box, the larger of the two distances
// across (0 inside).
double Avstånd(double px, double py, double xa, double ya, double xb, double yb) {
    const double dx = std::max({xa - px, px - xb, 0.0}), dy = std::max({ya - py, py - yb, 0.0});
    return std::max(dx, dy);
}

std::vector<std::size_t> Nämnda(const Sträckindex& index, double xa, double ya, double xb, double yb) {
    std::vector<std::size_t> ut;
    index.Nära(xa, ya, xb, yb, ut);
    return ut;
}

bool Nämnd(const std::vector<std::size_t>& nämnda, std::size_t i) {
    return std::binary_search(nämnda.begin(), nämnda.end(), i);
}

// A box reached by a point of a segment, closer than the segment's room
// (by a hair), names it: boxes at random, and boxes built beside a point of
// a segment just inside its room, for counts that read all, that build the
// grid and that build it again finer.
TEST(Sträckindex, NämnerVarjeSträckaSomNårRutan) {
    for (const std::size_t antal : {20u, 60u, 500u, 5000u}) {
        SCOPED_TRACE(antal);
        const std::vector<Segment> s = Slumpa(antal, static_cast<unsigned>(antal));
        Sträckindex index(500, 700, 9000);
        for (const Segment& g : s) index.Lägg(g.x1, g.y1, g.x2, g.y2, g.luft);
        ASSERT_EQ(index.Antal(), antal);
        std::mt19937 slump(7);
        std::uniform_real_distribution<double> plats(-1000, 11000), mått(0, 700), del(0, 1);
        // Random boxes against points along each segment.
        for (int f = 0; f < 60; ++f) {
            const double xa = plats(slump), ya = plats(slump), xb = xa + mått(slump), yb = ya + mått(slump);
            const auto nämnda = Nämnda(index, xa, ya, xb, yb);
            for (std::size_t i = 0; i < s.size(); ++i) {
                const Segment& g = s[i];
                for (int k = 0; k <= 400; ++k) {
                    const double t = k / 400.0;
                    if (Avstånd(g.x1 + t * (g.x2 - g.x1), g.y1 + t * (g.y2 - g.y1), xa, ya, xb, yb) < g.luft) {
                        EXPECT_TRUE(Nämnd(nämnda, i)) << "sträcka " << i << ", ruta " << f;
                        break;
                    }
                }
            }
        }
        // A small box whose corner lies just inside a segment's room of
        // one of its points, on either side.
        for (int f = 0; f < 2000; ++f) {
            const std::size_t i = static_cast<std::size_t>(f) % s.size();
            const Segment& g = s[i];
            const double t = del(slump);
            const double px = g.x1 + t * (g.x2 - g.x1), py = g.y1 + t * (g.y2 - g.y1);
            const double d = 0.999 * g.luft, sx = f % 2 ? 1 : -1, sy = f % 4 < 2 ? 1 : -1;
            const double xa = px + sx * d, ya = py + sy * d;
            const auto nämnda = Nämnda(index, xa, ya, xa + sx * 40, ya + sy * 40);
            EXPECT_TRUE(Nämnd(nämnda, i)) << "sträcka " << i << " vid t " << t;
        }
    }
}

// With thousands of short segments spread over the square a label's box
// names a few of them, not all.
TEST(Sträckindex, LitenRutaNämnerFå) {
    std::mt19937 slump(3);
    std::uniform_real_distribution<double> plats(0, 9000), bit(-30, 30);
    Sträckindex index(0, 0, 9000);
    for (int i = 0; i < 20000; ++i) {
        const double x = plats(slump), y = plats(slump);
        index.Lägg(x, y, x + bit(slump), y + bit(slump), 8);
    }
    std::size_t summa = 0;
    for (int f = 0; f < 100; ++f) {
        const double x = plats(slump), y = plats(slump);
        const auto nämnda = Nämnda(index, x, y, x + 600, y + 240);
        EXPECT_TRUE(std::adjacent_find(nämnda.begin(), nämnda.end()) == nämnda.end()) << "två gånger";
        summa += nämnda.size();
    }
    // The box and its room take some 0.2 % of the square.
    EXPECT_LT(summa / 100, 200u);
}

// A segment or a box that is not finite, and a square of no size: every
// segment is named.
TEST(Sträckindex, UtanÄndligPlatsNämnsAllt) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double oändlig = std::numeric_limits<double>::infinity();
    const std::vector<Segment> s = Slumpa(300, 11);
    Sträckindex index(0, 0, 9000), ingen(0, 0, 0);
    for (const Segment& g : s) {
        index.Lägg(g.x1, g.y1, g.x2, g.y2, g.luft);
        ingen.Lägg(g.x1, g.y1, g.x2, g.y2, g.luft);
    }
    index.Lägg(nan, 100, 200, 300, 5);
    index.Lägg(100, 100, oändlig, 100, 5);
    index.Lägg(100, 100, 200, 100, oändlig);
    const auto långt = Nämnda(index, -9e5, -9e5, -9e5 + 10, -9e5 + 10);
    for (std::size_t i = 300; i < 303; ++i) EXPECT_TRUE(Nämnd(långt, i)) << i;
    EXPECT_EQ(Nämnda(index, nan, 0, 100, 100).size(), 303u);
    EXPECT_EQ(Nämnda(index, 0, 0, oändlig, 100).size(), 303u);
    EXPECT_EQ(Nämnda(ingen, 10, 10, 20, 20).size(), 300u);
}

}  // namespace
}  // namespace zok
