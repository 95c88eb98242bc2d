#pragma once
// The generator of topic 21, linear functions: number pairs and value
// tables (types 1-6), solving for y (7, 8), lines drawn from their
// equations (9-11, answer figures), whether a point lies on a line (12-14),
// the slope from its definition, the staircase and estimates (15-18,
// 23-25), lines drawn with a given slope (19-22) and the slope formula
// (26, 27). Types 28-56 come later; their rows are not in the table yet, so
// those numbers run nothing.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmFunktionerLinjara : public Momentgenerator {
public:
    static constexpr int Moment = 21;

    frmFunktionerLinjara();

    // Rows 17 and 18 run their exercise method for a figure letter that is
    // none of "f", "F", "s", "S"; every other row goes through the table.
    void KörFrånFormuläret(int UppgiftIMomentetIn, int UtskriftsNummerIn, bool KortIn,
                           const QString& BildIn = {}, const QString& ParameterF = {},
                           const QString& ParameterS = {}, float Bredd = 0) override;

    // Number pairs and value tables
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);

    // Solving for y
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);

    // Lines drawn from equations
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr9s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr10s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr11s(Byte Nr, const QString& Parameter, float Bredd);

    // Does a point lie on the line
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);

    // The slope: definition, staircase method, estimates
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);

    // Drawing lines with a given slope
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr19s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr20s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr22S(Byte Nr, const QString& Parameter, float Bredd);

    // The slope formula
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr26S(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
