#pragma once
// The generator of topic 19, formulas: a formula of letters solved for one
// of them (types 1-4), Ohm's law and electric power (7-16), two resistors
// in parallel with the circuit as question figure (17) and the body mass
// index (18-20). Types 5 and 6 ask for a drawn polygon's formula, with the
// polygon as question and answer figure. Nr87-Nr98 are fixed texts showing
// the formula markup, which no exercise number reaches.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmFormler : public Momentgenerator {
public:
    static constexpr int Moment = 19;

    frmFormler();

    // A formula solved for a letter
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    // A drawn polygon's perimeter and area
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr6F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr6s(Byte Nr, const QString& Parameter, float Bredd);
    // Ohm's law, U = R·I, and the power law, P = U·I
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    // Resistors in parallel: the formula solved for R2, and its circuit
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    // The body mass index
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);

    // Fixed texts showing what the formula markup typesets, reached only
    // by a direct call; 93-95 fill the typesetter's limit tables first.
    void Nr87(Byte& Nr, bool Kort);
    void Nr88(Byte& Nr, bool Kort);
    void Nr89(Byte& Nr, bool Kort);
    void Nr90(Byte& Nr, bool Kort);
    void Nr91(Byte& Nr, bool Kort);
    void Nr92(Byte& Nr, bool Kort);
    void Nr93(Byte& Nr, bool Kort);
    void Nr94(Byte& Nr, bool Kort);
    void Nr95(Byte& Nr, bool Kort);
    void Nr96(Byte& Nr, bool Kort);
    void Nr97(Byte& Nr, bool Kort);
    void Nr98(Byte& Nr, bool Kort);
};

}  // namespace zok
