#pragma once
// The generator of topic 21, linear functions: number pairs and value
// tables (types 1-6), solving for y (7, 8), lines drawn from their
// equations (9-11, answer figures), whether a point lies on a line (12-14),
// the slope from its definition, the staircase and estimates (15-18,
// 23-25), lines drawn with a given slope (19-22) and the slope formula
// (26, 27), the slope from two points and the intercepts (28-32), k and m
// of y = kx + m (33-39), the equation of a drawn line (40), parallel lines
// (41, 42), equations from a point and the slope or two points (43-51),
// perpendicular lines (52-56) and the zero of y = kx + m (57, 58, outside
// the table).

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

    // The slope from two points, axis intercepts, k and m of y = kx + m
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr33s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);

    // The equation of a drawn line, parallel lines, a line from a point and
    // the slope, through two points, parallel through a point
    void Nr40(Byte& Nr, bool Kort);
    void Nr40F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr40s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr45(Byte& Nr, bool Kort);
    void Nr46(Byte& Nr, bool Kort);
    void Nr47(Byte& Nr, bool Kort);
    void Nr48(Byte& Nr, bool Kort);
    void Nr49(Byte& Nr, bool Kort);
    void Nr50(Byte& Nr, bool Kort);
    void Nr51(Byte& Nr, bool Kort);

    // Perpendicular lines
    void Nr52(Byte& Nr, bool Kort);
    void Nr52s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr53(Byte& Nr, bool Kort);
    void Nr54(Byte& Nr, bool Kort);
    void Nr55(Byte& Nr, bool Kort);
    void Nr56(Byte& Nr, bool Kort);

    // The zero of y = kx + m; no exercise number reaches these two.
    void Nr57(Byte& Nr, bool Kort);
    void Nr58(Byte& Nr, bool Kort);
};

}  // namespace zok
