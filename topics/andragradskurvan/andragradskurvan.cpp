#include "topics/andragradskurvan/andragradskurvan.h"
#include "topics/andragradskurvan/andragradskurvan_intern.h"

#include "core/utyta.h"
#include "core/yta.h"

namespace zok {

frmAndragradsKurvan::frmAndragradsKurvan() {
    // Types 5-15 have no figure: a figure request for them does nothing (it
    // would otherwise draw new numbers into a slot already on the page).
    // Types 1-3 have only an answer figure, 16-20 only a question figure;
    // a letter the type does not know does nothing.
    m_figurBaraMedFigurmetod = true;
    using T = frmAndragradsKurvan;
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1), {}, Figur(this, &T::Nr1s)},
        {2, Metod(this, &T::Nr2), {}, Figur(this, &T::Nr2s)},
        {3, Metod(this, &T::Nr3), {}, Figur(this, &T::Nr3s)},
        {4, Metod(this, &T::Nr4), Figur(this, &T::Nr4F), Figur(this, &T::Nr4s)},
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
        {16, Metod(this, &T::Nr16), Figur(this, &T::Nr16F)},
        {17, Metod(this, &T::Nr17), Figur(this, &T::Nr17F)},
        {18, Metod(this, &T::Nr18), Figur(this, &T::Nr18F)},
        {19, Metod(this, &T::Nr19), Figur(this, &T::Nr19F)},
        {20, Metod(this, &T::Nr20), Figur(this, &T::Nr20f)},
    });
    m_utanNummer = Ruttabell({
        {21, Metod(this, &T::Nr21), {}, Figur(this, &T::Nr11s)},
        {22, Metod(this, &T::Nr22), {}, Figur(this, &T::Nr22S)},
    });
}

namespace andragradskurvan {

QString YEkvation(float a, float b, float c) {
    return Ekvation(1, QStringLiteral("y"), {}, 0.f, QStringLiteral("="), {}, a, QStringLiteral("x"),
                    QStringLiteral("²"), b, QStringLiteral("x"), {}, c, {}, {});
}

}  // namespace andragradskurvan

}  // namespace zok
