/*
 * Draws square coordinate systems, curves, points, tangents, number lines and squared paper on the
 * surface that Ut() returns, and works out their scales. BeräknaKoordinatFönster takes the current
 * position as the upper left corner and turns the wanted limits into a window with round steps,
 * through which values are mapped to the page; BeräknaRutFönster serves the systems with the
 * origin in the middle and one unit per square. The position is put back at the corner after
 * drawing, so a grid, a curve and a point given the same width and limits land on top of each
 * other. Pen width, font and transparency live on the surface and carry over between steps, and
 * labels are measured in the font in force, so the font must be set before a label is placed.
 * FunktionsKurva3 and SkalData draw nothing and write numbers to m_fönsteryta instead, when it is
 * set.
 */
#include "figures/utkoordinatsystem.h"
#include "core/etikettplats.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "core/geometri.h"
#include "core/layoutinstallningar.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "core/yta.h"
#include "typeset/ordlangd.h"
#include "typeset/skrivord.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>
#include <vector>

namespace zok {

namespace {

// --- Small helpers -------------------------------------------------------------

struct Rektangel {
    // The tests below need x1 <= x2 and y1 <= y2; since y grows downwards on the page, y1 is the
    // top edge.
    double x1, y1, x2, y2;
    // The tolerance widens the rectangle on all four sides, so a point that rounding has put a
    // hair outside an edge still counts as inside.
    bool Innehåller(double x, double y, double tol = 1e-6) const {
        return x >= x1 - tol && x <= x2 + tol && y >= y1 - tol && y <= y2 + tol;
    }
};

Rektangel Kvadraten(const KoordinatFönster& f) { return {double(f.xL), double(f.yT), double(f.xR), double(f.yB)}; }

// The part of the segment inside the rectangle (Liang-Barsky), or nothing.
std::optional<std::array<double, 4>> Klipp(double x1, double y1, double x2, double y2, const Rektangel& r) {
    // t0..t1 is the part of the segment still kept, as fractions of the way from the first point
    // to the second; it starts as the whole segment and each edge can shrink it.
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    // One entry per edge in the order left, right, top, bottom: the point at t is on the inner
    // side of edge i when t * p[i] <= q[i].
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - r.x1, r.x2 - x1, y1 - r.y1, r.y2 - y1};
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to the edge never crosses it: it is either wholly on the outer side
        // (q negative) or not limited by this edge. A segment of length zero takes this branch for
        // all four edges and comes back as a point if it lies inside.
        if (p[i] == 0) {
            if (q[i] < 0) return std::nullopt;
            continue;
        }
        // With p negative the segment enters across this edge, otherwise it leaves. From x = -10
        // to 30 against 0..20, the left edge gives t0 = -10 / -40 = 0.25 and the right edge t1 =
        // 30 / 40 = 0.75, which are x = 0 and x = 20.
        const double t = q[i] / p[i];
        if (p[i] < 0) t0 = std::max(t0, t);
        else t1 = std::min(t1, t);
        // The segment would leave before it enters, so no part of it is inside.
        if (t0 > t1) return std::nullopt;
    }
    return std::array<double, 4>{x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy};
}

// Draws in the pen width and colour in force, and draws nothing when the segment misses the
// rectangle.
void KlippLinje(Yta& ut, double x1, double y1, double x2, double y2, const Rektangel& r) {
    if (const auto k = Klipp(x1, y1, x2, y2, r)) ut.Line((*k)[0], (*k)[1], (*k)[2], (*k)[3]);
}

// A circle, or the arcs of it that lie inside the rectangle.
void KlippCirkel(Yta& ut, double cx, double cy, double radie, const Rektangel& r) {
    // A circle wholly inside, touching the edges included, is drawn in one stroke; the arc code
    // below can therefore take a circle without crossings to be outside.
    if (cx - radie >= r.x1 && cx + radie <= r.x2 && cy - radie >= r.y1 && cy + radie <= r.y2) {
        ut.Circle(cx, cy, radie);
        return;
    }
    // Angles (counter-clockwise as seen on the page) where the circle crosses an edge.
    std::vector<double> v;
    // The y difference is turned round because the page's y grows downwards; atan2 gives -π..π,
    // and the added turn brings the angle into 0..2π so that sorting follows the circle round.
    const auto lägg = [&](double px, double py) {
        double a = std::atan2(cy - py, px - cx);
        if (a < 0) a += kTvåPi15;
        v.push_back(a);
    };
    for (double e : {r.x1, r.x2}) {
        const double d = e - cx;
        // Strictly less, so an edge that the circle only touches gives no crossing. The crossings
        // are with the whole line through the edge, also beyond the corners; those extra cuts do
        // no harm, since each arc is tested by itself below.
        if (std::abs(d) < radie) {
            const double h = std::sqrt(radie * radie - d * d);
            lägg(e, cy - h);
            lägg(e, cy + h);
        }
    }
    for (double e : {r.y1, r.y2}) {
        const double d = e - cy;
        if (std::abs(d) < radie) {
            const double h = std::sqrt(radie * radie - d * d);
            lägg(cx - h, e);
            lägg(cx + h, e);
        }
    }
    if (v.empty()) return;  // wholly outside
    std::sort(v.begin(), v.end());
    // The first angle one turn later closes the circle, so the last arc runs from the largest
    // angle through 0 to the smallest.
    v.push_back(v.front() + kTvåPi15);
    for (std::size_t i = 0; i + 1 < v.size(); ++i) {
        const double a1 = v[i], a2 = v[i + 1];
        // A circle through a corner gets the same angle from two edges; the empty arc between them
        // is skipped.
        if (a2 - a1 < 1e-9) continue;
        // No edge is crossed between two neighbouring angles, so the arc's midpoint decides for
        // the whole arc.
        const double m = (a1 + a2) / 2;
        if (!r.Innehåller(cx + radie * std::cos(m), cy - radie * std::sin(m), 0.01)) continue;
        // An arc that passes 0 is drawn in two pieces to keep the angles within one turn: with
        // crossings at 1 and 6 the last arc is 6 to 7.283, drawn as 6 to 2π and 0 to 1.
        if (a2 <= kTvåPi15) {
            ut.Circle(cx, cy, radie, std::nullopt, a1, a2);
        } else {
            ut.Circle(cx, cy, radie, std::nullopt, a1, kTvåPi15);
            if (a2 - kTvåPi15 > 1e-9) ut.Circle(cx, cy, radie, std::nullopt, 0.0, a2 - kTvåPi15);
        }
    }
}

// Drawing and printing move the position, and the next figure reads its corner from it, so the
// drawing methods end with this call.
void Tillbaka(Yta& ut, double x, double y) {
    ut.SetCurrentX(x);
    ut.SetCurrentY(y);
}

// Prints a text with an opaque background and turns transparency on again.
void SkrivOgenomskinligt(Yta& ut, const QString& t) {
    ut.SetFontTransparent(false);
    ut.Print(t);
    ut.SetFontTransparent(true);
}

// Moves the position so that the text t printed there stays within the
// square (a text that would stand past an edge is pushed back inside it).
void HållInne(Yta& ut, const QString& t, const Rektangel& r) {
    // Measures in the font in force, so name and size must be set first. The outer max wins for a
    // text wider or higher than the square: it starts at the left or top edge and runs out on the
    // other side.
    const double w = ut.TextWidth(t), h = ut.TextHeight(t);
    ut.SetCurrentX(std::max(r.x1, std::min(double(ut.CurrentX()), r.x2 - w)));
    ut.SetCurrentY(std::max(r.y1, std::min(double(ut.CurrentY()), r.y2 - h)));
}

// Twelve steps over -6..6 both ways. The exact comparison works because these small whole numbers
// have exact single-precision values.
bool ÄrStandard(Byte n, float a, float b, float c, float d) {
    return n == 12 && a == -6.0f && b == 6.0f && c == -6.0f && d == 6.0f;
}

// Widens lo..hi (swapped when reversed) to multiples of the step st.
void Vidga(float lo, float hi, float st, Enkel& låg, Enkel& hög, int& steg) {
    // Example: -5.3..7.1 with step 2 gives 2 * floor(-2.65) = -6 and 2 * ceil(3.55) = 8, that is 7
    // steps. The count follows from the widened limits and can differ from the one the caller
    // asked for.
    if (lo > hi) std::swap(lo, hi);
    // In steps, not units: a limit that is a multiple of the step but divides to 3.00001 through
    // rounding must not be pushed out one more step.
    constexpr double tol = 1e-4;
    // The step as the decimal it stands for (0.05f is 0.0500000007), so a
    // bound far from 0 is not pushed a step out by the step's own error.
    const double tiopot = std::pow(10.0, std::floor(std::log10(double(st)) + 1e-6));
    // For 0.05f the power of ten is 0.01 and the quotient 5.0000001 rounds to 5, so s becomes 0.05
    // in double precision.
    const double s = std::nearbyint(double(st) / tiopot) * tiopot;
    const double l = s * std::floor(double(lo) / s + tol);
    const double h = s * std::ceil(double(hi) / s - tol);
    låg = CSng(l);
    hög = CSng(h);
    // The quotient is whole apart from rounding error, which is removed before the conversion.
    steg = CByte(std::nearbyint((h - l) / s));
}

// --- Function families -----------------------------------------------------------

struct Koeff {
    // What each coefficient means depends on the family letter; Kurvy holds the formulas, and
    // Tangent repeats them with their derivatives, so the two must be changed together.
    double A = 0, B = 0, C = 0, D = 0, E = 0;
};

