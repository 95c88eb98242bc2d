#pragma once
// The generator of topic 48, per mille: the word and its sign, per mille to
// and from decimal form, a number of per mille of a quantity and how many
// per mille a part is of a whole. Exercise 10 runs the gold-ore exercise of
// the mixed-units topic; the own Nr10 (blood alcohol after a can of light
// beer) is that topic's Nr11, reached only by a direct call.
// Every value is a whole number of thousandths (ten-thousandths in type 5)
// written through TalTillSträng. No type has a figure.

#include "core/generator.h"

namespace zok {

class frmPromille : public Momentgenerator {
public:
    static constexpr int Moment = 48;

    frmPromille();

    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
};

}  // namespace zok
