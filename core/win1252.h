#pragma once
// The one place where Windows-1252 character codes become characters and
// back. The markup and several tables of the program name characters by
// their Windows-1252 code; everything else works on QString.

#include <QChar>
#include <QString>

namespace zok {

namespace detail {
// Unicode values of the codes 128..159; the remaining codes equal their
// Unicode value. Unassigned codes (129, 141, 143, 144, 157) map to the C1
// control of the same number.
inline constexpr char16_t kWin1252Hög[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};
}  // namespace detail

// Character of a Windows-1252 code 0..255 (Chr). Codes outside 0..255 give
// the replacement character.
constexpr QChar Chr(int kod) {
    if (kod < 0 || kod > 255) return QChar(char16_t(0xFFFD));
    if (kod >= 128 && kod < 160) return QChar(detail::kWin1252Hög[kod - 128]);
    return QChar(char16_t(kod));
}

// Windows-1252 code of a character (Asc); -1 for a character outside the set.
constexpr int Asc(QChar c) {
    const char16_t u = c.unicode();
    if (u < 128 || (u >= 160 && u <= 255)) return u;
    for (int i = 0; i < 32; ++i)
        if (detail::kWin1252Hög[i] == u) return 128 + i;
    return -1;
}

// One-character string of a code.
inline QString ChrS(int kod) { return QString(Chr(kod)); }

}  // namespace zok
