#pragma once
// Numbers the teacher types into the layout and page windows (column
// counts, type sizes, extra rows, variants). A field's value is the number
// its text begins with (blanks skipped, a point as the decimal sign, any
// other character ends it, no number gives 0), rounded to a whole number
// with halves to even. What is typed can be anything, so the reading never
// overflows: a number beyond -kFältgräns..kFältgräns reads as the nearer bound,
// and every use checks its own range before the value reaches a byte.

#include "core/omvandla.h"

#include <QString>

namespace zok {

Långt FältetsTal(const QString& text);
// The bound a field's value is held to, either sign.
inline constexpr Långt kFältgräns = 1000000;
// The text the teacher typed as a message names it: without its outer
// blanks, and cut after 20 characters with "…" when it is longer.
QString SkrivetIFält(const QString& text);
// Whether the text begins with a number at all (blanks, then a sign or a
// point, then a digit): "abc" and "" do not, "0" and "3 st" do.
bool HarTal(const QString& text);

// The ranges the windows accept.
inline constexpr Långt kFlestKolumner = 9;       // the page writer's columns
inline constexpr Långt kStörstaTypstorlek = 40;  // points on a worksheet
inline constexpr Långt kFlestTilläggsrader = 25; // the rows a question shows
inline constexpr Långt kFlestVarianter = 255;

}  // namespace zok
