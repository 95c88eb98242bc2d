// The number a box holds, written as a teacher reads the box: the whole text
// is the number, or there is none.
#include "core/rutetal.h"

#include "core/fel.h"

#include "tests/core/qt_utskrift.h"
#include "tests/support/unicodetal.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace zok {
namespace {

using test::Tecknet;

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
        {"--3", {}, {}},        {"2#", {}, {}},          {"£3", {}, {}},        {"3\u200B", {}, {}},
        {"−3", {}, {}},         // U+2212, the typeset minus
        // A no-break space (AltGr+Space, a copied text) is a blank.
        {"12\u00A0", 12, 12},   {"\u00A03", 3, 3},       {"\u3000-7\u2029", -7, -7},
        // Thousands in groups of three, each split by one blank of any kind.
        {"1 000", 1000, 1000},  {"2 500,5", 2500.5, {}}, {"-12 345 678", -12345678, -12345678},
        {"+1\u00A0000", 1000, 1000},                     {"1\u202F000\u2009000", 1000000, 1000000},
        {" 999 999,25 ", 999999.25, {}},                 {"1 000.", 1000, {}},
        {"10 00", {}, {}},      {"1  000", {}, {}},      {"1 0000", {}, {}},    {"1 000 0", {}, {}},
        {"1000 000", {}, {}},   {"1 00", {}, {}},        {"1 ,5", {}, {}},      {"1, 000", {}, {}},
        {"0,000 1", {}, {}},    {"- 1 000", {}, {}},     {" 000", 0, 0},        {"1 000\t000", 1000000, 1000000},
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
    // The plain text every other reader starts from.
    EXPECT_EQ(Rutetalstext(QStringLiteral("\u00A0-1 000,5 ")), QStringLiteral("-1000.5"));
    EXPECT_EQ(Rutetalstext(QStringLiteral("+7")), QStringLiteral("7"));
    EXPECT_EQ(Rutetalstext(QStringLiteral("2,5"), kHeltal), std::nullopt);
}

// A text as the failures name it: its code points.
std::string Koder(const QString& text) {
    std::string s;
    for (char32_t c : text.toUcs4()) s += QString::asprintf(" U+%04X", static_cast<uint>(c)).toStdString();
    return s;
}

using Läsare = std::function<std::optional<double>(const QString&, Talform)>;

// Where a reader departs from what a teacher reads in a box, over the
// classes of Unicode's data: no digit of another script, nor a raised or
// circled digit, is a digit; every space is a blank at the ends and, alone,
// between groups of three; no spelling of an exponent is a number.
std::vector<std::string> Avvikelser(const Läsare& läs) {
    std::vector<std::string> fel;
    auto Vänta = [&](const char* klass, const QString& text, std::optional<double> decimaltal,
                     std::optional<double> heltal) {
        if (läs(text, kDecimaltal) != decimaltal || läs(text, kHeltal) != heltal)
            fel.push_back(std::string(klass) + ":" + Koder(text));
    };
    const std::vector<char32_t> siffror = test::AndraSkriftersSiffror(), tecken = test::AndraSiffertecken();
    for (const auto* klass : {&siffror, &tecken})
        for (char32_t d : *klass) {
            const QString s = Tecknet(d);
            Vänta("siffra", s, {}, {});
            Vänta("siffra", QStringLiteral("1") + s, {}, {});
            Vänta("siffra", s + QStringLiteral(",5"), {}, {});
        }
    for (char32_t b : test::Blanksteg()) {
        const QString s = Tecknet(b);
        Vänta("blank", s + QStringLiteral("12") + s, 12, 12);
        Vänta("blank", s + s + QStringLiteral("-3,5") + s, -3.5, {});
        Vänta("blank", QStringLiteral("1") + s + QStringLiteral("000"), 1000, 1000);
        Vänta("blank", QStringLiteral("2") + s + QStringLiteral("500,5"), 2500.5, {});
        Vänta("blank", QStringLiteral("1") + s + QStringLiteral("5"), {}, {});
        Vänta("blank", QStringLiteral("10") + s + QStringLiteral("00"), {}, {});
        Vänta("blank", QStringLiteral("1") + s + s + QStringLiteral("000"), {}, {});
        Vänta("blank", QStringLiteral("1") + s + QStringLiteral("0000"), {}, {});
        Vänta("blank", QStringLiteral("1") + s + QStringLiteral("000") + s + QStringLiteral("0"), {}, {});
        Vänta("blank", QStringLiteral("1,000") + s + QStringLiteral("5"), {}, {});
    }
    for (const QString& e : test::Exponentstavningar()) Vänta("exponent", e, {}, {});
    return fel;
}

TEST(Rutetal, UnicodesKlasserLäsesSomLäraren) {
    // The classes are what they are said to be, so none is empty by mistake.
    ASSERT_GT(test::SkrifternasSiffror().size(), 60U);
    for (const QString& s : test::SkrifternasSiffror()) ASSERT_EQ(s.toUcs4().size(), 10) << Koder(s);
    ASSERT_GE(test::Blanksteg().size(), 25U);
    ASSERT_GT(test::Exponentbokstäver().size(), 60U);
    ASSERT_GE(test::Upphöjda().size(), 11U);
    for (const std::string& f : Avvikelser([](const QString& t, Talform f) { return LäsRutetal(t, f); }))
        ADD_FAILURE() << f;
}

