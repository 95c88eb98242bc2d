#pragma once
// Test helpers of topic 22: reading the numbers of a text back.

#include <QString>

#include <optional>

namespace zok::test::andragrad {

// A number written with a decimal comma or point ("-0,25", " .9").
double Tal(const QString& s);

// The value of a row such as "(-3)·(-3) + 6·(-3) - 16" or "1,5·1,5 - 3·1,5 + 4":
// numbers with a decimal comma, brackets, "·", "+" and "-"; nullopt for any
// other text.
std::optional<double> Värdera(const QString& rad);

// The coefficients of a right side as the equation writer gives it
// ("x² + 6x - 16", "16 - 6x - x²", "-0,0625x² + 0,5x"); nullopt when a term
// is not of the form coefficient, x² / x / nothing.
struct Abc {
    double a = 0, b = 0, c = 0;
    double Värde(double x) const { return (a * x + b) * x + c; }
};
std::optional<Abc> Koefficienter(const QString& högerled);

// The parabola of the first "y = ..." of a question, its right side ending
// at "#" or at a row break.
std::optional<Abc> FrågansParabel(const QString& fråga);

}  // namespace zok::test::andragrad
