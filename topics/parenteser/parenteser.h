#pragma once
// The generator of topic 3, algebra with parentheses: removing parentheses
// (types 1-5), multiplying a factor in (6-11), factoring out (12-19),
// products of binomials (20-24), the squaring rules (25-30) and the
// conjugate rule (31-36). Each exercise type NrN fills one slot; no type
// has a figure; simplifying with squared binomials (37, 38), factorising
// into binomials (39-47; 46 and 47 through the pq formula of topic 10),
// products with trinomials (48, 49) and the cube rule (50-52).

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

    // Simplifying a term minus a squared binomial
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);

    // Factorising into binomials
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr45(Byte& Nr, bool Kort);
    void Nr46(Byte& Nr, bool Kort);
    void Nr47(Byte& Nr, bool Kort);

    // Products with trinomials
    void Nr48(Byte& Nr, bool Kort);
    void Nr49(Byte& Nr, bool Kort);

    // The cube rule
    void Nr50(Byte& Nr, bool Kort);
    void Nr51(Byte& Nr, bool Kort);
    void Nr52(Byte& Nr, bool Kort);
};

}  // namespace zok
