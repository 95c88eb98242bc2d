// Interest over one year: the total repayment, the repayment from the
// interest, the repayment after some months, the rate, the loan and a
// deposit. Loans and rates are whole numbers; every amount is exact.

#include "topics/pengar/pengar.h"
#include "topics/pengar/pengar_intern.h"

#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/decimaltal/decimaltal_intern.h"

namespace zok {

using decimaltal::Dec;
using pengar::kNivåer;

namespace {

// Builds six word problems on simple interest, each worked backwards from known values: a method
// draws a round amount and a whole rate, computes the remaining amounts, and then hides one of
// them in the question. Every method first calls Huvud with its own header constant and returns
// before any draw if that gives false. The numbers then go into the question, the short answer and
// the worked solution, which ends with the short answer, and SkrivUppgift takes all three. Nr4,
// Nr7 and Nr8 share the draw in DraLån and differ in which value they ask for; the other three
// need ranges or units of their own.
constexpr Uppgiftshuvud kNr4{
    .version = 60,
    .rubrik = "Belopp och räntesats är kända. Totalt?  ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna totala återbetalningsbeloppet om man vet kapitalet och räntesatsen. ",
};
constexpr Uppgiftshuvud kNr5{
    .version = 60,
    .rubrik = "Ränta o räntesats givna. Återbet.bel.?  ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna återbetalningens storlek efter ett år när räntan och räntesatsen är kända. ",
};
constexpr Uppgiftshuvud kNr6{
    .version = 170322,
    .rubrik = "Belopp, procent, månader givet - Kostnad?  ",
    .sökmärken = Sök(kNivåer, 4, "RK"),
    .miniräknare = true,
    .beskrivning = "Beräkna totala återbetalningsbeloppet om man vet kapitalet, räntesatsen och antal lånemånader "
                   "3...9 (inte 5). ",
};
constexpr Uppgiftshuvud kNr7{
    .version = 60,
    .rubrik = "Låne- o återbet.belopp kända. Räntesats? ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna räntesatsen om man vet återbetalningsbeloppet och ursprungliga kapitalet. ",
};
constexpr Uppgiftshuvud kNr8{
    .version = 60,
    .rubrik = "Återbet.belopp o räntesats kända. Lånebel.? ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna kapitalet om man vet återbetalningsbeloppet och räntesatsen. ",
};
constexpr Uppgiftshuvud kNr9{
    .version = 60,
    .rubrik = "Ränta och räntesats är kända. Belopp? ",
    .sökmärken = Sök(kNivåer, 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna startbeloppets storlek när räntan och räntesatsen är kända. ",
};

// A loan of 2000 to 30000 kronor and a rate of 3 to 12 per cent, drawn in
// that order, with the interest and the total of one year.
struct Lån {
    // sats is in per cent, the rest are whole kronor, and totalt is lån plus ränta. DraLån fills
    // the fields by position, so their order here must match its return statement.
    long long lån, sats, ränta, totalt;
};
Lån DraLån() {
    // The two draws are separate statements, which fixes their order. Swapping them would give
    // other exercises from the same random sequence.
    const long long lån = 1000LL * SlumpaHeltal(2, 30, 0);
    const long long sats = SlumpaHeltal(3, 12, 0);
    // The division leaves no remainder because lån is a multiple of 1000: 7000 at 6 per cent gives
    // 42000 / 100 = 420, and the total becomes 7420.
    const long long ränta = lån * sats / 100;
    return {lån, sats, ränta, lån + ränta};
}

}  // namespace

void frmPengar::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const Lån l = DraLån();
    // A whole percentage is a number of hundredths, so Dec places the decimal mark two digits in:
    // 6 becomes six hundredths, and 106 below becomes the growth factor 1.06.
    const QString räntefaktor = Dec(l.sats, 2, 2, true);
    const QString återbetalningsfaktor = Dec(100 + l.sats, 2, 2, true);
    // The # marks come in pairs that often open in one argument and close in a later one, so a
    // number can't be moved without the marks around it.
    const QString fråga = Txt("Ett lån på #", l.lån, " kr# skall återbetalas efter ett år med räntesatsen #", l.sats,
                              "%.# Hur stort belopp skall återbetalas? ", "\n");
    const QString svar = Txt("ÓSvar:Ò Betalningen blir #Ó", l.totalt, " krÒ.# ", "\n");
    // Two ways to the same total, both printed from the fields of l, so they can't disagree. With
    // 7000 at 6 per cent the first adds 420 to 7000 and the second multiplies 7000 by 1.06; both
    // give 7420.
    const QString lösning = Txt(
        "(ETT SÄTT ", "\n", "Räntan blir ", "\n", "#", räntefaktor, " · ", l.lån, " kr = ##", l.ränta, " kr# ", "\n",
        "Total återbetalning ", "\n", "#", l.lån, " kr +# #", l.ränta, " kr =# #", l.totalt, " kr)# ", "\n",
        "ANNAT SÄTT ", "\n", "Återbetalning ", "\n", "#100% + ", l.sats, "%# av kapitalet dvs #", 100 + l.sats,
        "%# ", "\n", "#", 100 + l.sats, "% = ", återbetalningsfaktor, "# ", "\n", "#", återbetalningsfaktor, " · ",
        l.lån, " = ##", l.totalt, "# ", "\n", svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 17);
}

void frmPengar::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    // The loan stops at 20000 here, so DraLån is not used. The loan stays out of the question,
    // which gives only the interest and the rate.
    const long long lån = 1000LL * SlumpaHeltal(2, 20, 0);
    const long long sats = SlumpaHeltal(3, 12, 0);
    // One per cent of the loan is a step in the solution and must be whole. For 8000 it is 80, so
    // a rate of 5 gives 400 in interest and 8400 in total.
    const long long procent = lån / 100;
    const long long ränta = procent * sats;
    const long long totalt = lån + ränta;
    const QString räntefaktor = Dec(sats, 2, 2, true);
    const QString fråga = Txt("Ett lånat belopp betalades efter ett år tillbaka med #", ränta, " kr# i ränta. ",
                              "Räntesatsen har hela året varit #", sats, " %.# ",
                              "Hur stort belopp betalades tillbaka efter ett år räntan medräknad? ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Lånet återbetalades med Ó#", totalt, " kr #Ò ", NyRad());
    // The first way divides the interest by the rate to get one per cent (400 ÷ 5 = 80) and goes
    // on to the whole loan. The second solves an equation for x, 400 ÷ 0.05 = 8000. Both then add
    // the interest.
    const QString lösning =
        Txt("ETT SÄTT: Räntan #", ränta, " kr# är ", sats, " %# av lånet. ", NyRad(), "1 % av lånet är #ß", ränta,
            "÷", sats, "¶ kr# = #", procent, " kr.# ", NyRad(), "Hela lånet (100 %) är #", lån, " kr.# ", NyRad(),
            "#", lån, " + ", ränta, " = ", totalt, "# ", NyRad(), "ANNAT SÄTT: Kalla lånets storlek x kr. #", sats,
            " %# av lånet är #", ränta, " kr# vilket kan skrivas: ", NyRad(), "#", räntefaktor, " · x = ", ränta,
            "# ", NyRad(), "#x = ß", ränta, "÷", räntefaktor, "¶ #", NyRad(), "#x = ", lån, "# ", NyRad(), "#", lån,
            " + ", ränta, " = ", totalt, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 16);
}

