// What a solution is (1), checking a proposed number (2) and the inspection
// method (3).

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

#include <cstdlib>

namespace zok {

using namespace ekvationerforstagraden;

// Builds three exercises on what it means for a number to solve an equation: explaining it,
// testing a proposed number, and finding the number by covering the x-term. Each method returns if
// Huvud gives false, then fixes the number and shapes the equation around it, so nothing has to be
// solved. Only Nr2 sometimes proposes a number that fails. Nr1 and Nr2 take their letter from
// Bokstav and write equations with Ekv, whereas Nr3 puts its text together directly with the
// letter x.
constexpr Uppgiftshuvud kNr1 = Huvudet("Lösning till en ekv? ", 3, "BT", false,
                                       "Vad menas med att ett tal är lösning till en ekvation? ");

void frmEkvationerFörstaGraden::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(5, 9, 0);
    const int b = SlumpaHeltal(2, a - 1, 0);
    const int form = SlumpaHeltal(1, 6, 0);
    const int s = a - b;
    QString E;
    // V is the value both sides take when s is put in. It is a when b is added to the unknown, and
    // b in the two forms where the unknown is subtracted from a: with a = 8 and b = 3, 5 + 3 = 8
    // but 8 - 5 = 3.
    int V = a;
    switch (form) {
    case 1: E = Ekv({{1, L}, {K(b)}, Lika(), {K(a)}}); break;
    case 2: E = Ekv({{K(b)}, {1, L}, Lika(), {K(a)}}); break;
    case 3: E = Ekv({{K(a)}, {-1, L}, Lika(), {K(b)}}); V = b; break;
    case 4: E = Ekv({{K(a)}, Lika(), {1, L}, {K(b)}}); break;
    case 5: E = Ekv({{K(a)}, Lika(), {K(b)}, {1, L}}); break;
    default: E = Ekv({{K(b)}, Lika(), {K(a)}, {-1, L}}); V = b; break;
    }
    // Ends without a full stop; the full answer adds one, and the shorter answer uses the text as
    // it is.
    const QString T = Txt("ÓSvar:Ò Om talet ", s, " sätts in i stället för variabeln ", L,
                          ", blir det uträknat lika mycket på bägge sidor om likamedtecknet. ", NyRad(),
                          "Både vänstra ledet (VL) och högra ledet (HL) blir ", V);
    SkrivUppgift(Nr, Txt("Vad menas med att talet ", s, " är lösning till ekvationen ", NyRad(), "#", E, "?# "),
                 Txt(T, ". "), T, 1, 11);
}

constexpr Uppgiftshuvud kNr2 =
    Huvudet("Är 2 lösning till 2x=x+4", 4, "BC", false,
            "Ett förslag till lösning prövas genom insättning i och uträkning av resp led. ");

