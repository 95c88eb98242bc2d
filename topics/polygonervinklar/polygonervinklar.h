#pragma once
// The generator of topic 29, angles and perimeters: the window's dispatcher
// and the exercise types on angles (1-10): what an angle is called, the unit
// degree, kinds of angles, the right-angle mark, measuring with a
// protractor, names by three points, vertical and adjacent angles; and the
// polygon types 11-36 and 38-40: names and properties, diagonals, kinds of
// triangles, drawing with given measures, vertical and side angles,
// perimeters, angle sums, exterior angles, a perimeter formula, compass
// constructions, and the figure test exercises 46-54 beyond the topic's
// count. Number 37 runs the area topic's parallelogram; the window's own
// exterior-angle type Nr37 is reached by no number.

#include "core/generator.h"

#include <QString>

#include <vector>

namespace zok {

class frmPolygonerVinklar : public Momentgenerator {
public:
    static constexpr int Moment = 29;

    frmPolygonerVinklar();

    // Angle concepts
    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);

    // Measuring with a protractor
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float Bredd);

    // Names by three points
    void Nr7(Byte& Nr, bool Kort);
    void Nr7F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr8(Byte& Nr, bool Kort);
    void Nr8F(Byte Nr, const QString& Parameter, float Bredd);

    // Vertical and adjacent angles
    void Nr9(Byte& Nr, bool Kort);
    void Nr9F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr10(Byte& Nr, bool Kort);
    void Nr10F(Byte Nr, const QString& Parameter, float Bredd);

    // Polygon names and properties
    void Nr11(Byte& Nr, bool Kort);
    void Nr11F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr11s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr12S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr13(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr13s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14(Byte& Nr, bool Kort);
    void Nr14F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr15s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16s(Byte Nr, const QString& Parameter, float Bredd);

    // Diagonals
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18(Byte& Nr, bool Kort);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr19(Byte& Nr, bool Kort);
    void Nr19F(Byte Nr, const QString& Parameter, float Bredd);

    // Kinds of triangles
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);

    // Drawing with given measures
    void Nr22(Byte& Nr, bool Kort);
    void Nr22S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr23(Byte& Nr, bool Kort);
    void Nr23s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr24(Byte& Nr, bool Kort);
    void Nr24s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25(Byte& Nr, bool Kort);
    void Nr25s(Byte Nr, const QString& Parameter, float Bredd);

    // Vertical and side angles, perimeters and sides
    void Nr26(Byte& Nr, bool Kort);
    void Nr26F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr26S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);

    // Angle sums in triangles and quadrilaterals
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr30F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr31(Byte& Nr, bool Kort);
    void Nr31F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr32(Byte& Nr, bool Kort);
    void Nr32F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr33(Byte& Nr, bool Kort);
    void Nr33F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr34(Byte& Nr, bool Kort);
    void Nr34F(Byte Nr, const QString& Parameter, float Bredd);

    // Exterior angles
    void Nr35(Byte& Nr, bool Kort);
    void Nr35s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr36(Byte& Nr, bool Kort);
    void Nr36F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr36S(Byte Nr, const QString& Parameter, float Bredd);
    // A remote interior angle from the exterior angle and the other one;
    // reached by no exercise number (37 runs the area topic's type).
    void Nr37(Byte& Nr, bool Kort);
    void Nr37f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr37s(Byte Nr, const QString& Parameter, float Bredd);

    // The perimeter formula of a drawn polygon
    void Nr38(Byte& Nr, bool Kort);
    void Nr38F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr38s(Byte Nr, const QString& Parameter, float BreddIn);

    // Compass constructions
    void Nr39(Byte& Nr, bool Kort);
    void Nr39F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr39s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr40(Byte& Nr, bool Kort);
    void Nr40F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr40s(Byte Nr, const QString& Parameter, float BreddIn);

    // The figure test exercises, beyond the topic's 40 types
    std::vector<int> ExtraNummer() const override { return {46, 47, 48, 49, 50, 51, 52, 53, 54}; }
    void Nr46(Byte& Nr, bool Kort);
    void Nr46f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr47(Byte& Nr, bool Kort);
    void Nr47F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr48(Byte& Nr, bool Kort);
    void Nr48F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr49(Byte& Nr, bool Kort);
    void Nr49F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr50(Byte& Nr, bool Kort);
    void Nr50f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr51(Byte& Nr, bool Kort);
    void Nr51f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr52(Byte& Nr, bool Kort);
    void Nr52f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr53(Byte& Nr, bool Kort);
    void Nr53f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr54(Byte& Nr, bool Kort);
    void Nr54f(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
