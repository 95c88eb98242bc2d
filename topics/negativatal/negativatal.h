#pragma once
// The generator of topic 53, negative numbers: comparing negative numbers,
// midpoint and mean, temperature changes, signs, the four operations with
// negative numbers, powers of minus one and values of expressions at a
// negative x. Each exercise type NrN fills one slot; no type has a figure.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmNegativaTal : public Momentgenerator {
public:
    static constexpr int Moment = 53;

    frmNegativaTal();


    // Negative differences and chains of terms
    void Nr1(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);

    // Comparing negative numbers, mean and midpoint
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);

    // Temperature changes
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);

    // Signs, products and quotients
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);

    // Adding and subtracting negative numbers
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);

    // Mixed operations
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);

    // Powers of minus one and a two-term expression
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);

    // Second- and third-degree expressions at a negative x
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
};

}  // namespace zok
