// Circuits and forces with figures: the voltage over a resistor in a series
// circuit (one and two steps of Ohm's law, with the circuit diagram), the
// parallel-resistor formula solved for R2, the
// newton as a unit, and the two equal forces on a ball at rest on a table.

#include "topics/fysik/fysik.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"

#include <cmath>

namespace zok {

using namespace fysik;

namespace {

// The number a figure parameter starts with, a point as the decimal
// separator: a comma or anything else ends it ("31,0" gives 31, "x" 0).
double StartTal(const QString& s) {
    double v = 0, skala = 0;
    for (QChar c : s) {
        if (c == '.' && skala == 0) {
            skala = 1;
        } else if (c >= '0' && c <= '9') {
            const int d = c.unicode() - '0';
            if (skala == 0) {
                v = v * 10 + d;
            } else {
                skala /= 10;
                v += d * skala;
            }
            if (v > 1e6) break;
        } else {
            break;
        }
    }
    return v;
}

// The series circuit: source, ammeter, R1 and R2, with the wire points x, y, z.
void Krets(float BreddIn) {
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    static constexpr double linjer[][4] = {
        {0.2, 0.3, 0.4, 0.3},    {0.2, 0.4, 0.4, 0.4},    {0.6, 0.3, 0.8, 0.3},    {0.6, 0.4, 0.8, 0.4},
        {0.05, 0.35, 0.2, 0.35}, {0.8, 0.35, 0.95, 0.35}, {0.4, 0.35, 0.6, 0.35},  {0.2, 0.3, 0.2, 0.4},
        {0.4, 0.3, 0.4, 0.4},    {0.6, 0.3, 0.6, 0.4},    {0.8, 0.3, 0.8, 0.4},    {0.05, 0.35, 0.05, 0.45},
        {0.05, 0.55, 0.05, 0.7}, {0.95, 0.35, 0.95, 0.7}, {0.05, 0.7, 0.48, 0.7},  {0.52, 0.7, 0.95, 0.7},
        {0.48, 0.67, 0.48, 0.73}, {0.52, 0.64, 0.52, 0.76},
    };
    for (const auto& l : linjer) g.Linje(b, l[0], l[1], l[2], l[3]);
    g.CirkelTom(b, 5, 50, 5);
    const double storlek = 9 * static_cast<double>(CInt(b)) / 2700;
    const QString arial = QStringLiteral("Arial");
    g.SkrivText(b, 3, 46, QStringLiteral("A"), storlek, arial);
    g.SkrivText(b, 25, 30, QStringLiteral("R1"), storlek, arial);
    g.SkrivText(b, 65, 30, QStringLiteral("R2"), storlek, arial);
    g.SkrivText(b, 10, 26, QStringLiteral("x"), storlek, arial);
    g.SkrivText(b, 50, 26, QStringLiteral("y"), storlek, arial);
    g.SkrivText(b, 88, 26, QStringLiteral("z"), storlek, arial);
}

// The ball on the table with the force scale above it.
void KulaPåBord(float BreddIn) {
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    g.Linje(b, 0.3, 0.7, 0.8, 0.7);
    g.CirkelTom(b, 50, 50, 20);
    g.Linje(b, 0.5, 0.49, 0.5, 0.51);
    g.Linje(b, 0.51, 0.5, 0.49, 0.5);
    g.Linje(b, 0.4, 0.05, 0.9, 0.05);
    for (int i = 0; i <= 10; ++i) g.Linje(b, 0.4 + i * 0.05, 0.05, 0.4 + i * 0.05, 0.07);
    for (int j = 0; j <= 5; ++j) g.Linje(b, 0.4 + j * 0.1, 0.03, 0.4 + j * 0.1, 0.07);
    const double storlek = 6 * static_cast<double>(CInt(b)) / 2200;
    const QString arial = QStringLiteral("Arial");
    g.SkrivText(b, 28, 7, QStringLiteral("0 N"), storlek, arial);
    g.SkrivText(b, 88, 7, QStringLiteral("50 N"), storlek, arial);
}

}  // namespace

// --- Ohm's law in a series circuit ------------------------------------------------

constexpr Uppgiftshuvud kNr6{
    .version = 200521,
    .rubrik = "Spänning över resistor i seriekoppling 1",
    .sökmärken = Sök("312styYSE", 3, "C"),
    .miniräknare = true,
    .beskrivning = "Uppgift att beräkna spänningen över en utvald resistor i en seriekoppling när resistans och "
                   "strömstyrka är kända. (Ohms lag direkt) ",
    .harFigur = true,
};

void frmFysik::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const int R = SH(22, 75) * 10;
    const int hundradelar = SH(12, 75);
    const double I = hundradelar / 100.0;
    // R·I has at most two decimals: computed from the whole hundredths, so a
    // half such as 450 · 0,13 = 58,5 stays a half and rounds up.
    const double U = static_cast<double>(R * hundradelar) / 100;
    const QString n = NyRad();
    const QString fråga =
        Txt("Schemat visar två resistorer och en amperemeter seriekopplade med koppartråd till polerna på en "
            "strömkälla. ",
            n, "R1 har resistans #", TalTillSträng(R, 0), " Õ# och amperemetern visar #", TalTillSträng(I, 2, true),
            " A.# ", "Beräkna spänningen mellan koppartrådarna vid x och y. ", n, n);
    const QString svar = Txt("ÓSvar:Ò Spänningen är #Ócirka ", TillGällande(U, 2), " V.Ò# ", n);
    const QString lösning = Txt("(Ohms lag gäller när det går ström genom en resistor.) ", n,
                                "Spänningen sätts till x. ", n, "#U = I · R# ger: ", n, "#x = ",
                                TalTillSträng(I, 2, true), " · ", TalTillSträng(R, 0), "# ", n, "x = ",
                                TalTillSträng(U, 4), " ", n, svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr7{
    .version = 200521,
    .rubrik = "Spänning över resistor i seriekoppling 2",
    .sökmärken = Sök("312styYSE", 6, "RC"),
    .miniräknare = true,
    .beskrivning = "Beräkna spänningen över en av två olika resistor i en seriekoppling. Resistorernas resistanser "
                   "och strömkällans spänning är kända. (Ohms lag två gånger) ",
    .harFigur = true,
};

void frmFysik::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const int R1 = SH(22, 75);
    const int k = SH(4, 11, 10);
    const int R2 = k * R1;
    const int hundradelar = SH(12, 75);
    const double I = hundradelar / 100.0;
    // The source voltage is shown with its decimals (at most two), so the
    // current computed back from it is the ammeter's reading.
    const double U = static_cast<double>((R1 + R2) * hundradelar) / 100;
    const double U1 = static_cast<double>(R1 * hundradelar) / 100;
    const QString Utext = TalTillSträng(U, 2);
    const double x = U / (R1 + R2);
    const QString n = NyRad();
    const QString fråga =
        Txt("Schemat visar två resistorer och en amperemeter seriekopplade med koppartråd till polerna på en "
            "strömkälla. ",
            n, "R1 har resistans #", TalTillSträng(R1, 0), " Õ# och R2 #", TalTillSträng(R2, 0),
            " Õ#. Amperemetern visar #", TalTillSträng(I, 2, true), " A.# ", "Strömkällan ger spånningen #", Utext,
            " V # ", n, "Hur stor spänning visar voltmetern ungefär? ", n, n);
    const QString svar = Txt("ÓSvar:Ò Spänningen är #Ócirka ", TillGällande(U1, 2), " V.Ò# ", n);
    const QString lösning =
        Txt("(Vid seriekoppling av resistorer fungerar de som EN resistor med den sammanlagda resistansen.) ", n,
            "Ohms lag ger strömstyrkan x i kretsen: ", n, "#", Utext, " = x · (", TalTillSträng(R1, 0), "+",
            TalTillSträng(R2, 0), ")# ", n, "#x = ß", Utext, "÷", TalTillSträng(R1 + R2, 0), "¶# ", n, "#x Ã ",
            TalTillSträng(x, 3, true), "# ", n, "Ohms lag över bara R1 ger spänningen y: ", n, "#y = ",
            TalTillSträng(x, 3, true), " · ", TalTillSträng(R1, 2), "# ", n, "y Ã ", TillGällande(U1, 2), " ", n,
            svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

void frmFysik::Nr6F(Byte, const QString&, float BreddIn) { Krets(BreddIn); }

void frmFysik::Nr7F(Byte, const QString&, float BreddIn) {
    Krets(BreddIn);
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    g.CirkelTom(b, 30, 20, 5);
    g.Linje(b, 0.15, 0.35, 0.15, 0.2);
    g.Linje(b, 0.45, 0.35, 0.45, 0.2);
    g.Linje(b, 0.15, 0.2, 0.25, 0.2);
    g.Linje(b, 0.35, 0.2, 0.45, 0.2);
    g.SkrivText(b, 28, 16, QStringLiteral("V"), 9 * static_cast<double>(CInt(b)) / 2700, QStringLiteral("Arial"));
}

// --- Solving the parallel-resistor formula for R2 ------------------------------------

constexpr Uppgiftshuvud kNr8{
    .version = 181230,
    .rubrik = "Parallellkopplade resistorer (lös ut) ",
    .sökmärken = Sök("s123yEtSYTN", 7, "RC"),
    .beskrivning = "Övning på användade av formeln för parallellkopplade resistorers gemensamma resistans finns på "
                   "momentet Ekvationer med Nämnare. Här skall formeln skrivas om.  ",
    .harFigur = true,
};

void frmFysik::Nr8(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr8)) return;
    const QString n = NyRad();
    const QString formel = QStringLiteral("#ß1÷R1¶ = ß1÷R2¶ + ß1÷R3¶ # ");
    const QString fråga = Txt("Här ser du tre elektriska resistorer (motstånd mot elektrisk ström).",
                              "Hur stor resistans en resistor har mäts i enheten Ohm (Õ).",
                              "I figuren är två resistorer R2 och R3 parallellkopplade. ",
                              "För att dessa tillsammans skall ge lika stort motstånd som R1 ensam gäller ", n, formel,
                              n, "Lös ut R2 ur denna formel. ");
    // The answer switches bold off again, so it never runs into the next slot.
    const QString svar = Txt("ÓSvar: ", "#R2 = ßR1·R3÷R3 - R1¶ # Ò", n);
    const QString lösning =
        Txt(formel, n, "Ò#MGN = R1·R2·R3# ", n, "#ßR1·R2·R3÷R1¶ = ßR1·R2·R3÷R2¶ + ßR1·R2·R3÷R3¶ # ", n,
            "#R2·R3 = R1·R3 + R1·R2 # ", n, "#R2·R3 - R1·R2 = R1·R3 # ", n, "#R2(R3 - R1) = R1·R3 # ", n,
            "#R2 = ßR1·R3÷R3 - R1¶ # ", n, svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 6, 17);
}

void frmFysik::Nr8F(Byte, const QString&, float BreddIn) {
    frmUTGeometri& g = UTGeometri();
    const double b = BreddIn;
    static constexpr double linjer[][4] = {
        {0.35, 0.2, 0.65, 0.2},   {0.35, 0.3, 0.65, 0.3},   {0.35, 0.5, 0.65, 0.5},   {0.35, 0.6, 0.65, 0.6},
        {0.35, 0.7, 0.65, 0.7},   {0.35, 0.8, 0.65, 0.8},   {0.1, 0.25, 0.35, 0.25},  {0.1, 0.65, 0.3, 0.65},
        {0.7, 0.65, 0.9, 0.65},   {0.65, 0.25, 0.9, 0.25},  {0.3, 0.55, 0.35, 0.55},  {0.3, 0.75, 0.35, 0.75},
        {0.65, 0.55, 0.7, 0.55},  {0.65, 0.75, 0.7, 0.75},  {0.3, 0.55, 0.3, 0.75},   {0.7, 0.55, 0.7, 0.75},
        {0.35, 0.2, 0.35, 0.3},   {0.35, 0.5, 0.35, 0.6},   {0.35, 0.7, 0.35, 0.8},   {0.65, 0.2, 0.65, 0.3},
        {0.65, 0.5, 0.65, 0.6},   {0.65, 0.7, 0.65, 0.8},   {0.2, 0.25, 0.17, 0.27},  {0.2, 0.25, 0.17, 0.23},
        {0.2, 0.65, 0.17, 0.67},  {0.2, 0.65, 0.17, 0.63},  {0.8, 0.25, 0.77, 0.27},  {0.8, 0.25, 0.77, 0.23},
        {0.8, 0.65, 0.77, 0.67},  {0.8, 0.65, 0.77, 0.63},
    };
    for (const auto& l : linjer) g.Linje(b, l[0], l[1], l[2], l[3]);
    const double storlek = 9 * static_cast<double>(CInt(b)) / 2700;
    const QString arial = QStringLiteral("Arial");
    g.SkrivText(b, 45, 22, QStringLiteral("R1"), storlek, arial);
    g.SkrivText(b, 45, 52, QStringLiteral("R2"), storlek, arial);
    g.SkrivText(b, 45, 72, QStringLiteral("R3"), storlek, arial);
}

// --- The newton and the forces on a ball at rest ------------------------------------

constexpr Uppgiftshuvud kNr11{
    .version = 200305,
    .rubrik = "Kraft - Newton - Enhetsuppgift  ",
    .sökmärken = Sök("312styYSE", 3, "BT"),
    .beskrivning = "Krafter mäts i newton. Definitionen innebär att kraften 1 N äungefär motsvarar tyngden av 100 g. "
                   "Här enkelt räkneexempel omvandling av vikt i g eller kg till motsvarande tyngd i N. ",
};

void frmFysik::Nr11(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr11)) return;
    const int n = SH(11, 19);
    const bool kg = SH(0, 1) == 1;
    const QString massa = kg ? Rak(n / 10.0) : TalTillSträng(n, 0);
    const QString kraft = kg ? TalTillSträng(n, 3) : TalTillSträng(n / 100.0, 2);
    const QString r = NyRad();
    const QString fråga =
        Txt("Du stöter på krafter av olika slag otaliga gånger i ditt liv.", r,
            "I naturvetenskapen mäter man krafter i enheten #newton (N).# Fysiken har en exakt definition på hur "
            "mycket #1 N är.# ",
            "Förenklat innebär den att #1 N# ungefär motsvarar tyngden av vikten #100 gram vid havsnivå.# ", r,
            "Hur stor kraft måste du i så fall hålla emot med om du håller en kula som väger #", massa, " ",
            kg ? "kg" : "g", " ?# ", r);
    const QString svar = Txt("ÓSvar:Ò ", "Kraften som krävs är ungefär #", kraft, " N.# ", r);
    SkrivUppgift(Nr, fråga, svar, svar, 4, 18);
}

