#pragma once
// The check of worked rows: every "a op b = c" or "a op b Ã c" of a row
// gives c at c's own precision. The left side is read back from the row as
// the page prints it and evaluated exactly (whole numbers and decimals,
// + - · /, fractions ß…÷…¶, brackets, ² ³ and powers ^…»); c is the plain
// number after the sign, and the exact value rounded half away from zero at
// c's last shown digit (a whole number with trailing zeros: at any of those
// zeros) must be c.

#include <QString>

#include <string>
#include <vector>

namespace zok::test {

struct Radgranskning {
    int lästa = 0;                 // relations read and checked
    std::vector<std::string> fel;  // one description per row that does not give its number
};

// Checks every relation of every row of a text (rows split at the line
// feeds of the row breaks) and adds to the result.
void GranskaRader(const QString& text, Radgranskning& resultat);

}  // namespace zok::test
