#pragma once
// What the written-arithmetic types of the natural-numbers topic share: the
// levels of their search tags, the field separator of their figure data and
// the grid that their figures write on.
//
// A figure draws squared paper with RutBlad and then places its own digits,
// signs and lines at grid positions (x columns, y rows from the top left
// corner), using the column width m and row height v rounded to whole twips.
// A digit printed "as a number" stands a blank's width right of its
// position (the surface prints a number with a blank before and after it);
// a sign or a digit printed "as text" stands at the position itself.

#include "core/formelkod.h"
#include "core/omvandla.h"

#include <QString>

#include <vector>

namespace zok {
class Figurdata;
}

namespace zok::naturligatal {

// The levels of every search tag of the topic.
inline constexpr const char* kNivåer = "213ystYSTE";

// Separates the fields of figure data.
inline constexpr QChar kSkiljare = fk::Fältskiljare;

class Rutnät {
public:
    // Squared paper of kolumner x rader cells in the square of side BreddIn
    // whose top left corner is Ut()'s current position; the type size is
    // set to Textstorlek(Bredd, storlek) before the paper is drawn.
    Rutnät(float BreddIn, int kolumner, int rader, int storlek);

    Heltal Bredd() const { return m_bredd; }
    // A whole number printed as a number (" 7 ") at grid position (x, y).
    void Tal(double x, double y, long long värde) const;
    // A text printed as it stands at (x, y).
    void Text(double x, double y, const QString& text) const;
    // A line between two grid positions.
    void Linje(double x1, double y1, double x2, double y2) const;
    // One point at a grid position.
    void Punkt(double x, double y) const;
    void Storlek(int storlek) const;
    void Tjocklek(int tjocklek) const;
    // Puts the position at (X0, Y0 + dy twips).
    void Tillbaka(double dy = 0) const;

    double X(double x) const { return m_x0 + x * m_m; }
    double Y(double y) const { return m_y0 + y * m_v; }

private:
    Heltal m_bredd;
    Långt m_x0, m_y0;
    Heltal m_m, m_v;
};

// Digit field n of figure data; a field that is no digit 0 to 9 reads as 0.
int Siffrefält(const Figurdata& d, int n);

// The digits of a whole number from the ones (index 0) up, at least
// minst of them (leading zeros filled in).
std::vector<int> Siffror(long long tal, std::size_t minst = 1);

// Column arithmetic on digit rows given from the ones up: the digits of the
// sum or difference and, per column, whether a ten went over (the carry
// into the column above, or the borrow from it). A difference below zero
// gives no digits.
struct Kolumnräkning {
    std::vector<int> siffror;  // the result from the ones up, no leading zeros
    std::vector<bool> över;    // över[k]: column k carried into / borrowed from column k + 1
};
Kolumnräkning Addera(const std::vector<int>& a, const std::vector<int>& b);
Kolumnräkning Subtrahera(const std::vector<int>& a, const std::vector<int>& b);

}  // namespace zok::naturligatal

namespace zok::naturligatal {

// The written subtraction of two four-digit numbers with borrowing marks, as
// the steps the answer figure of type 40 draws them, in order: a result
// digit into a column, a struck-out minuend digit, a small "10" over a
// column and a struck-out "10". Columns are 3 thousands to 6 ones. The
// borrowing looks at the minuend's digits as drawn: the nearest non-zero
// digit to the left lends, and every zero or "10" on the way passes the ten
// on, so no place is struck twice.
struct Subtraktionssteg {
    enum Slag : unsigned char { Siffra, StrykSiffra, Tio, StrykTio };
    Slag slag;
    unsigned char kolumn;
    unsigned char värde;  // the digit of a Siffra step
};
struct Subtraktionsalgoritm {
    int antal = 0;
    Subtraktionssteg steg[16]{};
    int siffror[4]{};  // the result digits, thousands to ones (leading zeros included)
};
Subtraktionsalgoritm Subtraktionsuppställning(int M, int N);

}  // namespace zok::naturligatal