// y of the family at x (pass 1 is the upper half of the oval), or nothing
// when the family has no value there (outside the oval, an unknown letter)
// or the value is not finite. Med "L" and "l" as A x + B when linjer is set.
std::optional<double> Kurvy(QChar sort, const Koeff& k, double x, int pass, bool linjer) {
    double y = 0;
    // Case matters for some letters: A and a, S and s, O and o are the same family, but L and l, T
    // and t, C and c, E and e are different ones.
    switch (sort.unicode()) {
    case u'A': case u'a': y = k.A * x * x + k.B * x + k.C; break;
    case u'T': y = k.A * x * x * x + k.B * x * x + k.C * x + k.D; break;
    case u'F': y = k.A * x * x * x * x + k.B * x * x * x + k.C * x * x + k.D * x + k.E; break;
    case u'L': y = k.A * x + k.B; break;
    // FunktionsKurva draws "l" itself as a vertical line and passes linjer as false;
    // FunktionsKurva4 passes true and gets a sloping line.
    case u'l':
        if (!linjer) return std::nullopt;
        y = k.A * x + k.B;
        break;
    case u'S': case u's': y = k.A * std::sin(k.B * x) + k.C; break;
    case u'C': y = k.A * std::cos(k.B * x) + k.C; break;
    // Where the sine is 0 the division gives an infinite value or NaN, which the test at the end
    // turns into no value. A negative base with a fractional exponent in "E" ends the same way.
    case u'c': y = k.A * std::cos(k.B * x) / std::sin(k.B * x) + k.C; break;
    case u't': y = k.A * std::tan(k.B * x) + k.C; break;
    case u'E': y = k.A * std::pow(k.B, k.C * x) + k.D; break;
    case u'e': y = k.A * std::exp(k.B * x) + k.C; break;
    case u'O': case u'o': {
        // Half an oval is D x plus or minus A times the root. With A = 1, B = 9, C = 1 and D = 0
        // it is a circle of radius 3, and x = 5 gives r = -16, so there is no value there.
        const double r = k.B - k.C * x * x;
        if (r < 0) return std::nullopt;
        y = pass == 0 ? k.D * x - k.A * std::sqrt(r) : k.D * x + k.A * std::sqrt(r);
        break;
    }
    default: return std::nullopt;
    }
    if (!std::isfinite(y)) return std::nullopt;
    return y;
}

// The sign of the denominator of "t" (cos B x) and "c" (sin B x); two
// samples of different sign lie on either side of a pole. 0 for the others.
int Poltecken(QChar sort, double B, double x) {
    // With B = 1 the samples 1.5 and 1.6 have cosines 0.07 and -0.03: the signs differ, and the
    // callers leave out the piece that would otherwise join the two branches of the tangent curve.
    double v = 0;
    if (sort == u't') v = std::cos(B * x);
    else if (sort == u'c') v = std::sin(B * x);
    else return 0;
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// An empty string becomes a blank, which is no family letter, so the curve gets no values and
// nothing is drawn.
QChar Sort(const QString& s) { return s.isEmpty() ? QChar(u' ') : s.front(); }

// An oval has two y values for each x. Its halves are drawn as two separate runs so that the end
// of one is not joined to the start of the other.
int Passer(QChar sort) { return sort == u'O' || sort == u'o' ? 2 : 1; }

// A scale number: four significant digits, at most four decimals.
QString Skaltal(double v, double gällande, double decimaler) {
    // Both limits come from the caller: Koordinatsystem asks for 4 digits and 4 decimals,
    // Koordinatsystem3 for 2 and 5. Rounding to significant digits first removes the
    // single-precision tail of values such as 0.3.
    return TalTillSträng(AvrundaGällande(v, gällande), decimaler, false);
}

}  // namespace

// --- Scale step and windows ----------------------------------------------------------

Enkel SkalSteg(double lo, double hi, double n) {
    // Takes the raw step (hi - lo) / n and rounds it to 1, 2 or 5 times a power of ten. Example:
    // 0..300 in 12 steps gives 25, scaled to 2.5, which picks 5 and returns 50, so the axis gets 6
    // steps.
    float l = CSng(lo), h = CSng(hi);
    const Byte steg = CByte(n);
    // 0 means that there is no usable step; BeräknaKoordinatFönster then returns its window
    // unfinished.
    if (l == h || steg == 0) return 0;
    if (l > h) std::swap(l, h);
    float d = (h - l) / static_cast<float>(steg);
    // The loops below need a finite positive number: an infinite d would never drop below 10, and
    // a zero would never reach 1.
    if (!std::isfinite(d) || !(d > 0)) return 0;
    // e holds the power of ten with its sign turned: -1 after one division by 10, +1 after one
    // multiplication. The loops at the end use it to scale back.
    int e = 0;
    while (d >= 10) {
        d /= 10;
        --e;
    }
    while (d < 1) {
        d *= 10;
        ++e;
    }
    float m;
    if (d < 1.5f) m = 1;
    else if (d < 2.5f) m = 2;
    else if (d < 7.5f) m = 5;
    else {
        // From 7.5 up the nearest round step is 10, written as 1 with one more power of ten: 0.8
        // is scaled to 8 with e = 1 and comes out as 1.
        m = 1;
        --e;
    }
    // At most one of these loops runs. Dividing by 10 in single precision leaves a small error in
    // steps below 1, which Vidga rounds away.
    for (; e < 0; ++e) m *= 10;
    for (; e > 0; --e) m /= 10;
    return m;
}

// Must be called before anything moves the position, since the corner is read from it. Callers
// test Tomt, which is set to false only on the last lines, after the scale and the mapping are
// complete; the earlier returns leave it as it was.
KoordinatFönster BeräknaKoordinatFönster(const Yta& yta, double BreddIn, double AntalSteg, double MinX,
                                         double MaxX, double MinY, double MaxY) {
    KoordinatFönster f;
    f.b = CInt(BreddIn);
    f.xL = CInt(yta.CurrentX());
    f.yT = CInt(yta.CurrentY());
    f.xR = Plus16(f.xL, f.b);
    f.yB = Plus16(f.yT, f.b);
    const Byte n = CByte(AntalSteg);
    const float x1 = CSng(MinX), x2 = CSng(MaxX), y1 = CSng(MinY), y2 = CSng(MaxY);
    if (ÄrStandard(n, x1, x2, y1, y2)) {
        f.sx = f.sy = 1;
        f.xv = f.yn = -6;
        f.xh = f.yö = 6;
        f.StegX = f.StegY = 12;
    } else {
        f.sx = SkalSteg(x1, x2, n);
        f.sy = SkalSteg(y1, y2, n);
        // Equal limits or zero steps in either direction give no scale, and the divisions below
        // would have nothing to divide by.
        if (f.sx == 0 || f.sy == 0) return f;
        Vidga(x1, x2, f.sx, f.xv, f.xh, f.StegX);
        Vidga(y1, y2, f.sy, f.yn, f.yö, f.StegY);
    }
    if (f.b <= 0) return f;
    const float b = f.b;
    // Twips per unit. A side of 9000 over -6..6 gives kx = 750 and X0 = xL + 4500. ky is -750,
    // negative because y grows upwards in the figure but downwards on the page, and Y0 = yT +
    // 4500.
    f.kx = b / (f.xh - f.xv);
    f.X0 = static_cast<float>(f.xL) - f.kx * f.xv;
    f.ky = -b / (f.yö - f.yn);
    f.Y0 = static_cast<float>(f.yT) - f.ky * f.yö;
    f.Tomt = false;
    return f;
}

// One square is one unit and the origin is the centre, so the window reaches N / 2 units each way.
// The corner is the current position, as for the other window.
RutFönster BeräknaRutFönster(const Yta& yta, double BreddIn, double AntalRutor) {
    RutFönster r;
    r.N = CByte(AntalRutor);
    // Thrown before the division by N below and before the callers have drawn anything.
    if (r.N == 0) throw DivisionMedNoll();
    r.b = CInt(BreddIn);
    r.u = r.b / static_cast<float>(r.N);
    r.Cx = yta.CurrentX() + r.b / 2;
    r.Cy = yta.CurrentY() + r.b / 2;
    r.xL = r.Cx - r.b / 2;
    r.xR = r.Cx + r.b / 2;
    r.yT = r.Cy - r.b / 2;
    r.yB = r.Cy + r.b / 2;
    return r;
}

// The one shared instance, created at the first call; what is set on it, such as m_fönsteryta,
// holds for all who use this function.
frmUtKoordinatsystem& UtKoordinatsystem() {
    static frmUtKoordinatsystem f;
    return f;
}

// --- Koordinatsystem and Koordinatsystem3 ------------------------------------------------------

