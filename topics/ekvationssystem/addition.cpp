// The addition method: a letter that cancels at once (6, 7), after one
// equation changes its signs (8), after one equation is multiplied (9),
// after both are multiplied (10) and after both are multiplied and one
// changes its signs (11).

#include "topics/ekvationssystem/ekvationssystem.h"
#include "topics/ekvationssystem/ekvationssystem_intern.h"

#include "core/delbarhet.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>
#include <utility>

namespace zok {

using namespace ekvationssystem;

namespace {

// The marks ƒ and ð open the upper and the lower row of a system. The solutions below write the
// same pair by hand when they show a changed system, so the two must stay alike.
QString Fråga(const QString& övre, const QString& undre) {
    return Txt("Lös ekvationssystemet exakt ", NyRad(), "#ƒ", övre, "# ", NyRad(), "#ð", undre, "# ", NyRad());
}

// Draws until a prime turns up, so the range must hold a prime other than undvik or the loop does
// not end. The callers use 5 to 13 and 7 to 17, which hold four primes each.
int SlumpaPrimtal(int från, int till, std::optional<int> undvik = std::nullopt) {
    int p;
    do p = undvik ? SH(från, till, *undvik) : SH(från, till);
    while (!Primtal(p));
    return p;
}

// An odd number of size 5 to 13 from a draw of ±1..±5: twice the draw, 3
// further from zero.
int Udda(int v) { return v < 0 ? 2 * v - 3 : 2 * v + 3; }

}  // namespace

constexpr Uppgiftshuvud kNr6 =
    Huvudet("y-termerna tar ut varandra vid add  ", 3, "C", false,
            "Addition av ekvationerna ger direkt en ekvation där bara variabeln x återstår. ");

// Builds the system from its solution: X and Y are drawn first and the right sides computed from
// them, so the answer is whole without any solving. The L2 coefficients are B and -B and vanish in
// the sum. With a1 = 3, a2 = 5, B = 4, X = 2 and Y = -1 the rows are 3x + 4y = 2 and 5x - 4y = 14,
// and adding them gives 8x = 16.
void frmEkvationssystem::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const auto [L1, L2] = Bokstavspar();
    int a1, a2, b1, b2, c1, c2, X, Y;
    for (;;) {
        a1 = SH(2, 9);
        a2 = SH(2, 9, a1);
        int B;
        do {
            X = SH(-5, 5, 0);
            Y = SH(-5, 5, 0, X);
            // B is at least 2 in size so that the last step is a real division. The loop goes on
            // until both right sides are at least 1, which lets the solution text join c1 and c2
            // with a fixed plus sign.
            B = SH(-5, 5, 0, 1, -1);
        } while (!(a2 * X - B * Y >= 1 && a1 * X + B * Y >= 1));
        b1 = B;
        c1 = a1 * X + B * Y;
        b2 = -B;
        c2 = a2 * X - B * Y;
        // Half of the time the two rows change places. All three pairs have to be swapped
        // together, or a right side would end up with the wrong equation.
        if (SH(0, 1) == 1) {
            std::swap(a1, a2);
            std::swap(b1, b2);
            std::swap(c1, c2);
        }
        // A row whose three numbers share a factor could be shortened, so both rows must have the
        // greatest common divisor 1; otherwise everything is drawn again.
        if (SGF3(a1, b1, c1) == 1 && SGF3(a2, b2, c2) == 1) break;
    }
    const QString V1 = Ekv({{a1, L1}, {b1, L2}}), V2 = Ekv({{a2, L1}, {b2, L2}});
    // X is put back into the row with the smaller L1 coefficient, which keeps the product small.
    // The draw of a2 excludes a1, so there is no tie. In the example above that is 3·2 + 4y = 2,
    // which leaves 4y = -4.
    const bool första = a1 < a2;
    const int ak = första ? a1 : a2, bk = första ? b1 : b2, ck = första ? c1 : c2;
    const QString A = Svarsrad(L1, X, L2, Y);
    const QString lösning = Txt(
        "[Värden söks på ", L1, " och ", L2, " så att #", V1, "# blir ", c1, " och #", V2, "# blir ", c2, ", ",
        "Det innebär att  ", NyRad(), "#(", V1, ") + ##(", V2, ")# skall bli #", c1, " + ", c2, "]#", NyRad(),
        "Ekvationerna adderas ", NyRad(), "[I ekvationen] ", NyRad(), "#(", V1, ") + ##(", V2, ")# = #", c1, " + ", c2,
        "#", NyRad(), "[tar ", L2, "-termerna ut varandra] ", NyRad(), "#", Ekv({{a1, L1}, {a2, L1}, Lika(), {c1}, {c2}}),
        "#", NyRad(), "#", Ekv({{a1 + a2, L1}, Lika(), {c1 + c2}}), "#", NyRad(), "#", L1, " = ", X,
        "# insättes (tex) i ", första ? "första ekvationen " : "andra ekvationen ", NyRad(), "#", ak, "·",
        MedEvParentes(X), Tecken(bk), std::abs(bk), L2, " = ", ck, "#", NyRad(), "#", bk < 0 ? "-" : "", std::abs(bk),
        L2, " = ", ck, ak * X > 0 ? " - " : " + ", std::abs(ak * X), "#", NyRad(), "#",
        Ekv({{bk, L2}, Lika(), {ck - ak * X}}), "#", NyRad(), A, NyRad());
    SkrivUppgift(Nr, Fråga(Ekv({{a1, L1}, {b1, L2}, Lika(), {c1}}), Ekv({{a2, L1}, {b2, L2}, Lika(), {c2}})), lösning,
                 Txt(A, NyRad()), 6, 15);
}

