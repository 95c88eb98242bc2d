#pragma once
// The generator of topic 65, mathematics met in other school subjects: the
// body-mass index in a height-weight diagram (types 1 and 2), blood
// alcohol, bits and bytes, the ASCII code, currency conversion and repeated
// yearly deposits (types 3-14).

#include "core/generator.h"

namespace zok {

class frmÖvrigaÄmnen : public Momentgenerator {
public:
    static constexpr int Moment = 65;

    frmÖvrigaÄmnen();

    // Biology: the height-weight diagram and its BMI class lines
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr1s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr2f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr2s(Byte Nr, const QString& Parameter, float BreddIn);
    // Biology: blood alcohol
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
