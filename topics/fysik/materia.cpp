// Star light, radioactive decay, electric power and Ohm's law, water
// molecules and density. Every row computes with the numbers it shows.

#include "topics/fysik/fysik.h"

#include "core/falt.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>

namespace zok {

using namespace fysik;

namespace {

// A power-of-ten text without its enclosing "#" marks.
QString Potens(double x, bool nollor) {
    // The cut is by position, not by content: one character goes at each end, so the formatted
    // text must carry a mark on both sides. The callers here then set their own "#" marks, which
    // lets one highlighted stretch cover both the number and its unit, as in Nr1's "AE #bort".
    const QString s = TillGrundPotensForm(x, 3, nollor);
    return s.mid(1, s.size() - 2);
}

// Empties both parameter fields of the slot, the one for the question figure and the one for the
// answer figure. Of the types here Nr1 calls it, just before its texts are written.
void TömFigurdata(Byte Nr) {
    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter.clear();
    p.FigurParameterSvar.clear();
}

}  // namespace

// --- Light from a star ---------------------------------------------------------

constexpr Uppgiftshuvud kNr1{
    .version = 181216,
    .rubrik = "När syns stjärnexplosionen ? ",
    .sökmärken = Sök("312styYSE", 9, "RK"),
    .miniräknare = true,
    .beskrivning = "Beräkna först ljusets hastighet utifrån tid baserad på jorddiameter. Beräkna sedan tiden för "
                   "ljuset att nå jorden från stjärnan. ",
};

// Picks a star, turns its tabulated travel time from minutes into hours, days and years, and
// writes question, working and answer. When Huvud returns false nothing after it runs, so the slot
// gets no new text from here.
void frmFysik::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    struct Stjärna {
        const char* namn;
        long long ae, minuter;
    };
    // minuter is ae multiplied by 8,31, the minutes light needs for 1 AE in the solution text:
    // 268300 · 8,31 = 2229573. The code does not derive it, so a changed distance needs a new
    // minute count, or the printed working no longer adds up.
    static constexpr std::array<Stjärna, 6> stjärnor{{{"Alfa Centauri", 268300, 2229573},
                                                       {"Barnards stjärna", 377100, 3133701},
                                                       {"Wolf 359", 492200, 4090182},
                                                       {"Lalande", 524300, 4356933},
                                                       {"Sirius", 542900, 4511499},
                                                       {"Luyten", 552000, 4587120}}};
    // The table index starts at 0, hence the minus one. The upper bound 6 must follow the size of
    // the table; at() throws on an index outside it.
    const Stjärna& s = stjärnor.at(static_cast<std::size_t>(SH(1, 6) - 1));
    const QString namn = QString::fromUtf8(s.namn);
    const QString avstånd = Potens(static_cast<double>(s.ae), true);
    // One text serves two lines of the solution, the length of 7,48 turns in metres and the speed
    // in m/s. They agree because the turns take one second: 7,48 · 40090000 m is about 2,999·10^8
    // m.
    const QString ljus = Potens(299900000, false);
    const QString fråga = Txt("Jordens radie är vid ekvatorn ungefär# ", Potens(6379000, false), " m.# ",
                              "Ljusets hastighet motsvarar ungefär 7,48 varv runt jorden vid ekvatorn på en sekund. ",
                              "En av våra närmaste stjärnor heter ", namn, " och ligger ungefär #", avstånd, "AE #bort. ",
                              "Sträckan 1 AE (Astronomisk Enhet) är cirka 149,6 miljoner km (jordens medelavstånd till "
                              "solen). ",
                              "Hur lång tid skulle det ta innan vi skulle se en jätteexplosion på ", namn, "? ", NyRad());
    // Each time is computed from the whole number the row above shows.
    const double timmar = std::round(static_cast<double>(s.minuter) / 60);
    // Days start from the hours already rounded, so a reader who divides the printed figures gets
    // the printed result. Alfa Centauri: 2229573 / 60 = 37159,55 becomes 37160 hours, and 37160 /
    // 24 = 1548,3 becomes 1548 days.
    const double dygn = std::round(timmar / 24);
    // Years stay unrounded here because they are shown twice, with two decimals in the working and
    // one in the answer. 1548 / 365 = 4,241 gives 4,24 and 4,2.
    const double år = dygn / 365;
    const QString n = NyRad();
    const QString lösning =
        Txt("Närmevärden ÓJordenÒ: ", n, "Diameter (d = 2·r) ", "#", Potens(12760000, false), "m# ", n,
            "Omkrets (þ·d) #", Potens(40090000, false), "m# ", n, "7,48 varv: #", ljus, "m# ", n, "ÓLjusetÒ: ", n,
            "Hastighet: #", ljus, " m/s# ", n, "Tid för ljuset färdas 1 AE: ", n,
            "#(t = ßs÷v¶)# #  ß1,496·10^11»÷2,999·10^8»¶ # ", n, "#0,4988·10^3» sek Ã 8,31 min # ", n, "Tid från ",
            namn, ": ", n, "8,31·", avstånd, " min ", n, s.minuter, " min ", n, TalTillSträng(timmar, 0), " tim ", n,
            TalTillSträng(dygn, 0), " dygn ", n, TalTillSträng(år, 2, true), " år ", n);
    const QString svar = Txt("ÓSvar:Ò Det tar ungefär #", TalTillSträng(år, 1, true), " år.# ", n);
    // Done before SkrivUppgift, so that figure parameters already in the slot do not stay beside a
    // text that has no use for them.
    TömFigurdata(Nr);
    SkrivUppgift(Nr, fråga, Txt(lösning, n, svar), svar, 4, 18);
}

