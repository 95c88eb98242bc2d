// Zero and negative exponents with a letter as base: cancelling a fraction
// of two powers, why a negative exponent means one over the power, writing
// a power with and without the fraction bar, and why the zero exponent
// gives 1.

#include "topics/algebranegexp/algebranegexp.h"
#include "topics/algebranegexp/algebranegexp_intern.h"

#include "core/taltillord.h"

namespace zok {

using algebranegexp::Huvudet;
using algebranegexp::Svarsrad;
using algebranegexp::TvåIntervallBokstav;
using algebranegexp::ÖppenBokstav;

namespace {

// The explanation after the answer of 3 and 4.
QString Definitionen() {
    // Both callers put this after an answer ending in NyRad, so the bracketed text begins on a row
    // of its own.
    return Txt("[Definition för att potenslagarna alltid skall fungera. ", NyRad(),
               "Minustecken på exponenten innebär att potensen står i nämnaren (utan minustecken på exponenten).]",
               NyRad());
}

}  // namespace

constexpr Uppgiftshuvud kNr1 = Huvudet(
    "Förenkla  a² / a³ ", 4, "CD",
    "Förenkla bråk med två potenser. Samma bas. Exponenten i nämnaren större än den i täljaren (båda positiva). ",
    "Förenkla  ßa²÷a³¶ ");

// Cancels the p factors shared by numerator and denominator, which leaves d = q - p factors below
// the bar.
void frmAlgebraNegExp::Nr1(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr1)) return;
    const QString L = TvåIntervallBokstav();
    const int q = SlumpaHeltal(4, 8, 0);
    // The upper bound q - 2 keeps d at 2 or more, so the answer has a visible exponent. The
    // smallest q, 4, still leaves p = 2 to draw, so the range is never empty.
    const int p = SlumpaHeltal(2, q - 2, 0);
    const int d = q - p;
    const QString fråga = Txt("Förenkla ", "# ß", L, "^", p, "»÷", L, "^", q, "» ¶ #", " där #", L, " ¥ 0# ");
    // Gives the result as a fraction and as a power with a negative exponent. For q = 7 and p = 3
    // these are 1/x^4 and x^-4.
    const QString A = Txt("ÓSvar:  #ß1÷", L, "^", d, "»¶#Ò eller #Ó", L, "^-", d, "»Ò# ", NyRad());
    // The cancelled factors are passed on as ones, p of them above the bar and p below it beside
    // the d remaining letters. The counts therefore still add up: with q = 7 and p = 3 the
    // denominator has 4 letters and 3 ones.
    const QString lösning =
        Txt("(Faktorisera till ", "#ß", Faktorer(L, p), "÷", Faktorer(L, q), "¶ # ", " som kan förkortas med ", L, " ",
            TalTillText(p), " gånger till ", "#ß", Faktorer(1, p), "÷", Faktorer(L, d, 1, p), "¶ )#", NyRad(), A);
    SkrivUppgift(Nr, fråga, lösning, A, 1, 11);
}

constexpr Uppgiftshuvud kNr2 =
    Huvudet("Motivera varför a^-3 definieras som 1/a^3 ", 5, "BR",
            "Bråk med två potenser. Samma bas. #Exp i tälj < exp i näm# Motivera mha tex #ßx^4»÷x^7»¶# varför x^-3» "
            "definieras som #ß1÷x^3»¶#  \n",
            "Motivera varför a^-3» definieras som  ß1÷a^3»¶ ");

// Reaches the same fraction in two ways: cancelling gives 1/x^d and the quotient law gives x^-d.
// The definition is justified because it makes the two agree.
void frmAlgebraNegExp::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    const int m = SH(2, 4);
    // Drawing n from m + 2 to m + 5 keeps the larger exponent below the bar, with d between 2 and
    // 5. For m = 3 and n = 7, d is 4.
    const int n = SH(m + 2, m + 5);
    const int d = n - m;
    const QString L = ÖppenBokstav();
    // F1 is the fraction written out in factors, F2 the same fraction after cancelling, and R its
    // short form. The solution joins them in that order, so all three must be built from the same
    // m, n and d.
    const QString F1 = Txt("ß", Faktorer(L, m), "÷", Faktorer(L, n), "¶");
    const QString F2 = Txt("ß", Faktorer(1, m), "÷", Faktorer(L, d, 1, m), "¶");
    const QString R = Txt("ß1÷", L, "^", d, "»¶");
    const QString fråga = Txt("Visa med hjälp av uttrycket ß", L, "^", m, "»÷", L, "^", n, "»¶ ",
                              "varför det är lämpligt att definiera #", L, "^-", d, "»  som ", R, "# ", NyRad());
    const QString lösning = Txt("Bråket kan förkortas med ", L, " ", TalTillText(m), " gånger. ", NyRad(),  //
                                "#", F1, " =# #", F2, " =# #", R, "# ", NyRad(),                            //
                                "Rätt svar är alltså ", R, " ", NyRad(),                                    //
                                "Används potenslagen vid division, #ßa^m»÷a^n»¶ = a^m-n»# ", ", blir svaret #", L, "^",
                                m, "-", n, "» = ", L, "^-", d, "».# ", NyRad(),  //
                                "Genom att definiera ", L, "^-", d, "» som ", R, " ger potenslagen rätt svar ",
                                "även när differensen mellan exponenterna är negativ. ", NyRad());
    // The argument itself is what is asked for, so the full text serves as both solution and
    // answer.
    SkrivUppgift(Nr, fråga, lösning, lösning, 6, 17);
}

