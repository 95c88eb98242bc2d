/*
 * Maps exercise numbers to member functions. Numbers 1 to 11 have a text method alone, while 12 to
 * 17 add two figure methods, one for the question and one for the answer. The text methods store a
 * parameter string in the exercise slot, and the figure methods work from such a string, so its
 * field order binds both sides. Number 99 is kept in a separate table and only empties its slot's
 * texts.
 */
#include "topics/likformighet/likformighet.h"

#include "core/figurdata.h"
#include "core/uppgiftsplatser.h"

namespace zok {

frmLikformighet::frmLikformighet() {
    // A type without figures ignores a figure request.
    m_figurBaraMedFigurmetod = true;
    using L = frmLikformighet;
    m_rutter = Ruttabell({
        {1, Metod(this, &L::Nr1)},
        {2, Metod(this, &L::Nr2)},
        {3, Metod(this, &L::Nr3)},
        {4, Metod(this, &L::Nr4)},
        {5, Metod(this, &L::Nr5)},
        {6, Metod(this, &L::Nr6)},
        {7, Metod(this, &L::Nr7)},
        {8, Metod(this, &L::Nr8)},
        {9, Metod(this, &L::Nr9)},
        {10, Metod(this, &L::Nr10)},
        {11, Metod(this, &L::Nr11)},
        {12, Metod(this, &L::Nr12), Figur(this, &L::Nr12F), Figur(this, &L::Nr12S)},
        {13, Metod(this, &L::Nr13), Figur(this, &L::Nr13F), Figur(this, &L::Nr13s)},
        {14, Metod(this, &L::Nr14), Figur(this, &L::Nr14F), Figur(this, &L::Nr14s)},
        {15, Metod(this, &L::Nr15), Figur(this, &L::Nr15F), Figur(this, &L::Nr15s)},
        {16, Metod(this, &L::Nr16), Figur(this, &L::Nr16F), Figur(this, &L::Nr16s)},
        {17, Metod(this, &L::Nr17), Figur(this, &L::Nr17F), Figur(this, &L::Nr17s)},
    });
    m_utanNummer = Ruttabell({
        {99, Metod(this, &L::Nr99), Figur(this, &L::Nr99F)},
    });
}


// The scale exercises add to or subtract from the unit number to change unit. Neighbours from 1 to
// 4 differ by a factor of 10, but m to km is 1000. A number outside 1 to 6 gives an empty string.
QString frmLikformighet::Enhetsnamn(double enhet) {
    switch (CByte(enhet)) {
        case 1: return QStringLiteral("mm");
        case 2: return QStringLiteral("cm");
        case 3: return QStringLiteral("dm");
        case 4: return QStringLiteral("m");
        case 5: return QStringLiteral("km");
        case 6: return QStringLiteral("mil");
        default: return {};
    }
}

constexpr Uppgiftshuvud kNr99{.version = 72, .rubrik = "", .sökmärken = SökFast(""), .beskrivning = ""};

void frmLikformighet::Nr99(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr99)) return;
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext.clear();
    p.Lösningstext.clear();
}

void frmLikformighet::Nr99F(Byte, const QString& ParameterIn, float) {
    // Reads its fields and draws nothing.
    const Figurdata fält(ParameterIn);
    (void)fält;
}

}  // namespace zok