// --- Radioactive decay -----------------------------------------------------------

namespace {
// Each unit begins with a space, so callers put it straight after a number. The unit is wording
// only and no calculation depends on it. Call this once per exercise and reuse the string, as Nr2
// and Nr3 do, because a second call may choose another unit for the same half-life.
QString Tidsenhet() {
    static constexpr std::array<const char*, 5> enheter{" sekunder", " minuter", " timmar", " dagar", " år"};
    return QString::fromUtf8(enheter.at(static_cast<std::size_t>(SH(1, 5) - 1)));
}
}  // namespace

// Carries the title in two forms: rubrik in plain characters and listform with the index and
// exponent marks. Types with a listform start through HuvudMedListrubrik, the others here through
// Huvud.
constexpr Uppgiftshuvud kNr2{
    .version = 70,
    .rubrik = "Best. a i  m = M·a^t  given halver.tid. ",
    .sökmärken = Sök("E3sytYSTN", 7, "MP"),
    .miniräknare = true,
    .beskrivning = "Halveringstiden för ett radioaktivt preparat anges. Uppgiften är att beräkna konstanten a i "
                   "exponentialfunktionen.  ",
    .listform = {Listform::Slag::Inramad, "Best. a i  m = m¿o«· a^t»  given halver.tid. "},
};

// Solves a^T = 0,5 for the half-life T. The question and the working print T itself, while a
// appears only as the rounded text in the answer, so nothing further is computed from the rounded
// value.
void frmFysik::Nr2(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr2)) return;
    int T = 0;
    // Draws again until T is not a multiple of ten. This must come before the scaling below, which
    // makes T a multiple of ten on purpose.
    do T = SH(11, 90);
    while (T % 10 == 0);
    const QString enhet = Tidsenhet();
    // Widens the range with half-lives such as 37 turned into 370. Only values below 50 are
    // scaled, so T stays at 490 or less, and a scaled T is never a whole hundred since the loop
    // above removed the multiples of ten.
    if (T < 50 && SH(1, 2) == 1) T *= 10;
    // The 1.0 forces floating-point division; with integers 1 / T would be 0 and a would become 1.
    // Four figures are needed because a lies close to 1: T = 25 gives 0,9727 and T = 490 gives
    // 0,9986.
    const QString a = TillGällande(std::pow(0.5, 1.0 / T), 4);
    const QString n = NyRad();
    const QString fråga =
        Txt("Ett radioaktivt preparat sönderfaller exponentiellt. ",
            "Sönderfallet kan beskrivas med formeln #m = m¿0«·a^t»#, ", n,
            "där m är den del av startmängden m¿0«, som inte sönderfallit efter tiden t. ",
            "Beräkna konstanten a om preparatet har halveringstiden ", T, enhet, ". ", n,
            "(Halveringstiden är tiden det tar, tills hälften av den ", "urprungliga massan sönderfallit.) ", n);
    const QString lösning = Txt("Efter halveringstiden återstår 0,5m¿0« av ursprungliga m¿0«. ", n,
                                "#0,5m¿0« = m¿0«a^", T, "»# ", n, "(Båda leden divideras med m¿0«.) ", n,
                                "#0,5 = a^", T, "»# ", n, "#a = 0,5^1/", T, "»# ", n);
    const QString svar = Txt("ÓSvar:Ò ", "Konstanten #a är Óungefär ", a, " ", "Ò# ", n);
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 6, 67);
}

