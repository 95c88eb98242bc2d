/*
 * Fills the generator's route table when the object is constructed, tying the exercise numbers 1
 * to 32 to the member functions that write them. The functions share one signature, which lets a
 * single table hold them although their definitions are spread over several source files.
 */
#include "topics/negativatal/negativatal.h"

namespace zok {

frmNegativaTal::frmNegativaTal() {
    // No type draws a figure.
    m_figurBaraMedFigurmetod = true;
    using N = frmNegativaTal;
    // The number in a row is the key to its method, so a new type needs a row here as well as its
    // declaration and definition.
    m_rutter = Ruttabell({
        {1, Metod(this, &N::Nr1)},
        {2, Metod(this, &N::Nr2)},
        {3, Metod(this, &N::Nr3)},
        {4, Metod(this, &N::Nr4)},
        {5, Metod(this, &N::Nr5)},
        {6, Metod(this, &N::Nr6)},
        {7, Metod(this, &N::Nr7)},
        {8, Metod(this, &N::Nr8)},
        {9, Metod(this, &N::Nr9)},
        {10, Metod(this, &N::Nr10)},
        {11, Metod(this, &N::Nr11)},
        {12, Metod(this, &N::Nr12)},
        {13, Metod(this, &N::Nr13)},
        {14, Metod(this, &N::Nr14)},
        {15, Metod(this, &N::Nr15)},
        {16, Metod(this, &N::Nr16)},
        {17, Metod(this, &N::Nr17)},
        {18, Metod(this, &N::Nr18)},
        {19, Metod(this, &N::Nr19)},
        {20, Metod(this, &N::Nr20)},
        {21, Metod(this, &N::Nr21)},
        {22, Metod(this, &N::Nr22)},
        {23, Metod(this, &N::Nr23)},
        {24, Metod(this, &N::Nr24)},
        {25, Metod(this, &N::Nr25)},
        {26, Metod(this, &N::Nr26)},
        {27, Metod(this, &N::Nr27)},
        {28, Metod(this, &N::Nr28)},
        {29, Metod(this, &N::Nr29)},
        {30, Metod(this, &N::Nr30)},
        {31, Metod(this, &N::Nr31)},
        {32, Metod(this, &N::Nr32)},
    });
}


}  // namespace zok
