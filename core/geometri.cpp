#include "core/geometri.h"

#include "core/fel.h"
#include "core/formelkod.h"
#include "core/txt.h"
#include "core/utyta.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zok {

namespace {

// Every input is read as a single-precision value.
double S(double v) { return static_cast<double>(CSng(v)); }

// The root of 1 - cos^2 for a cosine a hair outside -1..1 (rounding of
// nearly collinear points) is 0, not a failed square root.
double SinusAvCosinus(double cosinus) { return std::sqrt(std::max(0.0, 1.0 - cosinus * cosinus)); }

struct Punkt {
    double x, y;
};

// The intersection of two lines; a vertical line is met at its own x.
Punkt Skärning(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
               double y4) {
    x1 = S(x1), y1 = S(y1), x2 = S(x2), y2 = S(y2);
    x3 = S(x3), y3 = S(y3), x4 = S(x4), y4 = S(y4);
    const bool lodrät1 = x1 == x2, lodrät2 = x3 == x4;
    if (lodrät1 && lodrät2) return {0, 0};   // parallel
    if (lodrät1) {
        const double m2 = (y3 - y4) / (x3 - x4);
        return {x1, y3 + m2 * x1 - m2 * x3};
    }
    const double m1 = (y2 - y1) / (x2 - x1);
    if (lodrät2) return {x3, y2 + m1 * (x3 - x2)};
    const double m2 = (y3 - y4) / (x3 - x4);
    if (m1 == m2) return {0, 0};
    const double x = (x3 * m2 - x2 * m1 + y2 - y3) / (m2 - m1);
    return {x, y3 + m2 * x - m2 * x3};
}

// --- The stepping inverse ---------------------------------------------------
// The search steps t = t + 0.000001 with t kept in single precision, so the
// angles it can return lie on a fixed grid whose spacing is constant within
// each binade of t. Instead of walking the grid one step at a time the search
// runs a bisection over the grid points of one binade after the other; the
// function values are increasing below pi/2, so it finds the same first
// point the walk would.

float Steg(float t) { return static_cast<float>(static_cast<double>(t) + 0.000001); }

template <class Funktion>
float Stegsök(float x, Funktion f) {
    constexpr double kMonoton = std::numbers::pi / 2;
    float t = Steg(0.0f);
    float sista = t;
    while (static_cast<double>(t) < kMonoton) {
        int e = 0;
        std::frexp(t, &e);   // t lies in [2^(e-1), 2^e)
        const double övre = std::min(std::ldexp(1.0, e), kMonoton);
        const double ulp = std::ldexp(1.0, e - 24);
        const double steg = std::nearbyint(0.000001 / ulp) * ulp;
        const double t0 = t;
        // Grid points t0 + k * steg, k = 0 .. antal - 1, all below övre.
        long antal = static_cast<long>(std::ceil((övre - t0) / steg));
        while (antal > 1 && t0 + static_cast<double>(antal - 1) * steg >= övre) --antal;
        while (t0 + static_cast<double>(antal) * steg < övre) ++antal;
        if (antal < 1) antal = 1;
        auto punkt = [&](long k) { return static_cast<float>(t0 + static_cast<double>(k) * steg); };
        long låg = 0, hög = antal;   // the first hit lies in [låg, hög); hög = none
        while (låg < hög) {
            const long mitt = låg + (hög - låg) / 2;
            if (f(punkt(mitt)) >= x)
                hög = mitt;
            else
                låg = mitt + 1;
        }
        if (låg < antal) return punkt(låg);
        sista = punkt(antal - 1);
        t = Steg(sista);
    }
    // Beyond every value reached below pi/2 (a tangent of several million):
    // the last angle before the right angle.
    return sista;
}

}  // namespace

Enkel GraderTillRad(double grader) { return CSng(S(grader) * 2 * kPi15 / 360); }

Enkel RadTillGrader(double radianer) { return CSng(S(radianer) * 360 / kTvåPi15); }

Enkel Riktning(double xFrån, double yFrån, double xTill, double yTill, bool Radianer) {
    const Heltal x1 = CInt(xFrån), y1 = CInt(yFrån), x2 = CInt(xTill), y2 = CInt(yTill);
    const Heltal dx = Minus16(x2, x1);
    const Heltal dy = Minus16(y1, y2);   // upwards positive
    double vinkel = 0;
    if (dx != 0) vinkel = std::atan(static_cast<double>(static_cast<float>(dy) / static_cast<float>(dx)));
    if (x2 > x1 && y2 > y1) vinkel += kTvåPi15;
    if (dx == 0) vinkel = y1 < y2 ? kTreHalvaPi15 : kHalvPi15;
    if (x2 < x1) vinkel += kPi15;
    if (!Radianer) vinkel = vinkel * 360 / kTvåPi15;
    return CSng(vinkel);
}

