#pragma once
// What the tests of the unit topics share: numbers read back as exact
// decimals and rounding done here, independently of the number texts.

#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/enheterblandade/enheterblandade.h"
#include "topics/enheterovriga/enheterovriga.h"

#include <cmath>

namespace zok::test {

inline QString U(const char* s) { return QString::fromUtf8(s); }

// A written number with a decimal comma.
inline double Tal(const QString& s) {
    QString t = s;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    return t.toDouble();
}

// v rounded to n significant digits, a half up, written as the answers write
// it: a decimal comma, no trailing zeros.
inline QString Gällande(double v, int n) {
    const int e = static_cast<int>(std::floor(std::log10(std::fabs(v))));
    const int dec = std::max(0, n - 1 - e);
    const double skala = std::pow(10.0, n - 1 - e);
    const double r = std::floor(v * skala + 0.5 + 1e-9) / skala;
    QString s = QString::number(r, 'f', dec);
    if (s.contains(QLatin1Char('.'))) {
        while (s.endsWith(QLatin1Char('0'))) s.chop(1);
        if (s.endsWith(QLatin1Char('.'))) s.chop(1);
    }
    s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

class Enhetsfixtur : public Momentfixtur {};

}  // namespace zok::test
