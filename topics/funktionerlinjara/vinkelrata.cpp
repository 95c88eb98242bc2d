// Perpendicular lines: the product of the slopes (52, with an answer figure
// of both lines on squared paper), the perpendicular slope (53, 54) and the
// perpendicular line through a point (55 in decimal form, 56 in general
// form with whole coefficients).

#include "topics/funktionerlinjara/funktionerlinjara.h"
#include "topics/funktionerlinjara/funktionerlinjara_intern.h"

#include "core/delbarhet.h"
#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utkoordinatsystem.h"
#include "typeset/rutnat.h"

#include <cmath>
#include <cstdlib>

namespace zok {

using namespace funktionerlinjara;

namespace {

// Builds five exercises on perpendicular lines, handing question, worked solution and short answer
// to SkrivUppgift. A method first calls its heading function and returns at once if that gives
// false, before any number is drawn. The numbers are then drawn under limits that keep the printed
// slopes exact, and the solution text is put together from fragments that already carry their
// signs. Nr52 also leaves its two slopes as a parameter string, which Nr52s reads back to draw the
// answer figure.
const QString kX = QStringLiteral("x");
const QString kY = QStringLiteral("y");

// Takes the heading by value and replaces just its list text, so the other fields follow along
// unchanged. Being constexpr, it can wrap a heading that is itself a compile-time constant.
constexpr Uppgiftshuvud MedListrubrik(Uppgiftshuvud h, const char* listrubrik) {
    h.listform.egenText = listrubrik;
    return h;
}

// The title is given twice: plain in the Huvudet call, and with index marks around the digits in
// the text passed to MedListrubrik. Change both together.
constexpr Uppgiftshuvud kHuvud52 = MedListrubrik(
    Huvudet("k1 · k2 om linjerna bildar 90° ? ", 5, "C",
            "Två linjer skall ritas där produkten av de angivna k-värdena är -1. Upptäck att vinkeln mellan "
            "linjerna är 90°. ",
            true),
    "k¿1« · k¿2« om linjerna bildar 90° ? ");
constexpr Uppgiftshuvud kHuvud53 =
    MedListrubrik(Version(Huvudet("Hur stor k1 om vinkelrät mot k2? (känd) ", 5, "BC",
                                  "Lutningen på en linje ges. Lutningen på en vinkelrät linje efterfrågas. "),
                          70),
                  "Hur stor k¿1« om vinkelrät mot k¿2« ? (känd) ");
constexpr Uppgiftshuvud kHuvud54 = Version(
    Huvudet("k? vinkelrätt mot y = 3x - 4 ", 6, "C",
            "Givet en linjes ekvation i k-form. Lutningen på en vinkelrät linje efterfrågas. "),
    70);
// The promise of exact decimals is kept by the draw of k in Nr55, which leaves out 3 and -3.
constexpr Uppgiftshuvud kHuvud55 = Version(
    Huvudet("Linje vrät mot y=4x+6 gm (2,5) (k-frml)", 6, "C",
            "Givet en linjes ekvation i k-form. Ekvationen för en vinkelrät linje genom en viss punkt "
            "efterfrågas. Alla värden kan skrivas exakt i decimalform. "),
    70);
// Nr56 keeps the promise of slopes that are not decimals by leaving 4, 5 and 8 out of its
// coefficients.
constexpr Uppgiftshuvud kHuvud56 = Version(
    Huvudet("Vrät mot 2y-3x+6=0 gm (-2,-3) (enpktf)", 8, "C",
            "Linje i allmän form. Ekv. för en vinkelrät linje genom en viss punkt efterfrågas. Svar krävs i "
            "allmän form med heltalskoefficienter. k-värdena ej decimaltal. "),
    70);

// The fraction p/q as markup.
QString F(int p, int q) { return Txt("ß", p, "÷", q, "¶"); }
// p/q, or p alone when q is 1.
QString Lutningstext(int p, int q) { return q == 1 ? Txt(p) : F(p, q); }
// A number in brackets when it is negative.
QString P(int v) { return v < 0 ? Txt("(", v, ")") : Txt(v); }

// Ends in the middle of a sentence and without a line break: Nr53 and Nr54 add the break, while
// Nr56 continues the sentence.
const QString kFormel = QStringLiteral("Formeln  #k¿1« · k¿2« = -1# ger ");

// The letter of the slope sought: x, y or z, or x with the usual letters.
QString Lutningsbokstav() {
    // The letter is drawn even when the flag then replaces it with x, so the flag does not change
    // how many random draws are made.
    const QString L = SlumpaBokstav(QStringLiteral("x"), QStringLiteral("z"), false);
    return Flaggor().VanligaBeteckningar ? QStringLiteral("x") : L;
}

// b/a in lowest terms with 1 <= b < a <= störst.
std::pair<int, int> DraBråk(int störst) {
    // störst must be at least 2. The pair comes back with the larger number first, so {3, 2}
    // stands for 2/3.
    const int a = SH(2, störst);
    int b;
    // The loop can always end, because b = 1 has no common factor with a; for a = 2 it is the sole
    // choice.
    do b = SH(1, a - 1);
    while (SGF(b, a) != 1);
    return {a, b};
}

// A must already carry its sign. The marks opened here are also closed here, so the row can be
// appended whole, but it has no line break of its own.
QString Svarsrad(const QString& A) { return Txt("ÓSvar:Ò Vinkelräta linjen har #lutningen Ó", A, "Ò.#"); }

// y = kx + m in the question's unit.
QString Given(int k, float m) { return LinjeEkv(static_cast<float>(k), m); }

}  // namespace

void frmFunktionerLinjara::Nr52(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kHuvud52)) return;
    const auto [a, b] = DraBråk(5);
    // With a = 3 and b = 2 the slopes are 2/3 and 3/2. Since a > b, the first is a proper
    // fraction, and the second becomes a whole number when b is 1.
    QString K1 = F(b, a);
    QString K2 = Lutningstext(a, b);
    // s picks which slope is negative. The texts here and the floats below must use the same
    // choice, or the figure would not match the question.
    const int s = SH(1, 2);
    (s == 1 ? K1 : K2).prepend(QStringLiteral("- "));
    float k1 = static_cast<float>(static_cast<double>(b) / a);
    float k2 = static_cast<float>(static_cast<double>(a) / b);
    (s == 1 ? k1 : k2) *= -1;
    // The negative factor is put in brackets after the multiplication sign rules of the text. For
    // a = 3 and b = 2 the row ends in - (2·3)/(3·2) = -1.
    const QString R = Txt(" #", s == 1 ? Txt("(", K1, ")") : K1, " · ", s == 2 ? Txt("(", K2, ")") : K2, " = - ß", b,
                          "·", a, "÷", a, "·", b, "¶ = -1 # ");
    const QString svar =
        Txt("ÓSvar: A/Ò Vinkeln #blir Ó90°Ò.# ", NyRad(), "ÓB/Ò Produkten  #är Ó-1Ò.# ", NyRad());
    const QString fråga = Txt("Rita på rutigt papper en linje med lutningen #", K1, "# och en linje med lutningen #",
                              K2, ".# ", NyRad(), "A/ Hur stor blir vinkeln mellan linjerna? ", NyRad(),
                              "B/ Vad blir produkten, om man multiplicerar linjernas k-värden? ");
    SkrivUppgift(Nr, fråga,
                 Txt(R, NyRad(), svar, "(Produkten blir alltid -1 om linjerna bildar rät vinkel. ", NyRad(),
                     "Kan skrivas som en formel  #k¿1« · k¿2« = -1)# "),
                 svar, 2, 98);
    // Both slopes are stored in one string with £ between them, the form that Nr52s takes apart
    // again.
    Plats(Nr).FigurParameterSvar = Txt(Taltext(k1), "£", Taltext(k2));
}

