#include "output/typat.h"

#include "core/taltext.h"

#include <algorithm>

namespace zok {

Långt FältetsTal(const QString& text) {
    constexpr double gräns = 1000000;
    double v = 0;
    try {
        v = LäsTal(text);
    } catch (const Överflöde&) {
        v = text.trimmed().startsWith(QLatin1Char('-')) ? -gräns : gräns;
    }
    return CLng(std::clamp(v, -gräns, gräns));
}

}  // namespace zok
