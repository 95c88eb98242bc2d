#pragma once
// What the exercise families of the negative-numbers topic share.

#include "core/generator.h"
#include "core/uppgiftsplatser.h"

#include <QString>

namespace zok::negativatal {

// The level strings of the search tags.
inline constexpr const char* kNivåerS23 = "s23ytYSTE";
inline constexpr const char* kNivåerSE3 = "sE3ytYSTN";
inline constexpr const char* kNivåer312 = "312sytYST";

// The size of a whole number.
inline int Belopp(int x) { return x < 0 ? -x : x; }

}  // namespace zok::negativatal
