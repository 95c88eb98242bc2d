#pragma once
// The generator of topic 52, natural numbers and the four operations: the
// operations and their names, mental arithmetic with zeros and the order of
// operations (1 to 27), and written arithmetic (28 to 54).
// Each exercise type NrN fills one slot; NrNF / NrNf draw its question
// figure and NrNs / NrNS its answer figure (the written set-ups on squared
// paper: two-digit sums and differences, sums of numbers of different
// lengths, borrowing across zeros, products by one digit and short
// division). The figures draw from their figure data alone.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmNaturligaTal : public Momentgenerator {
public:
    static constexpr int Moment = 52;

    frmNaturligaTal();

    // The operations and their names.
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);

    // Mental arithmetic with numbers that end in zeros.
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
    void Nr18(Byte& Nr, bool Kort);

    // The order of operations, with a worked solution step by step.
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);

    // Two-digit sums and differences: set up in a grid (28, 30, 34, 36) or
    // set up by the pupil (29, 31, 35, 37); with and without a ten crossing.
    void Nr28(Byte& Nr, bool Kort);
    void Nr28f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr28s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr29(Byte& Nr, bool Kort);
    void Nr29s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr30(Byte& Nr, bool Kort);
    void Nr30F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr30s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr31(Byte& Nr, bool Kort);
    void Nr31s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr34(Byte& Nr, bool Kort);
    void Nr34F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr34s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr35(Byte& Nr, bool Kort);
    void Nr35s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr36(Byte& Nr, bool Kort);
    void Nr36F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr36S(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr37(Byte& Nr, bool Kort);
    void Nr37s(Byte Nr, const QString& Parameter, float BreddIn);

    // The sum of two numbers of different lengths.
    void Nr32(Byte& Nr, bool Kort);
    void Nr32s(Byte Nr, const QString& Parameter, float BreddIn);

    // Subtraction that borrows across zeros, in two and three steps.
    void Nr38(Byte& Nr, bool Kort);
    void Nr38s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr39(Byte& Nr, bool Kort);
    void Nr39s(Byte Nr, const QString& Parameter, float BreddIn);

    // A two-, three- or four-digit number times one digit, in a grid.
    void Nr41(Byte& Nr, bool Kort);
    void Nr41F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr41s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr42(Byte& Nr, bool Kort);
    void Nr42F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr42s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr43(Byte& Nr, bool Kort);
    void Nr43F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr43s(Byte Nr, const QString& Parameter, float BreddIn);

    // The complete written algorithms: four terms added (33), a four-digit
    // difference borrowing through zeros (40), two two-digit factors (44)
    // and long division by one digit (54); the answer figure is the worked
    // algorithm.
    void Nr33(Byte& Nr, bool Kort);
    void Nr33s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr40(Byte& Nr, bool Kort);
    void Nr40s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr44(Byte& Nr, bool Kort);
    void Nr44s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr54(Byte& Nr, bool Kort);
    void Nr54s(Byte Nr, const QString& Parameter, float BreddIn);

    // Number-line exercises and a blank exercise that the dispatcher does
    // not route (91, 92, 99); they run when called directly.
    void Nr91(Byte& Nr, bool Kort);
    void Nr91f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr91s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr92(Byte& Nr, bool Kort);
    void Nr92f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr92s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr99(Byte& Nr, bool Kort);

    // Which of four products is right.
    void Nr45(Byte& Nr, bool Kort);

    // Short division of a three-, four- or five-digit number.
    void Nr46(Byte& Nr, bool Kort);
    void Nr46f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr46s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr47(Byte& Nr, bool Kort);
    void Nr47s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr48(Byte& Nr, bool Kort);
    void Nr48F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr48s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr49(Byte& Nr, bool Kort);
    void Nr49s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr50(Byte& Nr, bool Kort);
    void Nr50f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr50s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr51(Byte& Nr, bool Kort);
    void Nr51s(Byte Nr, const QString& Parameter, float BreddIn);

    // Division of numbers that end in zeros.
    void Nr52(Byte& Nr, bool Kort);
    void Nr53(Byte& Nr, bool Kort);
};

}  // namespace zok
