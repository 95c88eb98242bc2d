#pragma once
// The generator of topic 38, spreadsheets: cell names, the equals sign,
// copying and joining texts, selecting and moving areas, relative
// references, automatic series, formulas and number series, SUMMA, MEDEL,
// MAX and MIN, and small applications. Every type shows a piece of a
// spreadsheet above its question and another above its answer.
//
// The grids are data: kalkylblad::Rutnätet(typ, svar, parameter) gives the caption,
// column widths, cell texts in argument order and marking of a figure,
// and the figure methods (NrNF, NrNs) hand that to frmUTGeometri::Kalkylblad.

#include "core/generator.h"

#include <QString>

#include <array>
#include <vector>

namespace zok {

class frmKalkylblad : public Momentgenerator {
public:
    static constexpr int Moment = 38;

    frmKalkylblad();

    // The exercise types, each with its question and answer grid.
    void Nr1(Byte& Nr, bool Kort);
    void Nr1F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr1s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr2(Byte& Nr, bool Kort);
    void Nr2f(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr2s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr3(Byte& Nr, bool Kort);
    void Nr3f(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr3s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr4(Byte& Nr, bool Kort);
    void Nr4F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr4s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr5(Byte& Nr, bool Kort);
    void Nr5F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr5s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr6(Byte& Nr, bool Kort);
    void Nr6F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr6s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr7(Byte& Nr, bool Kort);
    void Nr7F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr7s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr8(Byte& Nr, bool Kort);
    void Nr8F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr8s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr9(Byte& Nr, bool Kort);
    void Nr9F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr9s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr10(Byte& Nr, bool Kort);
    void Nr10F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr10s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr11(Byte& Nr, bool Kort);
    void Nr11F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr11s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr12(Byte& Nr, bool Kort);
    void Nr12F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr12S(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr13(Byte& Nr, bool Kort);
    void Nr13F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr13s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr14(Byte& Nr, bool Kort);
    void Nr14F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr14s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr15(Byte& Nr, bool Kort);
    void Nr15F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr15s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr16(Byte& Nr, bool Kort);
    void Nr16F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr16s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr17(Byte& Nr, bool Kort);
    void Nr17F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr17s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr18(Byte& Nr, bool Kort);
    void Nr18F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr18s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr19(Byte& Nr, bool Kort);
    void Nr19F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr19s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr20(Byte& Nr, bool Kort);
    void Nr20f(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr20s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr21(Byte& Nr, bool Kort);
    void Nr21F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr21s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr22(Byte& Nr, bool Kort);
    void Nr22F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr22S(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr23(Byte& Nr, bool Kort);
    void Nr23F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr23s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr24(Byte& Nr, bool Kort);
    void Nr24F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr24s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr25(Byte& Nr, bool Kort);
    void Nr25f(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr25s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr26(Byte& Nr, bool Kort);
    void Nr26F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr26S(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr27(Byte& Nr, bool Kort);
    void Nr27f(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr27s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr28(Byte& Nr, bool Kort);
    void Nr28f(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr28s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr29(Byte& Nr, bool Kort);
    void Nr29f(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr29s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr30(Byte& Nr, bool Kort);
    void Nr30F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr30s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr31(Byte& Nr, bool Kort);
    void Nr31F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr31s(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr32(Byte& Nr, bool Kort);
    void Nr32F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr32s(Byte Nr, const QString& Parameter, float Bredd = 0);
    // The template, reached by no exercise number.
    void Nr99(Byte& Nr, bool Kort);
    void Nr99F(Byte Nr, const QString& Parameter, float Bredd = 0);
    void Nr99s(Byte Nr, const QString& Parameter, float Bredd = 0);

private:
    // The common shape of an exercise method, and of a figure method: the
    // type's grid (svar false: the question grid) drawn from its parameter.
    static void Generera(int typ, Byte& Nr, bool Kort);
    static void Rita(int typ, bool svar, const QString& Parameter, float Bredd);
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
