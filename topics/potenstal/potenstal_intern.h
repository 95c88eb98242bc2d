#pragma once
// What the exercise families of topic 56 share.

#include "core/generator.h"
#include "core/markup.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <QChar>
#include <QString>

#include <cmath>

namespace zok::potenstal {

inline constexpr const char* kNivåerS23 = "s23ytYSTE";
inline constexpr const char* kNivåer3sy = "3sytYSTEN";

// A bare line feed, where a text breaks a row without the blank of NyRad.
inline QChar LF() { return QChar(u'\n'); }

// "x·x·x": the text x written n times with sep between.
inline QString Kedja(const QString& x, int n, const char* sep = "·") {
    QString s;
    for (int i = 0; i < n; ++i) {
        if (i > 0) s += QString::fromUtf8(sep);
        s += x;
    }
    return s;
}
inline QString Kedja(int x, int n, const char* sep = "·") { return Kedja(Txt(x), n, sep); }

// The value of b to the power e, computed as a power and written as its
// digits (a whole value; "-" for a negative one).
inline QString Värde(int b, int e) { return Taltext(std::pow(static_cast<double>(b), e)); }

// A power of one digit base to a whole exponent, as Potens writes it.
inline QString PotensAv(int b, int e) { return Potens(Txt(b), e, false, false); }

}  // namespace zok::potenstal
