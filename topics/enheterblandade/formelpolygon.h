#pragma once
// A rectangle with one corner square cut away, its three short sides equal:
// the exercise asking for a formula of its perimeter or area in two side
// letters, and its figure. Shared by the topics that set it, each with its
// own table of letter pairs.

#include "core/generator.h"

#include <QString>

#include <array>

namespace zok {

// Five pairs (long-side letter, short-side letter), one drawn.
using Bokstavspar = std::array<std::array<const char*, 2>, 5>;

// The exercise into slot Nr: the area when area is set, else the
// perimeter. The figure data "long£short£orientation£mirroring" goes to
// both figure strings.
void Formelpolygon(Byte Nr, bool Kort, bool area, const Bokstavspar& bokstäver);
// The same under a header of the caller's (version, title, tags, flags).
void Formelpolygon(Byte Nr, bool Kort, bool area, const Bokstavspar& bokstäver, const Uppgiftshuvud& huvud);

// The area exercise's own header.
inline constexpr Uppgiftshuvud kFormelpolygonensArea{
    .version = 160704,
    .rubrik = "Ge formel för ritad polygons area  ",
    .sökmärken = Sök("312sytYST", 5, "C"),
    .beskrivning = "En rektangel med ett borttaget hörn visas. Skriv en förenklad formel för polygonens area "
                   "utifrån två givna beteckningar på sidor.",
    .harFigur = true,
    .harSvarsfigur = true};

// The figure from that data in the square of side BreddIn at the current
// position: the outline, and the two letters (question) or all six sides'
// lengths (svar). Another orientation than 1 or 2 draws nothing. The
// surface's position, line width, colour and font are given back.
void RitaFormelpolygon(const QString& Parameter, float BreddIn, bool svar);

}  // namespace zok
