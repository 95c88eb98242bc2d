#pragma once
// What the solids' drawings share for placing their texts beside an end
// ellipse: a text's box and the rim as chords for the placer.

#include "core/etikettplats.h"
#include "core/geometri.h"

#include <cmath>
#include <numbers>

namespace zok::volymkroppar_intern {

// The box of a text centred on (x, y).
inline Etikettruta Centrerad(double x, double y, double b, double h) { return {x - b / 2, y - h / 2, b, h}; }

// The rim of the ellipse on the axis e as 96 chords, each a line of its own.
inline void LäggRand(Etikettplatser& platser, const Ellipsaxel& e) {
    constexpr int n = 96;
    const double b = std::fabs(e.ovalitet) * e.a;
    const double ax = e.a > 0 ? (e.x2 - e.x1) / (2 * e.a) : 1, ay = e.a > 0 ? (e.y2 - e.y1) / (2 * e.a) : 0;
    const auto punkt = [&](int i, double& x, double& y) {
        const double t = 2 * std::numbers::pi * i / n;
        x = e.mx + e.a * std::cos(t) * ax + b * std::sin(t) * e.ux;
        y = e.my + e.a * std::cos(t) * ay + b * std::sin(t) * e.uy;
    };
    for (int i = 0; i < n; ++i) {
        double x1, y1, x2, y2;
        punkt(i, x1, y1);
        punkt(i + 1, x2, y2);
        platser.Linje(x1, y1, x2, y2);
    }
}

}  // namespace zok::volymkroppar_intern
