/*
 * Checks the routines that turn numbers into Swedish words: cardinals, ordinals, fraction names,
 * clock times, months and weekdays, and the capital that starts a sentence. Tables pair inputs
 * with exact texts, blanks included, since some results begin or end with a blank that callers get
 * as it is. Out-of-range input is covered too, and the answer differs by routine: an empty text, a
 * wrap around the cycle or a typed error.
 */
#include "core/fel.h"
#include "core/taltillord.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

using namespace zok;

namespace {

struct Fall {
    double tal;
    bool en;
    const char* text;
};

// The text is built in groups of millions, thousands and the rest. The group words carry a blank
// after them even when nothing follows, so 1000 ends in one, while hundreds join directly to what
// comes next. The flag en changes a final ett to en and leaves the thousands alone: 1001 becomes
// ett tusen en.
TEST(TalTillOrd, GrundtalMedBlankerOchEnFlaggan) {
    const Fall fall[] = {
        {0, false, "noll"},
        {1, false, "ett"},
        {100, false, "etthundra"},
        {110, false, "etthundratio"},
        {310, false, "trehundratio"},
        {345, false, "trehundrafyrtiofem"},
        {1000, false, "ett tusen "},
        {1234, false, "ett tusen tvåhundratrettiofyra"},
        {21000, false, "tjugoett tusen "},
        {1005, false, "ett tusen fem"},
        {1000000, false, "en million "},
        {2000000, false, "två millioner "},
        {1000001, false, "en million ett"},
        {999999999, false, "niohundranittionio millioner niohundranittionio tusen niohundranittionio"},
        {1, true, "en"},
        {21, true, "tjugoen"},
        {301, true, "trehundraen"},
        {1001, true, "ett tusen en"},
        {1000, true, "ett tusen "},
        {11, true, "elva"},
        {0, true, "noll"},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(TalTillText(f.tal, f.en), QString::fromUtf8(f.text)) << f.tal << " en=" << f.en;
}

// Zero is empty below a thousand but noll below twenty, so that 1000 does not end in a spoken
// zero. TiotalTillText takes the tens digit, 8 for åttio, and gives nothing for 1, because ten to
// nineteen have words of their own in UnderTjugoTillText.
TEST(TalTillOrd, DelarnaUnderTusen) {
    EXPECT_EQ(UnderTusenTillText(0), QString());
    EXPECT_EQ(UnderTusenTillText(40), QStringLiteral("fyrtio"));
    EXPECT_EQ(UnderTusenTillText(4021), QStringLiteral("tjugoett"));   // last three digits
    EXPECT_EQ(UnderTjugoTillText(0), QStringLiteral("noll"));
    EXPECT_EQ(UnderTjugoTillText(18), QStringLiteral("arton"));
    EXPECT_EQ(UnderTjugoTillText(20), QString());
    EXPECT_EQ(UnderTjugoTillText(-1), QString());
    EXPECT_EQ(TiotalTillText(1), QString());
    EXPECT_EQ(TiotalTillText(8), QString::fromUtf8("åttio"));
    EXPECT_EQ(TiotalTillText(10), QString());
}

// Names exist for 1 to 99, and just the last part takes the ordinal form, as in tjugoförsta. Other
// values up to 255 give an empty text, but 256 raises an error. 2.5 is read as 2.
TEST(TalTillOrd, Ordningstal) {
    const std::pair<double, const char*> fall[] = {
        {1, "första"},   {2, "andra"},        {19, "nittonde"},      {20, "tjugonde"},
        {21, "tjugoförsta"}, {32, "trettioandra"}, {80, "åttionde"}, {99, "nittionionde"},
        {0, ""},         {100, ""},           {255, ""},             {2.5, "andra"},
    };
    for (const auto& [tal, text] : fall) EXPECT_EQ(Ordningstal(tal), QString::fromUtf8(text)) << tal;
    EXPECT_THROW(Ordningstal(256), Överflöde);
}

TEST(TalTillOrd, Bråkdelar) {
    // ental picks the singular. The plural usually adds ar to del, but 1 and 2 have their own
    // words, hela and halvor.
    const struct {
        double nämnare;
        bool ental;
        const char* text;
    } fall[] = {
        {1, false, "hela"},          {1, true, "hel"},
        {2, false, "halvor"},        {3, false, "tredjedelar"},
        {3, true, "tredjedel"},      {27, false, "tjugosjundedelar"},
        {36, true, "trettiosjätteedel"},  {100, false, "hundradelar"},
        {1000, true, "tusendel"},    {10000000, false, "tiomilliondelar"},
        // No name: nothing, not a bare plural ending.
        {0, false, ""},              {38, false, ""},  {99, true, ""},
    };
    for (const auto& f : fall)
        EXPECT_EQ(DelarText(f.nämnare, f.ental), QString::fromUtf8(f.text)) << f.nämnare;
}

TEST(TalTillOrd, Klockslag) {
    // Near the half hour the time is told from the half, which names the coming hour: 3:35 is 35 -
    // 30 = 5 minutes past halv fyra, and the parenthesis gives the plain form, 60 - 35 = 25
    // minutes to four. At 20 and 40 minutes the plain form stands alone. Hour 0 reads as tolv.
    const struct {
        int h, m;
        const char* text;
    } fall[] = {
        {3, 0, "tre"},
        {0, 0, "tolv"},
        {3, 1, "en minut över tre"},
        {3, 5, "fem minuter över tre"},
        {3, 15, " kvart över tre"},
        {3, 20, "tjugo minuter över tre"},
        {3, 25, "fem minuter i halv fyra (tjugofem minuter över tre)"},
        {3, 29, "en minut i halv fyra (tjugonio minuter över tre)"},
        {3, 30, " halv fyra"},
        {11, 30, " halv tolv"},
        {3, 31, "en minut över halv fyra (tjugonio minuter i fyra)"},
        {3, 35, "fem minuter över halv fyra (tjugofem minuter i fyra)"},
        {3, 45, " kvart i fyra"},
        {3, 50, "tio minuter i fyra"},
        {3, 59, "en minut i fyra"},
        {11, 40, "tjugo minuter i tolv"},
        {0, 25, "fem minuter i halv ett (tjugofem minuter över tolv)"},
        {3, 60, ""},
    };
    for (const auto& f : fall)
        EXPECT_EQ(KlockslagText(f.h, f.m), QString::fromUtf8(f.text)) << f.h << ":" << f.m;
    // A false third argument leaves out the parenthesis.
    EXPECT_EQ(KlockslagText(3, 25, false), QStringLiteral("fem minuter i halv fyra"));
    EXPECT_EQ(KlockslagText(3, 35, false), QString::fromUtf8("fem minuter över halv fyra"));
}

TEST(TalTillOrd, KlockslagMedDelAvDygnet) {
    // The part of the day follows the hour given, not the hour named: 5:59 is a minute to six but
    // still på natten, while 6:00 is på morgonen. The hour itself is spoken on a twelve-hour
    // clock, so 15:15 names tre.
    const struct {
        int h, m;
        const char* text;
    } fall[] = {
        {15, 15, " kvart över tre  på eftermiddagen"},
        {12, 30, " halv ett  på dagen"},
        {0, 0, "tolv  på natten"},
        {23, 45, " kvart i tolv  på kvällen"},
        {12, 0, "tolv  på dagen"},
        {11, 0, "elva  på dagen"},
        {18, 0, "sex  på kvällen"},
        {5, 59, "en minut i sex  på natten"},
        {6, 0, "sex  på morgonen"},
        {7, 59, "en minut i åtta  på morgonen"},
        {8, 0, "åtta  på förmiddagen"},
        {10, 0, "tio  på förmiddagen"},
        {14, 0, "två  på dagen"},
        {17, 0, "fem  på eftermiddagen"},
    };
    for (const auto& f : fall)
        EXPECT_EQ(KlockslagTillText(f.h, f.m), QString::fromUtf8(f.text)) << f.h << ":" << f.m;
    EXPECT_EQ(KlockslagTillText(15, 25, false), QStringLiteral("fem minuter i halv fyra  på eftermiddagen"));
    EXPECT_EQ(KlockslagTillText(24, 0), QStringLiteral("tolv "));   // no part of the day
}

TEST(TalTillOrd, MånadOchVeckodagGårRunt) {
    // Numbers outside the cycle wrap in both directions: 13 - 12 = 1 and -11 + 12 = 1 are both
    // januari. The % operator keeps the sign of a negative number, so a bare remainder would miss
    // the second.
    const std::pair<double, const char*> månader[] = {
        {1, "januari"}, {12, "december"}, {0, "december"}, {13, "januari"},
        {24, "december"}, {-11, "januari"}, {-12, "december"}, {5, "maj"}};
    for (const auto& [n, text] : månader) EXPECT_EQ(Månad(n), QString::fromUtf8(text)) << n;
    const std::pair<double, const char*> dagar[] = {
        {1, "måndag"}, {7, "söndag"}, {0, "söndag"}, {8, "måndag"}, {-7, "söndag"}, {6, "lördag"}};
    for (const auto& [n, text] : dagar) EXPECT_EQ(VeckoDag(n), QString::fromUtf8(text)) << n;
}

TEST(TalTillOrd, VersalFörst) {
    // Å, Ä and Ö are raised like a to z, while é and digits stay as they are.
    const std::pair<const char*, const char*> fall[] = {
        {"ö", "Ö"},     {"åtta", "Åtta"}, {"ärt", "Ärt"}, {"tre", "Tre"},
        {"Tre", "Tre"}, {"1a", "1a"},     {"é", "é"},     {"z", "Z"}};
    for (const auto& [in, ut] : fall)
        EXPECT_EQ(VersalFörst(QString::fromUtf8(in)), QString::fromUtf8(ut)) << in;
    // There must be a first character, so an empty text is an error.
    EXPECT_THROW(VersalFörst(QString()), OgiltigtArgument);
}

}  // namespace
