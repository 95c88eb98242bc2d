#include "output/typat.h"

#include "core/taltext.h"

#include <algorithm>

namespace zok {

Långt FältetsTal(const QString& text) {
    constexpr double gräns = kFältgräns;
    double v = 0;
    try {
        v = LäsTal(text);
    } catch (const Överflöde&) {
        v = text.trimmed().startsWith(QLatin1Char('-')) ? -gräns : gräns;
    }
    return CLng(std::clamp(v, -gräns, gräns));
}

QString SkrivetIFält(const QString& text) {
    constexpr qsizetype kLängst = 20;
    const QString t = text.trimmed();
    return t.size() <= kLängst ? t : t.left(kLängst) + QChar(0x2026);
}

bool HarTal(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' ')) ++i;
    if (i < text.size() && (text[i] == QLatin1Char('-') || text[i] == QLatin1Char('+'))) ++i;
    if (i < text.size() && text[i] == QLatin1Char('.')) ++i;
    return i < text.size() && text[i].isDigit();
}

}  // namespace zok
