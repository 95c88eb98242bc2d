#pragma once
// Values of the run that the start menu gives start values or the selection
// windows set, and that the figures and the teacher tools read: the figure
// label divisor, the cone factor, the graph tool's axes and its trail of
// windows. (The page writer's values, such as the exercise indent and the
// one-page demand, are Sidor() in typeset/sidskrivare.h.) They hold their
// start values from program start, so a figure drawn before the start menu
// (a driver, a test, a window opened first) has them too; the start menu's
// run reset gives them the same values again.

#include "core/omvandla.h"

#include <QString>

namespace zok {

struct Körvärden {
    Heltal FigurTextDelare = 350;  // figure labels are the figure width / this
    Byte KonFaktor = 1;            // factor of the cone figure
    Heltal KurvaXMin = -6, KurvaXMax = 6, KurvaYMin = -6, KurvaYMax = 6;
    QString BackaVäg;              // windows the graph tool's back button follows
};
Körvärden& Kör();

// The start values of the run reset; the graph tool's trail of windows is
// kept.
void StartvärdenKörvärden();

// Back to the values at program start (tests).
void ÅterställKörvärden();

}  // namespace zok
