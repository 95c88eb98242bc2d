#include "core/fel.h"
#include "core/geometri.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <array>
#include <cmath>

using namespace zok;

namespace {

TEST(Geometri, GraderOchRadianer) {
    EXPECT_FLOAT_EQ(GraderTillRad(180), 3.14159265f);
    EXPECT_FLOAT_EQ(RadTillGrader(3.14159265358979), 180.0f);
    EXPECT_FLOAT_EQ(RadTillGrader(GraderTillRad(37.5)), 37.5f);
}

TEST(Geometri, RiktningPåSidan) {
    const struct {
        int x, y;
        float grader;
    } fall[] = {
        {100, 0, 0},     {0, -100, 90},   {-100, 0, 180},  {0, 100, 270},  {100, 100, 315},
        {100, -100, 45}, {-100, -100, 135}, {-100, 100, 225}, {0, 0, 90},
    };
    for (const auto& f : fall)
        EXPECT_NEAR(Riktning(0, 0, f.x, f.y), f.grader, 1e-3) << f.x << "," << f.y;
    EXPECT_NEAR(Riktning(500, 500, 500, 900, true), 4.712389, 1e-6);
    EXPECT_NEAR(Riktning(10.4, 0, 110.4, 0), 0, 1e-6);   // coordinates rounded first
    EXPECT_THROW(Riktning(-30000, 0, 30000, 0), Överflöde);
}

TEST(Geometri, RiktningMellanOchMittVinkel) {
    EXPECT_NEAR(RiktningMellan(10, 350, true, true), 0, 1e-4);
    EXPECT_NEAR(RiktningMellan(350, 10, true, true), 0, 1e-4);
    EXPECT_NEAR(RiktningMellan(90, 90, true, true), 90, 1e-4);
    EXPECT_NEAR(RiktningMellan(90, 90, false, true), 270, 1e-4);
    EXPECT_NEAR(RiktningMellan(10, 100, true, true), 55, 1e-4);
    EXPECT_NEAR(RiktningMellan(10, 100, false, true), 235, 1e-4);
    EXPECT_NEAR(RiktningMellan(kHalvPi15, kPi15), 3 * kPi15 / 4, 1e-5);   // radians by default

    EXPECT_FLOAT_EQ(MittVinkel(350, 10, false), 360);
    EXPECT_FLOAT_EQ(MittVinkel(10, 350, false), 180);
    EXPECT_NEAR(MittVinkel(GraderTillRad(350), GraderTillRad(10), true), 2 * kPi15, 1e-5);
}

TEST(Geometri, AvståndTillLinjeMedTecken) {
    const struct {
        double px, py, x1, y1, x2, y2, avstånd;
    } fall[] = {
        {0, 0, 100, 0, 100, 500, -100},       // vertical line x = 100
        {200, 0, 100, 0, 100, 500, 100},
        {0, 50, 0, 100, 300, 100, -50},       // horizontal line y = 100, point above
        {0, 160, 0, 100, 300, 100, 60},
        {5, 0, 7, 3, 7, 3, -3},               // coinciding points: the horizontal rule
        {0, 10, 0, 0, 10, 10, -7.0710678},    // foot (5, 5) to the right of the point
        {10, 0, 0, 0, 10, 10, 7.0710678},
    };
    for (const auto& f : fall)
        EXPECT_NEAR(AvståndTillLinje(f.px, f.py, f.x1, f.y1, f.x2, f.y2), f.avstånd, 1e-4)
            << f.px << "," << f.py;
    EXPECT_FLOAT_EQ(Avstånd(0, 0, 3, 4), 5);
}

TEST(Geometri, VinklarUrPunkterOchSidor) {
    // A right angle comes out a little under 90 degrees.
    const float rät = VinkelMellanTrePunkter(300, 0, 0, 0, 0, 400, false);
    EXPECT_LT(rät, 90.0f);
    EXPECT_NEAR(rät, 90, 1e-3);
    EXPECT_NEAR(VinkelMellanTrePunkter(100, 0, 0, 0, -100, -100, false), 135, 1e-3);
    EXPECT_NEAR(VinkelMellanTrePunkter(100, 0, 0, 0, 50, 86.6025, true), kPi15 / 3, 1e-5);
    const float samma = VinkelMellanTrePunkter(0, 0, 0, 0, 100, 0, false);
    EXPECT_TRUE(std::isfinite(samma));

    const struct {
        double a, b, c;
        double grader;
    } sidor[] = {
        {2, 2, 2, 60}, {3, 4, 5, 90}, {5, 5, 1, 11.4783}, {2, 2, 3, 97.1808}, {3, 4, 7, 180},
    };
    for (const auto& s : sidor)
        EXPECT_NEAR(VinkelFrånSidor(s.a, s.b, s.c, true), s.grader, 1e-3) << s.c;
    EXPECT_NEAR(VinkelFrånSidor(2, 2, 3, false), 1.6961242, 1e-5);
    EXPECT_THROW(VinkelFrånSidor(0, 2, 3, true), DivisionMedNoll);
}

TEST(Geometri, PolärtOchSkärning) {
    EXPECT_NEAR(PolärX(0, 100, 50, 0), 150, 1e-4);
    EXPECT_NEAR(PolärY(90, 100, 0, 500), 400, 1e-4);   // up the page
    EXPECT_NEAR(PolärY(270, 100, 0, 500), 600, 1e-4);
    EXPECT_NEAR(PolärX(60, 200, 0, 0), 100, 1e-3);

    const struct {
        double k[8];
        float x, y;
    } fall[] = {
        {{0, 0, 10, 10, 0, 10, 10, 0}, 5, 5},
        {{0, 100, 200, 300, 0, 500, 100, 300}, 400.0f / 3, 700.0f / 3},
        {{100, 0, 100, 50, 0, 0, 10, 10}, 100, 100},      // the first line vertical
        {{0, 0, 10, 10, 250, -40, 250, 70}, 250, 250},    // the second line vertical
        {{0, 0, 0, 50, -10, 30, 10, 10}, 0, 20},          // vertical at x = 0
        {{0, 0, 10, 10, 0, 5, 10, 15}, 0, 0},              // parallel
        {{0, 0, 0, 10, 5, 0, 5, 10}, 0, 0},                // both vertical
    };
    for (const auto& f : fall) {
        const double* k = f.k;
        EXPECT_NEAR(SkärningX(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7]), f.x, 1e-3) << k[4];
        EXPECT_NEAR(SkärningY(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7]), f.y, 1e-3) << k[4];
    }
}

