// The dispatcher of the clock topic, its figure bodies and the exercises on
// the clock itself: minutes in an hour (1-3), reading a clock (4-13),
// drawing and writing the time (14-23).

#include "topics/klockan/klockan.h"

#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/dispatcher.h"
#include "figures/utdiagram.h"
#include "topics/enheterblandade/enheterblandade.h"

namespace zok {

// Builds the routing table that ties exercise numbers to methods and figures, and writes the
// exercises that have a clock in them or ask about minutes in an hour. A numbered method passes
// its constant header to Huvud and goes on only when that returns true. It then calls one of three
// shared writers, which draw the time or the question row, build the texts and hand them to
// SkrivUppgift. For clock exercises the writer also stores an hour and minute string in the slot
// Plats(Nr), and the figure bodies later read that string back to draw the face or the display.
frmKlockan::frmKlockan() {
    // A type without figures ignores a figure request.
    m_figurBaraMedFigurmetod = true;
    using K = frmKlockan;
    const auto analog = Figur(this, &K::AnalogFigur);
    const auto digital = Figur(this, &K::DigitalFigur);
    const auto tom = Figur(this, &K::TomDisplay);
    // The order is what gives a method its number: metoder[nr - 1] becomes route nr, so a method
    // put in out of order would shift those after it.
    void (K::*metoder[])(Byte&, bool) = {
        &K::Nr1,  &K::Nr2,  &K::Nr3,  &K::Nr4,  &K::Nr5,  &K::Nr6,  &K::Nr7,  &K::Nr8,  &K::Nr9,
        &K::Nr10, &K::Nr11, &K::Nr12, &K::Nr13, &K::Nr14, &K::Nr15, &K::Nr16, &K::Nr17, &K::Nr18,
        &K::Nr19, &K::Nr20, &K::Nr21, &K::Nr22, &K::Nr23, &K::Nr24, &K::Nr25, &K::Nr26, &K::Nr27,
        &K::Nr28, &K::Nr29, &K::Nr30, &K::Nr31, &K::Nr32, &K::Nr33, &K::Nr34, &K::Nr35, &K::Nr36,
        &K::Nr37, &K::Nr38, &K::Nr39, &K::Nr40, &K::Nr41, &K::Nr42, &K::Nr43};
    // The bound must equal the length of the table above. Nothing ties the two together, so a
    // shorter table would be read past its end.
    for (int nr = 1; nr <= 43; ++nr) {
        Rutt r{nr, Metod(this, metoder[nr - 1])};
        // Question and answer show the same face here, since SkrivAvläsning stores the same string
        // for both.
        if (nr >= 4 && nr <= 8) r.fråga = r.svar = analog;
        if (nr >= 9 && nr <= 13) r.fråga = digital;   // no answer figure
        // The same body serves both sides, but the strings differ: the question gets -1£-1 for a
        // face without hands, and the answer gets the drawn time.
        if (nr >= 14 && nr <= 18) r.fråga = r.svar = analog;
        // The comma operator puts both assignments under the if. Replacing it with a semicolon
        // would give every route from 1 to 43 a digital answer figure.
        if (nr >= 19 && nr <= 23) r.fråga = tom, r.svar = digital;
        m_rutter.Lägg(std::move(r));
    }
    // Exercise 44 is the mixed-units topic's exercise 8 (the slot still
    // belongs to this topic).
    m_rutter.Lägg(Rutt{44, [](Byte& nr, bool kort) { Generator<frmEnheterBlandade>().Nr8(nr, kort); }});
}


void frmKlockan::Nr44(Byte& Nr, bool Kort) { Generator<frmEnheterBlandade>().Nr9(Nr, Kort); }

// Positions in the parameter count from 1, hour first. "7£25" gives hour 7 and minute 25, and
// "-1£-1" passes -1 for both hands.
void frmKlockan::AnalogFigur(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    UtDiagram().KlockaA(Bredd, d.TalSomHeltal(1), d.TalSomHeltal(2), false, 0, 0, 0, 0);
}

// Reads the string in the same order as the analogue face, but the hour may run to 23, so "14£35"
// is shown as a 24-hour time.
void frmKlockan::DigitalFigur(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    UtDiagram().KlockaD(Bredd, d.TalSomHeltal(1), d.TalSomHeltal(2));
}

// The parameter is ignored and the blanks are passed directly, which is why exercises 19-23 store
// no question parameter.
void frmKlockan::TomDisplay(Byte, const QString&, float Bredd) { UtDiagram().KlockaD(Bredd, -1, -1); }

namespace {

// Handed to Sök together with a difficulty and a string of letters in each header below.
// tidsenheter.cpp has its own copy with the same contents, so a change here does not reach
// exercises 24-43.
constexpr const char* kNivåer = "213styYS";

// ---- 1 to 3: minutes in an hour ---------------------------------------------

struct Minutfråga {
    // The literal is UTF-8 with Swedish letters and is converted with QString::fromUtf8 where it
    // is used.
    const char* fråga;
    // Holds the sentence without its "Svar:" lead, which SkrivMinutfråga puts in front.
    const char* svar;
};
// The order is part of the contract: rows 1-2 belong to exercise 1, rows 3-5 to exercise 2 and
// rows 6-8 to exercise 3. Adding or moving a row means changing the ranges passed by those
// methods. The last three answers pass an hour: 60 + 15 = 75, 60 + 30 = 90 and 60 + 45 = 105.
constexpr Minutfråga kMinutfrågor[] = {
    {"Hur många minuter går det på en timme? ", "Det går Ó60 minuterÒ på en timme. "},
    {"Hur många timmar är 60 minuter? ", "60 minuter är Óen timmeÒ. "},
    {"Hur många minuter är ´´en kvart´´? ", "En kvart är Ó15 minuterÒ. "},
    {"Hur många minuter är ´´en halv timme´´? ", "En halv timme är Ó30 minuterÒ. "},
    {"Hur många minuter är ´´tre kvart´´? ", "Tre kvart är Ó45 minuterÒ. "},
    {"Hur många minuter är ´´en timme och en kvart´´? ", "En timme och en kvart är Ó75 minuterÒ. "},
    {"Hur många minuter är ´´en och en halv timme´´? ", "En och en halv timme är Ó90 minuterÒ. "},
    {"Hur många minuter är ´´en timme och tre kvart´´? ", "En timme och tre kvart är Ó105 minuterÒ. "},
};

// Picks one row at random from låg to hög, both included and counted from 1. The caller must keep
// the range within 1-8, as the index is not checked.
void SkrivMinutfråga(Byte Nr, int låg, int hög) {
    const int k = SH(låg, hög);   // 1..8 over the three exercises
    const Minutfråga& m = kMinutfrågor[k - 1];
    const QString svar = Txt("ÓSvar:Ò ", m.svar);
    // The same text goes in as solution and as answer, since there is no working to show.
    SkrivUppgift(Nr, QString::fromUtf8(m.fråga), svar, svar, 0, 11);
}

// Shared by exercises 2 and 3, so it lists the rows of both. Exercise 2 draws from the first three
// parts named and exercise 3 from the last three.
constexpr const char* kDelarAvTimmen =
    "Slumpvis fråga om antal minuter på en kvart/ en halv timme/ tre kvart/ en timme och en kvart/ en och en "
    "halv timme/ en timme och trekvart ";

constexpr Uppgiftshuvud kNr1{70, "1 timme = 60 minuter", Sök(kNivåer, 2, "BTDE"), false,
                             "Slumpvis fråga om antal minuter på en timme eller hur många timmar 60 minuter är. "};
constexpr Uppgiftshuvud kNr2{70, "´´kvart´´, ´´halvtimme´´, ´´tre kvart´´ ", Sök(kNivåer, 3, "CDE"), false,
                             kDelarAvTimmen};
constexpr Uppgiftshuvud kNr3{70, "´´en timme och en kvart/tre kvart´´   ", Sök(kNivåer, 4, "CDE"), true,
                             kDelarAvTimmen};

// ---- the clock exercises ----------------------------------------------------

enum class Nivå { HelaTimmar, HelaKvartar, FemMinuter, EnstakaMinuter, Fri };

// The minute by the level of the exercise; drawn before the hour.
int DraMinut(Nivå n) {
    // Starts at 0 so that the return after the switch has a defined value. Each level in the enum
    // leaves from inside the switch.
    int m = 0;
    switch (n) {
    // Returns without drawing, so this level takes one random number fewer than the others.
    case Nivå::HelaTimmar: return 0;
    // Gives 15, 30 or 45. Zero is left out because whole hours have their own level.
    case Nivå::HelaKvartar: return 15 * SH(1, 3);
    case Nivå::FemMinuter:
        // Redraws until the minute is no quarter. Of 5, 10, ... 55 this leaves 5, 10, 20, 25, 35,
        // 40, 50 and 55, so the level never overlaps whole hours or quarters.
        do m = 5 * SH(1, 11);
        while (m % 15 == 0);
        return m;
    case Nivå::EnstakaMinuter:
        // Redraws past multiples of 5, which leaves 48 of the 59 values, for example 17 or 43.
        do m = SH(1, 59);
        while (m % 5 == 0);
        return m;
    // The one level that can land on any minute, including 0 and the quarters.
    case Nivå::Fri: return SH(0, 59);
    }
    return m;
}

// The numbers are not padded: five past nine becomes "9£5". The figure bodies read by position, so
// the hour must come first.
QString Klocksträng(int timme, int minut) { return Txt(timme, "£", minut); }

// Reading: an analogue face (hours 0-11) or a digital display (0-23).
void SkrivAvläsning(Byte Nr, Nivå nivå, bool digital) {
    // The minute is drawn before the hour. Swapping the two would turn the same random sequence
    // into other times.
    const int minut = DraMinut(nivå);
    const int timme = SH(0, digital ? 23 : 11);
    // The two kinds of clock use different wording functions. The display's hour can be 13 or
    // more, while the face stays within 0-11.
    const QString tid = digital ? KlockslagTillText(timme, minut) : KlockslagText(timme, minut);
    const QString svar = Txt("ÓSvar:Ò Klockan är Ó", tid, ".Ò ");
    // Must be a reference: with a copy, the figure strings set below would never reach the slot.
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Klocksträng(timme, minut);
    // A digital reading has no answer figure in the routing table, so its answer parameter is left
    // alone.
    if (!digital) p.FigurParameterSvar = p.FigurParameter;
    SkrivUppgift(Nr,
                 digital ? QStringLiteral("Vad säger man att klockan är, om en digital klocka visar den här tiden? ")
                         : QStringLiteral("Vad visar den här klockan? "),
                 svar, svar, 0, 11);
}

// Drawing the hands on an empty face, or writing the time of a display.
void SkrivRitaTiden(Byte Nr, Nivå nivå, bool digital, bool medParentes, const char* svarsslut) {
    const int minut = DraMinut(nivå);
    const int timme = SH(0, digital ? 23 : 11);
    // medParentes matters for the analogue wording alone. The digital branch passes false whatever
    // the caller gave.
    const QString tid = digital ? KlockslagTillText(timme, minut, false) : KlockslagText(timme, minut, medParentes);
    const QString fråga = digital ? Txt("Hur visar en digital klocka att klockan är ", tid, ". ")
                                  : Txt("Rita hur en analog klocka ser ut, om klockan är ", tid, ". ");
    // svarsslut lets the caller choose how the sentence ends before the answer figure that follows
    // it.
    const QString svar = Txt("ÓSvar:Ò Klockan är ", tid, svarsslut, NyRad());
    Uppgiftsplats& p = Plats(Nr);
    // Minus one in both places leaves the hands out, so the pupil gets an empty face. The digital
    // question needs no string because TomDisplay ignores it.
    if (!digital) p.FigurParameter = QStringLiteral("-1£-1");
    // Set for both kinds, as both have an answer figure. A drawn 14 and 35 are stored as "14£35".
    p.FigurParameterSvar = Klocksträng(timme, minut);
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

// The two closing flags agree with the routing table: both are true for exercises with a question
// figure and an answer figure. Keep them in step if a route changes.
constexpr Uppgiftshuvud Klockhuvud(Långt version, const char* rubrik, int svårighet, const char* beskrivning) {
    return {version, rubrik, Sök(kNivåer, svårighet, "C"), false, beskrivning, true, true};
}
// For the digital readings 9-13, where the last flag is false to match the missing answer figure.
// Version and difficulty are fixed, so only the texts vary.
constexpr Uppgiftshuvud Digitalhuvud(const char* rubrik, const char* beskrivning) {
    return {61, rubrik, Sök(kNivåer, 4, "C"), false, beskrivning, true, false};
}

// The text promises a limit on the minutes that is enforced elsewhere, by the Nivå that the method
// passes. Header and level must be changed together, here and for the headers that follow.
constexpr Uppgiftshuvud kNr4 = Klockhuvud(61, "Analog klocka - hela timmar ", 2,
                                          "Avläsning av en analog klocka. Endast hela timmar. ");
constexpr Uppgiftshuvud kNr5 = Klockhuvud(61, "Analog klocka ´´hela kvartar´´ ", 3,
                                          "Avläsning av en analog klocka. Endast Kvart över, Halv eller Kvart i. ");
constexpr Uppgiftshuvud kNr6 =
    Klockhuvud(61, "Analog klocka - ´´5-minutersavläsning´´ ", 3,
               "Avläsning av en analog klocka.  Endast minuttal delbara med 5. Ej Hel, Kvart över, Halv eller "
               "Kvart i. ");
constexpr Uppgiftshuvud kNr7 = Klockhuvud(61, "Analog klocka - ´´enstaka minutrar´´ ", 4,
                                          "Avläsning av en analog klocka. Endast minutrar, som inte är multiplar "
                                          "av 5.  ");
constexpr Uppgiftshuvud kNr8 = Klockhuvud(61, "Analog klocka - helt slumpad tid", 4,
                                          "Avläsning av en analog klocka där tiden slumpas fritt.  ");
constexpr Uppgiftshuvud kNr9 =
    Digitalhuvud("Digital klocka - hela timmar", "Avläsning av en digital klocka. Endast hela timmar. ");
constexpr Uppgiftshuvud kNr10 = Digitalhuvud("Digital klocka - ´´hela kvartar´´",
                                             "Avläsning av en digital klocka. Endast Kvart över, Halv eller Kvart "
                                             "i. ");
constexpr Uppgiftshuvud kNr11 =
    Digitalhuvud("Digital klocka - ´´5-minutersavläsning´´ ",
                 "Avläsning av en digital klocka.  Endast minuttal delbara med 5. Ej Hel, Kvart över, Halv eller "
                 "Kvart i. ");
constexpr Uppgiftshuvud kNr12 = Digitalhuvud("Digital klocka - ´´enstaka minutrar´´ ",
                                             "Avläsning av en digital klocka. Endast minutrar, som inte är "
                                             "multiplar av 5.  ");
constexpr Uppgiftshuvud kNr13 = Digitalhuvud("Digital klocka - helt slumpad tid",
                                             "Avläsning av en digital klocka där slumpade tiden inte styrs alls.  ");

constexpr Uppgiftshuvud kNr14 = Klockhuvud(61, "Analog klocka - hela timmar ", 3,
                                           "Klocka utan visare. Angiven tid skall ritas på klockan. Endast hela "
                                           "timmar. ");
constexpr Uppgiftshuvud kNr15 = Klockhuvud(61, "Analog klocka  ´´hela kvartar´´ ", 3,
                                           "Klocka utan visare. Angiven tid skall ritas på klockan. Endast Kvart "
                                           "över, Halv eller Kvart i. ");
constexpr Uppgiftshuvud kNr16 = Klockhuvud(61, "Analog klocka - ´´5-minutersintervaller´´ ", 3,
                                           "Klocka utan visare. Angiven tid skall ritas på klockan. Endast minuttal "
                                           "delbara med 5. Ej Hel, Kvart över, Halv eller Kvart i. ");
constexpr Uppgiftshuvud kNr17 = Klockhuvud(61, "Analog klocka - ´´enstaka minutrar´´ ", 3,
                                           "Klocka utan visare. Angiven tid skall ritas på klockan. Endast "
                                           "minutrar, som inte är multiplar av 5.  ");
constexpr Uppgiftshuvud kNr18 = Klockhuvud(61, "Analog klocka - helt slumpad tid", 3,
                                           "Rita angiven tid på en analog klocka där slumpade tiden inte styrs "
                                           "alls.  ");
// Although these concern a digital clock they use Klockhuvud, because the filled display is shown
// as the answer figure.
constexpr Uppgiftshuvud kNr19 = Klockhuvud(61, "Digital klocka - hela timmar", 4,
                                           "Skriv hur en digital klocka visar en angiven tidpunkt. Endast hela "
                                           "timmar. ");
constexpr Uppgiftshuvud kNr20 = Klockhuvud(61, "Digital klocka - ´´hela kvartar´´", 4,
                                           "Skriv hur en digital klocka visar en angiven tidpunkt. Endast Kvart "
                                           "över, Halv eller Kvart i. ");
constexpr Uppgiftshuvud kNr21 = Klockhuvud(61, "Digital klocka - ´´5-minutersintervaller´´ ", 5,
                                           "Skriv hur en digital klocka visar en angiven tidpunkt. Endast minuttal "
                                           "delbara med 5. Ej Hel, Kvart över, Halv eller Kvart i. ");
constexpr Uppgiftshuvud kNr22 = Klockhuvud(61, "Digital klocka - ´´enstaka minutrar´´ ", 5,
                                           "Skriv hur en digital klocka visar en angiven tidpunkt. Endast "
                                           "minutrar, som inte är multiplar av 5.  ");
constexpr Uppgiftshuvud kNr23 = Klockhuvud(61, "Digital klocka - helt slumpad tid", 5,
                                           "Skriv hur en digital klocka visar en angiven tidpunkt. Slumpade tiden "
                                           "styrs inte alls.  ");

}  // namespace

// When Huvud returns false nothing is drawn or written. The same guard opens the methods below.
void frmKlockan::Nr1(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr1)) SkrivMinutfråga(Nr, 1, 2);
}
void frmKlockan::Nr2(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr2)) SkrivMinutfråga(Nr, 3, 5);
}
void frmKlockan::Nr3(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr3)) SkrivMinutfråga(Nr, 6, 8);
}

