// The part-whole-percent triangle of the geometry figures.

#include "figures/utgeometri.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <vector>

namespace zok {
namespace {

// Fourteen decimals are enough here, since the arc angles are compared to within 1e-9.
constexpr double kPi = 3.14159265358979;

// With the fixed metrics of the recording surface a character is
// size x 10 twips wide.
class DelHelaProcent : public ::testing::Test {
protected:
    InspelningsYta yta;
    // Declared after yta because it is built from it; members are destroyed in reverse order, so
    // it also goes before the surface does.
    MedUt ut{yta};

    void Rita(double x0, double y0, double W, const QString& sökt) {
        // One test draws several figures on the same surface; without emptying the log, the counts
        // of 4 and 6 lines would include earlier figures.
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        UTGeometri().DelHelaProcentTriangel(W, sökt);
    }
    // Keeps the order of drawing, which the tests rely on when they index lines, arcs and texts.
    std::vector<Ritning> Av(Ritslag slag) const {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == slag) r.push_back(d);
        return r;
    }
};

// The direction counts: the same line drawn from its other end fails.
void LinjeLika(const Ritning& r, double x1, double y1, double x2, double y2) {
    EXPECT_NEAR(r.x1, x1, 0.01);
    EXPECT_NEAR(r.y1, y1, 0.01);
    EXPECT_NEAR(r.x2, x2, 0.01);
    EXPECT_NEAR(r.y2, y2, 0.01);
}

TEST_F(DelHelaProcent, GeometrinVid7000) {
    Rita(0, 0, 7000, QString());
    // A = (3500, 1400), L = (1050, 5600), R = (5950, 5600); a = 303, b = 525, c = 606, d = 350.
    const auto linjer = Av(Ritslag::Linje);
    ASSERT_EQ(linjer.size(), 4u);
    // The offsets are whole twips: 350 · √3 / 2 is 303.11, and the tolerance of 0.01 accepts only
    // 303.
    LinjeLika(linjer[0], 3500 - 303, 1400 + 525, 1050 + 303, 5600 - 525);
    LinjeLika(linjer[1], 1050 + 606, 5600, 5950 - 606, 5600);
    LinjeLika(linjer[2], 3500 + 303, 1400 + 525, 5950 - 303, 5600 - 525);
    // The crossbar lies at 0.6 of the width and runs from 0.3 to 0.7 of it, stopping short of both
    // sloping sides.
    LinjeLika(linjer[3], 2100, 4200, 4900, 4200);
    EXPECT_EQ(linjer[0].läge.linjebredd, 2);  // from 1.56

    struct Båge {
        double x, y, start, slut;
    };
    // Each arc rounds a corner between the shortened sides: the top centre is 2 · 350 below A, at
    // y 2100. The right corner's arc passes angle 0, so it is drawn in two pieces, the first
    // ending just below 2π.
    const Båge bågar[] = {{3500, 2100, kPi / 6, 5 * kPi / 6},
                          {1656, 5250, 5 * kPi / 6, 3 * kPi / 2},
                          {5344, 5250, 3 * kPi / 2, 6.28004371452599},
                          {5344, 5250, 0, kPi / 6}};
    const auto cirklar = Av(Ritslag::Cirkel);
    ASSERT_EQ(cirklar.size(), 4u);
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(cirklar[i].x1, bågar[i].x, 0.01) << i;
        EXPECT_NEAR(cirklar[i].y1, bågar[i].y, 0.01) << i;
        EXPECT_DOUBLE_EQ(cirklar[i].radie, 350) << i;
        // Both angles are optional and are dereferenced below, so a full circle must stop the test
        // here.
        ASSERT_TRUE(cirklar[i].start && cirklar[i].slut) << i;
        EXPECT_NEAR(*cirklar[i].start, bågar[i].start, 1e-9) << i;
        EXPECT_NEAR(*cirklar[i].slut, bågar[i].slut, 1e-9) << i;
    }

