// The vertex and the zeros by calculation: the other zero from one zero and
// the vertex (8), the vertex from the equation and both zeros (9), the
// vertex of a parabola through the origin by factorising (10) and the zeros
// by the pq-formula (11); Nr24 and Nr22/Nr22S are older methods.

#include "topics/andragradskurvan/andragradskurvan.h"
#include "topics/andragradskurvan/andragradskurvan_intern.h"

#include "core/figurdata.h"
#include "core/slump.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"

#include <cmath>
#include <cstdlib>
#include <vector>

namespace zok {

using namespace andragradskurvan;

namespace {

const QString kX = QStringLiteral("x");
const QString kX2 = QStringLiteral("²");

// "(v)" for a negative whole number, else its digits.
QString X(long v) { return v < 0 ? MedParentes(v) : Txt(v); }

// A number with a decimal comma and the decimals it has (at most two).
QString Dec(double v) { return TalTillSträng(v, 2, false); }

// For rows built without their own # marks, as in Nr9. The rows in Nr10 already carry them and are
// therefore added without this function.
QString Rad(const QString& s) { return Txt("#", s, "# ", NyRad()); }

}  // namespace

constexpr Uppgiftshuvud kNr8 = Huvudet(
    150721, "Givet ett nollst. o vändp. Andra nollst.?  ", "S123sytYTE", 4, "C", false,
    "Givet koordinaterna för en parabels ena nollställe och vändpunkt. A/ Har den max eller min? B/ Ge en punkt "
    "till på parabeln. ",
    false, false, false);

// The left zero A and the vertex's x value B are drawn, and the right zero C is the mirror image
// of A in B. The pupil is given one of the zeros and finds the other by the same reflection.
void frmAndragradsKurvan::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    long A, B;
    // A zero straight under the vertex (both 41) is no parabola: drawn again.
    do {
        A = SH(23, 41);
        B = SH(41, 60);
    } while (A == B);
    // C lies as far to the right of B as A lies to the left: A = 30 and B = 50 give C = 70. Since
    // A < B after the loop, the order is A, B, C.
    const long C = 2 * B - A;
    const long n = SH(1, 2);
    // D is at least 14 in size before it gets its sign, so the vertex is clearly above or below
    // the x axis and the test D > 0 further down is enough to tell a maximum from a minimum.
    long D = SH(14, 39);
    if (n == 1) D = -D;
    const long s = SH(1, 2);
    // Z is the zero given in the question and O the one asked for. d is positive whichever is
    // given: with A = 30, B = 50 and C = 70, s = 1 gives 70 - 50 = 20 and 50 - 20 = 30, while s =
    // 2 gives 50 - 30 = 20 and 50 + 20 = 70.
    const long Z = s == 1 ? C : A, O = s == 1 ? A : C, d = B - A;
    const QString fråga = Txt("En parabel går genom punkten ", Talpar(Z, 0), " och har vändpunkt i ", Talpar(B, D),
                              ". ", NyRad(), "ÓA/Ò Har parabeln max- eller min-punkt?", NyRad(),
                              "ÓB/Ò Ge en tredje punkt, som också ligger på grafen. ", NyRad(), "Motivera dina svar. ",
                              NyRad(), NyRad());
    const QString RA =
        D > 0 ? QStringLiteral("ÓA/Ò Vändpunktens y-koordinat ligger över nollstället. Grafen har ÓmaxpunktÒ. ")
              : QStringLiteral("ÓA/Ò Vändpunktens y-koordinat ligger under nollstället. Grafen har ÓminpunktÒ. ");
    const QString RB = Txt("ÓB/ Punkten ", Talpar(O, 0), "Ò ligger också på grafen. ");
    const QString lösning =
        Txt("I punkten ", Talpar(Z, 0), " har grafen ett nollställe på x-axeln. ", NyRad(), RA, NyRad(),
            "Vändpunktens x-koordinat visar var symmetriaxeln träffar x-axeln. ", NyRad(),
            "Avstånd till nollstället ", "#", s == 1 ? Txt(C, " - ", B) : Txt(B, " - ", A), " = ", d, "# ", NyRad(),
            "Andra nollställets x-koordinat ", "#", s == 1 ? Txt(B, " - ", d, " = ", A) : Txt(B, " + ", d, " = ", C),
            "# ", NyRad(), RB, NyRad());
    const QString svar = Txt("ÓSvar:Ò ", RA, NyRad(), RB, NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 78);
}