// The figures in the titles are a fixed sample for lists. The exercise itself uses other ranges,
// with half-lives from 11 and activities from 4100 Bq.
constexpr Uppgiftshuvud kNr3{
    .version = 70,
    .rubrik = "Nu 200Bq, Halver.tid 5år, Bq eft. 13år ? ",
    .sökmärken = Sök("E3sytYSTN", 8, "MPR"),
    .miniräknare = true,
    .beskrivning = "Givet ett radioaktivt preparats halveringstid och strålning nu. Fråga på hur stark strålningen "
                   "är vid en annan given tidpunkt. ",
    .listform = {Listform::Slag::Inramad, "Nu 200Bq, Halver.tid 5år, ?Bq eft. 13år "},
};

// Finds the yearly, daily or other unit's decay factor from the half-life and raises it to the
// elapsed time. Question, working and answer share the same S0, T, t and unit, and the result is
// computed from the factor as printed.
void frmFysik::Nr3(Byte& Nr, bool Kort) {
    if (!HuvudMedListrubrik(Nr, Kort, kNr3)) return;
    const QString enhet = Tidsenhet();
    int d = 0;
    do d = SH(41, 95);
    while (d % 10 == 0);
    // S0 runs from 4100 to 9500 in hundreds and is never a whole thousand, because the loop has
    // removed every d that is a multiple of ten.
    const int S0 = 100 * d;
    // The time t chosen next is either roughly 0,3 to 0,6 half-lives or more than two. With T = 20
    // that means 6 to 12 or 41 to 100, so t never equals T or 2·T, where plain halving would
    // answer the question.
    const int T = SH(11, 35);
    // Halves of 0,3·T and 0,6·T go to the even neighbour.
    const int t = SH(1, 2) == 1 ? SH(std::nearbyint(0.3 * T), std::nearbyint(0.6 * T)) : SH(2 * T + 1, 5 * T);
    // The constant is shown with six decimals, so that S computed from it
    // agrees with S0·0,5^(t/T) at two figures.
    const QString kt = TalTillSträng(std::pow(0.5, 1.0 / T), 6, true);
    // The numeric twin of kt. Six significant figures equal six decimals here because the factor
    // lies between 0,1 and 1: it is about 0,939 for T = 11 and 0,980 for T = 35. Change both
    // precisions together, or the printed factor and the one used will differ.
    const double k = AvrundaGällande(std::pow(0.5, 1.0 / T), 6);
    // With S0 = 4700, T = 20 and t = 50 the factor is 0,965936 and the product about 830,9, shown
    // as 830. The smallest result is about 4100 / 32 = 128, so a value rounded to two figures is a
    // whole number and needs no decimals.
    const QString S = TalTillSträng(AvrundaGällande(S0 * std::pow(k, t), 2), 0);
    const QString n = NyRad();
    const QString fråga =
        Txt("Strålningen från ett radioaktivt preparat kan anges i enheten Bequerel (Bq). ",
            "Med halveringstiden för preparatet menas hur lång tid det tar ", " innan strålningen minskat till hälften. ",
            n, " Vid en viss tidpunkt är strålningen från ett preparat #", S0, " Bq. # ", " Hur stark är strålningen ", t,
            enhet, " senare", ", om preparatet har halveringstiden #", T, enhet, "?# ", n);
    const QString lösning =
        Txt("Strålning avtar exponentiellt ", n, "#S = S¿o«·a^t»# ", n, "där S står för strålning. ",
            "Först beräknas konstanten a. ", n, "#0,5·S¿o« = So¿«·a^", T, "»# ", n, "#0,5 = a^", T, "»# ", n,
            "#a = 0,5^1/", T, "»# ", n, "a Ã ", kt, n, "Formeln vid denna halveringstid ", n, "#S Ã S¿0«·", kt, "^t»# ",
            n, "Strålning efter ", t, enhet, " ", n, "#S Ã ", S0, "·", kt, "^", t, "»# ", n, "#S Ã ", S, "#", n);
    const QString svar = Txt("ÓSvar:Ò Strålningen är ungefär #Ó", S, " Bq#Ò ", n);
    SkrivUppgift(Nr, fråga, lösning + svar, svar, 0, 75);
}

