#pragma once
// What the logarithm topics share: logarithm texts rounded from the exact
// logarithm of their own number, numbers written and read back as the
// exercises shorten them, and powers of ten built by repeated
// multiplication.

#include "core/generator.h"
#include "core/polynom.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <QString>

#include <cmath>

namespace zok::logaritmer {

// lg x to the given decimals, trailing zeros written (lg 5, 4 -> "0,6990").
inline QString Lg(double x, int decimaler) { return TalTillSträng(zok::log10(x), decimaler, true); }
inline QString L4(double x) { return Lg(x, 4); }
inline QString L3(double x) { return Lg(x, 3); }

// A number text with a decimal comma read back as a single ("20,9" -> 20.9f).
inline float TillbakaSingel(const QString& text) { return static_cast<float>(LäsTal(KommaTillpunkt(text))); }

// 10^n by repeated multiplication or division in the type T (float or double),
// so 10^-3 is the value 1 / 10 / 10 / 10 of that type.
template <class T>
T TiopotensGenom(int n) {
    T x = 1;
    for (int i = 0; i < n; ++i) x *= 10;
    for (int i = 0; i > n; --i) x /= 10;
    return x;
}

// a^n for small whole numbers (5^4 = 625).
inline int HelPotens(int a, int n) {
    int p = 1;
    for (int i = 0; i < n; ++i) p *= a;
    return p;
}

// A header of these topics: framed contents line "#n. title# ", with a
// contents title of its own when the title leaves a power open.
constexpr Uppgiftshuvud LogHuvud(Långt version, const char* rubrik, const char* nivåer, int svårighet,
                                 const char* typer, bool miniräknare, const char* beskrivning,
                                 const char* listrubrik = nullptr) {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .listform = {Listform::Slag::Inramad, listrubrik}};
}

}  // namespace zok::logaritmer