constexpr Uppgiftshuvud kNr3 = Huvudet("Skriv x^-3 med bråkstreck ", 4, "CD",
                                       "En potens med negativ exponent skall skrivas som ´´ett dividerat med "
                                       "potensen utan minustecken´´. ",
                                       "Skriv x^-3» med bråkstreck ");

// The minus sign is part of the text "^-", so k has to stay positive. For k = 3 the question shows
// x^-3 and the answer 1/x^3.
void frmAlgebraNegExp::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    const QString L = ÖppenBokstav();
    const int k = SH(2, 9);
    const QString A = Txt("ÓSvar: ß1÷", L, "^", k, "»¶Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv potensen ", L, "^-", k, "» utan att använda minustecken. ", NyRad()),
                 Txt(A, Definitionen()), A, 0, 19);
}

constexpr Uppgiftshuvud kNr4 = Huvudet("Skriv bråket 1/x^3 utan bråkstreck ", 4, "CD",
                                       "Bråk med täljaren 1 och med en potens i nämnaren med positiv exponent. Skall "
                                       "skrivas utan bråkstreck och med negativ exponent. ",
                                       "Skriv bråket ß1÷x^3»¶ utan bråkstreck ");

// The reverse of Nr3: the fraction is in the question and the power with the negative exponent in
// the answer. The explanation is the same, since both directions rest on one definition.
void frmAlgebraNegExp::Nr4(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr4)) return;
    const QString L = TvåIntervallBokstav();
    const int k = SH(2, 9);
    const QString A = Txt("ÓSvar: ", L, "^-", k, "»Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ß1÷", L, "^", k, "»¶ utan att använda bråkstreck. ", NyRad()), Txt(A, Definitionen()),
                 A, 0, 19);
}

constexpr Uppgiftshuvud kNr5 =
    Huvudet("Skriv  1/x  som  x^-1  eller tvärt om", 3, "CD", "Slumpvis fråga på ´´växling´´ mellan ß1÷x¶ och  x^-1»  ",
            "Skriv  ß1÷x¶  som  x^-1»  eller tvärt om");

// F and N are two ways to write the same value, 1/x and x^-1. v decides which one is asked about,
// and the other one becomes the answer.
void frmAlgebraNegExp::Nr5(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr5)) return;
    const QString L = TvåIntervallBokstav();
    const int v = SH(1, 2);
    const QString F = Bråk(1, L);
    const QString N = Txt(L, "^-1»");
    const QString fråga =
        v == 1 ? Txt("Skriv #", F, "# utan bråkstreck ") : Txt("Skriv #", N, "# utan att använda minustecken ");
    // Must choose the opposite of what the question shows for the same v. If only one of the two
    // conditions were changed, the answer would repeat the question.
    const QString A = Svarsrad(v == 1 ? N : F);
    SkrivUppgift(Nr, fråga, Txt(A, "(Enligt definition) ", NyRad()), A, 0, 11);
}

constexpr Uppgiftshuvud kNr6 =
    Huvudet("Skriv a^0 enklare ", 3, "CDB", "Potens med exponenten noll är alltid 1 om basen inte är noll. ",
            "Skriv a^0» enklare ");

// Only the letter varies, as the answer is 1 whichever letter is drawn. The question also states a
// condition on the letter, because the rule needs a base other than zero.
void frmAlgebraNegExp::Nr6(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr6)) return;
    const QString L = ÖppenBokstav();
    const QString A = Txt("ÓSvar: 1Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Skriv ", L, "^0» enklare där #", L, " ¥ 0# ", NyRad()),
                 Txt(A, "(En definition för att potenslagarna alltid skall fungera.) ", NyRad()), A, 0, 11);
}

constexpr Uppgiftshuvud kNr7 =
    Huvudet("Motivera varför x^0 definieras = 1 ", 5, "RB", "Uppgift att med ett exempel motivera varför #x^0» = 1.# ",
            "Motivera varför x^0» definieras = 1 ");

void frmAlgebraNegExp::Nr7(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr7)) return;
    const QString L = ÖppenBokstav();
    // One k serves both numerator and denominator, which is what the argument needs. With k = 4
    // the law gives x^(4-4) = x^0, while a number divided by itself is 1, so x^0 has to mean 1.
    const int k = SH(2, 9);
    const QString lösning = Txt("Använder man potenslagen för division, # ßa^m»÷a^n»¶ = a^m-n»#, tex på bråket ", "# ß",
                                L, "^", k, "»÷", L, "^", k, "» ¶ # blir svaret ", L, "^0». ", NyRad(),
                                "Eftersom det är ett tal dividerat med sig själv är rätta svaret 1. ", NyRad());
    SkrivUppgift(Nr, Txt("Motivera med ett exempel varför man definierat att #", L, "^0» = 1.# "), lösning, lösning, 3,
                 11);
}

}  // namespace zok
