/*
 * Builds the table that connects each exercise number of the topic to the method that generates
 * it.
 */
#include "topics/potenstal/potenstal.h"

namespace zok {

frmPotenstal::frmPotenstal() {
    // No type draws a figure.
    m_figurBaraMedFigurmetod = true;
    using P = frmPotenstal;
    // A new type needs a row here besides its declaration in the header. Numbers 29 to 31 have
    // rows although they lie beyond the topic's count, since ExtraNummer offers them and a request
    // by number has to find its method.
    m_rutter = Ruttabell({
        {1, Metod(this, &P::Nr1)},   {2, Metod(this, &P::Nr2)},   {3, Metod(this, &P::Nr3)},
        {4, Metod(this, &P::Nr4)},   {5, Metod(this, &P::Nr5)},   {6, Metod(this, &P::Nr6)},
        {7, Metod(this, &P::Nr7)},   {8, Metod(this, &P::Nr8)},   {9, Metod(this, &P::Nr9)},
        {10, Metod(this, &P::Nr10)}, {11, Metod(this, &P::Nr11)}, {12, Metod(this, &P::Nr12)},
        {13, Metod(this, &P::Nr13)}, {14, Metod(this, &P::Nr14)}, {15, Metod(this, &P::Nr15)},
        {16, Metod(this, &P::Nr16)}, {17, Metod(this, &P::Nr17)}, {18, Metod(this, &P::Nr18)},
        {19, Metod(this, &P::Nr19)}, {20, Metod(this, &P::Nr20)}, {21, Metod(this, &P::Nr21)},
        {22, Metod(this, &P::Nr22)}, {23, Metod(this, &P::Nr23)}, {24, Metod(this, &P::Nr24)},
        {25, Metod(this, &P::Nr25)}, {26, Metod(this, &P::Nr26)}, {27, Metod(this, &P::Nr27)},
        {28, Metod(this, &P::Nr28)}, {29, Metod(this, &P::Nr29)}, {30, Metod(this, &P::Nr30)},
        {31, Metod(this, &P::Nr31)},
    });
}


}  // namespace zok
