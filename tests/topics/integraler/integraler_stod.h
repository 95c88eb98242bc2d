#pragma once
// Test helpers of topic 37: exact fractions, polynomials and arithmetic
// rows read back from the texts as the page shows them.

#include <QString>
#include <QStringList>

#include <map>
#include <optional>
#include <ostream>

namespace zok::test::integraler {

// An exact fraction t / n, always reduced with n > 0.
struct Q {
    long long t = 0, n = 1;
    Q() = default;
    Q(long long täljare, long long nämnare = 1);
};
Q operator+(Q a, Q b);
Q operator-(Q a, Q b);
Q operator*(Q a, Q b);
Q operator/(Q a, Q b);
inline bool operator==(Q a, Q b) { return a.t == b.t && a.n == b.n; }
inline bool operator<(Q a, Q b) { return (a - b).t < 0; }
inline std::ostream& operator<<(std::ostream& os, Q a) { return os << a.t << "/" << a.n; }

// A number written with a decimal comma ("-0,25", "7"); nullopt otherwise.
std::optional<Q> Tal(const QString& s);

// The text without bold, unit and quotation marks, row breaks and blanks.
QString Rent(const QString& text);

// A polynomial in x: exponent -> coefficient.
using Polynom = std::map<int, Q>;
// Terms such as "2x^4»", "- x^3»", "+ 5x", "- 3", "3x²", "0,25 x^4»",
// "ß2÷9¶ x^3»"; a trailing "+ C" is dropped. nullopt for anything else.
std::optional<Polynom> LäsPolynom(const QString& text);
Polynom Derivera(const Polynom& p);
Q Värde(const Polynom& p, Q x);

// The value of an arithmetic row: decimal numbers, + - ·, brackets and
// powers "^n»"; a trailing "=" or "-" is ignored. nullopt otherwise.
std::optional<Q> Räkna(const QString& rad);

// The rows of a text split at its row breaks, each read by Rent.
QStringList Rader(const QString& text);

}  // namespace zok::test::integraler
