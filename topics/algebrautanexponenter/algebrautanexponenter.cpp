/*
 * Connects the exercise numbers 1 to 31 to the methods that write them. The constructor fills the
 * inherited table m_rutter, where each entry leads to a method on this same object, given the slot
 * and the short flag. A new type needs both a method and a row here.
 */
#include "topics/algebrautanexponenter/algebrautanexponenter.h"

namespace zok {

frmAlgebraUtanExponenter::frmAlgebraUtanExponenter() {
    // No type draws a figure.
    m_figurBaraMedFigurmetod = true;
    using T = frmAlgebraUtanExponenter;
    // Types 3 and 8 need lambdas because default arguments are not part of a member function
    // pointer. The lambdas hold this, so they must not outlive the object.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        // Types 3 and 8 run with their defaults.
        {3, [this](Byte& nr, bool kort) { Nr3(nr, kort, 0, 0, QString(), QString()); }},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, [this](Byte& nr, bool kort) { Nr8(nr, kort, 0, 0, QString(), QString()); }},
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
    });
}

}  // namespace zok
