#pragma once
// The generator of topic 5, algebra with negative exponents: zero and
// negative exponents with a letter as base, products of powers, moving
// powers between numerator and denominator, and quotients of powers
// (types 1-15). Each exercise type NrN fills one slot; no type has a figure.

#include "core/generator.h"
#include "core/markup.h"

#include <QString>

namespace zok {

class frmAlgebraNegExp : public Momentgenerator {
public:
    static constexpr int Moment = 5;

    frmAlgebraNegExp();

    // Zero and negative exponents with a letter
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);

    // Products of powers
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);

    // Moving powers across the fraction bar
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);

    // Quotients of powers
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);

    // A product of repeated factors, joined by "·" without blanks: the first
    // factor Antal times (at least once, so 0 and 1 both give it alone), then
    // each further factor as many times as its count. Only a factor's first
    // character is used (a number's first digit); an empty factor is " ".
    // Counts are bytes (0-255; more throws Överflöde).
    static QString Faktorer(const TextEllerTal& TeckenIn, double AntalIn, const TextEllerTal& Tecken2In = " ",
                            double Antal2In = 0, const TextEllerTal& Tecken3In = " ", double Antal3In = 0,
                            const TextEllerTal& Tecken4In = " ", double Antal4In = 0);
};

}  // namespace zok
