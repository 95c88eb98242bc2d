#pragma once
// Alt codes in the text boxes: with Alt held, digits typed on the numeric
// keypad make a code, and releasing Alt types its character. A code with a
// leading zero is a Windows-1252 code (Alt 0211: Ó), one without it a code of
// the Swedish keyboard's OEM code page 850 (Alt 224: Ó). Codes above 255 wrap
// round as the keyboard does (Alt 480 is Alt 224); code 0 and the control
// codes of Windows-1252 type nothing.

#include <QString>

class QWidget;

namespace zok {

// The text of the code the keypad digits make ("224", "0211"); empty where
// they type nothing.
QString AltkodensText(const QString& siffror);

// Gives the text widget (a one-row or multi-row box, an editable drop-down
// list's box) the Alt codes. The character reaches the widget as a typed
// key, so the box's change handler runs as for any key.
void GeAltkoder(QWidget* ruta);

}  // namespace zok
