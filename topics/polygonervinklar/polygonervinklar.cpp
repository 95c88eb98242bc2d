/*
 * Ties each exercise number of this topic to the functions that write the exercise and draw its
 * figures. A row is the link between the two halves of a type: the exercise method puts figure
 * data as text into its slot, and the figure methods take such a text together with a width. The
 * constructor fills two tables, one for the numbers in use and one for a type kept outside them.
 * Numbers 41 to 45 have no row, so the figure tests begin again at 46.
 */
#include "topics/polygonervinklar/polygonervinklar.h"

#include "core/dispatcher.h"
#include "topics/area/area.h"

namespace zok {

// The member rows are bound to this object, while the row for 37 goes through lambdas that make a
// frmArea generator for each call. Position decides the role in a row: types 22 to 25 and 35 have
// an empty {} in the third place, because without it their answer figure would be taken for the
// question figure. The lambda for the exercise takes nr by reference, so a change made to it
// reaches the caller; the figure lambdas take it by value.
frmPolygonerVinklar::frmPolygonerVinklar() {
    // A figure request for a type without figure methods does nothing.
    m_figurBaraMedFigurmetod = true;
    using P = frmPolygonerVinklar;
    // One row per exercise number: exercise method, question figure
    // ("f"/"F"), answer figure ("s"/"S"). 37 runs the area topic's exercise
    // on why a parallelogram's area is base times height.
    m_rutter = Ruttabell({
        {1, Metod(this, &P::Nr1), Figur(this, &P::Nr1F)},
        {2, Metod(this, &P::Nr2)},
        {3, Metod(this, &P::Nr3)},
        {4, Metod(this, &P::Nr4), Figur(this, &P::Nr4F), Figur(this, &P::Nr4s)},
        {5, Metod(this, &P::Nr5), Figur(this, &P::Nr5F)},
        {6, Metod(this, &P::Nr6), Figur(this, &P::Nr6F)},
        {7, Metod(this, &P::Nr7), Figur(this, &P::Nr7F)},
        {8, Metod(this, &P::Nr8), Figur(this, &P::Nr8F)},
        {9, Metod(this, &P::Nr9), Figur(this, &P::Nr9F)},
        {10, Metod(this, &P::Nr10), Figur(this, &P::Nr10F)},
        {11, Metod(this, &P::Nr11), Figur(this, &P::Nr11F), Figur(this, &P::Nr11s)},
        {12, Metod(this, &P::Nr12), Figur(this, &P::Nr12F), Figur(this, &P::Nr12S)},
        {13, Metod(this, &P::Nr13), Figur(this, &P::Nr13F), Figur(this, &P::Nr13s)},
        {14, Metod(this, &P::Nr14), Figur(this, &P::Nr14F), Figur(this, &P::Nr14s)},
        {15, Metod(this, &P::Nr15), Figur(this, &P::Nr15F), Figur(this, &P::Nr15s)},
        {16, Metod(this, &P::Nr16), Figur(this, &P::Nr16F), Figur(this, &P::Nr16s)},
        {17, Metod(this, &P::Nr17), Figur(this, &P::Nr17F)},
        {18, Metod(this, &P::Nr18), Figur(this, &P::Nr18F)},
        {19, Metod(this, &P::Nr19), Figur(this, &P::Nr19F)},
        {20, Metod(this, &P::Nr20)},
        {21, Metod(this, &P::Nr21)},
        {22, Metod(this, &P::Nr22), {}, Figur(this, &P::Nr22S)},
        {23, Metod(this, &P::Nr23), {}, Figur(this, &P::Nr23s)},
        {24, Metod(this, &P::Nr24), {}, Figur(this, &P::Nr24s)},
        {25, Metod(this, &P::Nr25), {}, Figur(this, &P::Nr25s)},
        {26, Metod(this, &P::Nr26), Figur(this, &P::Nr26F), Figur(this, &P::Nr26S)},
        {27, Metod(this, &P::Nr27)},
        {28, Metod(this, &P::Nr28)},
        {29, Metod(this, &P::Nr29)},
        {30, Metod(this, &P::Nr30), Figur(this, &P::Nr30F)},
        {31, Metod(this, &P::Nr31), Figur(this, &P::Nr31F)},
        {32, Metod(this, &P::Nr32), Figur(this, &P::Nr32F)},
        {33, Metod(this, &P::Nr33), Figur(this, &P::Nr33F)},
        {34, Metod(this, &P::Nr34), Figur(this, &P::Nr34F)},
        {35, Metod(this, &P::Nr35), {}, Figur(this, &P::Nr35s)},
        {36, Metod(this, &P::Nr36), Figur(this, &P::Nr36F), Figur(this, &P::Nr36S)},
        {37, [](Byte& nr, bool kort) { Generator<frmArea>().Nr37(nr, kort); },
         [](Byte nr, const QString& p, float b) { Generator<frmArea>().Nr37f(nr, p, b); },
         [](Byte nr, const QString& p, float b) { Generator<frmArea>().Nr37s(nr, p, b); }},
        {38, Metod(this, &P::Nr38), Figur(this, &P::Nr38F), Figur(this, &P::Nr38s)},
        {39, Metod(this, &P::Nr39), Figur(this, &P::Nr39F), Figur(this, &P::Nr39s)},
        {40, Metod(this, &P::Nr40), Figur(this, &P::Nr40F), Figur(this, &P::Nr40s)},
        {46, Metod(this, &P::Nr46), Figur(this, &P::Nr46f)},
        {47, Metod(this, &P::Nr47), Figur(this, &P::Nr47F)},
        {48, Metod(this, &P::Nr48), Figur(this, &P::Nr48F)},
        {49, Metod(this, &P::Nr49), Figur(this, &P::Nr49F)},
        {50, Metod(this, &P::Nr50), Figur(this, &P::Nr50f)},
        {51, Metod(this, &P::Nr51), Figur(this, &P::Nr51f)},
        {52, Metod(this, &P::Nr52), Figur(this, &P::Nr52f)},
        {53, Metod(this, &P::Nr53), Figur(this, &P::Nr53f)},
        {54, Metod(this, &P::Nr54), Figur(this, &P::Nr54f)},
    });
    // This class's own Nr37 set has the same key as the area topic's row above, so it is held in a
    // table of its own instead of as a second row 37 in m_rutter.
    m_utanNummer = Ruttabell({
        {37, Metod(this, &P::Nr37), Figur(this, &P::Nr37f), Figur(this, &P::Nr37s)},
    });
}

}  // namespace zok
