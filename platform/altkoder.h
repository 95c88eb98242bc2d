#pragma once
// Alt codes in the text boxes: with Alt held, digits typed on the numeric
// keypad make a code, and releasing Alt types its character. A code with a
// leading zero is a Windows-1252 code (Alt 0211: Ó), one without it a code of
// the Swedish keyboard's OEM code page 850 (Alt 224: Ó). Codes above 255 wrap
// round as the keyboard does (Alt 480 is Alt 224); code 0, the control codes
// of Windows-1252 (0..31, 127), its five unassigned codes (129, 141, 143,
// 144, 157) and the soft hyphen (Alt 0173, Alt 240), a format character,
// type nothing.

#include <QString>

class QWidget;

namespace zok {

// The text of the code the keypad digits make ("224", "0211"); empty where
// they type nothing.
QString AltkodensText(const QString& siffror);

// Whether the character is one a box never keeps: a control character, a
// format character (U+200B, U+202E, U+FEFF, the soft hyphen, ...) or a
// noncharacter (U+FFFE, U+FDD0, ...). None shows what it does, so a text
// holding one is not the text the teacher sees.
bool Osynligt(char32_t c);

// The text as a box takes it from a paste, a drop or a key: the characters
// Osynligt names go, as no key types them; a multi-row box keeps its row
// breaks.
QString UtanStyrtecken(const QString& text, bool radbrytningar);

// Gives the text widget (a one-row or multi-row box, an editable drop-down
// list) the Alt codes. The character reaches the widget as a typed key, so
// the box's change handler runs as for any key. An editable list gets the
// codes whether its keys reach the list or its box. A one-row box (and a
// list's box) also drops the control characters of a paste or a drop before
// its own edit handlers see the text: give the codes before connecting them.
// A multi-row box does the same in its own paste (UtanStyrtecken).
void GeAltkoder(QWidget* ruta);

}  // namespace zok
