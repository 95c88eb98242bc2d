// Type 15: a secant with a whole slope meets the graph of x² + b x + c at a
// given point; the second intersection is found through the point-slope
// form, the system of secant and curve, and the pq formula. The slope is
// chosen as k = x1 + x2 + b, so that x1 and x2 are the roots of the
// intersection equation and the answer is a whole-number point.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/markup.h"
#include "core/polynom.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace derivata;

namespace {

// Builds one exercise backwards from its solution: the x-coordinates of both intersections are
// drawn first, and slope, intercept and the pq coefficients are derived from them. A loop redraws
// until no degenerate value is left, and the accepted numbers then feed the equation strings, the
// solution rows and the answer. Since everything comes from one set of locals, a change to one
// derivation must keep curve, secant and quadratic consistent with each other.
const QString kX = QStringLiteral("x");
// Fills the unused places in Ekvation's arguments, which run in threes: coefficient, symbol,
// exponent.
const QString kIngen;

// The number, or "(-n)" when negative.
QString Negativ(long v) { return v < 0 ? Txt("(-", -v, ")") : Txt(v); }

}  // namespace

constexpr Uppgiftshuvud kNr15 = {
    .version = 70,
    .rubrik = "Sekantens andra skärningspunkt?",
    .sökmärken = Sök("EN", 8, "P"),
    .miniräknare = true,
    .beskrivning = "Givet en andragradsfunktion. En sekant med given lutning skär dess graf i en given punkt. Var "
                   "ligger andra skärningspunkten?  ",
};

void frmDerivata::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    const QString F = Funktionsbokstav();
    long x1, x2, b, k, c, y1, m, p, q;
    do {
        x1 = SH(-5, 5);
        // x2 equal to x1 would leave no second point, and x2 = -x1 would make p zero. The loop
        // condition tests neither, so both values are handed to the draw instead.
        x2 = SH(-5, 5, x1, -x1);
        b = SH(-5, 5, x1, x2, 0);
        // With this slope p becomes -(x1 + x2) and q becomes x1·x2. Example: x1 = 2, x2 = -1, b =
        // 3, c = 1 give k = 4, y1 = 11, m = 3, p = -1 and q = -2, and x² - x - 2 = 0 has the roots
        // 2 and -1.
        k = x1 + x2 + b;
        c = SH(-10, 10, 0);
        y1 = x1 * x1 + b * x1 + c;
        m = y1 - k * x1;
        p = b - k;
        q = c - m;
    } while (k == 0 || y1 == 0 || q == 0);
    // Computed from the curve, though the solution text puts x2 into the secant. Both give the
    // same value because x2 is a root of their difference: in the example above, 1 - 3 + 1 and
    // 4·(-1) + 3 are both -1.
    const long y2 = x2 * x2 + b * x2 + c;
    // Ekvation takes the highest power first, whereas the polynomial helpers below get the
    // coefficients constant first: c, b, 1.
    const QString E1 = Ekvation(1.f, kX, QStringLiteral("²"), float(b), kX, kIngen, float(c), kIngen, kIngen);
    const QString E3 = Ekvation(float(k), kX, kIngen, float(m), kIngen, kIngen);
    const float fx1 = float(x1), fb = float(b), fc = float(c);
    const QString fråga = Txt("En sekant med lutningen ", k, " skär grafen till funktionen ", NyRad(), "#", F,
                              "(x) = ", E1, "# ", NyRad(), "i punkten med x-koordinaten ", x1,
                              ". Beräkna sekantens andra skärningspunkt med grafen. ", NyRad());
    const QString A = Txt("ÓSvar: Ò Andra skärn.punkten är Ó", Talpar(x2, y2), "Ò ", NyRad());
    // The rows find y1 on the curve, set up the secant, equate it with the curve and solve. A
    // negative x1 turns the outer round brackets into square ones, as in 4[x - (-1)], to keep
    // nested brackets apart. The row after that shows the product multiplied out but not yet
    // added, such as 4x - 8 + 11, before E3 gives 4x + 3.
    const QString L = Txt(
        "y-värdet för givna punkten. ", NyRad(),                                                         //  1
        "#y = ", PolynomErsatt(x1 < 0, fx1, fc, fb, 1), "# ", NyRad(),                                   //  2
        "#y = ", PolynomBeräknatTermerKvar(fx1, fc, fb, 1), "# ", NyRad(),                               //  3
        "#y = ", Taltext(PolynomVärde(fx1, fc, fb, 1)), "# ", NyRad(),                                   //  4
        "Enpunktsformeln ger sekantekv. ", NyRad(),                                                      //  5
        "#y - ", Negativ(y1), " = ", k, x1 < 0 ? "[x - " : "(x - ", Negativ(x1), x1 < 0 ? "]" : ")", "# ",
        NyRad(),                                                                                         //  6
        "#",
        Ekvation(1.f, QStringLiteral("y"), kIngen, 0.f, QStringLiteral("="), kIngen, float(k), kX, kIngen,
                 float(-x1 * k), kIngen, kIngen, float(y1), kIngen, kIngen),
        "# ", NyRad(),                                                                                   //  7
        "#y = ", E3, "# ", NyRad(),                                                                      //  8
        "Skärn.pkterna fås ur ekv.syst. ", NyRad(),                                                      //  9
        "#ƒy = ", E3, "# ", NyRad(),                                                                     // 10
        "#ðy = ", E1, "# ", NyRad(),                                                                     // 11
        "y i undre ersätts med ", "#", E3, "# ", NyRad(),                                                // 12
        "#", E3, " = ", E1, "# ", NyRad(),                                                               // 13
        "#",
        Ekvation(1.f, QStringLiteral("0"), kIngen, 0.f, QStringLiteral("="), kIngen, 1.f, kX, QStringLiteral("²"),
                 float(p), kX, kIngen, float(q), kIngen, kIngen),
        "# ", NyRad(),                                                                                   // 14
        "pq-formeln ", NyRad(),                                                                          // 15
        "#", PqFormeln(1, kX, float(p), float(q), true), "# ", NyRad(),                                  // 16
        "#", PqFormeln(3, kX, float(p), float(q), true), "# ", NyRad(),                                  // 17
        "#", PqFormeln(5, kX, float(p), float(q), true), "   ", PqFormeln(6, kX, float(p), float(q), true), "# ",
        NyRad(),                                                                                         // 18
        "#x = ", x2, "# i sekantekv. ger y-koord. för sökta punkten. ", NyRad(),                         // 19
        A);                                                                                              // 20
    SkrivUppgift(Nr, fråga, L, A, 8, 15);
}

}  // namespace zok
