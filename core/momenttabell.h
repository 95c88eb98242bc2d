#pragma once
// The catalogue: each topic's name (as the topic list shows it, blanks
// included) and its number of offered exercise types.

#include "core/falt.h"
#include "core/omvandla.h"

#include <QString>

namespace zok {

struct Momenttabell {
    Fält<QString, 0, 120> Momentnamn;
    Fält<Byte, 0, 120> AntalIMomentet;
};
Momenttabell& Moment();

// Writes the table (constants only; calling it again changes nothing).
void FyllMomenttabell();
// Empties the table (tests).
void TömMomenttabell();

}  // namespace zok