constexpr Uppgiftshuvud kNr7 =
    Huvudet("x-termerna tar ut varandra vid add  ", 3, "C", true,
            "Addition av ekvationerna ger direkt en ekvation där bara variabeln y återstår. ");

// One equation is A·L1 + p·L2 and the other q·L2 - A·L1, so L1 vanishes when they are added and (p
// + q)·L2 is left. form decides which of them stands on top. With A = 3, p = 7, q = 5, X = 2 and Y
// = -2 the right sides are -8 and -16, and the sum is 12y = -24.
void frmEkvationssystem::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    // Plain names, not a structured binding: the lambda below uses them.
    const std::pair<QString, QString> par = Bokstavspar();
    const QString L1 = par.first, L2 = par.second;
    const int form = SH(1, 2);
    int p, q, X, Y, A, c1, c2;
    for (;;) {
        // In both branches the prime drawn first belongs to the row that will stand on top, and
        // the second draw avoids the first.
        if (form == 1) {
            p = SlumpaPrimtal(5, 13);
            q = SlumpaPrimtal(5, 13, p);
        } else {
            q = SlumpaPrimtal(5, 13);
            p = SlumpaPrimtal(5, 13, q);
        }
        // p and q are different primes, so their sum cannot be 0 even when p turns negative, and
        // the added equation can still be solved for L2.
        if (SH(1, 2) == 1) p = -p;
        X = SH(-4, 4, -1, 0, 1);
        Y = SH(-4, 4, -1, 0, 1);
        A = SH(2, 5);
        const int cx = A * X + p * Y;   // A·L1 + p·L2
        const int cy = q * Y - A * X;   // q·L2 - A·L1
        // From here on c1 and c2 follow the rows as shown, while cx and cy follow the two
        // equations; form links the two ways of naming them.
        c1 = form == 1 ? cx : cy;
        c2 = form == 1 ? cy : cx;
        if (SGF3(A, p, cx) == 1 && SGF3(q, -A, cy) == 1) break;
    }
    // Equation 1 and 2 as the question shows them, with their L2 coefficients.
    const QString Vx = Ekv({{A, L1}, {p, L2}}), Vy = Ekv({{q, L2}, {-A, L1}});
    const QString V1 = form == 1 ? Vx : Vy, V2 = form == 1 ? Vy : Vx;
    const int b1 = form == 1 ? p : q, b2 = form == 1 ? q : p;
    // Y goes into the row with the smaller L2 coefficient in size; different primes leave no tie.
    // With 7 and 5 in form 1 the second row is chosen, and 5·(-2) - 3x = -16 leaves -3x = -6.
    const bool första = std::abs(b1) < std::abs(b2);
    // The L1-first equation receives Y when it is the chosen one.
    const bool xFörstVald = (form == 1) == första;
    const int c = första ? c1 : c2;
    QString rader;
    if (xFörstVald)
        rader = Txt("#", A, L1, Tecken(p), std::abs(p), "·", MedEvParentes(Y), " = ", c, "#", NyRad(), "#",
                    Ekv({{A, L1}, {p * Y}, Lika(), {c}}), "#", NyRad(), "#", Ekv({{A, L1}, Lika(), {c - p * Y}}), "#",
                    NyRad());
    else
        rader = Txt("#", q, "·", MedEvParentes(Y), " - ", A, L1, " = ", c, "#", NyRad(), "#",
                    Ekv({{q * Y}, {-A, L1}, Lika(), {c}}), "#", NyRad(), "#", Ekv({{-A, L1}, Lika(), {c - q * Y}}), "#",
                    NyRad());
    const QString A7 = Txt(Svarsrad(L1, X, L2, Y), " ");
    const QString lösning =
        Txt("[", L1, "-termerna ´´tar ut varandra´´ om]", NyRad(), "ekvationerna adderas", NyRad(), "#(", V1, ") + ##(",
            V2, ")# = #", c1, Tecken(c2), std::abs(c2), "#", NyRad(), "#", Ekv({{b1, L2}, {b2, L2}, Lika(), {c1}, {c2}}),
            "#", NyRad(), "#", Ekv({{b1 + b2, L2}, Lika(), {c1 + c2}}), "#", NyRad(), "#", L2, " = ", Y,
            första ? "# insättes i (tex) första ekvationen " : "# insättes i (tex) andra ekvationen ", NyRad(), rader,
            NyRad(), A7, NyRad());
    // The parameter c hides the c of the chosen row above, so each call must pass the right side
    // of the row it asks for: c1 goes with the upper row and c2 with the lower one.
    const auto ekv = [&](bool xFörst, int c) {
        return xFörst ? Ekv({{A, L1}, {p, L2}, Lika(), {c}}) : Ekv({{q, L2}, {-A, L1}, Lika(), {c}});
    };
    SkrivUppgift(Nr, Fråga(ekv(form == 1, c1), ekv(form == 2, c2)), lösning, Txt(A7, NyRad()), 6, 17);
}

