#include "topics/olikheter/olikheter.h"

namespace zok {

frmOlikheter::frmOlikheter() {
    // A figure request for a type without figure methods does nothing: the
    // types 1-19 clear both figure flags, and regenerating on such a request
    // would part a slot's question from its answer sheet. For 20-30 an empty
    // figure slot of the table means that figure letter does nothing.
    m_figurBaraMedFigurmetod = true;
    using O = frmOlikheter;
    m_rutter = Ruttabell({
        {1, Metod(this, &O::Nr1)},
        {2, Metod(this, &O::Nr2)},
        {3, Metod(this, &O::Nr3)},
        {4, Metod(this, &O::Nr4)},
        {5, Metod(this, &O::Nr5)},
        {6, Metod(this, &O::Nr6)},
        {7, Metod(this, &O::Nr7)},
        {8, Metod(this, &O::Nr8)},
        {9, Metod(this, &O::Nr9)},
        {10, Metod(this, &O::Nr10)},
        {11, Metod(this, &O::Nr11)},
        {12, Metod(this, &O::Nr12)},
        {13, Metod(this, &O::Nr13)},
        {14, Metod(this, &O::Nr14)},
        {15, Metod(this, &O::Nr15)},
        {16, Metod(this, &O::Nr16)},
        {17, Metod(this, &O::Nr17)},
        {18, Metod(this, &O::Nr18)},
        {19, Metod(this, &O::Nr19)},
        {20, Metod(this, &O::Nr20), {}, Figur(this, &O::Nr20s)},
        {21, Metod(this, &O::Nr21), Figur(this, &O::Nr21F), Figur(this, &O::Nr21s)},
        {22, Metod(this, &O::Nr22), Figur(this, &O::Nr22F), Figur(this, &O::Nr22S)},
        {23, Metod(this, &O::Nr23), Figur(this, &O::Nr23F), Figur(this, &O::Nr23s)},
        {24, Metod(this, &O::Nr24), Figur(this, &O::Nr24F), Figur(this, &O::Nr24s)},
        {25, Metod(this, &O::Nr25), {}, Figur(this, &O::Nr25s)},
        {26, Metod(this, &O::Nr26), {}, Figur(this, &O::Nr26S)},
        {27, Metod(this, &O::Nr27), {}, Figur(this, &O::Nr27s)},
        {28, Metod(this, &O::Nr28), Figur(this, &O::Nr28f), Figur(this, &O::Nr28s)},
        {29, Metod(this, &O::Nr29), Figur(this, &O::Nr29f), Figur(this, &O::Nr29s)},
        {30, Metod(this, &O::Nr30), Figur(this, &O::Nr30F), Figur(this, &O::Nr30s)},
    });
    m_utanNummer = Ruttabell({
        // A coordinate system alone: no exercise writes its data.
        {99, {}, Figur(this, &O::Nr99F)},
    });
}

}  // namespace zok