namespace {

// The grid: StegY + 1 horizontal and StegX + 1 vertical lines across the
// whole square; the position back at the corner.
void RitaRutnät(Yta& ut, const KoordinatFönster& f) {
    const double b = f.b;
    for (int i = 0; i <= f.StegY; ++i) {
        // Computed from the index instead of by adding up steps, so rounding does not build up and
        // the last line falls on the edge.
        const double y = f.yT + i * b / f.StegY;
        ut.Line(f.xL, y, f.xR, y);
    }
    for (int i = 0; i <= f.StegX; ++i) {
        const double x = f.xL + i * b / f.StegX;
        ut.Line(x, f.yT, x, f.yB);
    }
    Tillbaka(ut, f.xL, f.yT);
}

// The letter "x" at the right end of the x axis: below it, or above it when
// the axis lies within 0.07 b of the bottom edge or the letter has no room
// below it.
void BokstavX(Yta& ut, const KoordinatFönster& f, Etikettplatser* platser) {
    const double b = f.b;
    // The caller sets the font first, since both the placing and the box given to the placer use
    // the size of the letter.
    const double h = ut.TextHeight(QStringLiteral("x"));
    ut.SetCurrentX(f.xR - 1.5 * ut.TextWidth(QStringLiteral("x")));
    // At b = 9000 the first limit is 630 twips: with the axis closer than that to the bottom edge,
    // the letter goes above it.
    if (0.07 * b > std::abs(f.Y0 - f.yB) || h > std::abs(f.Y0 - f.yB))
        ut.SetCurrentY(f.Y0 - 0.02 * b - ut.TextHeight(QStringLiteral("x")));
    else
        ut.SetCurrentY(f.Y0);
    if (platser) platser->Ta({ut.CurrentX(), ut.CurrentY(), ut.TextWidth(QStringLiteral("x")), h});
    ut.Print(QStringLiteral("x"));
}

// Takes the box of a text about to be printed at the position.
void TaPlats(Yta& ut, Etikettplatser* platser, const QString& t) {
    // Has to come just before the Print, with that text's font and position already set; without a
    // placer it does nothing.
    if (platser) platser->Ta({ut.CurrentX(), ut.CurrentY(), ut.TextWidth(t), ut.TextHeight(t)});
}

// Moves a scale number, at the position, to the nearest place where it
// covers neither an axis nor an axis letter nor another number.
void FriPlats(Yta& ut, Etikettplatser* platser, const QString& t) {
    // Without a placer the number stays where the caller put it.
    if (!platser) return;
    // A blank's width from the other labels, so that "8" and "x" do not read as "8x".
    platser->SättMellanrum(ut.TextWidth(QStringLiteral(" ")));
    // The box that comes back may have been moved; the position follows it so that the text is
    // printed in the place that was taken.
    const Etikettruta e = platser->PlaceraOchTa({ut.CurrentX(), ut.CurrentY(), ut.TextWidth(t), ut.TextHeight(t)});
    ut.SetCurrentX(e.x);
    ut.SetCurrentY(e.y);
}

// The left edge of the y axis label: right of the axis, or left of it when
// the axis lies within 0.07 b of the right edge.
double EtikettY(const Yta& ut, const KoordinatFönster& f) {
    // At b = 9000 the limit is 630 twips and the gap to the axis 270. The width is that of "y"
    // even when another label is printed.
    const double b = f.b;
    if (0.07 * b > std::abs(f.X0 - f.xR)) return f.X0 - 0.03 * b - ut.TextWidth(QStringLiteral("y"));
    return f.X0 + 0.03 * b;
}

// The axes that lie in the window, in the current line width: the x axis
// with its arrow head and letter when x = 0 is not its right end, the y axis
// with its arrow head and its label (skrivY, given the label's left edge)
// when y = 0 is not its top, both in Times New Roman at 35 s points.
// A placer is given the axes and the x letter.
template <class F>
void RitaAxlar(Yta& ut, const KoordinatFönster& f, F skrivY, Etikettplatser* platser = nullptr) {
    // Sizes are given for a square of side 9000 and scaled by s, so the figure looks the same at
    // every width.
    const double s = f.b / 9000.0;
    // The axes are handed over before any label is placed, so that the labels that follow can keep
    // clear of them.
    if (platser && f.yn <= 0 && 0 <= f.yö) platser->Linje(f.xL, f.Y0, f.xR, f.Y0);
    if (platser && f.xv <= 0 && 0 <= f.xh) platser->Linje(f.X0, f.yT, f.X0, f.yB);
    if (f.yn <= 0 && 0 <= f.yö) {
        // The x axis is the level y = 0, so it is the y limits that decide whether it is seen; for
        // the y axis below it is the x limits.
        ut.Line(f.xL, f.Y0, f.xR, f.Y0);
        if (f.xh > 0) {
            // An arrow head on an edge is cut to the square.
            KlippLinje(ut, f.xR - 0.05 * f.b, f.Y0 - 0.015 * f.b, f.xR, f.Y0, Kvadraten(f));
            KlippLinje(ut, f.xR, f.Y0, f.xR - 0.05 * f.b, f.Y0 + 0.015 * f.b, Kvadraten(f));
            ut.SetFontName(QStringLiteral("Times New Roman"));
            ut.SetFontSize(35 * s);
            BokstavX(ut, f, platser);
        }
    }
    if (f.xv <= 0 && 0 <= f.xh) {
        ut.Line(f.X0, f.yT, f.X0, f.yB);
        if (f.yö > 0) {
            KlippLinje(ut, f.X0 - 0.015 * f.b, f.yT + 0.05 * f.b, f.X0, f.yT, Kvadraten(f));
            KlippLinje(ut, f.X0, f.yT, f.X0 + 0.015 * f.b, f.yT + 0.05 * f.b, Kvadraten(f));
            ut.SetFontSize(35 * s);
            ut.SetFontName(QStringLiteral("Times New Roman"));
            // The callback chooses text and height and prints; it gets only the left edge and
            // finds the font already set.
            skrivY(EtikettY(ut, f));
        }
    }
}

// Scale numbers at every fourth inner grid line from 0 (0 itself left out),
// with a tick cut to the square, on an opaque background.
struct Skalform {
    // xStorlek is read only by SkalaX and högerfaktor only by SkalaY, which has its own text
    // sizes.
    double gällande, decimaler;        // of the number texts
    double tickbredd;                  // DrawWidth of the ticks
    std::optional<double> xStorlek;    // size of the x numbers (else the size in force)
    double högerfaktor;                // y numbers left of a right-edge axis: this many widths
};

void SkalaX(Yta& ut, const KoordinatFönster& f, const Skalform& form, Etikettplatser* platser = nullptr) {
    const double b = f.b;
    // The number of the left edge counted in steps from 0, so that k = i + k0 is 0 at the origin.
    // For -6..6 with step 1, k0 is -6 and the numbers land at k = -4 and 4. The edges themselves
    // are left out by the loop's limits.
    const long k0 = CLng(f.xv / f.sx);
    for (int i = 1; i <= f.StegX - 1; ++i) {
        const double x = f.xv + static_cast<float>(i) * f.sx;
        const Heltal px = CInt(f.X(x));
        ut.SetDrawWidth(form.tickbredd);
        // ty is the height of the tick and ny that of the number. They follow the axis when it is
        // in the window; with all y at or below 0 they use the top edge, and with all y at or
        // above 0 the tick is on the bottom edge and the number 0.05 b higher, to have room
        // inside.
        double ty = 0, ny = 0;
        if (f.yn < 0 && 0 <= f.yö) ty = ny = CInt(f.Y0);
        if (f.yö <= 0) ty = ny = f.yT;
        if (f.yn >= 0) {
            ty = f.yB;
            ny = CInt(f.yB - 0.05 * b);
        }
        const long k = i + k0;
        if (k % 4 == 0 && k != 0) {
            KlippLinje(ut, px, ty - 0.01 * b, px, ty + 0.01 * b, Kvadraten(f));
            const QString t = Skaltal(x, form.gällande, form.decimaler);
            ut.SetFontName(QStringLiteral("Arial"));
            // Without a size of its own the number takes the size in force, which RitaAxlar has
            // set if it wrote an axis letter.
            if (form.xStorlek) ut.SetFontSize(*form.xStorlek);
            ut.SetCurrentX(px - 0.5 * ut.TextWidth(t));
            ut.SetCurrentY(ny + 0.2 * ut.TextHeight(t));
            // First inside the square, then clear of other labels, and last the print; both moves
            // need the final font.
            HållInne(ut, t, Kvadraten(f));
            FriPlats(ut, platser, t);
            SkrivOgenomskinligt(ut, t);
        }
        ut.SetDrawWidth(1);
    }
}

// The y numbers are placed for 24 s points and written at 16 s.
void SkalaY(Yta& ut, const KoordinatFönster& f, const Skalform& form, Etikettplatser* platser = nullptr) {
    const double b = f.b, s = b / 9000;
    const long k0 = CLng(f.yn / f.sy);
    for (int i = 1; i <= f.StegY - 1; ++i) {
        const double y = f.yn + static_cast<float>(i) * f.sy;
        const Heltal py = CInt(f.Y(y));
        const QString t = Skaltal(y, form.gällande, form.decimaler);
        ut.SetFontName(QStringLiteral("Arial"));
        // Set anew for each number, since a number written in an earlier turn leaves the size at
        // 16 s.
        ut.SetFontSize(24 * s);
        double tx = 0, nx = 0;
        // tx is the tick and nx the left edge of the number: just right of the axis when x = 0 is
        // inside or at the left edge, left of the right edge when all x are at or below 0, and on
        // the left edge when all x are above 0.
        if (f.xv <= 0 && 0 < f.xh) {
            tx = CInt(f.X0);
            nx = CInt(f.X0 + 0.015 * b);
        }
        if (f.xh <= 0) {
            tx = f.xR;
            nx = CInt(f.xR - form.högerfaktor * ut.TextWidth(t));
        }
        if (f.xv > 0) tx = nx = f.xL;
        ut.SetDrawWidth(form.tickbredd);
        const long k = i + k0;
        if (k % 4 == 0 && k != 0) {
            KlippLinje(ut, tx - 0.01 * b, py, tx + 0.01 * b, py, Kvadraten(f));
            ut.SetCurrentX(nx);
            ut.SetCurrentY(py - 0.5 * ut.TextHeight(t));
            // The size changes only after the placing at 24 s. HållInne and FriPlats then measure
            // the text at the size in which it is printed.
            ut.SetFontSize(16 * s);
            HållInne(ut, t, Kvadraten(f));
            FriPlats(ut, platser, t);
            SkrivOgenomskinligt(ut, t);
        }
        ut.SetDrawWidth(1);
    }
}

}  // namespace