constexpr Uppgiftshuvud kNr8 =
    Huvudet("Byt tecken i en ekv före add", 3, "C", false,
            "Samma koefficient på antingen x- eller y-termerna En ekvation mult. med -1. Sedan additionsmetoden. ");

// Both rows have the same coefficient before one letter, and negating the second row makes that
// letter vanish in the sum. likaU tells which letter it is. With 3U + 7V = 13 and 3U - 11V = -5
// the second row becomes -3U + 11V = 5, and adding gives 18V = 18.
void frmEkvationssystem::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    QString U, V;
    bool likaU;
    int u, v, a1, a2, b1, b2, c1, c2;
    for (;;) {
        // The letters are drawn inside the loop, so a rejected draw replaces them along with the
        // numbers.
        std::tie(U, V) = Bokstavspar();
        likaU = SH(1, 2) == 1;
        u = SH(-5, 5, 0);
        v = SH(-5, 5, 0);
        const int s = SH(-5, 5, 0, 1, -1);
        // The primes differ in size before their signs are drawn, so b1 - b2, or a1 - a2 in the
        // other case, is never 0 and the remaining letter can be found.
        int p = SlumpaPrimtal(7, 17);
        int q = SlumpaPrimtal(7, 17, p);
        if (SH(1, 2) == 1) p = -p;
        if (SH(1, 2) == 1) q = -q;
        // The a coefficients open the rows and are made positive in both cases, while the b
        // coefficients may keep a minus sign.
        if (likaU) {
            a1 = a2 = std::abs(s);
            b1 = p;
            b2 = q;
        } else {
            b1 = b2 = s;
            a1 = std::abs(p);
            a2 = std::abs(q);
        }
        c1 = a1 * u + b1 * v;
        c2 = a2 * u + b2 * v;
        if (SGF3(a1, b1, c1) == 1 && SGF3(a2, b2, c2) == 1) break;
    }
    const QString E1 = Ekv({{a1, U}, {b1, V}, Lika(), {c1}});
    const QString E2 = Ekv({{a2, U}, {b2, V}, Lika(), {c2}});
    const QString E2neg = Ekv({{-a2, U}, {-b2, V}, Lika(), {-c2}});
    const QString fråga = Fråga(E1, E2);
    // The value found first is put into the row where its letter has the smaller coefficient in
    // size. In the example V = 1 goes into the first row, as 7 < 11, and 3U + 7 = 13 leaves 3U =
    // 6.
    const bool första = likaU ? std::abs(b1) < std::abs(b2) : std::abs(a1) < std::abs(a2);
    const int ak = första ? a1 : a2, bk = första ? b1 : b2, ck = första ? c1 : c2;
    // The solution opens with the whole question again, so that the system with changed signs can
    // be read right below the given one.
    QString r = Txt(fråga, "En ekvation multipliceras med -1 (alla termer byter tecken) ", NyRad(), "#ƒ", E1, "# ",
                    NyRad(), "#ð", E2neg, "# ", NyRad(), "Ekvationerna adderas ", NyRad());
    if (likaU)
        r += Txt("#", Ekv({{b1, V}, {-b2, V}, Lika(), {c1}, {-c2}}), "#", NyRad(), "#",
                 Ekv({{b1 - b2, V}, Lika(), {c1 - c2}}), "#", NyRad(), "#", V, " = ", v,
                 första ? "# insättes i (TEX) första ekvationen " : "# insättes i (tex) andra ekvationen ", NyRad(), "#",
                 ak, U, Tecken(bk), std::abs(bk), "·", MedEvParentes(v), " = ", ck, "#", NyRad(), "#",
                 Ekv({{ak, U}, {bk * v}, Lika(), {ck}}), "#", NyRad(), NyRad(), "#", Ekv({{ak, U}, Lika(), {ck - bk * v}}),
                 "#", NyRad());
    else
        r += Txt("#", Ekv({{a1, U}, {-a2, U}, Lika(), {c1}, {-c2}}), "#", NyRad(), "#",
                 Ekv({{a1 - a2, U}, Lika(), {c1 - c2}}), "#", NyRad(), "#", U, " = ", u,
                 första ? "# insättes i (tex) första ekvationen " : "# insättes i (tex) andra ekvationen ", NyRad(), "#",
                 ak, "·", MedEvParentes(u), Tecken(bk), std::abs(bk), V, " = ", ck, "#", NyRad(), "#",
                 Ekv({{ak * u}, {bk, V}, Lika(), {ck}}), "#", NyRad(), NyRad(), "#", Ekv({{bk, V}, Lika(), {ck - ak * u}}),
                 "#", NyRad());
    const QString A = Txt(Svarsrad(U, u, V, v), NyRad());
    SkrivUppgift(Nr, fråga, r + A, A, 6, 16);
}