constexpr Uppgiftshuvud kNr9 =
    Huvudet(150722, "Ekv. och nollställen givna. Ber. vändp. ", "S123sytYTE", 5, "C", false,
            "Givet ekvationen för en parabel och dess nollställen. Beräkna koordinaterna för parabelns vändpunkt  ",
            false, false, false);

// Draws two zeros of opposite signs and builds the equation from them, either as x² + px + q or
// with all signs turned. The working is put together by hand in four variants, so that signs and
// parentheses read correctly for each combination of form and sign of the vertex's x value.
void frmAndragradsKurvan::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    long x1, x2;
    // An even sum makes the vertex's x value whole. The absolute value of x1 is left out for x2,
    // so the sum is not 0 either, and there is an x term in the equation. Comparing the remainder
    // with 0 works for negative sums too, where an odd one gives -1.
    do {
        x1 = SH(-8, -2);
        x2 = SH(2, 8, std::labs(x1));
    } while ((x1 + x2) % 2 != 0);
    const long F = SH(1, 2);
    // p and q come from (x - x1)·(x - x2). q is negative because the zeros have opposite signs,
    // and p = -2·xv has the opposite sign to xv; the row texts below depend on both. Zeros -6 and
    // 2 give p = 4, q = -12 and xv = -2.
    const long p = -(x1 + x2), q = x1 * x2, xv = (x1 + x2) / 2;
    const long y1 = xv * xv + p * xv + q;
    // Turning all the signs in the equation keeps the zeros and mirrors the curve in the x axis,
    // so only the sign of the height changes. For zeros -6 and 2 it is -16 when F is 1 and 16 for
    // 12 - 4x - x².
    const long yv = F == 1 ? y1 : -y1;
    const QString E = F == 1 ? Ekvation(1, kX, kX2, float(p), kX, {}, float(q), {}, {})
                             : Ekvation(float(-q), {}, {}, float(-p), kX, {}, -1.f, kX, kX2);
    const QString fråga = Txt("Parabeln ", "#y = ", E, "# ", " har nollställena ", Talpar(x1, 0), " och ",
                              Talpar(x2, 0), " ", NyRad(), "Beräkna vändpunktens koordinater.", NyRad());
    const QString Xs = X(xv);
    // Absolute values, for use where the row text writes the sign itself. Xs already has
    // parentheses when xv is negative, and xx is a square and needs none.
    const long P = std::labs(p), Q = std::labs(q), R = std::labs(p * xv), xx = xv * xv;
    std::vector<QString> rader;
    // Here p is negative, so the x term is written as a minus followed by P. Zeros -2 and 6 give
    // 2·2 - 4·2 - 12 and then 4 - 8 - 12.
    if (F == 1 && xv > 0) {
        rader = {Txt("y =  ", Xs, "·", Xs, " - ", P, "·", Xs, " - ", Q), Txt("y =  ", xx, " - ", R, " - ", Q)};
    } else if (F == 1) {
        // Here p is positive and xv negative, so an extra row shows the negative product in
        // parentheses before the signs are merged: (-2)·(-2) + 4·(-2) - 12, then 4 + (-8) - 12,
        // then 4 - 8 - 12.
        rader = {Txt("y =  ", Xs, "·", Xs, " + ", p, "·", Xs, " - ", Q),
                 Txt("y =  ", xx, " + (", p * xv, ") - ", Q), Txt("y =  ", xx, " - ", R, " - ", Q)};
    } else if (xv > 0) {
        // In the turned form the constant is +Q and the x coefficient -p is positive. Zeros -2 and
        // 6 give 12 + 4·2 - 2·2 and then 12 + 8 - 4.
        rader = {Txt("y =  ", Q, " + ", P, "·", Xs, " - ", Xs, "·", Xs), Txt("y =  ", Q, " + ", R, " - ", xx)};
    } else {
        // Minus a negative product becomes plus, which again takes a row of its own: 12 - 4·(-2) -
        // (-2)·(-2), then 12 - (-8) - 4, then 12 + 8 - 4.
        rader = {Txt("y =  ", Q, " - ", p, "·", Xs, " - ", Xs, "·", Xs), Txt("y =  ", Q, " - (", p * xv, ") - ", xx),
                 Txt("y =  ", Q, " + ", R, " - ", xx)};
    }
    rader.push_back(Txt("y = ", yv));
    const QString svarsrad = Txt("ÓSvar:Ò Vändpunktens koordinater #är Ó", Talpar(xv, yv), "Ò# ");
    QString lösning = Txt("Symmetrilinjens x-koordinat ligger mitt emellan nollställena (medelvärdet). ", NyRad(),
                          "#ß", x1, " + ", x2, "÷", "2", "¶ = ", TalTillSträng(double(xv), 1, false), "# ", NyRad(),
                          "x-koordinaten för vändpunkten #är alltså ", xv, ".# ", NyRad(),
                          "y-koordinaten för vändpunkten fås från parabelns ekvationen. ", NyRad());
    for (const QString& r : rader) lösning += Rad(r);
    lösning += Txt(svarsrad, NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(svarsrad, NyRad()), 0, 85);
}

