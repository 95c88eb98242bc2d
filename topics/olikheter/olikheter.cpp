#include "topics/olikheter/olikheter.h"

namespace zok {

frmOlikheter::frmOlikheter() {
    // A figure request for a type without figure methods does nothing: the
    // types 1-19 clear both figure flags, and regenerating on such a request
    // would part a slot's question from its answer sheet.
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
        // The graphical types 20-30 go here, one route each with their
        // question and answer figure methods ({20, Metod(..Nr20), {},
        // Figur(..Nr20s)}: an empty figure slot means that figure letter
        // does nothing). Until then the numbers 20-30 leave the slot as it is.
    });
}

}  // namespace zok
