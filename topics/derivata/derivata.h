#pragma once
// The generator of topic 7, derivatives. Types 1-4: secants and average
// slope on a drawn parabola (figures through the coordinate-system window),
// 5-10: the delta notation and the difference quotient, 11-14: average
// slope and rate of change of second- and third-degree functions, 15: a
// secant's second intersection with a parabola, 16 and 17: rate-of-change
// word problems; 18-22: the tangent, graphical derivation and secants
// approaching the tangent (figures); 23-25: numerical derivation; 26-30:
// f(a+h); 31-41: cancelling h, limits and the difference quotient; 42-44, 50-52,
// 57-59: the derivative by its definition for x², x³ and x^4; 45-47, 49,
// 53, 54, 56: the notation f '(x) and slopes from it; 60-68: the power
// rule for single terms and why the rules hold; 69, 70: derivation term by
// term; 71, 72: a power over a constant; 73, 74: k/x; 75-77: negative
// exponents; 48, 55: value tables of x, f(x) and f '(x); 78: four terms with
// negative exponents; 79-83: e^kx; 84-87: a^x. Each exercise type NrN fills one slot; the figure types
// leave their parabola and secant as "A£B£C£k£m" (question) and
// "A£B£C£k£m£xa£ya£xb£yb" (answer, with the secant's two points).
// The window's methods 179-190 and 189s are reached by no exercise number:
// they are called directly.

#include "core/generator.h"

#include <QString>

namespace zok {

class frmDerivata : public Momentgenerator {
public:
    static constexpr int Moment = 7;

    frmDerivata();

    // Secants and average slope on a drawn parabola
    void Nr1(Byte& Nr, bool Kort);
    void Nr2(Byte& Nr, bool Kort);
    void Nr3(Byte& Nr, bool Kort);
    void Nr4(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr1s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr3s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd);

    // The delta notation and the difference quotient
    void Nr5(Byte& Nr, bool Kort);
    void Nr6(Byte& Nr, bool Kort);
    void Nr7(Byte& Nr, bool Kort);
    void Nr8(Byte& Nr, bool Kort);
    void Nr9(Byte& Nr, bool Kort);
    void Nr10(Byte& Nr, bool Kort);

    // Average slope (positive x) and rate of change (negative x)
    void Nr11(Byte& Nr, bool Kort);
    void Nr12(Byte& Nr, bool Kort);
    void Nr13(Byte& Nr, bool Kort);
    void Nr14(Byte& Nr, bool Kort);

    // The second intersection of a secant
    void Nr15(Byte& Nr, bool Kort);

    // Word problems on the rate of change
    void Nr16(Byte& Nr, bool Kort);
    void Nr17(Byte& Nr, bool Kort);

    // The tangent and graphical derivation (figures through the
    // coordinate-system window)
    void Nr18(Byte& Nr, bool Kort);
    void Nr19(Byte& Nr, bool Kort);
    void Nr20(Byte& Nr, bool Kort);
    void Nr21(Byte& Nr, bool Kort);
    void Nr22(Byte& Nr, bool Kort);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr18s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr19F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr19s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr20f(Byte Nr, const QString& Parameter, float Bredd);
    void Nr20s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21F(Byte Nr, const QString& Parameter, float Bredd);
    void Nr21s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr22F(Byte Nr, const QString& Parameter, float Bredd);

    // Numerical derivation
    void Nr23(Byte& Nr, bool Kort);
    void Nr24(Byte& Nr, bool Kort);
    void Nr25(Byte& Nr, bool Kort);

    // f(a+h): x² in a value table, linear and quadratic functions
    void Nr26(Byte& Nr, bool Kort);
    void Nr27(Byte& Nr, bool Kort);
    void Nr28(Byte& Nr, bool Kort);
    void Nr29(Byte& Nr, bool Kort);
    void Nr30(Byte& Nr, bool Kort);

    // Cancelling h, limits as h approaches zero, the difference quotient
    void Nr31(Byte& Nr, bool Kort);
    void Nr32(Byte& Nr, bool Kort);
    void Nr33(Byte& Nr, bool Kort);
    void Nr34(Byte& Nr, bool Kort);
    void Nr35(Byte& Nr, bool Kort);
    void Nr36(Byte& Nr, bool Kort);
    void Nr37(Byte& Nr, bool Kort);
    void Nr38(Byte& Nr, bool Kort);
    void Nr39(Byte& Nr, bool Kort);
    void Nr40(Byte& Nr, bool Kort);
    void Nr41(Byte& Nr, bool Kort);

