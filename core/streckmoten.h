#pragma once
// Where a figure's strokes meet: two stroke ends meet when their ink
// touches, nearer than their two half widths. Which ends meet another end
// (a curve's joints) and which do not (a dash's, a tick's free end), and
// which strokes are joined end to end through ends that meet, found in time
// that grows with the ends (a disc filled with rings drawn in chords has
// thousands of ends close together), not their square.

#include <cstddef>
#include <vector>

namespace zok {

struct Streckände {
    double x, y;
    double halv;          // half the stroke
    std::size_t streck;   // the stroke it ends, below antalStreck
};

struct Streckmöten {
    std::vector<char> möter;          // for each end, whether another end meets it
    std::vector<std::size_t> grupp;   // for each stroke, its joined group: the same for strokes joined
};

Streckmöten FinnStreckmöten(const std::vector<Streckände>& ändar, std::size_t antalStreck);

}  // namespace zok