constexpr Uppgiftshuvud kNr10 =
    Huvudet(150723, "Beräkna vändpunkten på y = 6x - x² ", "S123sytYTE", 4, "C", false,
            "Givet en ekvationen med x²-term och en x-term med jämn koefficient. Uppgift beräkna vändpunktens "
            "koordinater. ",
            false, false, false);

// The coefficient b is even, so the vertex lies at the whole number k or -k and its height is k²
// or -k². F picks how the equation is written; cases 1 and 3 are the same curve with the terms in
// different order, but need different factors and rows.
void frmAndragradsKurvan::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const long k = SH(2, 7), b = 2 * k, F = SH(1, 4);
    const long kk = k * k;
    QString E, faktor;
    long z1, z2, xv, yv;
    std::vector<QString> rader;
    switch (F) {
    // x² + bx has its zeros at -b and 0. With k = 3 the rows are (-3)·(-3) + 6·(-3), then 9 +
    // (-18), then 9 - 18, and the last line of the solution gives -9.
    case 1:
        E = Ekvation(1, kX, kX2, float(b), kX, {});
        faktor = Txt("#y = x·(x + ", b, ")", "# ");
        z1 = -b, z2 = 0, xv = -k, yv = -kk;
        rader = {Txt("#y = ", MedParentes(-k), "·", MedParentes(-k), " + ", b, "·", MedParentes(-k), "# "),
                 Txt("#y = ", kk, " + ", MedParentes(-2 * kk), "# "), Txt("#y = ", kk, " - ", 2 * kk, "# ")};
        break;
    case 2:
        E = Ekvation(1, kX, kX2, float(-b), kX, {});
        faktor = Txt("#y = x·(x - ", b, ")", "# ");
        z1 = 0, z2 = b, xv = k, yv = -kk;
        rader = {Txt("#y = ", k, "·", k, " - ", b, "·", k, "# "), Txt("#y = ", kk, " - ", 2 * kk, "# ")};
        break;
    // The x term is written first, so the product -2·k² leads and needs no parentheses: for k = 3
    // the second row is -18 + 9.
    case 3:
        E = Ekvation(float(b), kX, {}, 1.f, kX, kX2);
        faktor = Txt("#y = x·(", b, " + x )", "# ");
        z1 = -b, z2 = 0, xv = -k, yv = -kk;
        rader = {Txt("#y = ", b, "·", MedParentes(-k), " + ", MedParentes(-k), "·", MedParentes(-k), "# "),
                 Txt("#y = ", -2 * kk, " + ", kk, "# ")};
        break;
    // This is F = 4, the one form that opens downwards. Being the default branch, it also ensures
    // that the zeros and the vertex have values after the switch. For k = 3, 6x - x² gives 6·3 -
    // 3·3, then 18 - 9, and the vertex (3,9).
    default:
        E = Ekvation(float(b), kX, {}, -1.f, kX, kX2);
        faktor = Txt("#y = x·(", b, " - x )", "# ");
        z1 = 0, z2 = b, xv = k, yv = kk;
        rader = {Txt("#y = ", b, "·", k, " - ", k, "·", k, "# "), Txt("#y = ", 2 * kk, " - ", kk, "# ")};
        break;
    }
    const QString fråga = Txt("Bestäm vändpunktens koordinater på parabeln ", NyRad(), "#y = ", E, "# ", NyRad());
    const QString svarsrad = Txt("ÓSvar:Ò Vändpunktens koordinater #är Ó", Talpar(xv, yv), "Ò# ", NyRad());
    // In each case z1 is the smaller zero, so a negative one comes first in the mean and the
    // number after the plus sign is 0 or positive: -6 + 0 over 2 is -3.
    QString lösning = Txt("Ekvationen kan skrivas ", NyRad(), faktor, NyRad(), NyRad(),
                          "Nollställen (y blir noll) om #x = ", z1, " och om x = ", z2, "# ", NyRad(),
                          "x-koordinaten för vändpunkten är medelvärdet av dessa. ", NyRad(), "#ß", z1, " + ", z2,
                          "÷", "2", "¶ = ", xv, "# ", NyRad(), "Ekvationen ger y-koordinaten ", NyRad());
    for (const QString& r : rader) lösning += Txt(r, NyRad());
    lösning += Txt("#y = ", yv, "# ", NyRad(), svarsrad, NyRad());
    SkrivUppgift(Nr, fråga, lösning, svarsrad, 10, 85);
}

