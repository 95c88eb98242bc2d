#pragma once
// The generator of topic 38, spreadsheets: cell names, the equals sign,
// copying and joining texts, selecting and moving areas, relative
// references, automatic series, formulas and number series, SUMMA, MEDEL,
// MAX and MIN, and small applications. Every type shows a piece of a
// spreadsheet above its question and another above its answer.
//
// The grids are data: Rutnät(typ, svar, parameter) gives the caption,
// column widths, cell texts in argument order and marking of a figure,
// and the figure methods hand that to frmUTGeometri::Kalkylblad.

#include "core/generator.h"

#include <QString>

#include <array>
#include <vector>

namespace zok {

class frmKalkylblad : public Momentgenerator {
public:
    static constexpr int Moment = 38;

    frmKalkylblad();

    // The exercise types 1..32 (index typ), and the template reached by no number.
    void Nr(int typ, Byte& Nr, bool Kort);
    void Nr99(Byte& Nr, bool Kort);
    // The figures: the question grid (svar false) or the answer grid of a type;
    // typ 99 is the template's empty grid.
    void Figur(int typ, bool svar, const QString& Parameter, float Bredd) const;
};

namespace kalkylblad {

// One drawn piece of a spreadsheet, as the grid figure takes it.
struct Rutnät {
    QString rubrik = QStringLiteral("Kalkylblad");
    double antalRader = 8;
    std::array<double, 10> kolBred{0.2, 0.2, 0.2, 0.2, 0.2};
    std::vector<QString> celler;   // Tx1, Tx2, ... in argument order (empty: no cell)
    QString markera;
};

// A cell text: column digit 1-9, row digit 0-9, then the text; the empty
// string (no cell) when the column or the row is out of reach.
QString Cell(int kol, int rad, const QString& text);
// Whether the grid figure can take the cell text: empty, or a column digit
// 1-9 and a row digit followed by any text.
bool VälformadCell(const QString& cell);

// The grid of a type's question figure (svar false) or answer figure, from
// the figure's parameter string; typ 99 is the template.
Rutnät Rutnätet(int typ, bool svar, const QString& parameter);
// Draws a grid at the current position of the output surface.
void RitaRutnät(const Rutnät& g, float Bredd);

}  // namespace kalkylblad

}  // namespace zok
