/*
 * Builds the routing table of topic 11: the constructor ties exercise numbers 1 to 16 to the
 * generating methods of this object, whose bodies are grouped by kind of equation in the topic's
 * other source files.
 */
#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

namespace zok {

frmEkvationerHögreGrad::frmEkvationerHögreGrad() {
    using T = frmEkvationerHögreGrad;
    // The number on the left is what selects an exercise, so a new type needs a row here besides
    // its method.
    m_rutter = Ruttabell({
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
    });
}

}  // namespace zok
