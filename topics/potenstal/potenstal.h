#pragma once
// The generator of topic 56, numbers with integer exponents: base and
// exponent, the value of a power, the power laws, negative and zero
// exponents, powers of a power and powers of ten with very large exponents.
// Each exercise type NrN fills one slot; no type has a figure. Types 29-31
// lie beyond the topic's count of 28 and are generated only by number.

#include "core/generator.h"

#include <QString>

#include <vector>

namespace zok {

class frmPotenstal : public Momentgenerator {
public:
    static constexpr int Moment = 56;

    frmPotenstal();

    std::vector<int> ExtraNummer() const override { return {29, 30, 31}; }

    // Meaning and value of powers
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);

    // Power laws
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);

    // Negative and zero exponents
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);

    // Laws with negative exponents, powers of powers
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);

    // Powers of ten with very large exponents
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
};

}  // namespace zok
