#pragma once
// People, places, temperatures and display colours for the exercises.

#include "core/omvandla.h"

#include <QString>

namespace zok {

// First name number 1..21 of the women's or the men's list; above 21 a
// random name of the list, 0 the empty text. "Max" is never returned, and
// with undvikHans not "Hans" either: either one is replaced by a random
// men's name that is neither.
//
// Within one exercise (while a NamnIUppgift lives) men's number 13 stands
// for one person of its own: its replacement is drawn among the men's names
// not yet handed out in the exercise (when none is left, among all), and
// asking again for 13 with the same undvikHans gives the same name without a
// draw. Every other request works as outside an exercise.
QString Namn(double nummer, bool kvinna, bool undvikHans = false);

// The name memory of one exercise: opened by the dispatcher around an
// exercise method, emptied again by each exercise header (NyUppgiftNamn).
// Opened inside an open one it joins it; the memory closes with the
// outermost.
class NamnIUppgift {
public:
    NamnIUppgift();
    ~NamnIUppgift();
    NamnIUppgift(const NamnIUppgift&) = delete;
    NamnIUppgift& operator=(const NamnIUppgift&) = delete;
};
// A new exercise starts: forget the names handed out so far. Does nothing
// outside an exercise.
void NyUppgiftNamn();
// A made-up place name of a first part and an ending (Blåsjön, Topptorp).
QString SlumpaOrtnamn();
// Base temperature in whole degrees of hour 1..24 of the day, or with månad
// of month 1..12; other numbers wrap around (0 is hour 24 or December).
Heltal GrundTemp(double nummer, bool månad);
// Red, green and blue of display colour 0..15 as "rrr,ggg,bbb" (components
// at character positions 1, 5 and 9); above 15 the empty text.
QString FärgRGB(double nummer);

}  // namespace zok
