#pragma once
// The generator of topic 63, variables in mathematics: consecutive
// integers after x (1, 2), divisibility with an integer variable (3-5),
// proofs by factoring out (6-8), what x ± d and m·x tell in stories and
// expressions for "k times" and "k more" (9-11), one variable k times
// another, exactly or ´´så när som på´´ r (12-15), and one variable a given
// amount more or less than another (16-19). No type has a figure.

#include "core/generator.h"

namespace zok {

class frmVariablerIMatematiken : public Momentgenerator {
public:
    static constexpr int Moment = 63;

    frmVariablerIMatematiken();

    // Integer variables and divisibility
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);

    // The meaning of expressions
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);

    // One variable k times another
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);

    // One variable a given amount more or less than another
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
};

}  // namespace zok
