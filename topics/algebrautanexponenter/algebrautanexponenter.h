#pragma once
// The generator of topic 1, algebra without exponents: a letter as a
// number, the hidden multiplication sign, the notation of a power of a
// letter, like terms, values of expressions, equal polynomials, simplifying
// expressions of several terms, products of terms, and percent and
// fractions of a variable (types 1-31). Each exercise type NrN fills one
// slot; no type has a figure.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmAlgebraUtanExponenter : public Momentgenerator {
public:
    static constexpr int Moment = 1;

    frmAlgebraUtanExponenter();

    // Repeated addition and the meaning of simplifying. Nr3 takes the
    // fewest and most terms and the letter range; 0 and empty texts give
    // 2, 7, "a" and "z".
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort, Byte MinstaAntal = 0, Byte StörstaAntal = 0, const QString& FromBokstav = {},
             const QString& TomBokstav = {});

    // The hidden multiplication sign with one letter
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);

    // Power notation of a repeated factor. Nr8 takes the smallest and
    // largest exponent and the letter range; 0 and empty texts give 3, 7,
    // "a" and "z".
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort, Byte MinstaAntal = 0, Byte StörstaAntal = 0, const QString& FromBokstav = {},
             const QString& TomBokstav = {});
    void Nr9(Byte& Nr, bool Kort);

    // Like terms of one letter
    void Nr10(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);

    // Simplest form and the meaning of simplifying
    void Nr11(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);

    // Values of two-letter expressions
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);

    // Equal polynomials
    void Nr17(Byte& Nr, bool Kort);

    // Simplifying expressions of several terms
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);

    // Hidden multiplication sign with two letters
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);

    // Products of terms with coefficients
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);

    // Percent and fractions of a variable
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
};

}  // namespace zok
