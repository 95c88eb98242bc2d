/*
 * Connects the exercise numbers 1-17 to their methods and builds the first three exercises, on
 * interest over one year. Each exercise method first asks Huvud, with its own header record,
 * whether to go on, and returns without drawing anything if the answer is no. Otherwise 1-3 draw a
 * loan and a rate, work out the interest in whole kronor and hand question, solution and answer to
 * SkrivUppgift. They differ in which of the amounts the question gives and which it asks for.
 */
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

frmPengar::frmPengar() {
    // No type has a figure: a figure request does nothing, where running
    // the exercise would draw new numbers into a slot already on the page.
    m_figurBaraMedFigurmetod = true;
    using P = frmPengar;
    // A method is reached by number only through its entry here, so a new type needs a line in
    // this table besides its declaration and definition.
    m_rutter = Ruttabell({
        {1, Metod(this, &P::Nr1)},   {2, Metod(this, &P::Nr2)},   {3, Metod(this, &P::Nr3)},
        {4, Metod(this, &P::Nr4)},   {5, Metod(this, &P::Nr5)},   {6, Metod(this, &P::Nr6)},
        {7, Metod(this, &P::Nr7)},   {8, Metod(this, &P::Nr8)},   {9, Metod(this, &P::Nr9)},
        {10, Metod(this, &P::Nr10)}, {11, Metod(this, &P::Nr11)}, {12, Metod(this, &P::Nr12)},
        {13, Metod(this, &P::Nr13)}, {14, Metod(this, &P::Nr14)}, {15, Metod(this, &P::Nr15)},
        {16, Metod(this, &P::Nr16)}, {17, Metod(this, &P::Nr17)},
    });
}

namespace {

constexpr Uppgiftshuvud kNr1{
    .version = 60,
    .rubrik = "Vad är ränta? ",
    .sökmärken = Sök(kNivåer, 2, "BT"),
    .beskrivning = "Ränta är det man betalar tillbaka ´´extra´´ för att man fått låna pengar. ",
};
// Designated initialisers must follow the member order of Uppgiftshuvud, so miniräknare has to
// stand between sökmärken and beskrivning. Where it is left out, as in kNr1, the member keeps its
// default.
constexpr Uppgiftshuvud kNr2{
    .version = 60,
    .rubrik = "Vad är räntesats? ",
    .sökmärken = Sök(kNivåer, 3, "BT"),
    .miniräknare = true,
    .beskrivning = "Räntesats är hur många procent av det lånade kapitalet man betalar i ränta om kapitalet är "
                   "lånat i ett år. ",
};
constexpr Uppgiftshuvud kNr3{
    .version = 60,
    .rubrik = "Belopp och räntesats är kända.  Ränta? ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna räntan om lånstorlek och räntesats är kända. ",
};
constexpr Uppgiftshuvud kNr99{
    .version = 190724,
    .rubrik = " ",
    .sökmärken = Sök(kNivåer, 2, "BT"),
    .beskrivning = " ",
};

// Any value but 1 gives "hon". The word is in lower case, so it goes through VersalFörst where it
// opens a sentence.
QString Pronomen(int val) { return val == 1 ? QStringLiteral("han") : QStringLiteral("hon"); }

}  // namespace

void frmPengar::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const long long lån = 1000LL * SlumpaHeltal(2, 30, 0);
    // The rate only serves to give a plausible interest; neither question nor solution shows it.
    const long long sats = SlumpaHeltal(3, 12, 0);
    const QString han = Pronomen(SlumpaHeltal(1, 2, 0));
    // The loan is a multiple of 1000, so the division by 100 leaves no remainder: 7000 kr at 4 %
    // gives 28000 / 100 = 280 kr.
    const long long ränta = lån * sats / 100;
    const long long totalt = lån + ränta;
    const QString fråga = Txt("En person har lånat #", lån, " kr.# Ett år senare betalar ", han, " tillbaka #", totalt,
                              " kr.# ", "Hur stor ränta betalade ", han, "? ");
    const QString svar = Txt("ÓSvar:Ò ", VersalFörst(han), " betalade #Ó", ränta, " krÒ# i ränta. ", "\n");
    const QString lösning =
        Txt("#", totalt, " kr - ##", lån, " kr = ##", ränta, " kr.# ", "\n", svar,
            "[Ränta är det belopp man får betala tillbaka extra ´´som tack´´ för att man fått låna pengar. (Eller "
            "det belopp man får tillbaka extra ´´som tack´´ för att man lånat ut pengar.)] ");
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

void frmPengar::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const long long lån = 1000LL * SlumpaHeltal(2, 30, 0);
    const long long sats = SlumpaHeltal(3, 12, 0);
    const long long ränta = lån * sats / 100;
    // A whole per cent is already a number of hundredths, so 4 is written as four hundredths
    // without any division. The quotient ränta / lån shown in the answer equals it exactly, as in
    // 280 / 7000.
    const QString faktor = Dec(sats, 2, 2, true);
    const QString fråga = Txt("En person betalar efter ett år #", ränta, " kr# i ränta på det lånade kapitalet #", lån,
                              " kr.#  ", NyRad(), "A/ Vad menas med räntesats? ", NyRad(),
                              "B/ Beräkna räntesatsen i denna uppgift. ", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò ",
            "ÓA/Ò Med räntesats menas hur många procent räntan är av det lånade kapitalet, om det varit utlånat i "
            "ett år. ",
            NyRad(), "#", ränta, " / ", lån, " = ", faktor, "# ", "\n", "#", faktor, " = ", sats, "%# ", "\n",
            "ÓB/Ò Räntesatsen var #Ó", sats, "%Ò.# ", "\n");
    // The answer text already holds the definition and the calculation, so it serves as the
    // solution too.
    SkrivUppgift(Nr, fråga, svar, svar, 3, 19);
}

void frmPengar::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    const long long lån = 1000LL * SlumpaHeltal(2, 30, 0);
    const long long sats = SlumpaHeltal(3, 12, 0);
    const long long ränta = lån * sats / 100;
    const QString faktor = Dec(sats, 2, 2, true);
    const QString fråga =
        Txt("Hur stor blir räntan på #", lån, " kr,# om beloppet lånas i ett år med räntesatsen #", sats, "%?# ");
    // Built before the solution, which ends with this same text, so the two cannot show different
    // amounts.
    const QString svar = Txt("ÓSvar:Ò Räntan blir #Ó", ränta, " krÒ.# ", "\n");
    const QString lösning =
        Txt("#", sats, "% = ", faktor, "# ", "\n", "#", faktor, " · ", lån, " = ##", ränta, "# ", "\n", svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 11);
}

// Shows the least a type consists of: the Huvud check and one SkrivUppgift call, here with empty
// texts. A type made from it needs its own header record and an entry in m_rutter.
void frmPengar::Nr99(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr99)) return;
    SkrivUppgift(Nr, QString(), QString(), QString(), 4, 18);
}

}  // namespace zok
