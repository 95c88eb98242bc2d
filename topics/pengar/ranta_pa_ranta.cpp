// The interest inside a repaid sum and compound interest: what it means,
// a loan and savings growing year by year, and the starting amount found
// from the final one. Final amounts are exact to the öre, halves up.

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
using pengar::RäntaPåRäntaÖre;

namespace {

// Builds five exercises on repaid sums and on money that grows by a fixed rate year after year.
// Nr12 and Nr13 are one exercise in two wordings: each passes a Tillväxt record to SkrivTillväxt,
// which draws the numbers and writes the texts. Nr14 runs the same growth but asks for the start,
// Nr10 splits a one-year repayment into loan and interest, and Nr11 asks only for an explanation.
// The compound amounts come from RäntaPåRäntaÖre as öre and are turned into kronor text by Dec.
// Each public method asks Huvud first and stops if it says no.
constexpr Uppgiftshuvud kNr10{
    .version = 60,
    .rubrik = "Återbet.belopp o räntesats kända. Ränta? ",
    .sökmärken = Sök(kNivåer, 5, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna kapitalet om man vet återbetalningsbeloppet och räntesatsen. ",
};
// The one header here that leaves out miniräknare: the question asks for an explanation and needs
// no calculation.
constexpr Uppgiftshuvud kNr11{
    .version = 60,
    .rubrik = "Vad betyder ´´ränta på ränta´´?",
    .sökmärken = Sök(kNivåer, 6, "BT"),
    .beskrivning = "Enbart fråga på vad som menas med uttrycket ´´ränta på ränta´´. ",
};
constexpr Uppgiftshuvud kNr12{
    .version = 60,
    .rubrik = "Lån 400 kr, 4%, 3 år blir? ",
    .sökmärken = Sök("S3ystTYEN", 5, "M"),
    .miniräknare = true,
    .beskrivning = "Räkna ut kostnaden att återbetala ett lån med ränta på ränta? ",
};
constexpr Uppgiftshuvud kNr13{
    .version = 60,
    .rubrik = "In 400 kr, 4%, 3 år, Ut? ",
    .sökmärken = Sök("S3ystTYEN", 7, "M"),
    .miniräknare = true,
    .beskrivning = "Kapital som sitter på banken år efter år och samlar ´´ränta på ränta´´. ",
};
constexpr Uppgiftshuvud kNr14{
    .version = 60,
    .rubrik = "Ut 400 kr, 4%, 3 år, In? ",
    .sökmärken = Sök("S3ystTYEN", 7, "CR"),
    .miniräknare = true,
    .beskrivning = "Slutbeloppet, räntesatsen och tiden givna. Beräkna kapitalet vid starten. ",
};

// The texts that tell a loan's growth from savings' growth.
struct Tillväxt {
    // Bounds for the draws in SkrivTillväxt, the rate in per cent and the time in years. Keep
    // årFrån at 3 or more, since the solution writes out years one and two before the last.
    int satsFrån, satsTill, årFrån, årTill;
    // Chooses between the two question texts; the numbers don't depend on it.
    bool lån;
    const char* förstaÅret;
    const char* andraÅret;
    // Follows directly after the number of years, whose # was opened before the number, so this
    // text has to carry the closing mark.
    const char* nÅr;
    // Ends with an open # and Ó, which SkrivTillväxt closes after the amount.
    const char* svar;
};
// Filled by position, so the order must follow the fields of Tillväxt. A debt runs 3 to 10 years
// at up to 15 per cent.
constexpr Tillväxt kSkuld{3, 15, 3, 10, true, "(Efter ett år har skulden ökat till ",
                          "Efter två år har skulden ökat till ", " år# har skulden ökat till ",
                          "ÓSvar:Ò Kostnaden blir #Ó"};
// Savings run longer, 7 to 30 years, at no more than 8 per cent.
constexpr Tillväxt kSparande{3, 8, 7, 30, false, "(Efter ett år har beloppet ökat till ",
                             "Efter två år har beloppet ökat till ", " år# har beloppet ökat till ",
                             "ÓSvar:Ò På bankboken finns #Ó"};

// Takes Nr by value and does not call Huvud, so the caller must have done that first. The same
// random steps serve both records; only the bounds and the wording differ.
void SkrivTillväxt(Byte Nr, const Tillväxt& t, Byte skrivrader, Byte skärmFaktor) {
    const int p = SlumpaHeltal(t.satsFrån, t.satsTill, 0);
    const long long K = 100LL * SlumpaHeltal(10, 90, 0);
    const int n = SlumpaHeltal(t.årFrån, t.årTill, 0);
    const QString f = Dec(100 + p, 2, 2, true);
    // K is in kronor, p in per cent and n in years, while the result is in öre. For 2000 kr at 5
    // per cent over 3 years, 2000 · 1.05 · 1.05 · 1.05 = 2315.25 kr, which is 231525 öre.
    const QString B = Dec(RäntaPåRäntaÖre(K, p, n), 2, 2, true);
    const QString fråga =
        t.lån ? Txt("Hur stor blir kostnaden att efter #", n, " år# betala tillbaka ett lån på #", K, " kr# ",
                    " med ränta på ränta och med räntesatsen #", p, "%?# ")
              : Txt("Ett ´´bortglömt´´ belopp på en bankbok växer med ränta på ränta. Beloppet var från början #", K,
                    " kr.# ", "Hur stort belopp finns på bankboken efter #", n, " år,# om räntesatsen hela tiden varit #",
                    p, "%?# ");
    const QString svar = Txt(t.svar, B, " krÒ.# ", NyRad());
    // Shows the pattern before the formula: one factor after one year, two after two, and then the
    // power. The factor is 100 + p hundredths, so 5 per cent gives 1.05.
    QString lösning = Txt(t.förstaÅret, NyRad(), "#", K, "·", f, " kr.# ", NyRad(), t.andraÅret, NyRad(), "#", K,
                          "·", f, "·", f, " kr.# ", NyRad());
    // The dots stand for the years left out between the second and the last. With n = 3 nothing is
    // left out, so they are skipped; savings start at 7 years and do get them.
    if (n > 3) lösning += Txt("··· ", NyRad());
    lösning += Txt("Efter #", n, t.nÅr, NyRad(), "#", K, "·", f, "^", n, "» kr.# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, skrivrader, skärmFaktor);
}

}  // namespace

void frmPengar::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    const long long K = 1000LL * SlumpaHeltal(2, 30, 0);
    const long long p = SlumpaHeltal(3, 12, 0);
    // Even, since K is a multiple of 1000: 6000 at 5 per cent gives 300, and the repayment is
    // 6300.
    const long long R = K * p / 100;
    const long long A = K + R;
    const QString f = Dec(100 + p, 2, 2, true);
    const QString fråga = Txt("Ett lån återbetalas efter ett år med #", A,
                              " kr.# Beräkna  hur stor del av återbetalningen som är ränta om räntesatsen var ", p,
                              "%. ", "\n");
    const QString svar = Txt("ÓSvar:Ò Räntan utgjorde #Ó", R, " krÒ# av totala beloppet. ", "\n");
    // The loan is only a step on the way: 6300 / 1.05 = 6000, and then 6300 - 6000 = 300 is the
    // interest asked for.
    const QString lösning =
        Txt("Vid räntesatsen #", p, "%# är återbetalningsbeloppet #", 100 + p, "%# av lånebeloppet. ", "\n", "#",
            100 + p, "% = ", f, "# ", "\n", "(Det betyder att ", "\n", f, " · lånet = återbetalningsbeloppet. ", "\n",
            "Lånebeloppet fås alltså genom ", "\n", "Återbetalningsbeloppet / ", f, ".) ", "\n", "#", A, " / ", f,
            " = ##", K, "# ", "\n", "#", A, " - ", K, " = ", R, "# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 5, 17);
}

void frmPengar::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    // The years only colour the question, but the rate comes back in the answer, so both texts
    // must use the same p.
    const int n = SlumpaHeltal(2, 7, 0);
    const int p = SlumpaHeltal(3, 12, 0);
    const QString fråga = Txt("Ett lån skall efter ", TalTillText(n),
                              " år betalas tillbaka med ´´ränta på ränta´´ med räntesatsen #", p, "% .# ",
                              "Vad innebär uttrycket ´´ränta på ränta´´? ");
    const QString svar =
        Txt("ÓSvar:Ò Ett år efter det lånet tagits skall man betala #", p, "%# av lånet. ",
            "Gör man inte det ökar skulden med #", p, "%.# ",
            "Året därpå skall man alltså betala ränta både på lånet och räntan för föregående år osv... dvs Óränta "
            "även på gamla räntorÒ. ");
    // The explanation serves as both solution and short answer.
    SkrivUppgift(Nr, fråga, svar, svar, 0, 19);
}

void frmPengar::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    SkrivTillväxt(Nr, kSkuld, 4, 19);
}

