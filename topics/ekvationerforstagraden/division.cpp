// Dividing every term of an equation by the same positive number (12) and
// a·x = c solved by dividing by the coefficient (13 whole numbers, 14 tenths).

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

namespace zok {

using namespace ekvationerforstagraden;

// Builds three exercises on dividing an equation by a positive number. Each method passes its
// header to Huvud and returns at once if that gives false, then draws its numbers so that the
// solution is known before the equation is written. The texts go to SkrivUppgift as the question,
// a full answer and a shorter answer. Nr13 and Nr14 differ only in the scale of their numbers and
// share DivideraMedKoefficienten, while Nr12 composes its own texts because it also shows a test
// of the solution.
constexpr Uppgiftshuvud kNr12 = Huvudet("Div/Mult ekv med ett pos. tal ", 5, "C", false,
                                        "Upptäck att multiplikation/division av alla termer i en ekvation med ett "
                                        "(här positivt) tal ger en ny ekvation med samma lösning. ");

void frmEkvationerFörstaGraden::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const QString v = Bokstav();
    const int A = SlumpaHeltal(5, 9, 0);
    // B stays below A, so the solution s = A - B is at least 1.
    const int B = SlumpaHeltal(2, A - 1, 0);
    const int k = SlumpaHeltal(2, 5, 0);
    const int L = SlumpaHeltal(1, 4, 0);
    const int s = A - B;
    // The equation to divide is built backwards by multiplying each term by k. With A = 7, B = 3
    // and k = 4 it reads 4x + 12 = 28, and dividing by 4 gives back x + 3 = 7 with the solution 4.
    const float kA = K(k * A), kB = K(k * B);
    QString G, N;
    // L picks the layout: 1 and 2 have the variable on the left, 3 and 4 on the right. G and N
    // must keep the same order of terms in each case, so that the division can be followed term by
    // term.
    switch (L) {
    case 1:
        G = Ekv({{K(k), v}, {kB}, Lika(), {kA}});
        N = Ekv({{1, v}, {K(B)}, Lika(), {K(A)}});
        break;
    case 2:
        G = Ekv({{kB}, {K(k), v}, Lika(), {kA}});
        N = Ekv({{K(B)}, {1, v}, Lika(), {K(A)}});
        break;
    case 3:
        G = Ekv({{kA}, Lika(), {K(k), v}, {kB}});
        N = Ekv({{K(A)}, Lika(), {1, v}, {K(B)}});
        break;
    default:
        G = Ekv({{kA}, Lika(), {kB}, {K(k), v}});
        N = Ekv({{K(A)}, Lika(), {K(B)}, {1, v}});
        break;
    }
    // The test: the side with the variable term worked out with s put in,
    // the other side its number.
    const QString variabelsida =
        L == 1 || L == 3 ? Txt(k, "·", s, " + ", k * B, " = ##", k * s + k * B, "#")
                         : Txt(k * B, " + ", k, " · ", s, " = ##", k * B, L == 2 ? " + " : "  + ", k * s, " = ",
                               k * s + k * B, "#");
    // The closing # pairs with the one that svar puts before VL or HL, so both side texts must end
    // with it.
    const QString talsida = Txt(k * A, "#");
    // The same split as in the switch: for L up to 2 the variable term is in the left side,
    // otherwise the two texts trade places.
    const QString VL = L <= 2 ? variabelsida : talsida;
    const QString HL = L <= 2 ? talsida : variabelsida;
    // This text is the short answer and also the start of the full answer, which only adds the
    // general rule in parentheses.
    const QString svar = Txt("ÓSvar:Ò ÓA/Ò Nya ekvationen blir ", NyRad(), "#Ó", N, "Ò#", NyRad(), "#ÓB/Ò Ó", v,
                             " = ", s, "Ò#", NyRad(), "ÓC/Ò Prövning av #", v, " = ", s,
                             "# i ursprungliga ekvationen ", NyRad(), "#VL = ", VL, NyRad(), "#HL = ", HL, NyRad(),
                             "#VL = HL #", NyRad());
    SkrivUppgift(Nr,
                 Txt("A/ Dividera alla termer i följande ekvation med talet ", k, NyRad(), "#", G, "#", NyRad(),
                     "B/ Vad är lösningen till den nya ekvationen? ", NyRad(),
                     "C/ Pröva lösningen i den ursprungliga ekvationen. ", NyRad()),
                 Txt(svar, "(Om alla termer i en ekvation multipliceras eller divideras med samma tal, får den nya "
                           "ekvationen samma lösning som den ursprungliga.) "),
                 svar, 2, 17);
}

namespace {

// a·v = c with the solution b: the question, the fraction row and the
// answer, the numbers written by the caller.
void DivideraMedKoefficienten(Byte Nr, const QString& v, float a, float c, const QString& aText,
                              const QString& cText, const QString& bText) {
    const QString svar = Svarsrad(v, bText);
    // The floats a and c are used only for the equation in the question. The fraction row and the
    // answer use the caller's texts, so each text must stand for the same value as its float.
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", Ekv({{a, v}, Lika(), {c}}), "#"),
                 Txt("(Dividera båda termerna med talet framför ", v, ") ", NyRad(), " #ß", aText, "·", v, "÷",
                     aText, "¶", " = ", "ß", cText, "÷", aText, "¶# ", NyRad(), "(Förkorta) ", NyRad(), svar),
                 svar, 2, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr13 = Huvudet("Lös 4x = 20", 3, "C", false,
                                        "x-term med koefficient i VL. Tal i HL. Lös genom att dividera med "
                                        "koefficienten framför x. Endast hela tal. ");

void frmEkvationerFörstaGraden::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    const QString v = Bokstav();
    const int a = SlumpaHeltal(2, 9, 0);
    const int b = SlumpaHeltal(2, 9, a);
    // The right side is the product, so the division comes out whole: a = 4 and b = 5 give 4x =
    // 20.
    const int c = a * b;
    DivideraMedKoefficienten(Nr, v, K(a), K(c), Txt(a), Txt(c), Txt(b));
}

constexpr Uppgiftshuvud kNr14 = Huvudet("Lös 2,9x = 89,9", 4, "C", true,
                                        "x-term med koefficient i VL. Tal i HL. Lös genom att dividera med "
                                        "koefficienten framför x. Decimaltal. ");

void frmEkvationerFörstaGraden::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const QString v = Bokstav();
    int p;
    // Multiples of ten are drawn again because 10, 20, 30 or 40 tenths would make the coefficient
    // a whole number.
    do p = SlumpaHeltal(1, 49, 0);
    while (p % 10 == 0);
    // The solution has no such test and may be whole: 20 tenths is written "2".
    const int q = SlumpaHeltal(1, 49, p);
    // c = a·b in whole hundredths, so it is written exactly.
    const int c = p * q;
    // The scales differ: p and q are tenths, but their product is hundredths. For p = 29 and q =
    // 31, c is 899 and the exercise is 2,9x = 8,99 with the solution 3,1.
    DivideraMedKoefficienten(Nr, v, Tiondel(p), Hundradel(c), Tiondelar(p), Hundradelar(c), Tiondelar(q));
}

}  // namespace zok