    // The derivative by its definition for x², x³, x^4: at a drawn number,
    // at x = a, and what the result at x = a tells
    void Nr42(Byte& Nr, bool Kort);
    void Nr43(Byte& Nr, bool Kort);
    void Nr44(Byte& Nr, bool Kort);
    void Nr50(Byte& Nr, bool Kort);
    void Nr51(Byte& Nr, bool Kort);
    void Nr52(Byte& Nr, bool Kort);
    void Nr57(Byte& Nr, bool Kort);
    void Nr58(Byte& Nr, bool Kort);
    void Nr59(Byte& Nr, bool Kort);

    // The notation f '(x), f '(a) and slopes of x² and x³
    void Nr45(Byte& Nr, bool Kort);
    void Nr46(Byte& Nr, bool Kort);
    void Nr47(Byte& Nr, bool Kort);
    void Nr49(Byte& Nr, bool Kort);
    void Nr53(Byte& Nr, bool Kort);
    void Nr54(Byte& Nr, bool Kort);
    void Nr56(Byte& Nr, bool Kort);

    // Value tables of x, f(x) and f '(x) for x² and x³
    void Nr48(Byte& Nr, bool Kort);
    void Nr55(Byte& Nr, bool Kort);

    // The pattern of the power rule, single terms and why the rules hold
    void Nr60(Byte& Nr, bool Kort);
    void Nr61(Byte& Nr, bool Kort);
    void Nr62(Byte& Nr, bool Kort);
    void Nr63(Byte& Nr, bool Kort);
    void Nr64(Byte& Nr, bool Kort);
    void Nr65(Byte& Nr, bool Kort);
    void Nr66(Byte& Nr, bool Kort);
    void Nr67(Byte& Nr, bool Kort);
    void Nr68(Byte& Nr, bool Kort);

    // Term by term: by the definition, and a polynomial by the rules
    void Nr69(Byte& Nr, bool Kort);
    void Nr70(Byte& Nr, bool Kort);

    // A power over a constant
    void Nr71(Byte& Nr, bool Kort);
    void Nr72(Byte& Nr, bool Kort);

    // The derivative of k/x
    void Nr73(Byte& Nr, bool Kort);
    void Nr74(Byte& Nr, bool Kort);

    // Negative exponents
    void Nr75(Byte& Nr, bool Kort);
    void Nr76(Byte& Nr, bool Kort);
    void Nr77(Byte& Nr, bool Kort);
    // The empty exercise of the negative exponents, reached by no exercise
    // number
    void Nr179(Byte& Nr, bool Kort);
    // Four terms of different kinds with negative exponents
    void Nr78(Byte& Nr, bool Kort);

    // e^kx, a·e^kx and e^kx over a constant
    void Nr79(Byte& Nr, bool Kort);
    void Nr80(Byte& Nr, bool Kort);
    void Nr81(Byte& Nr, bool Kort);
    void Nr82(Byte& Nr, bool Kort);
    void Nr83(Byte& Nr, bool Kort);

    // a^x, c·a^x, a^bx and c·a^bx
    void Nr84(Byte& Nr, bool Kort);
    void Nr85(Byte& Nr, bool Kort);
    void Nr86(Byte& Nr, bool Kort);
    void Nr87(Byte& Nr, bool Kort);

    // Reached by no exercise number: four empty templates (180-183), three
    // fixed test texts (186-188), the slope of a·x² at a point by the
    // definition (184), the derivative of x^n (185), the average slope of a
    // parabola through fixed points with its answer figure (189, 189s) and a
    // variant of type 14 (190)
    void Nr180(Byte& Nr, bool Kort);
    void Nr181(Byte& Nr, bool Kort);
    void Nr182(Byte& Nr, bool Kort);
    void Nr183(Byte& Nr, bool Kort);
    void Nr184(Byte& Nr, bool Kort);
    void Nr185(Byte& Nr, bool Kort);
    void Nr186(Byte& Nr, bool Kort);
    void Nr187(Byte& Nr, bool Kort);
    void Nr188(Byte& Nr, bool Kort);
    void Nr189(Byte& Nr, bool Kort);
    void Nr189s(Byte Nr, const QString& Parameter, float Bredd);
    void Nr190(Byte& Nr, bool Kort);
};

}  // namespace zok
