#pragma once
// What the exercise families of the fractions topic share.

#include "core/delbarhet.h"
#include "core/generator.h"
#include "core/markup.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

#include <QString>

#include <limits>

namespace zok::brak {

// The levels of every search tag of the topic.
inline constexpr const char* kNivåer = "s23ytYSTE";

// The version of a type that writes none: the slot keeps the version it had.
using zok::kUtanVersion;

// The header of a fraction type: Huvud with the type's own contents title
// (listform.egenText, kept by the slot in the listing modes); a type without
// a version (kUtanVersion) leaves the slot's.
inline bool BråkHuvud(Byte Nr, bool Kort, const Uppgiftshuvud& h) { return HuvudMedListrubrik(Nr, Kort, h); }

// A numerator from låg to hög without a common factor with n, drawn again
// until it has none.
inline int DraRelativtPrim(int låg, int hög, int n) {
    int t;
    do t = SH(låg, hög);
    while (SGF(t, n) != 1);
    return t;
}

// A prime from låg to hög, drawn again until it is one.
inline int DraPrimtal(int låg, int hög) {
    int k;
    do k = SH(låg, hög);
    while (!Primtal(k));
    return k;
}

// The fraction t / n as written, never reduced.
inline QString F(int t, int n) { return BlandadForm(0, t, n); }

// x / n as the answers write it: the whole part and the reduced fraction, a
// minus sign before a negative value, the digit 0 for zero.
QString TB(int x, int n);

// Types 20 and 23: how the size of a fraction changes when one expands or
// reduces it (verb) by k; the short answer ends with svarsslut.
void SkrivStorleksfråga(Byte Nr, const char* verb, int k, const char* svarsslut);

// The worked solution of exercise 31 for h wholes and t / n: how many n-th
// parts the improper numerator makes, how many wholes they fill and what is
// over, followed by the short answer svar.
QString BlandadFormFörklaring(int h, int t, int n, const QString& svar);

}  // namespace zok::brak
