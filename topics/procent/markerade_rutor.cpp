// Reading marked squares as percent: half of a random grid, a row of 2, 4
// or 5 squares, and grids of 10 to 50 squares filled in order.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

namespace zok {

using procent::FyllningFör;
using procent::kNivåer;
using procent::kSkiljare;

namespace {

// Types 15 to 19 share this wording, so an edit here changes the question in all five.
const char* const kFråga = "Hur många procent av rutorna är markerade? ";

// The expansion to hundredths and the answer row of m marked squares of n,
// with the factor f = 100 / n and the percentage p.
QString Förlängning(int m, int n, int f, int p) {
    // With m = 3, n = 4, f = 25 and p = 75 the row reads 3/4 = 25·3/25·4 = 75/100 = 75 %. Nothing
    // is recomputed here, so the equalities hold only if the caller passes f · n = 100 and p = f ·
    // m.
    return Txt("#ß", m, "÷", n, "¶ = ß", f, "·", m, "÷", f, "·", n, "¶ = ", "ß", p, "÷", 100, "¶  = ", p,
               " %# ", NyRad());
}
// Used both as the last row of the worked solution and as the separate answer text, which keeps
// the two identical.
QString Svarsrad(int p) { return Txt("#ÓSvar: ", p, " %Ò# av rutorna är markerade. ", NyRad()); }

// A row of n squares, m of them marked (n, m, grid type t).
void RadAvRutor(Byte Nr, Heltal n, Heltal m, Heltal t) {
    // Integer division, exact because the callers pass n = 2, 4 or 5. For n = 5 and m = 3, f is 20
    // and p is 60. A row of 3 squares would give f = 33, and the expansion would miss 100.
    const int f = 100 / n;
    const int p = f * m;
    const QString mOrd = VersalFörst(TalTillText(m, true));
    const QString nOrd = TalTillText(n);

    Uppgiftsplats& pl = Plats(Nr);
    // RitaRadAvRutor reads these back by position as fields 1, 2 and 3, so the order must change
    // in both places or in neither.
    pl.FigurParameter = Txt(n, kSkiljare, m, kSkiljare, t);
    // Noun and participle follow m: a single square gives "ruta är markerad", more give "rutor är
    // markerade".
    SkrivUppgift(Nr, Txt(kFråga, NyRad()),
                 Txt("(Totalt ", nOrd, " rutor. ", mOrd, " rut", m == 1 ? "a" : "or", " är markerad",
                     m == 1 ? ". " : "e. ", mOrd, " av ", nOrd, " kan skrivas ", "ß", m, "÷", n,
                     "¶ som kan förlängas med ", f, " till hundradelar.) ", NyRad(), Förlängning(m, n, f, p),
                     Svarsrad(p)),
                 Svarsrad(p), 0, 18);
}

// The row of squares of types 16 to 18 with the leftmost m filled.
void RitaRadAvRutor(const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    Byte L = d.TalSomByte(1);
    const Byte m = d.TalSomByte(2);
    const Byte t = d.TalSomByte(3);
    const Byte f = FyllningFör(Bredd);
    // Grid types 1 to 3 decide the length and override field 1; for another type field 1 stands.
    // The generators pass matching pairs (5 with 1, 4 with 2, 2 with 3), so both sources agree.
    if (t == 1) L = 5;
    else if (t == 2) L = 4;
    else if (t == 3) L = 2;
    UTGeometri().Rutnät(Bredd, L, 1);
    // Squares are numbered from 1. m is not checked against L here; the generators keep it below
    // the row length.
    for (int x = 1; x <= m; ++x) UTGeometri().FyllRutaIRutnät(Bredd, L, 1, x, 1, f);
}

}  // namespace

constexpr Uppgiftshuvud kNr15{
    .version = 99,
    .rubrik = "Hälften alltid markerad   %?",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Antal rutor slumpas. Hälften alltid markerad. Hur många procent är markerade? ",
    .harFigur = true,
};

// As in the other generators, a false result from Huvud ends the method before any numbers are
// drawn or the slot is fetched.
void frmProcent::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    Heltal a = 0, b = 0;
    // Redraws until the product is even, since an odd number of squares has no whole half. 3 · 5 =
    // 15 is rejected, while 3 · 4 = 12 gives 6 marked squares. One even side is enough, and n ends
    // up between 4 and 36.
    do {
        a = SH(2, 6);
        b = SH(2, 6);
    } while ((a * b) % 2 != 0);
    const int n = a * b;

