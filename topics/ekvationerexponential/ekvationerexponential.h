#pragma once
// The generator of topic 13, exponential equations: 10^x and 10^kx equal to
// a power of ten and lg x equal to a whole number (1-4), lg with a
// calculator (5, 6: topic 41's types), equations solved by writing both
// sides as powers of ten (7-11), interest time and half-life (12, 13). No
// type has a figure.

#include "core/generator.h"

namespace zok {

class frmEkvationerExponential : public Momentgenerator {
public:
    static constexpr int Moment = 13;

    frmEkvationerExponential();

    // Base 10 and powers of ten
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);

    // Solved with base-10 logarithms
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);

    // Interest time and half-life
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
};

}  // namespace zok