void frmEkvationerFörstaGraden::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const QString L = Bokstav();
    const int k = SlumpaHeltal(2, 5, 0);
    const int s = SlumpaHeltal(2, 6, 0);
    // This c makes s the solution of k·L = L + c. With k = 3 and s = 4, c is 8 and both sides
    // become 12.
    int c = (k - 1) * s;
    const int v = SlumpaHeltal(1, 4, 0);
    // For v = 3 or 4 the constant is moved one step, so s no longer fits: in the same example c =
    // 7 gives 12 against 11. The smallest c before the shift is 2, so it stays positive.
    if (v == 3) c -= 1;
    if (v == 4) c += 1;
    const int form = SlumpaHeltal(1, 6, 0);

    // The side with k·L and the side with k·L - c, s put in for L.
    const QString ks = Txt(k, "·", s, " = ", k * s);
    // Both texts use the final c, so they must come after the shift.
    const QString ksc = Txt(k, "·", s, " - ", c, " = ", k * s - c);
    QString E, VL, HL;
    // The six layouts are one equation rearranged: c is either added to the single L or subtracted
    // from k·L. VL and HL must follow the order of terms in E, since they show the calculation
    // side by side with it.
    switch (form) {
    case 1:
        E = Ekv({{K(k), L}, Lika(), {1, L}, {K(c)}});
        VL = Txt("VL = ", ks);
        HL = Txt("HL = ", s, " + ", c, " = ", s + c);
        break;
    case 2:
        E = Ekv({{K(k), L}, Lika(), {K(c)}, {1, L}});
        VL = Txt("VL = ", ks);
        HL = Txt("HL = ", c, " + ", s, " = ", c + s);
        break;
    case 3:
        // The minus sign lies in the coefficient here, while ksc writes its own minus and takes c
        // as positive.
        E = Ekv({{K(k), L}, {K(-c)}, Lika(), {1, L}});
        VL = Txt("VL = ", ksc);
        HL = Txt("HL = ", s);
        break;
    case 4:
        E = Ekv({{1, L}, {K(c)}, Lika(), {K(k), L}});
        VL = Txt("VL = ", s, " + ", c, " = ", s + c);
        HL = Txt("HL = ", ks);
        break;
    case 5:
        E = Ekv({{K(c)}, {1, L}, Lika(), {K(k), L}});
        VL = Txt("VL = ", c, " + ", s, " = ", c + s);
        HL = Txt("HL = ", ks);
        break;
    default:
        E = Ekv({{1, L}, Lika(), {K(k), L}, {K(-c)}});
        VL = Txt("VL = ", s);
        HL = Txt("HL = ", ksc);
        break;
    }
    // The condition must match the two shifts of c above, since the verdict is taken from v and
    // not from comparing the sides.
    const QString N = v >= 3 ? QStringLiteral("inte ") : QString();
    const QString svar = Txt("#", VL, "#", NyRad(), "#", HL, "#", NyRad(),
                             "VL (vänstra ledet) och HL (högra ledet) blir ", N, "lika. ", NyRad(),
                             "ÓSvar:Ò Talet Ó", s, " är ", N, "lösningÒ till ekvationen. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Pröva om talet ", s, " är lösning till ekvationen ", NyRad(), "#", E, "# ", NyRad(),
                     "Du måste visa hur du gör. ", NyRad()),
                 Txt("(Variabeln ", L, " byts mot ", s, ") ", NyRad(), svar, "(", k, L, " betyder ", k, "·", L, ") "),
                 svar, 2, 11);
}

// Calls the underlying Huvudet directly because this topic's own version always passes kNivåer,
// and this type has another level string.
constexpr Uppgiftshuvud kNr3 = MedVersion(
    ekvationerandragraden::Huvudet(
        "3x-7=17 med Inspektionsmetoden ", 2, "C", false,
        "Ekvation med en x-term och två tal i varsitt led skall lösas med inspektionsmetoden. Lösningen alltid ett "
        "positivt heltal.",
        "s123yEtSYTN"),
    1704253);

void frmEkvationerFörstaGraden::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const int x0 = SH(4, 9);
    const int d = SH(4, 7, x0);
    const int f = SH(-9, 9, 0, 1, -1);
    // The right side is worked out from the solution x0. It is at least 4·4 - 9 = 7, so it is
    // always positive.
    const int m = x0 * d + f;
    const int layout = SH(1, 2);
    // The sign is written separately with spaces around it, so a negative f is shown by its
    // absolute value.
    const QString C = f > 0 ? Txt(" + ", f) : Txt(" - ", std::abs(f));
    // Layout 1 ends with a row break and layout 2 does not, which is why the full answer adds one
    // for layout 2 only.
    const QString E = layout == 1 ? Txt("#", d, "x", C, " = ", m, "# ", NyRad()) : Txt("#", m, " = ", d, "x", C, "# ");
    // The same equation with a question mark in place of the x-term; it must keep the layout of E.
    const QString H = layout == 1 ? Txt("#  ?  ", C, " = ", m, "# ") : Txt("#", m, " = ", "  ?   ", C, "# ");
    const QString svar = Txt("ÓSvar: x = ", x0, "Ò ");
    // The covered number is m - f, which equals d·x0. With x0 = 6, d = 4 and f = -7 the equation
    // is 4x - 7 = 17, the covered number is 24, and 4 · x = 24 gives 6.
    SkrivUppgift(Nr, Txt("Lös med inspektionsmetoden ", NyRad(), E, " ", NyRad()),
                 Txt(E, layout == 2 ? NyRad() : QString(), "Håll för x-termen ", NyRad(), H, NyRad(),
                     "Vilket tal håller du för? ", NyRad(), "Tydligen skall du lösa ", NyRad(), "#", d, " · x  = ",
                     m - f, "# ", NyRad(), "#x = ", x0, "# ", NyRad(), NyRad(), svar),
                 svar, 5, 16);
}

}  // namespace zok
