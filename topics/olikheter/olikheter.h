#pragma once
// The generator of topic 45, inequalities: reading and writing the signs,
// bounds, solving linear inequalities by moving terms and by dividing (the
// sign turned for a negative divisor), and word problems. Each exercise type
// NrN fills one slot; types 1-19 have no figure. The graphical types 20-30
// (regions, graphical solutions against the x-axis, a constant, a second
// line and a parabola) have question (NrNF) and answer (NrNs) figure
// methods that draw from the slot's figure data; 29 and 30 run only when
// asked for by number.

#include "core/generator.h"

#include <QString>

#include <vector>

namespace zok {

class frmOlikheter : public Momentgenerator {
public:
    static constexpr int Moment = 45;

    frmOlikheter();

    // 29 and 30 lie beyond the 28 types that the topic offers.
    std::vector<int> ExtraNummer() const override { return {29, 30}; }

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

    // Regions in a coordinate system
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr20s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr22F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr22S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr23F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr23s(Byte Nr, const QString& Parameter, float Bredd);
    // An empty coordinate system; no route reaches it.
    void Nr99F(Byte Nr, const QString& Parameter, float Bredd);

    // A line against the x-axis or a constant
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr24F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr24s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr26S(Byte Nr, const QString& Parameter, float Bredd);

    // Two lines
    void Nr27(Byte& Nr, bool Kort);
    void Nr27s(Byte Nr, const QString& Parameter, float Bredd);

    // A line against a parabola
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr28f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr28s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr29f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr29s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr30F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr30s(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
