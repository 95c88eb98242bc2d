#pragma once
// The similar-triangles figure: a left triangle and a right one LikSkalaIn
// times as large, side by side in the square of side BreddIn at the current
// position of Ut(), with texts on their sides, names at their corners, arcs
// or right-angle marks at their angles, a text inside each and a text in the
// top right corner of the square. One instance, UTLikformighet(); it has no
// window of its own (the developer bench is start/frmutlikformighet.h).

#include "core/omvandla.h"
#include "core/yta.h"

#include <QString>

namespace zok {

class frmUTLikformighet {
public:
    // BasIn is the side from the left to the right corner, Sida1In from the
    // top to the right corner, Sida2In from the top to the left corner; only
    // their ratios count. An angle label beginning with "R" or "r" draws a
    // right-angle mark, one beginning with "V" or "v" an arc with the rest of
    // the label as its text. VridHögraEfteråtIn turns the right triangle from
    // its unaligned position, SpegelVändIn mirrors it top to bottom. Leaves
    // Arial, Linjebredd(B, 2), transparent text and the position as it was.
    void LikformigaTrianglar(double BreddIn, double BasIn, double Sida1In, double Sida2In, double LikSkalaIn,
                             double RoteraIn, const QString& TextIHörnetIn, const QString& TextBasHögerIn = {},
                             const QString& TextSida1HögerIn = {}, const QString& TextSida2HögerIn = {},
                             const QString& TextBasVänsterIn = {}, const QString& TextSida1VänsterIn = {},
                             const QString& TextSida2VänsterIn = {}, const QString& VinkelbetStor1In = {},
                             const QString& VinkelBetStor2In = {}, const QString& vinkelbetstor3in = {},
                             const QString& VinkelbetLiten1In = {}, const QString& VinkelBetLiten2In = {},
                             const QString& vinkelbetLiten3in = {}, const QString& FältTextStorIn = {},
                             const QString& FältTextLitenIn = {}, double VridHögraEfteråtIn = 0,
                             bool SpegelVändIn = false, const QString& HörnBet1In = {},
                             const QString& HörnBet2In = {}, const QString& HörnBet3In = {},
                             const QString& HörnBet4In = {}, const QString& HörnBet5In = {},
                             const QString& HörnBet6In = {});

    // The developer bench's sample width.
    Heltal Testbredd = 9000;
};

frmUTLikformighet& UTLikformighet();

// The bench's test drawing: three random sides of 5 to 9, the pair at the
// scale 1.2 with every side text and angle arc, on the picture box, cleared.
void LikformighetsProv(Yta& bildruta);

}  // namespace zok
