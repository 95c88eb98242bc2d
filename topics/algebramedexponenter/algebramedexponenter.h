#pragma once
// The generator of topic 2, algebra with positive exponents: power notation,
// base and exponent, the number one as factor, divisor and exponent, the
// product law, like powers, coefficients, polynomials of two kinds of terms,
// powers of products and of powers, and quotients of powers of ten with a
// letter exponent (types 1-42). Each exercise type NrN fills one slot; no
// type has a figure.

#include "core/generator.h"

#include <QString>

namespace zok {

// The optional parameters some exercise methods take: the fewest and the
// most terms or factors (0 = the method's own default) and a letter range.
// Only Nr1 and Nr3 read the counts; no method reads the letters.
struct Valfria {
    Byte MinstaAntal = 0;
    Byte StörstaAntal = 0;
    QString FromBokstav;
    QString TomBokstav;
};

class frmAlgebraMedExponenter : public Momentgenerator {
public:
    static constexpr int Moment = 2;

    frmAlgebraMedExponenter();

    // Factor form, power form, base and exponent
    void Nr1(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr8(Byte& Nr, bool Kort, const Valfria& v = {});

    // The number one as factor, divisor and exponent
    void Nr9(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr10(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr11(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr12(Byte& Nr, bool Kort, const Valfria& v = {});

    // Products and sums of powers of one base, coefficients
    void Nr13(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr14(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr15(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr16(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr17(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr18(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr19(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr20(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr21(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr22(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr23(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr24(Byte& Nr, bool Kort, const Valfria& v = {});

    // Polynomials and products of two powers
    void Nr25(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr28(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr29(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr30(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr31(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr32(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr33(Byte& Nr, bool Kort, const Valfria& v = {});

    // Powers of products and of powers
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr37(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr38(Byte& Nr, bool Kort, const Valfria& v = {});
    void Nr39(Byte& Nr, bool Kort, const Valfria& v = {});

    // Quotients of powers of ten with the exponent x
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);
};

}  // namespace zok
