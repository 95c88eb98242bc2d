// Percent as hundredths: the sign %, counts out of 100, marked squares of a
// 10 x 10 grid, the shares of a survey, 100 % of an amount and the whole
// from 1 %.

#include "topics/procent/procent.h"
#include "topics/procent/procent_intern.h"

#include "core/falt.h"
#include "core/figurdata.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

#include <array>

namespace zok {

using procent::FyllningFör;
using procent::kNivåer;
using procent::kSkiljare;

namespace {

// The 10 x 10 grid with the rectangle of columns x0..x1 and rows y0..y1 filled.
void RitaRektangel(const QString& Parameter, float Bredd) {
    // The four numbers are read in the order in which Nr4 writes them: both columns, then both
    // rows. Fields count from 1, and a change of order must be made in both places.
    const Figurdata d(Parameter);
    const Byte x0 = d.TalSomByte(1), x1 = d.TalSomByte(2), y0 = d.TalSomByte(3), y1 = d.TalSomByte(4);
    const Byte f = FyllningFör(Bredd);
    UTGeometri().Rutnät(Bredd, 10, 10);
    // Both ends are included, so columns 3 to 7 fill five columns. Nr4 counts the cells in the
    // same way.
    for (int x = x0; x <= x1; ++x)
        for (int y = y0; y <= y1; ++y) UTGeometri().FyllRutaIRutnät(Bredd, 10, 10, x, y, f);
}

// The 10 x 10 grid with n scattered cells filled; cell number q is column
// q div 10 + 1, row q mod 10 + 1.
void RitaSpridda(const QString& Parameter, float Bredd) {
    // The first field is the number of cells and the cell numbers follow it, so cell i sits in
    // field i + 1. The count must match the length of the list that Nr6 writes.
    const Figurdata d(Parameter);
    const Byte n = d.TalSomByte(1);
    const Byte f = FyllningFör(Bredd);
    UTGeometri().Rutnät(Bredd, 10, 10);
    for (int i = 1; i <= n; ++i) {
        const Byte q = d.TalSomByte(i + 1);
        // Cell 10 lands in column 2, row 1, and cell 99 in column 10, row 10. A cell number of 100
        // would fall in column 11, outside the grid, which is why Nr6 draws at most 99.
        UTGeometri().FyllRutaIRutnät(Bredd, 10, 10, q / 10 + 1, q % 10 + 1, f);
    }
}

}  // namespace

constexpr Uppgiftshuvud kNr1{
    .version = 70,
    .rubrik = "%-tecknets utseende/betydelse ",
    .sökmärken = Sök(kNivåer, 2, "BDT"),
    .beskrivning = "Fråga på vad ordet procent ´´betyder´´ ",
};

// Nothing is drawn here, so the exercise reads the same each time. The answer sentence also serves
// as the whole solution.
void frmProcent::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const QString svar = Txt("ÓSvar:Ò Tecknet utläses ÓprocentÒ och betyder ÓhundradelÒ. ", NyRad());
    SkrivUppgift(Nr, QStringLiteral("Vad betyder tecknet % i matematiken? "), svar, svar, 0, 11);
}

constexpr Uppgiftshuvud kNr2{
    .version = 70,
    .rubrik = "23 av 100 (alltid 100). Antal procent?",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Givet ett visst antal föremål av hundra. Hur många procent? ",
};

// As the total is 100, the count in the question is itself the percentage, and the solution only
// rewrites the number word as a number with a percent sign.
void frmProcent::Nr2(Byte& Nr, bool Kort) {
    // The percentage is drawn before the description, so also for a contents line.
    const bool generera = Huvud(Nr, Kort, kNr2);
    if (Kort) return;
    const Heltal pr = SH(5, 40);
    if (!generera) return;
    const Heltal k = SH(1, 10);
    const Heltal c = SH(1, 7);
    // The object and the place are looked up with the same k, so they are drawn as a pair;
    // separate draws could put things in places that do not suit them. The colour has its own
    // draw.
    const QString sak = Sakord(k), plats = Platsfras(k), färg = Färgord(c);
    // The number word opens a sentence in the solution and therefore gets a capital.
    const QString W = VersalFörst(TalTillText(pr, true));

    const QString svar = Txt("#ÓSvar: ", pr, " %Ò# är ", färg, "a. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("Av 100 ", sak, " ", plats, " är ", pr, " ", färg, "a. ", "Hur många procent av ", sak,
                     "na är ", färg, "a? ", NyRad()),
                 Txt("(", W, " ", sak, " #av hundra# är ", färg, "a. ", "#Ó", W, " av hundraÒ# kan skrivas #",
                     pr, " %.)# ", NyRad(), svar),
                 svar, 0, 11);
}