// --- Electricity -------------------------------------------------------------------

constexpr Uppgiftshuvud kNr4{
    .version = 200513,
    .rubrik = "Volt,  Watt, säkring, Effektformeln ",
    .sökmärken = Sök("312styYSE", 4, "C"),
    .miniräknare = true,
    .beskrivning = "Beräkna m.h.a. effektlagen (ges i uppgiften) högsta acceptabla effektmärkning för en kokplatta vid "
                   "given spänning och given märkning av säkringen till plattans uttag. ",
};

void frmFysik::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    const int nr = SH(1, 21);
    // One flag steers both the name and the later "hennes" or "hans", so the two agree in the
    // text.
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(nr, kvinna, false);
    const int U = 220 + 5 * SH(0, 4);
    const int I = 6 + 4 * SH(0, 1);
    const int P = U * I;
    // Dividing by 1000.0 keeps the fraction that integer division would drop. Two decimals lose
    // nothing as P ends in zero: 225 · 6 = 1350 W gives 1,35 kW.
    const QString kW = TalTillSträng(P / 1000.0, 2);
    const QString n = NyRad();
    const QString fråga =
        Txt(namn, " vill köpa en kokplatta till sin sommarstuga. ",
            "Plattan har en sladd med en ´´vanlig´´ stickpropp med två stift d.v.s. avsedd för ENFASSTRÖM. ", n,
            "Spänningen i ", kvinna ? "hennes" : "hans", " eluttag uppmättes till #", U, " V.# ", n,
            "Eluttaget är säkrat med en säkring märkt #", I, " A# ", n,
            "Hur stor effekt i kW kan plattan ha högst för att inte säkringen skall lösa ut? ", n, n);
    const QString lösning =
        Txt("[Effektlagen kan användas för att beräknas vilken effekt (P i watt) som förbrukar strömmen (I i ampere) "
            "vid spänningen (V i volt)]. ",
            n, "Effektlagen #P = U · I# ger : ", n, "#P = ", U, " · ", I, "# ", n, "P = ", P, " ", n,
            "ÓSvar: Ò Effekten skall vara Ólägre än ", kW, " kWÒ ", n);
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò Effekten skall vara Ólägre än ", kW, " kWÒ ", n), 4, 18);
}

constexpr Uppgiftshuvud kNr5{
    .version = 200305,
    .rubrik = "Spänning, Resistans, Ström, Ohms lag ",
    .sökmärken = Sök("312styYSE", 6, "C"),
    .miniräknare = true,
    .beskrivning = "Storheterna i Ohms lag samt själva lagen presenteras. Uppgift att beräkna resistansen vid givna "
                   "spänning och ström. ",
};

