#pragma once
// The generator of topic 37, integrals: primitive functions (types 1-8, 28,
// 30), areas under lines and trapezoids (9-12, 25), rectangle sums and the
// area function as a limit (13-16, 27), the integral sign (17, 18), values
// of integrals and areas under parabolas (19-22, 26, 31) and the negative
// integral (23). The list offers 1-23; 25-28, 30 and 31 come only from
// saved selections. Nr87s is an unrouted twin of Nr88s.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmIntegraler : public Momentgenerator {
public:
    static constexpr int Moment = 37;

    frmIntegraler();
    std::vector<int> ExtraNummer() const override { return {25, 26, 27, 28, 30, 31}; }

    // Primitive functions
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr3f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);

    // Areas under straight lines
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr9F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr10F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr11F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25f(Byte Nr, const QString& Parameter, float Bredd);

    // Rectangle sums
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr15F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr27f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr87s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr88s(Byte Nr, const QString& Parameter, float Bredd);

    // The integral sign
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18s(Byte Nr, const QString& Parameter, float Bredd);

    // Values of integrals
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr20f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr31F(Byte Nr, const QString& Parameter, float Bredd);

    // The negative integral
    void Nr23(Byte& Nr, bool Kort);
    void Nr23F(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
