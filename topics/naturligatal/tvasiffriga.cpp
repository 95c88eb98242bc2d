// Two-digit sums and differences written column by column: set up in a
// grid of squares or by the pupil, without and with a ten crossing the
// column boundary (carrying into the tens, borrowing a ten from the tens).
// Figure data: the ones and tens digit of the upper term, then of the lower
// term ("3£2£6£4" for 23 + 46).

#include "topics/naturligatal/naturligatal.h"
#include "topics/naturligatal/naturligatal_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using naturligatal::kNivåer;
using naturligatal::kSkiljare;
using naturligatal::Rutnät;
using naturligatal::Siffrefält;

namespace {

// The rule decides which digits may be drawn and, in Skriv, whether the exercise is a sum or a
// difference. It is not stored in the figure data.
enum class Regel { UtanMinnessiffra, MedMinnessiffra, UtanLån, MedLån };

// A is the upper term and B the lower; index 1 is the ones digit and 2 the tens, so A2 = 4 and A1
// = 8 make T1() 48.
struct Tvåsiffrigt {
    int A1, A2, B1, B2;
    int T1() const { return 10 * A2 + A1; }
    int T2() const { return 10 * B2 + B1; }
};

// One column of two digits from 1 to 8 that differ, drawn again (both
// digits) while the column breaks its rule.
std::pair<int, int> Kolumn(Regel regel) {
    // Both digits must be drawn again, not just B: with A = 1 no B up to 8 reaches 10, and no B is
    // smaller than 1, so keeping A could loop forever.
    while (true) {
        const int A = SH(1, 8);
        const int B = SH(1, 8, A);
        switch (regel) {
        case Regel::UtanMinnessiffra: if (A + B <= 9) return {A, B}; break;
        case Regel::MedMinnessiffra: if (A + B >= 10) return {A, B}; break;
        // Serves UtanLån: the upper digit is strictly larger, so the column needs no borrowing and
        // leaves at least 1.
        default: if (B < A) return {A, B}; break;
        }
    }
}

// The digits, ones column first; a column that breaks its rule draws both
// of its digits again.
Tvåsiffrigt Dra(Regel regel) {
    Tvåsiffrigt t{};
    // Borrowing needs different rules for the two columns, so it is drawn here and does not go
    // through Kolumn.
    if (regel == Regel::MedLån) {
        do {
            t.A1 = SH(0, 9);
            t.B1 = SH(0, 9);
        } while (t.B1 <= t.A1);
        // The tens must differ by at least 2, because one ten is lent to the ones. The result then
        // keeps a tens digit: 45 - 28 leaves 4 - 1 - 2 = 1 ten, and the smallest case, 30 - 19,
        // gives 11.
        do {
            t.A2 = SH(2, 9);
            t.B2 = SH(1, 9);
        } while (t.B2 >= t.A2 - 1);
        return t;
    }
    std::tie(t.A1, t.B1) = Kolumn(regel);
    // The tens follow the same rule as the ones. With carrying, both columns therefore reach 10
    // and the sum has three digits, as in 67 + 46 = 113.
    std::tie(t.A2, t.B2) = Kolumn(regel);
    return t;
}

// Draws the exercise and writes its texts and figure data. The grid types
// show the numbers only in their figure.
void Skriv(Byte Nr, Regel regel, bool rutnät) {
    const Tvåsiffrigt t = Dra(regel);
    const bool addition = regel == Regel::UtanMinnessiffra || regel == Regel::MedMinnessiffra;
    QString fråga;
    if (rutnät)
        fråga = Txt(addition ? "Utför den här additionen " : "Utför den här subtraktionen ", NyRad());
    else if (addition)
        fråga = Txt("Ställ upp och beräkna additionen #", t.T1(), " + ", t.T2(), "# ");
    else
        fråga = Txt("Ställ upp och beräkna #", t.T1(), " - ", t.T2(), "# ");
    const QString svar = addition ? Txt("ÓSvar:Ò #Summan blir Ó", t.T1() + t.T2(), "Ò# ")
                                  : Txt("ÓSvar:Ò #Differensen blir Ó", t.T1() - t.T2(), "Ò# ");
    Uppgiftsplats& p = Plats(Nr);
    // The field order must match the reads in RitaUppställning: 48 - 25 is stored as 8, 4, 5, 2.
    // The result is not stored; the answer figure works it out from these digits.
    p.FigurParameter = Txt(t.A1, kSkiljare, t.A2, kSkiljare, t.B1, kSkiljare, t.B2);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, fråga, svar, svar, rutnät ? 0 : 7, 11);
}

