// Completing the square: the missing constant of a binomial square,
// x² + 2px = c and x² + 2px + k = 0 with integer roots, and worked
// completions with an even, an odd and a rational coefficient of x.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"
#include "topics/ekvationerandragraden/ekvationerandragraden_intern.h"

#include "core/delbarhet.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using ekvationerandragraden::Bokstav;
using ekvationerandragraden::Huvudet;
using ekvationerandragraden::kLF;

namespace {

QString N4(double x) { return TalTillSträng(x, 4, false); }
QString N0(double x) { return TalTillSträng(x, 0, false); }
// A signed term without letters (T), first (T1), and with the letter (TL).
const QString kTom;
QString T(double v, int dec) { return Term(false, v, kTom, kTom, kTom, kTom, kTom, kTom, kTom, kTom, dec); }
QString T1(double v, int dec) { return Term(true, v, kTom, kTom, kTom, kTom, kTom, kTom, kTom, kTom, dec); }
QString TL(double v, const QString& L, int dec) { return Term(false, v, L, "1", kTom, kTom, kTom, kTom, kTom, kTom, dec); }
// |n|/|d| as a fraction, without sign.
QString F(long n, long d) { return Txt("ß", N0(static_cast<double>(std::labs(n))), "÷", N0(static_cast<double>(std::labs(d))), "¶"); }

}  // namespace

constexpr Uppgiftshuvud kNr23 =
    Huvudet("Kvadratkomplettera x² - 6x + ?", 7, "C", false,
            "Träna på att kvadratkomplettera genom att lägga till hälften av talet framför x gånger sig själv. ");

void frmEkvationerAndraGraden::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(3, 12, 0);
    const int d = SlumpaHeltal(1, 2, 0);
    const char* s = d == 1 ? " - " : " + ";
    const QString binom = Txt("ÓB/Ò Binomet blir #Ó", L, s, a, "Ò# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("A/ Vilket tal skall stå i stället för frågetecknet för att uttrycket ", kLF, "#", L, "² ", s,
                     2 * a, L, " + ?# ", kLF, " skall kunna skrivas som ett binom i kvadrat. ", kLF,
                     "B/ Vilket blir binomet? ", " "),
                 Txt("ÓSvar:Ò ÓA/Ò ? är talet Ó", a * a, "Ò ", kLF, "(kvadraten på hälften av talet framför ", L,
                     "). ", kLF, binom, "#[(", L, s, a, ")² = #", "#", L, "²", s, 2 * a, L, " + ", a * a, "]# ", " "),
                 Txt("ÓSvar:Ò ÓA/Ò ? är talet Ó", a * a, "Ò ", kLF, binom), 0, 11);
}

namespace {

// What exercises 24 and 25 share: the draws of (L + p)² = q², the answer
// and the completion rows.
struct Kvadratdata {
    QString L;
    int p, q;
    const char* s1;
    const char* s2;
    int P, H, C, Q;
    QString svar, R;
};

Kvadratdata DraKvadrat() {
    Kvadratdata k;
    k.L = Bokstav();
    k.p = SlumpaHeltal(-9, 9, 0);
    k.q = SlumpaHeltal(1, 9, std::abs(k.p), 0);
    k.s1 = k.p > 0 ? " + " : " - ";
    k.s2 = k.p > 0 ? " - " : " + ";
    k.P = 2 * std::abs(k.p);
    k.H = k.p * k.p;
    k.C = k.q * k.q - k.p * k.p;
    k.Q = k.q * k.q;
    k.svar = Txt("ÓSvar:Ò  #Ó", k.L, "¿1« = ", k.q - k.p, "# ", kLF, " #", k.L, "¿2« = ", -(k.q + k.p), "Ò# ", kLF);
    k.R = Txt("#", k.L, "²", k.s1, k.P, k.L, " + ", k.H, " = ", k.C, " + ", k.H, "# ", kLF, "(som kan skrivas) ", kLF,
              "#(", k.L, k.s1, std::abs(k.p), ")² = ", k.Q, "# ", kLF);
    return k;
}

}  // namespace

constexpr Uppgiftshuvud kNr24 =
    Huvudet("Lös x² - 6x = 40 (kvadratkompl.)", 6, "BCT", false,
            "Uppgiften är att lösa ekvationen genom att först kvadratkomplettera. Variabeltermerna står i VL. Tal i "
            "HL. Heltalsrötter.  ");

void frmEkvationerAndraGraden::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const Kvadratdata k = DraKvadrat();
    const QString& L = k.L;
    const int ap = std::abs(k.p);
    SkrivUppgift(Nr,
                 Txt("Lös ekvationen ", kLF, "#", L, "²", k.s1, k.P, L, " = ", k.C, "# ", kLF,
                     "genom att först addera ett tal till bägge leden i ekvationen så att vänstra ledet kan skrivas "
                     "som ett binom i kvadrat (kallas kvadratkomplettera). ",
                     kLF, " "),
                 Txt("[Addera ( ß", k.P, "÷2¶ )^2» dvs ", k.H, " till bägge leden. Ekvationen blir]  ", kLF, k.R,
                     "Ena lösningen ", kLF, "#", L, k.s1, ap, " = ", k.q, "# ", kLF, "#", L, " = ", k.q, k.s2, ap, "# ",
                     kLF, "Andra lösningen ", kLF, "#", L, k.s1, ap, " = ", -k.q, "# ", kLF, "#", L, " = ", -k.q, k.s2,
                     ap, "# ", kLF, k.svar, " "),
                 k.svar, 6, 16);
}