// Draws in layers: grid, axes with letters, x numbers, y numbers. One placer goes through the last
// three, so each label keeps clear of those before it, and a change of order moves labels.
void frmUtKoordinatsystem::Koordinatsystem(double BreddIn, double AntalStegÖnskatIn, double MinXIn,
                                           double MaxXIn, double MinYIn, double MaxYIn,
                                           const QString& BytYTillIn) {
    Yta& ut = Ut();
    const KoordinatFönster f =
        BeräknaKoordinatFönster(ut, BreddIn, AntalStegÖnskatIn, MinXIn, MaxXIn, MinYIn, MaxYIn);
    // Nothing on the surface has been changed yet, so an empty window leaves pen, font and
    // position alone.
    if (f.Tomt) return;
    const double b = f.b, s = b / 9000;
    const bool skrivare = LinjerPåPapper();

    ut.SetDrawWidth(Linjebredd(b, 1));
    RitaRutnät(ut, f);

    ut.SetDrawWidth(Linjebredd(b, 3) * (skrivare ? 2 : 1));
    // The scale numbers keep clear of the axes, their letters and each other.
    Etikettplatser platser(f.xL, f.yT, f.b);
    // Half the axis pen in twips, plus 2, is the room kept round the axis lines. It reads the pen
    // width, so it must come after the axis width has been set above.
    platser.SättLuft(0.5 * ut.DrawWidth() * ut.TwipsPerPunkt() + 2);
    RitaAxlar(
        ut, f,
        [&](double x) {
            // The label is placed as "y" would be, whatever it says.
            ut.SetCurrentX(x);
            ut.SetCurrentY(f.yT - 0.008 * b);
            ut.SetFontTransparent(false);
            if (BytYTillIn != QStringLiteral("y")) {
                // A label other than "y" is written at 0.8 of the size; the size is remembered as
                // a whole number and set back after the print.
                const Heltal storlek = CInt(ut.FontSize());
                ut.SetFontSize(0.8 * storlek);
                // A long label ("f(x), f '(x), f ''(x)") that would run past
                // the right edge of the square ends at the edge instead.
                const double bredd = ut.TextWidth(BytYTillIn), vänster = f.xL, kant = f.xL + f.b;
                // In a square of 9000 at 0, a label 2500 wide starting at 7000 would end at 9500,
                // so it starts at 6500 instead. The max keeps a label wider than the square from
                // starting left of it.
                if (x + bredd > kant) ut.SetCurrentX(std::max(vänster, kant - bredd));
                TaPlats(ut, &platser, BytYTillIn);
                ut.Print(BytYTillIn);
                ut.SetFontSize(storlek);
            } else {
                TaPlats(ut, &platser, QStringLiteral("y"));
                ut.Print(QStringLiteral("y"));
            }
            ut.SetFontTransparent(true);
        },
        &platser);
    ut.SetDrawWidth(1);

    // The x marks are a little heavier than the axes on the screen; on paper
    // they are scaled and widened as the axes are, so they stay so.
    const double tick = 4 * s >= 2 ? std::nearbyint(4 * s) : 2;
    const double tickbredd = skrivare ? 2.0 * Linjebredd(b, tick) : tick;
    SkalaX(ut, f, {4, 4, tickbredd, 16 * s, 1.2}, &platser);
    SkalaY(ut, f, {4, 4, static_cast<double>(Linjebredd(b, 2)), std::nullopt, 1.2}, &platser);

    ut.SetDrawWidth(1);
    Tillbaka(ut, f.xL, f.yT);
}

// The same layers as Koordinatsystem, but the grid pen stays at 1 at every size, the label is
// always "y", and axes and ticks share one width.
void frmUtKoordinatsystem::Koordinatsystem3(double BreddIn, double AntalStegÖnskatIn, double MinXIn,
                                            double MaxXIn, double MinYIn, double MaxYIn) {
    Yta& ut = Ut();
    const KoordinatFönster f =
        BeräknaKoordinatFönster(ut, BreddIn, AntalStegÖnskatIn, MinXIn, MaxXIn, MinYIn, MaxYIn);
    if (f.Tomt) return;
    const double W = f.b, s = W / 9000;
    // The least width 2 takes over below a side of 4500; on paper the result is doubled.
    const double axelbredd = (4 * s >= 2 ? 4 * s : 2) * (LinjerPåPapper() ? 2 : 1);

    ut.SetDrawWidth(1);
    RitaRutnät(ut, f);

    ut.SetDrawWidth(axelbredd);
    Etikettplatser platser(f.xL, f.yT, f.b);
    platser.SättLuft(0.5 * ut.DrawWidth() * ut.TwipsPerPunkt() + 2);
    RitaAxlar(
        ut, f,
        [&](double x) {
            ut.SetCurrentY(f.yT - 0.02 * W);
            ut.SetCurrentX(x);
            TaPlats(ut, &platser, QStringLiteral("y"));
            ut.Print(QStringLiteral("y"));
        },
        &platser);
    ut.SetDrawWidth(1);

    // No x size is given, so the x numbers keep the size of the axis letters. Two significant
    // digits are kept, and up to five decimals.
    SkalaX(ut, f, {2, 5, axelbredd, std::nullopt, 1.9}, &platser);
    SkalaY(ut, f, {2, 5, axelbredd, std::nullopt, 1.9}, &platser);

    ut.SetDrawWidth(1);
    Tillbaka(ut, f.xL, f.yT);
}

// --- Squared coordinate systems ---------------------------------------------------------------

void frmUtKoordinatsystem::Rutnät(double BreddIn, double AntalRutorIn) {
    // Draws N + 1 lines each way and puts the position back, so that Koordinatsystem2 can compute
    // the same window again after calling it.
    Yta& ut = Ut();
    const float x = ut.CurrentX(), y = ut.CurrentY();
    const RutFönster r = BeräknaRutFönster(ut, BreddIn, AntalRutorIn);
    ut.SetDrawWidth(1);
    for (int i = 0; i <= r.N; ++i) ut.Line(r.xL + i * r.u, r.yT, r.xL + i * r.u, r.yB);
    for (int i = 0; i <= r.N; ++i) ut.Line(r.xL, r.yT + i * r.u, r.xR, r.yT + i * r.u);
    Tillbaka(ut, x, y);
    ut.SetFontTransparent(true);
}

void frmUtKoordinatsystem::Koordinatsystem2(double BreddIn, double AntalRutorIn) {
    Yta& ut = Ut();
    const float x = ut.CurrentX(), y = ut.CurrentY();
    // The grid comes first so that the heavier axes lie on top of it.
    Rutnät(BreddIn, AntalRutorIn);
    const RutFönster r = BeräknaRutFönster(ut, BreddIn, AntalRutorIn);
    const double s = r.b / 9000.0, u = r.u;
    const double Cx = r.Cx, Cy = r.Cy;

    ut.SetDrawWidth((4 * s >= 2 ? 4 * s : 2) * (LinjerPåPapper() ? 2 : 1));
    ut.Line(r.xL, Cy, r.xR, Cy);
    ut.Line(Cx, r.yT, Cx, r.yB);
    // The arrow heads are measured in squares: 0.6 of a square long and 0.2 to each side.
    ut.Line(Cx, r.yT, Cx + 0.2 * u, r.yT + 0.6 * u);
    ut.Line(Cx, r.yT, Cx - 0.2 * u, r.yT + 0.6 * u);
    ut.Line(r.xR, Cy, r.xR - 0.6 * u, Cy + 0.2 * u);
    ut.Line(r.xR, Cy, r.xR - 0.6 * u, Cy - 0.2 * u);

    ut.SetDrawWidth(6 * s >= 2 ? 6 * s : 2);
    // The marks stand 3 units from the origin on both axes, whatever the number of squares; the
    // numbers printed below belong to them.
    for (int t : {-1, 1}) {
        ut.Line(Cx + t * 3 * u, Cy - 0.2 * u, Cx + t * 3 * u, Cy + 0.2 * u);
        ut.Line(Cx - 0.2 * u, Cy + t * 3 * u, Cx + 0.2 * u, Cy + t * 3 * u);
    }

    ut.SetFontBold(true);
    ut.SetFontTransparent(true);
    ut.SetFontName(QStringLiteral("arial"));
    ut.SetFontSize(25 * s >= 5 ? 25 * s : 5);
    const auto skriv = [&ut](double px, double py, const QString& t) {
        Tillbaka(ut, px, py);
        ut.Print(t);
    };
    skriv(r.xR - 0.7 * u, Cy + 0.1 * u, QStringLiteral("x"));
    skriv(Cx + 0.3 * u, r.yT + 0.1 * u, QStringLiteral("y"));

    ut.SetFontBold(false);
    // The numbers are opaque so that the grid lines do not run through them, unlike the letters
    // above.
    ut.SetFontTransparent(false);
    ut.SetFontSize(20 * s);
    skriv(Cx + 2.8 * u, Cy + 0.2 * u, QStringLiteral("3"));
    skriv(Cx - 3.4 * u, Cy + 0.2 * u, QStringLiteral("-3"));
    skriv(Cx + 0.3 * u, Cy - 3.4 * u, QStringLiteral("3"));
    skriv(Cx + 0.4 * u, Cy + 2.7 * u, QStringLiteral("-3"));

    Tillbaka(ut, x, y);
    ut.SetFontTransparent(true);
    // The font name goes back to that of the layout, not to whatever was set before the call.
    ut.SetFontName(Layout().Typsnitt);
}

// --- Curves ----------------------------------------------------------------------------