// Selects what RitaUppställning adds below the line; Ingen leaves the result row empty for the
// pupil.
enum class Svar { Ingen, Summa, Differens };

// The set-up on squared paper 9 x 8 and, for an answer figure, the result
// row worked out column by column with its carry or borrowing marks.
void RitaUppställning(const QString& Parameter, float BreddIn, QChar tecken, Svar svar, double resultatY = 5.1) {
    const Figurdata d(Parameter);
    // A field that is not a digit from 0 to 9 is drawn as 0, so the column arithmetic below gets
    // valid digits whatever the parameter holds.
    const int A1 = Siffrefält(d, 1), A2 = Siffrefält(d, 2), B1 = Siffrefält(d, 3), B2 = Siffrefält(d, 4);
    const Rutnät g(BreddIn, 9, 8, 11);
    g.Tal(4.1, 3.1, A2);
    g.Tal(5.1, 3.1, A1);
    g.Tal(4.1, 4.05, B2);
    g.Tal(5.1, 4.05, B1);
    g.Tjocklek(3);
    g.Linje(2, 5, 7, 5);
    g.Text(3.3, 4, QString(tecken));

    if (svar == Svar::Summa) {
        const auto r = naturligatal::Addera({A1, A2}, {B1, B2});
        // Index 0 is the ones digit, so each further digit moves one column left: 113 is written
        // as 3 at 5.1, 1 at 4.1 and 1 at 3.1.
        for (std::size_t k = 0; k < r.siffror.size(); ++k) g.Tal(5.1 - static_cast<double>(k), resultatY, r.siffror[k]);
        // Only the carry from ones to tens gets a mark, above the tens column. A carry out of the
        // tens already stands in the result row as its third digit.
        if (r.över[0]) g.Text(4.3, 2.1, QStringLiteral("1"));
    } else if (svar == Svar::Differens) {
        const auto r = naturligatal::Subtrahera({A1, A2}, {B1, B2});
        // Runs from the highest digit down to the ones. Testing before the decrement lets the
        // unsigned index stop at 0 and skips the loop when there are no digits.
        for (std::size_t k = r.siffror.size(); k-- > 0;) g.Tal(5.1 - static_cast<double>(k), resultatY, r.siffror[k]);
        // A negative difference has no digits but may still have its borrow flag set, so the empty
        // test keeps marks from appearing without a result.
        if (!r.siffror.empty() && r.över[0]) {
            // The size changes only after the result row is written, so that row keeps the size
            // given to the constructor. The marks are a 10 above the ones and a stroke through the
            // upper tens digit.
            g.Storlek(8);
            g.Tal(5, 2.3, 10);
            g.Tjocklek(2);
            g.Linje(4, 3, 4.8, 4);
        }
    }
    g.Tillbaka();
}

}  // namespace

