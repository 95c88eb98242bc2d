// Types 7-11 of topic 13: exponential equations solved by writing both
// sides as powers of ten with lg, setting the exponents equal and dividing.

#include "topics/ekvationerexponential/ekvationerexponential.h"
#include "topics/ekvationerexponential/ekvationerexponential_intern.h"

#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/tiologaritmer/tiologaritmer_intern.h"

#include <cstdlib>

namespace zok {

using namespace exponentialekv;
using logaritmer::LogHuvud;

namespace {

// Draws the whole numbers of an equation, computes the decimal answer straight from them and
// writes the worked rows as text beside it. The rows never feed the number, so a changed formula
// must be changed in both places. Nr7 needs a single logarithm, Nr8 adds a factor in the exponent,
// Nr9 a base other than ten, Nr10 combines the two, and Nr11 first divides away a starting amount.
// Exponentfaktor serves Nr8 and Nr10, whose rows branch on its sign, and Värde formats the decimal
// in all five.
constexpr Uppgiftshuvud kNr7 =
    LogHuvud(60, "Lös ekvationen 10^x = 8", kNivå, 5, "C", true,
             "Löses genom att talet i HL skrivs i potensform med 10 som bas.  ", "Lös ekvationen 10^x» = 8");
constexpr Uppgiftshuvud kNr8 = LogHuvud(60, "Lös ekvationen 10^3x = 8", kNivå, 5, "C", true,
                                        "Talet i HL skrivs först i potensform med 10 som bas. ",
                                        "Lös ekvationen 10^3x» = 8");
constexpr Uppgiftshuvud kNr9 = LogHuvud(60, "Lös ekvationen 7^x = 8", kNivå, 7, "C", true,
                                        "Båda talen skrivs först i potensform med 10 som bas. ",
                                        "Lös ekvationen 7^x» = 8");
constexpr Uppgiftshuvud kNr10 = LogHuvud(60, "Lös ekvationen 23^3x = 8 ", kNivå, 8, "C", true,
                                         "Båda talen skrivs först i potensform med 10 som bas. ",
                                         "Lös ekvationen 23^3x» = 8 ");
constexpr Uppgiftshuvud kNr11 = LogHuvud(60, "Lös 2000·1,07^x=3000", kNivå, 6, "C", true,
                                         "Löses i facit med hjälp av tiologaritmer. ", "Lös 2000·1,07^x»=3000");

// A decimal answer: three decimals, zeros written.
QString Värde(double v) { return TalTillSträng(v, 3, true); }

// A factor k of the exponent: -9 to 9 without -1, 0 and 1.
int Exponentfaktor() { return SlumpaHeltal(-9, 9, 0, 1, -1); }

}  // namespace

// The exact form lg a comes first and the decimal follows in parentheses: a = 8 gives lg 8 and
// 0,903. The draw starts at 2 and skips 10, since lg 1 = 0 and lg 10 = 1 would need no calculator.
void frmEkvationerExponential::Nr7(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr7)) return;
    const QString L = Variabel();
    const int a = SlumpaHeltal(2, 900, 10);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = lg ", a, " (Ã  ", Värde(zok::log10(a)), ")Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#10^", L, "» = ", a, "# ", NyRad()),
                 Txt(R1, NyRad(), "#10^", L, "» = 10^lg ", a, "»# ", NyRad(), R2, NyRad(), svar), svar, 2, 11);
}

// Solves 10^(kL) = a as L = lg a / k. With a = 8 and k = -3 the answer is -0,301.
void frmEkvationerExponential::Nr8(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr8)) return;
    const QString L = Variabel();
    const int a = SlumpaHeltal(2, 900, 10);
    const int k = Exponentfaktor();
    const int m = std::abs(k);
    QString lösning = Txt(R1, NyRad(), "#10^", k, L, "» = 10^lg ", a, "»# ", NyRad(), R2, NyRad(), k, L, " = lg ", a,
                          " ", NyRad());
    // For a negative k both signs are turned first, so -3x = lg 8 becomes 3x = -lg 8 and the
    // division uses the positive m.
    if (k < 0)
        lösning += Txt("#", m, L, " = -lg ", a, "# ", NyRad(), "#ß", m, L, "÷", m, "¶ = ß-lg ", a, "÷", m, "¶# ",
                       NyRad());
    else
        lösning += Txt("#ß", k, L, "÷", k, "¶ = ßlg ", a, "÷", k, "¶# ", NyRad());
    // In the exact form the minus stands before a fraction with denominator m. The decimal divides
    // by the signed k and so brings its own sign; using m there would lose it.
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", k < 0 ? "- " : "", "ßlg ", a, "÷", m, "¶ (Ã  ",
                             Värde(zok::log10(a) / k), ")Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#10^", k, L, "» = ", a, "# ", NyRad()),
                 Txt(lösning, NyRad(), svar), svar, 3, 18);
}

