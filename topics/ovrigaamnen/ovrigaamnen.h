#pragma once
// The generator of topic 65, mathematics met in other school subjects:
// blood alcohol, bits and bytes, the ASCII code, currency conversion and
// repeated yearly deposits (types 3-14). Types 1 and 2 (the height-weight
// diagram with BMI lines) are not built yet: their numbers leave the slot
// as it is.

#include "core/generator.h"

namespace zok {

class frmÖvrigaÄmnen : public Momentgenerator {
public:
    static constexpr int Moment = 65;

    frmÖvrigaÄmnen();

    // Biology
    void Nr3(Byte& Nr, bool Kort);
    // Computing: bits, bytes and binary numbers
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    // Computing: the ASCII code
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    // Economy
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
};

}  // namespace zok