void frmUtKoordinatsystem::FunktionsKurva(const QString& SortIn, double BreddIn, double AKIn, double BKIn,
                                          double CKIn, double DKIn, double EKIn, double /*FKIn*/,
                                          double AntalStegÖnskatIn, double MinXIn, double MaxXIn,
                                          double MinYIn, double MaxYIn, std::optional<double> DefXVIn,
                                          std::optional<double> DefXHIn) {
    // Samples the curve at 201 points across the window and joins neighbours with straight pieces.
    // The window is computed anew, so width, steps and limits must equal those of the coordinate
    // system the curve is to fit.
    Yta& ut = Ut();
    const QChar sort = Sort(SortIn);
    const Koeff k{CSng(AKIn), CSng(BKIn), CSng(CKIn), CSng(DKIn), CSng(EKIn)};
    const KoordinatFönster f =
        BeräknaKoordinatFönster(ut, BreddIn, AntalStegÖnskatIn, MinXIn, MaxXIn, MinYIn, MaxYIn);
    if (f.Tomt) return;
    const double b = f.b;
    const Rektangel kv = Kvadraten(f);

    if (sort == u'l') {
        // A vertical line x = A has no y for each x and cannot be sampled, so it is drawn
        // directly, if it falls within the square.
        const double X = f.X(k.A);
        if (X >= f.xL && X <= f.xR) {
            ut.SetDrawWidth(Linjebredd(b, 2));
            ut.Line(X, f.yT, X, f.yB);
        }
    } else if (sort == u'L' && k.A == 0) {
        // A level line is one stroke across the square instead of 200 short ones.
        const double Y = f.Y(k.B);
        if (Y >= f.yT && Y <= f.yB) {
            ut.SetDrawWidth(Linjebredd(b, 2));
            ut.Line(f.xL, Y, f.xR, Y);
        }
    } else {
        // The domain is limited only when its right end is given; a left end alone has no effect,
        // and a missing left end counts as 0.
        const bool begränsad = DefXHIn.has_value();
        int iV = 0, iH = 0;
        if (begränsad) {
            const double bredd = double(f.xh) - double(f.xv);
            // Held within -1..201 first: a domain end far outside the window
            // only means that the domain starts or ends beyond it.
            const auto index = [&](double x) { return CInt(std::clamp((x - f.xv) / bredd * 200, -1.0, 201.0)); };
            iV = index(DefXVIn.value_or(0));
            iH = index(*DefXHIn);
        }
        const float dx = (f.xh - f.xv) / 200;
        for (int pass = 0; pass < Passer(sort); ++pass) {
            std::optional<double> förraY;   // twip y of the previous sample, if it has one
            double förraX = 0;
            int förraTecken = 0;
            for (int j = 0; j <= 200; ++j) {
                const double x = f.xv + static_cast<float>(j) * dx;
                const auto y = Kurvy(sort, k, x, pass, false);
                const int tecken = Poltecken(sort, k.B, x);
                const double px = f.X(x);
                const std::optional<double> py = y ? std::optional<double>(f.Y(*y)) : std::nullopt;
                // A piece is drawn only when both samples have a value and no pole lies between
                // them.
                const bool sammanhängande = förraY && py && tecken == förraTecken;
                ut.SetDrawWidth(Linjebredd(b, 2));
                if (begränsad) {
                    if (j >= iV && j <= iH && py) {
                        // The first sample of the domain is set as a point, as nothing left of it
                        // belongs to the curve. A jump of nearly the whole side is also taken as a
                        // break. Pieces here are cut at the edge of the square, while without a
                        // domain a piece with an end outside is left out.
                        if (j != iV && sammanhängande && 0.999 * b > std::abs(*förraY - *py))
                            KlippLinje(ut, förraX, *förraY, px, *py, kv);
                        else if (kv.Innehåller(px, *py))
                            ut.PSet(px, *py);
                    }
                } else if (j > 0 && sammanhängande && kv.Innehåller(px, *py) && kv.Innehåller(förraX, *förraY)) {
                    ut.Line(px, *py, förraX, *förraY);
                }
                // Saved also when the sample has no value, so that a gap in the curve is not
                // bridged by the next piece.
                förraY = py;
                förraX = px;
                förraTecken = tecken;
            }
        }
    }
    ut.SetDrawWidth(1);
    Tillbaka(ut, f.xL, f.yT);
}

// Draws no curve: it writes the highest y, whether the window is the standard one, and the
// computed limits and step counts to m_fönsteryta, and does nothing without that surface.
void frmUtKoordinatsystem::FunktionsKurva3(const QString& /*SortIn*/, double BreddIn, double /*AKIn*/,
                                           double /*BKIn*/, double /*CKIn*/, double /*DKIn*/,
                                           double /*EKIn*/, double /*FKIn*/, double AntalStegÖnskatIn,
                                           double MinXIn, double MaxXIn, double MinYIn, double MaxYIn) {
    Yta* fy = m_fönsteryta;
    if (!fy) return;
    const KoordinatFönster f =
        BeräknaKoordinatFönster(Ut(), BreddIn, AntalStegÖnskatIn, MinXIn, MaxXIn, MinYIn, MaxYIn);
    const bool standard = ÄrStandard(CByte(AntalStegÖnskatIn), CSng(MinXIn), CSng(MaxXIn),
                                     CSng(MinYIn), CSng(MaxYIn));
    const auto rad = [fy](const QString& t, float v) {
        fy->Print(t, true);
        PrintTal(*fy, v, false);
    };
    PrintTal(*fy, CSng(MaxYIn), false);
    fy->Print(QStringLiteral("Standard = ") + (standard ? QStringLiteral("True") : QStringLiteral("False")));
    if (!standard) {
        rad(QStringLiteral("xv = "), f.xv);
        rad(QStringLiteral("xh = "), f.xh);
        rad(QStringLiteral("yn = "), f.yn);
        rad(QString::fromUtf8("yö = "), f.yö);
    }
    rad(QStringLiteral("StegX = "), static_cast<float>(f.StegX));
    rad(QStringLiteral("StegY = "), static_cast<float>(f.StegY));
}

// The curve for the centred systems: one unit is one square, x runs from -N / 2 to N / 2, and "l"
// is a sloping line here.
void frmUtKoordinatsystem::FunktionsKurva4(const QString& SortIn, double BreddIn, double ak, double bk,
                                           double ck, double dk, double EK, double /*FK*/,
                                           double AntalRutorIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const RutFönster r = BeräknaRutFönster(ut, BreddIn, AntalRutorIn);
    const QChar sort = Sort(SortIn);
    const Koeff k{CSng(ak), CSng(bk), CSng(ck), CSng(dk), CSng(EK)};
    const double h = r.N / 2.0;
    const double s = r.b / 9000.0;
    for (int pass = 0; pass < Passer(sort); ++pass) {
        std::optional<double> förraY;
        double förraPx = 0, förraPy = 0;
        int förraTecken = 0;
        for (int m = 0; m <= 200; ++m) {
            // With 12 squares, m = 50 gives 50 * 12 / 200 - 6 = -3.
            const double x = m * r.N / 200.0 - h;
            auto y = Kurvy(sort, k, x, pass, true);
            const int tecken = Poltecken(sort, k.B, x);
            ut.SetDrawWidth(LinjerPåPapper() ? (4 * s >= 2 ? 4 * s : 2) : 1);
            // Values beyond the square are held at its edge, so a curve that leaves it runs along
            // the edge until it returns.
            if (y) y = std::clamp(*y, -h, h);
            const double px = r.Cx + r.u * x;
            const double py = y ? r.Cy - r.u * *y : 0;
            // After the clamping two samples differ by at most 2 h. With h = 6 a jump from 6 to -6
            // is exactly 12 and is left out, so opposite edges are not joined.
            if (y && förraY && tecken == förraTecken && std::abs(*y - *förraY) < 2 * h)
                ut.Line(förraPx, förraPy, px, py);
            förraY = y;
            förraPx = px;
            förraPy = py;
            förraTecken = tecken;
        }
    }
    ut.SetDrawWidth(1);
    Tillbaka(ut, x0, y0);
    ut.SetFontTransparent(true);
}

// --- Points, tangents and lines ---------------------------------------------------------------

void frmUtKoordinatsystem::PunktK(double BreddIn, double xin, double yIn, const QString& TextIn,
                                  double AntalDecIn, double DecNollorIn, double AntalStegÖnskatIn,
                                  double MinXIn, double MaxXIn, double MinYIn, double MaxYIn,
                                  bool TextMittIPunktenIn, bool TransparentIn) {
    // TextIn chooses the mark: empty or "x" gives a cross, "k" a cross with the coordinates, "o" a
    // ring and "O" a filled ring. Other texts are written without a mark, beside the point or
    // centred on it.
    Yta& ut = Ut();
    const KoordinatFönster f =
        BeräknaKoordinatFönster(ut, BreddIn, AntalStegÖnskatIn, MinXIn, MaxXIn, MinYIn, MaxYIn);
    if (f.Tomt) return;
    const double b = f.b, s = b / 9000;
    const float x = CSng(xin), y = CSng(yIn);
    const double px = f.X(x), py = f.Y(y);
    const Rektangel kv = Kvadraten(f);
    // Points on the edges are drawn; the tolerance covers the single-precision
    // mapping (a point a hair outside is left out).
    const bool inne = kv.Innehåller(px, py, 0.05);
    if (inne) {
        const bool kryss = TextIn.isEmpty() || TextIn == QStringLiteral("x") || TextIn == QStringLiteral("k");
        const bool cirkel = TextIn == QStringLiteral("o") || TextIn == QStringLiteral("O");
        if (kryss) {
            ut.SetDrawWidth(2 * s >= 2 ? 2 * s : 2);
            const double d = 0.015 * b;
            KlippLinje(ut, px - d, py + d, px + d, py - d, kv);
            KlippLinje(ut, px - d, py - d, px + d, py + d, kv);
        }
        if (cirkel) {
            ut.SetDrawWidth(2 * s >= 1 ? 2 * s : 1);
            int r = CInt(b / 100);
            KlippCirkel(ut, px, py, r, kv);
            if (TextIn == QStringLiteral("O")) {
                ut.SetForeColor(RGB(0, 0, 0));
                // Fills the ring with smaller and smaller circles, each one pen width inside the
                // last. The pen is at least 1 here, so the radius shrinks each turn and the loop
                // ends; the filling is black whatever colour the ring had.
                while (true) {
                    r -= ut.DrawWidth();
                    if (r < 1) break;
                    KlippCirkel(ut, px, py, r, kv);
                }
                ut.SetForeColor(RGB(0, 0, 0));
            }
        }
        if (!TextIn.isEmpty() && TextIn != QStringLiteral("x") && !cirkel) {
            ut.SetFontName(QStringLiteral("Arial"));
            ut.SetFontSize(24 * s);
            if (!TextMittIPunktenIn) {
                const QString t =
                    TextIn == QStringLiteral("k") ? Talpar(x, y, AntalDecIn, DecNollorIn != 0) : TextIn;
                const double tw = ut.TextWidth(t), th = ut.TextHeight(t);
                // The label stands to the right of the point, or to the left when the right edge
                // is closer than 1.5 text widths.
                double lx = std::abs(px - f.xR) < 1.5 * tw ? px - tw - 0.005 * b : px + 0.1 * tw;
                // A label right of a point left of the y axis that would stand
                // a quarter or more across the axis goes as far left of its
                // point, where there is room: across the axis it reads as
                // naming a point on the other side (an end that only reaches
                // over the axis is left to the label rule's small shift).
                const double ax = f.X0;
                // With the axis at 4500, the point at 4100 and a text 800 wide, the label would
                // start at 4180 and three quarters of it would end at 4780, past the axis, so it
                // moves to 4100 - 880 = 3220.
                if (ax > f.xL && ax < f.xR && px < ax && lx < ax && lx + 0.75 * tw > ax && px - 1.1 * tw >= f.xL)
                    lx = px - 1.1 * tw;
                ut.SetCurrentX(lx);
                // Below the point as a rule, but above it when the bottom edge is closer than 1.5
                // text heights.
                ut.SetCurrentY(std::abs(py - f.yB) < 1.5 * th ? py - 1.2 * th : py + 0.05 * tw);
                HållInne(ut, t, kv);
                ut.SetFontTransparent(TransparentIn);
                ut.Print(t);
                ut.SetFontTransparent(true);
            } else {
                // Centred on the point and opaque, so the text covers the lines beneath it.
                ut.SetCurrentX(px - 0.5 * ut.TextWidth(TextIn));
                ut.SetCurrentY(py - 0.5 * ut.TextHeight(TextIn));
                HållInne(ut, TextIn, kv);
                SkrivOgenomskinligt(ut, TextIn);
            }
        }
    }
    ut.SetDrawWidth(1);
    Tillbaka(ut, f.xL, f.yT);
}

