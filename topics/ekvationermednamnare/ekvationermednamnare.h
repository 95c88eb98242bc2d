#pragma once
// The generator of topic 12, equations with denominators: x/a = b (types
// 1-3), a fraction against a fraction (4-6), a constant beside x/a or ax/b
// in random layouts (7-12), equal denominators (13-16), the least common
// denominator, called MGN in every text (17-19), equations cleared with it
// (20-24), the MGN with the variable in a denominator (25-27), equations
// with it (28-31) and two resistors in parallel (32, 33, with the circuit as
// question figure). Nr97-Nr99 are unfinished types that no exercise number
// reaches; they fill only part of a slot.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmEkvationerMedNämnare : public Momentgenerator {
public:
    static constexpr int Moment = 12;

    frmEkvationerMedNämnare();

    // x/a = b
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    // a/b = cx/d
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    // A constant beside x/a, and beside ax/b
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    // Equal denominators
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    // The MGN
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    // Equations cleared with the MGN
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    // The variable in a denominator
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    // Resistors in parallel; the figure methods draw the circuit
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr32F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr33F(Byte Nr, const QString& Parameter, float Bredd);

    // Unfinished types, reached only by a direct call
    void Nr97(Byte& Nr, bool Kort);
    void Nr98(Byte& Nr, bool Kort);
    void Nr99(Byte& Nr, bool Kort);

    // The equation text of randomly ordered terms, each after " + " or
    // " - ", tidied: an empty side reads "0", a plus sign opening either side
    // goes with its blanks, the terms stay as they are.
    static QString StädaEkvation(const QString& Text);
};

}  // namespace zok
