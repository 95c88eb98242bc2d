// Changing every sign of an equation (23, 24) and the variable on both
// sides with the coefficients k and k + 1, which leaves -x alone (25).

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

namespace zok {

using namespace ekvationerforstagraden;

constexpr Uppgiftshuvud kNr23 = Huvudet(
    "Div/Mult ekv med -1  ", 4, "C", false,
    "Upptäck att multiplikation/division av alla termer i en ekvation med -1 ger en ny ekvation med samma lösning. ");

// The starting equation is v + b = s with the solution c = s - b, which is at least 1 because b
// stops at s - 1. The layout f decides the order of the terms and the side of the sum, and the
// check has to follow that same layout.
void frmEkvationerFörstaGraden::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    const QString v = Bokstav();
    const int s = SlumpaHeltal(5, 9, 0);
    const int b = SlumpaHeltal(2, s - 1, 0);
    const int c = s - b;
    // Layouts 1 and 2 have the sum on the left, 3 and 4 on the right; 1 and 3 put the variable
    // before b.
    const int f = SlumpaHeltal(1, 4, 0);
    // E1 and its terms negated, the relation kept; VL and HL of the check.
    const auto E = [&](int t) {
        // The factor t multiplies every term: E(1) is the question and E(-1) the new equation, so
        // both come from the same layout.
        const float S = K(t * s), B = K(t * b), V = K(t);
        switch (f) {
        case 1: return Ekv({{V, v}, {B}, Lika(), {S}});
        case 2: return Ekv({{B}, {V, v}, Lika(), {S}});
        case 3: return Ekv({{S}, Lika(), {V, v}, {B}});
        default: return Ekv({{S}, Lika(), {B}, {V, v}});
        }
    };
    // The left-out variable is replaced by c with the sign already turned, in the order the layout
    // shows. For s = 8, b = 3 and f = 2, 3 + x = 8 becomes -3 - x = -8, and the check reads -3 - 5
    // = -8.
    const QString summa = f == 1 || f == 3 ? Txt(-c, " - ", b, " = ", -s) : Txt(-b, " - ", c, " = ", -s);
    const QString VL = f <= 2 ? summa : Txt(-s);
    const QString HL = f <= 2 ? Txt(-s) : summa;
    const QString svar = Txt("ÓSvar:Ò #ÓA/ ", v, " = ", c, "Ò#", NyRad(), "ÓB/Ò Nya ekvationen blir ", NyRad(), "#Ó",
                             E(-1), "Ò#", NyRad(), "ÓC/Ò Prövning av #", v, " = ", c, "# i nya ekvationen ", NyRad(),
                             "#VL = ", VL, "#", NyRad(), "#HL = ", HL, "#", NyRad(), "VL = HL ", NyRad());
    SkrivUppgift(Nr,
                 Txt("A/ Vad är lösningen till följande ekvation? ", NyRad(), "#", E(1), "#", NyRad(),
                     "B/ Multiplicera alla termer i ekvationen med talet -1 ", NyRad(),
                     "C/ Pröva lösningen i den nya ekvationen. ", NyRad()),
                 Txt(svar, "[Om alla termer i en ekvation multipliceras eller divideras med -1 (alla termer byter "
                           "tecken), får den nya ekvationen Ósamma lösningÒ som den ursprungliga.] "),
                 svar, 7, 17);
}

constexpr Uppgiftshuvud kNr24 = Huvudet(
    "Lös 0 = 5 + x ", 4, "C", false,
    "Ekvation med två termer. Efter ´´omflyttning´´ av termer, fås direkt #´´-x = ... ´´# ");

