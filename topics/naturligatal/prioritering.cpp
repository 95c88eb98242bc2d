// The order of operations (19 to 27): a parenthesis first, two
// parentheses, many terms gathered into plus and minus terms, a product or
// a quotient before a sum or difference, all four operations, a number
// times or divided by a parenthesis, and the full rule. The worked solution
// rewrites the expression once per step and ends with the answer line.

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using naturligatal::kNivåer;

namespace {

const QChar LF(10);

// The same flag that picks the sign here also picks the arithmetic in the caller, so the printed
// expression and its answer cannot disagree. The blanks on both sides are part of the text, so
// callers join numbers directly to it.
const char* Tecken(bool minus) { return minus ? " - " : " + "; }

}  // namespace

// The title and description are fixed text that shows the shape of the exercise; the numbers are
// drawn anew inside the method and need not be able to match it. In type 26, for example, the
// parenthesis is worth at least 4, so the 6/(8-6) of its title cannot come up.
constexpr Uppgiftshuvud kNr19{.version = 60, .rubrik = "Beräkna 12-(3+7) ", .sökmärken = Sök(kNivåer, 6, "CH"),
                              .beskrivning = "En parentes skall alltid räknas ut först. "};
constexpr Uppgiftshuvud kNr20{.version = 60, .rubrik = "Beräkna 21+(7-3)-(6+2)", .sökmärken = Sök(kNivåer, 7, "C"),
                              .beskrivning = "Uppgift med två parenteser. "};
constexpr Uppgiftshuvud kNr21{.version = 60, .rubrik = "Beräkna 4-6+8-2+12+3", .sökmärken = Sök(kNivåer, 7, "CH"),
                              .beskrivning = "Reducera många termer. "};
constexpr Uppgiftshuvud kNr22{.version = 60, .rubrik = "Beräkna 12 - 3 · 2", .sökmärken = Sök(kNivåer, 7, "CH"),
                              .beskrivning = "Multiplikation räknas ut före minus och plus. "};
constexpr Uppgiftshuvud kNr23{.version = 60, .rubrik = "Beräkna 12 - 6 / 2", .sökmärken = Sök(kNivåer, 7, "CH"),
                              .beskrivning = "Division räknas ut före minus och plus. "};
constexpr Uppgiftshuvud kNr24{.version = 60, .rubrik = "Beräkna 20+12/2-6·3 ", .sökmärken = Sök(kNivåer, 8, "C"),
                              .beskrivning = "Uppgift där alla fyra räknesätten finns med. "};
constexpr Uppgiftshuvud kNr25{.version = 60, .rubrik = "Beräkna 6·(8-2)", .sökmärken = Sök(kNivåer, 6, "CH"),
                              .beskrivning = "Ett tal gånger en parentes med termer. "};
constexpr Uppgiftshuvud kNr26{.version = 60, .rubrik = "Beräkna 6/(8-6)", .sökmärken = Sök(kNivåer, 6, "CH"),
                              .beskrivning = "Ett tal dividerat med en parentes med termer. "};
constexpr Uppgiftshuvud kNr27{.version = 60, .rubrik = "Ber. 24 +6/(8-6)-3·(9-6) ", .sökmärken = Sök(kNivåer, 9, "C"),
                              .beskrivning = "Först parenteserna. Sedan Multiplikation och division. Sist addition "
                                             "och subtraktion "};

