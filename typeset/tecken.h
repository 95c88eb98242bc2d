#pragma once
// The codes of the markup that stand for one character of another font:
// Greek letters, mathematical signs, arrows, the pieces of the three-row
// brace and the sum sign. Each is drawn as character number `tecken` of its
// font (the character whose Windows-1252 code is that number).

#include <QChar>
#include <QString>

#include <cstdint>

namespace zok {

enum class Glyfslag : std::uint8_t {
    Grekisk,          // Greek letter, raised by a tenth of the letter height
    LyftVidStorStil,  // sign raised above 10 points
    Rak,              // sign or arrow printed as it is
    Klammerbit,       // piece of the three-row brace
    Summatecken,      // the sum sign, with its limits from the tables
};

struct Glyf {
    QChar kod;
    Glyfslag slag;
    const QString* typsnitt;
    int tecken;
};

// The glyph of a code, or nullptr when the character has none.
const Glyf* GlyfFör(QChar kod);

// The font names the typesetter switches to.
const QString& SymbolTypsnitt();
const QString& WingdingsTypsnitt();
const QString& TimesTypsnitt();
const QString& ArialTypsnitt();

// Characters of the Symbol font that the limit constructs draw.
inline constexpr int IntegralTecken = 242;     // the integral sign
inline constexpr int SummaTecken = 83;         // capital Sigma
inline constexpr int PilTecken = 174;          // arrow to the right, under "lim"
inline constexpr int OändlighetsTecken = 165;  // infinity

}  // namespace zok
