// Equations with a parenthesis on each side (29, 30), built backwards from
// the collected equation: the last term on each side is computed so that
// collecting gives it.

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

#include <cstdlib>

namespace zok {

using namespace ekvationerforstagraden;

namespace {

// A leading and a following number term, and the same with the letter.
QString T(int c) { return Term(true, c); }
// Callers put this directly after another term with no sign text between, so the plus or minus has
// to come from the call itself.
QString Tf(int c) { return Term(false, c); }
QString T(int c, const QString& v) { return Term(true, c, v, QStringLiteral("1")); }
QString Tf(int c, const QString& v) { return Term(false, c, v, QStringLiteral("1")); }

}  // namespace

constexpr Uppgiftshuvud kNr29 = MedVersion(
    Huvudet("Ekv med parenteser ", 7, "C", false,
            "Ekvation med en parentes i varje led. En med minustecken framför, en med plustecken. Alltid "
            "heltalslösning. "),
    99);

// The equation is B + (E·v + F) = G·v - (H + J·v), and it must collect to A·v = P. A and the
// solution X are drawn first, then F and J are computed to fit. A = 3, X = 2, B = 4, H = 1, G = 2
// and E = 1 give 4 + (x - 11) = 2x - (1 + 4x), where both sides are -5 at x = 2.
void frmEkvationerFörstaGraden::Nr29(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr29)) return;
    const QString v = Bokstav();
    // Without 0 and ±1 there is always a real division by the coefficient at the end.
    const int A = SH(-5, 5, 0, 1, -1);
    const int X = SH(-7, 7, 0, 1, -1);
    const int P = A * X;
    int B, H, F;
    // Solves -B - F - H = P for F. A zero F would leave a parenthesis with one term, so B and H
    // are drawn again; A and X stay as they are.
    do {
        B = SH(-5, 5, 0);
        H = SH(1, 5);
        F = -(P + B) - H;
    } while (F == 0);
    int G, E, J;
    // Solves E - G + J = A for J, independently of the constants above, with the same redraw when
    // the term would vanish.
    do {
        G = SH(-5, 5, 0);
        E = SH(1, 5, 0);
        J = G - E + A;
    } while (J == 0);
    const QString L0 = Txt("#", T(B), " + (", T(E, v), Tf(F), ") = ", T(G, v), " - (", T(H), Tf(J, v), ")# ");
    const int a = std::abs(A);
    const QString Z = Txt(v, " = ", TalTillSträng(static_cast<double>(P) / A, 2, false));
    // The plus parenthesis keeps its signs and the minus parenthesis turns both H and J. The next
    // row then moves G, J, B and H across, which turns each of those once more where needed.
    QString lösning = Txt(L0, NyRad(), "#", T(B), Tf(E, v), Tf(F), " = ", T(G, v), Tf(-H), Tf(-J, v), "# ", NyRad(),
                          "#", T(E, v), Tf(-G, v), Tf(J, v), " = ", T(-B), Tf(-F), Tf(-H), "# ", NyRad(), "#",
                          T(A, v), " = ", T(P), "# ", NyRad(), NyRad());
    // Only a negative coefficient needs this extra row. The division row then uses a and the
    // turned P, so it divides by a positive number in both cases.
    if (A < 0) lösning += Txt("#", T(-A, v), " = ", T(-P), "# ", NyRad());
    lösning += Txt("#ß", a, v, "÷", a, "¶ = ß", A < 0 ? -P : P, "÷", a, "¶# ", NyRad(), Z, NyRad(), "ÓSvar:Ò ", "Ó",
                   Z, NyRad(), "Ò", NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), L0, NyRad(), NyRad()), lösning,
                 Txt("ÓSvar:Ò ", "Ó", Z, NyRad(), "Ò", NyRad()), 8, 11);
}