constexpr Uppgiftshuvud kNr28{
    .version = 130703,
    .rubrik = "Beräkna 23 + 46 uppställt i ett rutnät ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Addera två tvåsiffriga tal uppställt i ett rutnät. Leder inte till några tiotalsövergångar. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
// Only an answer figure is declared, because the question text from Skriv already shows both
// numbers.
constexpr Uppgiftshuvud kNr29{
    .version = 130703,
    .rubrik = "Ställ upp och beräkna 23 + 46 ",
    .sökmärken = Sök(kNivåer, 4, "CM"),
    .beskrivning = "Ställ upp och addera två tvåsiffriga tal. Leder inte till några tiotalsövergångar. ",
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr30{
    .version = 130703,
    .rubrik = "Ber. 27 + 46 i ett rutnät (Tiotalsöverg.) ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "Addera två tvåsiffriga tal uppställt i ett rutnät. Här med tiotalsövergång. ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr31{
    .version = 130703,
    .rubrik = "Ställ upp o ber. 27 + 46 (Tiotalsöverg.) ",
    .sökmärken = Sök(kNivåer, 5, "CM"),
    .beskrivning = "Ställ upp och addera två tvåsiffriga tal. Här med tiotalsövergång. ",
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr34{
    .version = 130706,
    .rubrik = "Ber. 48 - 25 uppst. i rutnät Ej ´´lån´´ ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Subtraktion mellan två tvåsiffriga tal uppställda i ett rutnät. Leder inte till ´´lån´´ från "
                   "tiotalen.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr35{
    .version = 130706,
    .rubrik = "Ställ upp o ber. 48 - 25  Ej ´´lån´´ ",
    .sökmärken = Sök(kNivåer, 3, "CM"),
    .beskrivning = "Ställ upp och räkna ut en subtraktion mellan två tvåsiffriga tal. Leder inte till ´´lån´´ från "
                   "tiotalen.  ",
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr36{
    .version = 130706,
    .rubrik = "Ber. 45 - 28 uppst. i rutnät  Måste ´´låna´´  ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Subtraktion mellan två tvåsiffriga tal uppställda i ett rutnät. Här måste entalen ´´låna´´ från "
                   "tiotalen.  ",
    .harFigur = true,
    .harSvarsfigur = true,
};
constexpr Uppgiftshuvud kNr37{
    .version = 130706,
    .rubrik = "Ställ upp o ber. 45 - 28 Måste ´´låna´´  ",
    .sökmärken = Sök(kNivåer, 3, "CM"),
    .beskrivning = "Ställ upp och beräkna subtraktion mellan två tvåsiffriga tal. Här måste entalen ´´låna´´ från "
                   "tiotalen.  ",
    .harSvarsfigur = true,
};

// Skriv runs only when Huvud returns true; otherwise no digits are drawn here and no texts are
// written.
void frmNaturligaTal::Nr28(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr28)) Skriv(Nr, Regel::UtanMinnessiffra, true);
}
// Passing false for rutnät puts the numbers in the question text, which this type needs as it has
// no question figure.
void frmNaturligaTal::Nr29(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr29)) Skriv(Nr, Regel::UtanMinnessiffra, false);
}
void frmNaturligaTal::Nr30(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr30)) Skriv(Nr, Regel::MedMinnessiffra, true);
}
void frmNaturligaTal::Nr31(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr31)) Skriv(Nr, Regel::MedMinnessiffra, false);
}
void frmNaturligaTal::Nr34(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr34)) Skriv(Nr, Regel::UtanLån, true);
}
void frmNaturligaTal::Nr35(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr35)) Skriv(Nr, Regel::UtanLån, false);
}
void frmNaturligaTal::Nr36(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr36)) Skriv(Nr, Regel::MedLån, true);
}
void frmNaturligaTal::Nr37(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr37)) Skriv(Nr, Regel::MedLån, false);
}

// The question set-ups, "+" or "-".
void frmNaturligaTal::Nr28f(Byte, const QString& P, float B) { RitaUppställning(P, B, u'+', Svar::Ingen); }
void frmNaturligaTal::Nr30F(Byte, const QString& P, float B) { RitaUppställning(P, B, u'+', Svar::Ingen); }
// The sign is given here because the parameter holds digits only; it must agree with the rule the
// matching generator passes to Skriv.
void frmNaturligaTal::Nr34F(Byte, const QString& P, float B) { RitaUppställning(P, B, u'-', Svar::Ingen); }
void frmNaturligaTal::Nr36F(Byte, const QString& P, float B) { RitaUppställning(P, B, u'-', Svar::Ingen); }

// The worked set-ups; the own set-up sum with carrying writes its result row
// a little higher.
void frmNaturligaTal::Nr28s(Byte, const QString& P, float B) { RitaUppställning(P, B, u'+', Svar::Summa); }
void frmNaturligaTal::Nr29s(Byte, const QString& P, float B) { RitaUppställning(P, B, u'+', Svar::Summa); }
void frmNaturligaTal::Nr30s(Byte, const QString& P, float B) { RitaUppställning(P, B, u'+', Svar::Summa); }
void frmNaturligaTal::Nr31s(Byte, const QString& P, float B) { RitaUppställning(P, B, u'+', Svar::Summa, 5.05); }
// Digits drawn under UtanLån never borrow, so this figure shows the difference without marks.
void frmNaturligaTal::Nr34s(Byte, const QString& P, float B) { RitaUppställning(P, B, u'-', Svar::Differens); }
void frmNaturligaTal::Nr35s(Byte, const QString& P, float B) { RitaUppställning(P, B, u'-', Svar::Differens); }
void frmNaturligaTal::Nr36S(Byte, const QString& P, float B) { RitaUppställning(P, B, u'-', Svar::Differens); }
// For 45 - 28 this writes 17, with a 10 above the ones and the 4 struck through.
void frmNaturligaTal::Nr37s(Byte, const QString& P, float B) { RitaUppställning(P, B, u'-', Svar::Differens); }

}  // namespace zok
