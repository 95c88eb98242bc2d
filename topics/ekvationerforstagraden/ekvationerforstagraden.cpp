#include "topics/ekvationerforstagraden/ekvationerforstagraden.h"

#include "topics/enheterblandade/enheterblandade.h"

#include "core/dispatcher.h"

namespace zok {

frmEkvationerFörstaGraden::frmEkvationerFörstaGraden() {
    // No type has a figure and none sets a figure flag, so the page writer
    // never asks for one; a figure request that comes all the same does
    // nothing instead of drawing new numbers into a slot already on the page.
    m_figurBaraMedFigurmetod = true;
    using T = frmEkvationerFörstaGraden;
    m_rutter = Ruttabell({
        // The topic's own exercise types, one line each in number order.
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)},
        {11, Metod(this, &T::Nr11)},
        {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)},
        {14, Metod(this, &T::Nr14)},
        {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)},
        {17, Metod(this, &T::Nr17)},
        {18, Metod(this, &T::Nr18)},
        {19, Metod(this, &T::Nr19)},
        {20, Metod(this, &T::Nr20)},
        {21, Metod(this, &T::Nr21)},
        {22, Metod(this, &T::Nr22)},
        {23, Metod(this, &T::Nr23)},
        {24, Metod(this, &T::Nr24)},
        {25, Metod(this, &T::Nr25)},
        {26, Metod(this, &T::Nr26)},
        {27, Metod(this, &T::Nr27)},
        {28, Metod(this, &T::Nr28)},
        {29, Metod(this, &T::Nr29)},
        {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31)},
        {32, Metod(this, &T::Nr32)},
        {33, Metod(this, &T::Nr33)},

        // Two exercises of the mixed-units topic, filling the topic-9 slot
        // exactly as they fill their own.
        {34, [](Byte& nr, bool kort) { Generator<frmEnheterBlandade>().Nr11(nr, kort); }},
        {35, [](Byte& nr, bool kort) { Generator<frmEnheterBlandade>().Nr12(nr, kort); }},
    });
}

}  // namespace zok