namespace {

struct PQ {
    long x1, x2, p, q;
    QString Ey, E0, rader;
};

// Two whole zeros, neither 0 nor opposite, the equations and the three rows
// of the pq-formula.
PQ DraPQ() {
    PQ d;
    d.x1 = SlumpaHeltal(-5, 5, 0);
    // Leaving out x1 keeps the two zeros different, so the root below is not 0. Leaving out -x1
    // keeps p from being 0, and neither zero being 0 keeps q from it. The texts here and in Nr24
    // choose signs for p and q without a case for zero.
    d.x2 = SlumpaHeltal(-5, 5, 0, d.x1, -d.x1);
    d.p = -(d.x1 + d.x2);
    d.q = d.x1 * d.x2;
    const QString lika = QStringLiteral("=");
    d.Ey = Ekvation(1, QStringLiteral("y"), {}, 0.f, lika, {}, 1.f, kX, kX2, float(d.p), kX, {}, float(d.q), {}, {});
    d.E0 = Ekvation(1, QStringLiteral("0"), {}, 0.f, lika, {}, 1.f, kX, kX2, float(d.p), kX, {}, float(d.q), {}, {});
    // The value under the root is the square of half the distance between the zeros, so the root
    // is whole or a half. Zeros -2 and 5 give p = -3 and q = -10: 2.25 + 10 = 12.25 with the root
    // 3.5, and 1.5 ± 3.5 leads back to 5 and -2. p²/4 ends in ,25 or is whole, so two decimals
    // show it exactly.
    const double halv = double(d.p) / 2, kvadrat = double(d.p) * double(d.p) / 4;
    // The first row puts the numbers straight into the formula, with a negative q in parentheses.
    // The second works out p/2 and its square and turns minus a negative q into plus. The third
    // takes the root. For q = -10 the end of the first row is - (-10) and of the second + 10.
    d.rader = Txt("#x¿1,2« = - ß", d.p, "÷2¶ ± ® (ß ", d.p, "÷2¶)^2» - ", d.q < 0 ? MedParentes(d.q) : Txt(d.q),
                  "¤# ", NyRad(), "#x¿1,2« = - ", d.p < 0 ? Txt("(", Dec(halv), ")") : Dec(halv), " ± ® ",
                  Dec(kvadrat), d.q < 0 ? Txt(" + ", std::labs(d.q)) : Txt(" - ", d.q), "¤# ", NyRad(),
                  "#x¿1,2« = ", Dec(-halv), " ± ", TalTillSträng(std::sqrt(kvadrat - double(d.q)), 2, false), "# ",
                  NyRad());
    return d;
}

}  // namespace

