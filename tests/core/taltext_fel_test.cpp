// Number texts at the edges that random runs and a hostile reading found:
// values without a number text, counts out of range, a rounded mantissa
// that reaches 10 and negative values that round to zero.

#include "core/fel.h"
#include "core/formelkod.h"
#include "core/taltext.h"
#include "core/win1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

using namespace zok;

namespace {

QString U(const char* s) { return QString::fromUtf8(s); }

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

}  // namespace

// Infinities and NaN have no number text and no equality: every procedure
// refuses them with a typed error (none may loop, write "inf" or answer).
TEST(TaltextFel, IckeÄndligaVärdenAvvisas) {
    struct Fall { const char* namn; std::function<void(double)> anrop; };
    const Fall fall[] = {
        {"TillGrundPotensForm", [](double v) { TillGrundPotensForm(v, 1); }},
        {"TalTillSträng", [](double v) { TalTillSträng(v, 2); }},
        {"TillGällande", [](double v) { TillGällande(v, 3); }},
        {"Avrundat", [](double v) { Avrundat(v, 1); }},
        {"AvrundaGällande", [](double v) { AvrundaGällande(v, 2); }},
        {"TalSiffror", [](double v) { TalSiffror(v, false); }},
        {"Taltext", [](double v) { Taltext(v); }},
        {"Punkttext", [](double v) { Punkttext(v); }},
        {"Taltext(float)", [](double v) { Taltext(static_cast<float>(v)); }},
        {"Talpar", [](double v) { Talpar(v, 1); }},
        {"TalparGällande", [](double v) { TalparGällande(1, v); }},
        {"ÄrHeltal", [](double v) { ÄrHeltal(v); }},
        {"KanSkrivasDecimalt", [](double v) { KanSkrivasDecimalt(v, 2); }},
        {"ExaktLika", [](double v) { ExaktLika(v, 1); }},
        {"LikaEllerUngefär(a)", [](double v) { LikaEllerUngefär(v, 1); }},
        {"LikaEllerUngefär(b)", [](double v) { LikaEllerUngefär(1, v); }},
        {"MinuterTillTid", [](double v) { MinuterTillTid(v); }},
        {"TalTillBinär", [](double v) { TalTillBinär(v); }},
    };
    for (const Fall& f : fall)
        for (double v : {kInf, -kInf, kNaN}) EXPECT_THROW(f.anrop(v), ZokFel) << f.namn << "(" << v << ")";
}

// A mantissa that rounds to 10 moves to 1 of the next power of ten.
TEST(TaltextFel, GrundpotensformNormerasEfterAvrundning) {
    const QString p = QString(Chr(183));
    struct Fall { double tal; int dec; bool nollor; QString text; };
    const Fall fall[] = {
        {99999, 0, false, U("#1") + p + U("10^5»#")},
        {0.000999999, 2, false, U("#1") + p + U("10^-3»#")},
        {9.96, 1, false, U("#1") + p + U("10#")},
        {9.96, 1, true, U("#1,0") + p + U("10#")},
        {-99.97, 1, false, U("#-1") + p + U("10^2»#")},
        {9.94, 1, false, U("#9,9#")},
    };
    for (const Fall& f : fall) EXPECT_EQ(TillGrundPotensForm(f.tal, f.dec, f.nollor), f.text) << f.tal;
}

// A negative value that rounds to zero is written "0", never "-0".
TEST(TaltextFel, IngenMinusNollOchLäsbaraPar) {
    struct Fall { double tal; int dec; bool nollor; const char* text; };
    const Fall fall[] = {
        {-0.001, 1, false, "0"}, {-0.04, 1, false, "0"},  {-4, -1, false, "0"},
        {-0.04, 1, true, "0,0"}, {-0.05, 1, false, "-0,1"}, {-5, -1, false, "-10"},
    };
    for (const Fall& f : fall) EXPECT_EQ(TalTillSträng(f.tal, f.dec, f.nollor), U(f.text)) << f.tal;
    EXPECT_EQ(Talpar(-0.001, 0.2, 0), U("(0;0)"));
    // Within 0.0001 of whole numbers but written with decimals: ";" keeps
    // the pair readable.
    EXPECT_EQ(Talpar(0.00005, -2, 5), U("(0,00005;-2)"));
    EXPECT_EQ(Talpar(2, -3, 0), U("(2,-3)"));
    EXPECT_EQ(Avrundat(-0.001, 1), 0.0);
}

// Counts outside what the procedure can write are typed errors, not texts.
TEST(TaltextFel, AntalUtanförIntervalletAvvisas) {
    EXPECT_THROW(TillGällande(123, 0), OgiltigtArgument);
    EXPECT_THROW(TillGällande(123, 16), OgiltigtArgument);
    EXPECT_THROW(AvrundaGällande(123, 0), OgiltigtArgument);
    EXPECT_EQ(TillGällande(123, 1), U("100"));
    EXPECT_THROW(TalTillBinär(5000), OgiltigtArgument);
    EXPECT_THROW(TalTillBinär(2048), OgiltigtArgument);
    EXPECT_THROW(TalTillBinär(-3), OgiltigtArgument);
    EXPECT_EQ(TalTillBinär(2047), U("11111111111"));
}
