#include "topics/formler/formler.h"

namespace zok {

frmFormler::frmFormler() {
    // 5 and 6 draw their polygon for "f"/"F" and "s"/"S", 17 its circuit
    // for "f"/"F"; any other letter draws nothing. The types without a figure run their exercise method whatever figure
    // is asked for.
    using T = frmFormler;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},   {2, Metod(this, &T::Nr2)},   {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5), Figur(this, &T::Nr5F), Figur(this, &T::Nr5s)},
        {6, Metod(this, &T::Nr6), Figur(this, &T::Nr6F), Figur(this, &T::Nr6s)},
        {7, Metod(this, &T::Nr7)},   {8, Metod(this, &T::Nr8)},   {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)}, {11, Metod(this, &T::Nr11)}, {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)}, {14, Metod(this, &T::Nr14)}, {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)}, {17, Metod(this, &T::Nr17), Figur(this, &T::Nr17F)},
        {18, Metod(this, &T::Nr18)}, {19, Metod(this, &T::Nr19)}, {20, Metod(this, &T::Nr20)},
    });
}

}  // namespace zok
