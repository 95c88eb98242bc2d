#pragma once
// The generator of topic 41, base-10 logarithms: the definition of lg
// (1-8), the three laws of logarithms explained and drilled (9, 10, 12, 13,
// 15, 16), the laws applied to rounded logarithms and in the head (11, 14,
// 17-20), and how lg changes when a number is multiplied or divided by a
// power of ten (21-24). Types 5 and 6 also serve topic 13. No type has a
// figure.

#include "core/generator.h"

namespace zok {

class frmTioLogaritmer : public Momentgenerator {
public:
    static constexpr int Moment = 41;

    frmTioLogaritmer();

    // The definition of lg
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);

    // The laws of logarithms
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);

    // The laws applied to numbers
    void Nr11(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);

    // Change of number against change of logarithm
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
};

}  // namespace zok