    Uppgiftsplats& p = Plats(Nr);
    const QString svar = Txt("#ÓSvar: 50 % Ò# av rutorna är markerade. ", NyRad());
    // Only the grid's sides are stored. Which squares are marked is left to Nr15F, and the answer
    // is 50 % whichever half it picks.
    p.FigurParameter = Txt(a, kSkiljare, b);
    SkrivUppgift(Nr, Txt(kFråga, NyRad()),
                 Txt("Totalt ", TalTillText(n), " rutor. ", VersalFörst(TalTillText(n / 2, true)),
                     " rutor är markerade", ", vilket är hälften. ", NyRad(), svar),
                 svar, 0, 11);
}

// Half of the squares, which half drawn anew at every drawing; the grid
// lines over the marks.
void frmProcent::Nr15F(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte a = d.TalSomByte(1);
    const Byte b = d.TalSomByte(2);
    const Byte f = FyllningFör(Bredd);
    const int n = a * b;
    // The fields are used as square numbers, so the order must hold 1 to n once each; a repeated
    // number would leave fewer than half of the squares filled.
    const Figurdata ordning(SlumpaOrdning(n));
    for (int k = 1; k <= n / 2; ++k) {
        const int c = ordning.TalSomHeltal(k);
        // Turns square number c, counted row by row, into a column and a row. With a = 4 and c =
        // 6, c - 1 = 5 has remainder 1 and quotient 1, giving column 2, row 2. Without the - 1 the
        // last square of a row, such as c = 4, would land in the next row.
        UTGeometri().FyllRutaIRutnät(Bredd, a, b, Rest16(c - 1, a) + 1, Kvot16(c - 1, a) + 1, f);
    }
    UTGeometri().Rutnät(Bredd, a, b);
}

constexpr Uppgiftshuvud kNr16{
    .version = 99,
    .rubrik = "En eller tre rutor av 4 markerade.   %?",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = " 4 rutor. En eller tre är markerade. Hur många procent är markerade? ",
    .harFigur = true,
};

void frmProcent::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    // The step of 2 leaves 1 or 3 marked squares, so the answer is 25 % or 75 % and never one
    // half.
    RadAvRutor(Nr, 4, SH(1, 3, 2), 2);
}

