/*
 * Draws the letter for an exercise and builds the table leading from type number to method, whose
 * lambdas give methods with and without optional parameters one call form.
 */
#include "topics/algebramedexponenter/algebramedexponenter.h"
#include "topics/algebramedexponenter/algebramedexponenter_intern.h"

#include "core/slumptal.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace algebramedexponenter {

QString Bokstav() {
    // Codes 106 (j) and 102 (f) are drawn again; 120 leaves the loop at once and gives x.
    Heltal kod = SlumpaHeltal(97, 122, 105, 108, 111);
    while (kod == 106 || kod == 102) kod = SlumpaHeltal(97, 122, 105, 108, 111);
    // Tested after the draw, so the setting changes the letter but not how many random numbers are
    // used up.
    if (Flaggor().VanligaBeteckningar) return QStringLiteral("x");
    return Tecken(kod);
}

}  // namespace algebramedexponenter

frmAlgebraMedExponenter::frmAlgebraMedExponenter() {
    // No type draws a figure.
    m_figurBaraMedFigurmetod = true;
    // The methods with optional parameters run with their defaults.
#define ZOK_RUTT(n) {n, [this](Byte& nr, bool kort) { Nr##n(nr, kort); }}
    // Each entry captures this object's pointer, so its call runs on the object that built the
    // table; a new type needs its own entry here.
    m_rutter = Ruttabell({
        ZOK_RUTT(1),  ZOK_RUTT(2),  ZOK_RUTT(3),  ZOK_RUTT(4),  ZOK_RUTT(5),  ZOK_RUTT(6),  ZOK_RUTT(7),
        ZOK_RUTT(8),  ZOK_RUTT(9),  ZOK_RUTT(10), ZOK_RUTT(11), ZOK_RUTT(12), ZOK_RUTT(13), ZOK_RUTT(14),
        ZOK_RUTT(15), ZOK_RUTT(16), ZOK_RUTT(17), ZOK_RUTT(18), ZOK_RUTT(19), ZOK_RUTT(20), ZOK_RUTT(21),
        ZOK_RUTT(22), ZOK_RUTT(23), ZOK_RUTT(24), ZOK_RUTT(25), ZOK_RUTT(26), ZOK_RUTT(27), ZOK_RUTT(28),
        ZOK_RUTT(29), ZOK_RUTT(30), ZOK_RUTT(31), ZOK_RUTT(32), ZOK_RUTT(33), ZOK_RUTT(34), ZOK_RUTT(35),
        ZOK_RUTT(36), ZOK_RUTT(37), ZOK_RUTT(38), ZOK_RUTT(39), ZOK_RUTT(40), ZOK_RUTT(41), ZOK_RUTT(42),
    });
#undef ZOK_RUTT
}

}  // namespace zok
