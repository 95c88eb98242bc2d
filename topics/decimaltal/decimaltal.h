#pragma once
// The generator of topic 55, numbers with a decimal comma: notation and
// fractions, decimals read and written in words, sums and differences
// through fractions and in written column set-ups, multiplying and dividing
// by powers of ten, products from a known product, division by expanding
// the fraction and short division. Types 15, 16, 19 and 20 draw their
// worked column set-up as the answer figure; 32 to 37 draw the worked short
// division (and 32, 34, 36 the division set up in the question).

#include "core/generator.h"

#include <QString>

namespace zok {

class frmDecimaltal : public Momentgenerator {
public:
    static constexpr int Moment = 55;

    frmDecimaltal();

    // Notation: fractions, mixed form and decimal zeros
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);

    // Reading and writing decimals in words
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);

    // Sums and differences through fractions
    void Nr13(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);

    // Written addition and subtraction, and their set-ups on squared paper
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr15s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr16s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr19s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr20s(Byte Nr, const QString& Parameter, float BreddIn);

    // Multiplying and dividing by 10, 100, 1000 and by 0,1 ... 0,0001
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);

    // Products with shifted decimal commas
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);

    // Short division, its question grids and its worked answer grids
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);
    void Nr32F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr34F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr36F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr32s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr33s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr34s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr35s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr36S(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr37s(Byte Nr, const QString& Parameter, float BreddIn);

    // Dividing decimals by expanding the fraction
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
};

}  // namespace zok