TEST(Geometri, CirkelVidAktuellPosition) {
    InspelningsYta yta;
    MedUt ut(yta);
    yta.SetCurrentX(500);
    yta.SetCurrentY(500);
    EXPECT_EQ(CirkelX(1000, 0), 1435);
    EXPECT_EQ(CirkelY(1000, 90), 565);
    EXPECT_EQ(CirkelX(1000, 180), 565);
    EXPECT_EQ(CirkelY(1000, 270), 1435);
    EXPECT_EQ(CirkelY(1000, 0), 1000);
    // r = 1001 * 0.87 / 2 = 435.435 -> 435; the centre 500.5 + 700 -> 1200 (halves to even).
    yta.SetCurrentX(700);
    EXPECT_EQ(CirkelX(1001, 0), 1635);
    EXPECT_EQ(CirkelX(1001, 180), 765);
}

// The four integer fields of "x£y£x£y".
std::array<double, 4> Punkter(const QString& text) {
    const QStringList f = text.split(QChar(char16_t(0xA3)));
    std::array<double, 4> p{};
    EXPECT_EQ(f.size(), 4) << text.toStdString();
    for (int i = 0; i < 4 && i < f.size(); ++i) {
        bool ok = false;
        p[static_cast<std::size_t>(i)] = f[i].toInt(&ok);
        EXPECT_TRUE(ok) << text.toStdString();
    }
    return p;
}

TEST(Geometri, TangeringspunkterPåEllipsen) {
    // A circle of radius 1000 about (2000, 2000) and tangents of slope 1 (rising
    // to the right on the page): the touching points lie near 135 and 315
    // degrees. The second point of each sampled line is rounded to whole
    // twips, which tilts it a little, so the points are only near the ideal.
    auto p = Punkter(Tangeringspunkter(0, 1000, 2000, 3000, 2000, 1, 1));
    const double r = 1000 / std::sqrt(2.0);
    if (p[1] > p[3]) std::swap(p[0], p[2]), std::swap(p[1], p[3]);
    EXPECT_NEAR(p[0], 2000 - r, 80);
    EXPECT_NEAR(p[1], 2000 - r, 80);
    EXPECT_NEAR(p[2], 2000 + r, 80);
    EXPECT_NEAR(p[3], 2000 + r, 80);
    for (int i : {0, 2}) EXPECT_NEAR(std::hypot(p[i] - 2000, p[i + 1] - 2000), 1000, 3);

    // A flat ellipse (half-axes 1000 and 500) and a slope of 0, taken as 0.001:
    // the top and the bottom of the ellipse.
    p = Punkter(Tangeringspunkter(0, 1000, 2000, 3000, 2000, 0.5, 0));
    if (p[1] > p[3]) std::swap(p[0], p[2]), std::swap(p[1], p[3]);
    EXPECT_NEAR(p[0], 2000, 50);
    EXPECT_NEAR(p[1], 1500, 1);
    EXPECT_NEAR(p[2], 2000, 50);
    EXPECT_NEAR(p[3], 2500, 1);
}

// The search as a plain walk of 0.000001 steps in single precision.
float Stegvis(float x, bool sinus) {
    float t = 0;
    for (;;) {
        t = static_cast<float>(static_cast<double>(t) + 0.000001);
        const double v = sinus ? std::sin(static_cast<double>(t)) : std::tan(static_cast<double>(t));
        if (static_cast<float>(v) >= x) return t;
    }
}

TEST(Geometri, ArcSinOchArcTanSomStegning) {
    EXPECT_NEAR(ArcSin(0.5), 0.5235988, 5e-6);
    EXPECT_NEAR(ArcTan(1), 0.7853982, 5e-6);
    EXPECT_NEAR(ArcSin(1), 1.5706, 1e-4);
    EXPECT_FLOAT_EQ(ArcSin(0), 0.000001f);
    EXPECT_FLOAT_EQ(ArcTan(-3), 0.000001f);
    // The same grid point as the walk, across binades of t.
    for (float x : {1e-7f, 0.0009f, 0.1f, 0.25f, 0.5f, 0.70710678f, 0.8f, 0.9f, 0.99f, 0.9999f, 1.0f})
        EXPECT_EQ(ArcSin(x), Stegvis(x, true)) << x;
    for (float x : {0.01f, 0.2679f, 0.5f, 1.0f, 1.7320508f, 3.0f, 57.29f, 5000.0f})
        EXPECT_EQ(ArcTan(x), Stegvis(x, false)) << x;
    // A sine above 1 is never reached; a huge tangent gives the last angle before
    // the right angle.
    EXPECT_THROW(ArcSin(1.01), OgiltigtArgument);
    EXPECT_NEAR(ArcTan(1e9), 1.5707963, 2e-6);
    EXPECT_LT(ArcTan(1e9), 1.5707964f);
}

}  // namespace
