#pragma once
// What the tests of the rounding and estimation generators share: generating
// with chosen draws or from a seed, and exact decimal arithmetic on the
// numbers read back from the texts. Every rounding here works on the digits
// of the text, half up, never on a binary value.

#include "topics/avrundning/avrundning.h"
#include "topics/overslag/overslag.h"

#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include "qt_utskrift.h"

#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace zok::test {

// Generating the exercise types of one topic into slot 1.
template <int M>
class Momentet : public Momentfixtur {
protected:
    static constexpr int kMoment = M;
    // With exactly the given draws.
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(M, typ, drag); }
    // From the standard source with a seed.
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(M, typ, frö); }
};
using Avrundning = Momentet<frmAvrundning::Moment>;
using Överslag = Momentet<frmÖverslag::Moment>;

// A decimal number m / 10^skala, held exactly (m >= 0).
struct Decimal {
    long long m = 0;
    int skala = 0;
};

// Reads "12,345", "0,0040" or "459000" (digits, at most one comma); the
// scale is the count of written decimals, trailing zeros included.
Decimal LäsDecimal(const QString& text);

// The number rounded to n decimals (n < 0: tens, hundreds, ...), a half up.
Decimal AvrundaTill(Decimal d, int n);

// The number rounded to k significant figures, a half up; a carry keeps the
// place (97 to one figure is 100, 9,96 to two is 10).
Decimal AvrundaGällandeExakt(Decimal d, int k);

// Written with its scale: every decimal shown, trailing zeros included
// (scale < 0 appends zeros to the whole number).
QString Skriv(Decimal d);

// Written plainly: trailing decimal zeros and a comma left last dropped.
QString SkrivKort(Decimal d);

// The count of significant figures of a written number: leading zeros do
// not count, inner zeros and trailing decimal zeros do.
int GällandeSiffror(const QString& text);

// The whole number nearest to a / b (a >= 0, b > 0), a half up.
long long RundKvot(long long a, long long b);

}  // namespace zok::test
