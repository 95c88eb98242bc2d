/*
 * Checks the conversions that turn a figure's width and nominal sizes into text sizes, line widths
 * and positions, above all where halves are rounded and where limits cut in. Line widths also
 * depend on the shared Layout().Linjefaktor and on whether the current output is a printer, which
 * MedUt sets through its second argument.
 */
#include "core/fel.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

using namespace zok;

namespace {

TEST(Figurskala, TextstorlekHalvaTillJämnOchMinstFyra) {
    const struct {
        int bredd;
        double storlek;
        int punkter;
    } fall[] = {
        {8700, 3, 12}, {2700, 3, 4},  {9000, 6, 24}, {5625, 3, 8},  {5625, 5, 12},
        {9000, 2.5, 8}, {9000, 3.5, 16}, {0, 3, 4},  {9000, 0, 4},  {2250, 1, 4},
        {4500, 3, 6},
    };
    // The expected values fit width * size / 2250 with the size rounded first and 4 as the floor:
    // 5625 * 5 / 2250 is 12.5, so 12, and 9000 with 2.5 counts as size 2 and gives 8.
    for (const auto& f : fall)
        EXPECT_EQ(Textstorlek(f.bredd, f.storlek), f.punkter) << f.bredd << " " << f.storlek;
}

class FigurskalaLinjer : public ::testing::Test {
protected:
    // The tests change Linjefaktor, which would otherwise carry over into later tests.
    void TearDown() override { ÅterställLayout(); }
    InspelningsYta yta;
};

TEST_F(FigurskalaLinjer, SkrivarenSkalarMedBredden) {
    MedUt ut(yta, true);
    const struct {
        int bredd, tjocklek, faktor, bredd_ut;
    } fall[] = {
        {8700, 1, 1, 4}, {2700, 1, 1, 1}, {2700, 2, 1, 2}, {1000, 1, 1, 1}, {8700, 0, 1, 1},
        {8700, 1, 2, 8}, {2700, 1, 2, 2}, {2700, 2, 2, 4}, {1000, 1, 2, 2}, {5625, 1, 1, 2},
    };
    for (const auto& f : fall) {
        Layout().Linjefaktor = static_cast<Byte>(f.faktor);
        // The factor is applied after rounding and after the floor of 1: 2700 * 2 / 2250 is 2.4,
        // so 2, and doubled 4, where rounding last would give 5.
        EXPECT_EQ(Linjebredd(f.bredd, f.tjocklek), f.bredd_ut) << f.bredd << " " << f.tjocklek;
    }
}

TEST_F(FigurskalaLinjer, SkärmenBryrSigInteOmBredden) {
    MedUt ut(yta, false);
    for (int faktor : {1, 2}) {
        Layout().Linjefaktor = static_cast<Byte>(faktor);
        for (int bredd : {1000, 2700, 8700}) {
            EXPECT_EQ(Linjebredd(bredd, 2), 2 * faktor);
            EXPECT_EQ(Linjebredd(bredd, 3), 3 * faktor);
            // A thickness of 0 counts as 1.
            EXPECT_EQ(Linjebredd(bredd, 0), faktor);
        }
    }
    // A large factor from the print question: the widest width, not a failure.
    Layout().Linjefaktor = 100;
    // 3 * 100 is 300, above what a Byte holds, so the width stops at 255.
    EXPECT_EQ(Linjebredd(9000, 3), 255);
    Layout().Linjefaktor = 255;
    EXPECT_EQ(Linjebredd(9000, 1), 255);
}

TEST(Figurskala, FontstorlekSkalaByteOchInterpolera) {
    EXPECT_FLOAT_EQ(Fontstorlek(16), 6);
    EXPECT_FLOAT_EQ(Fontstorlek(8), 4);
    // 20 lies off the line n / 4 + 2 that the other four sizes follow, which would give 7.
    EXPECT_FLOAT_EQ(Fontstorlek(20), 9);
    EXPECT_FLOAT_EQ(Fontstorlek(12), 5);
    EXPECT_FLOAT_EQ(Fontstorlek(0), 2);

    EXPECT_EQ(SkalaByte(2, 2), 4);
    EXPECT_EQ(SkalaByte(2.5, 3), 6);   // the value is rounded first
    EXPECT_EQ(SkalaByte(3, 1.5), 4);   // 4.5 -> 4
    EXPECT_EQ(SkalaByte(5, 0.5), 2);   // 2.5 -> 2
    EXPECT_THROW(SkalaByte(200, 2), Överflöde);

    EXPECT_EQ(Interpolera(0, 10, 0, 1000, 5000), 1000);
    EXPECT_EQ(Interpolera(0, 10, 10, 1000, 5000), 5000);
    // A quarter of the way along the axis: 1000 + 0.25 * 4000 is 2000.
    EXPECT_EQ(Interpolera(0, 10, 2.5, 1000, 5000), 2000);
    EXPECT_EQ(Interpolera(0, 10, 5, 0, 5), 2);          // 2.5 -> 2
    EXPECT_EQ(Interpolera(-5, 5, 0, 4000, 1000), 2500);  // positions may run backwards
    EXPECT_EQ(Interpolera(0, 10, 15, 0, 100), 150);      // beyond the axis
    EXPECT_THROW(Interpolera(3, 3, 3, 0, 100), DivisionMedNoll);
}

}  // namespace
