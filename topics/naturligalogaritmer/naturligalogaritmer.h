#pragma once
// The generator of topic 42, natural logarithms and the number e: sketching
// y = a^x from a table (1, answer figure), the slopes of two tangents to
// y = 2,718^x (2, question figure), the slope of y = e^x at a marked point
// (3, question figure), the derivative of e^x (4), lg and ln of one number
// (5), a number as a power of e (6) and the yearly change hidden in
// A(t) = A(0)·e^kt (7 increase, 8 decrease).

#include "core/generator.h"

namespace zok {

class frmNaturligaLogaritmer : public Momentgenerator {
public:
    static constexpr int Moment = 42;

    frmNaturligaLogaritmer();

    // The graph of the exponential function
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr1s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3f(Byte Nr, const QString& Parameter, float Bredd);
    // A triangle with its three heights, reached by no exercise number.
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd);

    // Calculations, growth and decay
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    // The empty template of a new type, reached by no exercise number.
    void Nr9(Byte& Nr, bool Kort);
};

}  // namespace zok
