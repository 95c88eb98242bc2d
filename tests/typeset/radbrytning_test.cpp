#include "typeset/radbrytning.h"

#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <optional>

using namespace zok;

// At 12 points every character of the recording surface, the blank
// included, is 120 twips wide.
namespace {

class Radbrytningar : public ::testing::Test {
protected:
    void SetUp() override {
        ut.SetFontSize(12);
        medUt.emplace(ut);
        Radbrytning().UttryckFörBrett = false;
    }
    // The rows of the table, entries joined with "|", rows 1..AntalRader().
    static QStringList Rader() {
        const Radtabell& t = Radbrytning();
        QStringList rader;
        for (int r = 1; r <= t.AntalRader(); ++r) {
            QStringList ord;
            for (int k = 1; k <= t.AntalOrd(r); ++k) ord << t.Rader(r, k);
            rader << ord.join(QLatin1Char('|'));
        }
        return rader;
    }
    static QStringList Dela(const char* text, Långt radlängd) {
        DelaText(QString::fromUtf8(text), radlängd);
        return Rader();
    }
    static QStringList L(std::initializer_list<const char*> rader) {
        QStringList l;
        for (const char* r : rader) l << QString::fromUtf8(r);
        return l;
    }

    InspelningsYta ut;
    std::optional<MedUt> medUt;
};

}  // namespace

TEST_F(Radbrytningar, OrdOchRader) {
    struct Fall {
        const char* text;
        Långt radlängd;
        QStringList rader;
    };
    for (const Fall& f : {
             Fall{"", 1000, {}},
             Fall{"ab cd", 1000, L({"ab| cd"})},
             // a word that would pass the width starts the next row without its blank
             Fall{"ab cd ef", 800, L({"ab| cd", "ef"})},
             Fall{"a   b  ", 1000, L({"a| b"})},             // runs of blanks collapse
             Fall{"ab \ncd", 1000, L({"ab", "cd"})},          // the row break of the texts
             Fall{"ab\ncd", 1000, L({"", "abcd"})},           // a bare line feed joins the words
             Fall{"ab \n \ncd", 1000, L({"ab", "", "cd"})},
             // a unit is one entry without its marks, measured as markup
             Fall{"x #a + b# y", 2000, L({"x| a + b| y"})},
             // "#" after a word closes it as a unit (x^2» is 210 wide, not 480),
             // and what follows is outside the unit
             Fall{"x^2»#y z", 700, L({"x^2»| y", "z"})},
             // a plain word wider than the row is cut into pieces that fit
             Fall{"abcdefg", 300, L({"ab", "cd", "ef", "g"})},
             // a unit left open at the end of the text is closed there
             Fall{"a #b c", 1000, L({"a| b c"})},
             // a line feed inside a unit starts a new row: the unit goes on
             // there, and the line feed is in no word
             Fall{"#a = b \nc = d# e", 2000, L({"a = b ", "c = d| e"})},
             Fall{"#x^2» \n \n", 2000, L({"x^2» ", " "})},
             Fall{"a #\nb# c", 2000, L({"a", "b| c"})},
         }) {
        EXPECT_EQ(Dela(f.text, f.radlängd), f.rader) << f.text;
        EXPECT_FALSE(Radbrytning().UttryckFörBrett) << f.text;
        EXPECT_FALSE(Radbrytning().RaderFulla) << f.text;
    }
    // Each call starts from an empty table.
    Dela("a b c d e f", 10000);
    EXPECT_EQ(Dela("x", 10000), L({"x"}));
    EXPECT_TRUE(Radbrytning().Rader(1, 2).isEmpty());
}

// A number and its groups of three, a number and its sign or unit, and a
// word and the stop or quote that ends it go onto the next row together
// when the row cannot hold them all. "1 000" takes 720 on an empty row
// (240 + 120 + 360): it moves at a row of 720 and is parted as any words
// are at 719; so is a value too long for any row.
TEST_F(Radbrytningar, TaletGårTillNästaRadMedSinaGrupperOchSittTecken) {
    struct Fall {
        const char* text;
        Långt radlängd;
        QStringList rader;
    };
    for (const Fall& f : {
             Fall{"x 1 000", 1000, L({"x", "1| 000"})},
             Fall{"x 1 000", 720, L({"x", "1| 000"})},
             Fall{"x 1 000", 719, L({"x| 1", "000"})},
             Fall{"ab 41 % av", 1000, L({"ab", "41| %", "av"})},
             Fall{"ab 12 cm.", 1000, L({"ab", "12| cm."})},
             Fall{"aaa bbb .", 1000, L({"aaa", "bbb| ."})},
             Fall{"aaa ´´bb´´.", 1000, L({"aaa", "´´bb´´."})},
             // what follows a unit with no blank between is its word
             Fall{"aaa #bbb#.", 1000, L({"aaa", "bbb| ."})},
             // a word too long for the row is cut before a number, not in
             // it, and not before its closing quote
             Fall{"1+2+3,45+6", 600, L({"1+2+", "3,45+", "6"})},
             Fall{"´´abcdefg´´", 600, L({"´´abc", "def", "g´´"})},
             // a number longer than a row is broken, nothing is lost
             Fall{"1 000 000 000", 800, L({"1| 000", "000", "000"})},
             // the text's own row break
             Fall{"1 \n000", 1000, L({"1", "000"})},
         }) {
        EXPECT_EQ(Dela(f.text, f.radlängd), f.rader) << f.text << " " << f.radlängd;
    }
}