void frmFunktionerLinjara::Nr52s(Byte, const QString& Parameter, float Bredd) {
    const auto l = LäsLinje(KommaTillpunkt(Parameter));
    // An unreadable or non-finite value ends the method before the grid is drawn, so no
    // half-finished figure appears.
    if (!l || !std::isfinite(l->first) || !std::isfinite(l->second)) return;
    Rutnät(Bredd);
    frmUtKoordinatsystem& ks = UtKoordinatsystem();
    // The two numbers read are both slopes here, and each line is drawn with 0 as its last
    // argument.
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, static_cast<float>(l->first), 0);
    ks.FunktionsKurva(QStringLiteral("L"), Bredd, static_cast<float>(l->second), 0);
}

void frmFunktionerLinjara::Nr53(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kHuvud53)) return;
    const QString L = Lutningsbokstav();
    const auto [a, b] = DraBråk(6);
    const int t = SH(1, 2);
    // t decides whether the given slope is the larger or the smaller fraction. N/D is given and
    // D/N is the size of the answer, so a = 3, b = 2, t = 1, s = 1 gives -3/2 and the answer 2/3.
    const int N = t == 1 ? a : b, D = t == 1 ? b : a;
    QString G = Lutningstext(N, D), A = Lutningstext(D, N);
    const int s = SH(1, 2);
    (s == 1 ? G : A).prepend(QStringLiteral("- "));
    const QString Gp = s == 1 ? Txt("(", G, ")") : G;
    QString l = Txt("Kalla sökta linjens #lutning ", L, ".# ", NyRad(), kFormel, NyRad(), "#", Gp, " · ", L,
                    " = - 1# ", NyRad(), "Båda leden divideras med #", G, ".# ", NyRad(), "#", L, " = (-1) / ", Gp,
                    "# ", NyRad());
    // When D is 1 the given slope is whole, and dividing by it already gives the final fraction,
    // so the step with the inverted fraction is left out.
    if (D > 1)
        l += Txt("#", L, " = (-1) · ", s == 1 ? Txt("(- ß", D, "÷", N, "¶)# ") : Txt(" ß", D, "÷", N, "¶# "), NyRad());
    l += Txt("#", L, " = ", A, "#", NyRad());
    const QString svar = Svarsrad(A);
    SkrivUppgift(Nr, Txt("En linje har lutningen #", G, ".# Vilken lutning har en linje, som är vinkelrät mot den? "),
                 l + svar, svar, 0, 17);
}

