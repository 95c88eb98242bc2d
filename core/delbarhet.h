#pragma once
// Divisibility on 16-bit whole numbers. Arguments are taken as double and
// converted with halves to the even neighbour; outside the 16-bit range
// (and a least common multiple above 32767) they throw Överflöde.

#include "core/omvandla.h"

#include <optional>

namespace zok {

// Greatest common divisor of |a| and |b|; 1 when either is 0 (never 0).
Heltal SGF(double a, double b);

// Greatest common divisor of three numbers; zeros count as divisible by
// anything ((0, 0, 6) -> 6), and (0, 0, 0) gives 1.
Heltal SGF3(double a, double b, double c);

// Least common multiple of the absolute values of two to ten numbers; a zero
// is passed over ((4, 6) -> 12, (4, 6, 10) -> 60).
Heltal MGN(double a, double b, std::optional<double> c = std::nullopt,
           std::optional<double> d = std::nullopt, std::optional<double> e = std::nullopt,
           std::optional<double> f = std::nullopt, std::optional<double> g = std::nullopt,
           std::optional<double> h = std::nullopt, std::optional<double> i = std::nullopt,
           std::optional<double> j = std::nullopt);

// True when |n| has no divisor from 2 up to about |n| / 2. 0, 1, 2 and 3
// give true, so callers that need a real prime draw from 2 upwards.
bool Primtal(double n);

}  // namespace zok