// Writes the base b as 10^lg b, which turns the equation into L·lg b = lg a. With b = 7 and a = 8
// the answer is 0,903/0,845, about 1,069.
void frmEkvationerExponential::Nr9(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr9)) return;
    const QString L = Variabel();
    // b is at least 2, so lg b is above zero and the division is defined. Leaving out 10 avoids lg
    // b = 1, which would make this the simpler equation of Nr7.
    const int b = SlumpaHeltal(2, 99, 10);
    // Excluding b as well avoids the answer 1.
    const int a = SlumpaHeltal(2, 99, 10, b);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " = ", "ßlg ", a, "÷", "lg ", b, "¶ (Ã  ",
                             Värde(zok::log10(a) / zok::log10(b)), ")Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", b, "^", L, "» = ", a, "# ", NyRad()),
                 Txt(R1, NyRad(), "#(10^", "lg ", b, "»)^", L, "» = 10^lg ", a, "»# ", NyRad(), R3, NyRad(), "#10^", L,
                     "·lg ", b, "» = 10^lg ", a, "»# ", NyRad(), R2, NyRad(), "#", L, "·lg ", b, " = lg ", a, "# ",
                     NyRad(), "#ß", L, "·lg ", b, "÷lg ", b, "¶ = ßlg ", a, "÷lg ", b, "¶# ", NyRad(), svar),
                 svar, 2, 17);
}

// Solves b^(kL) = a as L = lg a / (k·lg b). With b = 23, k = 3 and a = 8 the answer is about
// 0,221.
void frmEkvationerExponential::Nr10(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr10)) return;
    const QString L = Variabel();
    const int b = SlumpaHeltal(2, 900, 10);
    // Unlike in Nr9, a may equal b here; the answer is then 1/k, which is not 1 because
    // Exponentfaktor leaves out 1.
    const int a = SlumpaHeltal(2, 900, 10);
    const int k = Exponentfaktor();
    const int m = std::abs(k);
    QString lösning = Txt(R1, NyRad(), "#(10^", "lg ", b, "»)^", k, "·", L, "» = 10^lg ", a, "»# ", NyRad(), R3,
                          NyRad(), "#10^", k, "·", L, "·lg ", b, "» = 10^lg ", a, "»# ", NyRad(), R2, NyRad(), "#", k,
                          "·", L, "·lg ", b, " = lg ", a, "# ", NyRad());
    // The signs are turned before dividing when k is negative, so the divisor m·lg b shown in the
    // row is positive.
    if (k < 0)
        lösning += Txt(" #", m, "·", L, "·lg ", b, " = -lg ", a, "# ", NyRad(), " #ß", m, "·", L, "·lg ", b, "÷", m,
                       "·lg ", b, "¶ = ß-lg ", a, "÷", m, "·lg ", b, "¶# ", NyRad());
    else
        lösning += Txt(" #ß", k, "·", L, "·lg ", b, "÷", k, "·lg ", b, "¶ = ßlg ", a, "÷", k, "·lg ", b, "¶# ",
                       NyRad());
    // As in Nr8, the text takes the sign from k < 0 and the size from m, while the decimal uses k
    // itself.
    const QString svar = Txt("ÓSvar.Ò  #Ó", L, " = ", k < 0 ? "-" : "", "ßlg ", a, "÷", m, "·lg ", b, "¶ (Ã  ",
                             Värde(zok::log10(a) / (k * zok::log10(b))), ")Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", b, "^", k, L, "» = ", a, "# ", NyRad()),
                 Txt(lösning, NyRad(), svar), svar, 2, 17);
}

// Solves C·q^L = T, where dividing by C leaves q^L = r.
void frmEkvationerExponential::Nr11(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr11)) return;
    const QString L = Variabel();
    const int c = SlumpaHeltal(10, 99, 0);
    const int C = 100 * c;
    const int rr = SlumpaHeltal(111, 130, 0);
    // C = 100·c and T = c·rr are both whole, and their quotient is exactly rr/100. With c = 20 and
    // rr = 115 the amounts are 2000 and 2300 and the factor is 1,15.
    const int T = c * rr;
    // The smallest factor is 1,02, so the logarithm divided by is above zero. A quotient r below q
    // gives an answer between 0 and 1.
    const int qq = SlumpaHeltal(102, 123, 0);
    // The single-precision values serve only as texts for the rows; the answer is computed
    // separately in double.
    const QString r = Taltext(static_cast<float>(rr) / 100.0f);
    const QString q = Taltext(static_cast<float>(qq) / 100.0f);
    // The quotient of the logarithms of the exact factors rr/100 and qq/100.
    const double x = zok::log10(rr / 100.0) / zok::log10(qq / 100.0);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, " =   ßlg ", r, "÷lg ", q, "¶# ( Ã ", Värde(x), "Ò)#", NyRad());
    SkrivUppgift(Nr,
                 Txt("Lös ekvationen ", NyRad(), "#", C, "·", q, "^", L, "» = ", T, "# ", NyRad(),
                     "Avrunda svaret till tre decimaler. "),
                 Txt("(Dividera båda leden med ", C, " och förkorta) ", NyRad(), " #", q, "^", L, "» = ", r, "# ",
                     NyRad(), "(Skriv talen med hjälp av tiologaritmer) ", NyRad(), " #(10^lg ", q, "»)^", L,
                     "» = 10^lg ", r, "»# ", NyRad(), R3, NyRad(), " #10^", L, "·lg ", q, "» = 10^lg ", r, "»# ",
                     NyRad(), "(Lika baser betyder att exponenterna måste vara lika) ", NyRad(), " #", L, "·lg ", q,
                     " = lg ", r, "# ", NyRad(), " #", L, " = ßlg ", r, "÷lg ", q, "¶# ", NyRad(), svar),
                 svar, 4, 16);
}

}  // namespace zok
