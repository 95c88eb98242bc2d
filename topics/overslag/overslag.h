#pragma once
// The generator of topic 64, estimation: what estimating means, and
// estimates of a sum, a difference, a product and a quotient of two whole
// numbers. The estimating types are built backwards: the round numbers are
// drawn first and the numbers shown lie a little beside them. No type has a
// figure.

#include "core/generator.h"

namespace zok {

class frmÖverslag : public Momentgenerator {
public:
    static constexpr int Moment = 64;

    frmÖverslag();

    // What estimation means
    void Nr1(Byte& Nr, bool Kort);

    // Estimating a sum, a difference, a product and a quotient
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
};

}  // namespace zok
