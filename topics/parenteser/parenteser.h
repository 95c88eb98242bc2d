#pragma once
// The generator of topic 3, algebra with parentheses: removing parentheses
// (types 1-5), multiplying a factor in (6-11), factoring out (12-19),
// products of binomials (20-24), the squaring rules (25-30) and the
// conjugate rule (31-36). Each exercise type NrN fills one slot; no type
// has a figure. Types 37-52 (simplifying with squared binomials,
// factorising into binomials, trinomials, the cube rule) are not routed yet.

#include "core/generator.h"

namespace zok {

class frmParenteser : public Momentgenerator {
public:
    static constexpr int Moment = 3;

    frmParenteser();

    // Removing parentheses
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);

    // Multiplying a factor in; 7 simplifies with two factors multiplied in
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);

    // Factoring out
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);

    // Products of binomials
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);

    // The squaring rules
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);

    // The conjugate rule
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
};

}  // namespace zok
