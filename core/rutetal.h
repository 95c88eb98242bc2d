#pragma once
// The numbers a teacher types into a window's boxes. A box shows a number
// or it does not: its value is read from the whole text as it stands, or
// the text is refused; nothing is read as 0 or up to the first character
// that cannot continue a number. What a box takes is its form: the digits
// 0 to 9, a leading sign where the form takes one, and one decimal comma
// (or point) where it takes decimals; blanks before and after are ignored.
// Everything else is refused, whatever it looks like to a person or to a
// number reader: other scripts' digits (٣, ３, २), exponents ("1,5e3"),
// hexadecimal ("0x10"), words ("inf", "∞"), blanks between the digits.

#include <QString>

#include <optional>

namespace zok {

struct Talform {
    bool tecken = true;     // a leading "-" or "+"
    bool decimaler = true;  // one decimal comma or point, with digits on either side or both
};
inline constexpr Talform kDecimaltal{true, true};
inline constexpr Talform kHeltal{true, false};

// The number the text shows in the form, or nothing. A number too large for
// a double is its sign's infinity, for the box's own range to refuse.
std::optional<double> LäsRutetal(const QString& text, Talform form = kDecimaltal);

// What the teacher typed, as a message names it: without its outer blanks,
// and cut after 20 characters with "…" when it is longer.
QString SkrivetIRutan(const QString& text);

// The refusal of a text that is no number of the box's form, naming the box
// and what was typed: "Rutan ´´Klassbredd´´ ska ha ett tal, inte ´´0x10´´. "
// ("ett helt tal" for a box without decimals).
QString InteEttTalText(const QString& ruta, const QString& text, Talform form = kDecimaltal);

}  // namespace zok