constexpr Uppgiftshuvud kNr30 = MedVersion(
    Huvudet("Ekv med parenteser med faktorer  ", 8, "C", false,
            "Ekvation med en parentes i varje led. En med negativ faktor framför, en med positiv faktor. Svaret kan "
            "alltid skrivas i exakt decimalkommaform. "),
    99);

// The equation W + F1·(Q1·v + S) = R·v + F2·(U + Q2·v) has to collect to DK·v = KN, with the
// solution N/D. R and W are computed last to make that hold. For N = 3, D = 2 and Kf = 2 it
// collects to 4v = 6, so v = 1,5.
void frmEkvationerFörstaGraden::Nr30(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr30)) return;
    const QString v = Bokstav();
    const int N = SH(-5, 25, 0);
    // Leaving out ±3 leaves divisors up to 5 in size that all give finite decimals, at most two
    // places as in 1/4.
    const int D = SH(-5, 5, 0, 3, -3);
    // Scales both sides of D·v = N, so the collected coefficient is at least 2 in size even when D
    // is ±1.
    const int Kf = SH(-5, 5, 0, 1, -1);
    int Q1, F1, F2, Q2, R;
    do {
        Q1 = SH(1, 5);
        F1 = SH(-5, 5, 0, -1, 1);
        F2 = SH(-5, 5, 0, -1, 1);
        Q2 = SH(-5, 5, 0);
        // The condition forces F1 and F2 to have opposite signs, giving one negative and one
        // positive factor, and keeps a v-term outside the parenthesis on the right.
        R = F1 * Q1 - F2 * Q2 - D * Kf;
    } while (F1 * F2 >= 0 || R == 0);
    int S, U, W;
    do {
        S = SH(-5, 5, 0);
        U = SH(1, 5);
        W = F2 * U - Kf * N - F1 * S;
    } while (W == 0);
    const int DK = D * Kf, KN = Kf * N;
    const int f1 = std::abs(F1), f2 = std::abs(F2), dk = std::abs(DK);
    // Writes only the sign of the factor. The contents are multiplied by f1 or f2, the sizes, so
    // the sign is not applied until the parenthesis is removed in the row after.
    const auto före = [](int f) { return f < 0 ? QStringLiteral(" - (") : QStringLiteral(" + ("); };
    const QString L0 =
        Txt("#", W, Tf(F1), "(", T(Q1, v), Tf(S), ") = ", T(R, v), Tf(F2), "(", T(U), Tf(Q2, v), ") # ");
    const QString Z = Txt("#", v, " = ", TalTillSträng(static_cast<double>(KN) / DK, 3, false), "# ");
    QString lösning =
        Txt(L0, NyRad(), NyRad(), "#", T(W), före(F1), T(f1 * Q1, v), Tf(f1 * S), ") = ", T(R, v), före(F2),
            T(f2 * U), Tf(f2 * Q2, v), ") # ", NyRad(), "#", T(W), Tf(F1 * Q1, v), Tf(F1 * S), " = ", T(R, v),
            Tf(F2 * U), Tf(F2 * Q2, v), " # ", NyRad(), "#", T(F1 * Q1, v), Tf(-R, v), Tf(-F2 * Q2, v), " = ",
            T(-W), Tf(-F1 * S), Tf(F2 * U), "# ", NyRad(), "#", T(DK, v), " = ", T(KN), "# ", NyRad());
    if (DK < 0) lösning += Txt("#", T(-DK, v), " = ", T(-KN), "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò ", "Ó", Z, "Ò");
    // When DK is negative the numerator is turned too, so the quotient is unchanged while the
    // denominator dk stays positive.
    lösning += Txt("#ß", dk, v, "÷", dk, "¶ = ", BlandadForm(0, DK < 0 ? -KN : KN, dk), "# ", NyRad(), Z, NyRad(),
                   svar, NyRad());
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), L0, NyRad()), lösning, Txt(svar, NyRad()), 10, 88);
}

}  // namespace zok
