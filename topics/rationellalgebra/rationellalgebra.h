#pragma once
// The generator of topic 4, rational expressions: division by zero and
// forbidden values, cancelling numbers, letters and binomials, extending,
// multiplying and dividing algebraic fractions, power quotients, adding
// fractions, the factor -1, and factorising before cancelling (types 1-46).
// Each exercise type NrN fills one slot; no type has a figure. Nr77 and
// Nr78 are reached by no exercise number, only by a direct call.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmRationellAlgebra : public Momentgenerator {
public:
    static constexpr int Moment = 4;

    frmRationellAlgebra();

    // Cancelling number fractions and fractions of one or two letters
    void Nr1(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);

    // Division by zero and forbidden values
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);

    // Cancelling monomial fractions
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);

    // Multiplying fractions
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);

    // A fraction of a variable
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);

    // Dividing fractions
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);

    // Power quotients of one variable
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);

    // Power quotients split into factors
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);

    // Extending a fraction to a given denominator
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);

    // Cancelling fractions with a binomial factor
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);

    // Adding and subtracting algebraic fractions
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);

    // Factorising before multiplying, dividing and cancelling
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);

    // The factor -1 in fractions and binomials
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr45(Byte& Nr, bool Kort);
    void Nr46(Byte& Nr, bool Kort);

    // Reached by no exercise number
    void Nr77(Byte& Nr, bool Kort);
    void Nr78(Byte& Nr, bool Kort);

    // The characters repeated as factors: Faktorer("a", 3, "b", 2) is
    // a·a·a·b·b. Only the first character of each text counts (an empty
    // text is a blank); the first character stands at least once, a later
    // one as many times as its count.
    static QString Faktorer(const QString& TeckenIn, int AntalIn, const QString& Tecken2In = {}, int Antal2In = 0,
                            const QString& Tecken3In = {}, int Antal3In = 0, const QString& Tecken4In = {},
                            int Antal4In = 0);
};

}  // namespace zok