constexpr Uppgiftshuvud kNr11 =
    Huvudet(60, "y=x²-2x+5 Nollställen? ", "E3ystYSTN", 4, "C", false,
            "Löses i facit algebraiskt med pq-formeln när y satts lika med noll. Två olika heltalslösningar. ",
            false, false, true);

// The zeros were drawn before the equation was made, so x1 and x2 are written out as they are and
// not computed from the rows. They come in the order drawn; x1 can be the larger.
void frmAndragradsKurvan::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const PQ d = DraPQ();
    const QString fråga = Txt("Beräkna var grafen till följande ekvation (funktion) har sina nollställen. ", NyRad(),
                              "#", d.Ey, "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Nollställen #Ó(", d.x1, ",0)Ò och Ó(", d.x2, ",0)Ò# ", NyRad());
    const QString lösning =
        Txt("(Med nollställe menas en punkt, där grafen skär x-axeln, dvs där punktens y-koordinat är noll. ",
            NyRad(), "Lös alltså ekvationen) ", NyRad(), d.E0, " ", NyRad(), "pq-formeln ger ", NyRad(), NyRad(),
            d.rader, "#x¿1« = ", d.x1, "# ", NyRad(), "#x¿2« = ", d.x2, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 5, 16);
}

constexpr Uppgiftshuvud kNr24 =
    Huvudet(60, "y=x²-2x+5 Minpunkten? ", "E3ystYSTN", 4, "C", false,
            "I facit beräknas här först nollställena. x-värdet mitt emellan dessa är x-koordinaten för minpunkten. "
            "y-värdet fås ur ursprungliga ekvationen (funktionen). ",
            false, false, true);

void frmAndragradsKurvan::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const PQ d = DraPQ();
    // The mean may be a half and the height then ends in ,25. Zeros -2 and 5 give xm = 1.5 and ym
    // = 2.25 - 4.5 - 10 = -12.25.
    const double xm = double(d.x1 + d.x2) / 2;
    const double ym = xm * xm + double(d.p) * xm + double(d.q);
    const QString Xm0 = TalTillSträng(xm, 1, false);
    // The bare number is used as the result of the mean, while the form with parentheses goes into
    // the products, where a negative factor follows a multiplication dot or a sign.
    const QString Xm = xm < 0 ? Txt("(", Xm0, ")") : Xm0;
    // With an even sum both coordinates are whole and a comma can separate them. Otherwise both
    // have decimal commas and a semicolon is used: (1,5;-12,25).
    const bool hel = (d.x1 + d.x2) % 2 == 0;
    const QString svar = Txt("ÓSvar:Ò Minimipunkt #Ó(", TalTillSträng(xm, 2, false), hel ? "," : ";",
                             TalTillSträng(ym, 2, false), ")Ò# ", NyRad());
    const QString fråga = Txt("Beräkna var grafen till följande ekvation (funktion) har sin minimipunkt. ", NyRad(),
                              "#", d.Ey, "# ", NyRad());
    const QString lösning = Txt(
        "(Minimipunktens x-koordinat ligger i sidled mitt emellan kurvans nollställen.) ", NyRad(),
        "Nollställena (sätt y=0) ", NyRad(), "#", d.E0, "# ", NyRad(), d.rader, "#x¿1« = ", d.x1, "# och #",
        "x¿2« = ", d.x2, "# ", NyRad(), "Minimipunktens x-värde ", NyRad(), " #ß", d.x1, "+",
        d.x2 < 0 ? Txt("(", d.x2, ")") : Txt(d.x2), "÷2¶ = ", Xm0, "# ", NyRad(), "Minimipunktens y-värde ", NyRad(),
        " #y = ", Xm, "·", Xm, d.p > 0 ? Txt(" + ", d.p) : Txt(" - ", std::labs(d.p)), "·", Xm,
        d.q > 0 ? Txt(" + ", d.q) : Txt(" - ", std::labs(d.q)), "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 5, 15);
}

