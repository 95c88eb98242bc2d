// The number a box holds, written as a teacher reads the box: the whole text
// is the number, or there is none.
#include "core/rutetal.h"

#include "tests/core/qt_utskrift.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace zok {
namespace {

TEST(Rutetal, HelaTextenÄrTaletEllerIngetTal) {
    const struct {
        const char* text;
        std::optional<double> decimaltal, heltal;
    } fall[] = {
        {"12", 12, 12},         {" 12 ", 12, 12},        {"\t-3", -3, -3},      {"+4", 4, 4},
        {"2,5", 2.5, {}},       {"2.5", 2.5, {}},        {",5", 0.5, {}},       {"5,", 5, {}},
        {"-0,25", -0.25, {}},   {"007", 7, 7},           {"", {}, {}},          {"  ", {}, {}},
        {"-", {}, {}},          {",", {}, {}},           {"2,5,1", {}, {}},     {"2,5.1", {}, {}},
        {"1,5e3", {}, {}},      {"1e3", {}, {}},         {"0x10", {}, {}},      {"0x1p1024", {}, {}},
        {"&H10", {}, {}},       {"inf", {}, {}},         {"inf5", {}, {}},      {"NaN", {}, {}},
        {"∞", {}, {}},          {"٣", {}, {}},           {"３", {}, {}},        {"२", {}, {}},
        {"1 5", {}, {}},        {"12 st", {}, {}},       {"- 3", {}, {}},       {"3-", {}, {}},
        {"--3", {}, {}},        {"2#", {}, {}},          {"£3", {}, {}},        {"\u00A03", {}, {}},
        {"3\u200B", {}, {}},    {"−3", {}, {}},          // U+2212, the typeset minus
    };
    for (const auto& f : fall) {
        const QString t = QString::fromUtf8(f.text);
        EXPECT_EQ(LäsRutetal(t), f.decimaltal) << f.text;
        EXPECT_EQ(LäsRutetal(t, kHeltal), f.heltal) << f.text;
    }
    // A number beyond the doubles is its sign's infinity, for the box's range.
    EXPECT_EQ(LäsRutetal(QString(400, QLatin1Char('9'))), std::numeric_limits<double>::infinity());
    EXPECT_EQ(LäsRutetal(QStringLiteral("-") + QString(400, QLatin1Char('9'))), -std::numeric_limits<double>::infinity());
    EXPECT_EQ(LäsRutetal(QStringLiteral("123456789012345678901234567890")), 1.2345678901234568e29);
}

TEST(Rutetal, VägranNämnerRutanOchDetSkrivna) {
    EXPECT_EQ(InteEttTalText(QStringLiteral(" Klassbredd "), QStringLiteral(" 0x10 ")),
              QStringLiteral("Rutan ´´Klassbredd´´ ska ha ett tal, inte ´´0x10´´. "));
    EXPECT_EQ(InteEttTalText(QStringLiteral("Antal"), QStringLiteral("2,5"), kHeltal),
              QStringLiteral("Rutan ´´Antal´´ ska ha ett helt tal, inte ´´2,5´´. "));
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("123456789012345678901234")), QStringLiteral("12345678901234567890…"));
}

}  // namespace
}  // namespace zok