void frmPengar::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    Heltal tusental = 0;
    // Redraws until the number of thousands is divisible by 3, which leaves 6, 9 and so on up to
    // 30. Without this the division by 12 below could drop part of an öre.
    do tusental = SlumpaHeltal(4, 31, 0);
    while (tusental % 3 != 0);
    const long long lån = 1000LL * tusental;
    // The description in kNr6 promises 3 to 9 months without 5, so the range and that text must
    // change together.
    const int månader = SH(3, 9, 5);
    const long long sats = SlumpaHeltal(6, 14, 0);
    // In öre: the loan is a multiple of 3000, so a month's interest is a
    // whole number of half kronor.
    const long long årsränta = lån * sats;
    // Kronor times per cent is öre: 9000 at 7 gives 63000 for the year and 5250, or 52.50 kr, for
    // a month.
    const long long månadsränta = årsränta / 12;
    const long long räntan = månader * månadsränta;
    // The loan is turned into öre before the interest is added. Four months at 5250 make 21000, so
    // 900000 + 21000 = 921000 öre, or 9210 kr.
    const long long totalt = lån * 100 + räntan;
    const QString fråga = Txt("Ett lån på #", lån, " kr# skall återbetalas efter ", månader,
                              " månader med räntesatsen #", sats, " %.# Hur stort belopp skall återbetalas? ", "\n");
    const QString svar = Txt("ÓSvar:Ò Betalningen blir #Ó", Dec(totalt, 2), " krÒ.# ", "\n");
    // The interest amounts and the total are in öre and must pass through Dec to read as kronor,
    // while lån is in kronor and is printed as it is.
    const QString lösning =
        Txt("Ränta för ett helt år (kr): ", "\n", "#", Dec(sats, 2, 2, true), " · ", lån, "  = # #",
            Dec(årsränta, 2, 2), "# ", "\n", "Ränta per månad (kr): ", NyRad(), Dec(årsränta, 2, 2), " / 12 = ",
            Dec(månadsränta, 2, 2), " ", NyRad(), "Ränta efter ", TalTillText(månader), " månader (kr): ", NyRad(),
            månader, " · ", Dec(månadsränta, 2, 2), " = ", Dec(räntan, 2, 2), NyRad(), "Total återbetalning (kr): ",
            "\n", "#", lån, " + ", Dec(räntan, 2), " =# #", Dec(totalt, 2), "# ", "\n", svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 17);
}

