#pragma once
// The generator of topic 62, trigonometry: discovering sine, cosine and
// tangent in similar right triangles (1, 3, 5, transversal figures), the
// ratios of a measured right triangle (2, 4, 6), values from the calculator
// (7, 14, no figure: a figure letter generates them again), a side of a
// right triangle from one side and an angle (8-13), and the angle of a right
// triangle from two sides (15-17), heights (18, 19), the area and the area
// theorem (20-23). 24 and 25 lie beyond the
// topic's count and draw the unit circle and the transversal figure for
// trying them out. The triangles are drawn by the geometry window's
// Triangel and TriangelMedTransversal from "£" strings.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmTrigonometri : public Momentgenerator {
public:
    static constexpr int Moment = 62;

    frmTrigonometri();

    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3(Byte& Nr, bool Kort);
    void Nr3f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr8F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr9(Byte& Nr, bool Kort);
    void Nr9F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr10(Byte& Nr, bool Kort);
    void Nr10F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr11(Byte& Nr, bool Kort);
    void Nr11F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr13(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18(Byte& Nr, bool Kort);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr19(Byte& Nr, bool Kort);
    void Nr19F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr19s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr20(Byte& Nr, bool Kort);
    void Nr20f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr20s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21(Byte& Nr, bool Kort);
    void Nr21F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr22(Byte& Nr, bool Kort);
    void Nr22F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr23(Byte& Nr, bool Kort);
    void Nr23F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr23s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr24(Byte& Nr, bool Kort);
    void Nr24F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25(Byte& Nr, bool Kort);
    void Nr25f(Byte Nr, const QString& Parameter, float Bredd);

    // The sine of an angle in degrees, in double precision (its five-figure
    // value is shown).
    static double SinusG(double GraderIn);
};

}  // namespace zok
