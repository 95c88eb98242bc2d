#pragma once
// What the solids' drawings share for their texts on and beside an end
// ellipse: the rim as chords for the placer, whether a text's box fits
// inside the rim, and the place a text takes when it does not.

#include "core/etikettplats.h"
#include "core/geometri.h"

#include <cmath>
#include <numbers>
#include <optional>
#include <vector>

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

// Whether the box lies inside the rim of the ellipse on the axis e with
// luft twips to spare (all four corners inside the rim drawn in by luft).
inline bool InomRanden(const Ellipsaxel& e, const Etikettruta& r, double luft) {
    const double a = e.a - luft, b = std::fabs(e.ovalitet) * e.a - luft;
    if (a <= 0 || b <= 0) return false;
    const double ax = (e.x2 - e.x1) / (2 * e.a), ay = (e.y2 - e.y1) / (2 * e.a);
    for (const auto& [x, y] : {std::pair{r.x, r.y}, {r.Höger(), r.y}, {r.x, r.Nere()}, {r.Höger(), r.Nere()}}) {
        const double s = (x - e.mx) * ax + (y - e.my) * ay, t = (x - e.mx) * e.ux + (y - e.my) * e.uy;
        if ((s / a) * (s / a) + (t / b) * (t / b) >= 1) return false;
    }
    return true;
}

// The place of a text wished at the box önskad on the ellipse e: the wished
// box when it lies inside the rim; otherwise the free box nearest it within
// längst twips (off every line and box the placer holds), or nothing.
inline std::optional<Etikettruta> PlatsVidEllips(const Etikettplatser& platser, const Ellipsaxel& e,
                                                 const Etikettruta& önskad, double luft, double längst) {
    if (e.a > 0 && InomRanden(e, önskad, luft)) return önskad;
    return platser.Sök(önskad, längst);
}

}  // namespace zok::volymkroppar_intern
