#pragma once
// Polynomials and quadratic equations for the equation, function and
// derivative exercises: coefficient finders for parabolas and cubics with
// chosen properties, the value of a polynomial and three texts of it
// evaluated at a number, the roots of a quadratic and the worked pq-formula
// solutions line by line, the base-10 logarithm and a test whether a square
// root has few digits.
//
// Several numbers are returned joined by "£" (coefficients from the highest
// power down). Polynomials are given as x, a0 (constant term), a1 ... a5;
// left-out coefficients are 0.

#include "core/omvandla.h"

#include <QString>

namespace zok {

// --- Coefficient finders (single precision) --------------------------------
// Distinct x values are required; a zero denominator throws DivisionMedNoll.

// "a£b£c" of y = ax² + bx + c with vertex (p, q) through (r, s); plain
// number texts with a decimal point.
QString KoeffAndraGradTopp(float p, float q, float r, float s);
// "a£b£c" of the parabola through three points, in point text (a blank in
// front of values >= 0: " 1£-2£ 1").
QString KoeffAndraGradTrePunkter(float x1, float y1, float x2, float y2, float x3, float y3);
// "a£b£c£d" of y = ax³ + bx² + cx + d with extreme points (p, q) and (r, s);
// plain number texts with a decimal point.
QString KoeffTredjeGradExtrem(float p, float q, float r, float s);
// "a£b£c£d" of the cubic with zeros x1, x2, x3 scaled so that its larger
// extreme value has size |k|; plain number texts (decimal comma). Throws
// OgiltigtArgument when the cubic has no two extreme points.
QString KoeffTredjeGradRötter(float x1, float x2, float x3, float k);
// "a£b£c£d" of the cubic with leading coefficient a and inflection point
// (u, v); k = 1 gives a terrace point, k < 1 two extreme points, k > 1 none.
// Plain number texts (decimal comma).
QString TredjegradsHjälp(float a, float u, float v, float k);

// --- Polynomial value and texts ---------------------------------------------
float PolynomVärde(float x, float a0, float a1 = 0, float a2 = 0, float a3 = 0, float a4 = 0,
                   float a5 = 0);
// Each term's value joined by signs (2x² - 3x + 1 at 2: "8 - 6 + 1").
QString PolynomBeräknatTermerKvar(float x, float a0, float a1 = 0, float a2 = 0, float a3 = 0,
                                  float a4 = 0, float a5 = 0);
// Each term as its coefficient's sign and the size of the coefficient times
// the power's value, a negative value in brackets, and with PlusIParentes
// a non-negative one too (2x² - 3x + 1 at -2: "8 - (-6) + 1").
QString PolynomBeräknatParenteserKvar(bool PlusIParentes, float x, float a0, float a1 = 0,
                                      float a2 = 0, float a3 = 0, float a4 = 0, float a5 = 0);
// The polynomial with x replaced by its value ("2·(-2)·(-2) - 3·(-2) + 1"),
// each term of degree 2 and up, or with a coefficient, in square brackets
// when Hakparenteser is set.
QString PolynomErsatt(bool Hakparenteser, float x, float a0, float a1 = 0, float a2 = 0,
                      float a3 = 0, float a4 = 0, float a5 = 0);

// --- Quadratic equations -------------------------------------------------------
// "x1£x2" of ax² + bx + c = 0, or "Ingen andragradare" (a = 0) or
// "Inga reella rötter".
QString AndragradsRötter(double a, double b, double c);

// Line 1..6 of the decimal pq solution of v² + pv + q = 0; with Exakt the
// relation is " = ", otherwise " ~ ". Other lines are empty.
QString PqFormeln(double Rad, const QString& Variabel, float p, float q, bool Exakt);
// The same rows (with " = ") for p and q given exactly in hundredths
// (p = pHundradelar / 100): p/2, p²/4, the discriminant and, when the
// discriminant is a square of thousandths, its root and the two roots are
// exact decimals, rounded half up to 6 and 4 figures on their true digits
// (single precision would leave residues such as 9,92251 for 9,9225).
QString PqFormelnExakt(double Rad, const QString& Variabel, long long pHundradelar, long long qHundradelar);

// Line 0..8 of the exact pq solution of v² + pv + q = 0 with p = pT/pN and
// q = qT/qN, in 16-bit whole-number arithmetic; a value that leaves the
// 16-bit range throws Överflöde, a zero denominator DivisionMedNoll.
// Lines 7 and 8 are the two roots, reduced; they are exact whenever the
// roots are rational and p and q are given in lowest terms (otherwise the
// root of the discriminant is rounded, as line 6 shows it).
// Other lines are empty.
QString PqFormelnBråk(double Rad, const QString& Variabel, double pTäljare, double pNämnare,
                      double qTäljare, double qNämnare);

// --- Logarithm and root test ------------------------------------------------------
// True when the square root of x (>= 0) has at most 4 significant figures.
bool RotÄrJämn(double x);
// Base-10 logarithm of x > 0 (otherwise OgiltigtArgument). Call it as
// zok::log10: the name is also the C library's.
double log10(double x);

}  // namespace zok
