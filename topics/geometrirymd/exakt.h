#pragma once
// Rounding of a value given exactly as a whole number of a power of ten
// (tal · 10^-exponent), for the solids topics: the rounding is done on the
// whole number, half away from zero, so that no binary fraction tips a
// half (3,85 to two digits is 3,9).

#include "core/taltext.h"

#include <cmath>
#include <cstdlib>

#include <QString>

namespace zok::kroppar {

// The value rounded to the given count of significant digits, as a double.
inline double AvrundatExakt(long long tal, int exponent, int siffror) {
    long long steg = 1;
    long long gräns = 1;
    for (int i = 0; i < siffror; ++i) gräns *= 10;
    while (std::llabs(tal) / steg >= gräns) steg *= 10;
    const long long r = (std::llabs(tal) + steg / 2) / steg * steg * (tal < 0 ? -1 : 1);
    return static_cast<double>(r) / std::pow(10.0, exponent);
}

// TillGällande of the exact value.
inline QString GällandeExakt(long long tal, int exponent, int siffror) {
    return TillGällande(AvrundatExakt(tal, exponent, siffror), siffror);
}

// Whether the value has no more significant digits than siffror.
inline bool ExaktMed(long long tal, int siffror) {
    long long gräns = 1;
    for (int i = 0; i < siffror; ++i) gräns *= 10;
    long long t = std::llabs(tal);
    while (t >= gräns) {
        if (t % 10 != 0) return false;
        t /= 10;
    }
    return true;
}

}  // namespace zok::kroppar
