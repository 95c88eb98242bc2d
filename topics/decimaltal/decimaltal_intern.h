#pragma once
// What the types of the decimal-numbers topic share: the levels of their
// search tags, exact decimal texts from whole numbers and powers of ten,
// and the contents line of a title with a typeset form of its own.

#include "core/omvandla.h"

#include <QString>

namespace zok::decimaltal {

// The levels of every search tag of the topic.
inline constexpr const char* kNivåer = "s23ytYSTE";

// 10 to the power k, exactly (k from 0 to 18).
long long Tiopotens(int k);

// The decimal tal / 10^k written with at most `decimaler` decimals and a
// decimal comma; trailing zeros kept when `nollor` is true. Built from the
// whole number and the power of ten, so a value is never written with a
// binary residue ("9399,999", "0,05800001").
QString Dec(long long tal, int k, int decimaler, bool nollor = false);
// The same with exactly the decimals the value has (no trailing zeros).
QString Dec(long long tal, int k);

// A whole number from låg to hög whose last digit is not 0.
Heltal UtanSlutnolla(double låg, double hög);

}  // namespace zok::decimaltal
