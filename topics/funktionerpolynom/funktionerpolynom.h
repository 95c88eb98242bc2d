#pragma once
// The generator of topic 23, polynomial functions (95 types): the function
// concept, value tables and the f(x) notation (types 1-3), values of linear
// and cubic functions (4-8), the meaning of f(a) = b (9-11), matching
// formulas with drawn graphs (12-18), values read off graphs (19-24), the
// sign of a function (25-29), zeros and extreme points read off graphs (32,
// 33, 41); the concepts of zeros, extreme points and monotonicity (30, 31,
// 34-40), zeros of linear, quadratic and cubic functions (42-49), the
// derivative (50-61) and sign studies with sign tables (62-71, text only;
// 71's graph is stored, not announced); domain and range (72-81), the
// second derivative (82-85), concavity and the graphs of f, f ' and f ''
// (86-89), extreme points read from f ' (90-93) and sketches of cubics (94,
// 95). The routing table in funktionerpolynom.cpp lists every type in
// order; a number without a route leaves the slot as it is.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmFunktionerPolynom : public Momentgenerator {
public:
    static constexpr int Moment = 23;

    frmFunktionerPolynom();

    // Function concept, value tables and notation
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);

    // Values of linear functions
    void Nr4(Byte& Nr, bool Kort);
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);

    // Values of cubic functions
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);

    // f(a) = b, solving f(x) = b, axis intersections
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);
    void Nr11(Byte& Nr, bool Kort);

    // Matching formulas with graphs
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr13(Byte& Nr, bool Kort);
    void Nr13s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr14(Byte& Nr, bool Kort);
    void Nr14s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr15s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18(Byte& Nr, bool Kort);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd);

    // Reading values off parabolas and cubics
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

    // Signs of a function
    void Nr25(Byte& Nr, bool Kort);
    void Nr25f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr25s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr26(Byte& Nr, bool Kort);
    void Nr26F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr26S(Byte Nr, const QString& Parameter, float Bredd);
    void Nr27(Byte& Nr, bool Kort);
    void Nr27s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr28(Byte& Nr, bool Kort);
    void Nr28f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr28s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr29(Byte& Nr, bool Kort);
    void Nr29s(Byte Nr, const QString& Parameter, float Bredd);

    // Zeros and extreme points read off graphs
    void Nr32(Byte& Nr, bool Kort);
    void Nr32F(Byte Nr, const QString& Parameter, float Bredd);
    // Never reached from a page (32 has no answer figure); kept for the
    // routing table.
    void Nr32s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr33(Byte& Nr, bool Kort);
    void Nr33F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr33s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr41(Byte& Nr, bool Kort);
    void Nr41F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr41s(Byte Nr, const QString& Parameter, float Bredd);

    // Concepts: zeros, extreme points, increasing and decreasing, global
    // and local maxima
    void Nr30(Byte& Nr, bool Kort);
    void Nr31(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);

    // The type of an extreme point
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);

    // Intercepts and zeros
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr45(Byte& Nr, bool Kort);
    void Nr46(Byte& Nr, bool Kort);
    void Nr47(Byte& Nr, bool Kort);
    void Nr48(Byte& Nr, bool Kort);
    void Nr49(Byte& Nr, bool Kort);

    // The derivative: concept, differentiating, values, slopes, tangents
    void Nr50(Byte& Nr, bool Kort);
    void Nr51(Byte& Nr, bool Kort);
    void Nr52(Byte& Nr, bool Kort);
    void Nr53(Byte& Nr, bool Kort);
    void Nr54(Byte& Nr, bool Kort);
    void Nr55(Byte& Nr, bool Kort);
    void Nr56(Byte& Nr, bool Kort);
    void Nr57(Byte& Nr, bool Kort);
    void Nr58(Byte& Nr, bool Kort);
    void Nr59(Byte& Nr, bool Kort);
    void Nr60(Byte& Nr, bool Kort);
    void Nr61(Byte& Nr, bool Kort);

    // Stationary points and sign tables of the derivative
    void Nr62(Byte& Nr, bool Kort);
    void Nr63(Byte& Nr, bool Kort);
    void Nr64(Byte& Nr, bool Kort);
    void Nr65(Byte& Nr, bool Kort);
    void Nr66(Byte& Nr, bool Kort);
    void Nr67(Byte& Nr, bool Kort);
    void Nr68(Byte& Nr, bool Kort);
    void Nr69(Byte& Nr, bool Kort);
    void Nr70(Byte& Nr, bool Kort);
    void Nr71(Byte& Nr, bool Kort);
    // The graph of 71's quartic; 71 announces no figure, so only a direct
    // figure request draws it.
    void Nr71f(Byte Nr, const QString& Parameter, float Bredd);

    // Domain and range
    void Nr72(Byte& Nr, bool Kort);
    void Nr72f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr73(Byte& Nr, bool Kort);
    void Nr74(Byte& Nr, bool Kort);
    void Nr74f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr75(Byte& Nr, bool Kort);
    void Nr75f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr76(Byte& Nr, bool Kort);
    void Nr76f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr77(Byte& Nr, bool Kort);
    // 77's answer figure.
    void Nr77f(Byte Nr, const QString& Parameter, float Bredd);

    // The range on a given domain (answer figures only)
    void Nr78(Byte& Nr, bool Kort);
    void Nr78s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr79(Byte& Nr, bool Kort);
    void Nr79s(Byte Nr, const QString& Parameter, float Bredd);

    // The range of a cubic on an interval by calculation
    void Nr80(Byte& Nr, bool Kort);
    void Nr80s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr81(Byte& Nr, bool Kort);
    void Nr81s(Byte Nr, const QString& Parameter, float Bredd);

    // The second derivative
    void Nr82(Byte& Nr, bool Kort);
    void Nr83(Byte& Nr, bool Kort);
    void Nr84(Byte& Nr, bool Kort);
    void Nr85(Byte& Nr, bool Kort);

    // Concavity
    void Nr86(Byte& Nr, bool Kort);
    void Nr86s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr87(Byte& Nr, bool Kort);
    void Nr87f(Byte Nr, const QString& Parameter, float Bredd);

    // The graphs of f, f ' and f '' together
    void Nr88(Byte& Nr, bool Kort);
    void Nr88s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr89(Byte& Nr, bool Kort);
    void Nr89f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr89s(Byte Nr, const QString& Parameter, float Bredd);

    // Extreme points of f read from the graph of f '
    void Nr90(Byte& Nr, bool Kort);
    void Nr90f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr90s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr91(Byte& Nr, bool Kort);
    void Nr91f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr91s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr92(Byte& Nr, bool Kort);
    void Nr92f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr92s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr93(Byte& Nr, bool Kort);

    // Sketching cubics with given symmetry
    void Nr94(Byte& Nr, bool Kort);
    void Nr94s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr95(Byte& Nr, bool Kort);
    void Nr95s(Byte Nr, const QString& Parameter, float Bredd);

    // Reached by no exercise number (public, without a route): the
    // templates 96-99, the test exercise 100 and its figure, and a figure
    // of one straight line "k£m".
    void Nr96(Byte& Nr, bool Kort);
    void Nr97(Byte& Nr, bool Kort);
    void Nr98(Byte& Nr, bool Kort);
    void Nr99(Byte& Nr, bool Kort);
    void Nr100(Byte& Nr, bool Kort);
    void Nr100f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr102f(Byte Nr, const QString& Parameter, float Bredd);
};

}  // namespace zok
