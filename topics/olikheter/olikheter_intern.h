#pragma once
// What the exercise families of the inequality topic share.

#include "core/uppgiftsplatser.h"

#include <QString>

#include <functional>
#include <optional>
#include <utility>

namespace zok::olikheter {

// The level string of every type's search tags.
inline constexpr const char* kNivåer = "s3ytSTYEN";

// The letter of the unknown: x, y or z, x with the usual letters.
QString Obekant();

// The graphical types 20-30 draw in the coordinate window -6..6 of
// frmUtKoordinatsystem.Koordinatsystem with its default arguments.

// The ends (y1, y2) of the hatching stroke at x, or nothing at that x.
using Streckändar = std::function<std::optional<std::pair<Enkel, Enkel>>(Enkel x)>;

// The hatching of the graphical types: for i = 1..60 a vertical stroke at
// x = 0.2·i - 6 between the ends that ändar gives, each end held within
// -6..6, drawn by LinjeP1P2 through Hjälptal1..Hjälptal4. A stroke shorter
// than a twip after holding (both ends at the same edge, or at an
// intersection) is left out: it would leave a dot. Returns the strokes drawn.
int Skraffera(float Bredd, const Streckändar& ändar);

// The coordinate system of the figure square from Ut's current position,
// which is given back.
void Koordinatsystemet(float Bredd);
// The line y = k·x + m (FunktionsKurva "L"), the position given back.
void Linjen(float Bredd, Enkel k, Enkel m);

}  // namespace zok::olikheter
