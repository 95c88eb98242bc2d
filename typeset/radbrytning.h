#pragma once
// Line breaking and row heights. DelaText breaks a marked-up text into rows
// of words that fit a row width and leaves them in the row table;
// KollaMerPlatsRadHöjd then classes how much extra room each of the first
// 25 rows needs above and below for raised and lowered parts.
//
// Rules of the breaking: blanks separate words (runs of blanks collapse); a
// line feed starts a new row but does not end the word before it, which runs
// on into the new row (texts write a blank before every line feed); "#" ...
// "#" is one unit placed whole, measured as markup with Ordlängd, and a "#"
// in the middle of a pending word closes that word as a unit. A line feed
// inside a unit starts a new row too: the unit's part before it is placed
// as a unit of its own and the rest goes on as a unit on the new row (the
// line feed is never part of a word). Plain words
// are measured as plain text on Ut() and cut into pieces when wider than a
// row. The blank between words is measured on Ut() in the text's font.
// Words that hold together (core/radbrytningsregel.h: a number and its
// groups of three, its sign or unit, a closing mark alone) stay on one row:
// the word that does not fit takes the words it holds to along onto the
// next row, unless together they would not fit on a row either (or began
// this one), where the row breaks as usual.

#include "core/falt.h"
#include "core/omvandla.h"

#include <QString>

#include <vector>

namespace zok {

class Radtabell {
public:
    static constexpr int HögstaRad = 200;
    static constexpr int HögstaOrd = 200;
    static constexpr int KlassadeRader = 25;

    Radtabell();

    // Entry (rad, ord): word ord of row rad, both counted from 1. Entry
    // (rad, 1) holds the first word of the row as it is, every later entry a
    // blank followed by the word; units are stored without their "#" marks.
    // An empty entry means no word. Indexes outside 0..200 throw IndexFel.
    const QString& Rader(long rad, long ord) const;
    // Words stored in row rad (entries 1 to AntalOrd are filled).
    int AntalOrd(long rad) const;
    // The last row that holds a word; 0 when the table is empty.
    int AntalRader() const { return m_sistaRad; }

    // Extra room above (class 0 to 4) and below (0 to 3) rows 1..25.
    Fält<Heltal, 0, 26> RadExtraÖver;
    Fält<Heltal, 0, 26> RadExtraUnder;
    // Set when a unit is wider than its row; only ever set here, the page
    // writer clears it.
    bool UttryckFörBrett = false;
    // Set by DelaText when the text needed more than 200 rows; the words
    // past row 200 are not in the table.
    bool RaderFulla = false;

    // Breaks Sträng into rows of RadLängd twips (Ut() carries the font and
    // size the text will be drawn in). Starts from an empty table.
    void DelaText(const QString& Sträng, Långt RadLängd);
    // Writes the classes of rows 1..25 from the words in the table.
    void KollaMerPlatsRadHöjd();

private:
    void Töm();
    void Sätt(int rad, int ord, QString text);
    // Empties the words från.. of the row.
    void TaBort(int rad, int från);
    std::size_t Plats(long rad, long ord) const;

    std::vector<QString> m_rader;                 // (HögstaRad + 1) x (HögstaOrd + 1)
    Fält<int, 0, HögstaRad> m_antalOrd;
    int m_sistaRad = 0;
};

// The shared row table of the run.
Radtabell& Radbrytning();

// DelaText and KollaMerPlatsRadHöjd on the shared row table.
void DelaText(const QString& Sträng, Långt RadLängd);
void KollaMerPlatsRadHöjd();

}  // namespace zok