// Works backwards: a power is chosen first, the current follows from it, and the resistance is
// then computed from the voltage and current the question shows. With 12 V and q = 24 the current
// is 2 A and the resistance 6 ohm.
void frmFysik::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    static constexpr std::array<double, 6> spänning{1.5, 4.5, 6, 12, 20, 30};
    // This number selects both the voltage and the branch of the switch, so the order of the table
    // and the case labels must match. The default branch belongs to the sixth voltage, 30 V.
    const int fall = SH(1, 6);
    const int d = SH(3, 20);
    const double U = spänning.at(static_cast<std::size_t>(fall - 1));
    double q = 0;
    switch (fall) {
    case 1: q = d / 10.0; break;
    case 2: q = d / 5.0; break;
    case 3: q = d / 2.0; break;
    case 4: q = 2.0 * d; break;
    case 5: q = 3.0 * d; break;
    default: q = 4.0 * d; break;
    }
    // The current is the number the question shows; the quotient is taken
    // from it and rounded on its decimal text.
    const double I = G(q / U, 2);
    const double R1 = U / I;
    // The equals sign is used only when the quotient is unchanged by the rounding, as for 12 / 2 =
    // 6; otherwise the text gets the sign used here for approximate values.
    const QString tecken = ExaktLika(R1, G(R1, 4)) ? QStringLiteral(" = ") : QStringLiteral(" Ã ");
    const QString R = TillGällande(R1, 2);
    const QString n = NyRad();
    const QString fråga =
        Txt("A och B är poler på ett batteri. ",
            "Elektroner vill komma från ena polen till den andra. Det är spänning (U) mellan dem. Den kan mätas och "
            "anges i Volt. ",
            "Kopplar man något mellan kan det leda en elektrisk ström (I), som kan mätas och anges i Ampere. ",
            "Det man kopplar mellan kan ha olika resistans (hindra elektronerna olika mycket). Resistansen anges i ohm "
            "(´´åm´´). ",
            "Sambandet mellan dessa tre kallas Ohms lag och skrivs #U = I · R#. ", n,
            "Beräkna resistansen hos en glödlampa kopplad mellan polerna om spänningen är #", TalTillSträng(U, 1),
            " V# ", " och strömmen genom lampan är #", TalTillSträng(I, 3), " A# ", n);
    const QString u2 = TalTillSträng(U, 2), i2 = TalTillSträng(I, 2);
    const QString lösning =
        Txt("Sökta resistansen kallas x. ", "Ohms lag ger: ", n, "#", u2, " = ", i2, " · x# ", n, "#ß", u2, " ÷ ",
            i2, "¶ = x# ", n, TalTillSträng(R1, 3), tecken, " x ", n, "ÓSvar:Ò Resistansen är Ó#ungefär ", R,
            " Õ.#Ò ", n, "[Grekiska bokstaven omega (Õ) står i elläran för ohm.] ", n);
    SkrivUppgift(Nr, fråga, lösning, Txt("ÓSvar:Ò Resistansen är Ó#ungefär ", R, " Õ #Ò ", n), 4, 1);
}

// --- Water molecules -----------------------------------------------------------------

constexpr Uppgiftshuvud kNr9{
    .rubrik = "Ofattbart stora tal på jorden ",
    .sökmärken = Sök("3sytYSTEN", 7, "RK"),
    .miniräknare = true,
    .beskrivning = "Avogadros tal och mängd vatten på jorden givna. Några ml vatten späds ut i all värdens vatten. "
                   "Hur sprids det till varje liter överallt?   ",
};

