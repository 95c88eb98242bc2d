#pragma once
// The generator of topic 29, angles and perimeters: the window's dispatcher
// and the exercise types on angles (1-10): what an angle is called, the unit
// degree, kinds of angles, the right-angle mark, measuring with a
// protractor, names by three points, vertical and adjacent angles. The
// polygon types 11-40 and the figure test exercises 46-54 come later; their
// numbers are not routed yet and a call for them does nothing.

#include "core/generator.h"

#include <QString>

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
};

}  // namespace zok