TEST_F(Radbrytningar, FörBredEnhetStårEnsamOchFlaggas) {
    EXPECT_EQ(Dela("x #a + b# y", 500), L({"x", "a + b", "y"}));
    EXPECT_TRUE(Radbrytning().UttryckFörBrett);
    Radbrytning().UttryckFörBrett = false;
    // On an empty row it moves on and leaves the row empty.
    EXPECT_EQ(Dela("#a + b#", 500), L({"", "a + b"}));
    EXPECT_TRUE(Radbrytning().UttryckFörBrett);
    // Later texts do not clear the flag; the page writer does.
    Dela("x", 500);
    EXPECT_TRUE(Radbrytning().UttryckFörBrett);
}

TEST_F(Radbrytningar, BlankenMätsITextensStorlek) {
    // At 24 points a blank is 240 wide: "ab" takes 480 + 240, " cd" 720 more.
    ut.SetFontSize(24);
    EXPECT_EQ(Dela("ab cd", 1400), L({"ab", "cd"}));
    EXPECT_EQ(Dela("ab cd", 1440), L({"ab| cd"}));
}

TEST_F(Radbrytningar, TeckenBredareÄnRadenDelarInteResten) {
    ut.SättMätare([](const QString& t, const Ritläge&) {
        double b = 0;
        for (QChar c : t) b += c == QLatin1Char('W') ? 1000 : 120;
        return Textmått{b, 276};
    });
    EXPECT_EQ(Dela("abWcdef gh", 500), L({"", "abW", "cdef", "gh"}));
    // A row narrower than every character: words stay whole.
    EXPECT_EQ(Dela("abc de", 50), L({"", "abc", "de"}));
}

TEST_F(Radbrytningar, TabellensGränserHålls) {
    QString många;
    for (int i = 0; i < 250; ++i) många += QStringLiteral("a") + NyRad();
    DelaText(många, 1000);
    EXPECT_EQ(Radbrytning().AntalRader(), Radtabell::HögstaRad);
    EXPECT_TRUE(Radbrytning().RaderFulla);
    EXPECT_THROW(Radbrytning().Rader(201, 1), IndexFel);

    // More than 200 words in a row go on on the next row.
    DelaText(QStringLiteral("a ").repeated(250), 100000000);
    EXPECT_EQ(Radbrytning().AntalOrd(1), Radtabell::HögstaOrd);
    EXPECT_EQ(Radbrytning().AntalOrd(2), 50);
    EXPECT_EQ(Radbrytning().Rader(2, 1), QStringLiteral("a"));
    EXPECT_FALSE(Radbrytning().RaderFulla);
}

TEST_F(Radbrytningar, RadernasExtraUtrymme) {
    struct Fall {
        const char* text;
        std::vector<std::pair<int, int>> klasser;   // (above, below) of rows 1..
    };
    for (const Fall& f : {
             Fall{"ß1÷2¶ \nx^2» \nx¿1« \nßß1÷2¶÷3¶ \nÍ #ßa÷b¶# \nÌx \nÓSvar:Ò 5 \nßa÷ßb÷c¶¶",
                  {{1, 1}, {1, 0}, {0, 1}, {3, 1}, {3, 0}, {0, 1}, {0, 0}, {1, 3}}},
             // a root anywhere gives every examined row without a raised part 1 above
             Fall{"x¿1« \n® 2¤ \nx^ß1÷2¶» \nabc", {{1, 1}, {1, 0}, {3, 0}, {0, 0}}},
         }) {
        DelaText(QString::fromUtf8(f.text), 9000);
        KollaMerPlatsRadHöjd();
        for (std::size_t r = 0; r < f.klasser.size(); ++r) {
            const int rad = static_cast<int>(r) + 1;
            EXPECT_EQ(Radbrytning().RadExtraÖver[rad], f.klasser[r].first) << f.text << " rad " << rad;
            EXPECT_EQ(Radbrytning().RadExtraUnder[rad], f.klasser[r].second) << f.text << " rad " << rad;
        }
    }
    // Rows beyond 25 are never classed.
    Radbrytning().RadExtraÖver[26] = 7;
    DelaText(QStringLiteral("x^2» \n").repeated(30), 9000);
    KollaMerPlatsRadHöjd();
    EXPECT_EQ(Radbrytning().RadExtraÖver[25], 1);
    EXPECT_EQ(Radbrytning().RadExtraÖver[26], 7);
}
