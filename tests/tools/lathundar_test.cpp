// The cheat sheets driven by mouse and keys: the rows' worked tables text
// for text, the frame (no row, two boxes, blanks, commas, kept input), an
// independent recomputation of every row and input box, row 1's codes,
// input outside a row's range, the window on a large screen and the way in
// and back.
#include "tests/start/fixtur.h"
#include "tests/support/mus.h"

#include "core/taltext.h"
#include "core/txt.h"
#include "output/urvalskoppling.h"
#include "platform/fonsterram.h"
#include "start/frmvaljenhet.h"
#include "start/frmvalkommen.h"
#include "start/registrering.h"
#include "tools/cheatsheets/frmlathundar.h"
#include "tools/cheatsheets/lathundar.h"

#include <chrono>
#include <cmath>

namespace zok::test {
namespace {

// Fixture that opens the cheat-sheet window anew for each test. The selection coupling is shared
// by the whole process, so it is reset both before and after a test, and nothing leaks in from or
// out to other tests.
class Lathundarna : public Fönstertest {
protected:
    void SetUp() override {
        Fönstertest::SetUp();
        Urvalskopplingen() = Urvalskoppling{};
        RegistreraStartfönstren();
        Fönster<frmVäljEnhet>().Load();
        // The last character code is a static member and so outlives the window. Without this
        // reset, a row 1 conversion with two filled boxes could show the code of an earlier test.
        frmLathundar::Teckenkod = 0;
        f().Show();
    }
    void TearDown() override {
        Fönstertest::TearDown();
        Urvalskopplingen() = Urvalskoppling{};
    }
    static frmLathundar& f() { return Fönster<frmLathundar>(); }

