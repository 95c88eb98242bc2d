// Types 73 and 74: f(x) = k/x, derived by the definition fraction by
// fraction (73), and the power rule shown to give the same with k·x^-1
// (74). Neither has a figure; the function is always f.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace {

// Builds two text-only exercises around one random whole number k. Each method passes its
// constexpr header to HuvudMedListrubrik and stops if that returns false; otherwise it draws k,
// composes question, solution and answer as marked-up strings with Txt, and hands them to
// SkrivUppgift. The algebra is fixed text with k spliced in and nothing is worked out beyond the
// sign of k, so an edited step has to hold for every k in the drawn range.
constexpr Långt kVersion = 70;

}  // namespace

// The titles show 5/x as a fixed sample whatever k is drawn. The list line needs its own text
// because it sets the quotient as a fraction, which rubrik writes with a plain slash.
constexpr Uppgiftshuvud kNr73 = {
    .version = kVersion,
    .rubrik = "Deriv. def. på f(x)= 5/x ",
    .sökmärken = Sök("EN", 7, "M"),
    .miniräknare = false,
    .beskrivning = "Uppgift att med derivatans definition beräkna derivatan för en funktion av typen #f(x) = k/x,# där k är en konstan (här ett naturligt tal). ",
    .listform = {.egenText = "Deriv. def. på f(x)= ß5÷x¶ "},
};

void frmDerivata::Nr73(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr73)) return;
    const long k = SH(2, 9);
    const QString fråga = Txt("Givet funktionen #f(x) = ß", k,
                              "÷x¶#  Beräkna funktionens derivata med hjälp av derivatans definition.  ");
    const QString svar = Txt("#ÓSvar: f '(x) = - ß", k, "÷x^2»¶Ò#  ", NyRad(), "eller #Óf '(x) = - ", k, "x^-2»Ò# ",
                             NyRad());
    // With k = 5 the rows run (5a - 5(a + h))/(a(a + h)) · 1/h, then (5a - 5a - 5h)/(ah(a + h)),
    // then -5/(a^2 + ah), and with h going to 0, -5/a^2. The answer closes the solution, so it
    // must be built first.
    const QString lösning = Txt(
        "#För f(x) = ß", k, "÷x¶ gäller# ", NyRad(),
        "#f(a+h) = ß", k, "÷a + h¶# och ", "#f(a) = ß", k, "÷a¶# ", NyRad(),
        "# #", NyRad(),
        "Vi söker  ", "Í #ßß", k, "÷a+h¶ - ß", k, "÷a¶", "÷", "h", "¶ # ", NyRad(),
        "#´´Div. med h = mult. med ß1÷h¶´´# ", NyRad(),
        "Förläng bråken i täljaren till samma nämnare. ", NyRad(),
        "#ß", k, "a - ", k, "(a + h)÷a(a + h)¶ · ß1÷h¶ = # ", "#ß", k, "a - ", k, "a - ", k, "h÷ah(a+ h)¶# ", NyRad(),
        "Förkorta med h till ", "#ß", -k, "÷a^2»", " + ah¶# ", NyRad(),
        "Í #ß", -k, "÷a^2»", " + ah¶ = - ß", k, "÷a^2»¶# ", NyRad(),
        svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 8, 15);
}

constexpr Uppgiftshuvud kNr74 = {
    .version = kVersion,
    .rubrik = "Visa att f'(x)= nkx^(n-1) även för 5/x ",
    .sökmärken = Sök("EN", 6, "MR"),
    .miniräknare = false,
    .beskrivning = "För #f(x) = kx^n»# (n naturligt tal) gäller #f '(x) = knx^n-1»#. Visa i ett givet slumpat exempel att det derivatans definition ger (ges i uppgiften), även fås med denna regel när #n = -1.# ",
    .listform = {.egenText = "Visa att f '(x)= nkx^(n-1)» även för ß5÷x¶ "},
};

void frmDerivata::Nr74(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr74)) return;
    const long k = SH(3, 9);
    const QString fråga = Txt(
        "Enligt derivatans definition gäller för #f(x) = ß", k, "÷x¶# att #f '(x) = - ß", k, "÷x^2»¶# ", NyRad(),
        "För funktionen #f(x) = kx^n»# gäller #nkx^n-1».# Visa att denna deriveringsregel även ger rätt derivata för funktionen #f(x) = ß",
        k, "÷x¶# ", NyRad());
    // With k = 5 this gives 5x^-1, then -1·5·x^(-1-1) = -5x^-2 = -5/x^2, matching the derivative
    // stated in the question.
    const QString D = Txt(
        "Funktionen kan skrivas ", NyRad(),
        "#f(x) = ( ß", k, "÷1¶ · ß1÷x¶ = ", k, " · ß1÷x¶ ) = ", k, "x^-1»  # ", NyRad(),
        "Regelns ger  ", NyRad(),
        "#f '(x) = ", -1, "·", k, "·x^-1-1» = -", k, "x^-2» = - ß", k, "÷x^2»¶# dvs rätt derivata. ", NyRad());
    // D serves twice: alone as the answer, and here between the answer label and a closing remark
    // that only the solution carries.
    const QString lösning =
        Txt("ÓSvar:Ò ", D, "(Regeln ger rätt derivata för ÓALLAÒ heltalsexponenter på x.) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, D, 7, 98);
}

}  // namespace zok