void frmFunktionerLinjara::Nr54(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud54)) return;
    const QString L = Lutningsbokstav();
    const int k = SH(-5, 5, 0);
    // Leaving out k and -k keeps the constant from having the same size as the slope the pupil
    // must pick out.
    const int m = SH(-9, 9, 0, k, -k);
    // The sign is moved out in front so that F gets positive numbers: k = 4 gives - 1/4 and k = -4
    // gives 1/4. For 1 and -1 the answer is written whole.
    const QString A = k >= 2 ? Txt("- ", F(1, k)) : k <= -2 ? F(1, -k) : k == 1 ? QStringLiteral("-1") : QStringLiteral("1");
    QString l = Txt("Givna linjen har lutningen ", k, " (talet framför x när ekvationen för linjen är i k-form). ",
                    NyRad(), "Kalla sökta linjens #lutning ", L, ".# ", NyRad(), kFormel, NyRad(), "#", P(k), " · ", L,
                    " = - 1# ", NyRad());
    // For k = 1 the product row already reads as the answer, so no division is shown.
    if (k == 1)
        l += Txt(L, " = -1 ", NyRad());
    else if (k == -1)
        l += Txt("#", L, " = (-1) / (-1)# ", NyRad(), "#", L, " = 1# ", NyRad());
    else
        l += Txt("#", L, " = (-1) / ", P(k), "# ", NyRad(), "#", L, " = ", A, "#", NyRad());
    const QString svar = Svarsrad(A);
    SkrivUppgift(Nr,
                 Txt("Ange lutningen för en linje, som är vinkelrät mot linjen ", "#", Given(k, float(m)), ".#"),
                 l + svar, svar, 0, 17);
}

void frmFunktionerLinjara::Nr55(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud55)) return;
    const int k = SH(-5, 5, 0, 3, -3);
    const int m = SH(-9, 9, 0, k, -k);
    // k is ±1, ±2, ±4 or ±5, so -1/k and m2 = x0/k + y0 have exact two- and
    // four-decimal forms; the texts are written from those.
    const double k2 = -1.0 / k;
    const int x0 = SH(1, 6);
    const int y0 = SH(1, 6, x0);
    // Solves y0 = k2·x0 + m for m. With k = 4 and the point (2, 5), k2 is -0.25 and m2 is 0.5 + 5
    // = 5.5.
    const double m2 = -k2 * x0 + y0;
    const QString K2T = TalTillSträng(k2, 2, false);
    const QString M2T = TalTillSträng(m2, 4, false);
    const float m2tal = static_cast<float>(Avrundat(m2, 4));
    const QString e, lika = QStringLiteral("="), em = QStringLiteral("m");
    QString l = Txt("Givna linjen har lutningen ", k, " (talet framför x när ekvationen för linjen är i k-form). ",
                    NyRad(), "Formeln  #k¿1« · k¿2« = -1# ger sökta linjens k-värde. ", NyRad());
    if (k == 1)
        l += Txt("k = -1 ", NyRad());
    else if (k == -1)
        l += Txt("#k = (-1) / (-1)# ", NyRad(), "#k = 1# ", NyRad());
    else
        l += Txt("#k", " = (-1) / ", P(k), "# ", NyRad(), "#k = ", K2T, "#", NyRad());
    l += Txt("(k-värdet och punktens koordinater i) #y = kx + m# ger linjens m-värde. ", NyRad());
    l += Txt("#", y0, " = ", k2 < 0 ? Txt("(", K2T, ")") : K2T, "·", x0, " + m# ", NyRad());
    // The row has -m on the left, so y0 moves over with a minus sign: -m = -0.5 - 5 in the example
    // above. The next row changes all signs.
    l += Txt("#", Ekvation(-1, em, e, 0, lika, e, static_cast<float>(Avrundat(k2 * x0, 4)), e, e, -y0, e, e), "# ",
             NyRad());
    l += Txt("#", Ekvation(1, em, e, 0, lika, e, m2tal, e, e), "# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Vinkelräta linjen har ekvationen #Ó",
                             Ekvation(1, kY, e, 0, lika, e, static_cast<float>(k2), kX, e, m2tal, e, e), "Ò#");
    SkrivUppgift(Nr,
                 Txt("Ange ekvationen för en linje, som är vinkelrät mot linjen ", "#", Given(k, float(m)), "#",
                     " och går genom punkten ", Talpar(x0, y0, 0, false), ". ", NyRad()),
                 l + svar, svar, 5, 16);
}

