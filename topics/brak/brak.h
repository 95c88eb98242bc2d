#pragma once
// The generator of topic 54, fractions written with a fraction bar: what a
// fraction is, comparing and ordering, a fraction of a quantity, expanding
// and reducing, mixed form and fraction form, and the pizza picture. Each
// exercise type NrN fills one slot; NrNF / NrNf draw its question figure and
// NrNS / NrNs its answer figure (rows and grids of squares, a divided square,
// the pizzas, the product square, the class pie chart). Then the arithmetic:
// like and unlike denominators, carrying and borrowing with mixed numbers,
// the least common denominator, products and quotients, and word problems.

#include "core/generator.h"

#include <QString>

#include <vector>

namespace zok {

class frmBråk : public Momentgenerator {
public:
    static constexpr int Moment = 54;

    frmBråk();
    // The word problems 62-64 are routed beyond the topic's 61 types.
    std::vector<int> ExtraNummer() const override { return {62, 63, 64}; }

    // What a fraction is
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);

    // Comparing and ordering
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr12S(Byte Nr, const QString& Parameter, float Bredd);

    // A fraction of a quantity and the whole; Nr15F is reached by no
    // exercise number (exercise 15 prints without a figure)
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float BreddIn);

    // Expanding
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);

    // Reducing
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr25f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr26(Byte& Nr, bool Kort);

    // Mixed form and fraction form
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);

    // The pizza picture, drawn straight on the surface
    void Nr29(Byte& Nr, bool Kort);
    void Nr29f(Byte Nr, const QString& Parameter, float BreddIn);

    // Like denominators; Nr85 is reached by no exercise number
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr85(Byte& Nr, bool Kort);

    // Mixed numbers: carrying and borrowing
    void Nr44(Byte& Nr, bool Kort);
    void Nr45(Byte& Nr, bool Kort);
    void Nr46(Byte& Nr, bool Kort);
    void Nr47(Byte& Nr, bool Kort);
    void Nr48(Byte& Nr, bool Kort);
    void Nr49(Byte& Nr, bool Kort);

    // The least common denominator; unlike denominators added and
    // subtracted; Nr77 is reached by no exercise number
    void Nr50(Byte& Nr, bool Kort);
    void Nr51(Byte& Nr, bool Kort);
    void Nr52(Byte& Nr, bool Kort);
    void Nr53(Byte& Nr, bool Kort);
    void Nr54(Byte& Nr, bool Kort);
    void Nr55(Byte& Nr, bool Kort);
    void Nr77(Byte& Nr, bool Kort);

    // Products and quotients, the class pie chart
    void Nr56(Byte& Nr, bool Kort);
    void Nr56f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr56s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr57(Byte& Nr, bool Kort);
    void Nr58(Byte& Nr, bool Kort);
    void Nr59(Byte& Nr, bool Kort);
    void Nr60(Byte& Nr, bool Kort);
    void Nr61(Byte& Nr, bool Kort);
    void Nr61s(Byte Nr, const QString& Parameter, float Bredd);

    // Word problems about cakes, pizzas and buns
    void Nr62(Byte& Nr, bool Kort);
    void Nr63(Byte& Nr, bool Kort);
    void Nr64(Byte& Nr, bool Kort);

    // Reached by no exercise number: division introduced, cancelling across
    // factors, the product square and its figures
    void Nr65(Byte& Nr, bool Kort);
    void Nr66(Byte& Nr, bool Kort);
    void Nr67(Byte& Nr, bool Kort);
    void Nr68(Byte& Nr, bool Kort);
    void Nr69(Byte& Nr, bool Kort);
    void Nr96(Byte& Nr, bool Kort);
    void Nr97(Byte& Nr, bool Kort);
    void Nr96s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr11s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr88s(Byte Nr, const QString& Parameter, float BreddIn);

    // The empty template of a new type, reached by no exercise number
    void Nr999(Byte& Nr, bool Kort);
};

}  // namespace zok