constexpr Uppgiftshuvud kNr9 =
    Huvudet("Mult en ekv med pos tal före add", 4, "C", true,
            "En av ekvationerna multipliceras med ett positivt tal. Därefter additionsmetoden.  ");

// The coefficients of the letter to be removed are B and k times B with opposite signs, so
// multiplying one row by k is enough. With k = 3, 5x + 2y = 8 becomes 15x + 6y = 24; added to 7x -
// 6y = 20 it gives 22x = 44. In layouts 1 and 2 y vanishes, in 3-6 it is x, and from 5 on the
// c2-equation is the one multiplied.
void frmEkvationssystem::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const auto [x, y] = Bokstavspar();
    int A, B, C, k, x0, y0, lay, c1, c2;
    for (;;) {
        const int a = SH(-5, 5, 0);
        const int c = SH(-5, 5, 0, a, -a);
        B = SH(-4, 4, -1, 0, 1);
        k = SH(2, 5);
        x0 = SH(-5, 5, 0);
        y0 = SH(-5, 5, 0, x0);
        lay = SH(1, 6);
        // Odd values of 5 to 13 keep the combined coefficient away from 0 even with a negative A.
        // k times such a number is either even, for k = 2 or 4, or at least 15, for k = 3 or 5, so
        // it cannot cancel the other odd number.
        A = Udda(a);
        C = Udda(c);
        bool ok;
        // Each branch makes the leading coefficient of both rows positive and leaves the sign free
        // on just one of the others: B here, A in the two branches below.
        if (lay <= 2) {
            A = std::abs(A);
            C = std::abs(C);
            c1 = A * x0 + B * y0;
            c2 = C * x0 - k * B * y0;
            ok = SGF3(A, B, c1) == 1 && SGF3(C, -k * B, c2) == 1;
        } else if (lay <= 4) {
            B = std::abs(B);
            C = std::abs(C);
            c1 = B * x0 + A * y0;
            c2 = C * y0 - k * B * x0;
            ok = SGF3(B, A, c1) == 1 && SGF3(C, -k * B, c2) == 1;
        } else {
            B = std::abs(B);
            C = std::abs(C);
            c1 = k * B * x0 + A * y0;
            c2 = C * y0 - B * x0;
            ok = SGF3(k * B, A, c1) == 1 && SGF3(C, -B, c2) == 1;
        }
        if (ok) break;
    }
    // The two given rows (the c1-equation and the c2-equation), their
    // multiplied forms, and which of them is multiplied.
    QString e1, e2, m1, m2, summa, kombinerad, ins, sub, utv, sista;
    // True when the multiplied equation is the upper row. That depends on the layout group as well
    // as on the order: the c1-equation is multiplied in layouts 1-4 and the c2-equation in 5 and
    // 6, hence the tests for 1, 3 and 6.
    bool multÖvre;
    bool ettFörst = lay % 2 == 1;   // the c1-equation stands as the upper row
    if (lay <= 2) {
        e1 = Ekv({{A, x}, {B, y}, Lika(), {c1}});
        e2 = Ekv({{C, x}, {-k * B, y}, Lika(), {c2}});
        m1 = Ekv({{k * A, x}, {k * B, y}, Lika(), {k * c1}});
        m2 = e2;
        // The terms are listed with the upper row's first, so the sum reads in the same order as
        // the system shown above it.
        summa = ettFörst ? Ekv({{k * A, x}, {C, x}, Lika(), {k * c1}, {c2}})
                         : Ekv({{C, x}, {k * A, x}, Lika(), {c2}, {k * c1}});
        kombinerad = Ekv({{k * A + C, x}, Lika(), {k * c1 + c2}});
        ins = Txt("#", x, " = ", x0);
        sub = Txt(A, "·", MedEvParentes(x0), Tecken(B), std::abs(B), y, " = ", c1);
        utv = Ekv({{A * x0}, {B, y}, Lika(), {c1}});
        sista = Ekv({{B, y}, Lika(), {c1 - A * x0}});
        multÖvre = lay == 1;
    } else if (lay <= 4) {
        e1 = Ekv({{B, x}, {A, y}, Lika(), {c1}});
        e2 = Ekv({{C, y}, {-k * B, x}, Lika(), {c2}});
        m1 = Ekv({{k * B, x}, {k * A, y}, Lika(), {k * c1}});
        m2 = e2;
        summa = ettFörst ? Ekv({{k * A, y}, {C, y}, Lika(), {k * c1}, {c2}})
                         : Ekv({{C, y}, {k * A, y}, Lika(), {c2}, {k * c1}});
        kombinerad = Ekv({{k * A + C, y}, Lika(), {k * c1 + c2}});
        ins = Txt("#", y, " = ", y0);
        sub = Txt(B, x, Tecken(A), std::abs(A), "·", MedEvParentes(y0), " = ", c1);
        utv = Ekv({{B, x}, {A * y0}, Lika(), {c1}});
        sista = Ekv({{B, x}, Lika(), {c1 - A * y0}});
        multÖvre = lay == 3;
    } else {
        e1 = Ekv({{k * B, x}, {A, y}, Lika(), {c1}});
        e2 = Ekv({{C, y}, {-B, x}, Lika(), {c2}});
        m1 = e1;
        m2 = Ekv({{k * C, y}, {-k * B, x}, Lika(), {k * c2}});
        summa = ettFörst ? Ekv({{A, y}, {k * C, y}, Lika(), {c1}, {k * c2}})
                         : Ekv({{k * C, y}, {A, y}, Lika(), {k * c2}, {c1}});
        kombinerad = Ekv({{k * C + A, y}, Lika(), {k * c2 + c1}});
        ins = Txt("#", y, " = ", y0);
        // In this group the multiplied equation is the c2-equation, so the value found goes into
        // that one in its given form. Its x coefficient is -B with B positive, which is why the
        // minus sign can be fixed text.
        sub = Txt(C, "·", MedEvParentes(y0), " - ", B, x, " = ", c2);
        utv = Ekv({{C * y0}, {-B, x}, Lika(), {c2}});
        sista = Ekv({{-B, x}, Lika(), {c2 - C * y0}});
        multÖvre = lay == 6;
    }
    // The word is used twice, for the row that is multiplied and for the row that receives the
    // value found. This holds because sub is built from the multiplied equation in all three
    // groups.
    const QString ord = multÖvre ? QStringLiteral("första") : QStringLiteral("andra");
    const QString A9 = Txt(Svarsrad(x, x0, y, y0), NyRad());
    const QString lösning =
        Txt(VersalFörst(ord), " ekvationen multipliceras med ", k, " ", NyRad(), "#ƒ", ettFörst ? m1 : m2, "# ", NyRad(),
            "#ð", ettFörst ? m2 : m1, "# ", NyRad(), "Ekvationerna adderas ", NyRad(), "#", summa, "#", NyRad(), "#",
            kombinerad, "#", NyRad(), ins, "# insättes (tex) i ", ord, " ekvationen ", NyRad(), "#", sub, "#", NyRad(),
            "#", utv, "#", NyRad(), "#", sista, "#", NyRad(), A9);
    SkrivUppgift(Nr, ettFörst ? Fråga(e1, e2) : Fråga(e2, e1), lösning, A9, 6, 17);
}

