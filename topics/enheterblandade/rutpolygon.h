#pragma once
// A big square of n x n small squares with three corners cut away, in three
// levels: whole squares removed (1, 3 and 6 of them), diagonal halves of
// squares (3 x 3, 2 x 2, 1 x 1) and diagonal halves of rectangles (4 x 2,
// 2 x 3, 2 x 2). The outline and the dashed lines that complete the cut
// corners are point lists, turned as a whole by the orientation code, so a
// test can read them back. Shared by the topics that set the exercise.

#include "core/generator.h"

#include <vector>

namespace zok {

enum class Rutnivå { Lätt, Medel, MedelPlus };

struct Rutsträcka {
    long x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

struct Rutlinjer {
    std::vector<Rutsträcka> kontur;   // the outline, in drawing order
    std::vector<Rutsträcka> streck;   // the dashed completions (none on the easy level)
};

// The lines of the polygon in the big square with top-left corner (X0, Y0),
// side S and small-square side c, turned about (Xc, Yc): orientation 2
// mirrors left to right, 3 top to bottom, 4 both; any other leaves it.
Rutlinjer Rutpolygonlinjer(Rutnivå nivå, long X0, long Y0, long S, long c, long Xc, long Yc, int orientering);

// Draws on Ut() in the square of side BreddIn below and to the right of the
// current position: the grid of n x n squares 1 wide, the outline 10 wide on
// the printer and 2 wide elsewhere, and with svar the dashed lines. A count
// of 0 draws nothing. Leaves line width 1, the current x at the end of the
// outline and the current y at Y1 - 0.95 * BreddIn, where the figure began.
void RitaRutpolygon(Rutnivå nivå, int n, int orientering, float BreddIn, bool svar);

// The exercise into slot Nr: the side n and the unit drawn, then the
// orientation; the figure data "n£unit£orientation" in both figure strings
// (the question's only on the easy level). Without lättMedVändning the easy
// level draws no orientation and its data is "n£unit".
void SkrivRutpolygon(Byte Nr, bool Kort, Rutnivå nivå, Långt version, bool lättMedVändning);

}  // namespace zok
