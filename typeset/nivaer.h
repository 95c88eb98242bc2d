#pragma once
// Vertical levels of marked-up text. Every character of a word stands on one
// of seven levels: 0 the base line, 1 one step up (numerator, exponent),
// 2 one step down (denominator, index), 3 up twice, 4 up then down, 5 down
// then up, 6 down twice. There is no third step: an opening code on level
// 3 to 6 leaves the level as it is.
//
// The level string holds one digit per character, the level in force after
// that character has been read. The table functions turn the levels that
// occur in a part of a word into indexes of the word typesetter's vertical
// positions (11 the word's own line, 8 its middle line, larger is higher).

#include "core/omvandla.h"

#include <QString>
#include <QStringView>

#include <array>

namespace zok {

// The level after reading c on level nivå (0..6). Codes that do not move
// the level from nivå leave it unchanged; the result is always 0..6.
int NästaNivå(int nivå, QChar c);

// One digit "0".."6" per character of the text. Any length; malformed
// markup is passed over, never an error.
QString NivåSträng(QStringView text);

// Which of the levels 0..6 occur in a level string (digits other than
// 0..6 are passed over).
std::array<bool, 7> NivåerI(QStringView nivåsträng);

// Bit k-1 set when level k (1..6) occurs.
Byte NivåMask(bool nivå1, bool nivå2, bool nivå3, bool nivå4, bool nivå5, bool nivå6);
// The vertical position index of a fraction part from its level mask;
// 11 for no level, 0 for a combination without a place.
Heltal NivåIndex(Byte mask);
// The vertical position indexes of a root's top and bottom from the levels
// 0..6 that occur in its radicand; 0 when no level occurs.
Byte RotTaknivå(bool n0, bool n1, bool n2, bool n3, bool n4, bool n5, bool n6);
Byte RotGolvNivå(bool n0, bool n1, bool n2, bool n3, bool n4, bool n5, bool n6);

// The same functions on the flags NivåerI gives.
Byte NivåMask(const std::array<bool, 7>& nivåer);
Byte RotTaknivå(const std::array<bool, 7>& nivåer);
Byte RotGolvNivå(const std::array<bool, 7>& nivåer);

}  // namespace zok