constexpr Uppgiftshuvud kNr22 = Huvudet(60, "Skissa y=x²-2x+5", "E3ystYSTN", 3, "C", true,
                                        "Träning på att ta ut talpar och skissa en andragradskurva. ", false, true,
                                        true);

void frmAndragradsKurvan::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const auto jämn = [](double v) { return std::nearbyint(v); };   // halves to the even neighbour
    float a;
    // With Rnd between 0 and 1 this gives tenths from -0.4 to 0.4, a flat curve that suits the
    // window. A small negative number rounds to -0.0, which also compares equal to 0 and is drawn
    // again.
    do a = float(jämn((Rnd() - 0.5) * 8) / 10);
    while (a == 0);
    double t;
    do t = jämn(6 * Rnd()) - 3;
    while (t == 0 || t == 1 || t == -1);
    // The t values left are ±2 and ±3. 2/13·10 is 1.54 and 3/13·10 is 2.31, and both round to 2,
    // so b is 0.2 or -0.2. It is not 0, which the choice between plus and minus in the question
    // relies on.
    const float b = float(jämn(t / 13 * 10) / 10);
    double c;
    do c = jämn(8 * Rnd()) - 4;
    while (c == 0 || c == 1 || c == -1);
    // a and c must have opposite signs. The product of the zeros, c/a, is then negative, so the
    // curve cuts the x axis once on each side of the y axis: a = 0.3 and c = 2 become 0.3 and -2.
    if ((a < 0 && c < 0) || (a > 0 && c > 0)) c = -c;
    const QString LF = QStringLiteral("\n");
    // a comes first and keeps its own sign. For b and c the sign is written as a separate
    // character with blanks, so their absolute values must be used to avoid a double minus.
    const QString fråga = Txt("Ta ut talpar och skissa kurvan (grafen) till ", LF, " #y = ", TalTillSträng(a, 1, false),
                              "x² ", b > 0 ? "+ " : "- ", TalTillSträng(std::fabs(b), 1, false), "x ",
                              c > 0 ? "+ " : "- ", TalTillSträng(std::fabs(c), 1, false), "#");
    std::vector<QString> par;
    for (int x = -6; x <= 6; ++x) {
        const float X0 = float(x);
        const float y = X0 * (X0 * a) + X0 * b + float(c);
        // The test is made on the value before rounding, so a y of 6.04 is dropped and not listed
        // as 6.
        if (std::fabs(y) > 6) continue;
        const double Y = Avrundat(y, 1);
        // A y value that is whole after rounding allows a comma between the coordinates; otherwise
        // a semicolon is needed beside the decimal comma. For 0.3x² + 0.2x - 2 the pairs include
        // (0,-2) and (1;-1,5).
        par.push_back(Txt("(", x, ÄrHeltal(Y) ? "," : ";", TalTillSträng(Y, 1, false), ")"));
    }
    QString P;
    for (std::size_t i = 0; i < par.size(); ++i) {
        P += par[i];
        if (i + 2 < par.size()) P += QStringLiteral(", ");
        else if (i + 2 == par.size()) P += QStringLiteral(" och ");
    }
    const QString svar = Txt("Exempel på punkter (avrundade y-värden) ", LF, P, " ", LF);
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
    // The coefficients are stored in the order a, b, c, which is the order Nr22S hands them on to
    // FunktionsKurva.
    Plats(Nr).FigurParameterSvar = Txt(Punkttext(a), "£", Punkttext(b), "£", Punkttext(float(c)));
}

void frmAndragradsKurvan::Nr22S(Byte, const QString& Parameter, float Bredd) {
    const Figurdata f(Parameter);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd); });
    penna([&] { k.FunktionsKurva(QStringLiteral("a"), Bredd, float(f.Tal(1)), float(f.Tal(2)), float(f.Tal(3))); });
}

}  // namespace zok
