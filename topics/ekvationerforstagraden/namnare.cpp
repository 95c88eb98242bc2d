// The variable over a denominator: v/n = q in whole numbers (20) and in
// tenths (21), and k·v/n = t (22).

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

#include "core/delbarhet.h"

namespace zok {

using namespace ekvationerforstagraden;

namespace {

// v/n = q solved by multiplying by n, the numbers written by the caller.
void MultipliceraMedNämnaren(Byte Nr, const QString& v, const QString& n, const QString& q, const QString& x) {
    // One string closes the worked solution and is also passed alone as the short answer, so the
    // two cannot differ.
    const QString svar = Svarsrad(v, x);
    // No arithmetic is done here, so the caller must pass an x that equals n·q in matching
    // notation. With 7, 3 and 21 the rows read x÷7 = 3, then 7·x÷7 = 7·3, then the answer 21.
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), " #ß", v, "÷", n, "¶", " = ", q, "# ", NyRad()),
                 Txt("(Multiplicera båda termerna med nämnaren under ", v, ") ", NyRad(), " #ß", n, "·", v, "÷", n,
                     "¶", " = ", n, "·", q, "# ", NyRad(), NyRad(), "(Förkorta i VL och multiplicera i HL) ", NyRad(),
                     svar),
                 svar, 3, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr20 = Huvudet("Lös x/7 = 3", 3, "C", false,
                                        "Variabel med bara nämnare i VL. Tal i HL. Lös genom att multiplicera med "
                                        "x-termens nämnare. Endast heltal. ");

// The quotient and the denominator are drawn and the solution is their product, so it is a whole
// number without any redraw.
void frmEkvationerFörstaGraden::Nr20(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr20)) return;
    const QString v = Bokstav();
    const int n = SlumpaHeltal(2, 9, 0);
    // Leaving out n keeps the right side different from the denominator.
    const int q = SlumpaHeltal(2, 9, n);
    MultipliceraMedNämnaren(Nr, v, Txt(n), Txt(q), Txt(q * n));
}

constexpr Uppgiftshuvud kNr21 = Huvudet("Lös x/7,2 = 3,9", 4, "C", true,
                                        "Variabel med bara nämnare i VL. Tal i HL. Lös genom att multiplicera med "
                                        "x-termens nämnare. Decimaltal. ");

void frmEkvationerFörstaGraden::Nr21(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr21)) return;
    const QString v = Bokstav();
    // The value 10 is left out because ten tenths would make the denominator 1.
    const int n = SH(2, 99, 10);
    // With n = 72 and q = 39 the equation is x/7,2 = 3,9, and 72·39 = 2808 hundredths gives x =
    // 28,08.
    const int q = SlumpaHeltal(2, 99, n);
    // n and q in tenths, their product in whole hundredths.
    MultipliceraMedNämnaren(Nr, v, Tiondelar(n), Tiondelar(q), Hundradelar(q * n));
}

constexpr Uppgiftshuvud kNr22 = Huvudet("Lös 5x/7 = 15", 5, "C", true,
                                        "Variabel med både koefficient och nämnare i VL. Tal i HL. Endast heltal. ");

// Built backwards from a common multiplier g: x = g·n and t = g·k satisfy k·x/n = t for whatever
// n, k and g are drawn. For k = 5, n = 7 and g = 3 this gives 5x/7 = 15 with x = 21.
void frmEkvationerFörstaGraden::Nr22(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr22)) return;
    const QString v = Bokstav();
    const int n = SlumpaHeltal(2, 9, 0);
    int k;
    // Redrawn until k and n have no common factor, so the fraction k/n cannot be shortened in the
    // question itself. This also rules out k = n.
    do k = SlumpaHeltal(2, 9, 0);
    while (SGF(k, n) != 1);
    const int g = SlumpaHeltal(2, 5, 0);
    const int x = g * n;
    const int t = g * k;
    // The right side after multiplying by n. It equals g·k·n, so the later division by k is exact:
    // 105/5 = 21 in the example above.
    const int m = t * n;
    const QString svar = Svarsrad(v, Txt(x));
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), " #ß", k, v, "÷", n, "¶", " = ", t, "# ", NyRad()),
                 Txt("(Multiplicera båda termerna med nämnaren under ", k, v, ") ", NyRad(), " #ß", n, "·", k, v, "÷",
                     n, "¶", " = ", n, "·", t, "# ", NyRad(), "(Förkorta så nämnaren blir ett) ", NyRad(), "#",
                     Ekv({{K(k), v}, Lika(), {K(m)}}), "#", NyRad(),
                     "(Dividera båda termerna med koefficienten framför ", v, ") ", NyRad(), " #ß", k, "·", v, "÷", k,
                     "¶", " = ß", m, "÷", k, "¶# ", NyRad(), "(Förkorta) ", NyRad(), svar),
                 svar, 5, 17);
}

}  // namespace zok
