// Values of integrals: a linear integrand (19), the whole area under a
// parabola (20) and over an interval (21), a cubic integrand whose value is
// often negative (22), one fixed expression (26) and the area under the
// parabola by the area function (31). Every shown value is computed in
// hundredths from whole numbers.

#include "topics/integraler/integraler.h"
#include "topics/integraler/integraler_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using namespace integraler;

namespace {

constexpr const char* kNivåer = "Ns3ytSTYE";
constexpr Uppgiftshuvud kNr19 = Huvudet(181025, "Ber. linjär integral m intervall  ", kNivåer, 4, "C",
                                        "Givet en integral med en linjär funktion. Intergralen har gränser åt båda "
                                        "hållen. Enkel träning på de olika stegen vid uträkningen av integralen.",
                                        false, false);
constexpr Uppgiftshuvud kNr20 = Huvudet(171230, "Ber. hela A under upponervänd parabel  ", kNivåer, 4, "C",
                                        "Beräkna arean under en upp- och nervänd parabel och x-axeln. Grafen går "
                                        "genom origo. fyra varianter kan slumpas. Svaret blir ett heltal. ",
                                        true, false);
constexpr Uppgiftshuvud kNr21 = Huvudet(171230, "Ber. A på intervall under  parabel  ", kNivåer, 4, "C",
                                        "Beräkna arean på ett intervall under en upp- och nervänd parabel och "
                                        "x-axeln. Grafen går genom origo. Svaret blir ett exakt decimaltal. ",
                                        true, false);
constexpr Uppgiftshuvud kNr22 = Huvudet(180118, "Beräkna värde integral grad 3  ", kNivåer, 4, "C",
                                        "Beräkna värdet av en integral av tredje graden utan x-tvåterm. Slumpvis "
                                        "även negativa svar.  ",
                                        false, false);
constexpr Uppgiftshuvud kNr26 = Huvudet(180116, "Integrera ett uttryck integraltecken  ", "s3ytSTYEN", 0, "BTC",
                                        "Gränsvärdesumman skrivs normalt med integraltecken.  ", false, false);
constexpr Uppgiftshuvud kNr31 = Huvudet(171230, "Ber intervall under upponer parabel  ", kNivåer, 4, "C",
                                        "Beräkna med integral arean på ett intervall under under en upp och ner "
                                        "vänd parabel och x-axeln. ",
                                        true, false);

// Both take whole hundredths, so 4350 stands for 43.5; the callers compute in that unit to the
// last step, which keeps rounding out of the sums.
QString H2(long h) { return Hundradelar(h, 2); }
QString H3(long h) { return Hundradelar(h, 3); }

// "f(x) = a·x² + b·x" of row P.
QString Parabeltext(const Parabel& P) { return Txt(H3(P.a), "x² + ", H3(P.b), "x"); }

// Types 20, 21 and 31 share this question; rad2 is the line that sets the task.
QString Parabelfråga(const Parabel& P, const char* rad2) {
    return Txt("Du ser en del av grafen till #f(x) = ", Parabeltext(P), "# ", NyRad(), rad2, NyRad());
}

}  // namespace

void frmIntegraler::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    // b is at least a + 2, so the limits never coincide, and m differs from k.
    const long a = SH(2, 4), b = SH(a + 2, 9), k = SH(2, 5), m = SH(3, 7, k);
    // The primitive's terms at b (P) and a (Q) in hundredths: k·x²/2 becomes 50·k·x² and m·x
    // becomes 100·m·x. a = 2, b = 5, k = 3, m = 4 gives 3750 + 2000 - 600 - 800 = 4350, that is
    // 43.5.
    const long P1 = 50 * k * b * b, P2 = 100 * b * m, Q1 = 50 * k * a * a, Q2 = 100 * a * m;
    const long V = P1 + P2 - Q1 - Q2;
    const QString integral = Txt("#È", a, "£", b, "@(", k, "x + ", m, ")dx");
    const QString fråga = Txt("Beräkna värdet av följande integral. ", NyRad(), "# # ", NyRad(), integral, " # ",
                              NyRad());
    const QString svar = Txt("ÓSvar: Värdet är ", H2(V), "Ò  ", NyRad());
    // Shows the same numbers step by step: the primitive in brackets, the limits put in, the four
    // terms and the two sums. PrimitivTerm gets the integrand's coefficient as numerator and
    // denominator and its exponent, so k, 1, x, 1 means the term kx.
    const QString lösning =
        Txt("# # ", NyRad(), integral, " = #", NyRad(), "# # ", NyRad(), "(Primitiva funktionen: )", NyRad(), "#[",
            PrimitivTerm(k, 1, QStringLiteral("x"), 1), " + ", PrimitivTerm(m, 1, QStringLiteral("x"), 0), " ]",
            a, "£", b, "@  = # ", NyRad(), "# # ", NyRad(), "(", H2(50 * k), "·", b, "·", b, " + ", m, "·", b,
            ") - ", NyRad(), "(", H2(50 * k), "·", a, "·", a, " + ", m, "·", a, ") = ", NyRad(), "(", H2(P1), " + ",
            H2(P2), ") - (", H2(Q1), " + ", H2(Q2), ") = ", NyRad(), H2(P1 + P2), " - ", H2(Q1 + Q2), "  = ",
            NyRad(), H2(V), NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 91);
}

