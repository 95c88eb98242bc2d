#pragma once
// The generator of topic 31, solids and volume: the cuboid's name and
// volume, its corners, faces and edges, drawing it from above and from
// below and dashing its hidden edges (1-5), the cubic units, unit cubes
// and conversions between cubic units (6-10), the cuboid's volume (11-15),
// the cylinder (16-19), the cone (20-23) and the sphere (24-26).
//
// Numbers 28 to 30 are empty placeholders that no exercise list offers;
// Nr31 and the developer tests Nr51-Nr55 are reached by no number.
//
// Rounded answers are rounded from the exact product of the question's
// numbers, so that a measured 1,1 · 1,4 · 2,5 = 3,85 gives 3,9; the
// approximate value of a multiple of pi is computed with the full pi, so
// that "96þ Ã 302" and its multiple agree.
//
// Every random value of a figure is drawn when the exercise is generated and
// travels in the figure string, so a figure is the same on screen and paper.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmGeometriRymd : public Momentgenerator {
public:
    static constexpr int Moment = 31;

    frmGeometriRymd();

    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3(Byte& Nr, bool Kort);
    void Nr3s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr7(Byte& Nr, bool Kort);
    void Nr7F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr8(Byte& Nr, bool Kort);
    void Nr8F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    // Reached by no exercise number.
    void Nr10F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr11(Byte& Nr, bool Kort);
    void Nr11F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr11s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr18(Byte& Nr, bool Kort);
    // Reached by no exercise number.
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr19(Byte& Nr, bool Kort);
    void Nr19F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr20(Byte& Nr, bool Kort);
    void Nr20f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr20s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21(Byte& Nr, bool Kort);
    void Nr21F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr22(Byte& Nr, bool Kort);
    void Nr22F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr23(Byte& Nr, bool Kort);
    void Nr23F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr24(Byte& Nr, bool Kort);
    void Nr24F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    // 28 to 30: an empty exercise; Nr31, the same, is reached by no number.
    void Platshållare(Byte& Nr, bool Kort);
    void Nr28f(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr29f(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr30F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr31(Byte& Nr, bool Kort) { Platshållare(Nr, Kort); }
    void Nr31F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }

    // The figure body of the types without a figure: it reads its data and
    // draws nothing.
    void TomFigur(Byte Nr, const QString& Parameter, float Bredd);

    // Developer tests of the solid figures, reached by no exercise number:
    // each figure draws one instance of a figure procedure, its measures
    // drawn anew at each drawing (Nr53f's triangles are fixed).
    void Nr51(Byte& Nr, bool Kort);
    void Nr51f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr52(Byte& Nr, bool Kort);
    void Nr52f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr53(Byte& Nr, bool Kort);
    void Nr53f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr54(Byte& Nr, bool Kort);
    void Nr54f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr55(Byte& Nr, bool Kort);
    void Nr55f(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
