#pragma once
// Numbers the teacher types into the layout and page windows and the drills
// (column counts, type sizes, extra rows, variants, table ranges, counts).
// Every one of them counts something, so a field holds a number when its
// whole text is a whole number (LäsRutetal with kHeltal: a sign, the digits
// 0 to 9, blanks around it, thousands in groups of three as "1 000"); a decimal ("2,6") is no number of the field,
// refused with the field's message like any other text, never rounded to
// a value nobody typed. What is typed can be anything, so the reading
// never overflows: a number beyond -kFältgräns..kFältgräns reads as the
// nearer bound, and every use checks its own range before the value reaches
// a byte.

#include "core/omvandla.h"
#include "core/rutetal.h"

#include <QString>

#include <optional>

namespace zok {

std::optional<Långt> FältetsTal(const QString& text, Talform form = kHeltal);
// The bound a field's value is held to, either sign.
inline constexpr Långt kFältgräns = 1000000;

// The ranges the windows accept.
inline constexpr Långt kFlestKolumner = 9;       // the page writer's columns
inline constexpr Långt kStörstaTypstorlek = 40;  // points on a worksheet
inline constexpr Långt kFlestTilläggsrader = 25; // the rows a question shows
inline constexpr Långt kFlestVarianter = 255;

}  // namespace zok
