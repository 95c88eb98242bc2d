// Two resistors in parallel, 1/R1 = 1/R2 + 1/R3: the second resistor for a
// wanted total (type 33) and the total of two (type 32), both with the
// circuit as question figure.

#include "topics/ekvationermednamnare/ekvationermednamnare.h"
#include "topics/ekvationermednamnare/ekvationermednamnare_intern.h"

#include "figures/parallellkoppling.h"

#include <cmath>

namespace zok {

using namespace ekvationermednamnare;

namespace {

// Both types share this builder, so the version, the calculator setting and the figure flag are
// the same for both. What differs is the title, the difficulty, the type codes and the
// description.
constexpr Uppgiftshuvud Resistorhuvud(const char* rubrik, int svårighet, const char* typer, const char* beskrivning) {
    return {.version = 181231, .rubrik = rubrik, .sökmärken = Sök("s123yEtSYTN", svårighet, typer),
            .miniräknare = true, .beskrivning = beskrivning, .harFigur = true};
}

// The header; in the listing modes the slot keeps its figure flag, since
// the circuit belongs to the exercise whatever is listed.
bool Resistorstart(Byte Nr, bool Kort, const Uppgiftshuvud& h) {
    // True means the caller goes on to build the exercise. On false the caller returns at once,
    // before it has drawn a number.
    if (Huvud(Nr, Kort, h)) return true;
    if (!Kort && (Flaggor().KortBeskrivning || Flaggor().DetaljeradBeskrivning)) Plats(Nr).HarFigur = true;
    return false;
}

// Both questions open with this text, and each then appends its own given values and the quantity
// asked for.
QString Formelstycket() {
    return Txt("Hur stor resistans en resistor har mäts i enheten Ohm (Õ).",
               "I figuren är två resistorer R2 och R3 parallellkopplade. ",
               "För att dessa tillsammans skall ge lika stort motstånd som R1 ensam gäller ",
               "#ß1÷R1¶ = ß1÷R2¶ + ß1÷R3¶ # ", NyRad());
}

}  // namespace

constexpr Uppgiftshuvud kNr32 = Resistorhuvud(
    "Ber. 2 parallellkoppl. resist. gemens. res.  ", 4, "CR",
    "Beräkna med hjälp av formeln två parallellkopplade resistorers gemensamma resistans. Omskrivning av formeln på "
    "momentet Formler. ");
constexpr Uppgiftshuvud kNr33 = Resistorhuvud(
    "Beräkna andra resistorn i parallellkoppling.  ", 5, "C",
    "Beräkna med hjälp av formeln storleken på den andra resistorn i en parallellkoppling när man vet den önskade "
    "resistansen för parallellkopplingen. Omskrivning av formeln på momentet Formler. ");

// Draws R2 and R3 from a pair with a fixed sum, so that the total R1 comes out as a short decimal,
// and then solves 1/x = 1/R2 + 1/R3 step by step.
void frmEkvationerMedNämnare::Nr32(Byte& Nr, bool Kort) {
    if (!Resistorstart(Nr, Kort, kNr32)) return;
    // The two tables are read with the same index, and each upper limit is one less than its sum,
    // which keeps b at 1 or more. With a + b = S the total is R1 = 10ab/S, and for these sums that
    // has at most two decimals. With S = 5, a = 1 and b = 4, the resistors are 10 and 40 and R1 =
    // 400/50 = 8.
    static constexpr long kÖvre[] = {4, 9, 19, 24, 39}, kSumma[] = {5, 10, 20, 25, 40};
    const int k = SH(1, 5) - 1;
    long a, b;
    // Equal resistors are drawn again. That can happen just for the even sums 10, 20 and 40.
    do {
        a = SH(1, kÖvre[k]);
        b = kSumma[k] - a;
    } while (a == b);
    const long R2 = 10 * a, R3 = 10 * b;
    // Both operands are converted before the division, since dividing the whole numbers would drop
    // the decimals of R1.
    const double R1 = static_cast<double>(R2 * R3) / static_cast<double>(R2 + R3);
    const auto T = [](double t, int d) { return TalTillSträng(t, d, false); };
    const QString r2 = T(R2, 3), r3 = T(R3, 3);
    const QString fråga = Txt(Formelstycket(), "Beräkna resistansen R1 om R2 är på #", T(R2, 1), " Õ# och R3 #",
                              T(R3, 1), " Õ.# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò  Resistansen är #", T(R1, 3), " Õ.# ", NyRad());
    // The rows multiply by x·R2·R3, without looking for a smaller common denominator. For 10 and
    // 40 they end in 400 = 50x and x = 8.
    const QString lösning =
        Txt("Ett sätt att lösa: ", NyRad(), "Antag att resistansen är #x Õ.# ", NyRad(), "#ß1÷x¶ = ß1÷ ", r2,
            "¶ + ß1÷", r3, "¶ # ", NyRad(), "#En gemensam nämnare är# ", "#x·", r2, "·", r3, "# ", NyRad(), "#ßx·",
            r2, "·", r3, "÷x¶ = ", "ßx·", r2, "·", r3, "÷", r2, "¶ + ßx·", r2, "·", r3, "÷", r3, "¶# ", NyRad(), "#",
            r2, "·", r3, " = x·", r3, " + x·", r2, "# ", NyRad(), "#", T(R2 * R3, 2), " = ", T(R2 + R3, 2), "x# ",
            NyRad(), "x = ", T(R1, 3), " ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 17);
}

// Works backwards from the total: R3 and the difference d = R3 - R1 are drawn, and R2 = R1·R3/d
// follows from the formula.
void frmEkvationerMedNämnare::Nr33(Byte& Nr, bool Kort) {
    if (!Resistorstart(Nr, Kort, kNr33)) return;
    // The tables share one index. Each lowest R3 is its difference plus 2, so R1 is at least 2.
    // Dividing by 5, 10, 20 or 25 gives R2 at most two decimals.
    static constexpr long kLägst[] = {7, 12, 22, 27}, kHögst[] = {13, 23, 33, 38}, kSkillnad[] = {5, 10, 20, 25};
    const int k = SH(1, 4) - 1;
    const long d = kSkillnad[k];
    long R3;
    // For d = 10 and R3 = 20, R1 would be 10 and R2 = 200/10 = 20. The ranges for the differences
    // 20 and 25 do not reach 2d, so there the first draw stands.
    do R3 = SH(kLägst[k], kHögst[k]);
    while (R3 == 2 * d);   // R2 would equal R3
    const long R1 = R3 - d;
    const double R2 = static_cast<double>(R1 * R3) / static_cast<double>(d);
    // M is a multiple of both R1 and R3, so the whole-number divisions in the solution rows are
    // exact. For R1 = 7 and R3 = 12, M is 84, the rows read 12x = 84 + 7x and 5x = 84, and the
    // answer is 16.8.
    const long M = MGN(R1, R3);
    const QString fråga = Txt(Formelstycket(), "Beräkna resistansen R2 om R3 är på #", TalTillSträng(R3, 1, false),
                              " Õ# och parallellkppplingens resistans skall bli #", TalTillSträng(R1, 1, false),
                              " Õ.# ", NyRad());
    const QString svar = Txt("ÓSvar:Ò  Resistansen skall vara #", TalTillSträng(R2, 4, false), " Õ.# ", NyRad());
    const QString lösning =
        Txt("#Ett sätt att lösa:# ", NyRad(), "Antag att sökta resistansen är #x Õ.# ", NyRad(), "#ß1÷", R1,
            "¶ = ß1÷x¶ + ß1÷", R3, "¶ # ", NyRad(), "#MGN är  ", M, "x ", "# ", NyRad(), "#ß", M, "x÷", R1, "¶ = ",
            "ß", M, "x÷x¶ + ß", M, "x÷", R3, "¶# ", NyRad(), "#", M / R1, "x = ", M, " + ", M / R3, "x# ", NyRad(),
            "#", M / R1 - M / R3, "x = ", M, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 17);
}

// The width is the one argument passed on. The slot number and the string are ignored, so both
// types make the same drawing call.
void frmEkvationerMedNämnare::Nr32F(Byte, const QString&, float Bredd) { RitaParallellkoppling(Bredd); }
void frmEkvationerMedNämnare::Nr33F(Byte, const QString&, float Bredd) { RitaParallellkoppling(Bredd); }

}  // namespace zok
