/*
 * Reads a typed field as a bounded number, or as nothing when it holds none.
 */
#include "output/typat.h"

#include <algorithm>

namespace zok {

std::optional<Långt> FältetsTal(const QString& text, Talform form) {
    constexpr double gräns = kFältgräns;
    const std::optional<double> v = LäsRutetal(text, form);
    if (!v) return std::nullopt;
    // Clamped before conversion: 5000000 gives 1000000.
    return CLng(std::clamp(*v, -gräns, gräns));
}

}  // namespace zok