constexpr Uppgiftshuvud kNr25 =
    Huvudet("Lös x² - 6x - 40 = 0   (kvadratkompl.)", 7, "BCT", false,
            "Uppgiften är att lösa ekvationen genom att först kvadratkomplettera. Alla termerna i vänstra ledet. "
            "Heltalsrötter.  ");

void frmEkvationerAndraGraden::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const Kvadratdata k = DraKvadrat();
    const QString& L = k.L;
    const int ap = std::abs(k.p);
    const char* s3 = k.C < 0 ? " + " : " - ";
    SkrivUppgift(Nr,
                 Txt("Lös ekvationen ", kLF, "#", L, "²", k.s1, k.P, L, s3, std::abs(k.C), " = 0# ", kLF,
                     "genom att först ´´flytta över´´ ", -k.C, " och sedan kvadratkomplettera. ", kLF),
                 Txt("#", L, "²", k.s1, k.P, L, " = ", k.C, "# ", kLF, "[Kvadratkomplettera med #( ß", k.P,
                     "÷2¶ )²# dvs ", k.H, "] ", kLF, k.R, "(Lösningarna kan skrivas) ", kLF, "#", L, k.s1, ap, " = ",
                     "±", k.q, "# som ger ", kLF, "#", L, " = ", "±", k.q, k.s2, ap, "# ", kLF, k.svar),
                 k.svar, 0, 17);
}

namespace {

// Rows 1-7 of exercises 26 and 27: L² + pL + q = 0 with the integer roots
// a and b, completed with (p/2)²; dec decimals in the terms.
QString Kompletteringsrader(const QString& L, double p, double q, double a, double b, bool udda, QString& svar) {
    const double H = p * p / 4, P2 = p / 2, R = p * p / 4 - q, W = std::fabs(a - b) / 2;
    const int dec = udda ? 4 : 0;
    svar = Txt("ÓSvar:Ò #Ó", L, "¿1« = ", N4(a), "Ò# och #Ó", L, "¿2« = ", N4(b), "Ò# ", kLF);
    QString s = Txt("#", L, "² ", TL(p, L, dec), " = ", T1(-q, dec), "# ", kLF);
    if (udda)
        s += Txt("[Kvadratkomplettera med ", kLF, " #(ß", N4(p), "÷2¶)^2» = ", p < 0 ? "(" : "", N4(P2),
                 p < 0 ? ")" : "", "² = ", N4(H), "]# ", kLF, " #");
    else
        s += Txt("[Lägg till kvadraten på hälften av talet framför ", L, " ", " ,# dvs (ß", N4(p), "÷2¶)^2» = ", N4(H),
                 ",# på båda sidor] ", kLF, "#");
    s += Txt(L, "² ", TL(p, L, dec), T(H, dec), " = ", T1(-q, dec), T(H, dec), "# ", kLF);
    if (!udda) s += Txt("(Vänsterledet kan nu skrivas som en kvadrat) ", kLF);
    s += Txt("#", "(", L, T(P2, dec), ")² = ", T1(R, dec), "# ", kLF, " #(", L, T(P2, dec), ") = ± ", "® ", N4(R),
             "¤# ", kLF, "#", L, " = ", T(-P2, dec), " ± ", N4(W), "# ", NyRad());
    return s;
}

}  // namespace

constexpr Uppgiftshuvud kNr26 =
    Huvudet("Kvadratk. Heltalsrötter p jämnt tal", 7, "C", false,
            "Kvadratkomplettering i facit. Heltalsrötter, Kompletteringstalet ett heltal. ");

void frmEkvationerAndraGraden::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(-9, 9, 0);
    int b;
    do b = SlumpaHeltal(-7, 7, 0);
    while ((a + b) % 2 != 0 || std::abs(b) == std::abs(a) || a + b == 0 || b == 0);
    const int p = -(a + b), q = a * b;
    QString svar;
    const QString rader = Kompletteringsrader(L, p, q, a, b, false, svar);
    SkrivUppgift(Nr,
                 Txt("Lös ekvationen ", kLF, "#", L, "² ", p < 0 ? "- " : "+ ", N4(std::abs(p)), L,
                     q < 0 ? " - " : " + ", N4(std::abs(q)), " = 0# ", kLF),
                 Txt(rader, svar), svar, 6, 11);
}

constexpr Uppgiftshuvud kNr27 =
    Huvudet("Kvadratk. Heltalsrötter p udda tal", 7, "C", false,
            "Kvadratkomplettering i facit Heltalsrötter, Kompletteringstalet med decimalkomma. ");

