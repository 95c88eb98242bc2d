#include "topics/avrundning/avrundning.h"

namespace zok {

// No type has a figure, so the routing table has no figure methods and runs
// the exercise method whatever figure letter it is given; the page writer
// asks only for announced figures, so it never asks for one here.
frmAvrundning::frmAvrundning() {
    using A = frmAvrundning;
    m_rutter = Ruttabell({
        {1, Metod(this, &A::Nr1)},   {2, Metod(this, &A::Nr2)},   {3, Metod(this, &A::Nr3)},
        {4, Metod(this, &A::Nr4)},   {5, Metod(this, &A::Nr5)},   {6, Metod(this, &A::Nr6)},
        {7, Metod(this, &A::Nr7)},   {8, Metod(this, &A::Nr8)},   {9, Metod(this, &A::Nr9)},
        {10, Metod(this, &A::Nr10)}, {11, Metod(this, &A::Nr11)}, {12, Metod(this, &A::Nr12)},
        {13, Metod(this, &A::Nr13)}, {14, Metod(this, &A::Nr14)}, {15, Metod(this, &A::Nr15)},
        {16, Metod(this, &A::Nr16)}, {17, Metod(this, &A::Nr17)}, {18, Metod(this, &A::Nr18)},
        {19, Metod(this, &A::Nr19)}, {20, Metod(this, &A::Nr20)}, {21, Metod(this, &A::Nr21)},
        {22, Metod(this, &A::Nr22)}, {23, Metod(this, &A::Nr23)}, {24, Metod(this, &A::Nr24)},
        {25, Metod(this, &A::Nr25)}, {26, Metod(this, &A::Nr26)}, {27, Metod(this, &A::Nr27)},
        {28, Metod(this, &A::Nr28)}, {29, Metod(this, &A::Nr29)}, {30, Metod(this, &A::Nr30)},
    });
}

}  // namespace zok
