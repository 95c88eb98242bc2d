#pragma once
// The generator of topic 39, the clock and time: reading analogue and digital
// clocks (1-13), drawing and writing the time (14-23), hours, minutes and
// seconds (24-34), days, weeks, months, quarters and years (35-41) and time
// differences (42, 43). The clock figures are drawn by the diagram window's
// clock face and digital display from a "timme£minut" string.
//
// Exercise 44 runs the mixed-units topic's exercise 8. The window's own
// swimming-race exercise would be reached by no number and is not here.
//
// A figure request for a type without figures does nothing (it does not
// generate the slot anew, which would part the question from its answer).

#include "core/generator.h"

#include <QString>

namespace zok {

class frmKlockan : public Momentgenerator {
public:
    static constexpr int Moment = 39;

    frmKlockan();


    // Minutes in an hour and its parts
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    // Reading an analogue clock (4-8) and a digital clock (9-13)
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    // Drawing the hands (14-18) and writing a digital time (19-23)
    void Nr14(Byte& Nr, bool Kort);
    void Nr15(Byte& Nr, bool Kort);
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr23(Byte& Nr, bool Kort);
    // Hours, minutes and seconds
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    // Calendar units
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);
    // Time differences
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    // The swimming race "Simhallen: Vem vann verkligen?": the mixed-units
    // topic's exercise, written by it. Number 44 runs another exercise of
    // that topic, so no number reaches this one.
    void Nr44(Byte& Nr, bool Kort);

    // The figure bodies: a clock face with the hands of "timme£minut" (-1
    // leaves a hand out), a digital display of it, the empty display.
    void AnalogFigur(Byte Nr, const QString& Parameter, float Bredd);
    void DigitalFigur(Byte Nr, const QString& Parameter, float Bredd);
    void TomDisplay(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