void frmPengar::Nr13(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr13)) return;
    SkrivTillväxt(Nr, kSparande, 4, 18);
}

void frmPengar::Nr14(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr14)) return;
    const int p = SlumpaHeltal(3, 8, 0);
    // The starting amount is drawn and the final one computed from it, so the answer is a round
    // number known beforehand.
    const long long K = 100LL * SlumpaHeltal(20, 90, 0);
    const int n = SlumpaHeltal(7, 30, 0);
    QString L = SlumpaBokstav("x", "z", false);
    // The letter is drawn even when the flag replaces it with x, so the number of draws does not
    // depend on the flag.
    if (Flaggor().VanligaBeteckningar) L = QStringLiteral("x");
    const QString f = Dec(100 + p, 2, 2, true);
    const QString B = Dec(RäntaPåRäntaÖre(K, p, n), 2, 2, true);
    const QString fråga = Txt("Ett belopp har ökat med ränta på ränta i #", n, " år# till #", B, " kr.# ",
                              "Hur stort var beloppet från början? Räntesatsen har hela tiden varit #", p, "%?# ");
    // The answer says cirka because the final amount is rounded to the öre. 2000 kr at 5 per cent
    // over 7 years is shown as 2814.20, and dividing back gives slightly less than 2000.
    const QString svar = Txt("ÓSvar:Ò Från början var beloppet Ócirka #", K, " krÒ.# ", NyRad());
    // Sets up the growth with the unknown L, puts it equal to the final amount and divides both
    // sides by the power. The last line shows the fraction, and svar then gives K as drawn, not a
    // recomputed quotient.
    const QString lösning =
        Txt("Antag att beloppet från början var #", L, " kr.# ", NyRad(), "Belopp ", NyRad(), "(efter ett år  #", "#",
            L, "·", f, " kr# ", NyRad(), "Efter två år  ", "#", L, "·", f, "·", f, " kr)# ", NyRad(), "Efter ", n,
            " år  #", "#", L, "·", f, "^", n, "» kr# ", NyRad(), "Ekvation ", NyRad(), "#", L, "·", f, "^", n,
            "» = ", B, "# ", NyRad(), "Div. båda leden med ", f, "^", n, "» ", NyRad(), "#", L, " = ß", B, "÷", f,
            "^", n, "»¶# ", NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 17);
}

}  // namespace zok
