#include "topics/naturligatal/naturligatal.h"

namespace zok {

// The routing of the dispatcher. A type with figures runs its exercise
// method for "", its question figure for "f" / "F" and its answer figure
// for "s" / "S"; a type with only an answer figure does nothing for "f".
// Types 1 to 27, 45, 52 and 53 have no figure and run the exercise method
// whatever the letter. The number-line exercises 91 and 92 and the blank 99
// are not routed.
frmNaturligaTal::frmNaturligaTal() {
    using N = frmNaturligaTal;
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
        {28, Metod(this, &N::Nr28), Figur(this, &N::Nr28f), Figur(this, &N::Nr28s)},
        {29, Metod(this, &N::Nr29), {}, Figur(this, &N::Nr29s)},
        {30, Metod(this, &N::Nr30), Figur(this, &N::Nr30F), Figur(this, &N::Nr30s)},
        {31, Metod(this, &N::Nr31), {}, Figur(this, &N::Nr31s)},
        {32, Metod(this, &N::Nr32), {}, Figur(this, &N::Nr32s)},
        {33, Metod(this, &N::Nr33), {}, Figur(this, &N::Nr33s)},
        {34, Metod(this, &N::Nr34), Figur(this, &N::Nr34F), Figur(this, &N::Nr34s)},
        {35, Metod(this, &N::Nr35), {}, Figur(this, &N::Nr35s)},
        {36, Metod(this, &N::Nr36), Figur(this, &N::Nr36F), Figur(this, &N::Nr36S)},
        {37, Metod(this, &N::Nr37), {}, Figur(this, &N::Nr37s)},
        {38, Metod(this, &N::Nr38), {}, Figur(this, &N::Nr38s)},
        {39, Metod(this, &N::Nr39), {}, Figur(this, &N::Nr39s)},
        {40, Metod(this, &N::Nr40), {}, Figur(this, &N::Nr40s)},
        {41, Metod(this, &N::Nr41), Figur(this, &N::Nr41F), Figur(this, &N::Nr41s)},
        {42, Metod(this, &N::Nr42), Figur(this, &N::Nr42F), Figur(this, &N::Nr42s)},
        {43, Metod(this, &N::Nr43), Figur(this, &N::Nr43F), Figur(this, &N::Nr43s)},
        {44, Metod(this, &N::Nr44), {}, Figur(this, &N::Nr44s)},
        {45, Metod(this, &N::Nr45)},
        {46, Metod(this, &N::Nr46), Figur(this, &N::Nr46f), Figur(this, &N::Nr46s)},
        {47, Metod(this, &N::Nr47), {}, Figur(this, &N::Nr47s)},
        {48, Metod(this, &N::Nr48), Figur(this, &N::Nr48F), Figur(this, &N::Nr48s)},
        {49, Metod(this, &N::Nr49), {}, Figur(this, &N::Nr49s)},
        {50, Metod(this, &N::Nr50), Figur(this, &N::Nr50f), Figur(this, &N::Nr50s)},
        {51, Metod(this, &N::Nr51), {}, Figur(this, &N::Nr51s)},
        {52, Metod(this, &N::Nr52)},
        {53, Metod(this, &N::Nr53)},
        {54, Metod(this, &N::Nr54), {}, Figur(this, &N::Nr54s)},
    });
    m_utanNummer = Ruttabell({
        {91, Metod(this, &N::Nr91), Figur(this, &N::Nr91f), Figur(this, &N::Nr91s)},
        {92, Metod(this, &N::Nr92), Figur(this, &N::Nr92f), Figur(this, &N::Nr92s)},
    });
}

}  // namespace zok
