#pragma once
// Which characters of one marked-up word act as codes. Everything that
// measures, analyses or draws a word walks it with these roles, so that a
// word outside the limits of the markup is handled the same way everywhere:
//  - a construct beyond the limits (an eighth fraction or root, a fifth size
//    step, a root index that would need a fifth step, a fourth table "lim")
//    and a construct still open at the end of the word are plain text: their
//    codes are measured and drawn as the characters they are;
//  - a closing code without its opener ("¶", "»", "«", "¤", or "÷" outside a
//    numerator) is ignored: no width, nothing drawn;
//  - the limit text after "È" or "]" (up to and including "@") is plain;
//  - a "]" without its limits after it ("£" and then "@") is a plain bracket;
//  - blanks just before an exponent's "^" and at the start of its content
//    are ignored: the exponent follows its base.
// For a well-formed word every code keeps its meaning.

#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <cstdint>

namespace zok {

inline constexpr int HögstaBråk = 7;
inline constexpr int HögstaRot = 7;
inline constexpr int HögstaStorlekssteg = 4;
inline constexpr int HögstaLimTabell = 3;

enum class Teckenroll : std::uint8_t {
    Vanlig,     // measured and drawn as the character itself
    Kod,        // acts as markup
    Ignorerad,  // an orphan closing code: no width, nothing drawn
    Rotindex,   // the index character of a root, taken by its "®"
};

using Ordroller = QVarLengthArray<Teckenroll, 256>;

// True for the characters of the code table that the typesetter interprets
// (not "#", the line feed, "£" or "@").
bool ÄrKodtecken(QChar c);

// The limits of the integral sign or evaluation bracket at index i of the
// word (0-based), read from that place on: the lower limit runs from the
// character after the marker up to "£" (to the end of the word when no "£"
// follows), the upper limit from there up to "@" (to the end when no "@"
// follows). Every construct of a word is read this way on its own, so two
// constructs never share limits.
struct Gränsspann {
    qsizetype undreStart = 0, undreSlut = 0;   // lower limit: [undreStart, undreSlut)
    qsizetype övreStart = 0, övreSlut = 0;     // upper limit: [övreStart, övreSlut)
    qsizetype sista = 0;                       // last index that belongs to the limits
};
Gränsspann GränserVid(QStringView ord, qsizetype i);

// One role per character of the word (0-based, as the word's indexes).
Ordroller Teckenroller(QStringView ord);

// The word as the level analysis sees it: every character that does not act
// as a code, and every root index, is replaced by a neutral character, so
// the level string follows exactly the codes the passes carry out.
QString Nivåord(QStringView ord, const Ordroller& roller);

}  // namespace zok