Enkel RiktningMellan(double Riktning1, double Riktning2, bool Konkava, bool Grader) {
    float r1 = Grader ? CSng(Riktning1) : RadTillGrader(Riktning1);
    float r2 = Grader ? CSng(Riktning2) : RadTillGrader(Riktning2);
    if (r1 >= r2) std::swap(r1, r2);
    float m = (r1 + r2) / 2;
    if (r2 - r1 > 180) {
        m += 180;
        if (m >= 360) m -= 360;
    }
    if (!Konkava) {
        m += 180;
        if (m >= 360) m -= 360;
    }
    return Grader ? m : GraderTillRad(m);
}

Enkel MittVinkel(double Vinkel1, double Vinkel2, bool Radianer) {
    double p = S(Vinkel1), q = S(Vinkel2);
    if (Radianer) {
        p = S(p * 360 / kTvåPi15);
        q = S(q * 360 / kTvåPi15);
    }
    if (p > q) q += 360;
    double m = p + (q - p) / 2;
    if (Radianer) m = m * 2 * kPi15 / 360;
    return CSng(m);
}

Enkel Avstånd(double x1, double y1, double x2, double y2) {
    const double dx = S(x1) - S(x2), dy = S(y1) - S(y2);
    return CSng(std::sqrt(dx * dx + dy * dy));
}

Enkel AvståndTillLinje(double px, double py, double x1, double y1, double x2, double y2) {
    px = S(px), py = S(py), x1 = S(x1), y1 = S(y1), x2 = S(x2), y2 = S(y2);
    if (y1 == y2) {   // horizontal, also when the two points coincide
        const double d = std::fabs(y1 - py);
        return CSng(py < y1 ? -d : d);
    }
    if (x1 == x2) {   // vertical
        const double d = std::fabs(x1 - px);
        return CSng(px < x1 ? -d : d);
    }
    const double k = (y1 - y2) / (x1 - x2);
    const double k2 = (x2 - x1) / (y1 - y2);   // slope of the perpendicular
    const double fx = (py - y1 + k * x1 - px * k2) / (k - k2);
    const double fy = k * fx + y1 - k * x1;
    const double d = std::sqrt((fx - px) * (fx - px) + (fy - py) * (fy - py));
    return CSng(px < fx ? -d : d);
}

Enkel VinkelMellanTrePunkter(double x1, double y1, double x2, double y2, double x3, double y3,
                             bool Radianer) {
    double b = Avstånd(x1, y1, x2, y2);
    double c = Avstånd(x3, y3, x2, y2);
    const double d = Avstånd(x1, y1, x3, y3);
    if (b == 0) b = 1;
    if (c == 0) c = 1;
    double cosinus = (b * b + c * c - d * d) / (2 * b * c);
    if (cosinus == 0) cosinus = 0.00001;
    double vinkel = std::atan(SinusAvCosinus(cosinus) / cosinus);
    if (vinkel < 0) vinkel += kPi15;
    return Radianer ? CSng(vinkel) : RadTillGrader(vinkel);
}

Enkel VinkelFrånSidor(double a, double b, double c, bool Grader) {
    a = S(a), b = S(b), c = S(c);
    if (a == 0 || b == 0) throw DivisionMedNoll();
    const double cosinus = (a * a + b * b - c * c) / (2 * a * b);
    // The tangent form alone gives an obtuse angle as the angle minus 180
    // degrees; the quadrant is put right as for three points.
    double vinkel = cosinus == 0 ? kHalvPi15 : std::atan(SinusAvCosinus(cosinus) / cosinus);
    if (vinkel < 0 || (vinkel == 0 && std::signbit(cosinus))) vinkel += kPi15;
    return Grader ? RadTillGrader(vinkel) : CSng(vinkel);
}

Enkel PolärX(double Vinkel, double r, double x0, double) {
    return CSng(S(x0) + S(r) * std::cos(static_cast<double>(GraderTillRad(Vinkel))));
}

Enkel PolärY(double Vinkel, double r, double, double y0) {
    return CSng(S(y0) - S(r) * std::sin(static_cast<double>(GraderTillRad(Vinkel))));
}

Enkel SkärningX(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4) {
    return CSng(Skärning(x1, y1, x2, y2, x3, y3, x4, y4).x);
}

Enkel SkärningY(double x1, double y1, double x2, double y2, double x3, double y3, double x4,
                double y4) {
    return CSng(Skärning(x1, y1, x2, y2, x3, y3, x4, y4).y);
}

namespace {
struct Cirkel {
    Heltal r, mx, my;
};
Cirkel CirkelVidPositionen(double Diameter) {
    const Heltal d = CInt(Diameter);
    const Heltal cx = CInt(Ut().CurrentX());
    const Heltal cy = CInt(Ut().CurrentY());
    return {CInt(d * 0.87 / 2), CInt(d / 2.0 + cx), CInt(d / 2.0 + cy)};
}
}  // namespace

Heltal CirkelX(double Diameter, double Vinkel) {
    const Cirkel c = CirkelVidPositionen(Diameter);
    return CInt(c.r * std::cos(static_cast<double>(GraderTillRad(Vinkel))) + c.mx);
}

