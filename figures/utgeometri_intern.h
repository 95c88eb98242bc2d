#pragma once
// Helpers shared by the drawing methods of frmUTGeometri (not public).

#include "core/fel.h"
#include "core/korvarden.h"
#include "core/omvandla.h"
#include "core/yta.h"
#include "core/etikettplats.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zok::geometri_intern {

// A point of a figure in single-precision twips.
struct PunktF {
    float x = 0, y = 0;
};

inline double Kvot(double täljare, double nämnare) {
    if (nämnare == 0) throw DivisionMedNoll();
    return täljare / nämnare;
}

// The figure type size W / FigurTextDelare (not rounded).
inline double FigurText(double W) { return Kvot(W, Kör().FigurTextDelare); }

// Puts the text's top left corner so that the text is centred on (x, y)
// (with other factors: fx of its width and fy of its height left of and
// above the point).
inline void Centrera(Yta& ut, const QString& text, double x, double y, double fx = 0.5,
                     double fy = 0.5) {
    ut.SetCurrentX(x - ut.TextWidth(text) * fx);
    ut.SetCurrentY(y - ut.TextHeight(text) * fy);
}

// Puts the position where the text goes when it is centred on (x, y) as
// Centrera does, or, with a placer, at the nearest place free of the
// figure's lines (but those in egna) and its other labels, and takes that
// place. Gives the text's box.
inline Etikettruta Platsa(Yta& ut, Etikettplatser* platser, const QString& text, double x, double y,
                          const std::vector<int>& egna = {}, const Etikettplatser::Villkor& godtas = {},
                          double fx = 0.5, double fy = 0.5) {
    const double w = ut.TextWidth(text), h = ut.TextHeight(text);
    Etikettruta r{x - w * fx, y - h * fy, w, h};
    if (platser) r = platser->PlaceraOchTa(r, egna, godtas);
    ut.SetCurrentX(r.x);
    ut.SetCurrentY(r.y);
    return r;
}

// The room labels keep from the lines drawn in the current width: half the
// stroke and 2 twips (an opaque label's background then leaves the whole
// stroke).
inline double Etikettluft(const Yta& ut) { return 0.5 * ut.DrawWidth() * ut.TwipsPerPunkt() + 2; }

// Prints on an opaque background (hiding the lines beneath) and switches
// transparency on again.
inline void SkrivOpak(Yta& ut, const QString& text) {
    ut.SetFontTransparent(false);
    ut.Print(text);
    ut.SetFontTransparent(true);
}

// A label centred on the line from (cx, cy) through the point at direction a
// (radians, y up) and distance r, k of its own width and height beyond that
// point, held inside the square of side W at (x0, y0): a label that would
// stand beyond an edge is moved in until it ends at that edge. An empty text
// prints nothing.
// With a placer, the label then moves on to the nearest free place.
inline void EtikettIRutan(Yta& ut, const QString& text, double cx, double cy, double a, double r, double k,
                          double x0, double y0, double W, Etikettplatser* platser = nullptr) {
    if (text.isEmpty()) return;
    const double w = ut.TextWidth(text), h = ut.TextHeight(text);
    const double x = cx + (r + k * w) * std::cos(a) - 0.5 * w;
    const double y = cy - (r + k * h) * std::sin(a) - 0.5 * h;
    Etikettruta e{std::max(x0, std::min(x, x0 + W - w)), std::max(y0, std::min(y, y0 + W - h)), w, h};
    if (platser) e = platser->PlaceraOchTa(e);
    ut.SetCurrentX(e.x);
    ut.SetCurrentY(e.y);
    ut.Print(text);
}

// The dashes of StreckaLinje from (xs, ys) to (xe, ye): fifteen pieces of
// a 29th of the way each, every other one drawn, in whole twips; each is
// handed to streck(x1, y1, x2, y2).
template <class Streck>
void Streckdelar(double xs, double ys, double xe, double ye, Streck streck) {
    const long long x0 = CLng(xs), y0 = CLng(ys), x1 = CLng(xe), y1 = CLng(ye);
    const long long dx = CLng(static_cast<double>(x1 - x0) / 29);
    const long long dy = CLng(static_cast<double>(y1 - y0) / 29);
    for (long long i = 0; i <= 14; ++i)
        streck(static_cast<double>(x0 + 2 * i * dx), static_cast<double>(y0 + 2 * i * dy),
               static_cast<double>(x0 + (2 * i + 1) * dx), static_cast<double>(y0 + (2 * i + 1) * dy));
}

// The compass arcs of a figure: whole pairs of corner digits 1 to antal
// (centre, then the point the arc passes through), as many as are given; a
// pair with another character is skipped, a lone last character ignored.
template <class Båge>
void Hörnpar(const QString& bågar, int antal, Båge rita) {
    for (qsizetype i = 0; i + 1 < bågar.size(); i += 2) {
        const int från = bågar[i].unicode() - u'0', till = bågar[i + 1].unicode() - u'0';
        if (från < 1 || från > antal || till < 1 || till > antal) continue;
        rita(från, till);
    }
}

// The cosine of a triangle's angle from (täljare) / (nämnare), kept inside
// ±gräns: lengths that form no triangle give a flat triangle instead of an
// angle that is not a number, and a zero side gives the flat triangle of
// two tiny base angles, as lengths such as 6, 3, 3 do.
inline double KlämdCosinus(double täljare, double nämnare, double gräns) {
    if (nämnare == 0) return gräns;
    const double c = täljare / nämnare;
    if (!(c < 1)) return gräns;   // also NaN
    if (c <= -1) return -gräns;
    return c;
}

// The right-angle nudge of the triangles: when the squares of the lengths
// fit Pythagoras exactly for some side as hypotenuse, the base grows by a
// millionth, so that the corner comes out a hair from 90 degrees.
inline float PythagorasPuff(float bas, float vä, float hö) {
    const double a = static_cast<double>(bas) * bas, b = static_cast<double>(vä) * vä,
                 c = static_cast<double>(hö) * hö;
    if (a - b - c == 0 || b - c - a == 0 || c - b - a == 0) return bas * 1.000001f;
    return bas;
}

}  // namespace zok::geometri_intern
