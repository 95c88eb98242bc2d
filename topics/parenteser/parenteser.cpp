/*
 * Ties the exercise numbers 1 to 52 of this topic to the methods that build them. All of it
 * happens in the constructor, which fills the route table with pairs of a number and a method
 * bound to the object under construction.
 */
#include "topics/parenteser/parenteser.h"

namespace zok {

// Sets up the object only; no exercise is drawn or written here.
frmParenteser::frmParenteser() {
    // No type draws a figure.
    m_figurBaraMedFigurmetod = true;
    using T = frmParenteser;
    // Each number must stand beside the method of the same number, since the pairing is written by
    // hand and a mismatch would still compile. A new type needs a declaration in the class and a
    // row here.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},   {2, Metod(this, &T::Nr2)},   {3, Metod(this, &T::Nr3)},
        {4, Metod(this, &T::Nr4)},   {5, Metod(this, &T::Nr5)},   {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},   {8, Metod(this, &T::Nr8)},   {9, Metod(this, &T::Nr9)},
        {10, Metod(this, &T::Nr10)}, {11, Metod(this, &T::Nr11)}, {12, Metod(this, &T::Nr12)},
        {13, Metod(this, &T::Nr13)}, {14, Metod(this, &T::Nr14)}, {15, Metod(this, &T::Nr15)},
        {16, Metod(this, &T::Nr16)}, {17, Metod(this, &T::Nr17)}, {18, Metod(this, &T::Nr18)},
        {19, Metod(this, &T::Nr19)}, {20, Metod(this, &T::Nr20)}, {21, Metod(this, &T::Nr21)},
        {22, Metod(this, &T::Nr22)}, {23, Metod(this, &T::Nr23)}, {24, Metod(this, &T::Nr24)},
        {25, Metod(this, &T::Nr25)}, {26, Metod(this, &T::Nr26)}, {27, Metod(this, &T::Nr27)},
        {28, Metod(this, &T::Nr28)}, {29, Metod(this, &T::Nr29)}, {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31)}, {32, Metod(this, &T::Nr32)}, {33, Metod(this, &T::Nr33)},
        {34, Metod(this, &T::Nr34)}, {35, Metod(this, &T::Nr35)}, {36, Metod(this, &T::Nr36)},
        {37, Metod(this, &T::Nr37)}, {38, Metod(this, &T::Nr38)}, {39, Metod(this, &T::Nr39)},
        {40, Metod(this, &T::Nr40)}, {41, Metod(this, &T::Nr41)}, {42, Metod(this, &T::Nr42)},
        {43, Metod(this, &T::Nr43)}, {44, Metod(this, &T::Nr44)}, {45, Metod(this, &T::Nr45)},
        {46, Metod(this, &T::Nr46)}, {47, Metod(this, &T::Nr47)}, {48, Metod(this, &T::Nr48)},
        {49, Metod(this, &T::Nr49)}, {50, Metod(this, &T::Nr50)}, {51, Metod(this, &T::Nr51)},
        {52, Metod(this, &T::Nr52)},
    });
}

}  // namespace zok
