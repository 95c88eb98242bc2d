#pragma once
// What the three families of topic 57 share: exact powers of ten and
// decimal numbers built from digit strings.

#include "core/generator.h"
#include "core/markup.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <QString>

namespace zok::tiopotens {

inline constexpr const char* kNivåer = "s23ytYSTEN";

// 10^n for n 0..18.
inline long long Tio(int n) {
    long long v = 1;
    for (int i = 0; i < n; ++i) v *= 10;
    return v;
}

// 10^e as raised-exponent markup: "10^", e, "»".
inline QString P(int e) { return Upphöjt(10, e); }

// The whole number n divided by 10^d, written exactly with a decimal comma
// and without trailing zeros (1234, 3 -> "1,234"; 7, 5 -> "0,00007").
inline QString Dec(long long n, int d) { return SättDecimalkomma(Heltalstext(n), d, false); }

// A type of this topic whose contents line is "Nr. title" with a title of
// its own in the listing modes (the plain title leaves markup open).
constexpr Uppgiftshuvud Huvud57(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                const char* typer, bool miniräknare, const char* beskrivning,
                                const char* listrubrik) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .listform = {Listform::Slag::Enkel, listrubrik}};
}

}  // namespace zok::tiopotens
