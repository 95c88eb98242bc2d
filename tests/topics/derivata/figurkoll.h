#pragma once
// What the figure tests of topic 7 look for on the recording surface: the
// stroke nearest a point (of a given slope on the page) and the cross of a
// marked point.

#include "../../figures/geometrigranskning.h"

#include "platform/inspelningsyta.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace zok::test::derivata {

// The nearest stroke to p among those with slope k (or any slope: nullopt).
inline double Närmast(const std::vector<Ritning>& logg, double px, double py, std::optional<double> k) {
    double bäst = 1e9;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje) continue;
        if (k) {
            if (std::fabs(d.x2 - d.x1) < 1e-9) continue;
            const double s = -(d.y2 - d.y1) / (d.x2 - d.x1);
            if (std::fabs(s - *k) > 0.01 * std::max(1.0, std::fabs(*k))) continue;
        }
        bäst = std::min(bäst, granskning::AvståndTillLinje(d, px, py));
    }
    return bäst;
}

// Two diagonal strokes crossing at p.
inline bool Kryss(const std::vector<Ritning>& logg, double px, double py) {
    int n = 0;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && std::fabs((d.x1 + d.x2) / 2 - px) < 1.5 && std::fabs((d.y1 + d.y2) / 2 - py) < 1.5 &&
            std::fabs(std::fabs(d.x2 - d.x1) - std::fabs(d.y2 - d.y1)) < 2 && std::fabs(d.x2 - d.x1) > 1)
            ++n;
    return n >= 2;
}

}  // namespace zok::test::derivata
