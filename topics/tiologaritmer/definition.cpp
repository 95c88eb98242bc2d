// The dispatcher of topic 41 and its types 1-8: the lg of a power of ten,
// the number of a whole logarithm, lg and its inverse with a calculator, and
// the definition read backwards.

#include "topics/tiologaritmer/tiologaritmer.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace logaritmer;

// Maps the topic's exercise numbers to their methods and writes the eight exercises on what a
// logarithm means. Each method makes its header call first and draws numbers only if that returns
// true. Types 1-2 and 3-4 are pairs that share a writing function and differ just in the range of
// the exponent, while 7-8 share the draw of a number. Values are turned into rounded text before
// they reach SkrivUppgift, which hides the binary error of decimal fractions.
frmTioLogaritmer::frmTioLogaritmer() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmTioLogaritmer;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},   {2, Metod(this, &T::Nr2)},   {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},   {5, Metod(this, &T::Nr5)},   {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},   {8, Metod(this, &T::Nr8)},   {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)}, {11, Metod(this, &T::Nr11)}, {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)}, {14, Metod(this, &T::Nr14)}, {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)}, {17, Metod(this, &T::Nr17)}, {18, Metod(this, &T::Nr18)},
        {19, Metod(this, &T::Nr19)}, {20, Metod(this, &T::Nr20)}, {21, Metod(this, &T::Nr21)},
        {22, Metod(this, &T::Nr22)}, {23, Metod(this, &T::Nr23)}, {24, Metod(this, &T::Nr24)},
    });
}

namespace {

constexpr const char* kNivå = "E3tsSTYN";
constexpr const char* kLgBeskrivning2 = "Träning på att förstå vad som menas med tiologaritm.  ";
constexpr const char* kLgBeskrivning3 = "Träning på att förstå vad som menas med tiologaritm.   ";

constexpr Uppgiftshuvud kNr1 = LogHuvud(60, "Ange lg 1000", kNivå, 3, "BDT", false, kLgBeskrivning2);
constexpr Uppgiftshuvud kNr2 = LogHuvud(180515, "Ange lg 0,01", kNivå, 4, "BDT", false, kLgBeskrivning2);
constexpr Uppgiftshuvud kNr3 = LogHuvud(60, "lg talet = 2. Talet?", kNivå, 3, "BDT", false, kLgBeskrivning3);
constexpr Uppgiftshuvud kNr4 = LogHuvud(180515, "lg talet = -4. Talet?", kNivå, 3, "BDT", false, kLgBeskrivning3);
constexpr Uppgiftshuvud kNr5 = LogHuvud(60, "Ange lg 23,4  (miniräknare)", kNivå, 2, "C", true,
                                        "Ta reda på logaritmen för ett tal med hjälp av miniräknare. ");
constexpr Uppgiftshuvud kNr6 = LogHuvud(60, "lg talet = -2,32   Talet?", kNivå, 3, "C", true,
                                        "Med miniräknare, ta reda på talet då man känner logaritmen. ");
// No calculator is allowed here, unlike in types 5, 6 and 8, since the answer follows from the
// definition without computing a logarithm.
constexpr Uppgiftshuvud kNr7 = LogHuvud(60, "Ange exakt 10^lg 2,34» ", kNivå, 3, "BD", false,
                                        "Definitionen av lg innebär #10^lg 2,3» = 2,3# ");
constexpr Uppgiftshuvud kNr8 = LogHuvud(70, "Skriv 34,2 med 10 som bas ", kNivå, 3, "C", true,
                                        "Alla tal kan skrivas som #10^lg talet»#. ");

// The lg of 10^e, types 1 and 2.
void LgAvTiopotens(Byte Nr, int e) {
    const double x = TiopotensGenom<double>(e);
    // Chooses the number of decimals in the question. A power of ten is either at least 1 or at
    // most 0,1, so 0,9 separates the two groups with a margin for rounding error. Six decimals
    // cover the smallest value drawn, 0,00001.
    const int k = x > 0.9 ? 0 : 6;
    // One significant digit describes a power of ten completely, so this rounding only removes
    // floating-point noise.
    const QString X = TillGällande(x, 1);
    const QString svar = Txt("ÓSvar:Ò #Ólg ", X, " = ", e, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Ange #lg ", TalTillSträng(x, k, false), " # "),
                 Txt("#[lg ", X, "# utläses ´´(tio)logaritmen för ", X, "´´ . ", NyRad(), "Med #lg ", X,
                     "# menas det tal 10 skall ´´upphöjas i´´ för att svaret skall bli ", X, ". ", NyRad(),
                     " #(10^", e, "» = ", X, ")]# ", NyRad(), svar),
                 svar, 0, 11);
}

// The number whose lg is the whole number d, types 3 and 4.
void TalAvLogaritm(Byte Nr, int d) {
    // Negative powers such as 0,0001 have no exact single-precision value; the rounding to one
    // significant digit restores the intended text.
    const float x = TiopotensGenom<float>(d);
    const QString X = TillGällande(x, 1);
    const QString svar = Txt("ÓSvar:Ò Talet är Ó", X, "Ò. ", NyRad());
    SkrivUppgift(Nr, Txt("Tiologaritmen för ett tal är ", d, ". Vilket är talet? "),
                 Txt("#(10^", d, "» = ", X, ")# ", NyRad(), svar, NyRad(),
                     "(Det finns även så kallade ´´naturliga logaritmer´´. Vet man vilken typ av logaritm det "
                     "gäller, räcker det att säga logaritmen för talet.) "),
                 svar, 0, 11);
}

// Three digits, the last not 0 (101 to 999).
int TresiffrigtUtanNolla() {
    // The redraw guarantees that the last of the three digits counts, so 340 is rejected and 342
    // kept.
    int m = SlumpaHeltal(101, 999, 0);
    while (m % 10 == 0) m = SlumpaHeltal(101, 999, 0);
    return m;
}

// Types 7 and 8: m/1000 times 10^p, p 1 to 4, in single precision.
float TalMedTreSiffror() {
    // For m = 342 the four values of p give 3,42, 34,2, 342 and 3420. Two decimals are therefore
    // enough for the callers, and that rounding also hides the error from the repeated
    // multiplication. The result always exceeds 1, so its logarithm is positive.
    float x = static_cast<float>(TresiffrigtUtanNolla()) / 1000.0f;
    const int p = SlumpaHeltal(1, 4, 0);
    for (int i = 0; i < p; ++i) x *= 10;
    return x;
}

}  // namespace

