// The word problems about cakes, pizzas and buns: fixed questions, each
// with its worked answer.

#include "topics/brak/brak.h"
#include "topics/brak/brak_intern.h"

#include "core/txt.h"
#include "topics/avrundning/avrundning_intern.h"

namespace zok {

namespace {

// The header of the three: two tag groups joined, the title kept in the
// listing modes.
bool OrdproblemHuvud(Byte Nr, bool Kort, const Uppgiftshuvud& h) {
    // A false result makes each of the three exercises return before it builds any text. The tag
    // group given here is the second one; the first comes from the exercise's own header. Nr is a
    // copy, so the caller's number is the same after the call.
    return avrundning::HuvudMedTvåMärken(Nr, Kort, h, Sök2("YST", "td", 0));
}

}  // namespace

constexpr Uppgiftshuvud kNr62{
    .version = 60,
    .rubrik = "5 tårtor först. Kvar ... Hur mycket ätet? ",
    .sökmärken = Sök2("123yst", "td", 1),
    .beskrivning = "Hur mycket som är kvar av hela tårtor, när en del bitar ätits. Subtraktion med blandad form. ",
};

void frmBråk::Nr62(Byte& Nr, bool Kort) {
    if (!OrdproblemHuvud(Nr, Kort, kNr62)) return;
    // The answer is built once and used twice, as the last line of the worked solution and alone
    // as the short answer, so the two can't differ. The numbers are literals: changing the 5 cakes
    // or the 7 slices means redoing question, solution and answer by hand.
    const QString svar = Txt("ÓSvar: #3ß2÷7¶# tårtor har ätits upp.Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("På ett stort barnkalas hade man från början 5 hela tårtor. Efter kalaset hade man 1 hel tårta och "
                     "5 tårtbitar kvar. ",
                     "Tårtbitarna var från en tårta, som varit delad i 7 bitar. Hur mycket tårta hade ätits upp på "
                     "kalaset? "),
                 Txt("(Kvar är #1ß5÷7¶# tårta. ", NyRad(), "#5 - 1ß5÷7¶ = 4ß7÷7¶ - 1ß5÷7¶ = 3ß2÷7¶#) ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr63{
    .version = 60,
    .rubrik = "Efter kalaset kvar 1 1/4 tårta - 1/2 tårta",
    .sökmärken = Sök2("123yst", "td", 1),
    .beskrivning = "Hur mycket pizza som är kvar, när en halv pizza tagits från en mängd i blandad form. ",
};

void frmBråk::Nr63(Byte& Nr, bool Kort) {
    if (!OrdproblemHuvud(Nr, Kort, kNr63)) return;
    // A quarter is less than a half, so one whole is broken up first: 2 1/4 becomes 1 5/4, and
    // taking away 2/4 leaves 1 3/4.
    const QString svar = Txt("ÓSvar: #1ß3÷4¶# pizza var kvar.Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Efter innebandymatchen åt laget pizza. När alla var mätta var det 2 hela och en fjärdedels pizza "
                     "kvar.  ",
                     "Tränare fick då en halv pizza med sig hem. Hur mycket pizza var det då kvar? "),
                 Txt("#2ß1÷4¶ - ß1÷2¶ = 2ß1÷4¶ - ß2÷4¶ = 1ß5÷4¶ - ß2÷4¶ = 1ß3÷4¶# ", NyRad(), svar), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr64{
    .version = 60,
    .rubrik = "Hur mycket kvar när man tagit bort 1/5? ",
    .sökmärken = Sök2("123yst", "td", 1),
    .beskrivning = " ",
};

void frmBråk::Nr64(Byte& Nr, bool Kort) {
    if (!OrdproblemHuvud(Nr, Kort, kNr64)) return;
    // The tenth is taken of the 30 buns left after Bertil, not of all 35, which would give 3.5.
    // New numbers must leave a multiple of ten after the first subtraction to keep the buns whole.
    const QString svar = Txt("ÓSvar: 27 bullar var kvar.Ò ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Storebror Bertil har bakat 35 bullar. Själv åt han upp 5 bullar. Lillasyster Asta åt upp en "
                     "tiondel av resten. ",
                     "Hur många bullar var det kvar efteråt? "),
                 Txt("(Efter Bertil är det 35 - 5 = 30 bullar kvar. En tiondel av 30 är 3.) ", NyRad(),
                     "30 - 3 = 27 ", NyRad(), svar),
                 svar, 0, 11);
}

}  // namespace zok
