#pragma once
// The generator of topic 30, the circle: centre, rim, radius, diameter and
// chord (1-4), pi and the circumference (5-8), the area (9-12), sectors
// (13-15), inscribed and central angles on one arc (16-22), equal inscribed
// angles in a quadrilateral with its diagonals (23), inscribed angles on a
// clock face (24, 25) and the angles of an inscribed quadrilateral (26, 27).
//
// Every random value of a figure is drawn when the exercise is generated and
// travels in the figure string, so a figure is the same on screen and paper.
// Approximate values of multiples of pi are computed with the full pi, so
// that "16þ Ã 50,3" and its multiple agree.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmCirkeln : public Momentgenerator {
public:
    static constexpr int Moment = 30;

    frmCirkeln();

    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr1s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr5s(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr6s(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr7(Byte& Nr, bool Kort);
    void Nr7F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr8(Byte& Nr, bool Kort);
    void Nr8F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr8s(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr9(Byte& Nr, bool Kort);
    void Nr9F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr10(Byte& Nr, bool Kort);
    // Reached by no exercise number.
    void Nr10F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr10s(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr11(Byte& Nr, bool Kort);
    void Nr11F(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr11s(Byte Nr, const QString& Parameter, float Bredd) { TomFigur(Nr, Parameter, Bredd); }
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr13(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14(Byte& Nr, bool Kort);
    void Nr14F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17s(Byte Nr, const QString& Parameter, float Bredd);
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
    void Nr22S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr23(Byte& Nr, bool Kort);
    void Nr23F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr23s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr24(Byte& Nr, bool Kort);
    void Nr24F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr24s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr26F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr27(Byte& Nr, bool Kort);
    void Nr27f(Byte Nr, const QString& Parameter, float Bredd);

    // The figure body of the types without a figure (5-11): it reads its
    // data and draws nothing.
    void TomFigur(Byte Nr, const QString& Parameter, float Bredd);

    // A developer test of the circle figures, reached by no exercise
    // number: a circle with a central and an inscribed angle on one arc.
    void Nr41(Byte& Nr, bool Kort);
    void Nr41F(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
