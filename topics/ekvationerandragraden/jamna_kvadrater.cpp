// Perfect-square equations: (x - a)² = f², rational roots of (kx ± d)² = f²,
// a left side that is a binomial squared, and the binomial of x² ± 2bx + b².

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using ekvationerandragraden::BlandatBråk;
using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::HundradelarHalvaTillJämn;
using ekvationerandragraden::kLF;

// Equations and expressions built around a squared binomial are written here, with numbers drawn
// so that the roots are whole in Nr19 and Nr21 and fractions in Nr20, while Nr22 only asks for the
// binomial. Each exercise works backwards from the drawn numbers: the answer is known first, and
// the question and solution rows are put together around it. The answer text svar is used twice,
// as the end or start of the worked solution and as the separate short answer.
constexpr Uppgiftshuvud kNr19 =
    Huvudet("Lös (x - 3)² = 4", 6, "C", false, "Inse först att parentesen måste vara 2 eller -2. ");

void frmEkvationerAndraGraden::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(2, 9, 0);
    // Leaving out a keeps the second root a - f from being 0. With a = 3 and f = 2 the equation (x
    // - 3)² = 4 has the roots 5 and 1.
    const int f = SlumpaHeltal(2, 9, a);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, "¿1« = ", f + a, "# ", kLF, " #", L, "¿2« = ", a - f, "Ò# ", kLF);
    const QString steg =
        Txt("Eftersom ", "#(", L, " - ", a, ")# i kvadrat  är ", f * f, " måste ", " #(", L, " - ", a,
            ")# vara talet ", f, " eller talet -", f, " ", kLF, "Ena lösningen ", kLF, "#", L, " - ", a, " = ", f,
            "# ger ", kLF, "#", L, " = ", f, " + ", a, "# ", kLF, "Andra lösningen ", kLF, "#", L, " - ", a, " = ", -f,
            "# ger ", kLF, "#", L, " = ", -f, " + ", a, "# ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen ", kLF, "#(", L, " - ", a, ")² = ", f * f, "# ", kLF, " "),
                 Txt(steg, svar, " "), svar, 4, 17);
}

constexpr Uppgiftshuvud kNr20 =
    Huvudet("Lös exakt (7 + 3y)² = 9", 7, "C", false, "Rationella rötter, En av fyra ´´varianter´´ slumpas ");

void frmEkvationerAndraGraden::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const QString L = Bokstav();
    int k, d, f;
    for (int försök = 1;; ++försök) {
        k = SlumpaHeltal(2, 9, 0);
        d = SlumpaHeltal(2, 9, k);
        f = SlumpaHeltal(2, 9, 0);
        // A draw is rejected when k divides f - d or f + d, since that root would be whole; f = d
        // falls under this too, as 0 is divisible by k. For k = 3, d = 7, f = 3 the numbers 4 and
        // 10 both leave remainder 1, and the draw is kept. After 1001 rounds the latest draw is
        // used as it is, so the loop ends.
        const bool omdrag = std::abs(f - d) % k == 0 || (f + d) % k == 0 || k == d;
        if (!omdrag || försök >= 1001) break;
    }
    // The excluded value 5 lies outside the range, so all four forms can come.
    const int v = SlumpaHeltal(1, 4, 5);
    QString B;
    int t1, t2;
    // t1 and t2 are the values of k·L, not yet divided by k, for B = f and B = -f. With k = 3, d =
    // 7, f = 3, form 3 is (7 + 3x)² = 9 and gives -4 and -10, hence the roots -4/3 and -10/3.
    switch (v) {
    case 1: B = Txt(k, L, " + ", d); t1 = f - d; t2 = -(f + d); break;
    case 2: B = Txt(k, L, " - ", d); t1 = f + d; t2 = d - f; break;
    case 3: B = Txt(d, " + ", k, L); t1 = f - d; t2 = -(f + d); break;
    default: B = Txt(d, " - ", k, L); t1 = d - f; t2 = d + f; break;
    }
    // The rows from B = e to k·L = t.
    const auto enRot = [&](int e, int t) {
        // Moving d across changes its sign, so form 2 adds it and the others subtract it. Form 4
        // is left with -k·L on the left and needs the extra row that turns both signs before the
        // division.
        QString s = Txt("#", v == 4 ? "-" : "", k, L, " = ", e, v == 2 ? Txt(" + ", d) : Txt(" - ", d), "# ", kLF);
        if (v == 4)
            s += Txt("#-", k, L, " = ", -t, "# ", kLF, "[", k, L, " = ", t, "  Div. med ", k, "] ", kLF);
        else
            s += Txt("#", k, L, " = ", t, "# ", kLF, "(Dividera med talet framför ", L, ") ", kLF);
        return s;
    };
    const auto decimal = [&](int t) {
        const float s = HundradelarHalvaTillJämn(t, k);
        // The decimal form is shown only when two decimals give the root exactly: -7/4 adds -1.75,
        // while -4/3 and 5/8 add nothing. The comparison needs a tolerance because s is in single
        // precision, where a value such as 1.4 is not exact.
        if (std::fabs(static_cast<double>(s) - static_cast<double>(t) / k) < 0.00001)
            return Txt("# (= ", TalTillSträng(s, 2, false), ")# ");
        return QString();
    };
    const QString svar = Txt("ÓSvar:Ò  #Ó", L, "¿1« = ", BlandatBråk(t1, k), "# ", decimal(t1), "Ò ", kLF, " #Ó", L,
                             "¿2« = ", BlandatBråk(t2, k), "# ", decimal(t2), "Ò ", kLF);
    // e and t must go in as a pair, f with t1 and -f with t2, or the rows of enRot would
    // contradict each other.
    const QString steg = Txt(" (", B, ") måste vara talet ", f, " eller talet -", f, " ", kLF, "Ena lösningen ", kLF,
                             "#", B, " = ", f, "# ", kLF, enRot(f, t1), " ", kLF, "Andra lösningen ", kLF, "#", B,
                             " = ", -f, "# ", kLF, enRot(-f, t2), " ", kLF);
    SkrivUppgift(Nr, Txt("Lös ekvationen exakt ", kLF, " (", B, ")² = ", f * f, "# ", kLF, " "), Txt(steg, svar, " "),
                 svar, 6, 16);
}

