#include "typeset/ordlangd.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

using namespace zok;

// At 12 points a character of the recording surface is 120 twips wide, 90
// one size step down and 67.5 two steps down; TextHeight("H") is 276.
TEST(Ordlängd, BredderAvMarkeradeOrd) {
    InspelningsYta ut;
    ut.SetFontSize(12);
    MedUt med(ut);
    struct Fall {
        const char* ord;
        Långt bredd;
    };
    for (const Fall& f : {
             Fall{"", 0},
             Fall{"ÓÒ^»#", 0},            // codes only
             Fall{"abc", 360},
             // A bar keeps 30 twips at 9 points before it and after it (its
             // round end and the clear room), 22.5 at 6.75 points.
             Fall{"ß12÷3¶", 30 + 180},    // the wider numerator at 9 points
             Fall{"ß1÷23¶", 30 + 180},    // the wider denominator
             Fall{"ß1÷2¶+3", 30 + 90 + 30 + 240},   // text after the fraction at full size
             Fall{"ßß12÷3¶÷4¶+5", 30 + 22 + 135 + 23 + 30 + 240},  // after the wider outer numerator (22.5 rounds to 22 and to 210)
             Fall{"x^2»", 120 + 90},
             Fall{"® 3¤", 132 + 120 + 120},    // the radical and the blank index
             Fall{"xÍ", 120},             // a trailing advance does not count
             Fall{"x®", 240},             // a root never closed is plain text
             Fall{"Íx", 360 + 120},
             Fall{"Ìx", 360 + 120},       // "Ì" counts "lim" as "Í" does
             Fall{"ƒx", 83 + 120},        // 0.3 x 276
             Fall{"`x", 83 + 120},
             Fall{"éx", 240},             // signs count their own character
         }) {
        EXPECT_EQ(Ordlängd(QString::fromUtf8(f.ord)), f.bredd) << f.ord;
        EXPECT_EQ(ut.FontSize(), 12.0f) << f.ord;
    }
    ut.SetFontSize(10.5);
    ut.SetFontBold(true);
    EXPECT_EQ(Ordlängd(QString::fromUtf8("ß1÷2¶")), 101);   // 22 (22.5 to the even) + 78.75
    EXPECT_EQ(ut.FontSize(), 10.5f);
    EXPECT_TRUE(ut.FontBold());
    EXPECT_TRUE(ut.Logg().empty());
}