Heltal CirkelY(double Diameter, double Vinkel) {
    const Cirkel c = CirkelVidPositionen(Diameter);
    return CInt(c.my - c.r * std::sin(static_cast<double>(GraderTillRad(Vinkel))));
}

Ellipsaxel::Ellipsaxel(double X1, double Y1, double X2, double Y2, double Ovalitet)
    : x1(S(X1)), y1(S(Y1)), x2(S(X2)), y2(S(Y2)), ovalitet(S(Ovalitet)) {
    mx = (x1 + x2) / 2;
    my = (y1 + y2) / 2;
    a = static_cast<double>(Avstånd(x1, y1, x2, y2)) / 2;
    double tvärs = 0.00001;   // slope across the axis, upward coordinates
    if (x1 != x2) {
        const double k = (y2 - y1) / (x1 - x2);
        tvärs = k == 0 ? 999999.0 : -1 / k;
    }
    const double fi = std::atan(tvärs);
    ux = std::cos(fi);
    uy = -std::sin(fi);
}

Ellipsaxel::Punkt Ellipsaxel::Sampel(int halva, int i) const {
    const double px = x1 + i / 1000.0 * (x2 - x1);
    const double py = y1 + i / 1000.0 * (y2 - y1);
    double h = 0;
    if (i != 0 && i != 1000) {
        const double d = Avstånd(px, py, mx, my);
        h = ovalitet * std::sqrt(std::max(0.0, a * a - d * d));
    }
    return halva == 1 ? Punkt{px - h * ux, py - h * uy} : Punkt{px + h * ux, py + h * uy};
}

Ellipsaxel::Punkt Ellipsaxel::Spets(int halva) const {
    const double b = ovalitet * a;
    return halva == 1 ? Punkt{mx - b * ux, my - b * uy} : Punkt{mx + b * ux, my + b * uy};
}

double Halvvarv(double grader) {
    double d = std::fmod(grader, 360.0);
    if (d <= -180) d += 360;
    if (d > 180) d -= 360;
    return d;
}

Tangenter Tangenterna(const Ellipsaxel& e, double Fx, double Fy) {
    const double mot = Riktning(Fx, Fy, e.mx, e.my);
    Tangenter t{{e.x1, e.y1}, {e.x1, e.y1}, -10000, 10000};
    for (int i = 0; i <= 2000; ++i) {
        const auto q = i < 1000 ? e.Sampel(2, i) : e.Sampel(1, 2000 - i);
        const double D = Halvvarv(Riktning(Fx, Fy, q.x, q.y) - mot);
        if (D > t.störst) {
            t.störst = D;
            t.plus = q;
        }
        if (D < t.minst) {
            t.minst = D;
            t.minus = q;
        }
    }
    return t;
}

QString NärmastOchLängstLinje(const Ellipsaxel& e,
                              const std::function<std::pair<double, double>(double, double)>& andraPunkten) {
    Heltal minD = 32000, maxD = -32000;
    Heltal fx = 0, fy = 0, sx = 0, sy = 0;
    for (int sida = 1; sida <= 2; ++sida) {
        for (int j = 0; j <= 1000; ++j) {
            const auto [ex, ey] = e.Sampel(sida, j);
            const auto [x2, y2] = andraPunkten(ex, ey);
            const Heltal d = CInt(AvståndTillLinje(e.x1, e.y1, ex, ey, x2, y2));
            if (d < minD) {
                minD = d;
                fx = CInt(ex);
                fy = CInt(ey);
            }
            if (d > maxD) {
                maxD = d;
                sx = CInt(ex);
                sy = CInt(ey);
            }
        }
    }
    return Txt(fx, fk::Fältskiljare, fy, fk::Fältskiljare, sx, fk::Fältskiljare, sy);
}

QString Tangeringspunkter(double, double x1, double y1, double x2, double y2, double Förhållande,
                          double Lutning) {
    double lutning = S(Lutning);
    if (std::fabs(lutning) < 0.001) lutning = 0.001;
    // A second point of the line of slope lutning, ten twips up.
    return NärmastOchLängstLinje(Ellipsaxel(x1, y1, x2, y2, Förhållande), [lutning](double ex, double ey) {
        const Långt y2l = CLng(ey + 10);
        const Långt x2l = CLng((lutning * ex + ey - y2l) / lutning);
        return std::pair{static_cast<double>(x2l), static_cast<double>(y2l)};
    });
}

Enkel ArcSin(double x) {
    const float v = CSng(x);
    if (std::isnan(v) || v > 1.0f)
        throw OgiltigtArgument(QStringLiteral("Sinusvärdet måste ligga mellan -1 och 1"));
    return Stegsök(v, [](float t) { return static_cast<float>(std::sin(static_cast<double>(t))); });
}

Enkel ArcTan(double x) {
    const float v = CSng(x);
    if (std::isnan(v)) throw OgiltigtArgument();
    return Stegsök(v, [](float t) { return static_cast<float>(std::tan(static_cast<double>(t))); });
}

}  // namespace zok