void frmProcent::Nr16F(Byte, const QString& Parameter, float Bredd) { RitaRadAvRutor(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr17{
    .version = 99,
    .rubrik = "1,2,3 eller 4 av 5 markerade   %?",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = " 5 rutor. En , två, tre eller fyra är markerade. Hur många procent är markerade? ",
    .harFigur = true,
};

void frmProcent::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    // At least one square is marked and at least one left empty, which gives 20, 40, 60 or 80 %.
    RadAvRutor(Nr, 5, SH(1, 4), 1);
}

void frmProcent::Nr17F(Byte, const QString& Parameter, float Bredd) { RitaRadAvRutor(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr18{
    .version = 70,
    .rubrik = "En/flera rutor av 2/4/5 markerade.   %?",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "2, 4 eller 5 rutor. En eller flera är markerade. Hur många procent är markerade? ",
    .harFigur = true,
};

void frmProcent::Nr18(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr18)) return;
    // The eight values weight the rows: four lead to 5 squares, three to 4 squares and one to 2
    // squares, where 1 of 2 is the only marking.
    const Heltal s = SH(1, 8);
    if (s <= 4)
        RadAvRutor(Nr, 5, SH(1, 4), 1);
    else if (s <= 7)
        RadAvRutor(Nr, 4, SH(1, 3, 2), 2);
    else
        RadAvRutor(Nr, 2, 1, 3);
}

void frmProcent::Nr18F(Byte, const QString& Parameter, float Bredd) { RitaRadAvRutor(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr19{
    .version = 70,
    .rubrik = "X st rutor av 10/20/25/50 markerade %?",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .beskrivning = "Rutnät med 10, 20, 25 eller 50 rutor. Några är markerade. Hur många procent är "
                   "markerade? ",
    .harFigur = true,
};

void frmProcent::Nr19(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr19)) return;
    const Heltal t = SH(1, 4);
    const Heltal o = SH(1, 2);
    int bredd = 0, höjd = 0;
    Heltal m = 0;
    // The limits on m keep the grid partly filled: 6 to 48 % for 50 squares, 12 to 48 % for 25, 10
    // to 45 % for 20 and 20 to 70 % for 10.
    switch (t) {
    case 1: bredd = 10; höjd = 5; m = SH(3, 24); break;
    case 2: bredd = 5; höjd = 5; m = SH(3, 12); break;
    case 3: bredd = 5; höjd = 4; m = SH(2, 9); break;
    default: bredd = 5; höjd = 2; m = SH(2, 7); break;
    }
    const int n = bredd * höjd;
    // Exact for the four sizes: 50, 25, 20 and 10 squares give 2, 4, 5 and 10. With 25 squares and
    // m = 7 the answer is 28 %.
    const int f = 100 / n;
    const int pr = f * m;

    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(bredd, kSkiljare, höjd, kSkiljare, m, kSkiljare, t, kSkiljare, o);
    SkrivUppgift(Nr, Txt(kFråga, NyRad()),
                 Txt("(Totalt ", n, " rutor. ", m, " rutor är markerade. ", VersalFörst(TalTillText(m, true)),
                     " av ", TalTillText(n), " kan skrivas ", "ß", m, "÷", n, "¶ som kan förlängas med ", f,
                     " till hundradelar.) ", NyRad(), Förlängning(m, n, f, pr), Svarsrad(pr)),
                 Svarsrad(pr), 0, 18);
}

void frmProcent::Nr19F(Byte, const QString& Parameter, float Bredd) {
    procent::RitaFylltRutnät(Parameter, Bredd);
}

namespace procent {

// Draws the question figure of type 19 and the answer figure of type 28. Both store columns, rows,
// m, grid type and fill order, in that order.
void RitaFylltRutnät(const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    Byte kolumner = d.TalSomByte(1);
    Byte rader = d.TalSomByte(2);
    const Byte m = d.TalSomByte(3);
    const Byte t = d.TalSomByte(4);
    const Byte ordning = d.TalSomByte(5);
    const Byte f = FyllningFör(Bredd);
    // Types 1 to 4 replace the stored sides, so these sizes must match the switches in Nr19 and
    // Nr28. Another type keeps fields 1 and 2.
    switch (t) {
    case 1: kolumner = 10; rader = 5; break;
    case 2: kolumner = 5; rader = 5; break;
    case 3: kolumner = 5; rader = 4; break;
    case 4: kolumner = 5; rader = 2; break;
    default: break;
    }
    frmUTGeometri& g = UTGeometri();
    g.Rutnät(Bredd, kolumner, rader);
    // Order 1 fills row by row, any other value column by column. In a 10 x 5 grid with m = 13,
    // order 1 fills one row and 3 squares of the second; otherwise two columns and 3 squares of
    // the third are filled.
    if (ordning == 1) {
        const int hela = Kvot16(m, kolumner), rest = Rest16(m, kolumner);
        for (int y = 1; y <= hela; ++y)
            for (int x = 1; x <= kolumner; ++x) g.FyllRutaIRutnät(Bredd, kolumner, rader, x, y, f);
        // When m fills whole rows exactly, rest is 0 and the loop does not run, so row hela + 1 is
        // not touched even if it lies outside the grid.
        for (int x = 1; x <= rest; ++x) g.FyllRutaIRutnät(Bredd, kolumner, rader, x, hela + 1, f);
    } else {
        const int hela = Kvot16(m, rader), rest = Rest16(m, rader);
        for (int x = 1; x <= hela; ++x)
            for (int y = 1; y <= rader; ++y) g.FyllRutaIRutnät(Bredd, kolumner, rader, x, y, f);
        for (int y = 1; y <= rest; ++y) g.FyllRutaIRutnät(Bredd, kolumner, rader, hela + 1, y, f);
    }
}

}  // namespace procent

}  // namespace zok
