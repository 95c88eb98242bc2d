#include "typeset/nivaer.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

using namespace zok;

TEST(Nivåsträng, ExempelFrånMarkeringen) {
    struct Fall {
        const char* text;
        const char* nivåer;
    };
    for (const Fall& f : {
             Fall{"", ""},
             Fall{"ßa÷b¶", "11220"},
             Fall{"x^2»", "0110"},
             Fall{"x¿1«", "0220"},
             Fall{"ßßa÷b¶÷c¶", "133441220"},
             Fall{"ßx^2»÷y¶", "11331220"},
             Fall{"^^^", "133"},           // no third step
             Fall{"÷¶»«", "0000"},          // closing codes on the base line are passed over
             Fall{"Íab", "111"},
             Fall{"Ìab", "222"},
             Fall{"ßa÷Íb¶", "112111"},       // "Í" sets level 1 outright
             Fall{"ßa÷ßb÷c¶¶", "112556620"},
         }) {
        EXPECT_EQ(NivåSträng(QString::fromUtf8(f.text)), QString::fromUtf8(f.nivåer)) << f.text;
    }
    // No length limit: a long text is read to its end.
    EXPECT_EQ(NivåSträng(QString(300, QLatin1Char('a')) + QString::fromUtf8("^2»")).size(), 303);
}

TEST(Nivåsträng, MaskOchIndexFörBråkdelar) {
    // The outer numerator of ß ß a ÷ b ¶ ÷ c ¶ holds the levels 1, 3, 4.
    const QString nivåer = NivåSträng(QString::fromUtf8("ßßa÷b¶÷c¶"));
    const auto täljare = NivåerI(QStringView(nivåer).left(6));
    EXPECT_EQ(NivåMask(täljare), 13);
    EXPECT_EQ(NivåIndex(13), 14);
    EXPECT_EQ(NivåIndex(NivåMask(NivåerI(u"33"))), 15);
    EXPECT_EQ(NivåIndex(NivåMask(NivåerI(u"44"))), 12);

    EXPECT_EQ(NivåMask(true, false, true, false, false, true), 1 + 4 + 32);
    struct Fall {
        int mask, index;
    };
    for (const Fall& f : {Fall{0, 11}, Fall{1, 13}, Fall{5, 13}, Fall{9, 14}, Fall{13, 14},
                          Fall{4, 15}, Fall{8, 12}, Fall{2, 8}, Fall{34, 8}, Fall{18, 7},
                          Fall{50, 7}, Fall{16, 8}, Fall{32, 4}, Fall{3, 0}, Fall{63, 0}})
        EXPECT_EQ(NivåIndex(static_cast<Byte>(f.mask)), f.index) << f.mask;
}

TEST(Nivåsträng, RotensTakOchGolv) {
    struct Fall {
        const char16_t* nivåer;
        int tak, golv;
    };
    for (const Fall& f : {
             Fall{u"0", 11, 5},        // plain radicand
             Fall{u"01120", 13, 3},    // a fraction
             Fall{u"0220", 8, 3},      // x with an index
             Fall{u"22", 8, 3},        // a root inside a denominator
             Fall{u"1334", 15, 8},
             Fall{u"0134", 15, 5},
             Fall{u"0256", 8, 1},
             Fall{u"05", 8, 2},
             Fall{u"", 0, 0},
         }) {
        const auto n = NivåerI(f.nivåer);
        EXPECT_EQ(RotTaknivå(n), f.tak) << QString::fromUtf16(f.nivåer).toStdString();
        EXPECT_EQ(RotGolvNivå(n), f.golv) << QString::fromUtf16(f.nivåer).toStdString();
    }
}
