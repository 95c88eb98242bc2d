#pragma once
// The generator of topic 6, rounding: whole numbers to tens, hundreds and
// thousands, decimal numbers to whole numbers and decimals with their
// decimal zeros, counting significant figures, rounding to significant
// figures, false precision and the rounding error of a fraction. Each
// exercise type NrN fills one slot; no type has a figure. 28 to 30 are empty
// templates that the topic table does not offer.

#include "core/generator.h"

namespace zok {

class frmAvrundning : public Momentgenerator {
public:
    static constexpr int Moment = 6;

    frmAvrundning();

    // Whole numbers to tens, hundreds and thousands
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);

    // Decimal numbers to whole numbers and decimals, decimal zeros
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);

    // Counting significant figures
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);

    // Rounding to significant figures
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);

    // False precision, the rounding error of a fraction, empty templates
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
};

}  // namespace zok
