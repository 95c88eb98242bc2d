// Calculating the whole: from 1 %, from a one-digit percentage in the head
// and from a two-digit percentage with a calculator.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok {

using procent::kNivåer;

// Like the other headers here, this one goes to Huvud first, and the method stops when Huvud
// returns false, so in that case nothing is drawn or written.
constexpr Uppgiftshuvud kNr56{
    .version = 70,
    .rubrik = "Beräkna Hela om 1% motsv. 45 kr ",
    .sökmärken = Sök(kNivåer, 3, "BD"),
    .beskrivning = "Givet #1 %# av ett belopp (i hela kronor). Hela beloppet skall beräknas. ",
};

// Works backwards: one percent is drawn as d kronor and the whole is 100 · d, so the answer is a
// whole number. With d = 45 the whole is 4500, and the largest draw, 87, gives 8700.
void frmProcent::Nr56(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr56)) return;
    const Byte d = TillByte(SH(2, 87));
    // The same string ends the full solution and is also passed alone as the answer, so the two
    // cannot differ.
    const QString svar = Txt("ÓSvar: Ò", "Hela beloppet är #Ó", Gånger16(100, d), " krÒ# ", NyRad());
    SkrivUppgift(
        Nr, Txt("En procent av ett belopp är #", d, " kr.# Hur stort är hela beloppet? "),
        Txt("(En procent betyder en hundradel. Hela beloppet är hundra gånger större.) ", NyRad(), svar),
        svar, 2, 11);
}

constexpr Uppgiftshuvud kNr57{
    .version = 60,
    .rubrik = "5% är 45 kr. Beräkna Hela ",
    .sökmärken = Sök(kNivåer, 4, "CD"),
    .beskrivning = "Delens storlek given och hur många procent den är av hela beloppet. Hela beloppet skall "
                   "beräknas. ",
};

// What is drawn is the percentage p and the value h of one percent, not the whole. Part and whole
// are built from these, so D ÷ p comes out as exactly h. With p = 5 and h = 4 the part is 20 and
// the whole 400.
void frmProcent::Nr57(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr57)) return;
    const Heltal p = SlumpaHeltal(2, 9, 0);
    const Heltal h = SlumpaHeltal(2, 5, 0);
    const Heltal W = Gånger16(100, h);
    const Heltal D = Gånger16(p, h);   // W * p / 100
    const QChar LF = fk::Radbrytning;

    const QString svar = Txt("ÓSvar:Ò Hela vinsten var #Ó", W, " kronorÒ.# ", LF);
    SkrivUppgift(Nr,
                 Txt("Du har fått #", p, " %# av en vinst. Hur stor var hela vinsten om din andel var #", D,
                     " kronor?# ", LF, " "),
                 Txt(VersalFörst(TalTillText(p)), " procent av vinsten är #", TalTillText(D), " kr.# ",
                     NyRad(), "Varje procent motsvarar #ß", D, "÷", p, "¶ kr = ", TalTillSträng(h, 0, false),
                     " kr.# ", "Hela vinsten är 100 gånger mer. ", LF, svar),
                 svar, 2, 19);
}

constexpr Uppgiftshuvud kNr58{
    .version = 60,
    .rubrik = "15% = 1320 kr. Beräkna Hela  ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Procenttal och delen kända. Beräkna det hela. ",
};

void frmProcent::Nr58(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr58)) return;
    Heltal p = 0;
    // Multiples of ten are redrawn, so the decimal form of p needs both its decimals, as in 0,15.
    do p = SlumpaHeltal(2, 47, 0);
    while (p % 10 == 0);
    const Heltal h = SlumpaHeltal(2, 22, 0);
    // One percent is 10 · h kronor here, which makes both ways in the solution come out even. With
    // p = 15 and h = 8 the part is 1200 and the whole 8000: 1200 ÷ 15 = 80, and 1200 ÷ 0,15 =
    // 8000. The L suffix makes the products be computed as long.
    const Långt W = 1000L * h;
    const Långt D = 10L * p * h;   // W * p / 100
    const QString q = TalTillSträng(p / 100.0, 2, true);
    const QChar LF = fk::Radbrytning;

    const QString svar = Txt("ÓSvar:Ò Hela vinsten var #Ó", W, " kronorÒ.# ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Du har fått #", p, " %# av en vinst. Hur stor var hela vinsten om din andel var #", D,
                     " kronor?# (Miniräknare) ", LF, " "),
                 Txt("(ETT SÄTT ", NyRad(), "Varje procent motsvarar #ß", D, "÷", p, "¶ kr = ",
                     TalTillSträng(10 * h, 0, false), " kr.# ", "Hela vinsten är 100 gånger mer.) ", LF,
                     "(ANNAT SÄTT ", LF, "Räknar man ut #", p, " %# av något kan det göras så här ", LF,
                     "#Delen = ", q, " · ", " Hela# ", LF, "Detta kan skrivas) ", LF, "#Hela = Delen / ", q,
                     "# ", LF, "Dividera #", D, " med ", q, ")# ", NyRad(), svar, "#(Hela = ßDelen÷0,pp¶# ",
                     NyRad(), "där pp är procentstalet.) ", NyRad()),
                 svar, 2, 16);
}

}  // namespace zok