// Draws a number minus a parenthesis, with P as the value of the parenthesis and R as the answer.
// With A = 20, B = 7, C = 3 and a minus sign, the pupil sees 20 - (7 - 3), the solution shows 20 -
// 4 and the answer is 16.
void frmNaturligaTal::Nr19(Byte& Nr, bool Kort) {
    // When Huvud returns false the method ends here, before a number is drawn or an exercise is
    // written. The other types in this group start the same way.
    if (!Huvud(Nr, Kort, kNr19)) return;
    const int A = SlumpaHeltal(15, 25, 0);
    const int B = SlumpaHeltal(5, 8, 0);
    // C stays below B, so the parenthesis is at least 1 when it is a difference.
    const int C = SlumpaHeltal(2, B - 1, 0);
    const bool minus = SlumpaHeltal(0, 1, 2) == 1;
    // The largest parenthesis is 8 + 7 = 15 and the smallest A is 15, so R can reach 0 but not go
    // below it. Widening the range of B or lowering that of A would break this.
    const int P = minus ? B - C : B + C, R = A - P;
    const QString uttryck = Txt("#", A, " - (", B, Tecken(minus), C, ")# ");
    const QString svar = Txt("ÓSvar: ", R, "Ò ", LF);
    // The answer text is passed twice: as the last line of the worked solution and as the answer
    // on its own.
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), uttryck),
                 Txt("[Parentesen i ", NyRad(), uttryck, NyRad(), "räknas ut så det först blir] ", LF, "#", A, " - ",
                     P, "# ", NyRad(), svar),
                 svar, 1, 11);
}

// One parenthesis is added and the other subtracted. With A = 20, 7 and 3 in the first
// parenthesis, 6 and 2 in the second, k = 1 and m = 2, the expression is 20 - (7 + 3) + (6 - 2),
// the step is 20 - 10 + 4 and the answer is 14.
void frmNaturligaTal::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const int A = SlumpaHeltal(15, 25, 0);
    const int B = SlumpaHeltal(5, 8, 0);
    const int C = SlumpaHeltal(2, B - 1, 0);
    const int D = SlumpaHeltal(5, 8, B);
    const int E = SlumpaHeltal(2, D - 1, 0);
    const int k = SlumpaHeltal(0, 1, 2);
    const int m = SlumpaHeltal(1, 4, 0);
    // The four values of m cover the sign pairs inside the parentheses: 1 is plus and plus, 2 plus
    // and minus, 3 minus and plus, 4 minus and minus.
    const bool o1minus = k == 1, i1minus = m >= 3, i2minus = m == 2 || m == 4;
    const int P1 = i1minus ? B - C : B + C, P2 = i2minus ? D - E : D + E;
    // Each parenthesis lies between 1 and 15 and A is at least 15, so the answer is at least 1 in
    // both forms.
    const int R = o1minus ? A - P1 + P2 : A + P1 - P2;
    const QString uttryck = Txt("#", A, Tecken(o1minus), "(", B, Tecken(i1minus), C, ")", Tecken(!o1minus), "(", D,
                                Tecken(i2minus), E, ")# ");
    const QString steg = o1minus ? Txt("#", A, " - ", P1, " + ", P2, "#") : Txt("#", A, " + ", P1, " - ", P2, "#");
    const QString svar = Txt("ÓSvar: ", R, "Ò ", LF);
    SkrivUppgift(Nr, Txt("Beräkna ", LF, uttryck),
                 Txt("[Parenteserna i ", NyRad(), uttryck, NyRad(), "räknas ut så det först blir] ", LF, steg,
                     NyRad(), svar),
                 svar, 2, 11);
}

