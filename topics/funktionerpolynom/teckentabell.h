#pragma once
// The sign table of a derivative written as text: x-values, the derivative's
// values and the arrows "Ú" (rising), "Û" (level), "Ù" (falling), one
// unbreakable unit per row, the columns lined up with blanks. Two layouts:
// the estimated one, whose blanks are counted from a width estimate of each
// cell, and the measured one, whose cells are padded until their width in
// the generator window's font (MS Sans Serif, 8 points) exceeds a column.

#include <QString>

#include <array>

namespace zok::funktionerpolynom {

// Rows 1-5 and columns 1-10 (row 0 and column 0 unused).
using Tabellceller = std::array<std::array<QString, 11>, 6>;

// The estimated layout of rows 1..rader and columns 1..kolumner: labels
// "x:      ", "f '(x):", "Lutn:  " (row 4 and 5 none), every column 400
// units, a cell padded on the left with round((400 - width) / 39,5)
// blanks, a digit weighing 79, "," "-" "." 53 and an arrow 150 (with
// växlandePilar 150 in even and 120 in odd columns). A cell estimated wider
// than a column gets no blanks.
QString UppskattadTeckentabell(const Tabellceller& celler, int rader, int kolumner, bool växlandePilar);

// The width in twips of a text in the generator window's font.
double Fönstertextbredd(const QString& text);

// The measured layout of seven columns: a rule line, the x row, the
// derivative row (marked by the function's letter L), the arrow row and a
// rule line; the columns 2, 4 and 6 of the numbers (the stationary points)
// bold.
QString MättTeckentabell(const std::array<QString, 7>& x, const std::array<QString, 7>& derivata,
                         const std::array<QString, 7>& pilar, const QString& L);

inline constexpr char16_t kUpp = u'\u00DA';    // Ú rising
inline constexpr char16_t kPlant = u'\u00DB';  // Û level
inline constexpr char16_t kNer = u'\u00D9';    // Ù falling

}  // namespace zok::funktionerpolynom
