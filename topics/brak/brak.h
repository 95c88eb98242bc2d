#pragma once
// The generator of topic 54, fractions written with a fraction bar: what a
// fraction is, comparing and ordering, a fraction of a quantity, expanding
// and reducing, mixed form and fraction form, and the pizza picture. Each
// exercise type NrN fills one slot; NrNF / NrNf draw its question figure and
// NrNS its answer figure (rows and grids of squares, a divided square, the
// pizzas). Types 38 and on are not here yet: their numbers do nothing.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmBråk : public Momentgenerator {
public:
    static constexpr int Moment = 54;

    frmBråk();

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

    // The empty template of a new type, reached by no exercise number
    void Nr999(Byte& Nr, bool Kort);
};

}  // namespace zok
