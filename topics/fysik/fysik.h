#pragma once
// The generator of topic 66, physics: light time from a star, radioactive
// decay, electric power and Ohm's law, water molecules, density, and
// motion and force (uniform motion, acceleration, braking, stopping
// distance, s = s0 + vt + at²/2, F = a·m), Ohm's law in a series circuit and
// the forces on a ball at rest, with their figures. Exercises 30 and 31 lie
// beyond the offered count.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmFysik : public Momentgenerator {
public:
    static constexpr int Moment = 66;

    frmFysik();

    // Astronomy, decay, electricity, matter
    void Nr1(Byte& Nr, bool Kort);   // also topic 57's exercise 33
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);

    // Series circuits (question figure: the circuit diagram)
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr7F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr8(Byte& Nr, bool Kort);   // solve 1/R1 = 1/R2 + 1/R3 for R2
    void Nr8F(Byte Nr, const QString& Parameter, float BreddIn);

    // Forces: the newton; weight and normal force drawn to scale
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr12S(Byte Nr, const QString& Parameter, float BreddIn);
    // Resultant of two forces: the parallelogram; two perpendicular forces
    void Nr13(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr13s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr14(Byte& Nr, bool Kort);
    void Nr14F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr14s(Byte Nr, const QString& Parameter, float BreddIn);
    // The missing force: one force and the resultant shown; equilibrium (K3 = -R)
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr15s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr16s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr10(Byte& Nr, bool Kort);

    // Motion and force
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);

    // Light and reflection: an empty exercise beyond the offered count; its
    // figure methods draw the ball of exercise 12.
    void Nr30(Byte& Nr, bool Kort);
    void Nr30F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr30s(Byte Nr, const QString& Parameter, float BreddIn);
    // Ball on an inclined plane, also beyond the offered count.
    void Nr31(Byte& Nr, bool Kort);
    void Nr31F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr31s(Byte Nr, const QString& Parameter, float BreddIn);
    // The answer figure of type 12 under another name; nothing calls it.
    void Nr31sb(Byte Nr, const QString& Parameter, float BreddIn) { Nr12S(Nr, Parameter, BreddIn); }
    std::vector<int> ExtraNummer() const override { return {30, 31}; }

    // The skeleton exercise: fixed content, no case runs it.
    void Nr99(Byte& Nr, bool Kort);
};

namespace fysik {
// A decimal value written plainly: its shortest text of at most seven
// significant figures (2.0 -> "2", -6.94 -> "-6,94").
QString Rak(double x);
// The value a text of TillGällande shows, read back.
double G(double x, int n);
}  // namespace fysik

}  // namespace zok
