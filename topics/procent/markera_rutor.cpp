// Marking a percentage of squares: a row of 2, 4 or 5 squares and grids of
// 10 to 50 squares. The question shows the empty grid, the answer the grid
// with the right number of squares filled.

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

// p % of n squares of s percent each, reduced to m / n.
QString Bråkrad(int p, int s, int m, int n) {
    return Txt("#", p, " % = ß", p, "÷", 100, "¶ = ß", p, "/", s, " ÷", 100, "/", s, "¶ = ", "ß", m, "÷", n,
               "¶ # ", NyRad());
}

// The number of squares in the row of type 24's grid type t (field 1 for another type).
Byte RadlängdNr24(const Figurdata& d) {
    switch (d.TalSomByte(3)) {
    case 1: return 5;
    case 2: return 4;
    case 3: return 2;
    default: return d.TalSomByte(1);
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr24{
    .version = 70,
    .rubrik = "2, 4 eller 5 rutor. Markera ... % av dem ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .beskrivning = "2, 4 eller 5 rutor. Markera givet antal procent av rutorna. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmProcent::Nr24(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr24)) return;
    const Heltal t = SH(1, 3);
    Heltal m = 1;
    int n = 2, s = 50;
    const char* slut = " nämnaren 2.) ";
    if (t == 1) {
        m = SH(1, 4);
        n = 5;
        s = 20;
        slut = " femtedelar.) ";
    } else if (t == 2) {
        m = SH(1, 3, 2);
        n = 4;
        s = 25;
        slut = " fjärdedelar.) ";
    }
    const int pr = m * s;

    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(n, kSkiljare, m, kSkiljare, t);
    p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr, Txt("Markera #", pr, " %# av dessa rutor. ", NyRad()),
                 Txt("(Totalt ", n, " rutor. ", NyRad(), "#", pr, " %  = ß", pr, "÷", 100, "¶# ", NyRad(),
                     "Förkorta med ", s, " till ", slut, NyRad(), Bråkrad(pr, s, m, n), "(Markera ",
                     TalTillText(m, true), " av de ", TalTillText(n), " rutorna.) ", NyRad(), NyRad()),
                 QString(), 0, 17);
}

// The empty row.
void frmProcent::Nr24F(Byte, const QString& Parameter, float Bredd) {
    UTGeometri().Rutnät(Bredd, RadlängdNr24(Figurdata(Parameter)), 1);
}

// The row with its first m squares filled.
void frmProcent::Nr24s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte n = RadlängdNr24(d);
    const Byte m = d.TalSomByte(2);
    const Byte f = FyllningFör(Bredd);
    UTGeometri().Rutnät(Bredd, n, 1);
    for (int k = 1; k <= m; ++k) UTGeometri().FyllRutaIRutnät(Bredd, n, 1, k, 1, f);
}

constexpr Uppgiftshuvud kNr28{
    .version = 70,
    .rubrik = "Markera 20% av 10/20/25/50 rutor. ",
    .sökmärken = Sök(kNivåer, 6, "C"),
    .beskrivning = "Rutnät med 10, 20, 25 eller 50 rutor. Uppgiften är att markera ett visst antal procent "
                   "av rutorna. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmProcent::Nr28(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr28)) return;
    const Heltal t = SH(1, 4);
    const Heltal f = SH(1, 2);
    int kolumner = 0, rader = 0;
    Heltal m = 0;
    switch (t) {
    case 1: kolumner = 10; rader = 5; m = SH(3, 24); break;
    case 2: kolumner = 5; rader = 5; m = SH(3, 12); break;
    case 3: kolumner = 5; rader = 4; m = SH(2, 9); break;
    default: kolumner = 5; rader = 2; m = SH(2, 7); break;
    }
    const int n = kolumner * rader;
    const int s = 100 / n;
    const int pr = m * s;

    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(kolumner, kSkiljare, rader);
    p.FigurParameterSvar = Txt(kolumner, kSkiljare, rader, kSkiljare, m, kSkiljare, t, kSkiljare, f);
    SkrivUppgift(
        Nr, Txt("Markera #", pr, " %# av de här rutorna. ", NyRad()),
        Txt("(Här ett exempel på svar. ", NyRad(), "Totalt ", n, " rutor. ", NyRad(), "#", pr, " %  = ß", pr,
            "÷", 100, "¶# ", NyRad(), "Förkorta med ", s, " till ", TalTillText(n, true),
            t == 2 ? "tedelar.) " : "ndelar.)  ", NyRad(), Bråkrad(pr, s, m, n), "(Markera ",
            TalTillText(m, true), " av de ", TalTillText(n), " rutorna.) ", NyRad(), NyRad()),
        QString(), 0, 17);
}

// The empty grid of columns x rows.
void frmProcent::Nr28f(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    UTGeometri().Rutnät(Bredd, d.TalSomByte(1), d.TalSomByte(2));
}

// The grid of the type with m squares filled.
void frmProcent::Nr28s(Byte, const QString& Parameter, float Bredd) {
    procent::RitaFylltRutnät(Parameter, Bredd);
}

}  // namespace zok
