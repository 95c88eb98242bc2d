// Guessing the solution of an easy system, and the substitution method:
// y given in one equation (2, 3), x solved out of x + by = c (4), a letter
// with coefficient ±1 solved out (5).

#include "topics/ekvationssystem/ekvationssystem.h"
#include "topics/ekvationssystem/ekvationssystem_intern.h"

#include "core/delbarhet.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>
#include <utility>

namespace zok {

using namespace ekvationssystem;

namespace {

// E1 becomes the upper row and E2 the lower. Callers whose solution speaks of the first or second
// equation must pass them in the matching order.
QString Systemet(const char* instruktion, const QString& E1, const QString& E2) {
    return Txt(instruktion, NyRad(), "#ƒ", E1, "# ", NyRad(), "#ð", E2, "# ", NyRad());
}

}  // namespace

constexpr Uppgiftshuvud kNr1 = Huvudet("Gissa lösning till lätt ekv.syst. ", 3, "BCD", false,
                                       "Förstå vad som menas med ett ekvationssystem och dess lösning. ", false,
                                       false, "S3styYTEN");

void frmEkvationssystem::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const auto [L1, L2] = Bokstavspar();
    const int a = SH(3, 6);
    // b stays below a, so both the sum and the difference on the right-hand sides are positive: a
    // = 5 and b = 2 give 7 and 3.
    const int b = SH(1, a - 1);
    const QString E1 = Ekv({{1, L1}, {1, L2}, Lika(), {a + b}});
    const QString E2 = Ekv({{1, L1}, {-1, L2}, Lika(), {a - b}});
    const QString A = Svarsrad(L1, a, L2, b);
    const QString lösning =
        Txt(A, NyRad(), "[Ett ekvationssystem består av två ekvationer, ", "där det förekommer två variabler (här ",
            L1, " och ", L2, "). ", NyRad(), "Lösa systemet innebär att hitta ett tal för ", L1, " och ett tal för ",
            L2, ", ", "som gör att det ´´stämmer´´ i båda ekvationerna. ", NyRad(),
            "Här stämmer båda ekvationerna om ", L1, " byts mot talet ", a, " och ", L2, " byts mot talet ", b,
            ".  ", NyRad(), "(Ekvationssystem kan innehålla fler än två variabler och ekvationer.)] ", NyRad());
    SkrivUppgift(Nr, Systemet("Gissa lösningen till ekvationssystemet ", E1, E2), lösning, Txt(A, NyRad()), 0, 17);
}

constexpr Uppgiftshuvud kNr2 =
    Huvudet("y = 3x i en ekv ", 3, "C", false, "Ena ekvationen är av typen #y = 3x.# y substitueras i den andra.  ");

void frmEkvationssystem::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const auto [L1, L2] = Bokstavspar();
    // The solution is drawn first and the equations are built from it, so the answer is whole.
    // With x0 = 4 and k = 3, y0 is 12 and s is 16, and the rows run x + 3x = 16, 4x = 16, x = 4.
    const int x0 = SH(2, 9);
    const int k = SH(2, 5);
    const int y0 = k * x0;
    const int s = x0 + k * x0;
    // When o is 1 the equation giving L2 is written first. P names its position, Q that of the
    // other equation, and the call to Systemet below must use the same order.
    const int o = SH(0, 1);
    const QString Ey = Ekv({{1, L2}, Lika(), {k, L1}});
    const QString Es = Ekv({{1, L1}, {1, L2}, Lika(), {s}});
    const QString Ed = Ekv({{1, L1}, {k, L1}, Lika(), {s}});
    const QString Ec = Ekv({{k + 1, L1}, Lika(), {s}});
    const char* P = o == 1 ? "[Första " : "[Andra ";
    const char* Q = o == 1 ? "andra " : "första ";
    const QString A = Svarsrad(L1, x0, L2, y0);
    const QString lösning =
        Txt(P, "ekvationen visar att ", L2, " har samma värde som ", k, L1, ".] ", NyRad(), L2, " i ", Q,
            "ekvationen ersätts (substitueras) med ", k, L1, ". ", NyRad(),
            "[Då fås en ekvation, som kan lösas, eftersom den bara innehåller variabeln ", L1, "] ", NyRad(), "#", Ed,
            "#", NyRad(), "#", Ec, "#", NyRad(), L1, " = ", x0, NyRad(), "#", L1, " = ", x0, "# insättes i #", L2,
            " = ", k, L1, "#", NyRad(), "[eller i ", Q, "ekvationen om man tycker det är lättare] ", NyRad(), A,
            NyRad());
    SkrivUppgift(Nr, o == 1 ? Systemet("Lös ekvationssystemet exakt ", Ey, Es) : Systemet("Lös ekvationssystemet exakt ", Es, Ey),
                 lösning, Txt(A, NyRad()), 3, 16);
}

