#pragma once
// The figure checks' own clipping, written apart from the label placer's:
// whether a drawn segment runs into a box read back from the paper.

#include <algorithm>

namespace zok::test {

// Whether the segment from (x1, y1) to (x2, y2) runs into the open box from
// (bx0, by0) to (bx1, by1) (Liang-Barsky): a segment that only touches the
// box's edge or corner does not.
inline bool SträckanGenomRutan(double bx0, double by0, double bx1, double by1, double x1, double y1, double x2,
                               double y2) {
    double t0 = 0, t1 = 1;
    const double dx = x2 - x1, dy = y2 - y1;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {x1 - bx0, bx1 - x1, y1 - by0, by1 - y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] <= 0) return false;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::max(t0, t);
        else
            t1 = std::min(t1, t);
        if (t0 >= t1) return false;
    }
    return true;
}

}  // namespace zok::test
