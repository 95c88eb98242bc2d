/*
 * Ties the physics generator together by filling two routing tables, in which an exercise number
 * leads to the method that writes the exercise and, where there is one, to the methods that draw
 * its figures. The constructor binds these methods to the object being built. Two small helpers
 * round values for display, and a skeleton exercise shows the usual path: header check, slot, then
 * SkrivUppgift.
 */
#include "topics/fysik/fysik.h"

#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

namespace fysik {
// Rounding comes before the narrowing to float, and seven figures is about what a float can carry.
QString Rak(double x) { return Taltext(static_cast<float>(AvrundaGällande(x, 7))); }
double G(double x, int n) { return AvrundaGällande(x, n); }
}  // namespace fysik

frmFysik::frmFysik() {
    // A figure request for a type without figures does nothing.
    m_figurBaraMedFigurmetod = true;
    using F = frmFysik;
    // The first figure in a row belongs to the question and the second to the answer, so an empty
    // pair of braces must hold the first place when there is just an answer figure.
    m_rutter = Ruttabell({
        {1, Metod(this, &F::Nr1)},
        {2, Metod(this, &F::Nr2)},
        {3, Metod(this, &F::Nr3)},
        {4, Metod(this, &F::Nr4)},
        {5, Metod(this, &F::Nr5)},
        {6, Metod(this, &F::Nr6), Figur(this, &F::Nr6F)},
        {7, Metod(this, &F::Nr7), Figur(this, &F::Nr7F)},
        {8, Metod(this, &F::Nr8), Figur(this, &F::Nr8F)},
        {9, Metod(this, &F::Nr9)},
        {10, Metod(this, &F::Nr10)},
        {11, Metod(this, &F::Nr11)},
        {12, Metod(this, &F::Nr12), Figur(this, &F::Nr12F), Figur(this, &F::Nr12S)},
        {13, Metod(this, &F::Nr13), Figur(this, &F::Nr13F), Figur(this, &F::Nr13s)},
        {14, Metod(this, &F::Nr14), Figur(this, &F::Nr14F), Figur(this, &F::Nr14s)},
        {15, Metod(this, &F::Nr15), Figur(this, &F::Nr15F), Figur(this, &F::Nr15s)},
        {16, Metod(this, &F::Nr16), Figur(this, &F::Nr16F), Figur(this, &F::Nr16s)},
        {17, Metod(this, &F::Nr17)},
        {18, Metod(this, &F::Nr18)},
        {19, Metod(this, &F::Nr19)},
        {20, Metod(this, &F::Nr20)},
        {21, Metod(this, &F::Nr21)},
        {22, Metod(this, &F::Nr22)},
        {23, Metod(this, &F::Nr23)},
        {24, Metod(this, &F::Nr24)},
        {25, Metod(this, &F::Nr25)},
        {26, Metod(this, &F::Nr26)},
        {27, Metod(this, &F::Nr27)},
        {28, Metod(this, &F::Nr28)},
        {29, Metod(this, &F::Nr29)},
        // No question figure is ever asked for: a request for one does nothing.
        {30, Metod(this, &F::Nr30), {}, Figur(this, &F::Nr30s)},
        {31, Metod(this, &F::Nr31), Figur(this, &F::Nr31F), Figur(this, &F::Nr31s)},
    });
    // Here 30 has a question figure and no answer figure, the reverse of the table above, and the
    // answer figure of 31 is the ball on the table instead of the inclined plane.
    m_utanNummer = Ruttabell({
        {30, Metod(this, &F::Nr30), Figur(this, &F::Nr30F)},
        {31, Metod(this, &F::Nr31), {}, Figur(this, &F::Nr31sb)},
    });
}

constexpr Uppgiftshuvud kNr99{
    .version = 200305,
    .rubrik = "",
    .sökmärken = Sök("312styYSE", 4, "C"),
    .beskrivning = " ",
};

void frmFysik::Nr99(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr99)) return;
    Uppgiftsplats& p = Plats(Nr);
    // Both parameters are emptied so that the slot carries no figure data over from earlier use.
    p.FigurParameter.clear();
    p.FigurParameterSvar.clear();
    const QString svar = QStringLiteral("ÓSvar:Ò ");
    SkrivUppgift(Nr, NyRad(), svar, svar, 4, 18);
}

}  // namespace zok
