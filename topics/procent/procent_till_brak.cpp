// Percent to fraction form: 50 % and 10 % as parts, four common
// percentages, hundredths, and reducing to lowest terms.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/delbarhet.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok {

using procent::kNivåer;
using procent::Rad;
using procent::RadNr;

// The header is constexpr and shared by each call of Nr22. The method passes it to Huvud before
// anything else, so what changes from call to call belongs in the method and not here.
constexpr Uppgiftshuvud kNr22{
    .version = 99,
    .rubrik = "50% - Hur stor del motsvarar det? ",
    .sökmärken = Sök(kNivåer, 1, "BD"),
    .beskrivning = "Inse att 50% motsvarar hälften.  ",
    .listform = ListEnkel,
};

// Nothing is drawn here: the texts are fixed, and one string serves both as full solution and as
// short answer.
void frmProcent::Nr22(Byte& Nr, bool Kort) {
    // When Huvud returns false the method ends at once. The guard stands before the draws and
    // texts of each type, so a refused call neither draws numbers nor writes an exercise.
    if (!Huvud(Nr, Kort, kNr22)) return;
    const QString fråga = Txt("Om man tar 50 % av någonting. Hur stor del tar man då?   ");
    const QString lösning = Txt("ÓSvar: Ò", "Ó50%Ò motsvarar att man tar ÓhälftenÒ. ");
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
}

constexpr Uppgiftshuvud kNr23{
    .version = 99,
    .rubrik = "10% - Hur stor del motsvarar det? ",
    .sökmärken = Sök(kNivåer, 1, "C"),
    .beskrivning = "Inse att 10% motsvarar en tiondel  ",
    .listform = ListEnkel,
};