    // The texts centred on x 3500, in comic sans ms at 1.4 * 24 * 7000 / 9000.
    const auto texter = Av(Ritslag::Text);
    ASSERT_EQ(texter.size(), 2u);
    EXPECT_EQ(texter[0].text, QStringLiteral("Delen"));
    EXPECT_EQ(texter[1].text, QString::fromUtf8("0,pp ·  Hela"));
    const double storlek = 1.4 * 24 * 7000 / 9000.0;
    EXPECT_NEAR(texter[0].läge.storlek, storlek, 1e-4);
    EXPECT_EQ(texter[0].läge.typsnitt, QStringLiteral("comic sans ms"));
    // Five characters at size 26.13 are 1306.67 twips wide, so the text starts at 2846.67.
    EXPECT_NEAR(texter[0].x1, 3500 - 5 * storlek * 10 / 2, 0.01);
    EXPECT_NEAR(texter[0].y1, 3360, 0.01);
    EXPECT_NEAR(texter[1].x1, 3500 - 12 * storlek * 10 / 2, 0.01);
    EXPECT_NEAR(texter[1].y1, 4410, 0.01);
    // Drawing must leave the current position where it started.
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 0);
}

TEST_F(DelHelaProcent, KryssetÖverDetSökta) {
    struct Fall {
        const char* sökt;
        double l1[4], l2[4];
    };
    // Fractions of the width from the position.
    const Fall fall[] = {
        {"d", {0.38, 0.5, 0.62, 0.57}, {0.38, 0.58, 0.62, 0.5}},
        {"P", {0.28, 0.66, 0.47, 0.74}, {0.28, 0.74, 0.47, 0.66}},
        {"Hela", {0.53, 0.65, 0.72, 0.73}, {0.53, 0.73, 0.72, 0.65}},
    };
    const double x0 = 1000, y0 = 500, W = 9000;
    for (const Fall& f : fall) {
        Rita(x0, y0, W, QString::fromUtf8(f.sökt));
        const auto linjer = Av(Ritslag::Linje);
        ASSERT_EQ(linjer.size(), 6u) << f.sökt;
        // The cross comes after the triangle's four lines, hence indexes 4 and 5. For "d" the
        // first stroke starts at (4420, 5000) and ends at (6580, 5630).
        LinjeLika(linjer[4], x0 + f.l1[0] * W, y0 + f.l1[1] * W, x0 + f.l1[2] * W, y0 + f.l1[3] * W);
        LinjeLika(linjer[5], x0 + f.l2[0] * W, y0 + f.l2[1] * W, x0 + f.l2[2] * W, y0 + f.l2[3] * W);
        EXPECT_FLOAT_EQ(yta.CurrentX(), x0);
        EXPECT_FLOAT_EQ(yta.CurrentY(), y0);
    }
    // An empty, blank or unmatched text gives the triangle without a cross.
    for (const char* sökt : {"", " ", "x", "5", "Ödla"}) {
        Rita(x0, y0, W, QString::fromUtf8(sökt));
        EXPECT_EQ(Av(Ritslag::Linje).size(), 4u) << sökt;
    }
}

TEST_F(DelHelaProcent, SmalaFigurer) {
    Rita(0, 0, 4000, QStringLiteral("h"));
    EXPECT_EQ(Av(Ritslag::Linje).front().läge.linjebredd, 1);   // 2 * 4000 / 9000 is below 1
    EXPECT_NEAR(yta.FontSize(), 1.4 * 24 * 4000 / 9000.0, 1e-4);
    Rita(0, 0, 1200, QStringLiteral("h"));
    // The base size 3.2 is raised to 4 before the factor 1.4, which gives 5.6.
    EXPECT_FLOAT_EQ(yta.FontSize(), 5.6f);                        // 24 * 1200 / 9000 is below 4
    EXPECT_EQ(yta.DrawWidth(), 1);
}

}  // namespace
}  // namespace zok
