#pragma once
// The circuit of a resistor R1 alone in one wire and, below it, R2 and R3 in
// parallel in a second wire, with arrows on the wires and the three labels
// in their boxes. Shared by every exercise about resistors in parallel.

namespace zok {

// Draws the circuit on the output surface from its current position within
// the width Bredd (to the nearest whole twip; 0 counts as 4500), in the
// surface's colour, line width and font. It spans 0,1-0,9 of the width
// across and 0,2-0,8 down; the position is the same afterwards.
void RitaParallellkoppling(double Bredd);

}  // namespace zok
