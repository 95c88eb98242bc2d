#pragma once
// The generator of topic 52, natural numbers and the four operations.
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