void frmProcent::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    // The answer is built first because the full solution ends with this same string, which keeps
    // the two from drifting apart.
    const QString svar = Txt("ÓSvar: Ò", "10% motsvarar att man tar Óen tiondelÒ. ");
    SkrivUppgift(Nr, Txt("Om man tar 10 % av någonting. Hur stor del tar man då?   "),
                 Txt("(10% är en tiondel av 100%) ", NyRad(), svar), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr25{
    .version = 99,
    .rubrik = "50%, 25%, 10%, 1%, till bråkform ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "50%, 25%, 10%, 1%, skrivs i slumpad ordning. Skall skrivas i enklaste bråkform ",
    .listform = ListEnkel,
};

void frmProcent::Nr25(Byte& Nr, bool Kort) {
    struct Procenttal { const char* procent; const char* bråk; };
    // Each fraction is already in lowest terms and carries the closing "Ò# ". The opening "#"
    // comes from the answer row below, so a new row must end the same way.
    static constexpr std::array<Procenttal, 4> kTabell{{
        {"1 %", "Óß1÷100¶Ò# "}, {"10 %", "Óß1÷10¶Ò# "}, {"25 %", "Óß1÷4¶Ò# "}, {"50 %", "Óß1÷2¶Ò# "}}};
    static constexpr std::array<const char*, 4> kMärken{"A/ ", "B/ ", "C/ ", "D/ "};
    if (!Huvud(Nr, Kort, kNr25)) return;
    // The digits name table rows. The order 3142 gives A/ 25 %, B/ 1 %, C/ 50 %, D/ 10 %.
    const QString ordning = SlumpaSiffror(4, false);

    QString fråga = Txt("Skriv följande 4 procenttal som bråk i enklaste form", NyRad());
    QString svar;
    // Counts from 1 because RadNr and Rad do; only kMärken is indexed from 0. The letter follows
    // the position and the percentage follows the drawn digit, and question and answer are built
    // in the same pass so that they keep one order.
    for (int i = 1; i <= 4; ++i) {
        const Procenttal& r = Rad(kTabell, RadNr(ordning, i));
        const char* mellanrum = i < 4 ? "    " : "";
        fråga += Txt(kMärken[i - 1u], r.procent, mellanrum, NyRad());
        svar += Txt("#", kMärken[i - 1u], r.procent, " = ", r.bråk, mellanrum, NyRad());
    }
    fråga += NyRad();

    const QString lösning = Txt("ÓSvar: Ò", svar);
    SkrivUppgift(Nr, fråga, lösning, lösning, 0, 11);
}

constexpr Uppgiftshuvud kNr26{
    .version = 70,
    .rubrik = "Skriv 17% i bråkform ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Ett helt antal procent mellan 2 och 98 skall skrivas med bråkstreck. Svaret kan inte "
                   "förkortas. ",
};

void frmProcent::Nr26(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr26)) return;
    Heltal pr = 0;
    // Redraws until pr has no factor in common with 100, that is until it is odd and not a
    // multiple of 5. 35 is drawn again (35/100 = 7/20), 37 is kept. 38 of the 95 numbers in the
    // range pass, so the loop has plenty to find.
    do pr = SH(3, 97);
    while (SGF(pr, 100) != 1);
    // The number in words is used twice in the solution, with a capital only where it opens the
    // sentence.
    const QString ord = TalTillText(pr, true);

    const QString svar = Txt("#ÓSvar: ß", pr, "÷100¶Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("#Skriv ", pr, " %# i bråkform (med bråkstreck). "),
                 Txt("(Procent betyder hundradelar. ", VersalFörst(ord), " procent = ", ord,
                     " hundradelar.) ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr27{
    .version = 70,
    .rubrik = "10/20/25/40/50/60/75/80 %  => bråk ",
    .sökmärken = Sök(kNivåer, 5, "CD"),
    .beskrivning = "Procentform skall omvandlas till bråk. Bråken kan alltid förkortas till nämnarna 2, 4 "
                   "eller 5.  ",
};

void frmProcent::Nr27(Byte& Nr, bool Kort) {
    struct Förkortning { const char* procent; const char* bråk; const char* rad; };
    // Nothing is calculated from these rows, so the three texts of a row must agree. The last one
    // shows the reduction with the largest common divisor: 40 and 100 are both divided by 20,
    // which gives 2/5.
    static constexpr std::array<Förkortning, 7> kTabell{{
        {"50 %", "ß1÷2¶", "50 % = ß50÷100¶ = ß50/50÷100/50¶ = ß1÷2¶ "},
        {"25 %", "ß1÷4¶", "25 % = ß25÷100¶ = ß25/25÷100/25¶ = ß1÷4¶ "},
        {"75 %", "ß3÷4¶", "75 % = ß75÷100¶ = ß75/25÷100/25¶ = ß3÷4¶ "},
        {"20 %", "ß1÷5¶", "20 % = ß20÷100¶ = ß20/20÷100/20¶ = ß1÷5¶ "},
        {"40 %", "ß2÷5¶", "40 % = ß40÷100¶ = ß40/20÷100/20¶ = ß2÷5¶ "},
        {"60 %", "ß3÷5¶", "60 % = ß60÷100¶ = ß60/20÷100/20¶ = ß3÷5¶ "},
        {"80 %", "ß4÷5¶", "80 % = ß80÷100¶ = ß80/20÷100/20¶ = ß4÷5¶ "}}};
    if (!Huvud(Nr, Kort, kNr27)) return;
    // The upper limit is the number of rows. Raising it without adding a row makes Rad throw
    // IndexFel, and a row added without raising it is never drawn.
    const Förkortning& r = Rad(kTabell, SH(1, 7));

    // The "Ó" opened before "Svar" is closed after the fraction, so the table holds the bare
    // fraction, which the question side does not need.
    const QString svar = Txt("#ÓSvar:  ", r.bråk, "Ò# ", NyRad());
    SkrivUppgift(Nr, Txt("Omvandla #", r.procent, "# till enklaste bråkform ", NyRad()),
                 Txt(" #(", r.rad, ")# ", NyRad(), svar), svar, 0, 11);
}

}  // namespace zok