// The terms are split again (at most 101 splits in all) until the first two
// have opposite signs and there are two plus and two minus terms; the last
// split stands even if it does not. Either way the plus sum less the minus
// sum is the drawn sum.
void frmNaturligaTal::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const int n = SlumpaHeltal(5, 6, 9);
    const int T = SlumpaHeltal(2, 10, 0);
    // This is a reference to the shared helper state that is read after each DelaUppTal call
    // below; the parts are read from index 1 to n, not from 0.
    auto& delar = Hjälp().TalDelar;
    int plus = 0, minus = 0, S1 = 0, S2 = 0;
    for (int försök = 1;; ++försök) {
        DelaUppTal(T, n);
        // The counts and sums must start from zero for each split, or terms of a rejected split
        // would leak into the solution.
        plus = minus = S1 = S2 = 0;
        for (int i = 1; i <= n; ++i) {
            const int t = delar[i];
            if (t > 0) {
                ++plus;
                // S1 gathers the plus terms and S2 the sizes of the minus terms. For 4 - 6 + 8 - 2
                // + 3 they become 15 and 8, and the answer is 7.
                S1 += t;
            } else {
                ++minus;
                S2 -= t;
            }
        }
        // A negative product of the first two parts means that they have opposite signs.
        const bool bra = delar[1] * delar[2] < 0 && plus >= 2 && minus >= 2;
        if (bra || försök >= 101) break;
    }
    QString termer, plusDel, minusDel;
    for (int i = 1; i <= n; ++i) {
        const int t = delar[i];
        termer += Term(i == 1, t);
        QString& del = t > 0 ? plusDel : minusDel;
        if (!del.isEmpty()) del += "+";
        // Minus terms are written without their sign and joined with plus, because the solution
        // puts one minus in front of their whole parenthesis: (4+8+3) - (6+2).
        del += Heltalstext(std::abs(t));
    }
    const QString svar = Txt("#ÓSvar: ", S1 - S2, "Ò# ", LF);
    SkrivUppgift(Nr, Txt("Beräkna ", LF, "#", termer, "#"),
                 Txt("[Räkna ihop plustermer för sig och minustermer för sig] ", LF, "#(", plusDel, ") - (", minusDel,
                     ")# ", LF, "#", S1, " - ", S2, "# ", LF, svar),
                 svar, 3, 11);
}

// The product is worked out before the sum or difference. A = 25, B = 3, C = 4 with a minus sign
// gives 25 - 3 · 4, then 25 - 12, then 13.
void frmNaturligaTal::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const int A = SlumpaHeltal(21, 30, 0);
    const int B = SlumpaHeltal(2, 5, 0);
    const int C = SlumpaHeltal(2, 5, B);
    const bool minus = SlumpaHeltal(0, 1, 2) == 1;
    const int R = minus ? A - B * C : A + B * C;
    const QString uttryck = Txt("#", A, Tecken(minus), B, " · ", C, "# ");
    const QString svar = Txt("ÓSvar: ", R, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", LF, uttryck),
                 Txt("(Multiplikationen i ", NyRad(), uttryck, NyRad(), "skall utföras före ",
                     minus ? "subtraktionen " : "additionen ", "så det först blir) ", LF, "#", A, Tecken(minus),
                     B * C, ".# ", NyRad(), svar),
                 svar, 2, 11);
}

void frmNaturligaTal::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const int A = SlumpaHeltal(10, 22, 0);
    int B = 0, C = 0;
    // Redraws until the dividend B * C is below A. With A = 12, the pair 3 and 4 is rejected since
    // 12 is not below 12. The loop can end for every A, because 2 · 3 = 6 is below the smallest A,
    // 10.
    do {
        B = SlumpaHeltal(2, 5, 0);
        C = SlumpaHeltal(2, 5, B);
    } while (B * C >= A);
    const bool minus = SlumpaHeltal(0, 1, 2) == 1;
    const int R = minus ? A - B : A + B;
    // The dividend is printed as B * C, so the division by C comes out even and its quotient is B:
    // 15 - 12 / 4 has B = 3 and the answer 12.
    const QString uttryck = Txt("#", A, Tecken(minus), B * C, " / ", C, "# ");
    const QString svar = Txt("ÓSvar: ", R, "Ò");
    SkrivUppgift(Nr, Txt("Beräkna ", LF, uttryck),
                 Txt("(Divisionen i ", NyRad(), uttryck, NyRad(), "skall utföras före ",
                     minus ? "subtraktionen " : "additionen ", "så det först blir) ", LF, "#", A, Tecken(minus), B,
                     ".# ", NyRad(), svar),
                 svar, 2, 11);
}

