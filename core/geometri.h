#pragma once
// Geometry on the output surface: twips, x to the right and y downwards.
// Directions are measured counter-clockwise as seen on the page from the
// positive x direction (90 degrees points up the page). Inputs are read as
// single-precision values and the results are single precision; pi is the
// 15-digit constant below.

#include "core/omvandla.h"

#include <QString>

#include <functional>
#include <utility>

namespace zok {

inline constexpr double kPi15 = 3.14159265358979;
inline constexpr double kTvåPi15 = 6.28318530717958;
inline constexpr double kHalvPi15 = 1.570796326794895;
inline constexpr double kTreHalvaPi15 = 4.712388980384685;

Enkel GraderTillRad(double grader);
Enkel RadTillGrader(double radianer);

// Direction of the vector between two points (coordinates rounded to 16-bit
// integers), in 0 up to 360 degrees, or radians. Two equal points give 90.
Enkel Riktning(double xFrån, double yFrån, double xTill, double yTill, bool Radianer = false);
// The direction halfway between two directions: with Konkava the bisector of
// the angle of at most 180 degrees between them, otherwise the opposite one.
// Radians unless Grader.
Enkel RiktningMellan(double Riktning1, double Riktning2, bool Konkava = true, bool Grader = false);
// The direction halfway from Vinkel1 counter-clockwise to Vinkel2; it can
// reach 360 degrees or more (350 and 10 give 360).
Enkel MittVinkel(double Vinkel1, double Vinkel2, bool Radianer);

Enkel Avstånd(double x1, double y1, double x2, double y2);
// Distance from (px, py) to the line through (x1, y1) and (x2, y2); negative
// when the point lies to the left of the foot point (for a horizontal line:
// above it).
Enkel AvståndTillLinje(double px, double py, double x1, double y1, double x2, double y2);
// The angle at (x2, y2) between the rays to the other two points, 0 up to 180
// degrees (radians with Radianer).
Enkel VinkelMellanTrePunkter(double x1, double y1, double x2, double y2, double x3, double y3,
                             bool Radianer);
// The angle opposite side c of the triangle with sides a, b, c (law of
// cosines), degrees with Grader, otherwise radians.
Enkel VinkelFrånSidor(double a, double b, double c, bool Grader);

// Polar offsets, angle in degrees; y grows downwards, so 90 degrees moves up.
// The unused parameters are kept so that the calls read the same for x and y.
Enkel PolärX(double Vinkel, double r, double x0, double oanvänd);
Enkel PolärY(double Vinkel, double r, double oanvänd, double y0);

// The intersection of the line through (x1, y1), (x2, y2) with the line
// through (x3, y3), (x4, y4); parallel lines give 0.
Enkel SkärningX(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);
Enkel SkärningY(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4);

// A point at Vinkel degrees on the circle drawn at 0.87 of the square of side
// Diameter whose top left corner is the current position of Ut().
Heltal CirkelX(double Diameter, double Vinkel);
Heltal CirkelY(double Diameter, double Vinkel);

// The ellipse whose one axis runs from (x1, y1) to (x2, y2) and whose other
// half-axis is Ovalitet times half that axis, sampled along the axis: sample
// i (0 to 1000) of half 1 or 2 lies across the axis point i / 1000 of the way
// from the first end. Half 2 lies on the side of larger x (for a level axis:
// above it), half 1 opposite; both run from the first end to the second.
struct Ellipsaxel {
    Ellipsaxel(double x1, double y1, double x2, double y2, double Ovalitet);
    double x1, y1, x2, y2, ovalitet;
    double mx, my;     // the middle of the axis
    double a;          // half the axis
    double ux, uy;     // unit vector across the axis, towards half 2
    struct Punkt {
        double x, y;
    };
    Punkt Sampel(int halva, int i) const;
    // The apex of half 1 or 2, ovalitet x a from the middle.
    Punkt Spets(int halva) const;
};

// The rim points the two tangents from (Fx, Fy) touch, as the rim is
// sampled: the samples seen farthest to either side of the direction
// towards the axis's middle, with those directions in degrees from it, in
// (-180, 180] (so an ellipse seen across any direction gives no jump).
struct Tangenter {
    Ellipsaxel::Punkt plus, minus;   // the larger and the smaller direction
    double störst, minst;
};
Tangenter Tangenterna(const Ellipsaxel& e, double Fx, double Fy);
// A direction in degrees brought into (-180, 180].
double Halvvarv(double grader);

// The ellipse's points, sampled 1001 times along each half, where the line
// through the point and the second point andraPunkten gives for it comes
// nearest to (e.x1, e.y1) and farthest from it, in whole twips as
// "x£y£x£y".
QString NärmastOchLängstLinje(const Ellipsaxel& e,
                              const std::function<std::pair<double, double>(double, double)>& andraPunkten);

// The two points where lines of slope Lutning (upward coordinates) touch the
// ellipse with the axis (x1, y1)-(x2, y2) and the other half-axis
// Förhållande times half the axis, as "x£y£x£y".
QString Tangeringspunkter(double oanvänd, double x1, double y1, double x2, double y2,
                          double Förhållande, double Lutning);

// Inverse sine and tangent to about a millionth of a radian: the first angle
// of a 0.000001 stepping (in single precision) whose sine or tangent,
// rounded to single precision, reaches x. x of 0 or less gives the first
// step. ArcSin needs x <= 1.
Enkel ArcSin(double x);
Enkel ArcTan(double x);

}  // namespace zok