constexpr Uppgiftshuvud kNr3 = Huvudet("y = 3x - 2 i en ekv ", 4, "C", false,
                                       "Ena ekvationen är av typen #y = 3x - 2.# y i andra byts mot #3x -2 ...# ");

void frmEkvationssystem::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const auto [L1, L2] = Bokstavspar();
    const int x0 = SH(2, 9);
    const int k = SH(2, 5);
    const int c = SH(2, 5, k);
    // A zero m would reduce the equation to the y = kx form of Nr2. A negative m can make y0
    // negative even though x0 and k are positive.
    const int m = SH(-20, 10, 0);
    const int y0 = k * x0 + m;
    const int s = c * x0 + k * x0 + m;
    const int o = SH(0, 1);
    const QString Ey = Ekv({{1, L2}, Lika(), {k, L1}, {m}});
    const QString Es = Ekv({{c, L1}, {1, L2}, Lika(), {s}});
    const QString K = Ekv({{k, L1}, {m}});
    const QString C = Ekv({{c, L1}});
    // E1 to E3 remove the parentheses, move m across with its sign reversed, and collect terms.
    // With x0 = 3, k = 2, c = 5 and m = -4, s is 17: 5x + 2x - 4 = 17, then 5x + 2x = 17 + 4, then
    // 7x = 21.
    const QString E1 = Ekv({{c, L1}, {k, L1}, {m}, Lika(), {s}});
    const QString E2 = Ekv({{c, L1}, {k, L1}, Lika(), {s}, {-m}});
    const QString E3 = Ekv({{c + k, L1}, Lika(), {s - m}});
    const char* P = o == 1 ? "[Första " : "[Andra ";
    const char* Q = o == 1 ? "andra " : "första ";
    // R points at the equation that gives L2, the same one as P, because the last step puts x0
    // back into it.
    const char* R = o == 1 ? "första " : "andra ";
    const QString A = Txt("ÓSvar:Ò #Ó", L1, "  = ", x0, "Ò# och #Ó", L2, " = ", y0, "Ò#");
    const QString fråga = Txt("Lös ekvationssystemet exakt ", NyRad(), NyRad(), "#ƒ", o == 1 ? Ey : Es, "# ", NyRad(),
                              "#ð", o == 1 ? Es : Ey, "# ", NyRad());
    const QString lösning =
        Txt(P, "ekvationen visar att ", L2, " har samma värde som #(", K, ").]#", NyRad(), L2, " i ", Q,
            "ekvationen byts mot ", "#(", K, ")#", NyRad(), "#", C, " + (", K, ") = ", s, "#", NyRad(), "#", E1, "#",
            NyRad(), "#", E2, "#", NyRad(), "#", E3, "#", NyRad(), "#", L1, " = ", x0, "# insättes tex i ", R,
            " ekvationen ", NyRad(), "#", L2, " = ", k, "·", MedEvParentes(x0), Tecken(m), std::abs(m), "#", NyRad(),
            A, NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(A, NyRad()), 5, 17);
}

constexpr Uppgiftshuvud kNr4 =
    Huvudet("x utan koeff. i en ekv löses ut", 4, "C", true,
            "Ena ekvationen av typen #x - 3y = 2.# x saknar koefficient. x löses ut och y i den andra ersätts med "
            "#3y + 2.# Inga ´´elaka´´ minustecken. ");

