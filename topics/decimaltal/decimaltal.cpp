/*
 * Connects the exercise numbers 1 to 40 of this topic to the member functions that generate them
 * and draw their figures. The constructor builds the whole table in one go and stores it in
 * m_rutter, handing over its own object with each member pointer. The exercise methods don't run
 * here; they are only registered. A new exercise therefore needs a row of its own as well as its
 * method.
 */
#include "topics/decimaltal/decimaltal.h"

namespace zok {

frmDecimaltal::frmDecimaltal() {
    // Types without figures run their exercise method for any figure
    // letter (the page writer never asks them for one); types with figures
    // generate for "", draw for "f"/"F" or "s"/"S" and ignore anything else.
    using D = frmDecimaltal;
    // Position in the row, not the method's name, decides the role: number, exercise method,
    // figure for "f"/"F", figure for "s"/"S". The empty braces hold the third place, so in row 15
    // Nr15s lands in the "s" slot; without them it would move into the "F" slot. Rows 32, 34 and
    // 36 fill both.
    m_rutter = Ruttabell({
        {1, Metod(this, &D::Nr1)},
        {2, Metod(this, &D::Nr2)},
        {3, Metod(this, &D::Nr3)},
        {4, Metod(this, &D::Nr4)},
        {5, Metod(this, &D::Nr5)},
        {6, Metod(this, &D::Nr6)},
        {7, Metod(this, &D::Nr7)},
        {8, Metod(this, &D::Nr8)},
        {9, Metod(this, &D::Nr9)},
        {10, Metod(this, &D::Nr10)},
        {11, Metod(this, &D::Nr11)},
        {12, Metod(this, &D::Nr12)},
        {13, Metod(this, &D::Nr13)},
        {14, Metod(this, &D::Nr14)},
        {15, Metod(this, &D::Nr15), {}, Figur(this, &D::Nr15s)},
        {16, Metod(this, &D::Nr16), {}, Figur(this, &D::Nr16s)},
        {17, Metod(this, &D::Nr17)},
        {18, Metod(this, &D::Nr18)},
        {19, Metod(this, &D::Nr19), {}, Figur(this, &D::Nr19s)},
        {20, Metod(this, &D::Nr20), {}, Figur(this, &D::Nr20s)},
        {21, Metod(this, &D::Nr21)},
        {22, Metod(this, &D::Nr22)},
        {23, Metod(this, &D::Nr23)},
        {24, Metod(this, &D::Nr24)},
        {25, Metod(this, &D::Nr25)},
        {26, Metod(this, &D::Nr26)},
        {27, Metod(this, &D::Nr27)},
        {28, Metod(this, &D::Nr28)},
        {29, Metod(this, &D::Nr29)},
        {30, Metod(this, &D::Nr30)},
        {31, Metod(this, &D::Nr31)},
        {32, Metod(this, &D::Nr32), Figur(this, &D::Nr32F), Figur(this, &D::Nr32s)},
        {33, Metod(this, &D::Nr33), {}, Figur(this, &D::Nr33s)},
        {34, Metod(this, &D::Nr34), Figur(this, &D::Nr34F), Figur(this, &D::Nr34s)},
        {35, Metod(this, &D::Nr35), {}, Figur(this, &D::Nr35s)},
        {36, Metod(this, &D::Nr36), Figur(this, &D::Nr36F), Figur(this, &D::Nr36S)},
        {37, Metod(this, &D::Nr37), {}, Figur(this, &D::Nr37s)},
        {38, Metod(this, &D::Nr38)},
        {39, Metod(this, &D::Nr39)},
        {40, Metod(this, &D::Nr40)},
    });
}

}  // namespace zok