// The answer can be 0 or below (form 2 or 3 with a subtracted product of 20
// and a small first number, as 15 + 2 - 20); the draws are kept as they are.
void frmNaturligaTal::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const int A = SlumpaHeltal(15, 22, 0);
    const int B = SlumpaHeltal(2, 5, 0);
    const int C = SlumpaHeltal(2, 5, B);
    const int D = SlumpaHeltal(2, 5, 0);
    const int E = SlumpaHeltal(2, 5, D);
    // The four forms after A are: 1 plus product minus quotient, 2 plus quotient minus product, 3
    // minus product plus quotient, 4 minus quotient plus product.
    const int f = SlumpaHeltal(1, 4, 0);
    const bool förstMinus = f >= 3;          // o1
    const bool förstDivision = f == 2 || f == 4;  // o2 " / " and o4 " · "
    const char* o1 = förstMinus ? " - " : " + ";
    const char* o3 = förstMinus ? " + " : " - ";
    QString term1, term2;
    int T1 = 0, T2 = 0;
    // T1 and T2 hold the values of the two printed terms and must follow the same branch as their
    // texts. Form 2 with A = 18, B = 3, C = 4, D = 2, E = 5 prints 18 + 12 / 4 - 2 · 5, reduces to
    // 18 + 3 - 10 and gives 11.
    if (förstDivision) {
        term1 = Txt(B * C, " / ", C);
        term2 = Txt(D, " · ", E);
        T1 = B;
        T2 = D * E;
    } else {
        term1 = Txt(B, " · ", C);
        term2 = Txt(E * D, " / ", E);
        T1 = B * C;
        T2 = D;
    }
    const int R = förstMinus ? A - T1 + T2 : A + T1 - T2;
    const QString uttryck = Txt("#", A, o1, term1, o3, term2, "#");
    const QString svar = Txt("ÓSvar: ", R, "Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna", NyRad(), uttryck),
                 Txt("(Multiplikationen och divisionen i ", NyRad(), uttryck, NyRad(),
                     "skall utföras före additionen och subtraktionen.) ", NyRad(), "#", A, o1, T1, o3, T2, "# ",
                     NyRad(), svar),
                 svar, 4, 11);
}

void frmNaturligaTal::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const int A = SlumpaHeltal(2, 6, 0);
    const int B = SlumpaHeltal(4, 8, 0);
    // Keeping C below B makes the parenthesis at least 1, so the product stays positive: 3 · (6 -
    // 2) becomes 3 · 4 = 12.
    const int C = SlumpaHeltal(1, B - 1, B);
    const bool minus = SlumpaHeltal(0, 1, 2) == 1;
    const int M = minus ? B - C : B + C;
    const QString uttryck = Txt("#", A, " · (", B, Tecken(minus), C, ")# ");
    const QString svar = Txt("ÓSvar: ", A * M, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", uttryck, NyRad()),
                 Txt("[Parentesen i ", NyRad(), uttryck, NyRad(),
                     " skall räknas ut före multiplikationen så det först blir] ", NyRad(), "#", A, " · ", M, "# ",
                     NyRad(), svar),
                 svar, 2, 11);
}

void frmNaturligaTal::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    // Built backwards from the divisor: A is the value that the parenthesis must have, and Q is
    // the answer. A = 4, C = 3, a minus sign and Q = 5 give B = 7 and the expression 20 / (7 - 3).
    const int A = SlumpaHeltal(4, 9, 0);
    const bool minus = SlumpaHeltal(0, 1, 2) == 1;
    // In the sum form C must stay below A, since B = A - C would otherwise drop to 0 or less.
    const int C = minus ? SlumpaHeltal(2, 6, 0) : SlumpaHeltal(1, A - 1, 0);
    const int B = minus ? A + C : A - C;
    const int Q = SlumpaHeltal(2, 6, 0);
    const QString uttryck = Txt("#", Q * A, " / (", B, Tecken(minus), C, ")# ");
    const QString svar = Txt("ÓSvar: ", Q, "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), uttryck, NyRad()),
                 Txt("[Parentesen i ", NyRad(), uttryck, NyRad(),
                     " skall räknas ut före divisionen så det först blir] ", NyRad(), "#", Q * A, " / ", A, "# ",
                     NyRad(), svar),
                 svar, 2, 11);
}