void frmFunktionerLinjara::Nr56(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kHuvud56)) return;
    const int A = SH(3, 9, 4, 5, 8);
    int B;
    // Both numbers come from 3, 6, 7 and 9, so having no common factor means that one of them is
    // 7. Neither slope then has a finite decimal form, and the answer's coefficients cannot be
    // shortened.
    do B = SH(3, 9, 4, 5, 8);
    while (SGF(B, A) != 1 || B == A);
    const int C = SH(-9, 9, 0);
    // A stays positive, so the sign of the given slope -A/B and of the sought slope B/A rests on B
    // alone.
    if (SH(1, 2) == 1) B = -B;
    const int X0 = SH(-9, 9, 0);
    const int Y0 = SH(-9, 9, 0, X0, -X0);
    // först is true where the fraction begins an expression and false for the constant that
    // follows the x term.
    auto T = [](int p, int q, bool först) { return TillBråk(0, p, q, false, först, false, false); };
    // Used where v is subtracted and its absolute value is printed next, so subtracting -4 becomes
    // + 4.
    auto S = [](int v) { return v < 0 ? " + " : " - "; };
    const QString e, lika = QStringLiteral("=");
    // P already puts round brackets around a negative X0, so the outer pair becomes square.
    const bool hak = X0 < 0;
    // Comes from A(y - Y0) = B(x - X0) with everything moved to one side. A = 3, B = 7 and the
    // point (2, -1) give -7x + 3y + 17 = 0, and E2 is the same equation with all signs changed.
    const QString E1 = Ekvation(-B, kX, e, A, kY, e, B * X0 - A * Y0, e, e, 0, lika, e);
    const QString E2 = Ekvation(B, kX, e, -A, kY, e, A * Y0 - B * X0, e, e, 0, lika, e);
    // Q1 is the form whose x coefficient is positive; the other is shown in brackets as equally
    // valid.
    const QString Q1 = B < 0 ? E1 : E2, Q2 = B < 0 ? E2 : E1;
    const QString svar = Txt("ÓSvar:Ò Vinkelräta linjens ekvation är ", "#Ó", Q1, "Ò# #(", Q2, ")# ", NyRad());
    const QString l =
        Txt("Givna ekvationen skrivs på k-form. ", NyRad(), "#y = ", T(-A, B, true), "x ", T(-C, B, false), "#",
            NyRad(), "Givna linjen har lutningen ", T(-A, B, true), NyRad(), kFormel, "för sökta linjen ", NyRad(),
            "#k = ", T(B, A, true), "#", NyRad(), "Enpunktsformeln ger ", NyRad(), "# y - ", P(Y0), " = ",
            T(B, A, true), hak ? "[" : "(", "x - ", P(X0), hak ? "]" : ")", "# ", NyRad(), "Ekvationen mult. med ", A,
            NyRad(), "#", A, "y ", S(Y0), std::abs(A * Y0), " = ", B, "(x ", S(X0), std::abs(X0), ")# ", NyRad(), "#",
            A, "y ", S(Y0), std::abs(A * Y0), " = ", B, "x ", B * X0 < 0 ? " + " : " - ", std::abs(B * X0), "# ",
            NyRad(), svar);
    SkrivUppgift(Nr,
                 Txt("Ange exakta ekvationen för en linje, som är vinkelrät mot linjen ", "#",
                     Ekvation(A, kX, e, B, kY, e, C, e, e, 0, lika, e), "#", " och går genom punkten #",
                     Talpar(X0, Y0, 0, false), ".# ", NyRad(),
                     "Ekvationen skall anges i allmän form med heltalskoefficienter. "),
                 l, svar, 6, 15);
}

}  // namespace zok
