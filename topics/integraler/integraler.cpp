/*
 * Connects each exercise type of the topic to its methods and supplies the drawing helpers and
 * parabola table that the types share. The constructor fills the route tables, through which a
 * type number leads to its question method and figure methods. A figure method for a parabola
 * looks up a row with Parabelrad and hands it to Parabelruta, which draws axes, curve, hatching
 * and labels in that order. The helpers draw on the shared surface Ut(), so font and line width
 * set by one remain for the next.
 */
#include "topics/integraler/integraler.h"
#include "topics/integraler/integraler_intern.h"

#include "core/utyta.h"
#include "core/yta.h"

#include <algorithm>

namespace zok {

frmIntegraler::frmIntegraler() {
    // Types 1, 2, 4-8, 19, 22, 26, 28 and 30 have no figure: a figure request
    // for them does nothing (it would otherwise draw new numbers into a slot
    // whose question is already on the page).
    m_figurBaraMedFigurmetod = true;
    using T = frmIntegraler;
    // A row holds the question method, then the figure, then the answer figure, which only 17, 18
    // and 27 have. Numbers 24 and 29 have no row; those from 25 up are also listed in ExtraNummer.
    m_rutter = Ruttabell({
        {1, Metod(this, &T::Nr1)},
        {2, Metod(this, &T::Nr2)},
        {3, Metod(this, &T::Nr3), Figur(this, &T::Nr3f)},
        {4, Metod(this, &T::Nr4)},
        {5, Metod(this, &T::Nr5)},
        {6, Metod(this, &T::Nr6)},
        {7, Metod(this, &T::Nr7)},
        {8, Metod(this, &T::Nr8)},
        {9, Metod(this, &T::Nr9), Figur(this, &T::Nr9F)},
        {10, Metod(this, &T::Nr10), Figur(this, &T::Nr10F)},
        {11, Metod(this, &T::Nr11), Figur(this, &T::Nr11F)},
        {12, Metod(this, &T::Nr12), Figur(this, &T::Nr12F)},
        {13, Metod(this, &T::Nr13), Figur(this, &T::Nr13F)},
        {14, Metod(this, &T::Nr14), Figur(this, &T::Nr14F)},
        {15, Metod(this, &T::Nr15), Figur(this, &T::Nr15F)},
        {16, Metod(this, &T::Nr16), Figur(this, &T::Nr16F)},
        {17, Metod(this, &T::Nr17), Figur(this, &T::Nr17F), Figur(this, &T::Nr17s)},
        {18, Metod(this, &T::Nr18), Figur(this, &T::Nr18F), Figur(this, &T::Nr18s)},
        {19, Metod(this, &T::Nr19)},
        {20, Metod(this, &T::Nr20), Figur(this, &T::Nr20f)},
        {21, Metod(this, &T::Nr21), Figur(this, &T::Nr21F)},
        {22, Metod(this, &T::Nr22)},
        {23, Metod(this, &T::Nr23), Figur(this, &T::Nr23F)},
        {25, Metod(this, &T::Nr25), Figur(this, &T::Nr25f)},
        {26, Metod(this, &T::Nr26)},
        // Type 27 marks an answer figure: the hatched strip between its limits.
        {27, Metod(this, &T::Nr27), Figur(this, &T::Nr27f), Figur(this, &T::Nr88s)},
        {28, Metod(this, &T::Nr28)},
        {30, Metod(this, &T::Nr30)},
        {31, Metod(this, &T::Nr31), Figur(this, &T::Nr31F)},
    });
    // The empty third place means that this row has no question figure, only the answer figure
    // Nr87s.
    m_utanNummer = Ruttabell({
        {27, Metod(this, &T::Nr27), {}, Figur(this, &T::Nr87s)},
    });
}

namespace integraler {

const Parabel* Parabelrad(long v) {
    // In each row b = -a·t, and a divides by 3 and b by 2 without remainder, so integrals stay
    // whole: row 1 from 0 to 4 gives -25·64 + 150·16 = 800 hundredths.
    static constexpr Parabel rader[4] = {
        {4, -75, 300, -25, 150}, {5, -48, 240, -16, 120}, {4, -150, 600, -50, 300}, {5, -96, 480, -32, 240}};
    return v >= 1 && v <= 4 ? &rader[v - 1] : nullptr;
}

void Etikettfont(float Bredd, double delare) {
    Ut().SetFontTransparent(false);
    Ut().SetFontName(QStringLiteral("Arial"));
    Ut().SetFontSize(Bredd / delare);
}

// Call Etikettfont first: the width is measured in the current font, and only opaque text covers
// anything. One blank is kept even if it is too wide.
void Blanka(const Penna& penna, float Bredd, double p, double q, int antal) {
    QString blanka(antal, QLatin1Char(' '));
    while (blanka.size() > 1 && Ut().TextWidth(blanka) > (1 - p) * Bredd) blanka.chop(1);
    penna.Skriv(Bredd, p, q, blanka);
}

void Fyror(const Penna& penna, float Bredd) {
    Etikettfont(Bredd, 370);
    // x = 4 lies 5/7 of the way across, about 0.71, so these positions fit only the window -1..6.
    penna.Skriv(Bredd, 0.7, 0.87, QStringLiteral("4"));
    penna.Skriv(Bredd, 0.158, 0.243, QStringLiteral("4"));
    Ut().SetFontTransparent(true);
    penna.Återställ();
}

void Parabelruta(float Bredd, const Parabel* P, long från, long till) {
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    Penna penna;
    penna([&] { k.Koordinatsystem(Bredd, 7, -1, 6, -1, 6); });
    const double a = P ? float(P->a / 100.0) : 0, b = P ? float(P->b / 100.0) : 0;
    if (P) penna([&] { k.FunktionsKurva(QStringLiteral("A"), Bredd, a, b, 0, 0, 0, 0, 7, -1, 6, -1, 6); });
    Ut().SetDrawWidth(1);
    Streckat(Bredd, 7, 6, 7, från, std::min<long>(till, 7 * 6), [&](double x) { return a * x * x + b * x; });
    Fyror(penna, Bredd);
}

}  // namespace integraler

}  // namespace zok
