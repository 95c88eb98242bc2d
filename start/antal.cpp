/*
 * Turns typed text into a bounded count and checks a wished count against the limit of 100
 * exercises.
 */
#include "start/antal.h"

#include "core/rutetal.h"

#include <algorithm>

namespace zok {

Långt TypatHeltal(const QString& text) {
    double v = LäsRutetal(text, kHeltal).value_or(0);
    // Bounded while still a double, so that CLng gets a number within range.
    v = std::clamp(v, static_cast<double>(-kStörstaTypadeTal), static_cast<double>(kStörstaTypadeTal));
    return CLng(v);
}

std::optional<QString> PrövaÖnskatAntal(Långt önskat, int antalValda) {
    if (önskat > 100) return kMaximeratTill100;
    // With 100 chosen, even a wish of 0 is refused, as it counts as 1.
    if (antalValda + AntalAttLäggaTill(önskat) > 100) return kHögst100;
    return std::nullopt;
}

}  // namespace zok
