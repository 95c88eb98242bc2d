#pragma once
// Checked whole-number conversions. A real value becomes a whole number by
// rounding to the nearest integer with halves to the even neighbour
// (2.5 -> 2, 3.5 -> 4, -0.5 -> 0); a result outside the target type throws
// Överflöde instead of wrapping.

#include "core/fel.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace zok {

using Byte = std::uint8_t;
using Heltal = std::int16_t;   // 16-bit whole number
using Långt = std::int32_t;    // 32-bit whole number
using Enkel = float;           // single precision
using Dubbel = double;

// Nearest whole value, halves to even. Keeps NaN and infinities.
inline double HalvaTillJämn(double v) {
    return std::nearbyint(v);  // the default rounding mode rounds halves to even
}

namespace detail {
template <class T>
T RundaTill(double v) {
    if (std::isnan(v)) throw Överflöde();
    const double r = HalvaTillJämn(v);
    if (r < static_cast<double>(std::numeric_limits<T>::min()) ||
        r > static_cast<double>(std::numeric_limits<T>::max()))
        throw Överflöde();
    return static_cast<T>(r);
}
template <class T, class I>
T KontrolleraHeltal(I v) {
    static_assert(std::is_integral_v<I>);
    if (!std::in_range<T>(v)) throw Överflöde();
    return static_cast<T>(v);
}
}  // namespace detail

// Real value to 16-bit integer, byte, 32-bit integer.
inline Heltal CInt(double v) { return detail::RundaTill<Heltal>(v); }
inline Byte CByte(double v) { return detail::RundaTill<Byte>(v); }
inline Långt CLng(double v) { return detail::RundaTill<Långt>(v); }

// Whole number to a narrower whole-number type.
template <class I> Heltal TillHeltal(I v) { return detail::KontrolleraHeltal<Heltal>(v); }
template <class I> Byte TillByte(I v) { return detail::KontrolleraHeltal<Byte>(v); }
template <class I> Långt TillLångt(I v) { return detail::KontrolleraHeltal<Långt>(v); }

// Double to single; a finite value beyond the single range overflows.
inline Enkel CSng(double v) {
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        throw Överflöde();
    return static_cast<float>(v);
}

// The largest whole number not above v (Int) and the whole part towards zero (Fix),
// as whole-valued doubles.
inline double Int(double v) { return std::floor(v); }
inline double Fix(double v) { return std::trunc(v); }

// 16-bit arithmetic that overflows instead of wrapping.
inline Heltal Plus16(long a, long b) { return TillHeltal(a + b); }
inline Heltal Minus16(long a, long b) { return TillHeltal(a - b); }
inline Heltal Gånger16(long a, long b) { return TillHeltal(a * b); }
// Whole-number division (the \ operator): truncates towards zero.
inline Heltal Kvot16(long a, long b) {
    if (b == 0) throw DivisionMedNoll();
    return TillHeltal(a / b);
}
// Remainder with the sign of the dividend (the Mod operator).
inline Heltal Rest16(long a, long b) {
    if (b == 0) throw DivisionMedNoll();
    return TillHeltal(a % b);
}

}  // namespace zok
