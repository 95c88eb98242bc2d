#include "start/antal.h"

#include "core/taltext.h"

#include <algorithm>

namespace zok {

Långt TypatHeltal(const QString& text) {
    double v = 0;
    try {
        v = LäsTal(text);
    } catch (const Överflöde&) {
        v = text.trimmed().startsWith(QLatin1Char('-')) ? -kStörstaTypadeTal : kStörstaTypadeTal;
    }
    v = std::clamp(v, static_cast<double>(-kStörstaTypadeTal), static_cast<double>(kStörstaTypadeTal));
    return CLng(v);
}

std::optional<QString> PrövaÖnskatAntal(Långt önskat, int antalValda) {
    if (önskat > 100) return kMaximeratTill100;
    if (antalValda + AntalAttLäggaTill(önskat) > 100) return kHögst100;
    return std::nullopt;
}

}  // namespace zok