void frmPengar::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    // The question shows the loan and the total. The rate comes out whole because the total was
    // built from it.
    const Lån l = DraLån();
    const QString räntefaktor = Dec(l.sats, 2, 2, true);
    const QString återbetalningsfaktor = Dec(100 + l.sats, 2, 2, true);
    const QString fråga =
        Txt("Ett lån på #", l.lån, " kr# återbetalas efter ett år med #", l.totalt, " kr.# Beräkna räntesatsen. ", "\n");
    const QString svar = Txt("ÓSvar:Ò  Räntesatsen var #Ó", l.sats, "%Ò.# ", "\n");
    // First the interest over the loan, 420 / 7000 = 0.06, then the total over the loan, 7420 /
    // 7000 = 1.06. The second way gives 106 per cent, of which the loan itself is 100.
    const QString lösning =
        Txt("ETT SÄTT ", "\n", "Ränta ", "\n", "#", l.totalt, " kr - ##", l.lån, " kr = ##", l.ränta, " kr# ", "\n",
            "#", l.ränta, " / ", l.lån, " = ##", räntefaktor, "# ", "\n", "#", räntefaktor, " = ##", l.sats, "%# ",
            "\n", "ANNAT SÄTT ", "\n", "#", l.totalt, " / ", l.lån, " = ##", återbetalningsfaktor, "# ", "\n", "#",
            återbetalningsfaktor, " = ##", 100 + l.sats, "%# ", "\n", "Alltså återbetalning #", 100 + l.sats,
            "%# av lånat belopp. ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 18);
}

void frmPengar::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    // Here the loan is the unknown, so it must not appear in the question, only in the answer and
    // the solution.
    const Lån l = DraLån();
    const QString återbetalningsfaktor = Dec(100 + l.sats, 2, 2, true);
    const QString fråga = Txt("Ett lån återbetalas efter ett år med #", l.totalt,
                              " kr.# Beräkna  ursprungliga lånet om räntesatsen var ", l.sats, "%. ", "\n");
    const QString svar = Txt("ÓSvar:Ò Lånebeloppet var #Ó", l.lån, " krÒ.# ", "\n");
    // Goes backwards through the growth factor: 7420 / 1.06 = 7000. The division comes out even
    // since the total was made from that loan.
    const QString lösning =
        Txt("Vid räntesatsen #", l.sats, "%# är återbetalningsbeloppet #", 100 + l.sats, "%# av lånebeloppet. ", "\n",
            "#", 100 + l.sats, "% = ", återbetalningsfaktor, "# ", "\n", "(Det betyder att ", "\n",
            återbetalningsfaktor, " · lånet = återbetalningsbeloppet. ", "\n", "Lånebeloppet fås alltså genom ", "\n",
            "Återbetalningsbeloppet / ", återbetalningsfaktor, ".) ", "\n", "#", l.totalt, " / ",
            återbetalningsfaktor, " = ##", l.lån, "# ", "\n", svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 18);
}

void frmPengar::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const long long insats = 1000LL * SlumpaHeltal(2, 30, 0);
    // The rate stops at 6 for this deposit, against 12 for the loans above.
    const long long sats = SlumpaHeltal(3, 6, 0);
    const long long ränta = insats * sats / 100;
    // Printed as the result of ränta / sats, which it equals because insats is a multiple of 1000.
    // A deposit of 12000 at 4 per cent gives 480 in interest, and 480 / 4 = 120 = 12000 / 100.
    const long long procent = insats / 100;
    const QString räntefaktor = Dec(sats, 2, 2, true);
    const QString fråga = Txt(
        "Ett belopp, som varit insatt på banken i ett år (varit utlånat till banken), gav med räntesatsen #", sats,
        "%# räntan #", ränta, " kr.# Hur stort var det insatta beloppet? ", "\n");
    const QString svar = Txt("ÓSvar:Ò Beloppet var #Ó", insats, " krÒ.# ", "\n");
    // The first way multiplies one per cent by 100, the second divides the interest by the rate as
    // a decimal: 480 / 0.04 = 12000.
    const QString lösning =
        Txt("(ETT SÄTT ", "\n", "Varje procent av beloppet motsvarar #", ränta, " kr / ", sats, " = ", procent,
            " kr.# ", "\n", "Hela beloppet är 100%. ", "\n", "#100 · ", procent, " kr = ##", insats, " kr)# ", "\n",
            "ANNAT SÄTT ", "\n", "#", sats, "% = ", räntefaktor, "# ", "\n", "#", ränta, " / ", räntefaktor, " = ##",
            insats, "#", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 19);
}

}  // namespace zok