// Exercises 4-8 differ in header and level alone. The false picks the analogue face and hours
// 0-11.
void frmKlockan::Nr4(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr4)) SkrivAvläsning(Nr, Nivå::HelaTimmar, false);
}
void frmKlockan::Nr5(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr5)) SkrivAvläsning(Nr, Nivå::HelaKvartar, false);
}
void frmKlockan::Nr6(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr6)) SkrivAvläsning(Nr, Nivå::FemMinuter, false);
}
void frmKlockan::Nr7(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr7)) SkrivAvläsning(Nr, Nivå::EnstakaMinuter, false);
}
void frmKlockan::Nr8(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr8)) SkrivAvläsning(Nr, Nivå::Fri, false);
}
// From here to 13 the levels repeat in the same order, with true for the digital display and hours
// 0-23.
void frmKlockan::Nr9(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr9)) SkrivAvläsning(Nr, Nivå::HelaTimmar, true);
}
void frmKlockan::Nr10(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr10)) SkrivAvläsning(Nr, Nivå::HelaKvartar, true);
}
void frmKlockan::Nr11(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr11)) SkrivAvläsning(Nr, Nivå::FemMinuter, true);
}
void frmKlockan::Nr12(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr12)) SkrivAvläsning(Nr, Nivå::EnstakaMinuter, true);
}
void frmKlockan::Nr13(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr13)) SkrivAvläsning(Nr, Nivå::Fri, true);
}

