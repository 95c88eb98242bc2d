// Types 60-68: the pattern of the derivatives of x², x³ and x^4 (60), the
// power rule for single terms (61, 63, 65, 66, 68) and why the rules hold
// for k·x², kx and constants (62, 64, 67). None has a figure; every number is
// a small whole number written plainly.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace derivata;

namespace {

// Writes text exercises on differentiating powers, multiples of powers and constants. Each method
// takes the same path: its header constant goes to Huvud or HuvudMedListrubrik, which decides
// whether to go on, then the function letter and, where needed, small whole numbers are drawn, Txt
// joins them into question, answer and worked solution, and SkrivUppgift takes the finished
// strings. The methods share no state, since the drawn values live in locals and survive only as
// text. A number that occurs in both question and answer must therefore come from the same local.
constexpr Långt kVersion = 70;
// Carried by the headers of the plain drills (61, 63, 65, 66, 68); the types that ask for an
// explanation or a derivation carry kVersion.
constexpr Långt kVersionRegel = 60;

}  // namespace

// The header sets listform.egenText, and the method hands it to HuvudMedListrubrik. Type 61 pairs
// them the same way; the headers without a listform go through Huvud.
constexpr Uppgiftshuvud kNr60 = {
    .version = kVersion,
    .rubrik = "Upptäck mönstret i f ' till x², x³ och x^4 ",
    .sökmärken = Sök("EN", 7, "M"),
    .miniräknare = false,
    .beskrivning = "Upptäck mönster i derivatorna till #f(x) = x^2»,#  #f(x) = x^3»#  och #f(x) = x^4».#  ",
    .listform = {.egenText = "Mönster i f ' till x^2», x^3» och x^4» ? "},
};

void frmDerivata::Nr60(Byte& Nr, bool Kort) {
    // A false return ends the method before anything is drawn or written, so SkrivUppgift is not
    // reached. Every method here opens with this gate.
    if (!HuvudMedListrubrik(Nr, Kort, kNr60)) return;
    const QString L = Funktionsbokstav();
    // G is used for the derivative's name and L for the function's own. The texts add the
    // apostrophe after G themselves, so changing that mark means changing every row that uses G.
    const QString G = MedPrim(L);
    const char* streck = "--------------------------- ";
    const QString fråga = Txt(
        "Derivatans definition ger derivator enligt följande tabell. ", NyRad(), streck, NyRad(),
        "#Funktion       Derivata# ", NyRad(),
        "#", L, "(x) = x^2»       ", G, "'(x) = 2x (2x^1») # ", NyRad(),
        "#", L, "(x) = x^3»       ", G, "'(x) = 3x^2»# ", NyRad(),
        "#", L, "(x) = x^4»       ", G, "'(x) = 4x^3»# ", NyRad(), streck, NyRad(),
        "Derivatorna uppvisar ett ´´mönster´´.", NyRad(),
        "A/ Beskriv med ord hur mönstret visar derivatan till en funktion av typen #f(x) = x^n».# ", NyRad(),
        "B/ Beskriv samma sak med en formel. ", NyRad());
    const QString svar = Txt(
        "ÓSvar:  A/Ò Derivatan till funktionen  #f(x) = x^n»# är Óexponenten gånger x upphöjt i exponenten minus ettÒ. ",
        NyRad(), "ÓB/Ò Derivatan till f(x) = x^n»#  är #Ó f '(x) = n·x^n-1»Ò# ", NyRad());
    // The answer is passed both as solution and as answer, because there are no steps to show
    // between them.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 61);
}

constexpr Uppgiftshuvud kNr61 = {
    .version = kVersionRegel,
    .rubrik = "Derivera x^5 ",
    .sökmärken = Sök("EN", 2, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivering av x upphöjt i ett heltal större än fyra. ",
    .listform = {.egenText = "Derivera x^5» "},
};

void frmDerivata::Nr61(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr61)) return;
    const QString L = Funktionsbokstav(SlumpaHeltal(102, 104, 0));
    // The exponent starts at 5 because type 60 has already shown the derivatives for 2, 3 and 4.
    const long n = SlumpaHeltal(5, 9, 0);
    const QString fråga = Txt("Bestäm ", MedPrim(L), "'", "(x) när ", NyRad(), "#", L, "(x) = x^", n, "»# ");
    // The exponent moves down as a factor and n - 1 is worked out here: n = 5 gives 5x^4, n = 9
    // gives 9x^8.
    const QString svar = Txt("ÓSvar:Ò #Ó", MedPrim(L), "'", "(x) = ", n, "x^", n - 1, "»Ò# ", NyRad());
    const QString lösning = Txt(svar, "(Exponenten gånger x ", "upphöjt i exponenten minus ett.) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr62 = {
    .version = kVersion,
    .rubrik = "Derivatan av k·x² ",
    .sökmärken = Sök("EN", 7, "M"),
    .miniräknare = false,
    .beskrivning = "Utför derivatans def. på #f(x) = k·x^n»#, där #n = 2# och k är en konstant. I facit: ´´För alla naturliga tal n gäller #f '(x) = n·k·x^n-1».´´# ",
};

