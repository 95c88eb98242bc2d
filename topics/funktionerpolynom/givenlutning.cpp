// The points where the slope has a given value k: a quadratic with one
// whole solution of f '(x) = k (59), and a cubic built so that f '(x) = k has
// the solutions 0 and -2t (60).

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/markup.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Builds polynomials backwards from a wanted slope k, so that f '(x) = k has whole solutions, and
// writes question, worked solution and answer. Both methods take the same path: they stop at once
// when Huvud returns false, otherwise draw the coefficients, compute the points in integers, build
// the texts and hand them to SkrivUppgift. The equation rows go through Ekv, and the function
// letter comes from Funktionsbokstav.
constexpr Uppgiftshuvud kNr59 =
    Huvudet(60, "Var på y=x²-3x+5 är k=3 ?", 6, "C", false,
            "Givet en andragradsfunktion. Frågan gäller i vilken punkt på kurvan lutningen har ett visst givet värde. ");
constexpr Uppgiftshuvud kNr60 =
    Huvudet(70, "Var på y=2x³-x²-3x+5 är k=-3 ?", 7, "RC", true,
            "Givet en tredjegradsfunktion. Frågan gäller i vilken/vilka punkter på kurvan lutningen har ett visst givet "
            "k-värde. Ger 2 heltalslösningar. ");

}  // namespace

// Solves 2ax + b = k, so x0 = (k - b) / (2a). With a = -1, b = 5, c = 4 and k = 3 this gives x0 =
// -2 / -2 = 1 and y0 = -1 + 5 + 4 = 8.
void frmFunktionerPolynom::Nr59(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr59)) return;
    const Heltal a = SH(-1, 1, 0);
    const Heltal c = SH(-6, 6, 0);
    const Heltal k = SH(-6, 6, 0);
    Heltal b = 0;
    // b is drawn again until k - b is even; since a is 1 or -1, that is enough for the integer
    // division in x0 to leave no remainder. The test is against 0 because an odd negative
    // difference has the remainder -1. b = k is let through and gives x0 = 0.
    do b = SH(-6, 6, 0);
    while ((k - b) % 2 != 0);
    const QString L = Funktionsbokstav(true);
    const int x0 = (k - b) / (2 * a);
    const int y0 = a * x0 * x0 + x0 * b + c;
    const QString x = QStringLiteral("x"), y = QStringLiteral("y");
    const QString fråga = Txt("Givet funktionen ", NyRad(), "#", L, "(x) = ",
                              Ekv({Del(a, x, QStringLiteral("^2»")), Del(b, x), Del(c)}), "#", NyRad(),
                              "Beräkna i vilken punkt på funktionens graf, som lutningen #k = ", k, ".# ");
    const QString Lp = Prim(L);
    // The x term is moved to the left, which gives it the coefficient -2a. For a = -1, b = 5 and k
    // = 3 the rows are 3 = -2x + 5, 2x = 5 - 3 and 2x = 2.
    QString lösning =
        Txt("Derivering ger ", NyRad(), "#", Lp, "'(x) = ", Ekv({Del(2 * a, x), Del(b)}), "#", NyRad(), "#[", Lp,
            "'(x)# är kurvans lutning i punkten med ´´förnamnet x´´. Vi söker  ", "vad x skall ha för värde för att ",
            "#", Lp, "'(x)# skall# bli ", k, ".]# ", NyRad(), "#", Ekv({Del(k), Likhet(), Del(2 * a, x), Del(b)}), "#",
            NyRad(), "#", Ekv({Del(-2 * a, x), Likhet(), Del(b), Del(-k)}), "#", NyRad(), "#",
            Ekv({Del(-2 * a, x), Likhet(), Del(b - k)}), "#", NyRad());
    // Only a = 1 leaves a negative coefficient on the left, so only then is a row with both signs
    // turned added: -2x = -4 becomes 2x = 4.
    if (-2 * a < 0) lösning += Txt("#", Ekv({Del(2 * a, x), Likhet(), Del(k - b)}), "#", NyRad());
    // The signs of a, b and c are written as text here, which is why b and c follow as absolute
    // values. A factor 1 before the bracket is left out.
    lösning += Txt("x = ", x0, " insättes i ursprungliga funktionen ", NyRad(), "#y = ", a < 0 ? "-" : "",
                   MedEvParentes(x0), "^2»", b < 0 ? " - " : " + ",
                   std::abs(b) != 1 ? Txt(std::abs(b), "·") : QString(), MedEvParentes(x0), c < 0 ? " - " : " + ",
                   std::abs(c), "#", NyRad());
    // With x0 = 0 the first two terms are zero, so the row of computed terms is replaced by a line
    // break.
    lösning += x0 != 0 ? Txt("#", Ekv({Del(1, y), Likhet(), Del(a * x0 * x0), Del(b * x0), Del(c)}), "#", NyRad())
                       : NyRad();
    const QString svar =
        Txt("ÓSvar:Ò ÓI punkten (", x0, ",", y0, ")Ò är grafens lutning ", k, ". ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 5, 16);
}

