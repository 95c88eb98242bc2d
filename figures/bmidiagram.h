#pragma once
// The height-weight diagram of adults on the coordinate window: lengths 150-210
// cm across, weights 40-130 kg upwards, the five class lines from underweight
// to severe obesity with their labels, and on request a cross at one point.

#include <optional>
#include <utility>

namespace zok {

// A class line W = a L + b (L in cm, W in kg), a and b in thousandths, from
// the underweight line (1) up to the line of severe obesity (5).
struct BmiGränslinje {
    int a, b;
};
inline constexpr BmiGränslinje kBmiGränslinjer[5] = {
    {667, -58500}, {917, -81000}, {1067, -92000}, {1256, -110400}, {1387, -119000}};

// Draws the diagram at the current position of Ut() in a square of side
// bredd twips (the caller rounds the width its way); the cross at (length,
// weight) when given.
void BmiDiagram(double bredd, std::optional<std::pair<int, int>> kryss = std::nullopt);

}  // namespace zok