void frmDerivata::Nr62(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr62)) return;
    // The range leaves out 1, which the texts would print as a written factor, 1x².
    const long k = SH(3, 9);
    // This is k(a+h)² multiplied out. With k = 3 it reads 3a² + 6ah + 3h². It is kept in one
    // string because the solution needs it twice, for f(a+h) and in the numerator, and both must
    // agree.
    const QString E = Txt(k, "a² + ", 2 * k, "ah + ", k, "h²");
    const QString fråga = Txt("Givet funktionen  #f(x) = ", k,
                              "x².#  Beräkna funktionens derivata med hjälp av derivatans definition.  ",
                              "när #x = a.# ", NyRad());
    const QString svar = Txt("ÓSvar: #Derivatan är ", 2 * k, "aÒ #");
    // The rows follow the difference quotient down to its limit. For k = 3 the numerator loses 3a²
    // and leaves 6ah + 3h², h is factored out and cancelled to give 6a + 3h, and letting h go to
    // zero leaves 6a. The cancelling has to come before the limit, since the quotient is 0/0 at h
    // = 0.
    const QString lösning = Txt(
        "Derivatans definition när #x = a# ", NyRad(),
        "Í #ß f(a+h) - f(a)÷", " h ", "¶#", NyRad(),
        "#För f(x) = ", k, "x² gäller# ", NyRad(),
        "#f(a+h) = ", E, "# ", NyRad(),
        "#f(a) = ", k, "a²# ", NyRad(),
        "Detta ger ", NyRad(),
        "Í #ß", E, " - ", k, "a²÷h¶# = ", NyRad(),
        "Í #ß", 2 * k, "ah + ", k, "h²÷h¶# = ", NyRad(),
        "Í #ß", "h·(", 2 * k, "a + ", k, "h)÷h¶# = ", NyRad(),
        "Í# (", 2 * k, "a + ", k, "h) = ", 2 * k, "a# ", NyRad(),
        svar, NyRad(),
        "Ó(Òd.v.s. ", k, " gånger derivatan av #f(x) = x².# ",
        "För alla funktioner #f(x) =  kx^n»# gäller #Óf '(x) = k·n·x^n-1»Ò#, när k är en konstant.) ", NyRad());
    // The solution adds its own line break after svar, so svar is built without one and gets it
    // here when it stands alone as the answer.
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 6, 15);
}

constexpr Uppgiftshuvud kNr63 = {
    .version = kVersionRegel,
    .rubrik = "Derivera 2x³ ",
    .sökmärken = Sök("EN", 3, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera kx^n» när k är en konstant och exponenten heltal större än ett. ",
};

void frmDerivata::Nr63(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr63)) return;
    const QString L = Funktionsbokstav(SlumpaHeltal(102, 104, 0));
    const long n = SlumpaHeltal(2, 9, 0);
    // n must be drawn before k, because it is passed on as an argument to the draw of k.
    const long k = SlumpaHeltal(2, 9, static_cast<double>(n));
    const QString fråga =
        Txt("Givet funktionen #", L, "(x) = ", k, "x^", n, "».# ", NyRad(), "Ange funktionens derivata. ", NyRad());
    // Coefficient and exponent are multiplied out before printing: k = 3 and n = 4 turn 3x^4 into
    // 12x^3.
    const QString svar = Txt("ÓSvar:Ò #Ó", MedPrim(L), "'", "(x) = ", n * k, "x^", n - 1, "»Ò# ", NyRad());
    const QString lösning =
        Txt("(Exponenten gånger talet framför x gånger x ", "upphöjt i exponenten minus ett.) ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr64 = {
    .version = kVersion,
    .rubrik = "Fungerar deriv.regeln för f(x) = kx?",
    .sökmärken = Sök("EN", 6, "PM"),
    .miniräknare = false,
    .beskrivning = "Derivera #f(x) = kx# enligt regeln #f '(x) = k·n·x^n-1».# Hur kan man inse utan regeln, att derivatan skall bli k?  ",
};