void frmTioLogaritmer::Nr1(Byte& Nr, bool Kort) {
    // The exponent range 0 to 6 gives the numbers 1 to 1 000 000, all whole; type 2 takes the
    // negative exponents, down to -5.
    if (Huvud(Nr, Kort, kNr1)) LgAvTiopotens(Nr, SlumpaHeltal(0, 6, 7));
}
void frmTioLogaritmer::Nr2(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr2)) LgAvTiopotens(Nr, SlumpaHeltal(-5, -1, 7));
}
void frmTioLogaritmer::Nr3(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr3)) TalAvLogaritm(Nr, SlumpaHeltal(0, 6, 7));
}
void frmTioLogaritmer::Nr4(Byte& Nr, bool Kort) {
    // Stops at -4, so the smallest number asked for is 0,0001.
    if (Huvud(Nr, Kort, kNr4)) TalAvLogaritm(Nr, SlumpaHeltal(-4, -1, 7));
}

void frmTioLogaritmer::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    const int e = SlumpaHeltal(-4, 2, 0);
    const int m = TresiffrigtUtanNolla();
    float x = static_cast<float>(m);
    // At most one of the two loops runs: the first for positive e, the second counting down for
    // negative e, and neither for 0. With m = 234 and e = -3 the number is 0,234.
    for (int i = 0; i < e; ++i) x *= 10;
    for (int i = 0; i > e; --i) x /= 10;
    int k = 6;
    // Numbers above 1 are made whole before the logarithm is taken, so the answer belongs to the
    // number printed and not to the unrounded draw: 23,4 is shown as 23 and its logarithm is
    // computed from 23. Smaller numbers keep their decimals, at most four, as in 0,0101.
    if (x > 1) {
        // 22,5 becomes 22, 23,5 becomes 24.
        x = static_cast<float>(HalvaTillJämn(x));
        k = 0;
    }
    const QString T = TalTillSträng(x, k, false);
    // A logarithm just below 0 (lg 0,999) is written 0,000 without a sign.
    const QString svar = Txt("ÓSvar:Ò #Ólg ", T, " Ã ", L3(x), "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Ange lg ", T, " med hjälp av miniräknare. Avrunda svaret till 3 decimaler. "),
                 Txt(svar, "(lg eller log på miniräknaren.) ", NyRad()), svar, 0, 11);
}

void frmTioLogaritmer::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    // The redraw removes 0 and multiples of ten on both sides, since the remainder of -20 by 10 is
    // also 0. The logarithm thus has two real decimals and lies between -2,99 and 2,99.
    int v = SlumpaHeltal(-300, 300, 0);
    while (v % 10 == 0) v = SlumpaHeltal(-300, 300, 0);
    const float t = static_cast<float>(v) / 100.0f;
    // Computed in double and cut to the three significant digits the question asks for: t = -2,32
    // gives 0,00479.
    const QString Y = TillGällande(std::pow(10.0, static_cast<double>(t)), 3);
    const QString svar = Txt("ÓSvar:Ò #Talet är ÓÃ ", Y, "Ò.# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Tiologaritmen för ett tal är ", TalTillSträng(t, 3, false), ". ",
                     "Vilket är talet? Ange svaret med 3 gällande siffror. "),
                 Txt("(", "10", "^", Taltext(t), "» Ã ", Y, ")", NyRad(), svar, "(Troligen 10^x» på miniräknaren.) ",
                     NyRad(), NyRad()),
                 svar, 0, 11);
}

void frmTioLogaritmer::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    // The one text T stands both in the exponent and as the answer, so the two sides agree exactly
    // and no logarithm has to be evaluated.
    const QString T = TalTillSträng(TalMedTreSiffror(), 2, false);
    const QString svar = Txt("ÓSvar:Ò #Ó10^lg ", T, "» = ", T, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Ange som ett tal exakt ", "#10^lg ", T, "»# "),
                 Txt("[Enligt definitionen av lg (vad som menas med lg).] ", NyRad(), svar), svar, 0, 11);
}

void frmTioLogaritmer::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const float x = TalMedTreSiffror();
    const QString T = TalTillSträng(x, 2, false);
    // The exponent is rounded to three decimals, which is why the answer has an approximation sign
    // before it: 34,2 gives 10^1,534.
    const QString L = TalTillSträng(zok::log10(x), 3, false);
    const QString svar =
        Txt("ÓSvar:Ò ", T, " kan skrivas ", NyRad(), " #Ó10^lg ", T, "» ", " Ã 10^", L, "»Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv talet ", T, " i potensform med 10 som bas. "),
                 Txt(svar, "(Enligt definitionen av lg) "), svar, 0, 11);
}

}  // namespace zok
