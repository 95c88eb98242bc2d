#pragma once
// The frame the selection windows share: the common window frame, buttons
// and messages (platform/fonsterram.h), help beside a window, and what only
// the selection windows ask: the question about the usual letters.

#include "help/frmhjalp.h"
#include "platform/fonsterram.h"

#include <QString>

namespace zok {

inline const QString kFrågaVanligaBeteckningar =
    QStringLiteral("Skall variablerna och beteckningar bara vara ´´de vanligaste´´?");

// The question about the usual letters (Yes/No/Cancel, no title): Yes sets
// VanligaBeteckningar, No clears it. False on Cancel, with the flag as it was.
bool FrågaVanligaBeteckningar();

}  // namespace zok