// B = 3tA makes f '(x) - C = 3Ax² + 6tAx = 3Ax(x + 2t), so with k = C the solutions are 0 and -2t.
// A = 2, t = 1, C = -3 and D = 5 give B = 6, x2 = -2 and y2 = -16 + 24 + 6 + 5 = 19.
void frmFunktionerPolynom::Nr60(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr60)) return;
    const QString L = Funktionsbokstav(true);
    const Heltal A = SH(-5, 5, 0);
    // t must not be 0, or the two solutions would fall together; A must not be 0 either, since it
    // is a divisor below.
    const Heltal t = SH(-5, 5, 0);
    const int B = 3 * t * A;
    const Heltal C = SH(-5, 5, 0);
    const Heltal k = C;
    const Heltal D = SH(-9, 9, 0);
    const Heltal tt = CInt(2.0 * B / (3.0 * A));   // 2t
    const int x2 = -tt;
    const int y2 = A * x2 * x2 * x2 + B * x2 * x2 + C * x2 + D;
    const QString x = QStringLiteral("x"), x2t = QStringLiteral("²");
    // Unlike in Nr59, Lp includes the equals sign here, so k or the right-hand side can follow it
    // directly.
    const QString Lp = Txt(Prim(L), "'(x) = ");
    const QString fråga =
        Txt("Var på grafen till funktionen ", NyRad(), "#", L, "(x) = ",
            Ekv({Del(A, x, QStringLiteral("³")), Del(B, x, x2t), Del(C, x), Del(D)}), "# ", NyRad(),
            "är lutningen k = ", k, "? ", NyRad());
    const auto f = [](int v) { return static_cast<float>(v); };
    const QString P = Txt("#", L, "(", x2, ") = ");
    // The factor is written with tt rather than x2, because the bracket holds x + 2t. The
    // polynomial helpers take the coefficients from the constant upwards: D, C, B, A.
    QString lösning =
        Txt("Derivatan (´´formeln för lutningen´´) blir ", NyRad(), "#", Lp,
            Ekv({Del(3 * A, x, x2t), Del(2 * B, x), Del(C)}), "# ", NyRad(), "Det eller de x-värden, som ger #", Lp,
            k, "# söks. ", NyRad(), "#", Ekv({Del(k), Likhet(), Del(3 * A, x, x2t), Del(2 * B, x), Del(C)}), "# ",
            NyRad(), "#", Ekv({Del(3 * A, x, x2t), Del(2 * B, x), Likhet(), Del(0)}), "# ", NyRad(), "#", 3 * A,
            "·x·(x", Term(false, tt), ") = 0# ", NyRad(), "#", "x¿1« = ", 0, " # ", NyRad(), "#", L, "(0) = ", D,
            " # ", NyRad(), "#", "x¿2« = ", x2, " # ", NyRad(), P,
            PolynomErsatt(x2 < 0, f(x2), f(D), f(C), f(B), f(A)), "# ", NyRad());
    // A negative x2 gets one row more, between the substitution and the computed terms.
    if (x2 < 0) lösning += Txt(P, PolynomBeräknatParenteserKvar(true, f(x2), f(D), f(C), f(B), f(A)), "# ", NyRad());
    lösning += Txt(P, PolynomBeräknatTermerKvar(f(x2), f(D), f(C), f(B), f(A)), "# ", NyRad(), P,
                   Taltext(PolynomVärde(f(x2), f(D), f(C), f(B), f(A))), "# ", NyRad());
    // The point at x = 0 has the height D, so only the second point needs a computed y value.
    const QString svar = Txt("ÓSvar:Ò Funktionen har lutningen ", k, " i punkterna Ó", Talpar(0, D, 0, false),
                             "Ò och Ó", Talpar(x2, y2, 0, false), "Ò ", NyRad());
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 5, 15);
}

}  // namespace zok
