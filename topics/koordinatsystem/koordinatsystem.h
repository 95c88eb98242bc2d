#pragma once
// The generator of topic 40, number lines and coordinates: reading off and
// marking integers, fractions, tenths, hundredths and thousandths on number
// lines, the name of the origin, and reading off and plotting points in a
// coordinate system. Each exercise type NrN fills one slot; NrNF / NrNf draw
// its question figure and NrNs / NrNS its answer figure (the case of the
// letter means nothing). Every type but 25 gives its answer as the answer
// figure, drawn by the number line and the coordinate system of
// frmUtKoordinatsystem.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmKoordinatsystem : public Momentgenerator {
public:
    static constexpr int Moment = 40;

    frmKoordinatsystem();


    // Integers on number lines
    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr1s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3(Byte& Nr, bool Kort);
    void Nr3f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);

    // Fractions on a line from -3 to 3
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr5s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr6s(Byte Nr, const QString& Parameter, float BreddIn);

    // Tenths, on lines divided in tenths (7-10) and in fifths (11-14)
    void Nr7(Byte& Nr, bool Kort);
    void Nr7F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr7s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr8(Byte& Nr, bool Kort);
    void Nr8F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr8s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr9(Byte& Nr, bool Kort);
    void Nr9F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr9s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr10(Byte& Nr, bool Kort);
    void Nr10F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr10s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr11(Byte& Nr, bool Kort);
    void Nr11F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr11s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr12S(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr13(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr13s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr14(Byte& Nr, bool Kort);
    void Nr14F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr14s(Byte Nr, const QString& Parameter, float BreddIn);

    // Quarters (15, 16), hundredths (17-20) and thousandths (21-24)
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr15s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr16s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr17s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr18(Byte& Nr, bool Kort);
    void Nr18F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr18s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr19(Byte& Nr, bool Kort);
    void Nr19F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr19s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr20(Byte& Nr, bool Kort);
    void Nr20f(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr20s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr21(Byte& Nr, bool Kort);
    void Nr21F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr21s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr22(Byte& Nr, bool Kort);
    void Nr22F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr22S(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr23(Byte& Nr, bool Kort);
    void Nr23F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr23s(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr24(Byte& Nr, bool Kort);
    void Nr24F(Byte Nr, const QString& Parameter, float BreddIn);
    void Nr24s(Byte Nr, const QString& Parameter, float BreddIn);

    // Points in a coordinate system
    void Nr25(Byte& Nr, bool Kort);
    void Nr26(Byte& Nr, bool Kort);
    void Nr26F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr26S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr27(Byte& Nr, bool Kort);
    void Nr27f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr27s(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
