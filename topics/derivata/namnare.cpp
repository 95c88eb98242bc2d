// Types 71 and 72: a power over a constant, x^n/m and kx^n/m, rewritten as a
// constant factor times the power and derived by the power rule. Neither has
// a figure; the fractions are in lowest terms by the draw.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace derivata;

namespace {

constexpr Långt kVersion = 60;

}  // namespace

constexpr Uppgiftshuvud kNr71 = {
    .version = kVersion,
    .rubrik = "Derivera x³/3 ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = false,
    .beskrivning = "Derivering av x med en positiv exponent och med en nämnare. ",
    .listform = {.egenText = "Derivera ßx³÷3¶ "},
};

void frmDerivata::Nr71(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr71)) return;
    const QString L = Funktionsbokstav(SlumpaHeltal(102, 104, 0));
    const QString B = Txt("Bestäm ", MedPrim(L));
    const long n = SlumpaHeltal(2, 7, 0);
    long m = 0;
    // Every n from 2 to 7 has a denominator above it, prime to it, among
    // 3, 6, 7, 8, 9, so the loop ends.
    do {
        m = SlumpaHeltal(3, 9, 4, 5, static_cast<double>(n));
    } while (SGF(n, m) != 1 || n >= m);
    const QString fråga = Txt(B, "'", "(x) när ", NyRad(), " #", L, "(x) = ßx^", n, "»", "÷", m, "¶# ", NyRad());
    const QString P = Txt(MedPrim(L), "'");
    const QString svar = Txt("ÓSvar:Ò #Ó", P, "(x) = ß", n, "÷", m, "¶ x^", n - 1, "»", "Ò# #eller Ó", P,
                             "(x) = ", "Óß", n, "x^", n - 1, "»", "÷", m, "¶Ò# ", NyRad());
    const QString lösning =
        Txt("#ßx^", n, "»", "÷", m, "¶# ", " kan skrivas ", "#ß1÷", m, "¶ · x^", n, "»", "# ", NyRad(),
            "Derivatan blir alltså #", n, " · ", "ß1÷", m, "¶ · x", "^", n, "-1».# ", NyRad(), kPotensregeln, NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 18);
}

constexpr Uppgiftshuvud kNr72 = {
    .version = kVersion,
    .rubrik = "Derivera 5x³/7 ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "Derivera bråk av typen #ß3x^3»÷7¶.# ",
    .listform = {.egenText = "Derivera ß5x³÷7¶ "},
};

void frmDerivata::Nr72(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr72)) return;
    const QString L = Funktionsbokstav(SlumpaHeltal(102, 104, 0));
    const QString B = Txt("Bestäm ", MedPrim(L));
    const long n = SlumpaHeltal(3, 7, 0);
    long k = 0, m = 0;
    // k = 2, m = 3 or k = 3, m = 4 (or 5) always passes for some m the draw
    // allows, so the loop ends.
    do {
        k = SH(2, 9);
        m = SlumpaHeltal(3, 9, static_cast<double>(n), 8);
    } while (SGF(n, m) != 1 || SGF(k, m) != 1 || k >= m || n * k <= m);
    const long nk = n * k;
    const QString W = (m == 4 || m == 5)
                          ? TalTillSträng(static_cast<double>(nk) / static_cast<double>(m), 2)
                          : Txt(nk / m, "ß", nk % m, "÷", m, "¶");
    const QString fråga =
        Txt(B, "'", "(x) när ", NyRad(), " #", L, "(x) = ß", k, "x", "^", n, "»", "÷", m, "¶# ", NyRad());
    const QString P = Txt(MedPrim(L), "'");
    const QString svar = Txt("ÓSvar:Ò #Ó", P, "(x) = ", W, " x^", n - 1, "»# ", NyRad(), "ÒellerÓ ", P, "(x) = #ß",
                             nk, " x^", n - 1, "»÷", m, "¶Ò# ", NyRad());
    const QString lösning = Txt(
        " #ß", k, "x", "^", n, "»", "÷", m, "¶# ", " kan skrivas ", "#ß", k, "÷", m, "¶ · x^", n, "»# ", NyRad(),
        "Derivatan blir alltså #", n, " · ", "ß", k, "÷", m, "¶ · x", "^", n, "-1» = ", "ß", nk, "÷", m, "¶ x^", n - 1,
        "» = ", W, " x^", n - 1, "»# ", NyRad(), kPotensregeln, NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 17);
}

}  // namespace zok
