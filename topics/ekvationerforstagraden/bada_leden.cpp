// x-terms on both sides (10, 11): a·v and (a - 1)·v with one known term on
// each side, so that moving two terms leaves the variable alone on the left.

#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"
#include "topics/ekvationerforstagraden/ekvationerforstagraden_intern.h"

namespace zok {

using namespace ekvationerforstagraden;

namespace {

// After the header: the draws and texts of exercise 10 (whole numbers) or
// 11 (tenths). Every number is held in whole units or tenths.
void XtermerPåBådaSidor(Byte Nr, bool tiondelar) {
    const QString v = Bokstav();
    const int a = SlumpaHeltal(3, 7, 0);
    const int b = SlumpaHeltal(5, tiondelar ? 999 : 50, 0);
    const int c = SlumpaHeltal(2, b - 1, 0);
    const int s = SlumpaHeltal(1, 4, 0);
    const int t = s <= 2 ? b - c : b + c;
    const int p = SlumpaHeltal(1, 4, 0);
    const auto tal = [tiondelar](int x) { return tiondelar ? Tiondel(x) : K(x); };
    const auto skriv = [tiondelar](int x) { return tiondelar ? Tiondelar(x) : Txt(x); };

    // The signed known terms of the two sides and the left one the
    // explanation names.
    int vänster = -b, höger = -c;
    switch (s) {
    case 1: break;
    case 2: vänster = c; höger = b; break;
    case 3: höger = c; break;
    default: vänster = -c; höger = b; break;
    }
    const Ekvterm vx{K(a), v}, hx{K(a - 1), v}, vk{tal(vänster)}, hk{tal(höger)};
    QString Q;
    switch (p) {
    case 1: Q = Ekv({vx, vk, Lika(), hk, hx}); break;
    case 2: Q = Ekv({vk, vx, Lika(), hk, hx}); break;
    case 3: Q = Ekv({vx, vk, Lika(), hx, hk}); break;
    default: Q = Ekv({vk, vx, Lika(), hx, hk}); break;
    }
    const QString R = Ekv({vx, {K(-(a - 1)), v}, Lika(), {tal(b)}, {tal(s <= 2 ? -c : c)}});
    const QString svar = tiondelar ? Svarsrad(v, TalTillSträng(t / 10.0, 2, false)) : Svarsrad(v, Txt(t));
    const QString förklaring =
        tiondelar ? Txt("(Låt först termen ", a - 1, v, " och ´´kända termen´´ ", skriv(vänster),
                        " byta led och tecken. Nya ekvationen blir) ")
                  : Txt("(Låt först ", v, "-termen ", a - 1, v, " och ´´kända termen´´ ", skriv(vänster),
                        " byta led och tecken. Nya ekvationen blir) ");
    SkrivUppgift(Nr, Txt("Lös ekvationen ", NyRad(), "#", Q, "#"),
                 Txt(förklaring, NyRad(), "#", R, "#", NyRad(),
                     tiondelar ? "(som har samma lösning.) " : "som har samma lösning. ", NyRad(), svar),
                 svar, tiondelar ? 5 : 4, 11);
}

}  // namespace

constexpr Uppgiftshuvud kNr10 = Huvudet(
    "Lös 5x-3=4x-1 ", 4, "C", false,
    "Ekvation med en x-term och en känd term i varje led. Efter ´´omflyttning´´ och reduktion blir det direkt "
    "´´x =´´ i VL. Svaret positivt heltal. ");

void frmEkvationerFörstaGraden::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    XtermerPåBådaSidor(Nr, false);
}

constexpr Uppgiftshuvud kNr11 = Huvudet(
    "Lös 5x-73,4=4x-2,6 ", 5, "C", true,
    "Ekvation med en x-term och en känd term i varje led. Efter ´´omflyttning´´ och reduktion blir det direkt "
    "´´x =´´ i VL. Decimaltal. ");

void frmEkvationerFörstaGraden::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    XtermerPåBådaSidor(Nr, true);
}

}  // namespace zok
