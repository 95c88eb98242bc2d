#pragma once
// The plane-geometry figures: drawing methods that the figure methods of the
// topic generators call on the one instance UTGeometri(). Every method draws
// on the current surface Ut() from its current position, within a figure
// square of side BreddIn twips. Numeric arguments are taken as double and
// converted on entry (whole twips and counts with halves to the even
// neighbour; a value outside its type throws Överflöde).

#include "core/omvandla.h"

#include <QString>

#include <functional>

namespace zok {

// How figures set one marked-up word with its top left corner at (x, y) on
// Ut(), in the surface's font: the word typesetter SkrivOrd, unless a test
// puts a recorder in its place (an empty function restores the typesetter).
using Ordskrivare = std::function<void(Heltal x, Heltal y, const QString& ord)>;
void SättOrdskrivare(Ordskrivare skrivare);

class frmUTGeometri {
public:
    // A grid of LängdIn columns and HöjdIn rows of equal squares, as large as
    // fits into the middle 90 % of the figure square and centred along its
    // shorter direction, with optional texts across the middle of the top,
    // right, bottom and left edges (Arial, on an opaque background). Leaves
    // the line width max(4, round(2 * BreddIn / 2250)), Arial at BreddIn / 300
    // points, and the position where it was (as whole twips).
    void Rutnät(double BreddIn, double LängdIn, double HöjdIn, const QString& TextUppeIn = {},
                const QString& TextHögerIn = {}, const QString& TextNereIn = {},
                const QString& TextVänsterIn = {});

    // Fills the square in column RutaNrXIn and row RutaNrYIn (from 1 at the top
    // left) of the grid that Rutnät draws for the same width and counts from
    // the same position: a black box in the current line width filled with the
    // fill style FyllningIn. Afterwards no fill and the position as it was.
    void FyllRutaIRutnät(double BreddIn, double LängdIn, double HöjdIn, double RutaNrXIn,
                         double RutaNrYIn, double FyllningIn);

    // A framed grid of AntalVågrättIn columns and AntalLodrättIn rows in the
    // middle 80 % of the figure square, a text on each side at a position
    // counted in cells (top and bottom from the left edge, right and left from
    // the top edge), and up to two framed rectangles of cells (columns x1..x2,
    // rows y1..y2) filled with a pattern; a frame without a pattern is filled
    // solid. The position is given back.
    void RutnätKvadrat(double BreddIn, double AntalVågrättIn, double AntalLodrättIn,
                       const QString& TextUppeIn = {}, double LägeUppeIn = 0,
                       const QString& TextHögerIn = {}, double LägeHögerIn = 0,
                       const QString& TextNereIn = {}, double LägeNereIn = 0,
                       const QString& TextVänsterIn = {}, double LägeVänsterIn = 0,
                       bool R1RamIn = false, double R1x1In = 0, double R1y1In = 0,
                       double R1x2In = 0, double R1y2In = 0, double Skugga1IN = 0,
                       bool R2RamIn = false, double R2x1In = 0, double R2y1In = 0,
                       double R2x2In = 0, double R2y2In = 0, double Skugga2IN = 0);

    // The area model of a product of two fractions: a square cut into
    // LängdIndelningIn columns and HöjdIndelningIn rows, the top left
    // LängdMarkIn x HöjdmarkIn cells hatched, and on request the fractions 1/n
    // above the columns, beside the rows and in every cell (set by the
    // installed word typesetter). The position is left where the drawing ended.
    void BråkMultKvadrat(double BreddIn, double LängdIndelningIn, double HöjdIndelningIn,
                         double LängdMarkIn, double HöjdmarkIn, bool SkrivLängdIn, bool SkrivHöjdIn,
                         bool SkrivAreaIn);

    // The memory triangle of percent: a triangle with rounded corners (apex at
    // 0.5, 0.2 and base at 0.8 of the width BreddIn from the position), a bar
    // inside it with "Delen" above and "0,pp ·  Hela" below, in comic sans ms.
    // The first character of SöktIn ("d", "p" or "h", either case) crosses out
    // the part, the percentage or the whole; any other character, and an empty
    // text, crosses out nothing. Leaves the line width 2 * BreddIn / 9000 (at
    // least 1) and the type size 1.4 * 24 * BreddIn / 9000 (5.6 when
    // 24 * BreddIn / 9000 is below 4); gives the position back.
    void DelHelaProcentTriangel(double BreddIn, const QString& SöktIn);
};

// The one instance, created on first use.
frmUTGeometri& UTGeometri();

}  // namespace zok
