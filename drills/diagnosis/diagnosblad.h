#pragma once
// The fixed diagnosis sheets: each fills slots 1..n with its items drawn
// anew, sets the number of chosen exercises and the two page headings, and
// gives back the columns and type sizes the layout window is to use.

#include "drills/diagnosis/diamant.h"

namespace zok::diagnos {

Bladinställningar AG1();
Bladinställningar AG2();
Bladinställningar AG3();
Bladinställningar AG4();
Bladinställningar AG5();
Bladinställningar AG6();
Bladinställningar AG7();
Bladinställningar AG8();
Bladinställningar AG9();
// Five fixed written-calculation tasks with six writing rows each; no
// button runs it.
Bladinställningar AS1();

// The headings the sheets share.
QString Titelrad(const QString& namn);   // "Diagnos AG1   Namn: ....."
QString Kolumnrad3();                    // the three column labels of AG1
QString Kolumnrad4();                    // the four column labels of AG2-AG4

}  // namespace zok::diagnos
