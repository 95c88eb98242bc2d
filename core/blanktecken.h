#pragma once
// What a blank is, one definition for every reader of a text: the number
// reader of the boxes (core/rutetal.h) takes it between a number's groups
// of three ("1 000"), and the row rule (core/radbrytningsregel.h) holds a
// number together across it, so the two cannot part: a number the reader
// takes in groups of three is never broken between them on a row. It is
// any Unicode space: the Zs, Zl and Zp characters (the blank, the no-break
// space U+00A0, the thin space U+2009, the narrow no-break space U+202F,
// the ideographic space U+3000, ...) and the tab and line breaks.

#include <QChar>

namespace zok {

inline bool ÄrBlanktecken(char32_t c) { return QChar::isSpace(c); }
inline bool ÄrBlanktecken(QChar c) { return ÄrBlanktecken(static_cast<char32_t>(c.unicode())); }

}  // namespace zok
