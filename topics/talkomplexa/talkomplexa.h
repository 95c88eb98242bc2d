#pragma once
// The generator of topic 60, complex numbers: why the square root of -1 is
// i, products of purely imaginary numbers, x² = -a, square roots of
// negative numbers, and a quadratic equation with complex roots worked by
// the pq-formula rows of the quadratic-equations topic. No type has a
// figure.

#include "core/generator.h"

namespace zok {

class frmTalKomplexa : public Momentgenerator {
public:
    static constexpr int Moment = 60;

    frmTalKomplexa();

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
};

}  // namespace zok
