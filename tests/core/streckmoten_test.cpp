// Where strokes meet: for ends of every kind (a disc filled with rings, a
// crowd of short strokes of many widths, ends of no width, ends of no usual
// place or width, pairs of dots just inside and just outside their reach),
// which ends meet another and which strokes are joined, the same as
// comparing every end with every other.

#include "core/streckmoten.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>
#include <numeric>
#include <random>
#include <vector>

namespace zok {
namespace {

struct Figur {
    std::vector<Streckände> ändar;
    std::size_t streck = 0;
    void Streck(double x1, double y1, double x2, double y2, double halv) {
        ändar.push_back({x1, y1, halv, streck});
        ändar.push_back({x2, y2, halv, streck++});
    }
};

Figur Slumpa(unsigned frö) {
    Figur f;
    std::mt19937 slump(frö);
    // A disc filled with rings of 72 chords, the rings a stroke apart.
    for (double r = 90; r >= 1; r -= 4.8)
        for (int i = 0; i < 72; ++i) {
            const double a = 2 * std::numbers::pi * i / 72, b = 2 * std::numbers::pi * (i + 1) / 72;
            f.Streck(3000 + r * std::cos(a), 3000 - r * std::sin(a), 3000 + r * std::cos(b), 3000 - r * std::sin(b),
                     4.8);
        }
    // A crowd of short strokes of widths from none to sixteen times the
    // thinnest, close enough to meet by chance.
    const double halva[] = {7.5, 15, 22.5, 30, 120, 0, 0.5};
    std::uniform_real_distribution<double> plats(1000, 8000), längd(20, 400), riktning(0, 2 * std::numbers::pi);
    std::uniform_int_distribution<std::size_t> vilken(0, std::size(halva) - 1);
    for (int i = 0; i < 3000; ++i) {
        const double x = plats(slump), y = plats(slump), l = längd(slump), v = riktning(slump);
        f.Streck(x, y, x + l * std::cos(v), y + l * std::sin(v), halva[vilken(slump)]);
    }
    // A curve in chords through the crowd.
    for (int i = 0; i < 400; ++i) f.Streck(1000 + 2 * i, 1300 + 100 * std::sin(i / 20.0), 1002 + 2 * i,
                                           1300 + 100 * std::sin((i + 1) / 20.0), 7.5);
    // Pairs 5 apart (3 across, 4 down): meeting when the half widths add to
    // more than 5, not when they add to 5.
    f.Streck(5000, 5000, 5000, 4000, 2.5);
    f.Streck(5003, 5004, 5003, 6000, 2.5);
    f.Streck(6000, 5000, 6000, 4000, 2.5);
    f.Streck(6003, 6000 - 996, 6003, 6000, 2.5 + 1e-9);
    // Ends of no usual place or width.
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    f.Streck(nan, 1200, 1200, 1200, 7.5);
    f.Streck(1300, 1300, 1300, std::numeric_limits<double>::infinity(), 7.5);
    f.Streck(1e9, 1e9, 1400, 1400, 7.5);
    f.Streck(1500, 1500, 1510, 1510, nan);
    f.Streck(1600, 1600, 1610, 1600, 1e-5);
    f.Streck(1100, 1100, 1120, 1100, -3);
    f.Streck(5e8, 5e8, 5e8, 5e8 + 10, 1e8);
    return f;
}

// Every end with every other, and the groups joined through them.
Streckmöten Alla(const Figur& f) {
    Streckmöten ut{std::vector<char>(f.ändar.size(), 0), std::vector<std::size_t>(f.streck)};
    std::vector<std::size_t> rot(f.streck);
    std::iota(rot.begin(), rot.end(), std::size_t{0});
    const auto hitta = [&](std::size_t k) {
        while (rot[k] != k) k = rot[k];
        return k;
    };
    for (std::size_t i = 0; i < f.ändar.size(); ++i)
        for (std::size_t j = i + 1; j < f.ändar.size(); ++j) {
            const Streckände &a = f.ändar[i], &b = f.ändar[j];
            if (std::hypot(a.x - b.x, a.y - b.y) < a.halv + b.halv) {
                ut.möter[i] = ut.möter[j] = 1;
                rot[hitta(a.streck)] = hitta(b.streck);
            }
        }
    for (std::size_t k = 0; k < f.streck; ++k) ut.grupp[k] = hitta(k);
    return ut;
}

// Each stroke's group named by its first stroke.
std::vector<std::size_t> Första(const std::vector<std::size_t>& grupp) {
    std::vector<std::size_t> första(grupp.size(), std::numeric_limits<std::size_t>::max()), ut(grupp.size());
    for (std::size_t k = 0; k < grupp.size(); ++k) första.at(grupp[k]) = std::min(första.at(grupp[k]), k);
    for (std::size_t k = 0; k < grupp.size(); ++k) ut[k] = första.at(grupp[k]);
    return ut;
}

// Dots in pairs along a diagonal, each pair across it, a hair more or less
// than their reach apart, the pairs at every offset against a grid's cells.
Figur Prickpar() {
    Figur f;
    for (int i = 0; i < 3000; ++i) {
        const double t = 20000 + 23.7 * i, d = (i % 2 ? 2.01 : 1.99) * 7.5 / std::numbers::sqrt2;
        f.Streck(t, t, t, t, 7.5);
        f.Streck(t + d, t + d, t + d, t + d, 7.5);
    }
    return f;
}

TEST(Streckmöten, SammaSomVarjeÄndeMotVarjeAnnan) {
    for (const unsigned frö : {0u, 1u, 2u}) {
        SCOPED_TRACE(frö);
        const Figur f = frö == 0 ? Prickpar() : Slumpa(frö);
        const Streckmöten väntat = Alla(f);
        const Streckmöten fått = FinnStreckmöten(f.ändar, f.streck);
        ASSERT_EQ(fått.möter.size(), f.ändar.size());
        ASSERT_EQ(fått.grupp.size(), f.streck);
        std::size_t fel = 0, möter = 0;
        for (std::size_t i = 0; i < f.ändar.size(); ++i) {
            möter += väntat.möter[i] != 0;
            if ((fått.möter[i] != 0) != (väntat.möter[i] != 0) && ++fel <= 5)
                ADD_FAILURE() << "ände " << i << " (" << f.ändar[i].x << ", " << f.ändar[i].y << ")";
        }
        EXPECT_EQ(fel, 0u);
        // The random figures have both kinds in plenty.
        if (frö != 0) {
            EXPECT_GT(möter, f.ändar.size() / 3);
            EXPECT_LT(möter, f.ändar.size() - 1000);
        }
        const std::vector<std::size_t> g = Första(fått.grupp), v = Första(väntat.grupp);
        std::size_t olika = 0;
        for (std::size_t k = 0; k < f.streck; ++k)
            if (g[k] != v[k] && ++olika <= 5)
                ADD_FAILURE() << "streck " << k << " i grupp " << g[k] << ", inte " << v[k];
        EXPECT_EQ(olika, 0u);
    }
}

// Two ends 5 apart: half widths adding to 5 do not meet, to a hair more
// do.
TEST(Streckmöten, GränsenÄrDeBådaHalvaBredderna) {
    Figur f;
    f.Streck(5000, 5000, 5000, 4000, 2.5);
    f.Streck(5003, 5004, 5003, 6000, 2.5);
    f.Streck(6000, 5000, 6000, 4000, 2.5);
    f.Streck(6003, 5004, 6003, 6000, 2.5 + 1e-9);
    const Streckmöten m = FinnStreckmöten(f.ändar, f.streck);
    EXPECT_FALSE(m.möter[0]);
    EXPECT_FALSE(m.möter[2]);
    EXPECT_NE(m.grupp[0], m.grupp[1]);
    EXPECT_TRUE(m.möter[4]);
    EXPECT_TRUE(m.möter[6]);
    EXPECT_EQ(m.grupp[2], m.grupp[3]);
}

}  // namespace
}  // namespace zok
