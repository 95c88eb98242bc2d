// The formula of two resistors in parallel solved for R2: a fixed exercise
// with the circuit as its question figure.

#include "topics/formler/formler.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/parallellkoppling.h"

namespace zok {

namespace {

// Builds one unchanging exercise: solve 1/R1 = 1/R2 + 1/R3 for R2. Nr17 checks the header kNr17
// through Huvud, assembles question, worked solution and answer from constant text, and hands them
// to SkrivUppgift for slot Nr. Nr17F draws the circuit and uses nothing but the width.
constexpr Uppgiftshuvud kNr17{
    .version = 181230, .rubrik = "Parallellkopplade resistorer  ", .sökmärken = Sök("s123yEtSYTN", 7, "RC"),
    .miniräknare = false,
    .beskrivning = "Övning på användade av formeln för parallellkopplade resistorers gemensamma resistans finns på "
                   "momentet Ekvationer med Nämnare. Här skall formeln skrivas om.  ",
    .harFigur = true};

}  // namespace

void frmFormler::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) {
        // The circuit belongs to the exercise in the listing modes too.
        if (!Kort && (Flaggor().KortBeskrivning || Flaggor().DetaljeradBeskrivning)) Plats(Nr).HarFigur = true;
        return;
    }
    const QString formel = QStringLiteral("#ß1÷R1¶ = ß1÷R2¶ + ß1÷R3¶ # ");
    const QString fråga =
        Txt("Här ser du tre elektriska resistorer (motstånd mot elektrisk ström).",
            "Hur stor resistans en resistor har mäts i enheten Ohm (Õ).",
            "I figuren är två resistorer R2 och R3 parallellkopplade. ",
            "För att dessa tillsammans skall ge lika stort motstånd som R1 ensam gäller ", NyRad(), formel, NyRad(),
            "Lös ut R2 ur denna formel. ");
    const QString S = Txt("ÓSvar:Ò ", "#R2 = ßR1·R3÷R3 - R1¶ # ", NyRad());
    QString lösning;
    // Each row follows from the one above: multiply by R1·R2·R3, cancel, gather the R2 terms and
    // factor. The last row must state the same result as S; with R1 = 2 and R3 = 6 it gives R2 =
    // 12 / 4 = 3, and 1/3 + 1/6 is indeed 1/2.
    for (const char* rad : {"#MGN = R1·R2·R3# ", "#ßR1·R2·R3÷R1¶ = ßR1·R2·R3÷R2¶ + ßR1·R2·R3÷R3¶ # ",
                            "#R2·R3 = R1·R3 + R1·R2 # ", "#R2·R3 - R1·R2 = R1·R3 # ", "#R2(R3 - R1) = R1·R3 # ",
                            "#R2 = ßR1·R3÷R3 - R1¶ # "})
        lösning += Txt(rad, NyRad());
    SkrivUppgift(Nr, fråga, Txt(formel, NyRad(), lösning, S), S, 6, 17);
}

void frmFormler::Nr17F(Byte, const QString&, float Bredd) { RitaParallellkoppling(Bredd); }

}  // namespace zok
