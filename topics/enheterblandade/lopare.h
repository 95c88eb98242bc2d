#pragma once
// The two runner word problems after their header, shared with the linear
// equations topic, which runs them under headers of its own: where two
// runners going opposite ways round a 400 m track meet, and where the
// faster of two laps the slower in a 25-lap race.

#include "core/omvandla.h"

namespace zok::enheterblandade {

void LöparnaMöts(Byte Nr);
void Varvning(Byte Nr);

}  // namespace zok::enheterblandade
