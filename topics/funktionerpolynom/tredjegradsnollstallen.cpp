// Zeros of cubics: whole zeros by factoring out x·x, x or a number, or by a
// cube root (47), and k·x·(x² + px + q) with a scrambled order and decimal
// zeros by the pq-formula (48).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>
#include <vector>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Generates two exercises on the zeros of cubics, with the zeros chosen first and the polynomial
// expanded from them. Both build the function text, its factored form and the answer from the same
// numbers and finish with SkrivUppgift. Nr47 picks one of three equation types by m and keeps to
// whole numbers. Nr48 carries k, p and q as integers scaled by 10, 10 and 100, from which both the
// coefficients and the steps of the pq-formula are made.
constexpr Uppgiftshuvud kNr47 =
    Huvudet(70, "Ber. nollst. 3:e grad ´´Snäll ekv´´", 4, "C", false,
            "Beräkna nollställen till en 3:e gradsfunktion. Ekvationen kräver inte  pq-formeln. Heltalslösningar. ");
constexpr Uppgiftshuvud kNr48 =
    Huvudet(70, "Ber. nollst. 3:e grad ´´Elak ekv´´ ", 8, "C", true,
            "Beräkna nollställena till en tredjegradsfunktion. Decimala lösningar, en noll. 2:a gradsekv måste sedan "
            "´´ordnas´´ innan pq-fomeln kan användas.  ");

// Writes the zero v as the point (v, 0) on the x-axis.
QString T(double v) { return Talpar(v, 0, 0, false); }

}  // namespace

void frmFunktionerPolynom::Nr47(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr47)) return;
    const QString F = Funktionsbokstav(true);
    const Heltal a = SH(-5, 5, 0);
    const Heltal b = SH(-3, 3, 1, -1, 0);
    // m = 1 and 2 give bx²(x - a), 3 and 4 give bx(x² - a²), each pair with its terms in opposite
    // order; 5 and 6 both reach the pure cube in the last branch.
    const Heltal m = SH(1, 6);
    const QString x = QStringLiteral("x"), tom;
    const int ab = a * b, a2 = a * a;
    QString P, Q, rader, svar;
    switch (m) {
        case 1:
            P = Term(true, b, x, "³") + Term(false, -ab, x, "²");
            // Only |b| goes outside the parenthesis, so the sign of b moves into both terms
            // inside. With a = 2 and b = -3, P is -3x³ + 6x² and Q is 3·x·x·(-x + 2), since ab =
            // -6 selects the plus.
            Q = Txt(std::abs(b), "·x·x·(", b < 0 ? "-" : "", "x", ab > 0 ? " - " : " + ", std::abs(a), ") ");
            break;
        case 2:
            P = Term(true, -ab, x, "²") + Term(false, b, x, "³");
            Q = Txt(std::abs(b), "·x·x·(", ab > 0 ? "-" : "", std::abs(a), b < 0 ? " - " : " + ", "x", ") ");
            break;
        case 3:
            P = Term(true, b, x, "³") + Term(false, -a2 * b, x, "1");
            Q = Txt(b < 0 ? "-" : "", std::abs(b), "·x·(x² - ", a2, ") ");
            break;
        case 4:
            P = Term(true, -a2 * b, x, "1") + Term(false, b, x, "³");
            Q = Txt(b > 0 ? "-" : "", std::abs(b), "·x·(", a2, " - x²) ");
            break;
        default:
            break;
    }
    if (m <= 2) {
        svar = Txt("ÓSvar:Ò Nollställen Ó", T(a), "Ò och Ó", T(0), "Ò (dubbelrot)");
    } else if (m <= 4) {
        const QString E2 = m == 3 ? Txt(Term(true, 1, x, "²"), " - ", Term(true, a2), " = 0 ")
                                  : Txt(Term(true, a2), " - ", Term(true, 1, x, "²"), " = 0 ");
        rader = Txt("En lösning noll. Övriga fås ur ekvationen ", NyRad(), NyRad(), "#", E2, "# ", NyRad(), "#",
                    "x = ±® ", a2, "¤ ", "# ", NyRad());
        svar = Txt("ÓSvar:Ò Nollställen Ó", T(a), "Ò , Ó", T(-a), "Ò och Ó", T(0), "Ò ");
    } else {
        // A pure cube B·(±x³ ± A³): sub-forms 1-4 put x³ first, 5-8 the
        // constant; the zero is -A when both terms have the same sign.
        const int A = std::abs(a), B = std::abs(b), A3 = A * A * A;
        const Heltal s = SH(1, 8);
        const int sx = (s == 1 || s == 2 || s == 5 || s == 6) ? 1 : -1;
        const int sk = (s == 1 || s == 4 || s == 5 || s == 8) ? 1 : -1;
        // z and c must satisfy z³ = c. With A = 3 and s = 4, sx = -1 and sk = 1 give -x³ + 27 = 0,
        // so c = 27 and z = 3; with s = 1 both signs are plus, so c = -27 and z = -3.
        const int z = sx == sk ? -A : A;
        const int c = -sk * sx * A3;
        const QString x3 = QStringLiteral("³");
        const bool xFörst = s <= 4;
        const Led yx = Del(B * sx, x, x3), yk = Del(B * sk * A3), ix = Del(sx, x, x3), ik = Del(sk * A3);
        P = xFörst ? Ekv({yx, yk}) : Ekv({yk, yx});
        const QString inre = xFörst ? Ekv({ix, ik}) : Ekv({ik, ix});
        Q = Txt(B, "·(", inre, ") ");
        rader = Txt("#", inre, " = 0 ", "# ", NyRad(), "#", Ekv({Del(1, x, x3), Likhet(), Del(c)}), "# ", NyRad(), "#",
                    "x = ", "®3", c, "¤ ", "# ", NyRad());
        svar = Txt("#ÓSvar:Ò Ett nollställe Ó", T(z), "Ò# ");
    }
    const QString fråga =
        Txt("Beräkna nollstället / nollställena till funktionen ", NyRad(), NyRad(), F, "(x) = ", P, NyRad());
    const QString lösning = Txt("[Nollställen fås om #", F,
                                "(x)# sätts lika med noll (´´y sätts lika med noll´´) och ekvationen löses.]", NyRad(),
                                " #0 = ", P, "# ", NyRad(), " #0 = ", Q, "# ", NyRad(), rader, svar, NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, lösning, Txt(svar, NyRad()), 3, 11);
}

