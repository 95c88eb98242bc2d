// The side of a square from its area: a perfect square (78) and a prime
// area, answered as a root and to three decimals (79).

#include "topics/area/area.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

namespace {

// Asks for the side of a square when its area is known, in a unit picked at random. Both exercises
// choose the unit and an area, then build the question and the start of the solution with shared
// helpers and finish with their own roots. The unit carries a blank in front, and the square sign
// is added where an area is written.
QString Kvadratenhet() {
    static const char* const u[] = {" mm", " cm", " dm", " m"};
    return QString::fromUtf8(u[SH(1, 4) - 1]);
}

// The question and the first three rows of the solution, for the area A.
QString Kvadratfråga(int A, const QString& U) {
    return Txt("En kvadrat har arean #", A, U, "².# ", NyRad(), "Beräkna kvadratens sidor. ");
}
QString Kvadratekvation(int A, const QString& U) {
    // Ends with the equation and a line break, so that the caller can go straight on with the
    // roots.
    return Txt("Alla sidor är lika långa i en kvadrat. ", "Både bas och höjd kan alltså sättas #x", U, ".#  ", NyRad(),
               "Ekvation:  ", NyRad(), "x · x = ", A, " ", NyRad());
}

}  // namespace

constexpr Uppgiftshuvud kNr78{
    .version = 160704,
    .rubrik = "Kvadrat given area. Ber. sidan snäll   ",
    .sökmärken = Sök("312sytYST", 5, "C"),
    .beskrivning = "Givet arean på en kvadrat. Sök sidan (jämna kvadrater). ",
};

void frmArea::Nr78(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr78)) return;
    const QString U = Kvadratenhet();
    // The side is chosen first and then squared, which makes the root whole: s = 7 gives A = 49,
    // and the areas run from 9 to 81.
    const int s = SH(3, 9);
    const int A = s * s;
    const QString svar = Txt("ÓSvar:Ò Alla kvadratens sidor är #Ó", s, U, ".Ò# ", NyRad());
    const QString lösning = Txt(Kvadratekvation(A, U), "Ekvationen har lösningarna ± ", s,
                                " men bara positiva svaret duger här när det gäller en sträcka. ", NyRad(), svar);
    SkrivUppgift(Nr, Kvadratfråga(A, U), lösning, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr79{
    .version = 160704,
    .rubrik = "Kvadrat given area. Ber. sidan (rot)   ",
    .sökmärken = Sök("312sytYST", 5, "C"),
    .beskrivning = "Givet arean på en kvadrat. Sök sidan (ej jämn kvadrat). ",
};

void frmArea::Nr79(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr79)) return;
    const QString U = Kvadratenhet();
    int A = 0;
    // Picks until the area is a prime, from 3 to 89. A prime is never a perfect square, so the
    // root is never whole.
    do A = SH(3, 90);
    while (!Primtal(A));
    // Gives the exact root and then its value to three decimals: for A = 7 about 2.646.
    const QString svar = Txt("ÓSvar:Ò Alla kvadratens sidor är #® ", A, "¤#Ò", U, "# d.v.s. Óungefär #",
                             TalTillSträng(std::sqrt(static_cast<double>(A)), 3, true), U, ".Ò#", NyRad());
    const QString lösning = Txt(Kvadratekvation(A, U), "Ekvationen har lösningarna #± ® ", A,
                                "¤# men bara positiva svaret duger här när det gäller en sträcka. ", NyRad(), svar);
    SkrivUppgift(Nr, Kvadratfråga(A, U), lösning, svar, 0, 11);
}

}  // namespace zok
