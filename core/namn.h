#pragma once
// People, places, temperatures and display colours for the exercises.

#include "core/omvandla.h"

#include <QString>

namespace zok {

// First name number 1..21 of the women's or the men's list; above 21 a
// random name of the list, 0 the empty text. "Max" is never returned, and
// with undvikHans not "Hans" either: either one is replaced by a random
// men's name that is neither.
QString Namn(double nummer, bool kvinna, bool undvikHans = false);
// A made-up place name of a first part and an ending (Blåsjön, Topptorp).
QString SlumpaOrtnamn();
// Base temperature in whole degrees of hour 1..24 of the day, or with månad
// of month 1..12; other numbers wrap around (0 is hour 24 or December).
Heltal GrundTemp(double nummer, bool månad);
// Red, green and blue of display colour 0..15 as "rrr,ggg,bbb" (components
// at character positions 1, 5 and 9); above 15 the empty text.
QString FärgRGB(double nummer);

}  // namespace zok