void frmFunktionerPolynom::Nr48(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr48)) return;
    QString X = Variabelbokstav();
    const QString F = Funktionsbokstav(true);
    if (Flaggor().VanligaBeteckningar) X = QStringLiteral("x");
    Nollor n = DraTiondelsnollor();
    switch (SH(1, 5)) {
        case 1: n.r1 *= 10; break;
        case 2: n.r1 /= 10; break;
        case 3: n.r2 *= 10; break;
        case 4: n.r2 /= 10; break;
        default: break;
    }
    n.Tecken(SH(1, 4));
    int k10 = SH(2, 9, 10) * 10;
    if (SH(0, 1) == 1) k10 /= 10;
    if (SH(0, 1) == 1) k10 = -k10;
    // r1 and r2 are the zeros in tenths. p10 and q100 are read only after the scaling by ten and
    // the call to Tecken, so that they describe the same zeros as the answer prints.
    const long long p10 = n.p10(), q100 = n.q100();
    const double k = k10 / 10.0, p = p10 / 10.0, q = q100 / 100.0;
    const QString x3 = QStringLiteral("³"), x2 = QStringLiteral("²");
    // k and p are in tenths and q in hundredths, hence the divisors 1000 for kq and 100 for kp.
    // With k10 = -3, p10 = 15 and q100 = -250 the zeros are 1 and -2.5, kq = 750 / 1000 = 0.75 and
    // kp = -45 / 100 = -0.45.
    const Led c3 = Del(k, X, x3), cq = Del(static_cast<double>(k10 * q100) / 1000, X),
              cp = Del(static_cast<double>(k10 * p10) / 100, X, x2);
    const Led b2 = Del(1, X, x2), bq = Del(q), bp = Del(p, X);
    QString C, B;
    // Five of the six term orders occur; the one left out is descending powers, which O supplies
    // before the formula is applied. C and B must use the same order in each case, since B is C
    // divided by kx.
    switch (SH(1, 5)) {
        case 1: C = Ekv({c3, cq, cp}); B = Ekv({b2, bq, bp}); break;
        case 2: C = Ekv({cq, c3, cp}); B = Ekv({bq, b2, bp}); break;
        case 3: C = Ekv({cp, c3, cq}); B = Ekv({bp, b2, bq}); break;
        case 4: C = Ekv({cp, cq, c3}); B = Ekv({bp, bq, b2}); break;
        default: C = Ekv({cq, cp, c3}); B = Ekv({bq, bp, b2}); break;
    }
    const QString O = Ekv({Del(1, QStringLiteral("0")), Likhet(), b2, bp, bq});
    const QString fråga = Txt("Beräkna nollställena till funktionen ", F, "(", X, ") ", NyRad(), " #", F, "(", X,
                              ") = ", C, "# ", NyRad());
    QString lösning = Txt("[Nollställena fås om #", F, "(", X,
                          ")# sätts lika med noll (´´y sätts lika med noll´´) och ekvationen löses.]", NyRad(),
                          "#0 = ", C, "# ", NyRad(), "(Dividera med ", Taltext(static_cast<float>(k)), ". Bryt ut ", X,
                          ". En lösning noll.) ", NyRad(), "#0 = ", X, " · (", B, ")# ", NyRad(),
                          "pq-formeln på parentesen) ", NyRad(), "#", O, "# ", NyRad());
    // Six steps, with p passed in hundredths to match q100: 15 tenths become 150.
    for (int steg = 1; steg <= 6; ++steg) lösning += Txt("#", PqFormelnExakt(steg, X, p10 * 10, q100), "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Nollställen Ó", Talpar(n.r1 / 10.0, 0, 2, false), "Ò, Ó",
                             Talpar(n.r2 / 10.0, 0, 2, false), "Ò och Ó", Talpar(0, 0, 0, false), "Ò ");
    SkrivUppgift(Nr, fråga, Txt(lösning, svar, NyRad()), Txt(svar, NyRad()), 5, 85);
}

}  // namespace zok
