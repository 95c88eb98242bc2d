#include "figures/parallellkoppling.h"

#include "figures/utgeometri.h"

#include <array>
#include <cmath>

namespace zok {

namespace {

struct Sträcka {
    double x1, y1, x2, y2;
    const char* text;
};

// The boxes, the wires, the connectors and junction bars, the box sides,
// the arrowheads (tips on the wires, pointing right) and the labels, each
// label a segment of no length with its text at that point.
constexpr std::array<Sträcka, 33> kKrets{{
    {0.35, 0.20, 0.65, 0.20, nullptr}, {0.35, 0.30, 0.65, 0.30, nullptr}, {0.35, 0.50, 0.65, 0.50, nullptr},
    {0.35, 0.60, 0.65, 0.60, nullptr}, {0.35, 0.70, 0.65, 0.70, nullptr}, {0.35, 0.80, 0.65, 0.80, nullptr},
    {0.10, 0.25, 0.35, 0.25, nullptr}, {0.10, 0.65, 0.30, 0.65, nullptr}, {0.70, 0.65, 0.90, 0.65, nullptr},
    {0.65, 0.25, 0.90, 0.25, nullptr}, {0.30, 0.55, 0.35, 0.55, nullptr}, {0.30, 0.75, 0.35, 0.75, nullptr},
    {0.65, 0.55, 0.70, 0.55, nullptr}, {0.65, 0.75, 0.70, 0.75, nullptr}, {0.30, 0.55, 0.30, 0.75, nullptr},
    {0.70, 0.55, 0.70, 0.75, nullptr}, {0.35, 0.20, 0.35, 0.30, nullptr}, {0.35, 0.50, 0.35, 0.60, nullptr},
    {0.35, 0.70, 0.35, 0.80, nullptr}, {0.65, 0.20, 0.65, 0.30, nullptr}, {0.65, 0.50, 0.65, 0.60, nullptr},
    {0.65, 0.70, 0.65, 0.80, nullptr}, {0.20, 0.25, 0.17, 0.27, nullptr}, {0.20, 0.25, 0.17, 0.23, nullptr},
    {0.20, 0.65, 0.17, 0.67, nullptr}, {0.20, 0.65, 0.17, 0.63, nullptr}, {0.80, 0.25, 0.77, 0.27, nullptr},
    {0.80, 0.25, 0.77, 0.23, nullptr}, {0.80, 0.65, 0.77, 0.67, nullptr}, {0.80, 0.65, 0.77, 0.63, nullptr},
    {0.45, 0.22, 0.45, 0.22, "R1"},    {0.45, 0.52, 0.45, 0.52, "R2"},    {0.45, 0.72, 0.45, 0.72, "R3"},
}};

}  // namespace

void RitaParallellkoppling(double Bredd) {
    const double W = std::round(Bredd);
    frmUTGeometri& g = UTGeometri();
    for (const Sträcka& s : kKrets)
        g.Linje(W, s.x1, s.y1, s.x2, s.y2, 0, s.text ? QString::fromUtf8(s.text) : QString());
}

}  // namespace zok
