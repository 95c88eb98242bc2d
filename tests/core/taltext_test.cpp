/*
 * Checks the number formatting, reading, rounding and comparison routines, mostly through local
 * tables of inputs and expected texts, where a failing row streams its input into the message. The
 * cases sit where binary values, decimal digits and text disagree: halves that no double holds
 * exactly, carries into a new digit, negative values that vanish and the ends of the number
 * ranges. The last two tests need surroundings as well: one prints to a recording surface and
 * reads its log, the other swaps the global locale and restores it before comparing.
 */
#include "core/fel.h"
#include "core/taltext.h"
#include "core/win1252.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <sstream>

using namespace zok;

namespace {
QString U(const char* s) { return QString::fromUtf8(s); }
}  // namespace

TEST(Taltext, TalTillSträngAvrundarUppåtPåDecimaltexten) {
    // A negative count rounds to the left of the comma: with -2, 1250 becomes 1300 and 40 becomes
    // 0.
    struct Fall { double tal; int decimaler; bool nollor; const char* text; };
    const Fall fall[] = {
        {2.5, 0, false, "3"},           {-2.5, 0, false, "-3"},
        {2.675, 2, false, "2,68"},      {0.125, 2, false, "0,13"},
        {1.005, 2, false, "1,01"},      {12.5, 2, true, "12,50"},
        {12.5, 2, false, "12,5"},       {99.96, 1, false, "100"},
        {99.96, 1, true, "100,0"},      {0.05, 1, false, "0,1"},
        {0.5, 0, false, "1"},           {-0.001, 2, false, "0"},
        {-0.001, 2, true, "0,00"},     {0, 2, true, "0,00"},
        {0, 2, false, "0"},             {1234, -2, false, "1200"},
        {1250, -2, false, "1300"},      {40, -2, false, "0"},
        {60, -2, false, "100"},         {0.00001234, 6, false, "0,000012"},
        {1.5e20, 0, false, "150000000000000000000"},
        {1.0 / 3, 4, false, "0,3333"},  {0.1 + 0.2, 20, false, "0,3"},
        {-0.0, 1, true, "0,0"},         {1200, 0, false, "1200"},
        {2.0, 3, false, "2"},           {-7.25, 1, true, "-7,3"},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(TalTillSträng(f.tal, f.decimaler, f.nollor), U(f.text))
            << f.tal << " " << f.decimaler << " " << f.nollor;
    // A single is widened first: its error shows only far out.
    EXPECT_EQ(TalTillSträng(0.1f, 1), U("0,1"));
    EXPECT_EQ(TalTillSträng(0.1f, 10), U("0,1000000015"));
    // Decimal counts given as real values round halves to even.
    EXPECT_EQ(TalTillSträng(1.2345, 2.5), U("1,23"));
    EXPECT_THROW(TalTillSträng(1, 40000), Överflöde);
    EXPECT_THROW(TalTillSträng(std::numeric_limits<double>::infinity(), 1), Överflöde);
}

// The count is of significant digits, so zeros after the comma belong to the answer: 2.5 with
// three digits is 2,50. A carry can lengthen the number: 996 with two digits keeps 99, the 6 lifts
// it to 100, and the text is 1000.
TEST(Taltext, TillGällandeSkriverSignifikantaSiffror) {
    struct Fall { double tal; int siffror; const char* text; };
    const Fall fall[] = {
        {0.012345, 3, "0,0123"}, {2.5, 3, "2,50"},   {996, 2, "1000"},
        {1234, 2, "1200"},       {-2.25, 2, "-2,3"}, {2.45, 2, "2,5"},
        {99.95, 3, "100"},       {0.000125, 2, "0,00013"}, {0, 3, "0,00"},
        {123456789, 8, "123456790"}, {1.5e20, 3, "150000000000000000000"},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(TillGällande(f.tal, f.siffror), U(f.text)) << f.tal << " " << f.siffror;
    // The kept digits are read as a 32-bit number: ten of them may not fit.
    EXPECT_EQ(TillGällande(1234567891.5, 9), U("1234567890"));
    // 1234567891 fits in 32 bits, so the line above gets its text. 9876543219 is past even the
    // unsigned limit 4294967295, so this one overflows.
    EXPECT_THROW(TillGällande(9876543219.5, 9), Överflöde);
    EXPECT_DOUBLE_EQ(AvrundaGällande(-0.012345, 2), -0.012);
    EXPECT_DOUBLE_EQ(AvrundaGällande(996, 2), 1000);
}

// The fewest figures a row needs: 42 · 0,42262 is 17,75004, which rounds
// to 17,8, while 42 · sin 25° is 17,74997; 0,422618 gives 17,7.
TEST(Taltext, TillGällandeSåAttTarSåFåSiffrorSomRadenBehöver) {
    const double sin25 = 0.42261826174069944;
    int antal = 0;
    // Reads the candidate text back and redoes the calculation with it. The comma must become a
    // point first, since LäsTal stops at a comma and would read 0,42262 as 0.
    const auto GerHöjden = [](const QString& t) { return TalTillSträng(42 * LäsTal(KommaTillpunkt(t)), 1, true) == U("17,7"); };
    EXPECT_EQ(TillGällandeSåAtt(sin25, 5, GerHöjden, &antal), U("0,422618"));
    EXPECT_EQ(antal, 6);
    // Never fewer than asked for, even when fewer would do.
    EXPECT_EQ(TillGällandeSåAtt(sin25, 3, [](const QString&) { return true; }, &antal), U("0,423"));
    EXPECT_EQ(antal, 3);
    // No count accepted: eight figures, the most whose digits always fit.
    EXPECT_EQ(TillGällandeSåAtt(sin25, 5, [](const QString&) { return false; }, &antal), U("0,42261826"));
    EXPECT_EQ(antal, 8);
}

// A value that storage has put just short of a half must still round up: 0.285f widens to about
// 0.2849999964, yet two decimals give 0.29. The lift has to stay small, or whole numbers such as
// 50000 would move.
TEST(Taltext, AvrundatLyfterVärdenStraxUnderEnHalva) {
    struct Fall { double tal; int decimaler; double värde; };
    const Fall fall[] = {
        {2.675, 2, 2.68},   {-1.005, 2, -1.01}, {0.285, 2, 0.29},
        {0.285f, 2, 0.29},  {1.235f, 2, 1.24},  {2.5, 0, 3},
        {1250, -2, 1300},   {-0.001, 2, 0},
        // Large values are not pushed a unit up.
        {10000000, 0, 10000000}, {50000, 2, 50000}, {7, 6, 7}, {5, 6, 5},
        {123.445f, 2, 123.45},
    };
    for (const Fall& f : fall) EXPECT_DOUBLE_EQ(Avrundat(f.tal, f.decimaler), f.värde) << f.tal;
}

TEST(Taltext, SiffrorOchDecimalkomma) {
    // D holds the digits without sign or comma and E the number of decimals, so the size of the
    // value is D · 10^-E: 503 and 4 for 0.0503, 15 and -19 for 1.5e20.
    struct Form { double tal; const char* D; const char* E; };
    for (const Form f : {Form{0.0503, "503", "4"}, {1200, "1200", "0"}, {1.5e20, "15", "-19"},
                         {0, "0", "0"}, {-2.5, "25", "1"}, {0.00001234, "1234", "8"}}) {
        EXPECT_EQ(TalSiffror(f.tal, false), U(f.D)) << f.tal;
        EXPECT_EQ(TalSiffror(f.tal, true), U(f.E)) << f.tal;
    }
    // n is the number of digits after the comma, with zeros put in front of a short text. A
    // negative n appends zeros instead, so 12 becomes 1200.
    struct Komma { const char* s; int n; bool nollor; const char* ut; };
    for (const Komma k : {Komma{"1250", 2, false, "12,5"}, {"1200", 2, false, "12"},
                          {"5", 3, false, "0,005"},   {"0", 2, false, "0"},
                          {"0", 2, true, "0,00"},     {"", 1, true, "0,0"},
                          {"12", -2, true, "1200"},   {"000", -2, false, "0"},
                          {"123", 3, false, "0,123"}, {"1200", 2, true, "12,00"},
                          {"-125", 2, false, "-1,25"}})
        EXPECT_EQ(SättDecimalkomma(U(k.s), k.n, k.nollor), U(k.ut)) << k.s << " " << k.n;
    // The last digit is dropped and rounds the rest: 995 loses its 5 and 99 goes up to 100. The
    // longest row expects 123456789012345679, which no double holds exactly, so a detour through
    // double would spoil it.
    struct Siffr { const char* in; const char* ut; };
    for (const Siffr s : {Siffr{"995", "100"}, {"9996", "1000"}, {"124", "12"}, {"7", "1"},
                          {"4", "0"}, {"", "0"}, {"000", "0"}, {"1234567890123456789", "123456789012345679"}})
        EXPECT_EQ(AvrundaSiffror(U(s.in)), U(s.ut)) << s.in;
    EXPECT_THROW(AvrundaSiffror(U("1,5")), OgiltigtArgument);
}

// The argument's type sets the precision, seven significant digits for float and fifteen for
// double. A cast to double therefore changes the text of 0.1f from 0,1 to 0,100000001490116.
TEST(Taltext, AllmännaOmvandlingarBehållerEnkelOchDubbel) {
    EXPECT_EQ(Taltext(0.1f), U("0,1"));
    EXPECT_EQ(Taltext(static_cast<double>(0.1f)), U("0,100000001490116"));
    // Punkttext puts a blank where a minus sign would stand and leaves out the zero before the
    // point; TaltextMedPunkt does neither. The three writers change to exponent form at the same
    // values: 0.0001 and 999999999999999 are written out, 0.00001 and 1e15 are not.
    struct Fall { double v; const char* komma; const char* punkt; const char* medPunkt; };
    const Fall fall[] = {
        {2, "2", " 2", "2"},
        {2.5, "2,5", " 2.5", "2.5"},
        {0.5, "0,5", " .5", "0.5"},
        {-0.5, "-0,5", "-.5", "-0.5"},
        {0, "0", " 0", "0"},
        {-0.0, "0", " 0", "0"},
        {-1234.25, "-1234,25", "-1234.25", "-1234.25"},
        {1.0 / 3, "0,333333333333333", " .333333333333333", "0.333333333333333"},
        {0.0001, "0,0001", " .0001", "0.0001"},
        {0.00001, "1E-05", " 1E-05", "1E-05"},
        {999999999999999, "999999999999999", " 999999999999999", "999999999999999"},
        {1e15, "1E+15", " 1E+15", "1E+15"},
        {-1.5e20, "-1,5E+20", "-1.5E+20", "-1.5E+20"},
    };
    for (const Fall& f : fall) {
        EXPECT_EQ(Taltext(f.v), U(f.komma)) << f.v;
        EXPECT_EQ(Punkttext(f.v), U(f.punkt)) << f.v;
        EXPECT_EQ(TaltextMedPunkt(f.v), U(f.medPunkt)) << f.v;
    }
    EXPECT_EQ(Taltext(1.0f / 3), U("0,3333333"));
    EXPECT_EQ(Taltext(1234567.0f), U("1234567"));
    EXPECT_EQ(Taltext(12345678.0f), U("1,234568E+07"));
    EXPECT_EQ(Punkttext(-0.25f), U("-.25"));
    EXPECT_EQ(TaltextMedPunkt(2.3f), U("2.3"));
    EXPECT_EQ(Taltext(-7), U("-7"));
    EXPECT_EQ(Punkttext(7), U(" 7"));
    EXPECT_EQ(Punkttext(-7), U("-7"));
}

// Reading stops at the first character that cannot continue the number, and a text with no number
// at its start gives 0, not an error. Blanks are skipped even between digits, D works as E, and an
// exponent mark without digits is dropped.
TEST(Taltext, LäsTalLäserTaletFörstITexten) {
    struct Fall { const char* text; double v; };
    const Fall fall[] = {
        {"2.5", 2.5},   {" .5", 0.5},  {"-.5", -0.5},   {"2,5", 2},     {"12abc", 12},
        {"", 0},        {"abc", 0},    {"1e3", 1000},   {"1E-2x", 0.01}, {"1 2", 12},
        {"+3", 3},      {"1e", 1},     {"1.2.3", 1.2},  {"-", 0},       {"--5", 0},
        {"2D2", 200},   {" -1.5E+20", -1.5e20}, {"1e-400", 0},
    };
    for (const Fall& f : fall) EXPECT_DOUBLE_EQ(LäsTal(U(f.text)), f.v) << f.text;
    // Beyond the double range: too small reads as 0 whether the digits or
    // the exponent make it so; too large overflows.
    const QString nollor(330, QLatin1Char('0'));
    // The 330 zeros after the point make the 1 worth 10^-331. With e+5 that is still 10^-326,
    // below the smallest positive double, about 4.9 · 10^-324.
    for (const QString& t : {QStringLiteral("0.") + nollor + QStringLiteral("1"), QStringLiteral("-0.") + nollor + QStringLiteral("1"),
                             QStringLiteral(".") + nollor + QStringLiteral("1e+5"), QStringLiteral("1e-99999999999999999999")})
        EXPECT_EQ(LäsTal(t), 0.0) << t.size();
    // EXPECT_EQ takes -0.0 and 0.0 as equal, so the sign of the vanished number needs its own
    // check.
    EXPECT_FALSE(std::signbit(LäsTal(QStringLiteral("-0.") + nollor + QStringLiteral("1"))));
    // Digits and exponent count together: 10^-331 with e700 is 10^369, and 10^330 with e-20 is
    // 10^310, both above the largest double, about 1.8 · 10^308.
    for (const QString& t : {QStringLiteral("1e400"), QStringLiteral("-1e309"), QString(10000, QLatin1Char('9')),
                             QStringLiteral("0.") + nollor + QStringLiteral("1e700"), QStringLiteral("1") + nollor + QStringLiteral("e-20")})
        EXPECT_THROW(LäsTal(t), Överflöde) << t.size();
    // What the conversions write, the reader reads back.
    for (double v : {0.5, -0.5, 2.0, 1.0 / 3, -1234.25, 1.5e-7})
        EXPECT_DOUBLE_EQ(LäsTal(Punkttext(v)), LäsTal(TaltextMedPunkt(v))) << v;
}

// The argument order matters to LikaEllerUngefär: a second value 5e-7 above the first passes as
// equal, one 5e-7 below it does not, and a first value of 0 raises an error.
TEST(Taltext, LikhetsprövningarnasToleranser) {
    EXPECT_TRUE(ExaktLika(0, 0));
    EXPECT_FALSE(ExaktLika(1, 0));
    EXPECT_TRUE(ExaktLika(0.1 + 0.2, 0.3));
    EXPECT_FALSE(ExaktLika(1 + 2e-10, 1));
    const QString ungefär = U(" ") + QString(Chr(195)) + U(" ");
    EXPECT_EQ(LikaEllerUngefär(1, 1 + 5e-7), U(" = "));
    EXPECT_EQ(LikaEllerUngefär(1, 1 - 5e-7), ungefär);
    EXPECT_EQ(LikaEllerUngefär(1, 1 + 2e-6), ungefär);
    EXPECT_EQ(LikaEllerUngefär(3, 3), U(" = "));
    EXPECT_THROW(LikaEllerUngefär(0, 1), DivisionMedNoll);
    EXPECT_FALSE(KanSkrivasDecimalt(0.125, 2));
    EXPECT_TRUE(KanSkrivasDecimalt(0.125, 3));
    EXPECT_TRUE(KanSkrivasDecimalt(-2.1, 1));
    EXPECT_TRUE(ÄrHeltal(-3));
    EXPECT_FALSE(ÄrHeltal(3.0000001));
}

TEST(Taltext, KoordinatparOchTiopotensform) {
    // A comma separates two whole numbers written without decimals; otherwise a semicolon keeps
    // the pair readable. The value before rounding decides: 2.4 with no decimals shows as 2 but
    // still gets the semicolon.
    EXPECT_EQ(Talpar(2, -3), U("(2,-3)"));
    EXPECT_EQ(Talpar(2.5, -3, 1), U("(2,5;-3)"));
    EXPECT_EQ(Talpar(2, 3, 1, true), U("(2,0;3,0)"));
    EXPECT_EQ(Talpar(2.4, 3, 0), U("(2;3)"));
    EXPECT_EQ(Talpar(0.285, 1, 2), U("(0,29;1)"));
    EXPECT_EQ(TalparGällande(1.234, 5.678, 2, 2), U("(1,2;5,7)"));

    const QString p = QString(Chr(183));  // the multiplication dot
    const QString e0 = QString(Chr(186));
    // The flags decide what may be left out. Without etta, 1000 is written 10^3 with no mantissa,
    // though 0.001 keeps its 1. exp1 writes out the exponent 1, exp0 writes the value 1 as a power
    // of ten, and nollor fills the mantissa to dec decimals.
    struct Fall { double tal; int dec; bool nollor, etta, exp1, exp0; QString text; };
    const Fall fall[] = {
        {10001, 4, false, false, false, false, U("#1,0001") + p + U("10^4»#")},
        {0.00052, 1, false, false, false, false, U("#5,2") + p + U("10^-4»#")},
        {45, 1, false, false, false, false, U("#4,5") + p + U("10#")},
        {45, 1, false, false, true, false, U("#4,5") + p + U("10^1»#")},
        {1000, 0, false, false, false, false, U("#10^3»#")},
        {1000, 0, false, true, false, false, U("#1") + p + U("10^3»#")},
        {1000, 2, true, false, false, false, U("#1,00") + p + U("10^3»#")},
        {1, 0, false, false, false, false, U("#1#")},
        {1, 0, false, false, false, true, U("#10") + e0 + U("#")},
        {10, 0, false, false, false, false, U("#10#")},
        {-2500, 1, false, false, false, false, U("#-2,5") + p + U("10^3»#")},
        {0.001, 0, false, false, false, false, U("#1") + p + U("10^-3»#")},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(TillGrundPotensForm(f.tal, f.dec, f.nollor, f.etta, f.exp1, f.exp0), f.text)
            << f.tal;
}

TEST(Taltext, TextprocedurerOchTecken) {
    EXPECT_EQ(KommaTillpunkt(U("2,5£-1,25")), U("2.5£-1.25"));
    EXPECT_EQ(PunktTillKomma(U("2.5")), U("2,5"));
    EXPECT_EQ(KommaTillpunkt(QString(300, QLatin1Char(','))), QString(300, QLatin1Char('.')));
    // Zeros go only from the end of a text with a comma or point, and a separator left last goes
    // too: 3,000 becomes 3 while 100 stays.
    struct Nollor { const char* in; const char* ut; };
    for (const Nollor n : {Nollor{"2,500", "2,5"}, {"3,000", "3"}, {"12.50", "12.5"},
                           {"100", "100"}, {"2,50 m", "2,50 m"}, {"0,0", "0"}, {",50", ",5"}})
        EXPECT_EQ(TaBortSlutnollor(U(n.in)), U(n.ut)) << n.in;

    EXPECT_EQ(TeckenPå(U("abc"), 2), U("b"));
    EXPECT_EQ(TeckenPå(U("abc"), 0), U(""));
    EXPECT_EQ(TeckenPå(U("abc"), 4), U(""));
    EXPECT_EQ(TeckenPå(U(""), 1), U(""));
    // TeckenNummer takes its arguments in the reverse order of TeckenPå, and an empty text gives 0
    // here but nothing there.
    EXPECT_EQ(TeckenNummer(1, U("")), U("0"));
    EXPECT_EQ(TeckenNummer(3, U("abc")), U("c"));
    EXPECT_EQ(TeckenNummer(0, U("abc")), U(""));
    EXPECT_EQ(TeckenNummer(9, U("abc")), U(""));
    EXPECT_THROW(TeckenNummer(-1, U("abc")), OgiltigtArgument);

    // Places count from the left, starting at 1, without the sign. A place outside the number
    // gives 0, just as a real zero digit does.
    EXPECT_EQ(SiffraPåPlats(4705, 1), 4);
    EXPECT_EQ(SiffraPåPlats(4705, 3), 0);
    EXPECT_EQ(SiffraPåPlats(4705, 4), 5);
    EXPECT_EQ(SiffraPåPlats(-4705, 2), 7);
    EXPECT_EQ(SiffraPåPlats(4705, 9), 0);
    EXPECT_EQ(SiffraPåPlats(4705, 0), 0);
    EXPECT_THROW(SiffraPåPlats(3e9, 1), Överflöde);

    EXPECT_EQ(BinärTillTal(U("1011")), 11);
    EXPECT_EQ(BinärTillTal(U("11111111111")), 2047);
    EXPECT_EQ(BinärTillTal(U("111111111111")), 2047);  // only the last eleven count
    EXPECT_EQ(BinärTillTal(U("")), 0);
    EXPECT_EQ(TalTillBinär(0), U(""));
    EXPECT_EQ(TalTillBinär(5), U("101"));
    EXPECT_EQ(TalTillBinär(1024), U("10000000000"));
    EXPECT_EQ(TalTillBinär(2047), U("11111111111"));
    for (int v = 1; v <= 2047; v += 97) EXPECT_EQ(BinärTillTal(TalTillBinär(v)), v);
}

TEST(Taltext, MinuterTillTidSkriverTimmarMinuterOchTiondelar) {
    // 255.3 minutes are 4 hours and 15.3 minutes, written 4.15,3. The hours come before the point,
    // and the tenths are rounded with halves up, so 0.25 ends in 3.
    struct Fall { double minuter; const char* text; };
    const Fall fall[] = {
        {255.3, "4.15,3"}, {245, "4.05,0"}, {240.5, "4.00,5"}, {283.4, "4.43,4"},
        {303.5, "5.03,5"}, {300, "5.00,0"}, {0.25, "0.00,3"},  {59.94, "0.59,9"},
        // A rest that rounds up to ten or to a whole hour carries over.
        {249.96, "4.10,0"}, {299.96, "5.00,0"}, {59.97, "1.00,0"},
    };
    for (const Fall& f : fall) EXPECT_EQ(MinuterTillTid(f.minuter), U(f.text)) << f.minuter;
    EXPECT_THROW(MinuterTillTid(15360), Överflöde);
    EXPECT_THROW(MinuterTillTid(-1), Överflöde);
}

TEST(Taltext, PrintTalSkriverBlankFöreOchEfter) {
    InspelningsYta yta;
    // With true the next number continues on the same line, with false the line ends. A blank
    // takes the place of a missing minus sign.
    PrintTal(yta, 2.5, true);
    PrintTal(yta, -0.5f, true);
    PrintTal(yta, 12, false);
    PrintTal(yta, static_cast<double>(0.1f), true);
    EXPECT_EQ(yta.Texter(), (QStringList{U(" 2,5 "), U("-0,5 "), U(" 12 "), U(" 0,100000001490116 ")}));
    // The line ends after 12: the next number starts at the left edge.
    ASSERT_EQ(yta.Logg().size(), 4u);
    EXPECT_GT(yta.Logg()[2].x1, 0);
    EXPECT_EQ(yta.Logg()[3].x1, 0);
    EXPECT_GT(yta.Logg()[3].y1, yta.Logg()[2].y1);
}

namespace {
// Decimal comma for the C++ streams when no Swedish locale is installed.
struct KommaPunkt : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
};
}  // namespace

TEST(Taltext, SammaTextVilkenLokalSomHelst) {
    const std::locale gammal;
    const std::string gammalC = std::setlocale(LC_ALL, nullptr);
    QString lokal;
    for (const char* n : {"sv_SE.UTF-8", "sv_SE.utf8", "sv_SE", "sv_SE.ISO-8859-1", "de_DE.UTF-8"}) {
        try {
            // The constructor throws for a locale that is not installed, so the global one is
            // still unchanged when the next name is tried.
            std::locale::global(std::locale(n));   // sets the C locale too
            lokal = U(n);
            break;
        } catch (const std::runtime_error&) {
        }
    }
    if (lokal.isEmpty()) {
        // The locale takes ownership of the facet. It has no name, so global() need not touch the
        // C locale here.
        std::locale::global(std::locale(std::locale::classic(), new KommaPunkt));
        lokal = U("C++-strömmar med decimalkomma");
    }
    // A stream takes the global locale when constructed, so this probe must come after the change.
    std::ostringstream prov;
    prov << 2.5;
    if (prov.str() != "2,5") {
        std::locale::global(gammal);
        GTEST_SKIP() << "Ingen lokal med decimalkomma kunde sättas";
    }
    const QString a = TalTillSträng(2.675, 2) + Taltext(2.5) + Taltext(0.1f) + Punkttext(0.5) +
                      TaltextMedPunkt(-1.25) + TillGällande(2.5, 3) + Taltext(1.5e20);
    const double läst = LäsTal(U("2.5")) + Avrundat(0.285, 2) + AvrundaGällande(1.25, 2);
    std::locale::global(gammal);
    // Restores the C locale on its own, since global() is sure to set it only from a locale with a
    // name.
    std::setlocale(LC_ALL, gammalC.c_str());
    EXPECT_EQ(a, U("2,682,50,1 .5-1.252,501,5E+20")) << lokal.toStdString();
    EXPECT_DOUBLE_EQ(läst, 2.5 + 0.29 + 1.3) << lokal.toStdString();
}
