#pragma once
// The generator of topic 11, equations of higher degree: pure cubic
// equations (types 1-4) and powers x^n = a (11-13). Types 5-10 and 14-16
// (cubics by factoring out, the cubic by the pq formula, interest, growth
// and half-life) are still to come and unrouted. No type has a figure; a figure request generates the
// exercise like an empty one.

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

    // Powers x^n = a
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
};

}  // namespace zok