// Computes the height y0 and slope k of the curve at TangeringsX with the family's own derivative,
// and lets FunktionsKurva draw the line y = k x + m. Families without a case here, such as the
// ovals, get no tangent.
void frmUtKoordinatsystem::Tangent(double TangeringsX, const QString& SortIn, double BreddIn, double A,
                                   double B, double C, double d, double e, double /*f*/,
                                   double AntalRutorIn, double MinXIn, double MaxXIn, double MinYIn,
                                   double MaxYIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0pos = ut.CurrentY();
    const double t = CSng(TangeringsX);
    const double a = CSng(A), bb = CSng(B), c = CSng(C), dd = CSng(d), ee = CSng(e);
    double y0 = 0, k = 0;
    bool harRegel = true;
    switch (Sort(SortIn).unicode()) {
    // For y = x² at t = 2: y0 = 4 and k = 4, so m = 4 - 4 * 2 = -4 and the line drawn is y = 4x -
    // 4.
    case u'A': case u'a': y0 = a * t * t + bb * t + c; k = 2 * a * t + bb; break;
    case u'T': y0 = a * t * t * t + bb * t * t + c * t + dd; k = 3 * a * t * t + 2 * bb * t + c; break;
    case u'F':
        y0 = a * std::pow(t, 4) + bb * t * t * t + c * t * t + dd * t + ee;
        k = 4 * a * t * t * t + 3 * bb * t * t + 2 * c * t + dd;
        break;
    case u'L': y0 = a * t + bb; k = a; break;
    case u'S': case u's': y0 = a * std::sin(bb * t) + c; k = a * bb * std::cos(bb * t); break;
    case u'C': y0 = a * std::cos(bb * t) + c; k = -a * bb * std::sin(bb * t); break;
    case u'c': {
        // At a pole the sine is 0 and the quotients are no longer finite; the test before the
        // drawing then leaves the tangent out.
        const double sn = std::sin(bb * t);
        y0 = a * std::cos(bb * t) / sn + c;
        k = -a * bb / (sn * sn);
        break;
    }
    case u't': {
        const double cs = std::cos(bb * t);
        y0 = a * std::tan(bb * t) + c;
        k = a * bb / (cs * cs);
        break;
    }
    case u'E':
        y0 = a * std::pow(bb, c * t) + dd;
        // The derivative contains the logarithm of the base; for a negative base it is NaN, and no
        // tangent is drawn.
        k = a * c * std::log(bb) * std::exp(std::log(bb) * c * t);
        break;
    case u'e': y0 = a * std::exp(bb * t) + c; k = a * bb * std::exp(bb * t); break;
    default: harRegel = false;
    }
    const double m = y0 - k * t;
    // FunktionsKurva converts k and m to single precision, so values beyond that range are stopped
    // here.
    if (harRegel && std::isfinite(y0) && std::isfinite(k) && std::isfinite(m) &&
        std::abs(k) <= std::numeric_limits<float>::max() && std::abs(m) <= std::numeric_limits<float>::max())
        FunktionsKurva(QStringLiteral("L"), BreddIn, k, m, 0, 0, 0, 0, AntalRutorIn, MinXIn, MaxXIn,
                       MinYIn, MaxYIn);
    Tillbaka(ut, x0, y0pos);
    ut.SetFontTransparent(true);
}

// Draws x = xin in a centred system of N squares. Unlike BeräknaRutFönster it takes 0 squares as
// 12 instead of throwing.
void frmUtKoordinatsystem::LodrätLinje(double BreddIn, double xin, double AntalRutorIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Heltal b = CInt(BreddIn);
    Byte N = CByte(AntalRutorIn);
    if (N == 0) N = 12;
    const double Cx = x0 + b / 2.0, Cy = y0 + b / 2.0;
    // Rounded to whole twips: 1004 / 12 = 83.67 becomes 84, and 6 units are then 504 while half
    // the side is 502. The clamp below takes care of that.
    const Heltal u = CInt(static_cast<double>(b) / N);
    const float x = CSng(xin);
    ut.SetDrawWidth(4.0 * b / 9000 >= 2 ? 4.0 * b / 9000 : 2);
    // A line within the window -N/2..N/2 is drawn, held inside the square
    // against the rounding of the square side.
    if (std::abs(x) <= N / 2.0) {
        const double X = std::clamp(Cx + u * static_cast<double>(x), Cx - b / 2.0, Cx + b / 2.0);
        ut.Line(X, Cy - b / 2.0, X, Cy + b / 2.0);
    }
    ut.SetDrawWidth(1);
    Tillbaka(ut, x0, y0);
    ut.SetFontTransparent(true);
}

// Maps both end points to the page first and clips there, so points far outside the window still
// give the right part of the line. The pen width is the one in force.
void frmUtKoordinatsystem::LinjeP1P2(double BreddIn, double AntalStegIn, double MinXIn, double MaxXIn,
                                     double MinYIn, double MaxYIn, double x1In, double y1In, double x2In,
                                     double y2In) {
    Yta& ut = Ut();
    const KoordinatFönster f = BeräknaKoordinatFönster(ut, BreddIn, AntalStegIn, MinXIn, MaxXIn, MinYIn, MaxYIn);
    if (f.Tomt) return;
    const auto k = Klipp(f.X(CSng(x1In)), f.Y(CSng(y1In)), f.X(CSng(x2In)), f.Y(CSng(y2In)), Kvadraten(f));
    if (k) ut.Line(CInt((*k)[0]), CInt((*k)[1]), CInt((*k)[2]), CInt((*k)[3]));
    Tillbaka(ut, f.xL, f.yT);
}

// The label stands at the current position, 0.01 of the side inwards; x1 and y1 serve only as the
// numbers in the text for "k".
void frmUtKoordinatsystem::PunktK2(double x1, double y1, double BreddIn, const std::optional<QString>& TextIn,
                                   double AntalRutorIn, double, double, double, double) {
    Yta& ut = Ut();
    const double X0 = ut.CurrentX(), Y0 = ut.CurrentY();
    const Heltal W = CInt(BreddIn);
    const double s = W / 9000.0;
    (void)CByte(AntalRutorIn);
    ut.SetDrawWidth(4 * s >= 2 ? 4 * s : 2);
    ut.SetFontBold(false);
    ut.SetFontSize(25 * s >= 6 ? 25 * s : 6);
    if (TextIn) {
        QString t = *TextIn;
        if (t == QStringLiteral("k")) {
            const float x = CSng(x1), y = CSng(y1);
            // Two whole numbers are joined by a comma; if either has a fraction, the separator is
            // a semicolon. 2 and 3 get a comma, 2.5 and 3 a semicolon.
            const bool hela = std::abs(x - std::nearbyint(x)) <= 0.000001 &&
                              std::abs(y - std::nearbyint(y)) <= 0.000001;
            t = QStringLiteral("(") + Taltext(x) + (hela ? QStringLiteral(",") : QStringLiteral(";")) +
                Taltext(y) + QStringLiteral(")");
        }
        const Heltal tw = CInt(ut.TextWidth(t)), th = CInt(ut.TextHeight(t));
        double px = X0 + 0.01 * W, py = Y0 + 0.01 * W;
        // The start lies 0.49 W from the middle, so the label moves left only when it is wider
        // than that, 4410 twips at W = 9000. The next line does the same for the height.
        if (std::abs(px - (X0 + W / 2.0)) < tw) px -= 1.25 * tw;
        if (std::abs(py - (Y0 + W / 2.0)) < th) py -= 1.25 * th;
        Tillbaka(ut, px, py);
        ut.SetFontBold(true);
        SkrivOgenomskinligt(ut, t);
        ut.SetFontBold(false);
    }
    Tillbaka(ut, X0, Y0);
    ut.SetFontTransparent(true);
}