constexpr Uppgiftshuvud kNr3{
    .version = 70,
    .rubrik = "23% av 100 st (alltid 100). Hur många?",
    .sökmärken = Sök(kNivåer, 2, "CD"),
    .beskrivning = "Givet ett visst antal procent av hundra föremål. Hur många föremål? ",
};

// The reverse of Nr2: the percentage is given and the count is asked for, with the same number in
// both roles.
void frmProcent::Nr3(Byte& Nr, bool Kort) {
    // The percentage is drawn before the description, so also for a contents line.
    const bool generera = Huvud(Nr, Kort, kNr3);
    if (Kort) return;
    const Heltal pr = SH(5, 40);
    if (!generera) return;
    const Heltal k = SH(1, 10);
    const Heltal c = SH(1, 7);
    const QString sak = Sakord(k), plats = Platsfras(k), färg = Färgord(c);
    // Stands in the middle of a sentence, so it is used without a capital, unlike the number word
    // in Nr2.
    const QString T = TalTillText(pr, true);

    const QString svar = Txt("ÓSvar: ", pr, " ", sak, "Ò är ", färg, "a. ", NyRad());
    SkrivUppgift(Nr,
                 Txt("#", pr, " %# av 100 ", sak, " ", plats, " är ", färg, "a. ", "Hur många ", sak, " är ",
                     färg, "a? ", NyRad()),
                 Txt("#(Ó´´", pr, " %# av´´Ò innebär ", T, " av hundra.) ", NyRad(), svar), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr4{
    .version = 70,
    .rubrik = "34 rutor av hundra kryssade. Procent?",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Rutnät med 10 x 10 rutor. Ett antal rutor i rektangelform är markerade. Hur många "
                   "procent är markerade? ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// Picks a rectangle inside the grid, counts its cells and stores its corners as text for the
// drawing methods. Since the grid has 100 cells, the count is also the percentage.
void frmProcent::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    Heltal x0 = 0, w = 0, y0 = 0, h = 0;
    // Start and extent are drawn again together until the last column is at most 9. With the first
    // column at 2 or more, the rectangle never touches the edge of the grid. An extent of 2 fits
    // even the start 7, so a fitting pair always exists.
    do {
        x0 = SH(2, 7);
        w = SH(2, 5);
    } while (x0 + w >= 10);
    // The same rule for the rows, drawn independently of the columns.
    do {
        y0 = SH(2, 7);
        h = SH(2, 5);
    } while (y0 + h >= 10);
    const int x1 = x0 + w, y1 = y0 + h;
    // The extents w and h count the steps from first to last, so one is added to each. From column
    // 3 with w = 4 and h = 2 the rectangle has 5 columns and 3 rows: 15 cells, or 15 %. The result
    // lies between 9 and 36.
    const int n = (w + 1) * (h + 1);

    Uppgiftsplats& p = Plats(Nr);
    p.FigurParameter = Txt(x0, kSkiljare, x1, kSkiljare, y0, kSkiljare, y1);
    // The answer figure gets the same parameters, as it shows the same rectangle as the question.
    p.FigurParameterSvar = p.FigurParameter;
    const QString svar = Txt("#ÓSvar: ", n, " %Ò# av rutorna är markerade. ", NyRad());
    SkrivUppgift(Nr, QStringLiteral("Hur många procent av rutorna är markerade? "),
                 Txt("[Totalt 100 rutor (10 rader med 10 rutor i varje. 10·10 = 100). ", n,
                     " rutor är markerade. ", "#Ó", n, " av 100 = ", n, " %.Ò]#  ", NyRad(), svar),
                 svar, 0, 18);
}

void frmProcent::Nr4F(Byte, const QString& Parameter, float Bredd) { RitaRektangel(Parameter, Bredd); }

void frmProcent::Nr4s(Byte, const QString& Parameter, float Bredd) { RitaRektangel(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr5{
    .version = 99,
    .rubrik = "100% av ... kr är ?",
    .sökmärken = Sök(kNivåer, 1, "CD"),
    .beskrivning = "Frågan är alltid  Hur mycket är 100 % av ...",
    .listform = ListEnkel,
};

// The answer is the drawn number itself with its unit, since 100 % is the whole amount.
void frmProcent::Nr5(Byte& Nr, bool Kort) {
    // Each unit carries its leading space, so the texts below can put it straight after the
    // number.
    static constexpr std::array<const char*, 10> kEnheter{" kr", " m",  " liter", " kg",   " gram",
                                                          " km", " dm", " euro",  " mil",  " varv"};
    if (!Huvud(Nr, Kort, kNr5)) return;
    const Heltal d = SH(10, 99);
    const Heltal u = SH(1, 10);
    // The draw runs from 1 and the array from 0. The call to at throws if the draw and the table
    // ever get out of step.
    const char* enhet = kEnheter.at(static_cast<std::size_t>(u - 1));

    const QString svar = Txt("ÓSvar:Ò #100 % av ", d, enhet, " är Ó", d, enhet, ".#Ò ", NyRad());
    SkrivUppgift(Nr, Txt("Hur mycket är #100 % av ", d, enhet, "?# ", NyRad()),
                 Txt("(100 procent innebär ´´alltihop.) ", NyRad(), svar), svar, 0, 11);
}

constexpr Uppgiftshuvud kNr6{
    .version = 70,
    .rubrik = "Spridda markeringar. 100 rutor. Procent?",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Rutnät med 10 x 10 rutor. Ett spritt antal rutor är markerade. Hur många procent "
                   "är markerade? ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// Marks n different cells and passes them to the drawing as a list, so that question and answer
// show the same pattern.
void frmProcent::Nr6(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr6)) return;
    const Heltal n = SH(5, 13);
    Fält<bool, 1, 100> markerad;
    int antal = 0;
    // A cell that is already marked does not count, so only different cells raise antal. The limit
    // on the number of draws makes sure that the loop ends.
    for (int drag = 0; antal < n && drag < 1000; ++drag) {
        const Heltal q = SH(1, 99);
        if (!markerad[q]) {
            markerad[q] = true;
            ++antal;
        }
    }

    Uppgiftsplats& p = Plats(Nr);
    QString figur = Txt(n);
    // Walking through the cells in number order writes the list sorted, whatever order they were
    // drawn in. The count goes first, because RitaSpridda needs it to know how many fields to
    // read.
    for (int q = 1; q <= 100; ++q)
        if (markerad[q]) figur += Txt(kSkiljare, q);
    p.FigurParameter = figur;
    p.FigurParameterSvar = figur;
    const QString svar = Txt("ÓSvar: #", n, " %Ò# av rutorna är markerade. ", NyRad());
    SkrivUppgift(Nr, Txt("Hur många procent av rutorna är markerade? ", NyRad()),
                 Txt("[Totalt 100 rutor (10 rader med 10 rutor i varje. 10·10 = 100). ", n,
                     " rutor är markerade. ", "#Ó", n, " av 100 = ", n, " %.Ò]#  ", NyRad(), svar),
                 svar, 0, 18);
}

void frmProcent::Nr6F(Byte, const QString& Parameter, float Bredd) { RitaSpridda(Parameter, Bredd); }

void frmProcent::Nr6s(Byte, const QString& Parameter, float Bredd) { RitaSpridda(Parameter, Bredd); }

constexpr Uppgiftshuvud kNr7{
    .version = 70,
    .rubrik = "Rutnät med 100 rutor. Markera 7%  ",
    .sökmärken = Sök(kNivåer, 2, "C"),
    .beskrivning = "Rutnät med 10 x 10 rutor. Uppgiften är att markera ett givet antal procent av rutorna. ",
    .harFigur = true,
    .harSvarsfigur = true,
};

// The text gives only the number of cells to mark, while the stored parameters describe one
// possible answer. Any placement is right, so no separate answer text is passed.
void frmProcent::Nr7(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr7)) return;
    const Heltal x = SH(1, 10);
    const Heltal pr = SH(2, 7);
    // The highest start leaves room for all pr cells: with pr = 7 it is 4, and the last cell is
    // then 10.
    const Heltal y = SH(1, 11 - pr);

    Uppgiftsplats& p = Plats(Nr);
    // Only the answer figure needs parameters; Nr7F draws the empty grid and ignores its own. Nr7s
    // reads the fields in this order, with the number of cells in the middle.
    p.FigurParameterSvar = Txt(x, kSkiljare, pr, kSkiljare, y);
    SkrivUppgift(Nr, Txt("Markera #", pr, " %# av rutorna i det här rutätet. "),
                 Txt("(Här är ett exempel på rätt svar. ", "Det är 100 rutor. #", pr, " %# betyder ", pr,
                     " av 100. ", "Dina ", pr, " markeringar kan sitta var som helst.) "),
                 QString(), 0, 11);
}

// The empty grid for the pupil to mark in.
void frmProcent::Nr7F(Byte, const QString&, float Bredd) { UTGeometri().Rutnät(Bredd, 10, 10); }

// One right answer: p cells from position y along line x, upright or lying,
// chosen anew at every drawing.
void frmProcent::Nr7s(Byte, const QString& Parameter, float Bredd) {
    const Figurdata d(Parameter);
    const Byte x = d.TalSomByte(1), pr = d.TalSomByte(2), y = d.TalSomByte(3);
    const Byte f = FyllningFör(Bredd);
    // Turning the strip swaps column and row. Both ways fit, because the grid is as high as it is
    // wide and x and k each stay within 1 to 10.
    const Heltal o = SH(1, 2);
    UTGeometri().Rutnät(Bredd, 10, 10);
    for (int k = y; k <= y + pr - 1; ++k) {
        if (o == 1)
            UTGeometri().FyllRutaIRutnät(Bredd, 10, 10, x, k, f);
        else
            UTGeometri().FyllRutaIRutnät(Bredd, 10, 10, k, x, f);
    }
}

constexpr Uppgiftshuvud kNr8{
    .version = 99,
    .rubrik = "Alla delar alltid 100 % tillsammans ",
    .sökmärken = Sök(kNivåer, 3, "C"),
    .beskrivning = "Resultat från en undersökning. Två alternativ med kända %-tal. Beräkna procenten för "
                   "det tredje alternativet.",
    .listform = ListEnkel,
};

// Draws the shares for yes and no and leaves the rest to the undecided. The question gives no and
// undecided, so the drawn a is the answer: with a = 35 and b = 25, c is 40, and the solution shows
// 100 - 25 - 40 = 35.
void frmProcent::Nr8(Byte& Nr, bool Kort) {
    static constexpr std::array<const char*, 10> kMat{
        " ärtsoppa", " blodpudding", " pizza", " kebab", " varm korv med bröd",
        " hamburgare", " stekt fisk", " kinamat", " glass", " lakrits"};
    if (!Huvud(Nr, Kort, kNr8)) return;
    const Heltal a = SH(20, 45);
    // Keeps the no share different from the yes share that is asked for.
    const Heltal b = SH(20, 45, a);
    // Two different shares from 20 to 45 add up to between 41 and 89, so between 11 and 59 percent
    // is left and the third share cannot reach zero.
    const int c = 100 - a - b;
    const Heltal f = SH(1, 10);
    const char* mat = kMat.at(static_cast<std::size_t>(f - 1));

    const QString svar = Txt("ÓSvar:Ò  Det var #Ó", a, " % Ò# som svarade att de tycker om ", mat, ". ",
                             NyRad());
    SkrivUppgift(
        Nr,
        Txt("I en undersökning tillfrågades ett stort antal personer om dom tycker om ", mat, ". ",
            "Svarsalternativen var endast JA, NEJ eller VET INTE. ", b, " % av de tillfrågade svarade NEJ. ",
            " och ", c, " %  svarade VET INTE. Hur många procent svarade JA? ", NyRad()),
        Txt("(Alla svaren tillsammans är #100 %.)# ", NyRad(), "De som svarade JA var: #", 100, " - ", b,
            " - ", c, " = ", a, "# ", NyRad(), svar),
        svar, 0, 11);
}

constexpr Uppgiftshuvud kNr9{
    .version = 70,
    .rubrik = "Beräkna Hela om 1% motsv. 45 kr ",
    .sökmärken = Sök(kNivåer, 3, "CD"),
    .beskrivning = "Givet #1 %# av ett belopp (i hela kronor). Hela beloppet skall beräknas. ",
};

// Goes from one percent to the whole by multiplying by 100, so 45 kr gives 4500 kr. With d at most
// 87 the whole amount is at most 8700 kr.
void frmProcent::Nr9(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr9)) return;
    const Heltal d = SH(2, 87);

    const QString svar = Txt("ÓSvar: Ò", "Hela beloppet är #Ó", Gånger16(100, d), " krÒ# ", NyRad());
    SkrivUppgift(
        Nr, Txt("En procent av ett belopp är #", d, " kr.# Hur stort är hela beloppet? "),
        Txt("(En procent betyder en hundradel. Hela beloppet är hundra gånger större.) ", NyRad(), svar),
        svar, 0, 11);
}

}  // namespace zok