// The check fails a reader that takes one thing more or one thing less
// than the boxes: one more script's digits, one more exponent, one space
// fewer as a blank, a blank anywhere between digits.
TEST(Rutetal, EnLäsareSomTarEnSakTillFångas) {
    const Läsare thailändska = [](const QString& text, Talform f) {
        QString t = text;
        for (QChar& c : t)
            if (c.unicode() >= 0x0E50 && c.unicode() <= 0x0E59) c = QChar(u'0' + (c.unicode() - 0x0E50));
        return LäsRutetal(t, f);
    };
    const Läsare breddexponent = [](const QString& text, Talform f) -> std::optional<double> {
        const qsizetype e = text.indexOf(QChar(0xFF45));
        if (e > 0) {
            const auto m = LäsRutetal(text.left(e), f), x = LäsRutetal(text.mid(e + 1), kHeltal);
            if (m && x) return *m * std::pow(10.0, *x);
        }
        return LäsRutetal(text, f);
    };
    const Läsare smalBlankSaknas = [](const QString& text, Talform f) -> std::optional<double> {
        if (text.contains(QChar(0x202F))) return std::nullopt;
        return LäsRutetal(text, f);
    };
    const Läsare blankaÖverallt = [](const QString& text, Talform f) -> std::optional<double> {
        QString t = text.trimmed();
        t.remove(QLatin1Char(' '));
        return LäsRutetal(t, f);
    };
    const struct {
        const char* namn;
        const Läsare& läs;
        const char* fångas;   // a failure the check must name
    } fall[] = {
        {"Thai digits", thailändska, "siffra: U+0E50"},
        {"full-width e", breddexponent, "exponent: U+0031 U+002C U+0035 U+FF45 U+0033"},
        {"no narrow no-break space", smalBlankSaknas, "blank: U+202F U+0031 U+0032 U+202F"},
        {"blanks anywhere", blankaÖverallt, "blank: U+0031 U+0020 U+0035"},
    };
    for (const auto& f : fall) {
        const std::vector<std::string> fel = Avvikelser(f.läs);
        EXPECT_TRUE(std::find(fel.begin(), fel.end(), std::string(f.fångas)) != fel.end()) << f.namn;
    }
}

TEST(Rutetal, VägranNämnerRutanOchDetSkrivna) {
    EXPECT_EQ(InteEttTalText(QStringLiteral(" Klassbredd "), QStringLiteral(" 0x10 ")),
              QStringLiteral("Rutan ´´Klassbredd´´ ska ha ett tal, inte ´´0x10´´. "));
    EXPECT_EQ(InteEttTalText(QStringLiteral("Antal"), QStringLiteral("2,5"), kHeltal),
              QStringLiteral("Rutan ´´Antal´´ ska ha ett helt tal, inte ´´2,5´´. "));
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("123456789012345678901234")), QStringLiteral("12345678901234567890…"));
    // A character beyond 16 bits counts as one and is never cut in half.
    const QString noll = Tecknet(0x1D7D8);   // MATHEMATICAL DOUBLE-STRUCK DIGIT ZERO
    EXPECT_EQ(SkrivetIRutan(noll.repeated(21)), noll.repeated(20) + QStringLiteral("…"));
    // Every blank is shown as one U+0020 (a line separator or a tab would
    // break the message); what shows no ink and is no blank, as its code.
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("\u00A012\u00A0st\u00A0")), QStringLiteral("12 st"));
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("1\u2009\u2028000\t5")), QStringLiteral("1  000 5"));
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("3\u200B")), QStringLiteral("3<U+200B>"));
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("\uFEFF7\u0007")), QStringLiteral("<U+FEFF>7<U+0007>"));
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b")), QStringLiteral("a<U+D800>b"));
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("7") + Tecknet(0xE0100) + Tecknet(0x10FFFF)), QStringLiteral("7<U+E0100><U+10FFFF>"));
    EXPECT_EQ(SkrivetIRutan(QStringLiteral("\u3164\uE000")), QStringLiteral("<U+3164><U+E000>"));
    for (char32_t b : test::Blanksteg()) {
        const QString s = Tecknet(b);
        EXPECT_EQ(SkrivetIRutan(s + QStringLiteral("0x10") + s), QStringLiteral("0x10")) << Koder(s);
        EXPECT_EQ(SkrivetIRutan(QStringLiteral("12") + s + s + QStringLiteral("st")), QStringLiteral("12  st")) << Koder(s);
    }
    // Every format character, whatever its plane, is shown as its code.
    test::VarjeKodpunkt([](char32_t c) {
        if (QChar::category(c) != QChar::Other_Format) return;
        const QString visat = SkrivetIRutan(QStringLiteral("1") + Tecknet(c) + QStringLiteral("2"));
        EXPECT_TRUE(visat.startsWith(QStringLiteral("1<U+")) && visat.endsWith(QStringLiteral(">2")) &&
                    !visat.contains(Tecknet(c)))
            << Koder(Tecknet(c));
    });
    // Every other script's digit shows as itself: the refusal names it.
    for (char32_t d : test::AndraSkriftersSiffror())
        EXPECT_EQ(InteEttTalText(QStringLiteral("Antal"), QStringLiteral("1") + Tecknet(d), kHeltal),
                  QStringLiteral("Rutan ´´Antal´´ ska ha ett helt tal, inte ´´1") + Tecknet(d) + QStringLiteral("´´. "))
            << Koder(Tecknet(d));
}

