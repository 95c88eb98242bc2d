#pragma once
// The generator of topic 49, ppm: the per-mille types with millionths in
// place of thousandths. Exercise 8 runs the swimming-race exercise of the
// mixed-units topic; the own Nr8 (gold in ore) is that topic's Nr10 and Nr9
// an empty exercise, both reached only by a direct call. Every value is a
// whole number of millionths (ten-millionths in type 4). No type has a figure.

#include "core/generator.h"

namespace zok {

class frmppm : public Momentgenerator {
public:
    static constexpr int Moment = 49;

    frmppm();

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
};

}  // namespace zok
