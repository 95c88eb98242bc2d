#pragma once
// The generator of topic 16, units with prefixes: the units liter, gram and
// meter, the prefixes milli to kilo and the volume conversions between
// liter, dl, cl, ml, hl and kl, of length and mass, the large and small
// prefixes and the electrical units. No type has a figure. Every decimal shown is
// built from the drawn whole numbers and a power of ten.

#include "core/generator.h"

namespace zok {

class frmPrefix : public Momentgenerator {
public:
    static constexpr int Moment = 16;

    frmPrefix();

    // The units liter, gram and meter
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);

    // The prefixes milli to kilo
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);

    // Volume conversions
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);

    // Length (18-27) and mass (28-37) conversions, the same ten patterns
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);

    // The large prefixes mega, giga, tera (38-46) and the small prefixes
    // mikro, nano, piko (47-55): two families over the same nine patterns.
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr45(Byte& Nr, bool Kort);
    void Nr46(Byte& Nr, bool Kort);
    void Nr47(Byte& Nr, bool Kort);
    void Nr48(Byte& Nr, bool Kort);
    void Nr49(Byte& Nr, bool Kort);
    void Nr50(Byte& Nr, bool Kort);
    void Nr51(Byte& Nr, bool Kort);
    void Nr52(Byte& Nr, bool Kort);
    void Nr53(Byte& Nr, bool Kort);
    void Nr54(Byte& Nr, bool Kort);
    void Nr55(Byte& Nr, bool Kort);

    // Electrical units: exercise 55 runs Nr56 (the current from power and
    // voltage), 57 runs Nr57 (millis to the base unit).
    void Nr56(Byte& Nr, bool Kort);
    void Nr57(Byte& Nr, bool Kort);
};

}  // namespace zok
