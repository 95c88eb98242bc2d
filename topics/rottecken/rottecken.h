#pragma once
// The generator of topic 58, numbers with a root sign: what a square root
// is (type 1), roots that come out whole (2), a minus sign before a root
// (3), the square of a root (4, 5), the root of a product as a product of
// roots (6, 7) and why a negative number has no square root (8). No type
// has a figure; a figure request does nothing.

#include "core/generator.h"

namespace zok {

class frmRottecken : public Momentgenerator {
public:
    static constexpr int Moment = 58;

    frmRottecken();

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
