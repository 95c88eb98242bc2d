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

bool HarTal(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    if (i < text.size() && text[i] == QLatin1Char('.')) ++i;
    return i < text.size() && text[i].isDigit();
}

}  // namespace zok
