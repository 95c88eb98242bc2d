#pragma once
// Numbers the teacher types into the layout and page windows and the drills
// (column counts, type sizes, extra rows, variants, table ranges, counts).
// A field holds a number when its whole text is one (LäsRutetal: a sign,
// the digits 0 to 9, a decimal comma or point, blanks around it); its value
// is that number rounded to a whole number with halves to even, and a text
// that is no number has none. What is typed can be anything, so the reading
// never overflows: a number beyond -kFältgräns..kFältgräns reads as the
// nearer bound, and every use checks its own range before the value reaches
// a byte.

#include "core/omvandla.h"
#include "core/rutetal.h"

#include <QString>

#include <optional>

namespace zok {

std::optional<Långt> FältetsTal(const QString& text, Talform form = kDecimaltal);
// The bound a field's value is held to, either sign.
inline constexpr Långt kFältgräns = 1000000;

// The ranges the windows accept.
inline constexpr Långt kFlestKolumner = 9;       // the page writer's columns
inline constexpr Långt kStörstaTypstorlek = 40;  // points on a worksheet
inline constexpr Långt kFlestTilläggsrader = 25; // the rows a question shows
inline constexpr Långt kFlestVarianter = 255;

}  // namespace zok
