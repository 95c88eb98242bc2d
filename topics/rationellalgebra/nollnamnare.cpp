// Division by zero and forbidden values: a number over zero (2), the sign
// for "not equal to zero" (3, 4) and the value that makes a binomial
// denominator zero (31).

#include "topics/rationellalgebra/rationellalgebra.h"
#include "topics/rationellalgebra/rationellalgebra_intern.h"

namespace zok {

using namespace rationellalgebra;

namespace {

constexpr Uppgiftshuvud kNr2 =
    Huvudet(60, "Beräkna (med miniräknare) 7/0 ", "S23sytYTEN", 2, "C",
            "Division med noll är inte definierat. (Miniräknaren vägrar räkna ut en division med noll.) ",
            "Beräkna (med miniräknare) ß7÷0¶ ", true);
constexpr Uppgiftshuvud kNr3 = Huvudet(60, "Tecknet ´´inte lika med noll´´ ", "S23sytYTEN", 2, "BTD",
                                       "Vad innebär skrivsättet  x ¥ 0.  ");
constexpr Uppgiftshuvud kNr4 = Huvudet(60, "Beskriv med symbol kravet på x i y/x ", "S3sytYTEN", 2, "BD",
                                       "Träning att skriva ´´Nämnaren ¥ 0´´ ", "Beskriv med symbol kravet på x i ßy÷x¶ ");
constexpr Uppgiftshuvud kNr31 =
    Huvudet(60, "Vad får x inte vara i 1/(3-x) ", "E3tSYTN", 3, "CD",
            "Nämnaren är ett binom. Det gäller att inse vilket värde, som gör att binomet blir noll. ",
            "Vad får x inte vara i  ß1÷3 - x¶? ");

// The numerator letter (p..y) and the denominator letter after it.
Bokstavspar TäljareOchNämnare() { return Par(SlumpaHeltal(112, 121, 2)); }

}  // namespace

void frmRationellAlgebra::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    // Only the numerator varies, and the answer text is fixed. The range starts at 3, so 0/0 is
    // never asked.
    const int a = SlumpaHeltal(3, 15, 2);
    const QString svar = Txt("ÓSvar: Det finns inget svar.Ò (Miniräknaren ger ´´Error´´.) ", NyRad());
    // svar opens the solution and is also passed on its own as the short answer. Nr3, Nr4 and Nr31
    // do the same.
    SkrivUppgift(Nr, Txt("Vad blir resultatet av divisionen #ß", a, "÷0¶?# Pröva gärna med miniräknare. "),
                 Txt(svar, "[Division med noll är inte definierat (har ingen mening) i matematiken. ", NyRad(),
                     "Om en nämnare är noll, får man inte ´´räkna vidare´´.]", NyRad()),
                 svar, 0, 11);
}

// Shows the symbol and asks for its meaning, while Nr4 shows the fraction and asks for the symbol.
void frmRationellAlgebra::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    // T only fills the numerator, and N is the letter the condition is about. The code drawn for
    // the pair goes no higher than 121, y, which leaves room for a later letter.
    const auto [T, N] = TäljareOchNämnare();
    const QString svar = Txt("ÓSvar:Ò #", N, " ¥ 0# anger att Ó", N, " inte får ha värdet nollÒ ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Vad innebär det i matematiken, om man skriver ", NyRad(), "´´I bråket #ß", T, "÷", N,
                     "¶# gäller att #", N, " ¥ 0´´?# "),
                 Txt(svar, "(utläses ´´", N, " är skilt från noll´´). ", NyRad()), svar, 0, 11);
}

void frmRationellAlgebra::Nr4(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr4)) return;
    const auto [T, N] = TäljareOchNämnare();
    const QString svar = Txt("ÓSvar:Ò För ", N, " måste gälla att #Ó", N, " ¥ 0Ò.# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Beskriv med matematiksymboler vilket kravet är på ", N,
                     ", för att man skall få arbeta med bråket #ß", T, "÷", N, "¶ i matematiken.# "),
                 Txt(svar, "(´´", N, " är skilt från noll´´. ", NyRad(), "En nämnare får aldrig vara noll.) ", NyRad()),
                 svar, 0, 11);
}

// The forbidden value is settled together with the denominator, so no equation has to be solved
// afterwards.
void frmRationellAlgebra::Nr31(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr31)) return;
    const QString V = Vanlig(Tecken(Bokstavskod(101)));
    // a is only the numerator and has no influence on the answer. b is at least 2, so the
    // forbidden value is never 0.
    const int a = SH(2, 9);
    const int b = SH(2, 9, a);
    QString D;
    int f = 0;
    // f is the value of V that makes D zero. With b = 3 and x, 3 + x and x + 3 give -3, while 3 -
    // x and x - 3 give 3. D and f must be changed together, since f is not computed from the text.
    switch (SH(1, 4)) {
    case 1: D = Txt(b, " + ", V), f = -b; break;
    case 2: D = Txt(b, " - ", V), f = b; break;
    case 3: D = Txt(V, " + ", b), f = -b; break;
    default: D = Txt(V, " - ", b), f = b; break;
    }
    const QString svar = Txt("ÓSvar: #Ó", V, " får inte vara ", f, "Ò.# ", NyRad());
    SkrivUppgift(Nr, Txt("Vilket värde får variabeln ", V, " inte ha i bråket ", "#ß", a, "÷", D, "¶?# "),
                 Txt(svar, "(Om ", V, " = ", f, ", blir nämnaren noll, vilket är ´´förbjudet´´ i matematiken.) "), svar,
                 0, 11);
}

}  // namespace zok