constexpr Uppgiftshuvud kNr12{
    .version = 200819,
    .rubrik = "Tyngdkraft - Motkraft - Rita Kraftpilar ",
    .sökmärken = Sök("312styYSE", 3, "C"),
    .beskrivning = "Uppgift att utifrån en visad skala visa de två krafter, som verkar på en kula, som ligger på ett "
                   "bord. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

void frmFysik::Nr12(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr12)) return;
    const int n = SH(31, 47);
    const QString r = NyRad();
    const QString fråga = Txt("Här ligger en järnkula stilla på ett bord. Kulan väger ", TalTillSträng(n / 10.0, 1, true),
                              " kg. ", r, "Rita med kraftpilar ut de krafter som påverkar den när den är stilla. ", r,
                              "Uppskatta pillängder med hjälp av skalan på bilden. ", r, r);
    const QString lösning =
        Txt("Tyngdkraften ritas alltid från föremålets tyngdpunkt. ", r,
            "Motkraften från bordet, när det prssats ihop tillräckligt, är alltid lika stor och i motsatt riktning. ",
            r, "(För tydlighetens skull ritas de här felaktigt lite bredvid varandra.) ", r);
    Plats(Nr).FigurParameterSvar = TalTillSträng(n, 1, true);
    SkrivUppgift(Nr, fråga, lösning, QString(), 4, 18);
}

void frmFysik::Nr12F(Byte, const QString&, float BreddIn) { KulaPåBord(BreddIn); }

void frmFysik::Nr12S(Byte, const QString& Parameter, float BreddIn) {
    KulaPåBord(BreddIn);
    // Only weights the exercise can draw become arrows: a parameter that is
    // no positive number (or would reach far outside the square) leaves the
    // scene without them.
    const double n = StartTal(Parameter);
    if (!(n > 0 && n <= 50)) return;
    const double g = n / 10;
    frmUTGeometri& geo = UTGeometri();
    geo.Vektor(BreddIn, 0.05, 0, -90, 2 * g, false, QStringLiteral(" "));
    geo.Vektor(BreddIn, -0.05, -4, 90, 2 * g, false, QStringLiteral(" "));
}

}  // namespace zok
