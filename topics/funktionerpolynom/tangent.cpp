// The tangent y = kx + m of a cubic (now and then a parabola) at a given
// whole x (61), written with the slope types' four dealt terms.

#include "topics/funktionerpolynom/funktionerpolynom.h"
#include "topics/funktionerpolynom/funktionerpolynom_intern.h"

#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cstdlib>

namespace zok {

using namespace funktionerpolynom;

namespace {

// Deals a polynomial and a whole number a, and finds the tangent there from two sums: the term
// values of the function give y0, those of its derivative the slope k. The constant follows as m =
// y0 - a·k. The solution text takes the same route step by step and reuses the arrays of term
// values, so the sums shown and the final equation rest on the same numbers.
constexpr Uppgiftshuvud kNr61 =
    Huvudet(60, "Ekv. för tangent i en punkt", 7, "PR", true,
            "Tredjegradsfunk. (enstaka gång en andragradare). Tangentens ekv. i punkt med givet x-värde söks. I facit "
            "ber. av y-värdet, derivering, ekv. genom insättn. i #y = kx + m.# ");

}  // namespace

void frmFunktionerPolynom::Nr61(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr61)) return;
    const Fyrterm f = DraFyrterm();
    const Heltal a = SlumpaHeltal(-3, 2, 3);
    const QString L = Teckenbokstav();
    const std::array<int, 4> fv = Termvärden(f, a);
    int y0 = 0;
    for (int v : fv) y0 += v;
    const Fyrterm d = Derivera(f);
    const std::array<int, 4> dv = Termvärden(d, a);
    int k = 0;
    for (int v : dv) k += v;
    // For x³ - 2x at a = 2, y0 is 8 - 4 = 4 and k is 12 - 2 = 10, so m = 4 - 20 = -16.
    const int m = y0 - a * k;
    // This opening and the two below start with a # that each use closes after its value.
    const QString värde = Txt("#", L, "(", a, ") = ");
    const QString derivata = Txt("#", Prim(L), "'");
    const QString vidA = Txt(derivata, "(", a, ") = ");
    const QString x = QStringLiteral("x");
    const QString svar =
        Txt("ÓSvar:Ò #Ó", Ekv({Del(1, QStringLiteral("y")), Likhet(), Del(k, x), Del(m)}), "Ò#");
    // The row with summed term values appears only when at least two are nonzero, since a single
    // value would merely be repeated by the next row. A negative a gets brackets after the
    // multiplication sign. The row for -m is a·k - y0 with the sign of y0 folded in: 20 - 4 for y0
    // = 4, 20 + 4 for y0 = -4.
    const QString lösning = Txt(
        "Punktens y-koordinat ", NyRad(), värde, Insättningsregeln(f, a), "#", NyRad(),
        AntalNollskilda(fv) > 1 ? Txt(värde, Värdesumma(fv), "#", NyRad()) : NyRad(), värde, y0, "#", NyRad(),
        "Funktionen deriveras ", NyRad(), derivata, "(x) =", Polynomregeln(d), "#", NyRad(), "#x = ", a,
        "# i derivatan ger k ", NyRad(), vidA, Insättningsregeln(d, a), "#", NyRad(),
        AntalNollskilda(dv) > 1 ? Txt(vidA, Värdesumma(dv), "#", NyRad()) : NyRad(), vidA, k, "# dvs k = ", k, NyRad(),
        "Insättning av värdena i #y = kx + m# ger m ", NyRad(), "#", y0, " = ", k, "·", a < 0 ? Txt("(", a, ")") : Txt(a),
        " + m# ", NyRad(), "#-m = ", a * k, y0 > 0 ? Txt(" - ", y0) : Txt(" + ", std::abs(y0)), "#", NyRad(), "#m = ", m,
        "#", NyRad(), svar);
    const QString fråga = Txt("Följande funktion är given. ", NyRad(), "#", L, "(x) =", Polynomregeln(f), "#", NyRad(),
                              "Bestäm ekvationen för tangenten till funktionens graf i punkten på grafen där "
                              "x-koordinaten #x = ",
                              a, ".# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 8, 15);
}

}  // namespace zok