void frmIntegraler::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const long v = SH(1, 4);
    const Parabel& P = *Parabelrad(v);
    // a3 and b2 are the primitive's coefficients in hundredths. The lower limit is 0, where both
    // terms vanish, so the value at t is the whole area; that is the "- 0" in the solution.
    const long t = P.t, A3 = t * t * t * P.a3, B2 = t * t * P.b2;
    const QString svar = Txt("ÓSvar: ", "Arean är ", H3(A3 + B2), " AeÒ ", NyRad());
    const QString lösning =
        Txt("# # ", NyRad(), "#È0£", t, "@(", Parabeltext(P), ") = #", NyRad(), "# # ", NyRad(), "#[", H3(P.a3),
            "x³ + ", H3(P.b2), "x²]0£", t, "@  = # ", NyRad(), "# # ", NyRad(), "#(", H3(P.a3), "·", t, "·", t, "·",
            t, " + ", H3(P.b2), "·", t, "·", t, ")  - 0 = # ", NyRad(), H3(A3), " + ", H3(B2), " = ", NyRad(),
            H3(A3 + B2), NyRad(), svar);
    SkrivUppgift(Nr, Parabelfråga(P, "Beräkna markerade områdets area med hjälp av integral. "), lösning, svar, 0,
                 91);
    // The order is t, then v: Arealfigur takes the end of the hatching from field 1 and the row
    // from field 2.
    Plats(Nr).FigurParameter = Txt(t, "£", v);
}

void frmIntegraler::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const long v = SH(1, 4);
    const Parabel& P = *Parabelrad(v);
    // The interval is 2 wide. Where the parabola ends at t = 4, l stops at 2 so that u is at most
    // 4; the other rows let u reach 5.
    const long l = P.t == 4 ? SH(1, 2) : SH(1, 3), u = l + 2;
    // U is the primitive at u, L at l, split into cubic and quadratic terms because the solution
    // shows them one by one before adding.
    const long U3 = u * u * u * P.a3, U2 = u * u * P.b2, L3 = l * l * l * P.a3, L2 = l * l * P.b2;
    const long W = U3 + U2 - L3 - L2;
    const QString lösning =
        Txt("# # ", NyRad(), "#È", l, "£", u, "@(", Parabeltext(P), ") = #", NyRad(), "# # ", NyRad(), "#[",
            H3(P.a3), "x³ + ", H3(P.b2), "x²]", l, "£", u, "@  = # ", NyRad(), "# # ", NyRad(), "#(", H3(P.a3), "·",
            u, "·", u, "·", u, " + ", H3(P.b2), "·", u, "·", u, ")  -  # ", NyRad(), "#(", H3(P.a3), "·", l, "·", l,
            "·", l, " + ", H3(P.b2), "·", l, "·", l, ")  =  # ", NyRad(), "# # ", NyRad(), "#(", H3(U3), " + ",
            H3(U2), ") - (", H3(L3), " + ", H3(L2), ") #", NyRad(), "#", H3(U3 + U2), " - ", H3(L3 + L2), " = #",
            NyRad(), H3(W), NyRad(), "ÓSvar: ", "Arean är  ", H3(W), " AeÒ ", NyRad());
    SkrivUppgift(Nr, Parabelfråga(P, "Beräkna markerade områdets area med hjälp av integral. "), lösning,
                 Txt("ÓSvar: Arean är ", H3(W), " AeÒ ", NyRad()), 0, 91);
    Plats(Nr).FigurParameter = Txt(P.t, "£", v, " £", l, "£", u);
}

