#pragma once
// The fonts the program names (Windows fonts) and the free fonts drawn in
// their place. Names match case-insensitively. "Symbol" and "Wingdings" are
// addressed by character code: a character whose Windows-1252 code is n
// stands for the font's character n, and is drawn as the matching Unicode
// character: from Liberation Serif or Sans when they have it, otherwise
// from DejaVu Sans.

#include <QFont>
#include <QString>

#include <vector>

namespace zok {

enum class Teckenkodning { Vanlig, Symbol, Wingdings };

// Family drawn for a font name: Times New Roman -> Liberation Serif,
// Arial and MS Sans Serif -> Liberation Sans, Comic Sans MS -> Comic Neue,
// Symbol and Wingdings -> DejaVu Sans, anything else -> Liberation Serif.
QString FamiljFörTypsnitt(const QString& typsnitt);
Teckenkodning KodningFörTypsnitt(const QString& typsnitt);

// The text to draw for a text printed in the font: unchanged for ordinary
// fonts, mapped code by code for Symbol and Wingdings (codes without a
// character in the table are drawn as they are).
QString TeckenFörTypsnitt(const QString& typsnitt, const QString& text);

// For a character of a Symbol or Wingdings text (as drawn, after the
// mapping): "Times New Roman" when Liberation Serif has it, else "Arial"
// when Liberation Sans has it, else empty (DejaVu Sans draws it, and the
// integral signs, whose limits are placed for its shape). Such a
// character is measured and drawn in that font, so most sheets embed no
// DejaVu Sans.
const QString& LiberationTypsnitt(QChar tecken);

// The font to draw and measure with, unhinted so that its metrics scale
// exactly with the size.
QFont SkapaTypsnitt(const QString& namn, double punkter, bool fet);

// Device-independent metrics in twips, measured against a 1440-dpi
// reference (the same on a preview image, a PDF and a printer). The text is
// the text as printed (before the Symbol/Wingdings mapping).
struct Typsnittsmått {
    double bredd = 0;
    double uppstapel = 0;  // ascent
    double nedstapel = 0;  // descent
    double höjd() const { return uppstapel + nedstapel; }
};
// The width of a text is the sum of its characters' advances (kerning and
// shaping are off), taken from a table per font, size and weight that is
// filled once from the reference.
Typsnittsmått MätText(const QString& typsnitt, double punkter, bool fet, const QString& text);

// The advance in twips of each character of a text as printed, from the
// same tables; empty when a character's room depends on its neighbours
// (control and format characters, combining marks, surrogate pairs, shaped
// scripts). The sum is MätText's width.
std::vector<double> Teckenbredder(const QString& typsnitt, double punkter, bool fet, const QString& text);

// How far in twips below the top of its line (the text's corner, the
// font's ascent above the baseline) a text's highest ink lies: negative
// where a glyph rises above the line's top (a ring, a superscript in some
// fonts). From the glyphs' outlines as drawn (a sign of Symbol or Wingdings
// in the font that draws it); a text without ink gives the line's height.
double Bläcktopp(const QString& typsnitt, double punkter, bool fet, const QString& text);

}  // namespace zok