constexpr Uppgiftshuvud kNr10 = Huvudet("Mult båda ekv med olika pos tal före add", 5, "C", true,
                                        "Båda ekvationerna skall multipliceras med något tal. Sedan additionsmetoden. ");

// Neither coefficient of the letter to be removed is a multiple of the other, so both rows are
// multiplied: r by M1 and s by M2, chosen so that r·M1 + s·M2 = 0. With 5U + 2V = 12 and 7U - 3V =
// 11 the factors 3 and 2 give 15U + 6V = 36 and 14U - 6V = 22, and the sum is 29U = 58.
void frmEkvationssystem::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const auto [U, V] = Bokstavspar();
    int p, q, r, s, M1, M2, u, v, w, c1, c2;
    for (;;) {
        p = SH(-5, 5, 0);
        q = SH(-5, 5, 0, p, -p);
        p = Udda(p);
        q = Udda(q);
        r = SH(2, 5);
        const int t = SH(1, 2);
        // Each case takes the smallest factors that work. For r = 4 and s = -6 they are 3 and 2,
        // since both products reach 12, and not 6 and 4. A new pair must keep r·M1 + s·M2 = 0,
        // because nothing later checks it.
        switch (r) {
        case 2: s = t == 1 ? -3 : -5; M1 = t == 1 ? 3 : 5; M2 = 2; break;
        case 3: s = t == 1 ? -4 : -5; M1 = t == 1 ? 4 : 5; M2 = 3; break;
        case 4: s = t == 1 ? -5 : -6; M1 = t == 1 ? 5 : 3; M2 = t == 1 ? 4 : 2; break;
        default: s = -6; M1 = 6; M2 = 5; break;
        }
        // Changing both signs keeps the products opposite, so M1 and M2 stay as they are.
        if (SH(1, 2) == 1) {
            r = -r;
            s = -s;
        }
        // The factors must follow their coefficients when these change places, or the letter would
        // no longer vanish.
        if (SH(1, 2) == 1) {
            std::swap(r, s);
            std::swap(M1, M2);
        }
        u = SH(-5, 5, 0);
        v = SH(-5, 5, 0, u);
        w = SH(1, 3);
        // With both positive, p·M1 + q·M2 is positive too, so the letter that remains can always
        // be found.
        p = std::abs(p);
        q = std::abs(q);
        bool ok;
        if (w == 1) {
            c1 = p * u + r * v;
            c2 = q * u + s * v;
            ok = SGF3(p, r, c1) == 1 && SGF3(q, s, c2) == 1;
        } else {
            // In these layouts r opens its row and is made positive. s takes the opposite sign,
            // which keeps the two multiplied terms cancelling whatever signs were drawn above.
            r = std::abs(r);
            s = -std::abs(s);
            c1 = r * u + p * v;
            c2 = q * v + s * u;
            ok = SGF3(r, p, c1) == 1 && SGF3(q, s, c2) == 1;
        }
        if (ok) break;
    }
    QString övre, undre, övreM, undreM, summa, kombinerad, sub, utv, sista, bort, funnen;
    int mÖvre, mUndre, värde;
    bool qEkv;
    if (w == 1) {
        övre = Ekv({{p, U}, {r, V}, Lika(), {c1}});
        undre = Ekv({{q, U}, {s, V}, Lika(), {c2}});
        övreM = Ekv({{p * M1, U}, {r * M1, V}, Lika(), {c1 * M1}});
        undreM = Ekv({{q * M2, U}, {s * M2, V}, Lika(), {c2 * M2}});
        // Just the terms that survive are listed; r·M1 and s·M2 cancel and are left out of the
        // written sum.
        summa = Ekv({{p * M1, U}, {q * M2, U}, Lika(), {c1 * M1}, {c2 * M2}});
        kombinerad = Ekv({{q * M2 + p * M1, U}, Lika(), {c2 * M2 + c1 * M1}});
        bort = V;
        funnen = U;
        värde = u;
        qEkv = q < p;
    } else {
        const QString pE = Ekv({{r, U}, {p, V}, Lika(), {c1}}), qE = Ekv({{q, V}, {s, U}, Lika(), {c2}});
        const QString pM = Ekv({{r * M1, U}, {p * M1, V}, Lika(), {c1 * M1}});
        const QString qM = Ekv({{q * M2, V}, {s * M2, U}, Lika(), {c2 * M2}});
        övre = w == 2 ? pE : qE;
        undre = w == 2 ? qE : pE;
        övreM = w == 2 ? pM : qM;
        undreM = w == 2 ? qM : pM;
        summa = w == 2 ? Ekv({{p * M1, V}, {q * M2, V}, Lika(), {c1 * M1}, {c2 * M2}})
                       : Ekv({{q * M2, V}, {p * M1, V}, Lika(), {c2 * M2}, {c1 * M1}});
        kombinerad = Ekv({{q * M2 + p * M1, V}, Lika(), {c2 * M2 + c1 * M1}});
        bort = U;
        funnen = V;
        värde = v;
        qEkv = w == 2 ? p < q : q < p;
    }
    // The factors are announced by row, and with w = 3 the q-equation stands on top, so M2 is then
    // named first.
    mÖvre = w == 3 ? M2 : M1;
    mUndre = w == 3 ? M1 : M2;
    if (w == 1) {
        if (qEkv) {
            sub = Txt(q, "·", MedEvParentes(u), Tecken(s), std::abs(s), V, " = ", c2);
            utv = Ekv({{q * u}, {s, V}, Lika(), {c2}});
            sista = Ekv({{s, V}, Lika(), {c2 - q * u}});
        } else {
            sub = Txt(p, "·", MedEvParentes(u), Tecken(r), std::abs(r), V, " = ", c1);
            utv = Ekv({{p * u}, {r, V}, Lika(), {c1}});
            sista = Ekv({{r, V}, Lika(), {c1 - p * u}});
        }
    } else if (qEkv) {
        sub = Txt(q, "·", MedEvParentes(v), Tecken(s), std::abs(s), U, " = ", c2);
        utv = Ekv({{q * v}, {s, U}, Lika(), {c2}});
        sista = Ekv({{s, U}, Lika(), {c2 - q * v}});
    } else {
        sub = Txt(r, U, Tecken(p), std::abs(p), "·", MedEvParentes(v), " = ", c1);
        utv = Ekv({{r, U}, {p * v}, Lika(), {c1}});
        sista = Ekv({{r, U}, Lika(), {c1 - p * v}});
    }
    // The p-equation stands as the upper row except with w = 3.
    const bool valdÖvre = (w == 3) == qEkv;
    const QString A10 = Txt(Svarsrad(U, u, V, v), NyRad());
    const QString lösning =
        Txt("Första ekv. mult. med ", mÖvre, " och andra med ", mUndre, " ", NyRad(), "#ƒ", övreM, "# ", NyRad(), "#ð",
            undreM, "# ", NyRad(), "Ekvationerna adderas", NyRad(), "(", bort, "-termerna ut varandra) ", NyRad(), "#",
            summa, "#", NyRad(), "#", kombinerad, "#", NyRad(), "#", funnen, " = ", värde, "# insättes i (tex) ",
            valdÖvre ? "första" : "andra", " ekvationen ", NyRad(), "#", sub, "#", NyRad(), "#", utv, "#", NyRad(), "#",
            sista, "#", NyRad(), A10);
    SkrivUppgift(Nr, Fråga(övre, undre), lösning, A10, 6, 16);
}

