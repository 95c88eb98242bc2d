// Types 75-77: the power rule on one term with a negative exponent, c·x^-n
// (75), c/x^n (76) and c/(d·x^n) (77), answered as a power and as a
// fraction (77 also as a mixed number). None has a figure. Nr179, reached
// by no exercise number, fills a slot with an empty exercise.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace derivata;

namespace {

constexpr Långt kVersion = 70;

QString Fråga(const QString& L, const QString& F) {
    return Txt("Bestäm #", MedPrim(L), "'(x)#", " när ", NyRad(), "#", L, "(x) = ", F, NyRad());
}

// The answer of 75 and 76: -n·c·x^(-n-1) as a power and as a fraction.
QString SvarPotens(const QString& L, long c, long n) {
    return Txt("ÓSvar: #", MedPrim(L), "'(x) = ", -n * c, "x^", -n - 1, "»Ò# ", NyRad(), " eller #Ó", MedPrim(L),
               "'(x) = ", c > 0 ? "- " : "", "ß", std::labs(n * c), "÷x^", n + 1, "»¶Ò#");
}

// c from ±2..±7, then n from 2 to 7 avoiding the signed c.
void DragCochN(long& c, long& n) {
    c = SH(2, 7);
    if (SH(1, 2) == 1) c = -c;
    n = SH(2, 7, static_cast<double>(c));
}

}  // namespace

constexpr Uppgiftshuvud kNr75 = {
    .version = kVersion,
    .rubrik = "Derivera f(x) = 5x^-4 ",
    .sökmärken = Sök("EN", 3, "CD"),
    .miniräknare = false,
    .beskrivning = "Derivera ett uttryck av typen #f(x) = 5x^-3».#  ",
    .listform = {.egenText = "Derivera f(x) = 5x^-4» "},
};

void frmDerivata::Nr75(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr75)) return;
    const QString L = Funktionsbokstav();
    long c = 0, n = 0;
    DragCochN(c, n);
    const QString svar = SvarPotens(L, c, n);
    SkrivUppgift(Nr, Fråga(L, Txt(c, "x^", -n, "»# ")), Txt(svar, NyRad(), kPotensregeln, NyRad()), svar, 1, 11);
}

constexpr Uppgiftshuvud kNr76 = {
    .version = kVersion,
    .rubrik = "Derivera f(x) = -5 / x^4 ",
    .sökmärken = Sök("EN", 4, "C"),
    .miniräknare = false,
    .beskrivning = "Derivera ett uttryck av typen #f(x) = - ß5÷x^-3»¶.#  ",
    .listform = {.egenText = "Derivera f(x) = ß-5÷x^4»¶ "},
};

void frmDerivata::Nr76(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr76)) return;
    const QString L = Funktionsbokstav();
    long c = 0, n = 0;
    DragCochN(c, n);
    const QString F = Txt(c < 0 ? "- " : "", "ß", std::labs(c), "÷x^", n, "»¶# ");
    const QString R = Txt(c < 0 ? "- " : " ", "#ß", std::labs(c), "÷x^", n, "»¶# kan skrivas #", c, "x^", -n, "»#  ",
                          NyRad(), NyRad(),
                          "´´(Exponenten gånger talet framför variabeln gånger variabeln upphöjd i exponenten minskad med ett.´´) ",
                          NyRad());
    const QString svar = SvarPotens(L, c, n);
    SkrivUppgift(Nr, Fråga(L, F), Txt(R, svar), svar, 1, 19);
}

constexpr Uppgiftshuvud kNr77 = {
    .version = kVersion,
    .rubrik = "Derivera f(x) = -5 / 7x^4 ",
    .sökmärken = Sök("EN", 5, "C"),
    .miniräknare = false,
    .beskrivning = "Derivera ett uttryck av typen #f(x) = - ß5÷3x^-4»¶.#  ",
    .listform = {.egenText = "Derivera f(x) = ß-5 ÷ 7x^4»¶ "},
};

void frmDerivata::Nr77(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr77)) return;
    const QString L = Funktionsbokstav();
    const long d = SH(3, 9, 4, 5, 8);
    long c = 0;
    do {
        c = SH(2, 7, static_cast<double>(d));
    } while (SGF(c, d) != 1);
    if (SH(1, 2) == 1) c = -c;
    const long ac = std::labs(c);
    // Each redraw avoids d and the value just rejected; a value that passes
    // exists for every (c, d) above (n 5 always does), so the loop ends.
    long n = SH(2, 6, static_cast<double>(d));
    while (SGF(d, n) != 1 || n * ac <= d) n = SH(2, 6, static_cast<double>(d), static_cast<double>(n));
    const long nc = n * ac;
    const QString S = c < 0 ? QStringLiteral("- ") : QString();
    const QString F = Txt(S, "ß", ac, "÷", d, "x^", n, "»¶# ");
    const QString lösning = Txt(
        S, "#ß", ac, "÷", d, "x^", n, "»¶ = # ", S, "#ß", ac, "÷", d, "¶ · ß1÷x^", n, "»¶ = # ", S, "#ß", ac, "÷", d,
        "¶ · x^", -n, "»# ", NyRad(), "Derivatan blir ", NyRad(),
        "#(- ", n, ") · ", c < 0 ? "(- " : "", "ß", ac, "÷", d, "¶", c < 0 ? " )" : "", " · x^", "- ", n, " - 1» = # ",
        c < 0 ? "#" : "#- ", "ß", nc, "÷", d, "¶ · x^", -n - 1, "»#", NyRad());
    const char* minus = c > 0 ? "- " : "";
    const QString svar = Txt("ÓSvar: #", MedPrim(L), "'(x) = ", minus, "ß", nc, "÷", d, "x^", n + 1, "»¶Ò# ", NyRad(),
                             "ÒellerÓ #", MedPrim(L), "'(x) = ", minus, nc / d, "ß", nc % d, "÷", d, "¶",
                             " x^ - ", n + 1, "»Ò# ");
    SkrivUppgift(Nr, Fråga(L, F), Txt(lösning, svar), svar, 2, 19);
}

// Writes its header (no calculator) and, past it, an empty exercise with
// no rows and the display size 11; it draws nothing and writes no contents
// line.
void frmDerivata::Nr179(Byte& Nr, bool Kort) {
    Uppgiftsplats& p = Plats(Nr);
    p.UppgiftVersion = kVersion;
    p.Uppgiftsrubrik = QString();
    p.Sökmärken = QString();
    p.MiniräknareTillåten = false;
    if (Kort) return;
    p.Summor = {};
    p.Uppgiftsbeskrivning = QStringLiteral(" ");
    p.HarFigur = false;
    p.HarSvarsfigur = false;
    SkrivUppgift(Nr, QString(), QString(), QString(), 0, 11);
}

}  // namespace zok
