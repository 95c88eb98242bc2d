#pragma once
// The numbers a teacher types into a window's boxes. A box shows a number
// or it does not: its value is read from the whole text as it stands, or
// the text is refused; nothing is read as 0 or up to the first character
// that cannot continue a number. What a box takes is its form: the digits
// 0 to 9, a leading sign where the form takes one, and one decimal comma
// (or point) where it takes decimals. Blanks before and after are ignored;
// a blank is any Unicode space (core/blanktecken.h: the Zs, Zl and Zp
// characters, such as the no-break space U+00A0 of AltGr+Space or a copied
// text, the thin space U+2009 and the narrow no-break space U+202F, and the
// tab and line breaks). The whole part may be written in groups of three
// digits split by one blank each, the Swedish way of writing thousands:
// "1 000", "2 500,5", "-12 345 678" (a first group of 1 to 3 digits, then
// groups of exactly 3, before the decimal comma only). Everything else is
// refused, whatever it looks like to a person or to a number reader: other
// scripts' digits (٣, ３, २), exponents ("1,5e3", "1,5ｅ3", "1,5·10³"),
// hexadecimal ("0x10"), words ("inf", "∞"), any other blank between the
// digits ("1 5", "10 00", "1  000", "1 0000", "1 000 0", "2,5 5").

#include <QString>

#include <optional>

namespace zok {

struct Talform {
    bool tecken = true;     // a leading "-" or "+"
    bool decimaler = true;  // one decimal comma or point, with digits on either side or both
};
inline constexpr Talform kDecimaltal{true, true};
inline constexpr Talform kHeltal{true, false};

// The number the text shows in the form, written plainly: "-" for a minus,
// the digits 0 to 9 without blanks, a point for the decimal mark
// ("1 000,5" gives "1000.5", " +7 " gives "7"). Nothing for a text that is
// no number of the form. Every reader of a box's number starts from it.
std::optional<QString> Rutetalstext(const QString& text, Talform form = kDecimaltal);

// The number the text shows in the form, or nothing. A number too large for
// a double is its sign's infinity, for the box's own range to refuse.
std::optional<double> LäsRutetal(const QString& text, Talform form = kDecimaltal);

// The text the program writes into a number box for a number, which
// LäsRutetal reads back as that very number: the digits in their places
// however large or small the number is (never an exponent, which no box
// takes), a decimal comma, "-" in front of a negative number, no blanks, no
// trailing zeros; as few digits as read back as the same double, or for a
// float as the same float (1e-05 gives "0,00001", 12345680.0f "12345680",
// 1.0f / 3 "0,33333334", 9999999.5 "9999999,5"). The largest double is its
// 309 digits. A negative zero is "0"; an infinity or NaN has no text and
// throws Överflöde.
QString Rutetext(double v);
QString Rutetext(float v);

// Whether a message shows the character as its code rather than as itself:
// the characters that show no ink and are no blank, so a teacher would not
// see them: control, format (U+200B, U+FEFF, ...), surrogate, private-use
// and unassigned code points, noncharacters, and the letters and marks
// that draw nothing (the Hangul fillers, the variation selectors, U+034F).
bool VisasSomKod(char32_t c);

// What the teacher typed, as a message names it: without its outer blanks,
// cut after 20 characters with "…" when it is longer, every blank written
// as U+0020 (the reader takes every blank alike, and a line separator or a
// tab would break the message), one for each, and every character
// VisasSomKod names as its code in angle brackets, so a teacher sees it is
// there: "12 st" for "12", a no-break space and "st"; "3<U+200B>".
QString SkrivetIRutan(const QString& text);

// The refusal of a text that is no number of the box's form, naming the box
// and what was typed: "Rutan ´´Klassbredd´´ ska ha ett tal, inte ´´0x10´´. "
// ("ett helt tal" for a box without decimals).
QString InteEttTalText(const QString& ruta, const QString& text, Talform form = kDecimaltal);

}  // namespace zok