// Compares the molecules in a small measure of water with all the litres on earth. Unlike the
// other types it calculates nothing at run time: the numbers come as finished text from the chosen
// table row.
void frmFysik::Nr9(Byte& Nr, bool Kort) {
    // This type leaves the slot's version stamp as it was.
    const Långt version = Plats(Nr).UppgiftVersion;
    // The result is kept in a variable so that the version stamp is put back before the early
    // return as well. Returning straight from the call would skip the restoring when Huvud says
    // stop.
    const bool vidare = Huvud(Nr, Kort, kNr9);
    Plats(Nr).UppgiftVersion = version;
    if (!vidare) return;
    struct Mått {
        const char *kort, *förklaring;
        int ml;
        const char *molekyler, *division, *perLiter, *antal, *namn;
    };
    // The texts in a row belong together and must be changed together with ml. For 15 ml: 15 ·
    // 6,02·10^23 / 18 = 5,02·10^23 molecules, divided by 1,4·10^21 litres is about 359, given as
    // 360. Starting from the rounded 3,34·10^22 per gram would give 5,01 instead of 5,02.
    static constexpr std::array<Mått, 4> mått{{
        {"krm", "(krm betyder kryddmått)", 1, "3,34·10^22»", "(3,34·10^22») / (1,4·10^21») Ã ", "2,4·10^1»", "24",
         "kryddmåttet"},
        {"tsk", "(tsk betyder tesked)", 5, "1,67·10^23»", "(1,67·10^23») / (1,4·10^21») Ã ", "1,2·10^2»", "120",
         "teskeden"},
        {"msk", "(msk betyder matsked)", 15, "5,02·10^23»", "(5,02·10^23») / (1,4·10^21») Ã ", "3,6·10^2»", "360",
         "matskeden"},
        {"kkp", "(kkp betyder kaffekopp)", 150, "5,02·10^24»", "(5,02·10^24») / (1,4·10^21») Ã ", "3,6·10^3»",
         "3600", "kaffekoppen"},
    }};
    const int m = SH(1, 4);
    const Mått& r = mått.at(static_cast<std::size_t>(m - 1));
    const QString n = NyRad();
    const QString fråga =
        Txt("Vatten passerar i kretslopp genom människor, djur, växter, regnmoln, snö, strömmar, o.s.v. ",
            "överallt på jorden. I kemin lär man sig att en ÓmolÒ vatten motsvarar 18 g vatten. ",
            " och inneåller 602 följt av 21 nollor vattenmolekyler (Avogadros tal). ",
            "Mängden vatten på jorden uppskattas till 14 följt av 20 nollor liter.", "Du släpper ner 1 ", r.kort, " (",
            r.ml,
            " ml) vatten i havet och väntar (milliontals? år) tills  kretsloppen fördelat dina molekyler jämnt.  ",
            " Är det rimligt att 1 liter vatten var som helst då kan innehålla någon molekyl från dem du släppte ner?  ",
            "(1 ml vatten väger 1 gram) ", r.förklaring, n);
    QString lösning = Txt("18 g vatten innehåller ", "6,02·10^23»", " vattenmolekyler ", n, "1 g vatten innehåller då ",
                          "3,34·10^22»", " vattenmolekyler ", n);
    // Row 1 is 1 ml, which weighs 1 g, and the line above already gives that count. Only the
    // larger measures need this extra step.
    if (m >= 2) lösning += Txt(r.ml, " g vatten innehåller ", r.molekyler, "vattenmolekyler ", n);
    lösning += Txt("Division med 1,4·10^21» ger antal per liter på jorden.", n, r.division, r.perLiter, n);
    const QString svar = Txt("ÓSvar: Ò Efter jämn fördelning blir det Ói genomsnitt ", r.antal,
                             " vattenmolekylerÒ från ", r.namn,
                             " Ói varje liter vatten på vilket ställe som helst på jordenÒ. ");
    // Fills the slot field by field where the other types call SkrivUppgift. The answer text
    // stands alone in Svarstext and again at the end of Lösningstext, so both come from the same
    // string.
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = fråga;
    p.Svarstext = svar + n;
    p.Lösningstext = Txt(lösning, svar, "Ò");
    p.Skrivrader = 4;
    p.SkärmFaktor = 14;
}

// --- Density -------------------------------------------------------------------------

constexpr Uppgiftshuvud kNr10{
    .version = 200415,
    .rubrik = "Bestäm densitet - Fysiklaboration  ",
    .sökmärken = Sök("321styYSE", 4, "PC"),
    .miniräknare = true,
    .beskrivning = "Givet densiteten för Pb, Fe, Sn, Cu och Al (i kg/m³). Volymen fås genom avläsning av ytans "
                   "stigning i ml vid sänkning av metallföremål i en mätcylinder. Vikten genom vägning. Vilken metall? ",
};