// Each layout is a form of v + k = 0 and collects to -v = k, so one solution text serves them all.
// With k = 5 the rows go from -x = 5 to x = -5.
void frmEkvationerFörstaGraden::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const QString v = Bokstav();
    const int k = SlumpaHeltal(-19, 19, 0, -1, 1);
    const int f = SlumpaHeltal(1, 3, 4);
    QString E1;
    switch (f) {
    case 1: E1 = Ekv({Lika(), {K(k)}, {1, v}}); break;
    case 2: E1 = Ekv({Lika(), {1, v}, {K(k)}}); break;
    // Here the terms stand on the left with both signs turned, so -k - v = 0 still gives -v = k.
    default: E1 = Ekv({{K(-k)}, {-1, v}, Lika()}); break;
    }
    const QString svar = Txt("ÓSvar:Ò #Ó", v, " = ", -k, "Ò# ", NyRad());
    // Ends by showing the other way to move the terms, -k = v, which gives the answer with no
    // change of sign.
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", E1, "# ", NyRad()),
                 Txt("(Flytta så att ", v, "-termen är i VL och kända termen i HL. Byt tecken på term, som byter "
                     "led.) ",
                     NyRad(), "#", Ekv({{-1, v}, Lika(), {K(k)}}), "#", NyRad(),
                     "[Byt tecken på alla (här båda) termerna (dvs mult. ekv. med -1).] ", NyRad(), svar, NyRad(),
                     "(Här kanske man ser att det är lättare att flytta termerna tvärt om och ser lösningen i "
                     "ekvationen ",
                     NyRad(), "#", Ekv({{K(-k)}, Lika(), {1, v}}), ".)# ", NyRad()),
                 svar, 2, 17);
}

constexpr Uppgiftshuvud kNr25 = Huvudet(
    "Lös 4x+3=5x-1 ", 4, "C", false,
    "Ekvation med en x-term och en känd term i varje led. Efter reduktion blir det direkt #´´-x =´´# i VL. Endast "
    "heltal. ");

// Both sides hold a v-term and a constant: k·v + A = (k + 1)·v + B. Collecting gives -v = B - A,
// and d holds that value. For k = 4, c1 = 7, c2 = 3 and s = 1 the question is 4x - 7 = 5x - 3,
// then -x = 4 and x = -4.
void frmEkvationerFörstaGraden::Nr25(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr25)) return;
    const QString v = Bokstav();
    const int k = SlumpaHeltal(3, 7, 0);
    const int c1 = SlumpaHeltal(-20, 20, 0);
    // Leaving out both c1 and -c1 keeps d from being 0, whether s makes it a difference or a sum.
    const int c2 = SlumpaHeltal(-20, 20, c1, -c1, 0);
    const int s = SlumpaHeltal(1, 4, 0);
    const int o = SlumpaHeltal(1, 4, 0);
    // Must agree with the switch below, where B - A is c1 - c2 for s = 1 and 2 and c1 + c2 for 3
    // and 4. A changed case needs the same change here and in K2.
    const int d = s <= 2 ? c1 - c2 : c1 + c2;
    int A, B;
    switch (s) {
    case 1: A = -c1, B = -c2; break;
    case 2: A = c2, B = c1; break;
    case 3: A = -c1, B = c2; break;
    default: A = -c2, B = c1; break;
    }
    // The second constant of the sorted row, with its sign, so that c1 + K2 = d. The row starts
    // with c1 in all cases, whichever side c1 stood on in the question.
    const int K2 = s <= 2 ? -c2 : c2;
    const Ekvterm xv{K(k), v}, xh{K(k + 1), v}, a{K(A)}, b{K(B)};
    // The four values of o cover each combination of term order on the two sides: 1 has the v-term
    // first only on the left, 4 only on the right, 3 on both and 2 on neither.
    const bool xFörstV = o == 1 || o == 3, xFörstH = o >= 3;
    const QString fråga = Ekv({xFörstV ? xv : a, xFörstV ? a : xv, Lika(), xFörstH ? xh : b, xFörstH ? b : xh});
    const QString svar = Txt("ÓSvar:Ò #Ó", v, " = ", -d, "Ò#", NyRad());
    // The row k·v - (k + 1)·v leaves -v, so the last step is a change of sign and not a division.
    // That is why the answer is written from -d.
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", fråga, "#"),
                 Txt("(Låt först ", v, "-termen ", k + 1, v, " och ´´kända termen´´ ", A,
                     " byta led och tecken. Nya ekvationen blir) ", NyRad(), "#",
                     Ekv({xv, {K(-(k + 1)), v}, Lika(), {K(c1)}, {K(K2)}}), "#", NyRad(), "(som har samma lösning.) ",
                     NyRad(), "#-", v, " = ", d, "#", NyRad(), "[Byt teckan på båda termerna (dvs mult. ekv. med -1).] ",
                     NyRad(), svar),
                 svar, 5, 19);
}

}  // namespace zok
