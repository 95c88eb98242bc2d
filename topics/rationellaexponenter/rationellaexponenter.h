#pragma once
// The generator of topic 59, rational exponents: x in a product of equal
// powers (1), a square root as a power and back (2, 3), a cube root as a
// power (4), a^1/n in words (5) and with a calculator (6). No type has a
// figure.

#include "core/generator.h"

namespace zok {

class frmRationellaExponenter : public Momentgenerator {
public:
    static constexpr int Moment = 59;

    frmRationellaExponenter();

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
};

}  // namespace zok
