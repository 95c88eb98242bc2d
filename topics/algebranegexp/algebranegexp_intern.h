#pragma once
// What the exercise families of topic 5 share.

#include "core/generator.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/win1252.h"

#include <QString>

namespace zok::algebranegexp {

// The level string of the search tags.
inline constexpr const char* kNivåer = "E3ystSYTN";

// The header of a type of this topic: version 70, no calculator, no
// figure, and the contents line "#n. title# " with the type's marked-up
// title (none: the plain title).
constexpr Uppgiftshuvud Huvudet(const char* rubrik, int svårighet, const char* typer, const char* beskrivning,
                                const char* listrubrik = nullptr) {
    return {.version = 70,
            .rubrik = rubrik,
            .sökmärken = Sök(kNivåer, svårighet, typer),
            .beskrivning = beskrivning,
            .listform = {Listform::Slag::Inramad, listrubrik}};
}

// The drawn letter, or "x" when only the usual letters are wanted (the draw
// is made all the same).
inline QString VanligEllerDragen(int kod) { return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : ChrS(kod); }

// A letter from "a" to "e" or from "p" to "y", the range drawn first.
inline QString TvåIntervallBokstav() {
    const int d = SH(1, 2);
    return VanligEllerDragen(d == 1 ? SlumpaHeltal(97, 101, 2) : SlumpaHeltal(112, 121, 2));
}

// Any letter from "a" to "z" but f, i, l and o.
inline QString ÖppenBokstav() {
    int kod = 0;
    do kod = SlumpaHeltal(97, 122, 105, 108, 111);
    while (kod == 102);
    return VanligEllerDragen(kod);
}

// "ß1÷" t "¶": one over t.
inline QString EttGenom(const TextEllerTal& t) { return Bråk(1, t); }

// The answer row "#ÓSvar: " answer "Ò# " of most computing types.
inline QString Svarsrad(const QString& svar) { return Txt("#ÓSvar: ", svar, "Ò# ", NyRad()); }

// A power left as its value where the exponent allows: L for 1, "1" for 0
// (kept as a power otherwise).
inline QString EnklastePotens(const QString& L, int e) {
    return e == 1 ? L : e == 0 ? QStringLiteral("1") : Upphöjt(L, e);
}

// The opening sentence of the questions of 8 and 13, which confirm a law.
inline constexpr const char* kPositivaExponenter =
    "Vi vet att potenslagarna för multiplikation och division gäller för positiva exponenter. ";

// How the questions of 8 and 13 end: variant 3 has two negative exponents.
inline const char* Avslutning(int v) {
    return v == 3 ? " där båda exponenerna är negativa. " : " där en exponent är negativ. ";
}

}  // namespace zok::algebranegexp
