#pragma once
// What the source files of the trigonometry generator share.

#include "core/taltext.h"

#include <QString>

#include <cmath>
#include <numbers>

namespace zok::trigonometri {

inline constexpr const char* kNivåer = "t3ysYSTEN";
inline const QString kIngen;

// A length label: two decimals, trailing zeros kept.
inline QString T2(double v) { return TalTillSträng(v, 2, true); }

// The sine, cosine and tangent of an angle in degrees, in double precision
// from the angle itself: the rows show them to four or five figures, more
// than a single-precision angle or ratio holds (sin 37° is 0,60182, where
// single precision gives 0,60181).
inline double SinGrader(double grader) { return std::sin(grader * std::numbers::pi / 180.0); }
inline double CosGrader(double grader) { return std::cos(grader * std::numbers::pi / 180.0); }
inline double TanGrader(double grader) { return std::tan(grader * std::numbers::pi / 180.0); }

// A number shown with a decimal comma, read back.
inline double Läs(const QString& text) { return LäsTal(KommaTillpunkt(text)); }

// Two sides of a triangle drawn from its base s1 (left side s2, right side
// s3), drawn again until s2 + s3 exceeds 1.2 s1 and they differ by more than
// 0.15 s1; then both angles at the base are acute.
struct Triangelsidor {
    int s2 = 0, s3 = 0;
};
Triangelsidor SlumpaTriangelsidor(int s1);
// The angle between s1 and s2 (opposite s3) in whole degrees.
int VinkelVidA(int s1, int s2, int s3);

}  // namespace zok::trigonometri