void frmEkvationssystem::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const auto [L1, L2] = Bokstavspar();
    int x0, y0, b, c1, p, q, c2;
    for (;;) {
        x0 = SH(-5, 5, 0);
        y0 = SH(-5, 5, 0, x0);
        // Leaving out 0, 1 and -1 keeps L2 in the equation with a written coefficient, so L1 is
        // the letter that is easy to solve out.
        b = SH(-5, 5, 0, 1, -1);
        c1 = x0 + b * y0;
        // A positive c1 lets the substituted expression c1 - b·L2 begin without a minus sign.
        if (c1 < 1) continue;
        p = SH(2, 6);
        // The draw leaves out 0, p and 1, and the loop removes -1 as well, so neither letter
        // stands without a coefficient in this equation.
        do q = SH(-6, 6, 0, p, 1);
        while (q == -1);
        c2 = p * x0 + q * y0;
        // Beyond keeping the equation from being shortened, this rules out systems without a
        // unique solution. If q were b * p, then c2 would be p * c1 and p would divide all three
        // numbers; b = 2, p = 2 and q = 4 is such a case. The coefficient q - b * p in E3 is
        // therefore never 0.
        if (SGF3(p, q, c2) == 1) break;
    }
    QString Eb;
    // A negative b forces L1 to the front, so the row does not open with a minus sign. For a
    // positive b the order is drawn.
    if (b < 0 || SH(1, 2) == 1)
        Eb = Ekv({{1, L1}, {b, L2}, Lika(), {c1}});
    else
        Eb = Ekv({{b, L2}, {1, L1}, Lika(), {c1}});
    const QString Ep = Ekv({{p, L1}, {q, L2}, Lika(), {c2}});
    const int o = SH(0, 1);
    // T names the row of Eb, where L1 has no coefficient, and U the row of Ep. Both depend on o in
    // the same way as the Systemet call at the end.
    const char* T = o == 1 ? "andra" : "första";
    const char* U = o == 1 ? "första" : "andra";
    const QString EA = Ekv({{1, L1}, Lika(), {c1}, {-b, L2}});
    const QString EX = Ekv({{c1}, {-b, L2}});
    // Multiplies p into c1 - b·L2. With x0 = -1, y0 = 2, b = 3, p = 2 and q = 5, c1 is 5 and c2 is
    // 8: 10 - 6y + 5y = 8, then -6y + 5y = 8 - 10, then -y = -2.
    const QString E1 = Ekv({{c1 * p}, {-b * p, L2}, {q, L2}, Lika(), {c2}});
    const QString E2 = Ekv({{-b * p, L2}, {q, L2}, Lika(), {c2}, {-c1 * p}});
    const QString E3 = Ekv({{q - b * p, L2}, Lika(), {c2 - c1 * p}});
    const QString A = Svarsrad(L1, x0, L2, y0);
    const QString lösning =
        Txt("I ", T, " ekvationen är det lätt att lösa ut ", L1, " ", NyRad(), "#", EA, " .......(A)#", NyRad(), L1,
            " i ", U, " ekvationen ersätts med ", "#(", EX, ")#. ", NyRad(), "#", p, "(", EX, ")", Tecken(q),
            std::abs(q), L2, " = ", c2, "#", NyRad(), "#", E1, "#", NyRad(), "#", E2, "#", NyRad(), "#", E3, "#",
            NyRad(), "#", L2, " = ", y0, "# insättes i ekvationen (A) ", NyRad(), "#", L1, " = ", c1,
            b < 0 ? " + " : " - ", std::abs(b), "·", MedEvParentes(y0), "#", NyRad(), "#", L1, " = ", c1,
            b * y0 < 0 ? " + " : " - ", std::abs(b * y0), "#", NyRad(), A, NyRad());
    SkrivUppgift(Nr, o == 1 ? Systemet("Lös ekvationssystemet exakt ", Ep, Eb) : Systemet("Lös ekvationssystemet exakt ", Eb, Ep),
                 lösning, Txt(A, NyRad()), 6, 17);
}

constexpr Uppgiftshuvud kNr5 =
    Huvudet("x eller y utan koeff i en ekv", 5, "C", true,
            "En av variablerna utan koefficient. Substitutionsmetoden. Heltalslösningar. Även ´´besvärliga´´ "
            "minustecken. ");

