#pragma once
// What the exercise families of topic 2 share.

#include "core/generator.h"
#include "core/txt.h"
#include "topics/potenstal/potenstal_intern.h"

#include <QString>

namespace zok::algebramedexponenter {

inline constexpr const char* kNivåer = "S3sytYTEN";
inline constexpr const char* kNivåerTio = "3sytYSTEN";

using potenstal::Kedja;
using potenstal::LF;

// The letter of most types: a to z but f, i, j, l and o (u and v allowed),
// or "x" when only the usual letters are wanted (the draw is made anyway).
QString Bokstav();

// The letter with a character code.
inline QString Tecken(int kod) { return QString(QChar(static_cast<char16_t>(kod))); }

// b to the power e (e >= 0) for the small whole numbers of these types.
inline int Heltalspotens(int b, int e) {
    int p = 1;
    for (int i = 0; i < e; ++i) p *= b;
    return p;
}

// L^e» : a letter (or number) with an exponent in markup.
inline QString Upph(const QString& bas, int e) { return Txt(bas, "^", e, "»"); }

}  // namespace zok::algebramedexponenter
