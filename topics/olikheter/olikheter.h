#pragma once
// The generator of topic 45, inequalities: reading and writing the signs,
// bounds, solving linear inequalities by moving terms and by dividing (the
// sign turned for a negative divisor), and word problems. Each exercise type
// NrN fills one slot; types 1-19 have no figure.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmOlikheter : public Momentgenerator {
public:
    static constexpr int Moment = 45;

    frmOlikheter();

    // The inequality signs
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);

    // Bounds
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);

    // Moving a number across the sign
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);

    // Moving a variable term across the sign
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);

    // Dividing by the coefficient
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);

    // Word problems
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
};

}  // namespace zok
