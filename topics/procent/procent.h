#pragma once
// The generator of topic 47, percent: percent as hundredths, reading and
// marking squares, fractions and decimal form to and from percent, the
// percentage, the part and the whole, change, comparisons and percentage
// points. Each exercise type NrN fills one slot; NrNF / NrNf draw its
// question figure and NrNs its answer figure (grids of squares with some of
// them filled, and the part-whole-percent triangle).

#include "core/generator.h"

#include <QString>

#include <vector>

namespace zok {

class frmProcent : public Momentgenerator {
public:
    static constexpr int Moment = 47;

    frmProcent();

    // Percent as hundredths
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr6s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr7(Byte& Nr, bool Kort);
    void Nr7F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr7s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);

    // Fractions and words to percent
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);

    // Reading marked squares as percent
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18(Byte& Nr, bool Kort);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr19(Byte& Nr, bool Kort);
    void Nr19F(Byte Nr, const QString& Parameter, float Bredd);

    // Percent to fraction form
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);

    // Marking a percentage of squares
    void Nr24(Byte& Nr, bool Kort);
    void Nr24F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr24s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr28(Byte& Nr, bool Kort);
    void Nr28f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr28s(Byte Nr, const QString& Parameter, float Bredd);

    // Percent to decimal form
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);

    // Decimal form to percent
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);

    // Calculating the percentage
    void Nr41(Byte& Nr, bool Kort);
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr45(Byte& Nr, bool Kort);
    void Nr46(Byte& Nr, bool Kort);
    void Nr76(Byte& Nr, bool Kort);

    // Calculating the part
    void Nr47(Byte& Nr, bool Kort);
    void Nr48(Byte& Nr, bool Kort);
    void Nr49(Byte& Nr, bool Kort);
    void Nr50(Byte& Nr, bool Kort);
    void Nr51(Byte& Nr, bool Kort);
    void Nr52(Byte& Nr, bool Kort);
    void Nr53(Byte& Nr, bool Kort);
    void Nr54(Byte& Nr, bool Kort);
    void Nr55(Byte& Nr, bool Kort);

    // Calculating the whole
    void Nr56(Byte& Nr, bool Kort);
    void Nr57(Byte& Nr, bool Kort);
    void Nr58(Byte& Nr, bool Kort);

    // Increase, decrease and change; Nr77 is reached by no exercise number
    void Nr59(Byte& Nr, bool Kort);
    void Nr60(Byte& Nr, bool Kort);
    void Nr61(Byte& Nr, bool Kort);
    void Nr62(Byte& Nr, bool Kort);
    void Nr63(Byte& Nr, bool Kort);
    void Nr64(Byte& Nr, bool Kort);
    void Nr65(Byte& Nr, bool Kort);
    void Nr66(Byte& Nr, bool Kort);
    void Nr67(Byte& Nr, bool Kort);
    void Nr77(Byte& Nr, bool Kort);

    // Comparisons in percent, bare numbers and applications
    void Nr68(Byte& Nr, bool Kort);
    void Nr69(Byte& Nr, bool Kort);

    // Percentage points
    void Nr70(Byte& Nr, bool Kort);
    void Nr71(Byte& Nr, bool Kort);
    void Nr72(Byte& Nr, bool Kort);
    void Nr73(Byte& Nr, bool Kort);
    void Nr74(Byte& Nr, bool Kort);

    // Two shares of a whole compared in percentage points
    void Nr75(Byte& Nr, bool Kort);

    // The part-whole-percent triangle, reached by no exercise number
    void Nr170(Byte& Nr, bool Kort);
    void Nr170f(Byte Nr, const QString& Parameter, float Bredd);

    // 76 is answered beyond the topic's 75 offered types.
    std::vector<int> ExtraNummer() const override { return {76}; }

    // The word tables of types 2 and 3: an item (plural), the place where the
    // items are and a colour; "" for an index without an entry.
    static QString Sakord(double index);
    static QString Platsfras(double index);
    static QString Färgord(double index);
};

}  // namespace zok
