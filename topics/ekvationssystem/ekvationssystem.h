#pragma once
// The generator of topic 15, systems of two linear equations in two
// letters: guessing an easy solution (type 1), substitution (2-5), the
// addition method when a letter cancels at once (6, 7), after changing the
// signs of one equation (8), after multiplying one or both equations (9-11),
// graphical solution with the two lines in a coordinate system (12-15) and
// two word problems (16, 17). Each exercise type NrN fills one slot; the
// graphical types leave their two lines as "k1£m1£k2£m2" for the one figure
// routine behind Nr12F, Nr13F, Nr14s and Nr15s.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmEkvationssystem : public Momentgenerator {
public:
    static constexpr int Moment = 15;

    frmEkvationssystem();

    // Guessing, substitution
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);

    // The addition method
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);

    // Graphical solution and its figures
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr13F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr15s(Byte Nr, const QString& Parameter, float Bredd);

    // Word problems
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
};

}  // namespace zok