// Builds the readings from a chosen metal, then solves the exercise from the rounded readings as a
// reader would. For iron and 60,5 ml: 476,135 g is shown as 476,1, the quotient 7,869 as 7,9, and
// the density becomes 7900 kg/m³.
void frmFysik::Nr10(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr10)) return;
    struct Metall {
        const char* namn;
        int densitet;
    };
    // Densities are in kg/m³. They must stay distinct at one decimal in g/cm³, since the working
    // rounds to that: these five give 2,7, 11,3, 7,9, 9,0 and 7,3. The question lists every row in
    // this order.
    static constexpr std::array<Metall, 5> metaller{
        {{"aluminium", 2700}, {"bly", 11300}, {"järn", 7870}, {"koppar", 8960}, {"tenn", 7310}}};
    const int nr = SH(1, 21);
    const bool kvinna = SH(0, 1) == 1;
    const QString namn = Namn(nr, kvinna, false);
    const QString pronomen = kvinna ? QStringLiteral("hon") : QStringLiteral("han");
    const int V1 = SH(120, 140);
    // A double because half millilitres may be added. Volumes thus end in ,0 or ,5, and one
    // decimal shows them exactly.
    double dV = SH(55, 80);
    if (SH(1, 2) == 1) dV += 0.5;
    const int m = SH(1, 5);
    const Metall& metall = metaller.at(static_cast<std::size_t>(m - 1));
    const auto d1 = [](double x) { return TalTillSträng(x, 1, true); };
    // The mass and the density are the numbers shown, one decimal each.
    const double M = AvrundaGällande(dV * metall.densitet / 1000, 15);
    // Rounding happens in two steps, first the mass and then the quotient taken from that rounded
    // mass, so the printed division can be repeated by hand.
    const double Mv = Avrundat(M, 1);
    const double X = Avrundat(Mv / dV, 1);
    // Multiplying a one-decimal number by 1000 can leave binary noise in the last digits. Rounding
    // to 15 figures removes it, so the equality test in the solution text compares the intended
    // number.
    const double kgm3 = AvrundaGällande(X * 1000, 15);
    const QString n = NyRad();
    QString fråga = Txt(namn, " skall bestämma metallen i en målad metallbit. ", n, "På internet hittar ", pronomen,
                        " följande uppgifter på några metallers densiteter. ", n);
    for (const Metall& r : metaller)
        fråga += Txt(VersalFörst(QString::fromUtf8(r.namn)), " ", r.densitet, "  kg / m³ ", n);
    fråga += Txt(VersalFörst(pronomen), " häller vatten i en mätcylinder och läser av #", d1(V1), " ml.# ",
                 "Med metallbiten nedsänkt ökar det till #", d1(V1 + dV), " ml.# ", "En våg visar att biten väger #",
                 d1(Mv), " g.# ", "Vilken metall kommer ", namn, " sannolikt gissa på att det är i biten?Ò ", n);
    const QString lösning =
        Txt("ÒMetallbitens volym är differensen mellan cylinderavläsningarna alltså #", d1(dV), " ml# (= cm³).# ", n,
            "Varje cm³ av metallbiten väger: ", n, d1(Mv), " / ", d1(dV), " Ã ", d1(X), n, "Bitens densitet ", d1(X),
            " g/cm³ =  ", d1(X), "·1000000 / 1000 kg/m³ ", ExaktLika(kgm3, G(kgm3, 2)) ? Txt(" = ", n) : QStringLiteral(" Ã "),
            TillGällande(kgm3, 2), " kg/m³ ", n);
    // Kept without the "Svar" heading, which is added in both places where this sentence is used,
    // after the working and as the answer alone.
    const QString svar = Txt(namn, " svarar sannolikt att metallen är Ó", VersalFörst(QString::fromUtf8(metall.namn)),
                             "Ò. ");
    SkrivUppgift(Nr, fråga, Txt(lösning, "ÓSvar:Ò ", svar, n), Txt("ÓSvar:Ò ", svar, n), 4, 18);
}

}  // namespace zok
