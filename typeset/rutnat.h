#pragma once
// The square grid that figures draw behind their graphs.

#include <optional>

namespace zok {

// Draws on Ut() a square of side BreddIn twips (taken as a whole number)
// with its top left corner at the current position, divided into
// AntalRutorIn (1..255, 12 when left out) squares each way, in the current
// drawing colour with line width 1. Afterwards the position is where it
// was, the line width stays 1 and text is transparent. A count of 0
// throws DivisionMedNoll; a side or count out of range throws Överflöde.
void Rutnät(double BreddIn, std::optional<double> AntalRutorIn = std::nullopt);

}  // namespace zok