void frmEkvationerAndraGraden::Nr27(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr27)) return;
    const QString L = Bokstav();
    const int a = SlumpaHeltal(-9, 9, 0);
    int b = 0, n = 0;
    do {
        ++n;
        b = SlumpaHeltal(-8, 8, 0);
    } while (n <= 1000 && ((a + b) % 2 == 0 || std::abs(b) == std::abs(a) || a + b == 0 || b == 0));
    // The coefficients are exact halves and quarters in single precision.
    const float p = static_cast<float>(-(a + b)), q = static_cast<float>(a * b);
    QString svar;
    const QString rader = Kompletteringsrader(L, static_cast<double>(p), static_cast<double>(q), a, b, true, svar);
    const QString fast = n > 500 ? Txt("Kört fast i loopen x1 = ", a, "    ") : QString();
    SkrivUppgift(Nr,
                 Txt(fast, "Lös ekvationen ", kLF, "#", L, "² ", TL(static_cast<double>(p), L, 4),
                     T(static_cast<double>(q), 4), " = 0# ", kLF),
                 Txt(rader, svar), svar, 6, 19);
}

constexpr Uppgiftshuvud kNr28 =
    Huvudet("Kvadratk. Rationella rötter", 9, "C", false,
            "Kvadratkomplettering i facit EXAKT lösning krävs, Rationella rötter varav minst en INTE kan skrivas i "
            "decimalform. ");

namespace {

// A numerator coprime to the denominator, from 1 to d - 1. Such a value
// always exists, so the draw goes on until it comes.
int KoprimTäljare(int d) {
    int t;
    do t = SlumpaHeltal(1, d - 1, 0);
    while (SGF(t, d) != 1);
    return t;
}

}  // namespace

void frmEkvationerAndraGraden::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const QString L = Bokstav();
    int d1;
    do d1 = SlumpaHeltal(3, 7, 4);
    while (d1 == 5);
    int t1 = KoprimTäljare(d1);
    const int d2 = SlumpaHeltal(2, 7, d1);
    int t2 = KoprimTäljare(d2);
    if (SlumpaHeltal(1, 2, 3) == 1) t1 = -t1;
    if (SlumpaHeltal(1, 2, 3) == 1) t2 = -t2;
    const long A = d1 * d2, S = d1 * t2 + d2 * t1, C = t1 * t2;
    long b = -S, a1 = A, c = C, a2 = A;
    if (const long g = SGF(b, a1); g > 1) b /= g, a1 /= g;
    if (const long g = SGF(c, a2); g > 1) c /= g, a2 /= g;
    const long h = b % 2 == 0 ? b / 2 : b;
    const long hd = b % 2 == 0 ? a1 : 2 * a1;
    long M = hd * hd;
    while (M % std::labs(a2) != 0) M += hd * hd;
    const long k1 = M / a2, k2 = M / (hd * hd);
    const long K = h * h * k2 - c * k1;
    const char* sS = S > 0 ? " - " : " + ";
    const char* sC = C > 0 ? " + " : " - ";
    const char* sb = b > 0 ? " + " : " - ";
    const char* mc = c > 0 ? " - " : "";
    const char* mh = b > 0 ? " -" : "";
    const QString bF = F(b, a1), cF = F(c, a2), hF = F(h, hd);
    const QString svar = Txt("ÓSvar:Ò #Ó", L, "¿1« = ", t1 < 0 ? "- " : "", F(t1, d1), " ", "Ò# och #Ó", L,
                             "¿2« = ", t2 < 0 ? "- " : "", F(t2, d2), "Ò# ", kLF);
    const QString rader =
        Txt(" #ß", N0(A), "÷", N0(A), "¶", L, "²", sS, " ", F(S, A), " ", L, sC, " ", F(C, A), " ", " = 0# ", kLF,
            " #", L, "²", sb, bF, " ", L, " = ", mc, cF, "# ", kLF,
            " #[Hälften av ", bF, " är# #", " ß1÷2¶ · ", bF, " = ", hF, "]# ", kLF,
            " #", L, "²", sb, bF, " ", L, " + (", hF, ")² = ", mc, cF, " ", " + (", hF, ")²# ", kLF,
            " #(", L, sb, hF, ")² =  ", mc, cF, " + ", F(h * h, hd * hd), " ", "# ", kLF,
            " #", L, sb, hF, " =  ± ® ", mc, F(c * k1, a2 * k1), " + ", F(h * h * k2, hd * hd * k2), " ", "¤# ", kLF,
            " #", L, " = ", mh, hF, " ± ", "ß ® ", N0(K), "¤÷® ", N0(M), "¤¶ ", "# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Lös ekvationen ", kLF, "#", A, L, "²", sS, std::labs(S) == 1 ? QString() : Txt(std::labs(S)), L,
                     sC, std::labs(C), " = 0# ", kLF, "Ange exakta lösningar. "),
                 Txt(rader, svar), svar, 10, 17);
}

}  // namespace zok
