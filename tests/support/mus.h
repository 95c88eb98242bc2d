#pragma once
// The teacher's hands in the window tests: mouse clicks and key presses sent
// through Qt's event path to the screen position of a control, so a test
// passes only if the control really reacts to the mouse (a list that only
// follows the arrow keys fails here). Every function checks that the
// control is shown and enabled before it touches it, and lets the events
// that follow run.

#include "platform/kontroller.h"

#include <QString>

namespace zok::test {

// A click in the middle of a button (or any control).
void Klicka(Kontroll& k);
// A click on the round mark of an option button or the box of a check box.
void KlickaVal(Kontroll& k);
// A click on row rad (0..) of a list, scrolled into view first.
void KlickaRad(Listruta& lista, int rad);
// A click on the first row of a list that begins with the text; false when
// no row does.
bool KlickaRad(Listruta& lista, const QString& början);
// The text box gets the focus by a click, everything in it is selected and
// the text typed over it key by key.
void Skriv(Textruta& ruta, const QString& text);
// As Skriv, but the text is pasted with Ctrl+V from the clipboard: for a
// text too long to type key by key.
void KlistraIn(Textruta& ruta, const QString& text);
// A press of the tab key in the window that has the focus (leaves a field).
void Tabb(Kontroll& k);
// Lets posted events and deferred deletions run.
void LåtHändelsernaKöra();

}  // namespace zok::test