constexpr Uppgiftshuvud kNr21 = Huvudet(
    "Lös x² - 6x + 9 = 16", 7, "RP", false,
    "Ekvation, som kan lösas genom att VL direkt kan skrivas som ett binom i kvadrat. HL är en jämn kvadrat. ");

void frmEkvationerAndraGraden::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(1, 9, 0);
    // Differing from a, c cannot make the root c - a zero. With a = 3 and c = 5 the equation is x²
    // + 6x + 9 = 25, with roots 2 and -8.
    const int c = SlumpaHeltal(1, 9, a);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, "¿1« = ", c - a, "# ", kLF, " #", L, "¿2« = ", -c - a, "Ò# ", kLF);
    const QString steg = Txt("Multiplikationen ger ", kLF, "#", L, "² + ", 2 * a, L, " + ", a * a, "# ", kLF,
                             "Ekvationen kan alltså skrivas ", kLF, "#(", L, " + ", a, ")² = ", c * c, "# ", kLF,
                             "Ena lösningen ", kLF, "#", L, " + ", a, " = ", c, "# ", kLF, "#", L, " = ", c, " - ", a,
                             "# ", kLF, "Andra lösningen ", kLF, "#", L, " + ", a, " = ", -c, "# ", kLF, "#", L, " = ",
                             -c, " - ", a, "# ", kLF);
    SkrivUppgift(Nr,
                 Txt("Multiplicera #(", L, " + ", a, ")².# ", kLF, "Använd svaret till att lösa ekvationen ", kLF, "#",
                     L, "² + ", 2 * a, L, " + ", a * a, " = ", c * c, "# ", " "),
                 Txt(steg, svar, " "), svar, 1, 17);
}

constexpr Uppgiftshuvud kNr22 =
    Huvudet("Faktorisera x² - 8x + 16", 6, "CD", false,
            "Träna på att faktorisera till ett binom i kvadrat. Fungerar om x² saknar koeff. och talet sist är "
            "hälften av x-koeff. i kvadrat. ");

void frmEkvationerAndraGraden::Nr22(Byte& Nr, bool Kort) {
    // The number and its sign are drawn before the contents test, so a
    // contents listing uses two random numbers too.
    if (Kort) {
        // The header-only pass returns here before the draws below and so uses no random numbers.
        Huvud(Nr, Kort, kNr22);
        return;
    }
    int b = SlumpaHeltal(3, 12, 0);
    if (SH(1, 2) == 1) b = -b;
    if (!Huvud(Nr, Kort, kNr22)) return;
    const QString L = Bokstav();
    const char* S = b < 0 ? " - " : " + ";
    // The sign is carried by S, so the middle term takes the absolute value; b = -4 gives x² - 8x
    // + 16 and the binomial x - 4.
    const QString E = Txt(" ", L, "²", S, 2 * std::abs(b), L, " + ", b * b, " ");
    const QString T = Txt(L, S, std::abs(b), " ");
    const QString svar = Txt("ÓSvar:Ò Binomet är #Ó", T, "Ò#  ", kLF);
    SkrivUppgift(Nr,
                 Txt("Uttrycket ", kLF, E, " ", kLF, "kan skrivas som ett binom (en parentes med två termer) i kvadrat. ",
                     "Vilket är binomet?", " "),
                 Txt(svar, "#[(", T, ")² = # #", E, "#", NyRad(), "När ", L, "² har koefficienten 1 (ett), är kända talet ",
                     "kvadraten på hälften av  ", L, "-koefficienten. ", NyRad(), "#", b * b, " = (ß", 2 * b,
                     "÷2¶)^2»]# ", NyRad(), " "),
                 svar, 0, 11);
}

}  // namespace zok
