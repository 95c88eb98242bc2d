#pragma once
// The generator of topic 24, exponential functions: e^x with a calculator
// (1), e^x = a solved with ln (2), the parts of a cooling model read out
// (3), and a population growing or shrinking exponentially between two
// years, projected to a third (4, 5). No type has a figure.

#include "core/generator.h"

namespace zok {

class frmFunktionerExponential : public Momentgenerator {
public:
    static constexpr int Moment = 24;

    frmFunktionerExponential();

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
};

}  // namespace zok