// A number the program writes into a box reads back as that number: its
// digits in their places with a decimal comma, never an exponent, however
// large or small it is, and as many digits as it takes.
TEST(Rutetal, ProgrammetsTalLäsesTillbakaSomDetTalet) {
    const QString nollor292(292, QLatin1Char('0')), nollor323(323, QLatin1Char('0'));
    const struct {
        double tal;
        QString text;
    } fall[] = {
        {0.0001, QStringLiteral("0,0001")},
        {0.00009999, QStringLiteral("0,00009999")},
        {-0.00009999, QStringLiteral("-0,00009999")},
        {0.00001, QStringLiteral("0,00001")},
        {10000000, QStringLiteral("10000000")},
        {9999999.5, QStringLiteral("9999999,5")},
        {12345680, QStringLiteral("12345680")},
        {1.23456789, QStringLiteral("1,23456789")},
        {-2.5, QStringLiteral("-2,5")},
        {-0.0, QStringLiteral("0")},
        {1.0 / 3, QStringLiteral("0,3333333333333333")},
        {1e22, QStringLiteral("10000000000000000000000")},
        {std::numeric_limits<double>::max(), QStringLiteral("17976931348623157") + nollor292},
        {-std::numeric_limits<double>::max(), QStringLiteral("-17976931348623157") + nollor292},
        {std::numeric_limits<double>::denorm_min(), QStringLiteral("0,") + nollor323 + QStringLiteral("5")},
    };
    for (const auto& f : fall) {
        EXPECT_EQ(Rutetext(f.tal), f.text) << f.tal;
        EXPECT_EQ(LäsRutetal(f.text), f.tal == 0 ? 0.0 : f.tal) << f.tal;
    }
    // A single is written with the digits that give back the same single.
    EXPECT_EQ(Rutetext(1.0F / 3), QStringLiteral("0,33333334"));
    EXPECT_EQ(Rutetext(0.1F), QStringLiteral("0,1"));
    EXPECT_EQ(Rutetext(12345680.0F), QStringLiteral("12345680"));
    EXPECT_EQ(Rutetext(std::numeric_limits<float>::max()), QStringLiteral("34028235") + QString(31, QLatin1Char('0')));
    EXPECT_THROW(Rutetext(std::numeric_limits<double>::infinity()), Överflöde);
    EXPECT_THROW(Rutetext(std::numeric_limits<float>::quiet_NaN()), Överflöde);

    // Every power of ten of the doubles and its neighbours, the thresholds
    // where a general format turns to an exponent and the numbers just past
    // them, and the same for the singles: read back exactly, no exponent.
    const auto VänsterOchHöger = [](auto v) { return std::array{std::nextafter(v, decltype(v)(0)), v,
                                                                std::nextafter(v, v * 2)}; };
    const auto Prövat = [](auto v, auto läst) {
        const QString t = Rutetext(v);
        EXPECT_FALSE(t.contains(QLatin1Char('e'), Qt::CaseInsensitive)) << t.toStdString();
        const std::optional<double> tillbaka = LäsRutetal(t);
        ASSERT_TRUE(tillbaka) << t.toStdString();
        EXPECT_EQ(läst(*tillbaka), v) << t.toStdString();
        EXPECT_EQ(LäsRutetal(Rutetext(-v)), -*tillbaka) << t.toStdString();
    };
    int prövade = 0;
    for (int p = -323; p <= 308; ++p)
        for (const double v : VänsterOchHöger(std::pow(10.0, p))) {
            Prövat(v, [](double d) { return d; });
            ++prövade;
        }
    for (int p = -45; p <= 38; ++p)
        for (const float v : VänsterOchHöger(std::pow(10.0F, static_cast<float>(p)))) {
            if (v == 0) continue;
            Prövat(v, [](double d) { return static_cast<float>(d); });
            ++prövade;
        }
    for (const double v : {std::numeric_limits<double>::max(), std::numeric_limits<double>::min(),
                           std::numeric_limits<double>::denorm_min(), 0.0001, 0.00009999, 10000000.0, 9999999.5})
        Prövat(v, [](double d) { return d; });
    for (const float v : {std::numeric_limits<float>::max(), std::numeric_limits<float>::min(),
                          std::numeric_limits<float>::denorm_min(), 0.0001F, 0.00009999F, 10000000.0F, 9999999.5F})
        Prövat(v, [](double d) { return static_cast<float>(d); });
    EXPECT_GT(prövade, 2000);
}

}  // namespace
}  // namespace zok