void frmEkvationssystem::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    QString L1, L2;
    int X, Y, A, B, C, D, E, F, fall;
    // Negates about half of the values it is given.
    const auto medTecken = [](int v) { return SlumpaHeltal(1, 2, 0) == 1 ? -v : v; };
    for (;;) {
        std::tie(L1, L2) = Bokstavspar();
        X = SlumpaHeltal(-9, 9, 0);
        Y = SlumpaHeltal(-9, 9, 0);
        // The four coefficients get different sizes from 11 to 19. The exclusions use std::abs
        // because the signs are already in place.
        A = medTecken(SlumpaHeltal(11, 19, 0));
        B = medTecken(SlumpaHeltal(11, 19, std::abs(A)));
        C = medTecken(SlumpaHeltal(11, 19, std::abs(A), std::abs(B)));
        D = medTecken(SlumpaHeltal(11, 19, std::abs(C), std::abs(B), std::abs(A)));
        fall = SlumpaHeltal(1, 4, 0);
        // fri refers to the chosen coefficient itself, so dividing by its size changes A, B, C or
        // D to 1 or -1 with the sign kept: -13 becomes -1. This must come before E and F are
        // computed, or the right-hand sides would not fit the solution.
        int& fri = fall == 1 ? A : fall == 2 ? B : fall == 3 ? C : D;
        fri /= std::abs(fri);
        E = A * X + B * Y;
        F = C * X + D * Y;
        if (SGF3(A, B, E) == 1 && SGF3(C, D, F) == 1) break;
    }
    // The free equation S·Lf + G·Lo = H, the other M·Lf + N·Lo = T.
    const bool förstaFri = fall <= 2;
    const bool LfFörst = fall == 1 || fall == 3;
    const QString Lf = LfFörst ? L1 : L2, Lo = LfFörst ? L2 : L1;
    int S, G, H, M, N, T;
    // Renames the coefficients by role, so the steps below need not know which of the four was
    // reduced. For fall 2 the second letter is free in the first equation, hence S = B and G = A,
    // while the other equation supplies M = D and N = C.
    switch (fall) {
    case 1: S = A; G = B; H = E; M = C; N = D; T = F; break;
    case 2: S = B; G = A; H = E; M = D; N = C; T = F; break;
    case 3: S = C; G = D; H = F; M = A; N = B; T = E; break;
    default: S = D; G = C; H = F; M = B; N = A; T = E; break;
    }
    const int Vo = LfFörst ? Y : X;
    // S is 1 or -1 and so its own inverse: multiplying by it solves for Lf as -Gp·Lo + Hp. For -x
    // + 13y = 23, Gp is -13 and Hp is -23, which gives x = 13y - 23.
    const int Gp = G * S, Hp = H * S;
    QString r = Txt(förstaFri ? "(I första " : "(I andra ", "ekvationen finns en variabel utan koefficient.)", NyRad(),
                    förstaFri ? "Första ekv ger " : "Andra ekv ger ", NyRad(), "#",
                    Ekv({{S, Lf}, Lika(), {-G, Lo}, {H}}));
    // With S = 1 the row just written is already solved and gets the label (A). With S = -1
    // another row with all signs changed is needed first, and that one carries the label.
    if (S == 1)
        r += Txt(".....(A)# ", NyRad());
    else
        r += Txt("# ", NyRad(), "#", Ekv({{1, Lf}, Lika(), {-Gp, Lo}, {Hp}}), ".....(A)# ", NyRad());
    const QString uttryck = Ekv({{-Gp, Lo}, {Hp}});
    r += Txt(förstaFri ? "I andra ekvationen ersätts " : "I första ekvationen ersätts ", Lf, " med #(", uttryck, ")# ",
             NyRad());
    // The branches do the same algebra but keep the other equation's own term order, with the
    // parenthesis first or last.
    if (LfFörst) {
        r += Txt("#", M, "(", uttryck, ")", Tecken(N), Ekv({{std::abs(N), Lo}, Lika(), {T}}), "# ", NyRad());
        r += Txt("#", Ekv({{-Gp * M, Lo}, {M * Hp}, {N, Lo}, Lika(), {T}}), "#", NyRad());
        r += Txt("#", Ekv({{-Gp * M, Lo}, {N, Lo}, Lika(), {T}, {-Hp * M}}), "#", NyRad());
        // The coefficient cannot be 0: Gp and M are both at least 11 in size, so their product is
        // at least 121, while N is at most 19. Continuing the example with 12x + 17y = 70, the row
        // is (17 + 156)y = 70 + 276, that is 173y = 346 and y = 2.
        r += Txt("#", Ekv({{N - Gp * M, Lo}, Lika(), {T - Hp * M}}), "#", NyRad());
    } else {
        r += Txt("#", Ekv({{N, Lo}, {M}}), "(", uttryck, ") = ", T, "#", NyRad());
        r += Txt("#", Ekv({{N, Lo}, {-M * Gp, Lo}, {M * Hp}, Lika(), {T}}), "#", NyRad());
        r += Txt("#", Ekv({{N, Lo}, {-M * Gp, Lo}, Lika(), {-M * Hp}, {T}}), "#", NyRad());
        r += Txt("#", Ekv({{N - M * Gp, Lo}, Lika(), {T - M * Hp}}), "#", NyRad());
    }
    if (fall == 2)
        r += Txt(Lo, " = ", Vo, " insättes i (A) ", NyRad());
    else
        r += Txt("#", Lo, " = ", Vo, " insättes i (A)# ", NyRad());
    // Puts Vo back into (A), with parentheses around a negative value. In the example this is 13·2
    // - 23, and the next row 26 - 23 leads to x = 3.
    r += Txt("#", Lf, " = ", -Gp, Vo < 0 ? Txt("·(", Vo, ")") : Txt("·", Vo), Hp < 0 ? " - " : " +", std::abs(Hp), "#",
             NyRad());
    r += Txt("#", Ekv({{1, Lf}, Lika(), {-Vo * Gp}, {Hp}}), "#");
    // Lists the letters in their drawn order, whichever of them was solved first.
    const QString svar = Txt(Svarsrad(L1, X, L2, Y), " ", NyRad());
    SkrivUppgift(Nr,
                 Systemet("Lös ekvationssystemet exakt ", Ekv({{A, L1}, {B, L2}, Lika(), {E}}),
                          Ekv({{C, L1}, {D, L2}, Lika(), {F}})),
                 Txt(r, NyRad(), svar), svar, 6, 16);
}

}  // namespace zok
