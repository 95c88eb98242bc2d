#pragma once
// What the two arithmetic drills share: writing an item into a slot, the
// way back to the mental-arithmetic menu and making the drill windows known
// by name to the layout window's back button.

#include "platform/fonster.h"

#include <QString>

namespace zok {

// Slot k becomes a drill item: the question and the answer-sheet text, the
// short answer the same completed equation, and every other field empty
// (no figure, no extra rows, no topic or exercise number), so nothing an
// earlier exercise left in the slot is printed with the item. The
// selection entry k names no topic either: nothing can generate into the
// slot again.
void SkrivDrilluppgift(int k, const QString& fråga, const QString& svar);

// A drill's back button: the mental-arithmetic menu loaded and shown, the
// drill unloaded.
void TillbakaTillHuvudräkningsmenyn(Formulär& drill);

// The drill windows by name ("frmMultiplikationstabellen",
// "frmAdditionSubtraktion", "frmDiamant"), for the layout window's back button.
void RegistreraDrillfönstren();

}  // namespace zok
