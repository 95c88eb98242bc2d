#pragma once
// The check of worked rows. The left side of each relation sign is read
// back from the row as the page prints it and evaluated exactly (whole
// numbers and decimals, + - · /, fractions ß…÷…¶, brackets, ² ³ and powers
// ^…»). After "=" the plain number c (or a computation) must be exactly that
// value. After "Ã" (≈) the exact value rounded half away from zero at c's
// last shown digit (a whole number with trailing zeros: at any of those
// zeros) must be c. A sign the check cannot evaluate (no readable left side,
// no number after it, more digits than it reaches) is counted apart under
// its reason, never as right.

#include <QString>

#include <map>
#include <string>
#include <vector>

namespace zok::test {

struct Radgranskning {
    int lästa = 0;                     // relations read and checked
    std::vector<std::string> fel;      // one description per row that does not give its number
    std::map<std::string, int> olästa; // relations not evaluated, by reason
};

// Checks every relation of every row of a text (rows split at the line
// feeds of the row breaks) and adds to the result.
void GranskaRader(const QString& text, Radgranskning& resultat);

}  // namespace zok::test