void frmIntegraler::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const long p = SH(3, 6), q = SH(2, 5, p);
    // a is negative and b positive, and b never equals |a|. With equal distances the odd terms x³
    // and px would cancel and leave just the constant's part.
    const long c = SH(1, 3), b = SH(1, 3, c), a = -c;
    // 25·b^4, 50·p·b² and 100·q·b are the primitive's terms in hundredths. For p = 3, q = 2, a =
    // -1, b = 2: Fb = 400 + 600 - 400 = 600, Fa = 25 + 150 + 200 = 375 and V = 225, that is 2.25.
    const long B4 = 25 * b * b * b * b, B2 = 50 * p * b * b, B1 = 100 * b * q;
    const long A4 = 25 * a * a * a * a, A2 = 50 * p * a * a, A1 = 100 * q * a;
    const long Fb = B2 + B4 - B1, Fa = A2 + A4 - A1, V = Fb - Fa;
    const QString I = Txt("x^3» + ", p, "x - ", q, " ");
    const QString fråga = Txt("Beräkna värdet av den här integralen:  ", NyRad(), "#È", a, "£", b, "@(", I, ")dx# ",
                              NyRad());
    const QString X = QStringLiteral("x");
    // A1 is negative because a is, so the second bracket shows + and -A1, where the first shows -
    // and B1.
    QString lösning =
        Txt("# # ", NyRad(), "#È", a, "£", b, "@(", I, ")dx# = ", NyRad(), "# # ", NyRad(), "#[",
            PrimitivTerm(1, 1, X, 3), " + ", PrimitivTerm(p, 1, X, 1), " - ", PrimitivTerm(q, 1, X, 0), "]", a, "£",
            b, "@# ", NyRad(), "# # ", NyRad(), "#(", H3(B4), " + ", H3(B2), " - ", H3(B1), ") - # ", NyRad(), "#(",
            H3(A4), " + ", H3(A2), " + ", H3(-A1), ") = # ", NyRad(), "# # ", NyRad(), "#", H3(Fb), " - ", H3(Fa),
            " = ", H3(V), "# ", NyRad(), "ÓSvar: Värdet är ", H3(V), " Ò ", NyRad());
    // The note on negative values is added just when this draw gave one.
    if (V < 0) lösning += Txt("(Värdet på en integral kan även bli negativt eller noll.) ", NyRad());
    lösning += NyRad();
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar: Värdet är ", H3(V), "Ò ", NyRad()), 0, 91);
}

void frmIntegraler::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    // The text holds no sum sign: the sum tables stay as the other
    // exercises left them (writing "a" and "b" into them put those limits
    // on every later exercise's sum sign).
    const QString svar = PrimitivTerm(2, 3, QStringLiteral("x"), 2);
    // The primitive of 2x²/3 serves as both solution and answer; the integrand in the text and the
    // arguments of PrimitivTerm are written separately and have to agree.
    SkrivUppgift(Nr, Txt("Integrera: ", NyRad(), "#ß2÷3¶ x^2» # "), svar, svar, 0, 91);
}

void frmIntegraler::Nr31(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr31)) return;
    const long v = SH(1, 4);
    const Parabel& P = *Parabelrad(v);
    const long t = P.t;
    // The same sum as A3 + B2 in Nr20, here reached through F(x) and A(t) without an integral sign
    // in the solution.
    const long A = t * t * t * P.a3 + t * t * P.b2;
    // The answer row switches its bold off; the figure is type 20's.
    const QString svar = Txt("ÓSvar: ", "Arean är ", H3(A), " AeÒ ", NyRad());
    const QString lösning = Txt("#F(x) = ", H3(P.a3), "x³ + ", H3(P.b2), "x²# ", NyRad(), "#A(", t, ") = ",
                                H3(P.a3), "·", t, "·", t, "·", t, " + ", H3(P.b2), "·", t, "·", t, "# ", NyRad(), svar);
    SkrivUppgift(Nr, Parabelfråga(P, "Beräkna markerade områdets area. "), lösning, svar, 0, 91);
    // Same field order as in Nr20, since both figures go through Arealfigur.
    Plats(Nr).FigurParameter = Txt(t, "£", v);
}

namespace {

// The parabola of row v (field 2) hatched from 0 to one step short of t
// (field 1), or over [l, u] (fields 3 and 4).
void Arealfigur(const QString& Parameter, float Bredd, bool intervall) {
    const Figurdata f(Parameter);
    const Parabel* P = Parabelrad(f.TalSomHeltal(2));
    // Seven steps make one unit, so 7·l and 7·u are the limits themselves. The other branch ends
    // at 7·t - 1, just before the parabola meets the axis at t, where a line would have no height.
    if (intervall)
        Parabelruta(Bredd, P, 7 * f.TalSomHeltal(3), 7 * f.TalSomHeltal(4));
    else
        Parabelruta(Bredd, P, 0, 7 * f.TalSomHeltal(1) - 1);
}

}  // namespace

void frmIntegraler::Nr20f(Byte, const QString& Parameter, float Bredd) { Arealfigur(Parameter, Bredd, false); }
void frmIntegraler::Nr21F(Byte, const QString& Parameter, float Bredd) { Arealfigur(Parameter, Bredd, true); }
// Nr31's string has two fields, so it must use the branch that does not read fields 3 and 4.
void frmIntegraler::Nr31F(Byte, const QString& Parameter, float Bredd) { Arealfigur(Parameter, Bredd, false); }

}  // namespace zok
