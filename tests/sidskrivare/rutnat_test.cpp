/*
 * Draws grids with Rutnät on a recording surface made current by MedUt, then reads the logged
 * lines back to check their count, positions, the surface state left behind and the exceptions for
 * bad arguments.
 */
#include "typeset/rutnat.h"

#include "core/fel.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zok;

namespace {

struct Linjer {
    std::vector<Ritning> lodräta, vågräta;
};

// Splits the logged lines by exact coordinate equality, keeping drawing order, so the tests can
// index them from left to right and top to bottom; slanted lines are dropped.
Linjer Dela(const InspelningsYta& ut) {
    Linjer l;
    for (const Ritning& r : ut.Logg()) {
        if (r.slag != Ritslag::Linje) continue;
        if (r.x1 == r.x2) l.lodräta.push_back(r);
        else if (r.y1 == r.y2) l.vågräta.push_back(r);
    }
    return l;
}

}  // namespace

TEST(Rutnät, TolvRutorFrånAktuellaLäget) {
    InspelningsYta ut;
    MedUt med(ut);
    ut.SetCurrentX(1000);
    // Width 5 and an opaque font differ from the values expected after the call, so the closing
    // checks prove that Rutnät sets both itself.
    ut.SetCurrentY(2000);
    ut.SetDrawWidth(5);
    ut.SetFontTransparent(false);
    Rutnät(9000);
    const Linjer l = Dela(ut);
    ASSERT_EQ(l.lodräta.size(), 13u);
    ASSERT_EQ(l.vågräta.size(), 13u);
    for (int i = 0; i <= 12; ++i) {
        const Ritning& v = l.lodräta[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(v.x1, 1000 + 750 * i);
        EXPECT_DOUBLE_EQ(v.y1, 2000);
        EXPECT_DOUBLE_EQ(v.y2, 11000);
        const Ritning& h = l.vågräta[static_cast<std::size_t>(i)];
        EXPECT_DOUBLE_EQ(h.y1, 2000 + 750 * i);
        EXPECT_DOUBLE_EQ(h.x1, 1000);
        EXPECT_DOUBLE_EQ(h.x2, 10000);
        EXPECT_EQ(h.läge.linjebredd, 1);
    }
    EXPECT_EQ(ut.CurrentX(), 1000.0f);
    EXPECT_EQ(ut.CurrentY(), 2000.0f);
    EXPECT_EQ(ut.DrawWidth(), 1);
    EXPECT_TRUE(ut.FontTransparent());
}

TEST(Rutnät, AntaletRutor) {
    InspelningsYta ut;
    MedUt med(ut);
    Rutnät(3000, 1);   // the outline only
    EXPECT_EQ(Dela(ut).lodräta.size(), 2u);
    EXPECT_EQ(Dela(ut).vågräta.size(), 2u);
    // Dela reads the whole log, so the outline's lines must go first.
    ut.TömLogg();
    Rutnät(2999.5, 3);   // the side is a whole number, halves to even
    EXPECT_DOUBLE_EQ(Dela(ut).lodräta.back().x1, 3000);
    EXPECT_THROW(Rutnät(3000, 0), DivisionMedNoll);
    EXPECT_THROW(Rutnät(3000, 256), Överflöde);
    EXPECT_THROW(Rutnät(40000), Överflöde);
}
