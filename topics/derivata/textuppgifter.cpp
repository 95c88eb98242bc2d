// Types 16 and 17: word problems on the average rate of change. A quantity
// is given at two times; the difference quotient is computed, shown to two
// significant figures ("Ã" where that rounds it) and read in the scenario.
// Type 16's quantities grow, type 17's fall. Values in single precision.

#include "topics/derivata/derivata.h"
#include "topics/derivata/derivata_intern.h"

#include "core/markup.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <cmath>

namespace zok {

namespace {

// The drawn times and the quantity at each, with the quotient's texts.
struct Förlopp {
    long t1 = 0, t2 = 0;
    // Rita fills y1 and y2 with values its model has already rounded; q, Q2 and tecken are not set
    // until Kvot has run.
    Enkel y1 = 0, y2 = 0, q = 0;
    QString Q2, tecken;

    QString T1() const { return Txt(t1); }
    QString T2() const { return Txt(t2); }
    QString Y1() const { return TalTillSträng(y1, 0, false); }
    QString Y2() const { return TalTillSträng(y2, 0, false); }
};

// Whole numbers for the text; a value exactly halfway goes to the even neighbour in the default
// rounding mode.
Enkel Hel(Enkel v) { return std::nearbyint(v); }
// Two significant figures means whole hundreds here, as the two population models stay between
// about 1800 and 8400 for the times drawn.
Enkel Befolkning(Enkel v) { return static_cast<Enkel>(AvrundaGällande(v, 2)); }

// Draws the first time and then a gap, so t2 is later than t1 as long as dtLåg is at least 1; Kvot
// divides by that gap. The model does its own rounding, which means the quotient is later formed
// from the same numbers the reader sees and can be checked by hand.
template <class Modell>
Förlopp Rita(long t1Låg, long t1Hög, long dtLåg, long dtHög, Modell modell) {
    Förlopp f;
    f.t1 = SH(t1Låg, t1Hög);
    f.t2 = f.t1 + SH(dtLåg, dtHög);
    f.y1 = modell(Enkel(f.t1));
    f.y2 = modell(Enkel(f.t2));
    return f;
}

// Must run after Rita, and after any exchange of y1 and y2, but before the texts that use Q2,
// tecken or q.
void Kvot(Förlopp& f) {
    f.q = (f.y2 - f.y1) / Enkel(f.t2 - f.t1);
    f.Q2 = TillGällande(f.q, 2);
    // The comparison is made with four figures rather than with q itself, so that the small error
    // of a single precision quotient does not count as rounding. 20/3 gives 6.7 against 6.667 and
    // the approximate sign; 13/2 gives 6.5 both times and an equals sign.
    f.tecken = AvrundaGällande(f.q, 2) != AvrundaGällande(f.q, 4) ? QStringLiteral(" Ã ") : QStringLiteral(" = ");
}

// The equation row: the quotient, its value and its unit.
QString Ekvationsrad(const Förlopp& f, const char* täljare, const char* nämnare) {
    // The later value and time come first, as in Kvot, so the sign of the printed value matches
    // the row. The units are read as UTF-8 since some contain Swedish letters.
    return Txt("#ß", f.Y2(), " - ", f.Y1(), "÷", f.T2(), " - ", f.T1(), "¶ ", f.tecken,
               TalTillSträng(AvrundaGällande(f.q, 2), 2, false), " (enhet ",
               Bråk(QString::fromUtf8(täljare), QString::fromUtf8(nämnare)), ")# ", NyRad());
}

// The fall as a positive number.
QString Fall(const Förlopp& f) { return Taltext(std::fabs(static_cast<Enkel>(AvrundaGällande(f.q, 2)))); }

}  // namespace

constexpr Uppgiftshuvud kNr16 = {
    .version = 70,
    .rubrik = "Textuppg  Ber positiv diffkvot. Tolka",
    .sökmärken = Sök("EN", 3, "P"),
    .miniräknare = true,
    .beskrivning = "Slumpvis olika textuppgifter. Positiv förändring av sträcka / hastighet / antal / temperatur "
                   "beskrivs som funktion av tiden. Beräkna och tolka differenskvoten.  ",
};

void frmDerivata::Nr16(Byte& Nr, bool Kort) {
    // When Huvud returns false the method ends before anything is drawn or written.
    if (!Huvud(Nr, Kort, kNr16)) return;
    const int s = SH(1, 4);
    Förlopp f;
    QString mening, rad, svar;
    switch (s) {
    case 1:
        // Distance fallen, 4.9t² damped by 5 % for each second. At 2 and 4 seconds it gives 18 and
        // 64 metres, so the quotient is 46/2 = 23 m/s.
        f = Rita(2, 6, 2, 5, [](Enkel t) { return Hel(4.9f * t * t * std::pow(0.95f, t)); });
        Kvot(f);
        mening = Txt("Ett föremål, som släpps från hög höjd (med luftmotstånd), har efter ", f.T1(),
                     " sekunder fallit ungefär ", f.Y1(), " meter ", " och efter ", f.T2(), " sekunder ungefär ",
                     f.Y2(), " meter. ");
        rad = Ekvationsrad(f, "meter", "sekund");
        svar = Txt("ÓSvar: ", "Differenskvoten, Ã #", f.Q2, " m/sÒ,# innebär här Óföremålets genomsnittliga ",
                   "hastighet i intervalletÒ ", " mellan ", f.T1(), " sekunder och ", f.T2(), " sekunder. ", NyRad());
        break;
    case 2:
        // This damped speed rises only until about 19.5 seconds. The latest time that can be drawn
        // is 6 + 5 = 11, which keeps the quotient positive; wider ranges could break that.
        f = Rita(2, 6, 2, 5, [](Enkel t) { return Hel(9.8f * t * std::pow(0.95f, t)); });
        Kvot(f);
        mening = Txt("Ett föremål, som släpps från hög höjd (med luftmotstånd), har efter ", f.T1(),
                     " sekunder hastigheten ungefär ", f.Y1(), " meter per sekund ", " och efter ", f.T2(),
                     " sekunder ungefär ", f.Y2(), " meter per sekund. ");
        rad = Ekvationsrad(f, "meter/sekund", "sekund");
        svar = Txt("ÓSvar:Ò ", "Differenskvoten innebär här föremålets genomsnittliga hastighetsökning i intervallet ",
                   " mellan ", f.T1(), " sekunder och ", f.T2(), " sekunder. ", NyRad(),
                   "ÓMedelaccelerationen i intervallet är Ã ", f.Q2, " m/sek²Ò ", NyRad());
        break;
    case 3:
        // Starts at 21 degrees for t = 0 and approaches 101 without reaching it; the times drawn
        // give values from about 36 to 75.
        f = Rita(2, 6, 2, 5, [](Enkel t) { return Hel(101.f - 80.f * std::pow(2.8f, -0.1f * t)); });
        Kvot(f);
        mening = Txt("En stor kastrull med vatten ställs för värmning på en spis. Efter ", f.T1(),
                     " minuter är temperaturen i vattnet ungefär ", f.Y1(), " grader ", " och efter ", f.T2(),
                     " minuter ungefär ", f.Y2(), " grader. ");
        rad = Ekvationsrad(f, "grader", "minut");
        svar = Txt("ÓSvar:Ò ", "ÓTemperaturen höjs i detta tidsintervall med i genomsnitt Ã ", f.Q2,
                   " grader/minut.Ò ", NyRad());
        break;
    default:
        // Growth of 7 % a year from 4000. Years 2 and 5 give 4600 and 5600, and 1000/3 is shown as
        // 330 with the approximate sign.
        f = Rita(2, 6, 2, 5, [](Enkel t) { return Befolkning(4000.f * std::pow(1.07f, t)); });
        Kvot(f);
        mening = Txt("En ort beräknas ha cirka ", f.Y1(), " innevånare om ", f.T1(), " år ", " och ungefär ", f.Y2(),
                     " om  ", f.T2(), " år. ");
        rad = Ekvationsrad(f, "innevånare", "år");
        svar = Txt("ÓSvar:Ò ", "ÓAntalet innevånare beräknas öka i detta tidsintervall med i genomsnitt Ã ", f.Q2,
                   " inv/år.Ò ", NyRad());
        break;
    }
    const QString fråga = Txt(mening, " Beräkna och tolka differenskvoten i detta exempel. ", NyRad());
    // The answer is embedded in the solution after the equation row, so a change to svar shows in
    // both.
    const QString lösning =
        Txt(rad, svar, NyRad(), "(Differenskvoten kallas även ÓförändringshastighetÒ.) ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 98);
}

constexpr Uppgiftshuvud kNr17 = {
    .version = 70,
    .rubrik = "Textuppg. Ber. neg. förändhast. Tolka",
    .sökmärken = Sök("EN", 5, "P"),
    .miniräknare = true,
    .beskrivning = "Slumpvis olika textuppgifter. Negativ förändring av sträcka / hastighet / antal / temperatur "
                   "beskrivs som funktion av tiden. Beräkna och tolka förändringshastigheten (differenskvoten).  ",
};

void frmDerivata::Nr17(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr17)) return;
    const int s = SH(1, 3);
    Förlopp f;
    QString mening, rader, svar;
    switch (s) {
    case 1:
        // The speed of the earlier time is the larger model value.
        f = Rita(2, 6, 2, 5, [](Enkel t) { return Hel(9.8f * t * std::pow(1.03f, t)); });
        // The model grows with time, so the values trade places to make the speed fall. It has to
        // happen before Kvot, or the quotient would come out positive: times 2 and 5 give 21 and
        // 57, and after the exchange (21 - 57)/3 = -12.
        std::swap(f.y1, f.y2);
        Kvot(f);
        mening = Txt("En kula, som skjuts rakt upp till hög höjd, har efter ", f.T1(), " sekunder hastigheten uppåt ",
                     "ungefär ", f.Y1(), " meter per sekund. ", " Efter ", f.T2(),
                     " sekunder har hastigheten uppåt minskat till ungefär ", f.Y2(), " meter per sekund. ");
        // This case writes its own answer inside the solution, with an explanation around it,
        // instead of embedding svar as the other two do. Changes to the wording are therefore
        // needed in both places. Q2 keeps its minus sign, since the acceleration itself is
        // negative.
        rader = Txt(Ekvationsrad(f, "meter/sekund", "sekund"),
                    "[Förändringshastigheten innebär här föremålets genomsnittliga hastighetsminskning per sekund ",
                    "(negativ acceleration) i intervallet ", " mellan ", f.T1(), " sekunder och ", f.T2(),
                    " sekunder.] ", NyRad(), "ÓSvar: ", "Medelaccelerationen i intervallet är Ã ", f.Q2, " m/sek²Ò ",
                    NyRad(), "(Negativ acceleration kan också kallas retardation. ) ", NyRad());
        svar = Txt("ÓSvar:Ò ", "Medelaccelerationen i intervallet är Ã ", f.Q2, " m/sek²Ò ", NyRad());
        break;
    case 2:
        // Cooling from 100 degrees towards 0, with longer times than the other cases because it is
        // slow. Minutes 10 and 20 give 62 and 39 degrees: the row shows -2.3, and the sentence
        // says the temperature is lowered by 2.3.
        f = Rita(5, 15, 5, 20, [](Enkel t) { return Hel(100.f * std::pow(2.8f, -0.046f * t)); });
        Kvot(f);
        mening = Txt("En kastrull med hett vatten ställs att svalna på en bänk. Efter ", f.T1(),
                     " minuter är temperaturen i vattnet ungefär ", f.Y1(), " grader ", " och efter ", f.T2(),
                     " minuter ungefär ", f.Y2(), " grader. ");
        svar = Txt("ÓSvar:Ò ", "ÓTemperaturen sänks i detta tidsintervall med i genomsnitt Ã ", Fall(f),
                   " grader/minut.Ò ", NyRad());
        rader = Txt(Ekvationsrad(f, "grader", "minut"), svar);
        break;
    default:
        // A loss of 7 % a year from 4000: years 2 and 4 give 3500 and 3000, a quotient of -250,
        // which the answer words as a decrease of 250.
        f = Rita(2, 6, 2, 5, [](Enkel t) { return Befolkning(4000.f * std::pow(0.93f, t)); });
        Kvot(f);
        mening = Txt("En ort beräknas ha cirka ", f.Y1(), " innevånare om ", f.T1(), " år ", " och ungefär ", f.Y2(),
                     " innevånare om  ", f.T2(), " år. ");
        svar = Txt("ÓSvar:Ò ", "ÓAntalet innevånare beräknas minska i detta tidsintervall med i genomsnitt Ã ",
                   Fall(f), " inv/år.Ò ", NyRad());
        rader = Txt(Ekvationsrad(f, "innevånare", "år"), svar);
        break;
    }
    const QString fråga = Txt(mening, " Beräkna och tolka förändringshastigheten i detta exempel. ", NyRad());
    // The reminder that the two terms mean the same is put in front of rader for all three
    // scenarios, and is not part of the short answer.
    const QString lösning = Txt("(Förändringshastighet = Differenskvot) ", NyRad(), rader);
    SkrivUppgift(Nr, fråga, lösning, svar, 1, 98);
}

}  // namespace zok