// Whole hours and quarters pass true for medParentes. The analogue exercises from 16 on pass
// false.
void frmKlockan::Nr14(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr14)) SkrivRitaTiden(Nr, Nivå::HelaTimmar, false, true, ". ");
}
void frmKlockan::Nr15(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr15)) SkrivRitaTiden(Nr, Nivå::HelaKvartar, false, true, ": ");
}
void frmKlockan::Nr16(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr16)) SkrivRitaTiden(Nr, Nivå::FemMinuter, false, false, ": ");
}
void frmKlockan::Nr17(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr17)) SkrivRitaTiden(Nr, Nivå::EnstakaMinuter, false, false, ": ");
}
void frmKlockan::Nr18(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr18)) SkrivRitaTiden(Nr, Nivå::Fri, false, false, ": ");
}
// The first flag is now true for digital, so the second one has no effect on the text in 19-23.
void frmKlockan::Nr19(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr19)) SkrivRitaTiden(Nr, Nivå::HelaTimmar, true, false, ": ");
}
void frmKlockan::Nr20(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr20)) SkrivRitaTiden(Nr, Nivå::HelaKvartar, true, false, ": ");
}
void frmKlockan::Nr21(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr21)) SkrivRitaTiden(Nr, Nivå::FemMinuter, true, false, ": ");
}
void frmKlockan::Nr22(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr22)) SkrivRitaTiden(Nr, Nivå::EnstakaMinuter, true, false, ": ");
}
void frmKlockan::Nr23(Byte& Nr, bool Kort) {
    if (Huvud(Nr, Kort, kNr23)) SkrivRitaTiden(Nr, Nivå::Fri, true, false, ": ");
}

}  // namespace zok