constexpr Uppgiftshuvud kNr11 =
    Huvudet("Mult båda och ändra tecken i en före add", 6, "C", true,
            "Båda ekvationerna skall multipliceras och en teckenändras. Sedan additionsmetoden. Heltalslösningar. ");

// a1 and a2 share one sign, and so do b1 and b2, so multiplying crosswise by |a2| and |a1| gives
// equal U terms and a change of signs is needed before adding. With -2U + 5V = 8 and -3U + 4V = 5
// the rows become -6U + 15V = 24 and -6U + 8V = 10; negating the second and adding gives 7V = 14.
void frmEkvationssystem::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const auto [U, V] = Bokstavspar();
    int u, v, a1, b1, a2, b2, c1, c2;
    for (;;) {
        u = SlumpaHeltal(-9, 9, 0);
        v = SlumpaHeltal(-9, 9, 0);
        a1 = SlumpaHeltal(2, 7, 0);
        const bool f1 = SlumpaHeltal(1, 2, 0) == 1;
        if (f1) a1 = -a1;
        b1 = SlumpaHeltal(2, 7, 0);
        const bool f2 = SlumpaHeltal(1, 2, 0) == 1;
        if (f2) b1 = -b1;
        // Having no common factor makes |a2| and |a1| the smallest factors that give equal U
        // terms. a2 gets its sign after the test, which works on positive numbers.
        do a2 = SlumpaHeltal(2, 7, 0);
        while (SGF(std::abs(a1), a2) != 1);
        if (f1) a2 = -a2;
        // The second condition keeps the two left sides from being proportional; otherwise V would
        // vanish together with U and the system would have no single solution. a2 already has its
        // sign here and needs abs, while b2 is still positive.
        do b2 = SlumpaHeltal(2, 7, 0);
        while (SGF(std::abs(b1), b2) != 1 || std::abs(a1) * b2 == std::abs(a2) * std::abs(b1));
        if (f2) b2 = -b2;
        c1 = a1 * u + b1 * v;
        c2 = a2 * u + b2 * v;
        if (SGF3(a1, b1, c1) == 1 && SGF3(a2, b2, c2) == 1) break;
    }
    const int A1 = std::abs(a1), A2 = std::abs(a2);
    const QString E1m = Ekv({{A2 * a1, U}, {A2 * b1, V}, Lika(), {A2 * c1}});
    const QString E2m = Ekv({{A1 * a2, U}, {A1 * b2, V}, Lika(), {A1 * c2}});
    const QString E2n = Ekv({{-A1 * a2, U}, {-A1 * b2, V}, Lika(), {-A1 * c2}});
    const QString A11 = Txt(Svarsrad(U, u, V, v), " ", NyRad());
    // The value of V goes into the first equation for every draw, without comparing coefficients.
    // The row is cut after b1 so that the value can follow the dot, in brackets if it is negative.
    // In the example it reads -2U + 5·2 = 8, which leaves -2U = -2.
    const QString lösning =
        Txt("Multiplicera första ekv. med ", A2, " och andra med ", A1, ". ", NyRad(), "#ƒ", E1m, "# ", NyRad(), "#ð",
            E2m, "# ", NyRad(), "En ekvation multipliceras med -1  (alla termer byter tecken).  ", NyRad(), "#ƒ", E1m,
            "# ", NyRad(), "#ð", E2n, "# ", NyRad(), "Ekvationerna adderas ", NyRad(), "#",
            Ekv({{A2 * b1, V}, {-A1 * b2, V}, Lika(), {A2 * c1}, {-A1 * c2}}), "#", NyRad(), "#",
            Ekv({{A2 * b1 - A1 * b2, V}, Lika(), {A2 * c1 - A1 * c2}}), "#", NyRad(), "#", V, " = ", v,
            "# insättes i (tex) första ekv. ", NyRad(), "#", Ekv({{a1, U}, {b1}}), "·#",
            v < 0 ? Txt("#(", v, ")#") : Txt("#", v, "#"), " = ", c1, " ", NyRad(), "#",
            Ekv({{a1, U}, Lika(), {c1}, {-(v * b1)}}), "# ", NyRad(), "#", Ekv({{a1, U}, Lika(), {c1 - v * b1}}), "#",
            NyRad(), A11);
    SkrivUppgift(Nr, Fråga(Ekv({{a1, U}, {b1, V}, Lika(), {c1}}), Ekv({{a2, U}, {b2, V}, Lika(), {c2}})), lösning, A11,
                 6, 15);
}

}  // namespace zok