    // Empties the boxes, chooses the row, types into the boxes and presses "Visa".
    void Visa(int rad, std::initializer_list<std::pair<int, const char*>> inskrivet) {
        // Clearing comes first because the results of the previous conversion would otherwise
        // count as filled boxes beside the new input, and a row with two filled boxes does not
        // convert. Clearing leaves the chosen row alone, so the row is still clicked explicitly.
        Klicka(f().cmdRadera);
        KlickaVal(f().Op(rad));
        for (const auto& [k, text] : inskrivet) Skriv(f().T(k, rad), QString::fromUtf8(text));
        Klicka(f().cmdVisa);
    }
    QString Ruta(int k, int rad) { return f().T(k, rad).Text(); }
};

TEST_F(Lathundarna, RadernasTabellerTextFörText) {
    struct Fall {
        int rad;
        int ruta;
        const char* inskrivet;
        std::array<const char*, 5> väntat;
    };
    // Each case types one box and lists what boxes 1 to 5 then show. Row 6 with 100 in box 1 gives
    // 100 * 1,8 + 32 = 212,00 and 100 + 273,15 = 373,15. In row 5 the boxes are the number, its
    // square, root, base-10 and natural logarithm, so 9 in box 2 means the number 3, with root
    // 1,7321 and logarithm 0,47712.
    const Fall fall[] = {
        {2, 4, "1", {"1,852", "0,1852", "1,151", "1", ""}},
        {2, 1, "100", {"100", "10,00", "62,14", "54,00", ""}},
        {3, 1, "10", {"10", "36,00", "22,37", "19,44", ""}},
        {3, 4, "1", {"0,5144", "1,852", "1,151", "1", ""}},
        {6, 1, "100", {"100,00", "212,00", "373,15", "", ""}},
        {6, 1, "-40", {"-40,000", "-40,000", "233,15", "", ""}},
        {6, 3, "0", {"-273,15", "-459,67", "0,0000", "", ""}},
        {6, 2, "98,6", {"37,000", "98,600", "310,15", "", ""}},
        {7, 5, "1", {"91,440", "36,958", "3,0000", "1,5399", "1,0000"}},
        {7, 1, "100", {"100,00", "40,418", "3,2808", "1,6840", "1,0936"}},
        {4, 1, "180", {"180", "3,1416", "1,0000", "", ""}},
        {4, 2, "1", {"57,296", "1", "0,31831", "", ""}},
        {4, 3, "0,5", {"90,000", "1,5708", "0,5", "", ""}},
        {9, 1, "1", {"1,0000", "0,84147", "0,54030", "1,5574", "0,64209"}},
        {9, 2, "0,5", {"0,52360", "0,50000", "0,86603", "0,57735", "1,7321"}},
        {10, 1, "30", {"30,000", "0,50000", "0,86603", "0,57735", "1,7321"}},
        {10, 3, "0,5", {"60,000", "0,86603", "0,50000", "1,7321", "0,57735"}},
        {10, 4, "1", {"45,000", "0,70711", "0,70711", "1,0000", "1,0000"}},
        {10, 5, "1", {"45,000", "0,70711", "0,70711", "1,0000", "1,0000"}},
        {5, 1, "2", {"2", "4,0000", "1,4142", "0,30103", "0,69315"}},
        {5, 1, "100", {"100", "10000", "10,000", "2,0000", "4,6052"}},
        {5, 4, "2", {"100,00", "10000", "10,000", "2", "4,6052"}},
        {5, 5, "1", {"2,7183", "7,3891", "1,6487", "0,43429", "1,0000"}},
        {5, 2, "9", {"3,0000", "9", "1,7321", "0,47712", "1,0986"}},
        // Kelvin 273,15 is exactly 0 degrees Celsius.
        {6, 3, "273,15", {"0,0000", "32,000", "273,15", "", ""}},
        {6, 3, "273,2", {"0,050000", "32,090", "273,20", "", ""}},
        {6, 1, "-17,79", {"-17,790", "-0,022000", "255,36", "", ""}},
        // Near the right angle in double precision.
        {10, 1, "89,97", {"89,970", "1,0000", "0,00052360", "1909,9", "0,00052360"}},
        {9, 1, "1,57", {"1,5700", "1,0000", "0,00079633", "1255,8", "0,00079633"}},
        {9, 4, "10000000", {"1,5708", "1,0000", "0,00000010000", "10000000", "0,00000010000"}},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(Txt("rad ", c.rad, " ruta ", c.ruta, " ", QString::fromUtf8(c.inskrivet)).toStdString());
        Visa(c.rad, {{c.ruta, c.inskrivet}});
        // Box numbers start at 1 and the array at 0, hence k - 1. An empty expected text means the
        // box is not checked at all, not that it must be empty. The typed box is checked too,
        // which shows whether the row keeps the input or rewrites it.
        for (int k = 1; k <= 5; ++k)
            if (*c.väntat[static_cast<std::size_t>(k - 1)]) {
                EXPECT_EQ(Ruta(k, c.rad), QString::fromUtf8(c.väntat[static_cast<std::size_t>(k - 1)])) << k;
            }
    }
}

TEST_F(Lathundarna, Ramen) {
    // No row: a beep and the message, nothing written.
    Skriv(f().T(1, 2), QStringLiteral("5"));
    // The expected message is announced before the click, since the message box comes up and is
    // answered while the click is being handled.
    dialoger->VäntaMeddelande(kIngenRadVald, Svar::OK, kKanInteFortsätta);
    Klicka(f().cmdVisa);
    EXPECT_EQ(dialoger->AntalPip(), 1);
    EXPECT_TRUE(Ruta(2, 2).isEmpty());
    // Two filled boxes: nothing; a lone blank counts as filled.
    Visa(2, {{1, "5"}, {2, "7"}});
    // A null QString compares equal to an empty one, so this holds whether the box returns null or
    // empty text.
    EXPECT_EQ(Ruta(3, 2), QString());
    Visa(4, {{1, "30"}, {2, " "}});
    EXPECT_EQ(Ruta(3, 4), QString());
    // A blank inside the number but between thousands, or letters after
    // it: no number, refused by the box's name; a comma is a point.
    for (const char* text : {"1 50", "12abc"}) {
        // The message quotes the input exactly as typed, so the expected text is built from the
        // same string.
        dialoger->VäntaMeddelande(Txt("Rutan ´´Långa sträckor, km´´ ska ha ett tal, inte ´´", QString::fromUtf8(text),
                                      "´´. "),
                                  Svar::OK, kKanInteFortsätta);
        Visa(2, {{1, text}});
        EXPECT_EQ(Ruta(2, 2), QString());
    }
    // Thousands split by a blank, of any kind, are the number.
    Visa(2, {{1, "1500"}});
    const QString tusen = Ruta(2, 2);
    EXPECT_EQ(tusen, QStringLiteral("150,0"));   // 1500 km = 150 mil
    // The escape takes exactly four hex digits, so this is 1, a no-break space and then 500, not a
    // longer character code.
    Visa(2, {{1, "1\u00A0500"}});
    EXPECT_EQ(Ruta(2, 2), tusen);
    Visa(2, {{1, "1,5"}});
    // Box 3 is compared, not box 1, because row 2 keeps the typed text: box 1 would hold "1,5" one
    // time and "1.5" the other, although the number is the same.
    const QString komma = Ruta(3, 2);
    Visa(2, {{1, "1.5"}});
    EXPECT_EQ(Ruta(3, 2), komma);
    // Kept exactly in rows 2-4, written over in 6-10.
    for (int rad : {2, 3, 4}) {
        Visa(rad, {{1, "1,50"}});
        EXPECT_EQ(Ruta(1, rad), QStringLiteral("1,50")) << rad;
    }
    for (int rad : {6, 7, 9, 10}) {
        // The same value comes back with five significant digits, 1,5 as 1,5000, so the changed
        // text proves that the box was written over.
        Visa(rad, {{1, "1,5"}});
        EXPECT_EQ(Ruta(1, rad), QStringLiteral("1,5000")) << rad;
    }
    // Row 7 empty: 0 everywhere; "Töm rutorna" empties every row, the row stays chosen.
    Visa(7, {});
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(Ruta(k, 7), QStringLiteral("0,0000"));
    Klicka(f().cmdRadera);
    for (int r = 1; r <= 10; ++r)
        for (int k = 1; k <= 5; ++k) EXPECT_TRUE(Ruta(k, r).isEmpty());
    EXPECT_TRUE(f().Op(7).Value());
    // Hidden boxes stay hidden; "Hjälp här" does nothing, "All hjälp" lists
    // every section.
    for (int r : {1, 4, 6, 8}) EXPECT_FALSE(f().T(4, r).Visible() || f().R(5, r).Visible());
    EXPECT_TRUE(f().T(4, 2).Visible() && !f().T(5, 3).Visible());
    Klicka(f().cmdHjälp);
    EXPECT_FALSE(Fönster<frmHjälp>().Visas());
    Klicka(f().cmdAllHjälp);
    EXPECT_TRUE(Fönster<frmHjälp>().Visas());
    EXPECT_EQ(HjälpAvsnitt(), QStringLiteral("A"));
    EXPECT_EQ(Fönster<frmHjälp>().lstLista.ListCount(), 44);
    EXPECT_TRUE(f().Visas());
    Fönster<frmHjälp>().Unload();
    EXPECT_EQ(f().Caption(), QStringLiteral("Lathundar  ZOKX version 2023-08-22"));
    EXPECT_EQ(f().R(2, 2).Caption(), QStringLiteral(" Svenska  mil"));
    EXPECT_TRUE(f().Demotext2.Text().startsWith(QStringLiteral("\r\nVälkommen till \r\nLATHUNDARNA ")));
}

// The conversions computed here from the rows' own constants in long double:
// the text shown is the value rounded to the row's digits.
TEST_F(Lathundarna, VarjeRadOchRutaRäknasOm) {
    using LD = long double;
    const LD pi = std::acos(LD(-1));
    // One row to recompute: how many boxes it has, the interval the input is swept over, and the
    // conversion. The returned array has six places so that the box number is the index; place 0
    // is unused.
    struct Rad {
        int rad, rutor;
        LD från, till;
        std::function<std::array<LD, 6>(int, LD)> räkna;   // every box's value from box k holding v
    };
    // Nautical miles over statute miles, about 1,15078. Row 2 uses it to go straight between boxes
    // 3 and 4 without passing kilometres. Inside this test the name hides the fixture's f().
    const LD f = LD(1.852L) / LD(1.609344L);
    // The length of one unit of each box in centimetres, indexed by box number. 1 in box 5 is
    // 91,44 cm, which gives 91,44 / 30,48 = 3 in box 3 and 91,44 / 59,3812 = 1,5399 in box 4.
    const LD cm[] = {0, 1, 2.474175L, 30.48L, 59.3812L, 91.44L};
    // Builds the recomputation for rows 9 and 10, which differ only in the angle's unit: radians
    // or degrees. Whatever box is given, the angle, sine, cosine and tangent are derived first and
    // the cotangent last, as 1 / t.
    auto Trig = [&](bool grader) {
        return [grader, pi](int k, LD v) {
            // Radians per degree and degrees per radian are two separate constants and not exact
            // reciprocals. Which one a branch uses can decide the last digit shown, so they can't
            // be merged into one.
            const LD rpg = 0.0174532925L, gpr = 57.29564553L;
            LD a = 0, s = 0, c = 0, t = 0;
            // Gives the cosine from the sine or the other way round. It returns only the
            // non-negative root, which suits the sweep from 0,01 to 0,99. Cosine 0,5 gives sine
            // 0,86603 and so 60 degrees.
            auto Cos = [](LD x) { return std::sqrt(1 - x * x); };
            if (k == 1) { a = v; s = std::sin(grader ? v * rpg : v); c = std::cos(grader ? v * rpg : v); t = s / c; }
            if (k == 2) { s = v; a = grader ? std::asin(s) * gpr : std::asin(s); c = Cos(s); t = s / c; }
            if (k == 3) { c = v; s = Cos(c); a = grader ? std::asin(s) / rpg : std::asin(s); t = s / c; }
            if (k >= 4) { t = k == 4 ? v : 1 / v; const LD r = std::atan(t); a = grader ? r * gpr : r; s = std::sin(r); c = std::cos(r); }
            (void)pi;
            return std::array<LD, 6>{0, a, s, c, t, 1 / t};
        };
    };
    const Rad rader[] = {
        {2, 4, 0.01L, 500, [&](int k, LD v) {
             const LD km = k == 1 ? v : k == 2 ? v * 10 : k == 3 ? v * 1.609344L : v * 1.852L;
             return std::array<LD, 6>{0, km, km / 10, k == 4 ? f * v : km / 1.609344L, k == 3 ? v / f : km / 1.852L, 0};
         }},
        {3, 4, 0.01L, 500, [&](int k, LD v) {
             const LD ms = k == 1 ? v : k == 2 ? v / 3.6L : k == 3 ? v * 0.4470338L : v * 0.5144406L;
             // From metres per second the row multiplies by factors of its own, while the other
             // boxes go through m/s and divide. The factors are rounded, so the two ways are kept
             // apart.
             if (k == 1) return std::array<LD, 6>{0, v, v * 3.6L, v * 2.2369668L, v * 1.9438587L, 0};
             return std::array<LD, 6>{0, ms, ms * 3.6L, k == 3 ? v : ms / 0.4470338L, k == 4 ? v : ms / 0.5144406L, 0};
         }},
        {4, 3, -400, 400, [&](int k, LD v) {
             const LD g = k == 1 ? v : k == 2 ? v / 0.017453292L : v / 0.00555555L;
             return std::array<LD, 6>{0, g, g * 0.017453292L, g * 0.00555555L, 0, 0};
         }},
        {5, 5, 0.01L, 30, [&](int k, LD v) {
             const LD x = k == 1 ? v : k == 2 ? std::sqrt(v) : k == 3 ? v * v : k == 4 ? std::pow(LD(10), v)
                                                                                     : std::pow(2.718281828L, v);
             return std::array<LD, 6>{0, x, x * x, std::sqrt(x), std::log10(x), k == 5 ? v : std::log(x)};
         }},
        {6, 3, -300, 300, [&](int k, LD v) {
             const LD c = k == 1 ? v : k == 2 ? (v - 32) / 1.8L : v - 273.15L;
             return std::array<LD, 6>{0, c, k == 2 ? v : c * 1.8L + 32, k == 3 ? v : c + 273.15L, 0, 0};
         }},
        {7, 5, 0.01L, 500, [&](int k, LD v) {
             const LD c = v * cm[k];
             std::array<LD, 6> r{};
             // The typed box gets v back unchanged; multiplying and dividing by the same factor
             // could disturb its last bits.
             for (int i = 1; i <= 5; ++i) r[static_cast<std::size_t>(i)] = i == k ? v : c / cm[i];
             return r;
         }},
        {9, 5, 0.01L, 0.99L, Trig(false)},
        {10, 5, 0.01L, 0.99L, Trig(true)},
    };
    int prövade = 0;
    for (const Rad& r : rader) {
        const int siffror = LathundRad(r.rad).siffror;
        for (int k = 1; k <= r.rutor; ++k) {
            LD från = r.från, till = r.till;
            // The upper limits are narrowed or widened per box. The angle stops just short of the
            // right angle, where the tangent has no value; tangent and cotangent may exceed 1 and
            // go up to 50; the logarithms stop at 20 because the number grows exponentially with
            // them.
            if (r.rad == 10 && k == 1) till = 89.99L;
            if (r.rad == 9 && k == 1) till = 1.57L;
            if ((r.rad == 9 || r.rad == 10) && k >= 4) till = 50;
            if (r.rad == 5 && k >= 4) till = 20;
            for (int i = 0; i < 40; ++i) {
                // Forty evenly spaced inputs, both ends included, rounded to whole hundredths so
                // that the typed text and v are the same number. In row 2, i = 1 gives 0,01 +
                // 499,99 / 39 = 12,8303, which becomes 1283 and is typed as 12,83.
                const long long hundradelar = std::llround((från + (till - från) * i / 39) * 100);
                const QString text = Txt(hundradelar / 100, ",", QString::number(std::llabs(hundradelar % 100)).rightJustified(2, u'0'));
                // Integer division truncates toward zero, so -45 hundredths becomes "0,45" and
                // loses its sign; it is put back here. From -100 downwards the whole part carries
                // the minus itself.
                const QString typ = hundradelar < 0 && hundradelar > -100 ? QStringLiteral("-") + text : text;
                const LD v = LD(hundradelar) / 100;
                const Lathundsvar svar = r.rad == 0 ? Lathundsvar{} : Omvandla(r.rad, k, static_cast<double>(LäsTal(KommaTillpunkt(typ))));
                if (!svar.ok) continue;   // outside the row's range: refused, tested elsewhere
                const auto väntat = r.räkna(k, v);
                for (int b = 1; b <= r.rutor; ++b) {
                    // A box the answer leaves unset has no value to compare.
                    if (!svar.ruta[static_cast<std::size_t>(b)]) continue;
                    const LD e = väntat[static_cast<std::size_t>(b)];
                    // The value is formatted and read back, so the check covers the digits the
                    // user sees and not just the number behind them.
                    const QString visat = TillGällande(*svar.ruta[static_cast<std::size_t>(b)], siffror);
                    const LD läst = static_cast<LD>(LäsTal(KommaTillpunkt(visat)));
                    // Within half a step of the last digit shown (a hair more for
                    // the double's own rounding).
                    const LD steg = e == 0 ? 0 : std::pow(LD(10), std::floor(std::log10(std::fabs(e))) - siffror + 1);
                    // For 12,83 with four digits the step is 10^(1 - 4 + 1) = 0,01, so the shown
                    // value may be off by 0,005. For an expected 0 the logarithm is undefined; the
                    // step is then 0 and only the 1e-12 remains as tolerance.
                    EXPECT_LE(std::fabs(läst - e), steg * 0.5000001L + 1e-12L)
                        << "rad " << r.rad << " ruta " << k << " " << typ.toStdString() << " box " << b << " "
                        << visat.toStdString();
                    ++prövade;
                }
            }
        }
    }
    // Guards against a sweep where nearly everything is skipped as refused and the test passes
    // without comparing anything. With no skips there would be 6000 comparisons.
    EXPECT_GT(prövade, 3000);
}

TEST_F(Lathundarna, RadEttKoderOchTecken) {
    struct Fall {
        const char* kod;
        const char* tecken;   // nullptr: box 1 keeps its text
        const char* binärt;
        const char* visadKod;
    };
    // The binary text is padded to at least eight digits and grows beyond that: 300 gives nine.
    // Negative codes give all zeros, and 2048 shows the same eleven ones as 2047. Decimals round
    // to the nearest whole number with halves going to the even one, so both 65.5 and 66.5 become
    // 66.
    const Fall fall[] = {
        {"-5", nullptr, "00000000", "-5"},    {"0", nullptr, "00000000", "0"},
        {"32", nullptr, "00100000", "32"},    {"35", "#", "00100011", "35"},
        {"65", "A", "01000001", "65"},        {"233", "é", "11101001", "233"},
        {"255", "ÿ", "11111111", "255"},      {"300", nullptr, "100101100", "300"},
        {"2047", nullptr, "11111111111", "2047"}, {"2048", nullptr, "11111111111", "2048"},
        {"129", nullptr, "10000001", "129"},  {"65,7", "B", "01000010", "66"},
        {"65.5", "B", "01000010", "66"},      {"66.5", "B", "01000010", "66"},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.kod);
        Visa(1, {{2, c.kod}});
        EXPECT_EQ(Ruta(2, 1), QString::fromUtf8(c.visadKod));
        EXPECT_EQ(Ruta(3, 1), QString::fromUtf8(c.binärt));
        // Visa has cleared the row, so where no character is expected the text that box 1 keeps is
        // an empty one.
        EXPECT_EQ(Ruta(1, 1), c.tecken ? QString::fromUtf8(c.tecken) : QString());
    }
    // Only the first character counts, and the box is cut down to it.
    Visa(1, {{1, "abc"}});
    EXPECT_EQ(Ruta(2, 1), QStringLiteral("97"));
    EXPECT_EQ(Ruta(1, 1), QStringLiteral("a"));
    Visa(1, {{3, "1000001"}});
    EXPECT_EQ(Ruta(1, 1), QStringLiteral("A"));
    // A character outside the code page reads as "?".
    EXPECT_EQ(KodFörTecken(QChar(u'π')), 63);
    EXPECT_EQ(KodFörTecken(QChar(u'€')), 128);
    // Two filled boxes: the code of the conversion before, also after a reopen.
    Visa(1, {{2, "65"}});
    // Going back unloads the window, so the 65 expected below can only come from the static code.
    // The boxes are then typed directly, because Visa would convert from one box at a time after
    // clearing.
    Klicka(f().cmdBacka);
    f().Show();
    KlickaVal(f().Op(1));
    Skriv(f().T(1, 1), QStringLiteral("x"));
    Skriv(f().T(2, 1), QStringLiteral("7"));
    Klicka(f().cmdVisa);
    EXPECT_EQ(Ruta(2, 1), QStringLiteral("65"));
    // A code beyond 16 bits is refused.
    dialoger->VäntaMeddelande(UtanförOmrådet(1), Svar::OK, kKanInteFortsätta);
    Visa(1, {{2, "40000"}});
    EXPECT_EQ(Ruta(3, 1), QString());
}

// Input outside a row's range: one message naming the range, no box changed.
TEST_F(Lathundarna, UtanförRadensOmråde) {
    struct Fall {
        int rad;
        std::vector<std::pair<int, const char*>> inskrivet;
    };
    // An empty list presses "Visa" with nothing typed. The others have no usable result: a sine of
    // 1,5 belongs to no angle, a sine of 1 or an angle of 90 degrees makes the cosine 0 and the
    // tangent a division by zero, and a root of 0 leaves a number without a logarithm.
    const Fall fall[] = {
        {5, {}}, {8, {}}, {9, {}}, {10, {}}, {1, {}},
        {9, {{2, "1,5"}}}, {10, {{3, "1,2"}}}, {9, {{4, "0"}}}, {10, {{5, "0"}}}, {10, {{2, "1"}}},
        {8, {{1, "5"}, {3, "5"}}}, {5, {{4, "40"}}}, {5, {{5, "90"}}}, {5, {{1, "-4"}}}, {5, {{3, "0"}}},
        {2, {{1, "10000000000000000000000000000000000000000"}}}, {2, {{1, "9999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999999"}}}, {10, {{1, "90"}}},
    };
    for (const Fall& c : fall) {
        SCOPED_TRACE(c.rad);
        Klicka(f().cmdRadera);
        KlickaVal(f().Op(c.rad));
        for (const auto& [k, text] : c.inskrivet) Skriv(f().T(k, c.rad), QString::fromUtf8(text));
        dialoger->VäntaMeddelande(UtanförOmrådet(c.rad), Svar::OK, kKanInteFortsätta);
        Klicka(f().cmdVisa);
        for (int k = 1; k <= 5; ++k) {
            // Stays empty unless box k was typed into, so the loop checks both that the input is
            // kept and that no result was written.
            QString väntat;
            for (const auto& [i, text] : c.inskrivet)
                if (i == k) väntat = QString::fromUtf8(text);
            EXPECT_EQ(Ruta(k, c.rad), väntat) << k;
        }
    }
    // Row 8's other directions, and a tangent and cotangent far out, quickly.
    Visa(8, {{1, "6"}, {3, "2"}});
    EXPECT_EQ(Ruta(2, 8), QStringLiteral("3,0000"));
    Visa(8, {{1, "5"}});
    EXPECT_EQ(Ruta(3, 8), QStringLiteral("0,0000"));
    // The time limit covers both conversions below. A cotangent of 0,0000001 is a tangent of
    // 10000000, where a search in small steps would take far too long.
    const auto start = std::chrono::steady_clock::now();
    Visa(10, {{5, "0,0000001"}});
    EXPECT_EQ(Ruta(1, 10), QStringLiteral("90,000"));
    Visa(9, {{5, "0,0000001"}});
    EXPECT_EQ(Ruta(1, 9), QStringLiteral("1,5708"));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(Lathundarna, StortFönsterOchVägenInOchTillbaka) {
    // On a 3840 x 2160 screen every box lies inside the window.
    f().Unload();
    skärm.bredd = 3840 * 15;
    skärm.höjd = 2160 * 15;
    f().Show();
    const double W = f().Width(), H = f().Height();
    for (int r = 1; r <= 10; ++r)
        for (int k = 1; k <= 5; ++k) {
            Textruta& t = f().T(k, r);
            EXPECT_LE(t.Left() + t.Width(), W) << r << " " << k;
            EXPECT_LE(t.Top() + t.Height(), H);
        }
    EXPECT_LE(f().Demotext2.Left() + f().Demotext2.Width(), W);
    EXPECT_LE(f().Demotext2.Top() + f().Demotext2.Height(), H);
    EXPECT_EQ(f().lblPi.Caption(), QStringLiteral("π radianer"));

    // Back: the start menu on the cheat-sheet path; forward again: empty boxes.
    Visa(2, {{1, "5"}});
    Klicka(f().cmdBacka);
    frmVälkommen& meny = Fönster<frmVälkommen>();
    ASSERT_TRUE(meny.Visas());
    EXPECT_FALSE(f().Laddat());
    // The menu comes back with the cheat sheets already chosen, so pressing continue is enough to
    // return to them.
    EXPECT_TRUE(meny.OptLathundar.Value());
    Klicka(meny.cmdFortsätta1);
    ASSERT_TRUE(f().Visas());
    EXPECT_FALSE(meny.Laddat());
    EXPECT_TRUE(Ruta(1, 2).isEmpty());
    // Unlike "Töm rutorna", which keeps the chosen row, a newly loaded window has no row chosen.
    for (int r = 1; r <= 10; ++r) EXPECT_FALSE(f().Op(r).Value());
}

}  // namespace
}  // namespace zok::test