// Combines a quotient and a product, each with a parenthesis, after a leading number A. With P =
// 4, C1 = 2, Q = 3, F = 2, B2 = 4, C2 = 1, A = 10, h1minus and h2minus set and g1minus clear, it
// reads 10 + 12 / (6 - 2) - 2 · (4 - 1), then 10 + 12 / 4 - 2 · 3, then 10 + 3 - 6, and the answer
// is 7.
void frmNaturligaTal::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const int P = SlumpaHeltal(4, 9, 0);
    const bool g1minus = SlumpaHeltal(0, 1, 2) == 1;
    const bool h1minus = SlumpaHeltal(0, 1, 2) == 1;  // also the sign of the product term
    const int C1 = h1minus ? SlumpaHeltal(2, 6, 0) : SlumpaHeltal(1, P - 1, 0);
    const int B1 = h1minus ? P + C1 : P - C1;
    const int Q = SlumpaHeltal(2, 6, 0);
    const int F = SlumpaHeltal(2, 6, 0);
    const int B2 = SlumpaHeltal(3, 5, 0);
    const int C2 = SlumpaHeltal(1, B2 - 1, B2);
    const bool h2minus = SlumpaHeltal(0, 1, 2) == 1;
    const int D = h2minus ? B2 - C2 : B2 + C2;
    // V is the signed sum of the quotient and the product, that is, everything in the expression
    // except A.
    const int V = (g1minus ? -Q : Q) + (h1minus ? -D * F : D * F);
    // A is drawn last because its range depends on V. For a negative V it starts one above the
    // size of V, so the answer A + V is at least 1; V = -3 gives A from 4 to 23.
    const int A = V >= 0 ? SlumpaHeltal(2, 15, 0) : SlumpaHeltal(std::abs(V) + 1, std::abs(V) + 20, 0);
    const bool produktFörst = SlumpaHeltal(0, 1, 2) == 1;
    const char* g1 = g1minus ? "-" : "+";
    const char* g2 = h1minus ? "-" : "+";
    // X is the quotient term and Y the product term, each at three stages: 1 as set, 2 with the
    // parenthesis worked out, 3 as a single number. Each text carries its own leading sign, so the
    // two terms can change places without changing the value.
    const QString X1 = Txt(g1, " ", Q * P, " / (", B1, h1minus ? "-" : "+", C1, ") ");
    const QString X2 = Txt(g1, " ", Q * P, " / ", P);
    const QString X3 = Txt(g1, " ", Q);
    const QString Y1 = Txt(g2, " ", F, " · (", B2, h2minus ? "-" : "+", C2, ") ");
    const QString Y2 = Txt(g2, " ", F, " · ", D);
    const QString Y3 = Txt(g2, " ", D * F);
    // U is the term printed first and W the second. All three stages must follow the same choice,
    // or the terms would swap places between the steps of the solution.
    const QString& U1 = produktFörst ? Y1 : X1;
    const QString& W1 = produktFörst ? X1 : Y1;
    const QString& U2 = produktFörst ? Y2 : X2;
    const QString& W2 = produktFörst ? X2 : Y2;
    const QString& U3 = produktFörst ? Y3 : X3;
    const QString& W3 = produktFörst ? X3 : Y3;
    // No blank is added between U1 and W1 because the stage 1 texts already end in one; the later
    // stages do not, so the solution inserts it there.
    const QString rad1 = Txt(" #", A, " ", U1, W1, "# ");
    const QString svar = Txt("ÓSvar: ", A + V, "Ò");
    SkrivUppgift(Nr, Txt("Beräkna ", NyRad(), rad1, NyRad()),
                 Txt("[Parenteserna i ", NyRad(), rad1, NyRad(), "skall räknas ut så det först blir] ", NyRad(), " #",
                     A, " ", U2, " ", W2, "# ", NyRad(), "(Därefter multiplikationen och divisionen) ", NyRad(), " #",
                     A, " ", U3, " ", W3, "# ", NyRad(), svar, produktFörst ? NyRad() : QString()),
                 Txt(svar, NyRad()), 5, 19);
}

}  // namespace zok
