#pragma once
// Values of the run that the start menu gives start values or the selection
// windows set, and that the figures and the teacher tools read: the figure
// label divisor, the cone factor, the graph tool's axes and its trail of
// windows. (The page writer's values, such as the exercise indent and the
// one-page demand, are Sidor() in typeset/sidskrivare.h.) All are 0 or empty
// at program start; the start menu's run reset gives them their start values.

#include "core/omvandla.h"

#include <QString>

namespace zok {

struct Körvärden {
    Heltal FigurTextDelare = 0;    // figure labels are the figure width / this
    Byte KonFaktor = 0;            // factor of the cone figure
    Heltal KurvaXMin = 0, KurvaXMax = 0, KurvaYMin = 0, KurvaYMax = 0;
    QString BackaVäg;              // windows the graph tool's back button follows
};
Körvärden& Kör();

// Back to the values at program start (tests).
void ÅterställKörvärden();

}  // namespace zok
