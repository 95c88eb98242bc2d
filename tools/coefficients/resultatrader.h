#pragma once
// The coefficient service's two result lines (the function and the line
// under it, or the equation and its roots) set in the result area.
//
// A line is a run of terms that never break inside: a function's or an
// equation's terms with their signs, a text's words (a "=" with the words on
// either side of it). It keeps its design size where it fits its row; where
// it does not it is set smaller, a point at a time down to 6 points, and
// where it does not fit at 6 points either it takes more rows at 6 points,
// broken between terms. A row is as wide as the line's own row length allows
// and as the surface is free beside it (the controls standing there, the
// surface's right edge).
//
// The first line stands at its design top, the second at its own or below
// the first where the first takes more rows; where the second would reach
// the boxes below, it moves up to the first and then both move up, not
// above the top of the area.

#include "core/yta.h"

#include <QString>

#include <functional>
#include <limits>
#include <vector>

namespace zok {

// One piece of a term, printed in its colour; an exponent at half the size
// with its top at the top of the row.
struct Radbit {
    QString text;
    Färg färg{};
    bool exponent = false;
};

// The pieces of a term: printed one after the other, or in a typeset line
// joined and typeset as one word of markup.
struct Radterm {
    std::vector<Radbit> bitar;
};

struct Resultatrad {
    QString typsnitt;
    double storlek = 0;   // the design size, points
    bool typsatt = false; // each row typeset as markup by the word typesetter
    double x = 0;         // left edge of its rows, twips
    double topp = 0;      // the design top of its first row
    // The longest row the line's design allows, twips.
    double radlängd = std::numeric_limits<double>::infinity();
    std::vector<Radterm> termer;
    // Where not empty, the text whose width radlängd bounds while the whole
    // line stands on one row (the printed row itself bounded only by the
    // room beside it); otherwise the printed row is bounded by both.
    QString mått;
};

// How a line is set: its type size and the terms each row begins with.
struct Radsättning {
    double storlek = 0;
    std::vector<std::size_t> början;   // the first term of each row; row 1 begins with term 0
    double topp = 0;                   // the top of its first row
    double radavstånd = 0;             // from the top of one row to the next
    double radhöjd = 0;                // the height of one row
    double Höjd() const;
};

// The area the lines stand in: no row above minstaTopp or below nedersta;
// högerkant(x, topp, botten) gives how far right a row starting at x and
// standing between those heights may reach.
struct Resultatyta {
    double minstaTopp = 0;
    double nedersta = 0;
    std::function<double(double x, double topp, double botten)> högerkant;
};

// The lines as they stand in the area, measured on y in its fonts.
std::vector<Radsättning> SättRaderna(Yta& y, const std::vector<Resultatrad>& rader, const Resultatyta& yta);

// Draws the line as it is set (Ut() is the surface for a typeset line).
void RitaRaden(Yta& y, const Resultatrad& rad, const Radsättning& sättning);

// Lines as their terms: the function y = K1x⁴ + ... + K5 printed as the
// service prints it (blue "y = ", black coefficients, blue ·x and
// exponents); a text in one colour broken at its blanks; markup broken
// before its " + ", " - " and " = "; a typeset text broken at its blanks.
std::vector<Radterm> Funktionstermer(const double (&k)[5], Färg blå, Färg svart);
std::vector<Radterm> Texttermer(const QString& text, Färg färg);
std::vector<Radterm> Formeltermer(const QString& markup);

// A line as a reader hears it: the terms' pieces joined, an exponent in
// superscript digits, the markup's codes and the "·" before an x left out,
// the blanks simplified ("y = 2x² - 4x + 4", "x² - 5x + 6 = 0").
QString Hörbart(const std::vector<Radterm>& termer);

}  // namespace zok