// Sets a dot at S times the given values, counted from the surface's origin and not from the
// current position. The pen width is put back afterwards.
void frmUtKoordinatsystem::Punkt(double x1In, double y1In, double TjocklekIn, double SkalaIn, double,
                                 double, double) {
    Yta& ut = Ut();
    const Heltal x = CInt(x1In);
    const float y = CSng(y1In);
    const Byte t = CByte(TjocklekIn);
    const float S = CSng(SkalaIn);
    const int bredd = ut.DrawWidth();
    const Heltal X0 = CInt(ut.CurrentX()), Y0 = CInt(ut.CurrentY());
    ut.SetDrawWidth(t * S >= 1 ? t * S : 1);
    ut.PSet(S * x, S * y);
    ut.SetDrawWidth(bredd);
    Tillbaka(ut, X0, Y0);
}

// --- Number line ------------------------------------------------------------------------

void frmUtKoordinatsystem::Tallinje(double BreddIn, double LägstaIn, double HögstaIn, double IndelningIn,
                                    double SkalTal1In, double SkalDiffIn, std::optional<double> PilLäge1In,
                                    const QString& PilBet1In, std::optional<double> PilLäge2In,
                                    const QString& PilBet2In, std::optional<double> PilLäge3In,
                                    const QString& PilBet3In, std::optional<double> PilLäge4In,
                                    const QString& PilBet4In, std::optional<double> PilLäge5In,
                                    const QString& PilBet5In) {
    // Draws the line with its arrow head, then ticks and scale numbers, and last up to five
    // labelled arrows pointing down at values on the line.
    Yta& ut = Ut();
    const Heltal b = CInt(BreddIn);
    const double s = b / 9000.0;
    const Heltal x = CInt(ut.CurrentX()), y = CInt(ut.CurrentY());
    const float L = CSng(LägstaIn), H = CSng(HögstaIn), D = CSng(IndelningIn);
    const float S1 = CSng(SkalTal1In), SD = CSng(SkalDiffIn);
    if (D == 0) throw DivisionMedNoll();
    const Byte n = CByte((H - L) / D);
    // The length of a division is divided by n below, so a range shorter than about half a
    // division throws before anything is drawn.
    if (n == 0) throw DivisionMedNoll();
    // The scale itself runs from 0.05 b to 0.92 b; the line goes a little further at both ends, on
    // the right to make room for the arrow head.
    const Heltal x0 = CInt(x + 0.03 * b), x1 = CInt(x + 0.05 * b), x2 = CInt(x + 0.92 * b);
    const Heltal xE = CInt(x + 0.97 * b), yL = CInt(y + 0.4 * b);
    // For b = 9000 and 0..10 in ones: x1 = 450, x2 = 8280, n = 10 and w = 783 twips per division.
    const float w = static_cast<float>(x2 - x1) / n;

    ut.SetDrawWidth(3 * s >= 2 ? 3 * s : 2);
    ut.Line(x0, yL, xE, yL);
    // Continues from the end of the line just drawn, so the order of these two calls matters.
    ut.LineTill(xE - 0.03 * b, yL + 0.01 * b);
    ut.Line(xE, yL, xE - 0.03 * b, yL - 0.01 * b);
    ut.SetFontName(QStringLiteral("times new roman"));
    ut.SetFontSize(20 * s);

    for (int i = 0; i <= n; ++i) {
        const double X = x1 + static_cast<float>(i) * w;
        ut.SetDrawWidth(1);
        ut.Line(X, yL - 0.005 * b, X, yL + 0.01 * b);
        // A tick that should be 0 can come out a hair off it in single
        // precision (12 * 0.1 - 1.2); its scale number is then "0", never "-0".
        float v = static_cast<float>(i) * D + L;
        if (std::abs(v) < 1e-4f * std::abs(D)) v = 0;
        bool medTal;
        if (SD != 0) {
            // A tick gets a number when it lies a whole number of SD from S1, on either side: S1 =
            // 0 and SD = 2 with ticks at every 1 number 0, 2, 4 and so on. With SD = 0 only the
            // tick at S1 is numbered.
            const double r = std::abs((v - S1) / SD);
            medTal = std::abs(std::nearbyint(r) - r) < 0.0001;
        } else {
            medTal = std::abs(v - S1) < 0.0001 * std::abs(D);
        }
        if (medTal) {
            // The numbered ticks are drawn a second time with a thicker pen.
            ut.SetDrawWidth(3);
            ut.Line(X, yL - 0.005 * b, X, yL + 0.01 * b);
            const QString t = TalTillSträng(v, 3, false);
            ut.SetCurrentX(X - 0.5 * ut.TextWidth(t));
            ut.SetCurrentY(yL + 0.03 * b);
            ut.Print(t);
        }
    }
    ut.SetDrawWidth(1);

    // The order matters: an earlier arrow keeps the lowest row, and a later one has to go above
    // it. The texts are held by pointer to the arguments and used only during the call.
    const std::array<std::pair<std::optional<double>, const QString*>, 5> pilar{{
        {PilLäge1In, &PilBet1In}, {PilLäge2In, &PilBet2In}, {PilLäge3In, &PilBet3In},
        {PilLäge4In, &PilBet4In}, {PilLäge5In, &PilBet5In}}};
    // A label whose width would meet a label already written on its row
    // goes up a row of labels (two text rows, room for a fraction), and its
    // arrow's shaft reaches up to it.
    struct Skriven {
        // The width a label takes on its row, with half a digit's room added on both sides.
        double från, till;
        int rad;
    };
    std::vector<Skriven> skrivna;
    // Both measures use the 20 s font set for the scale numbers above.
    const double radsteg = 2.2 * ut.TextHeight(QStringLiteral("H"));
    const double mellanrum = 0.5 * ut.TextWidth(QStringLiteral("0"));
    for (const auto& [läge, bet] : pilar) {
        if (!läge || CSng(*läge) < L) continue;
        // The value 5 on the scale 0..10 above lands at 450 + 5 * 783 = 4365.
        const Heltal XA = CInt(x1 + (CSng(*läge) - L) * w / D);
        if (XA - 0.01 * b < x || XA + 0.01 * b > x + b) continue;  // outside the figure
        ut.SetDrawWidth(1);
        int rad = 0;
        double wT = 0;
        if (!bet->isEmpty()) {
            wT = Ordlängd(*bet);
            const double från = XA - 0.5 * wT - mellanrum, till = XA + 0.5 * wT + mellanrum;
            // Tries rows from the bottom up until no label there overlaps; it ends, since a row
            // above all earlier labels is empty. The s in the lambda is a written label and not
            // the scale factor outside it.
            while (std::any_of(skrivna.begin(), skrivna.end(), [&](const Skriven& s) {
                return s.rad == rad && från < s.till && s.från < till;
            }))
                ++rad;
            skrivna.push_back({från, till, rad});
        }
        ut.Line(XA, y + 0.32 * b, XA, y + 0.39 * b);
        // Lengthens the shaft by as much as the label has been raised; the arrow head stays at the
        // line.
        if (rad > 0) ut.Line(XA, y + 0.32 * b - rad * radsteg, XA, y + 0.32 * b);
        ut.Line(XA - 0.01 * b, y + 0.37 * b, XA, y + 0.39 * b);
        ut.Line(XA + 0.01 * b, y + 0.37 * b, XA, y + 0.39 * b);
        if (!bet->isEmpty()) {
            ut.SetCurrentX(XA - 0.5 * wT);
            ut.SetCurrentY(y + 0.25 * b - rad * radsteg);
            SkrivOrd(CInt(ut.CurrentX()), CInt(ut.CurrentY()), *bet);
        }
    }
    ut.SetDrawWidth(1);
    Tillbaka(ut, x, y);
}

// --- Squared paper -------------------------------------------------------------------------

namespace {

// The corner, the side of the sheet, the width and height of one square, and the scale relative to
// a side of 9000. LäsBlad fills the fields by position, so their order must be kept.
struct Blad {
    float X0, Y0, W, w, h, s;
};

// The sheet is W by W whatever the counts, so its squares can be oblong: 9000 with 10 across and
// 20 down gives 900 by 450. A zero count throws before anything is drawn.
Blad LäsBlad(const Yta& ut, double BreddIn, double nVIn, double nLIn) {
    const Heltal W = CInt(BreddIn);
    const Byte nV = CByte(nVIn), nL = CByte(nLIn);
    if (nV == 0 || nL == 0) throw DivisionMedNoll();
    return {ut.CurrentX(), ut.CurrentY(), float(W), float(W) / nV, float(W) / nL, W / 9000.0f};
}

}  // namespace

// Draws one line more than there are squares each way. The other RB methods compute the sheet
// anew, so they need the same width and counts and the same position to hit its squares.
void frmUtKoordinatsystem::RutBlad(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn) {
    Yta& ut = Ut();
    const Blad bl = LäsBlad(ut, BreddIn, AntalRutorVågIn, AntalRutorLodIn);
    const int nV = CByte(AntalRutorVågIn), nL = CByte(AntalRutorLodIn);
    ut.SetDrawWidth(1);
    for (int i = 0; i <= nV; ++i) ut.Line(bl.X0 + i * bl.w, bl.Y0, bl.X0 + i * bl.w, bl.Y0 + bl.W);
    for (int i = 0; i <= nL; ++i) ut.Line(bl.X0, bl.Y0 + i * bl.h, bl.X0 + bl.W, bl.Y0 + i * bl.h);
    Tillbaka(ut, bl.X0, bl.Y0);
    ut.SetFontTransparent(true);
}

