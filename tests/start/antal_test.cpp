// Counts typed by the teacher.
#include "start/antal.h"

#include <gtest/gtest.h>

#include "tests/core/qt_utskrift.h"

namespace zok {
namespace {

// The box's whole number (a text that is no whole number, a decimal too,
// which its window refuses before it counts, gives 0), held within a million.
TEST(TypatAntal, TaletAvrundatUtanSpill) {
    // The text has to be a whole number from end to end: "12abc" gives 0 rather than 12, and "1 2"
    // gives 0 too, while the leading blanks of "  1" are accepted. The long rows of nines have far
    // more digits than an integer type holds and must stop at the limit with their sign kept,
    // instead of wrapping round or falling back to 0.
    const struct {
        const char* text;
        Långt väntat;
    } fall[] = {
        {"  1", 1},      {"", 0},          {" ", 0},           {"abc", 0},       {"12abc", 0},
        {"2.5", 0},      {"3,5", 0},       {"1 2", 0},         {"-3", -3},       {"255", 255},
        {"256", 256},    {"99999999999", 1000000}, {"-99999999999", -1000000}, {"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", 1000000},
        {"-9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", -1000000}, {"1e400", 0},
    };
    for (const auto& f : fall) EXPECT_EQ(TypatHeltal(QString::fromUtf8(f.text)), f.väntat) << f.text;
}

// The judgement takes the typed number and the count already chosen. Too large a number is refused
// by itself, before the sum is looked at: the long row of nines with 99 chosen gets the same text
// as 101 with none.
TEST(TypatAntal, PrövningenGerFönstretsVägranden) {
    const struct {
        const char* text;
        int valda;
        // Null means that the count is accepted. The sum may reach 100 but not pass it: 2 with 98
        // chosen is let through, 3 with 98 is refused. An empty box weighs as one exercise, so it
        // passes at 99 and is refused at 100.
        const QString* vägran;
    } fall[] = {
        {"101", 0, &kMaximeratTill100},      {"300", 0, &kMaximeratTill100},
        {"99999999999", 0, &kMaximeratTill100}, {"9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999", 99, &kMaximeratTill100},
        {"3", 98, &kHögst100},               {"", 100, &kHögst100},
        {"-7", 100, &kHögst100},             {"abc", 100, &kHögst100},
        {"2", 98, nullptr},                  {"", 99, nullptr},
        {"-7", 0, nullptr},                  {"100", 0, nullptr},
    };
    for (const auto& f : fall) {
        const std::optional<QString> svar = PrövaÖnskatAntal(TypatHeltal(QString::fromUtf8(f.text)), f.valda);
        if (f.vägran) {
            // Comparing whole optionals makes a missing refusal an ordinary failure instead of a
            // read of an empty optional.
            EXPECT_EQ(svar, std::optional<QString>(*f.vägran)) << f.text << " med " << f.valda;
        } else
            EXPECT_FALSE(svar.has_value()) << f.text << " med " << f.valda;
    }
    // An empty box, no number or a negative number adds the previewed exercise alone.
    EXPECT_EQ(AntalAttLäggaTill(TypatHeltal(QStringLiteral(""))), 1);
    EXPECT_EQ(AntalAttLäggaTill(TypatHeltal(QStringLiteral("-5"))), 1);
    EXPECT_EQ(AntalAttLäggaTill(TypatHeltal(QStringLiteral("7"))), 7);
}

}  // namespace
}  // namespace zok