void frmDerivata::Nr64(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr64)) return;
    const QString L = Funktionsbokstav();
    const QString P = MedPrim(L);
    // k stays above 1, so the function is a visible multiple of x and the value found by the rule
    // can be told from the factor 1 that the exponent contributes.
    const long k = SH(2, 9);
    const QString fråga = Txt(
        "För funktionen #f(x) = kx^n»,# där k är en konstant, gäller att #f ´(x) = k·n·x^n-1»#. ", NyRad(),
        "A/ Vad blir derivatan av #", L, "(x) = ", k, "x# enligt denna regel? ", NyRad(),
        "B/ Hur kan man, i detta exempel, inse vad derivatan blir, utan att använda en deriveringsregel eller derivatans definition? ",
        NyRad());
    // Part B reaches k without the rule: the graph is a straight line of slope k, and the
    // derivative is the slope of the graph. It must name the same number as part A.
    const QString svar = Txt(
        "ÓSvar: #A/ ", P, "'(x) = ", k, "# ", NyRad(), "B/Ò  Grafen till #", L, "(x) = ", k,
        "x# är en rät linje med lutningen ", k, ". ", "Eftersom derivatan är grafens lutning skall den alltså vara ", k,
        " för alla värden på x. ", NyRad());
    // The rule is applied with n = 1. For k = 5 the rows go from 5x^1 through 1·5·x^1-1 and 5·x^0
    // to 5·1 and 5, so the result rests on x^0 being 1. The exponent 1-1 is left unevaluated in
    // the first step to show where the zero comes from.
    const QString lösning = Txt(
        "Funktionen kan skrivas #", L, "(x) = ", k, "x^1»# ", NyRad(), "Regeln ger ", NyRad(),
        "#", P, "'(x) = 1·", k, "·x^1-1»# ", NyRad(), "#", P, "'(x) = ", k, "·x^0»# ", NyRad(),
        "#", P, "'(x) = ", k, "·1# ", NyRad(), "#", P, "'(x) = ", k, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 87);
}

constexpr Uppgiftshuvud kNr65 = {
    .version = kVersionRegel,
    .rubrik = "Derivera 7x ",
    .sökmärken = Sök("EN", 2, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera #f(x) = kx# ",
};

void frmDerivata::Nr65(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr65)) return;
    const QString L = Funktionsbokstav();
    // The factor begins at 2, since a factor of 1 would print as 1x; the function x by itself is
    // type 66.
    const long k = SH(2, 9);
    const QString fråga =
        Txt("Givet funktionen #", L, "(x) = ", k, "x# ", NyRad(), "Ange funktionens derivata. ", NyRad());
    const QString svar = Txt("ÓSvar: ", "#", MedPrim(L), "'(x) = ", k, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr66 = {
    .version = kVersionRegel,
    .rubrik = "Derivera x ",
    .sökmärken = Sök("EN", 2, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera #f(x) = x# ",
};

void frmDerivata::Nr66(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr66)) return;
    const QString L = Funktionsbokstav();
    const QString fråga = Txt("Givet funktionen #", L, "(x) = x# ", NyRad(), "Ange funktionens derivata. ", NyRad());
    // The result is a literal 1, as nothing but the function letter varies in this exercise.
    const QString svar = Txt("ÓSvar: ", "#", MedPrim(L), "'(x) = 1 Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr67 = {
    .version = kVersion,
    .rubrik = "Derivatan till f(x) = 7? ",
    .sökmärken = Sök("EN", 3, "B"),
    .miniräknare = false,
    .beskrivning = "Inse varför derivatan till f(x) = k (konstant) är noll.  ",
};

void frmDerivata::Nr67(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr67)) return;
    const QString L = Funktionsbokstav();
    // The same k is the constant in the question and the height at which the line cuts the y axis
    // in the answer: k = 7 gives a horizontal line through (0,7).
    const long k = SH(2, 9);
    const QString fråga = Txt("A/ Hur går grafen till funktionen #", L, "(x) = ", k, "?# ", NyRad(),
                              "B/ Ange derivatan där #", L, "(x) = ", k, ".#", NyRad());
    const QString svar = Txt("ÓSvar: A/Ò #", L, "(x) = ", k, "# är en Óhorisontell linjeÒ genom (0,", k,
                             ") på yaxeln. ", NyRad(), "ÓB/ ", MedPrim(L), "'(x) = 0Ò# ", NyRad());
    // Answer first, reason after: the slope of a horizontal line is zero at every x, which is why
    // k has no part in the derivative.
    const QString lösning = Txt(
        svar, "(Derivatan är grafens lutning. En horisontell linje har lutningen noll för alla x-värden.) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr68 = {
    .version = kVersionRegel,
    .rubrik = "Derivera f(x) = 8 ",
    .sökmärken = Sök("EN", 2, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera f(x) = konstant ",
};

void frmDerivata::Nr68(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr68)) return;
    const QString L = Funktionsbokstav();
    const long k = SH(2, 9);
    const QString fråga =
        Txt("Givet funktionen #", L, "(x) = ", k, "# ", NyRad(), "Ange funktionens derivata. ", NyRad());
    // k appears in the question alone. The derivative is 0 for every constant, so the answer is
    // fixed text apart from the function letter.
    const QString svar = Txt("ÓSvar: ", "#", MedPrim(L), "'(x) = 0 Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace zok