// Columns and rows are counted from 1, with row 1 at the top.
void frmUtKoordinatsystem::SkrivRB(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn,
                                   const QString& TeckenIn, double VågrättIn, double LodrättIn) {
    Yta& ut = Ut();
    const Blad bl = LäsBlad(ut, BreddIn, AntalRutorVågIn, AntalRutorLodIn);
    const Byte c = CByte(VågrättIn), r = CByte(LodrättIn);
    // The size in points follows the height of the square: 450 twips gives 20.
    int storlek = std::max<int>(1, CInt(bl.h / 22));
    ut.SetFontSize(storlek);
    if (TeckenIn.size() == 1) {
        ut.SetCurrentX(bl.X0 + (c - 0.5) * bl.w - ut.TextWidth(TeckenIn) / 2);
        ut.SetCurrentY(bl.Y0 + (r - 1) * bl.h);
    } else {
        // One point smaller at a time until the text is narrower than 0.8 of
        // the square, stopping at 4 points (and never going below 1).
        while (true) {
            storlek = std::max(1, storlek - 1);
            ut.SetFontSize(storlek);
            if (storlek <= 4 || ut.TextWidth(TeckenIn) < 0.8 * bl.w) break;
        }
        // Uses the size found by the loop: 0.1 of a square in from the left, and centred in
        // height.
        ut.SetCurrentX(bl.X0 + (c - 1) * bl.w + 0.1 * bl.w);
        ut.SetCurrentY(bl.Y0 + (r - 1) * bl.h + (bl.h - ut.TextHeight(TeckenIn)) / 2);
    }
    ut.Print(TeckenIn);
    Tillbaka(ut, bl.X0, bl.Y0);
    ut.SetFontTransparent(true);
}

// Puts a small text at one of eight places along the inside of a square. Column and row count from
// 1 and may have fractions, which move the place by parts of a square.
void frmUtKoordinatsystem::IndexRB(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn,
                                   double VågrättIn, double LodrättIn, double PlaceringIRutanIn,
                                   const QString& TeckenIn) {
    Yta& ut = Ut();
    const Blad bl = LäsBlad(ut, BreddIn, AntalRutorVågIn, AntalRutorLodIn);
    ut.SetFontSize(std::max<int>(1, CInt(bl.h / 40)));
    const double c0 = CSng(VågrättIn) - 1.0, r0 = CSng(LodrättIn) - 1.0;
    const double tw = ut.TextWidth(TeckenIn), th = ut.TextHeight(TeckenIn);
    const double vä = bl.X0 + c0 * bl.w, mi = bl.X0 + (c0 + 0.5) * bl.w - tw / 2,
                 hö = bl.X0 + (c0 + 1) * bl.w - tw;
    const double up = bl.Y0 + r0 * bl.h, my = bl.Y0 + (r0 + 0.5) * bl.h - th / 2,
                 ne = bl.Y0 + (r0 + 1) * bl.h - th;
    double px = bl.X0, py = bl.Y0;
    // The places go clockwise from the upper left corner: 1 to 3 along the top, 4 on the right, 5
    // to 7 along the bottom from the right, 8 on the left. Another number leaves the text at the
    // corner of the sheet.
    switch (CByte(PlaceringIRutanIn)) {
    case 1: px = vä; py = up; break;
    case 2: px = mi; py = up; break;
    case 3: px = hö; py = up; break;
    case 4: px = hö; py = my; break;
    case 5: px = hö; py = ne; break;
    case 6: px = mi; py = ne; break;
    case 7: px = vä; py = ne; break;
    case 8: px = vä; py = my; break;
    default: break;
    }
    Tillbaka(ut, px, py);
    ut.Print(TeckenIn);
    Tillbaka(ut, bl.X0, bl.Y0);
    ut.SetFontTransparent(true);
}

// End points are counted in squares from the sheet's upper left corner, so (0, 0) is the corner
// itself, unlike the numbering from 1 in SkrivRB.
void frmUtKoordinatsystem::LinjeRB(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn,
                                   double LinjeStartXIn, double LinjeStartYIn, double LinjeSlutXIn,
                                   double LinjeSlutYIn, double TjockIn) {
    Yta& ut = Ut();
    const Blad bl = LäsBlad(ut, BreddIn, AntalRutorVågIn, AntalRutorLodIn);
    const Byte tjock = CByte(TjockIn);
    const Heltal d = CInt(tjock * static_cast<double>(bl.s));
    int bredd = d >= 2 ? d : 2;
    if (LinjerPåPapper()) bredd *= 3;
    // Comes last so that thickness 1 stays a hairline also at large sizes and on paper. Thickness
    // 4 at W = 9000 gives 4, and 12 on paper.
    if (tjock == 1) bredd = 1;
    ut.SetDrawWidth(bredd);
    ut.Line(bl.X0 + CSng(LinjeStartXIn) * bl.w, bl.Y0 + CSng(LinjeStartYIn) * bl.h,
            bl.X0 + CSng(LinjeSlutXIn) * bl.w, bl.Y0 + CSng(LinjeSlutYIn) * bl.h);
    Tillbaka(ut, bl.X0, bl.Y0);
    ut.SetFontTransparent(true);
}

// Draws a frame inside one square, a tenth of its width and height in from the sides, so the grid
// lines stay visible round it. Column and row count from 1.
void frmUtKoordinatsystem::RamaInRutaRB(double BreddIn, double AntalRutorVågIn, double AntalRutorLodIn,
                                        double VågrättIn, double LodrättIn) {
    Yta& ut = Ut();
    const Blad bl = LäsBlad(ut, BreddIn, AntalRutorVågIn, AntalRutorLodIn);
    const double c0 = CSng(VågrättIn) - 1.0, r0 = CSng(LodrättIn) - 1.0;
    const Byte bredd = CByte(5.0 * bl.s);
    // On a small sheet the scaled width rounds to 0 and is raised to 1.
    ut.SetDrawWidth(bredd == 0 ? 1 : bredd);
    const Heltal dx = CInt(0.1 * bl.w), dy = CInt(0.1 * bl.h);
    const double L = bl.X0 + c0 * bl.w, R = bl.X0 + (c0 + 1) * bl.w;
    const double T = bl.Y0 + r0 * bl.h, B = bl.Y0 + (r0 + 1) * bl.h;
    ut.Line(L + dx, T + dy, R - dx, T + dy);
    ut.Line(L + dx, B - dy, R - dx, B - dy);
    ut.Line(L + dx, T + dy, L + dx, B - dy);
    ut.Line(R - dx, T + dy, R - dx, B - dy);
    Tillbaka(ut, bl.X0, bl.Y0);
}

// --- Scale data ---------------------------------------------------------------------------

QString frmUtKoordinatsystem::SkalData(double LägreIn, double HögreIn, double AntalStegIn) {
    // The factor takes a positive upper limit just below its value: 10 must give Int(9.99...) + 1
    // = 10 further down and not one step more. The result of the method is the text on
    // m_fönsteryta; the string returned is empty on every path.
    double L = LägreIn, H = HögreIn * 0.9999999999999;
    const Byte m0 = CByte(AntalStegIn);
    if (L == H || m0 == 0 || !std::isfinite(L) || !std::isfinite(H)) return {};
    if (L > H) std::swap(L, H);
    const double d = H - L;
    // Two finite limits can still be so far apart that the difference overflows, and the scaling
    // loop would then not end.
    if (!std::isfinite(d)) return {};
    Yta* fy = m_fönsteryta;
    const auto rad = [fy](const char* text, double v) {
        if (!fy) return;
        fy->Print(QString::fromUtf8(text), true);
        PrintTal(*fy, v, false);
    };
    rad("Högre = ", H);
    rad("Lägre = ", L);
    rad("Diff = ", d);
    int k = 0;
    // Scales the raw step into 1..10 and the limits along with it, so all three keep the same
    // unit; k counts the powers of ten taken out, negative when they were put in.
    double t = d / m0;
    while (t >= 10) {
        t /= 10;
        H /= 10;
        L /= 10;
        ++k;
    }
    while (t < 1) {
        t *= 10;
        H *= 10;
        L *= 10;
        --k;
    }
    rad("Högre = ", H);
    rad("Lägre = ", L);
    rad("Kommaplats = ", k);
    rad("Steglängd = ", t);
    // Rounds down to 1, 2 or 5, whereas SkalSteg goes to the nearest.
    double steg = 1;
    if (t >= 2) steg = 2;
    if (t >= 5) steg = 5;
    rad("Ny steglängd = ", steg);
    // Example: 3..47 in 8 steps gives t = 5.5 and steg = 5; the lower limit becomes 0, the upper
    // (9 + 1) * 5 = 50, and there are 10 steps.
    double lägre = std::nearbyint(Int(L / steg) * steg);
    rad("Nytt lägre = ", lägre);
    double högre = std::nearbyint((Int(H / steg) + 1) * steg);
    rad("Nytt högre = ", högre);
    const Byte m = CByte((högre - lägre) / steg);
    rad("Antal steg = ", m);
    // Brings limits and step back to the original unit; at most one of the two loops runs,
    // depending on the sign of k.
    for (int i = k; i < 0; ++i) {
        högre /= 10;
        lägre /= 10;
        steg /= 10;
    }
    for (int i = k; i > 0; --i) {
        högre *= 10;
        lägre *= 10;
        steg *= 10;
    }
    rad("Ny Högre = ", högre);
    rad("Ny Lägre = ", lägre);
    rad("Kommaplats = ", k);
    rad("Steglängd = ", steg);
    const auto noll = [&](int i) { return std::abs(lägre + i * steg) < 1e-9 * steg; };
    // Two marks, about a fifth in from each end, are printed in bold. One that falls on 0 moves a
    // step outwards: from -2 in ones with 10 steps, mark 2 is 0 and mark 1 is taken instead.
    int a = CInt(0.2 * m);
    if (noll(a)) --a;
    int bb = CInt(0.8 * m);
    if (noll(bb)) ++bb;
    if (fy)
        for (int i = 0; i <= m; ++i) {
            fy->SetFontBold(i == a || i == bb);
            fy->Print(TalTillSträng(lägre + i * steg, 4, false));
        }
    return {};
}

}  // namespace zok
