#pragma once
// The quick random selection's matching of search tags, and the memory of
// its choices that brings them back when the teacher returns from the
// layout window.
//
// A search tag group is three characters: a level code, a type letter and a
// difficulty digit. A group matches when the box of its level is ticked, the
// box of its type is ticked and its difficulty lies within the range; an
// exercise type matches when one of its groups does.

#include "core/falt.h"
#include "core/omvandla.h"

#include <QString>

namespace zok {

// The level box (1..11) of a level code, 0 for a code no box stands for.
// Case matters: "y" is course 1a, "Y" course 2a; "A" and "a" count as 3b,
// "n" as 3c.
int NivårutaFörKod(QChar kod);
// The type box (1..11) of a type letter in either case, 0 for none.
int TyprutaFörTyp(QChar typ);

// Whether a tag string matches: nivåer(i) and typer(i) are -1 (ticked) or
// 0 for the boxes 1..14 and 1..11. The number of groups is the length / 3
// rounded; a difficulty that is not a digit counts as 0.
bool MatcharSökmärken(const QString& märken, const Fält<Heltal, 0, 14>& nivåer, const Fält<Heltal, 0, 11>& typer,
                      int från, int till);

// The choices saved by "Fortsätt" of the quick random selection (values 0 or
// 1 of the boxes, the difficulty range as whole numbers).
struct Snabbvalsminne {
    Fält<Byte, 0, 14> SnabbNivåer;
    Byte SnabbSvårFrån = 0;
    Byte SnabbSvårTill = 0;
    Fält<Byte, 0, 70> SnabbMoment;
    Fält<Byte, 0, 11> SnabbTyper;
};
Snabbvalsminne& Snabbminne();
void ÅterställSnabbminne();

}  // namespace zok
