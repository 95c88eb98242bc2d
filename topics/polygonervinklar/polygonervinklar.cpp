#include "topics/polygonervinklar/polygonervinklar.h"

namespace zok {

frmPolygonerVinklar::frmPolygonerVinklar() {
    // A figure request for a type without figure methods does nothing.
    m_figurBaraMedFigurmetod = true;
    using P = frmPolygonerVinklar;
    // One row per exercise number: exercise method, question figure
    // ("f"/"F"), answer figure ("s"/"S"). The numbers not listed (11-40 and
    // the test exercises 46-54) are routed when their types are built.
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
    });
}

}  // namespace zok
