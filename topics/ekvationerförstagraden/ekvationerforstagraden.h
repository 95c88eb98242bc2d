#pragma once
// The generator of topic 9, linear equations: what a solution is, checking
// and inspection (types 1-3), moving a known term (4-6), moving an x-term
// (7-9), x-terms on both sides (10, 11), dividing an equation and ax = b
// (12-14), one x-term and two constants (15-17), two terms of each kind (18,
// 19) and the variable over a denominator (20-22). Exercises 34 and 35 run
// two exercises of the mixed-units topic into the topic-9 slot. Types 23-33
// are still to come and unrouted. No type has a figure: a figure request
// does nothing.

#include "core/generator.h"

namespace zok {

class frmEkvationerFörstaGraden : public Momentgenerator {
public:
    static constexpr int Moment = 9;

    frmEkvationerFörstaGraden();

    // What a solution is, checking and inspection
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);

    // Moving a known term
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);

    // Moving an x-term
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);

    // x-terms on both sides
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);

    // Multiplying and dividing an equation; ax = b
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);

    // One x-term and two constants
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);

    // Two terms of each kind
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);

    // Variable over a denominator
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
};

}  // namespace zok
