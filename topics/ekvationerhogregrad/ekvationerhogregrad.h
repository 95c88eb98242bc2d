#pragma once
// The generator of topic 11, equations of higher degree: pure cubic
// equations (types 1-4), cubics solved by factoring out (5-9), the cubic
// whose quadratic factor goes through the pq formula (10), powers x^n = a
// (11-13), compound interest, decay constant and activity after a time
// (14-16). No type has a figure; a figure request generates the exercise
// like an empty one.

#include "core/generator.h"

namespace zok {

class frmEkvationerHögreGrad : public Momentgenerator {
public:
    static constexpr int Moment = 11;

    frmEkvationerHögreGrad();

    // Pure cubic equations
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);

    // Cubics solved by factoring out L or L²
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);

    // L³ + pL² + qL = 0, the quadratic factor by the pq-formula rows of topic 10
    void Nr10(Byte& Nr, bool Kort);

    // Powers x^n = a
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);

    // Interest rate, decay constant from a half-life, activity after a time
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
};

}  // namespace zok
