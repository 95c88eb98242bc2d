#pragma once
// The generator of topic 9, linear equations: what a solution is, checking
// and inspection (types 1-3), moving a known term (4-6), moving an x-term
// (7-9), x-terms on both sides (10, 11), dividing an equation and ax = b
// (12-14), one x-term and two constants (15-17), two terms of each kind (18,
// 19), the variable over a denominator (20-22), changing every sign (23-25),
// terms scattered over both sides (26-28), parentheses (29, 30) and word
// problems on a triangle and a family (31-33). Exercises 34 and 35 run two
// exercises of the mixed-units topic into the topic-9 slot; the methods
// Nr34-Nr36 are reached only by a direct call. No type has a figure: a
// figure request does nothing.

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

    // Changing every sign; x on both sides with coefficients k and k + 1
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);

    // Terms scattered over both sides
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);

    // Parentheses, with and without factors before them
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);

    // Word problems: a triangle's sides and angles, a family's ages
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);

    // Reached only by a direct call: the runners meeting (34) and lapping
    // (35) of the mixed-units topic under this window's headers, and a
    // header with a description only (36).
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
};

}  // namespace zok
