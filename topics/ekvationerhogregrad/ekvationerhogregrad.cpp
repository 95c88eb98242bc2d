#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

namespace zok {

frmEkvationerHögreGrad::frmEkvationerHögreGrad() {
    using T = frmEkvationerHögreGrad;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},
        {11, Metod(this, &T::Nr11)},
        {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)},
    });
}

}  // namespace zok
