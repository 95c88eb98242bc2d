// Types 1-15: cell names, numbers and the equals sign (1-3), copying and
// joining texts (4-7), selecting and moving areas (8, 9), dragging and
// relative references (10-12), weekday, month and date series (13-15).

#include "topics/kalkylblad/kalkylblad_intern.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>

namespace zok::kalkylblad {
namespace {

// Writes practice tasks about a spreadsheet and builds the grids shown with them. Each type joins
// a Skriv function with a Grid function in kTyper: the first draws numbers with SH, composes the
// texts and passes on one figure string for the question and one for the answer, and the second
// makes the cells from such a string or from constants. The string is the link between the two, so
// its layout has to be changed on both sides at once. Cell texts start with a column digit and a
// row digit, then the content. Callers reach the types through FörstaTyperna.
QString N() { return NyRad(); }
// Turns a column number into its letter by counting from the character before A: 1 gives 65, which
// is A, and 5 gives E. The range is not checked here, and a number outside 1 to 26 gives something
// other than a capital letter.
QString Kolumn(int c) { return QString(QChar(64 + c)); }

// --- 1-3 ---------------------------------------------------------------------

void Skriv1(Byte Nr) {
    // Both draws must stay at one digit, because Grid1 reads the column at place 1 and the row at
    // place 2. A row of 10 would be read back as 1.
    const int c = SH(1, 5), r = SH(1, 8, c);
    // With c = 3 and r = 4 the string is 34X. Grid1 reads back the two digits and ignores the X.
    const QString p = Txt(c, r, "X");
    // Built once and used twice, as the short answer and at the head of the solution, so the two
    // agree on the cell.
    const QString svar = Txt(" ", N(), "ÓSvar:Ò Cellen heter Ó ", Kolumn(c), r, "Ò ", N());
    Skriv(Nr,
          Txt(" ", N(), "Här ser du en liten del av ett kalkylblad. ", N(),
              "Vad ´´heter´´ cellen (rutan), som det står Abc i ? ", N()),
          Txt(svar, "(Kalkylbladets celler benämns som på ett schackbräde eller i en kartbok.) ", N()), svar, p, p);
}
// Gives the same grid for question and answer, since the answer is a cell name that stands in the
// text. If the column digit is missing, Siffran gives 0 and Cell answers with an empty text.
Rutnät Grid1(bool, const QString& p) { return Standard({Cell(Siffran(p, 1), Siffran(p, 2), QStringLiteral("Abc"))}); }

void Skriv2(Byte Nr) {
    const int t = SH(101, 199), c = SH(1, 5), r = SH(1, 8, c);
    // With c = 2, r = 5 and t = 140 the string is 25140. Column and row take one character each,
    // so Grid2 can take the number as everything after the first two.
    const QString p = Txt(c, r, t);
    Skriv(Nr, Txt(" ", N(), "Skriv talet ", t, " i kalkylbladets cell ", Kolumn(c), r, N()),
          Txt(" ", N(),
              "(Kalkylblads celler kan innehålla både text och tal. Man kan när som helst ange hur det man skrivit / "
              "skriver i cellerna skall behandlas. Det kallas att ÓFORMATERAÒ cellerna.) ",
              N()),
          {}, p, p);
}
// The question gets a cell with an address but no content, such as 25, which still counts as well
// formed. The answer adds the drawn number after the address.
Rutnät Grid2(bool svar, const QString& p) {
    return Standard({Cell(Siffran(p, 1), Siffran(p, 2), svar ? p.mid(2) : QString())});
}

// The question string is left empty because Grid3 needs the two numbers for the answer alone. With
// a = 4 and b = 7 the answer string is 47X, where the digits are the terms of the sum and not a
// cell address.
void Skriv3(Byte Nr) {
    const int a = SH(1, 9), b = SH(1, 9, a);
    Skriv(Nr, Txt(" ", N(), "Skriv ", a, "+", b, " i cell B2 ", N(), "Skriv =", a, "+", b, " i cell B4 ", N()),
          Txt(" ", N(), "(I cell B4 fick du svaret ", a + b, " på additionen genom att skriva ´´=´´ först. ", N(),
              "Vill man att något skall göras med det man skriver i en cell måste man normalt alltid Óbörja med ett "
              "LIKAMEDTECKEN.)Ò "),
          {}, {}, Txt(a, b, "X"));
}
Rutnät Grid3(bool svar, const QString& p) {
    // Has to come before the digits are read, as the question string is empty and would give two
    // zeros.
    if (!svar) return Standard({});
    const int a = Siffran(p, 1), b = Siffran(p, 2);
    // With 4 and 7 the texts become 224+7, which is 4+7 in B2, and 2411, which is 11 in B4. The
    // sum may have two digits, since only the address has a fixed length.
    return Standard({QString(), Txt("22", a, "+", b), Txt("24", a + b)});
}

// --- 4-7 ---------------------------------------------------------------------

constexpr std::array<const char*, 10> kNamn{"Tor", "Lars", "Per", "Sven", "Leif", "Olof", "Ola", "Ingvar", "Yngve", "Erik"};
// k counts from 1: names 1 to 5 belong in column B and 6 to 10 in column C. Outside 1 to 10 the
// call to at throws, also for 0, which becomes a huge index in the cast.
QString Namn(int k) { return QString::fromUtf8(kNamn.at(static_cast<std::size_t>(k - 1))); }
// The first four values add up to 1 and the other six are zero. Column D has the largest, as the
// joined names of types 5 to 7 end up in D7.
const std::array<double, 10> kNamnKolumner{0.1, 0.25, 0.25, 0.4};

// Puts names 1 to 5 in B2 to B6 and, with medC, names 6 to 10 in C2 to C6. The text in d7 must
// bring its own address. At most 11 cells result, which is within the 20 that RitaRutnät accepts.
Rutnät NamnRutnät(bool medC, const QString& d7) {
    Rutnät g;
    g.kolBred = kNamnKolumner;
    for (int k = 1; k <= 5; ++k) g.celler.push_back(Cell(2, k + 1, Namn(k)));
    if (medC)
        for (int k = 6; k <= 10; ++k) g.celler.push_back(Cell(3, k - 4, Namn(k)));
    // Tests for null and not for empty: the callers send QString() for the question, and then no
    // cell is added.
    if (!d7.isNull()) g.celler.push_back(d7);
    return g;
}

// The names start in row 2, so name k stands in row k + 1: k = 3 gives =B4 and Per. The figure
// string is the bare name, and Grid4 puts the address 47 in front.
void Skriv4(Byte Nr) {
    const int k = SH(1, 5), r = k + 1;
    Skriv(Nr, Txt(" ", N(), "Skriv  =B", r, " i cell D7 ", N()),
          Txt(" ", N(), "(Likamedtecknet gör att innehållet i cell D7 blir samma som i ", "B", r, ".) ", N()), {},
          Namn(k), Namn(k));
}
Rutnät Grid4(bool svar, const QString& p) { return NamnRutnät(false, svar ? Cell(4, 7, p) : QString()); }

// Name a stands in row a + 1 of column B and name c in row c - 4 of column C, so a + 5 is the name
// beside a. With a = 2 and c = 8 the formula is =B3&C4 and the string 47LarsIngvar, address
// included.
void Skriv5(Byte Nr) {
    const int a = SH(1, 5), c = SH(6, 10, a + 5);
    Skriv(Nr, Txt(" ", N(), "Skriv =B", a + 1, "&C", c - 4, " i bladets cell D7 ", N()),
          Txt(" ", N(), "(Tecknet Ó&Ò används när man fogar ihop texter i kalkylbladet. ) ", N()), {}, {},
          Txt("47", Namn(a), Namn(c)));
}
// The dash with its blanks stands both in the formula and in the figure string and must be the
// same in both: a = 2 and c = 8 give 47Lars - Ingvar.
void Skriv6(Byte Nr) {
    const int a = SH(1, 5), c = SH(6, 10, a + 5);
    Skriv(Nr, Txt(" ", N(), "Skriv =B", a + 1, "&´´ - ´´", "&C", c - 4, " i bladets cell D7 ", N()),
          Txt(" ", N(), "(Du lägger till eller kompletterar med egen text genom att rama in den med ´´citattecken´´.) ",
              N()),
          {}, {}, Txt("47", Namn(a), " - ", Namn(c)));
}
// The name from column C comes first here, and c - 5 is the name beside it in column B. With c = 7
// and b = 4 the wanted text is Ola Sven, taken from C3 and then B5.
void Skriv7(Byte Nr) {
    const int c = SH(6, 10), b = SH(1, 5, c - 5);
    Skriv(Nr,
          Txt(" ", N(), "Skriv med hjälp av texter i de andra cellerna  Ó", Namn(c), " ", Namn(b),
              "Ò i bladets cell D7. ", N(), "(Det skall alltså vara mellanrum mellan namnen.) "),
          Txt(" ", N(), "ÓSvar:Ò Du har nog skrivit Ó", N(), "=C", c - 4, "#& ´´        ´´", "#&B", b + 1, "Ò ", N(),
              "(Du infogar blanktecken med mellanslag på tangentbordet mellan citattecknen.) "),
          Txt(" ", N(), "ÓSvar:Ò ", " # =C", c - 4, " & ´´  ´´", "&B", b + 1, "Ò# ", N()), {},
          Txt("47", Namn(c), " ", Namn(b)));
}
// The answer shows D7 as the parameter gives it (its address in front).
Rutnät Grid5till7(bool svar, const QString& p) { return NamnRutnät(true, svar ? p : QString()); }

// --- 8-12 --------------------------------------------------------------------

constexpr std::array<const char*, 10> kKorta{"Pia", "Nok", "Bea", "Doa", "Ann", "Rut", "Tea", "Pim", "Gun", "Zin"};
// Counts from 1 as Namn does and throws in the same way outside 1 to 10.
QString Kort(int k) { return QString::fromUtf8(kKorta.at(static_cast<std::size_t>(k - 1))); }
// The short names: column kolB (B names) rows 2-6, and column C rows 2-6.
std::vector<QString> KortaNamn(int kolB, bool medC) {
    // kolB moves the first five names alone; names 6 to 10 stay in column C. Grid9 relies on this
    // when it asks for column 4 to show the move.
    std::vector<QString> v;
    for (int k = 1; k <= 5; ++k) v.push_back(Cell(kolB, k + 1, Kort(k)));
    if (medC)
        for (int k = 6; k <= 10; ++k) v.push_back(Cell(3, k - 4, Kort(k)));
    return v;
}

// Nothing is drawn here, so both figure strings are empty and Grid8 works from constants.
void Skriv8(Byte Nr) {
    Skriv(Nr, Txt(" ", N(), "Markera de 10 cellerna som innehåller ett namn. ", N()),
          Txt(" ", N(), "(Du håller ner markören från Pia och drar ner till Zin där du släpper.  ", N(),
              "Högerklickar du i det markerade området kan du nu t.ex. göra ändringar i ÓALLAÒ markerade cellerna "
              "samtidigt.) "),
          {}, {}, {});
}
Rutnät Grid8(bool svar, const QString&) {
    Rutnät g;
    g.celler = KortaNamn(2, true);
    // Two addresses in a row, 22 and 36: B2 and C6 are opposite corners of the block of ten names.
    // A single cell is written as the same address twice, as in 3434.
    if (svar) g.markera = QStringLiteral("2236");
    return g;
}
void Skriv9(Byte Nr) {
    Skriv(Nr, Txt(" ", N(), "Flytta de fem namnen till vänster så de hamnar i rutorna till höger om de andra. ", N()),
          Txt(" ", N(),
              "(Du markerar från Pia ner till Ann. Du kan flytta alla fem genom att ´´ta tag´´ (klicka) var som helst "
              "på kanten (utom i nedre hörnet till höger) hålla ner och dra iväg allt till önskat läge och släppa.) ",
              N()),
          {}, {}, {});
}
Rutnät Grid9(bool svar, const QString&) {
    Rutnät g;
    // The answer has the five names in column D, and the mark 4246 follows them there, from D2 to
    // D6.
    g.celler = KortaNamn(svar ? 4 : 2, true);
    if (svar) g.markera = QStringLiteral("4246");
    return g;
}

// The draws of 10, 13 and 14 give only their figure strings, which no figure reads.
QString KolumnRadTal() {
    const int t = SH(101, 199), c = SH(1, 5), r = SH(1, 8, c);
    return Txt(c, r, t);
}

void Skriv10(Byte Nr) {
    const QString p = KolumnRadTal();
    Skriv(Nr,
          Txt(" ", N(),
              "Skriv t.ex. ditt namn i en cell. Klicka på den. Den blir då markerad. På markeringens hörn ser du en "
              "liten fyrkant. Klicka på den, håll ner och dra åt något håll några steg och släpp. Pröva flera "
              "riktningar.  "),
          Txt(" ", N(), "(Exempel på hur det kan se ut. ", N(), "Kopieringen kan ske i alla fyra riktningarna.) ", N()),
          {}, p, p);
}
Rutnät Grid10(bool svar, const QString&) {
    const QString n = QStringLiteral("Namn");
    if (!svar) return Standard({Cell(3, 4, n)}, QStringLiteral("3434"));
    // From C4 the copies run up to C2, down to C8, left to A4 and right to E4. C4 is listed twice
    // with the same text, and the twelve entries stay within the limit of 20.
    return Standard({Cell(3, 4, n), Cell(3, 3, n), Cell(3, 2, n), Cell(3, 5, n), Cell(3, 6, n), Cell(3, 7, n),
                     Cell(3, 8, n), Cell(2, 4, n), Cell(1, 4, n), Cell(3, 4, n), Cell(5, 4, n), Cell(4, 4, n)});
}

void Skriv11(Byte Nr) {
    // Grid11 does not read this name: the task text is fixed on B3 and Nok, so the draw changes
    // nothing in the figure.
    const QString p = Namn(SH(1, 5));
    Skriv(Nr,
          Txt(" ", N(), "Skriv  =B3 i cell D6 ", N(), "Som väntat blir det Nok även i cell D6. ", N(),
              "Markera D6 igen och kopiera nedåt ett steg med hjälp av lilla rutan.  Pröva två steg ner och pröva "
              "även uppåt. ",
              N(), N()),
          Txt(" ", N(),
              "(I kalkylbladet lagras Ó=B3Ò  som en instruktion:  Ó´´kopiera cellen två steg till vänster och tre "
              "steg uppåt´´Ò eftersom B3 ligger där . ",
              N(), " Kopieras D6 ett steg uppåt är det i stället Pia som ligger i den positionen.) ", N()),
          {}, p, p);
}
// =B3 in D6 points two columns left and three rows up. A copy in row rad therefore fetches from
// row rad - 3, and as row 2 holds name 1 this is Kort(rad - 4): Pia in D5, Nok in D6, Bea in D7
// and Doa in D8.
Rutnät Grid11(bool svar, const QString&) {
    Rutnät g;
    g.kolBred = kNamnKolumner;
    g.celler = KortaNamn(2, false);
    if (!svar) {
        g.celler.push_back(Cell(4, 6, Kort(2)));
        g.markera = QStringLiteral("4646");
    } else {
        // D6's instruction copied one step up and one and two steps down.
        for (int rad = 5; rad <= 8; ++rad) g.celler.push_back(Cell(4, rad, Kort(rad - 4)));
    }
    return g;
}

void Skriv12(Byte Nr) {
    // The range follows the names in column C: k = 3 fetches from C2 and k = 7 from C6. With k = 8
    // name 11 would be asked for, and Kort would throw.
    const int k = SH(3, 7);
    // =B3 in D4 points two columns left and one row up, so E5 fetches from C4. Row r of column C
    // holds name r + 4, which makes row k - 1 hold name k + 3: k = 5 gives name 8, Pim.
    const QString cell = Txt("E", k), namn = Kort(k + 3);   // C(k - 1)
    Skriv(Nr,
          Txt(" ", N(), "Här står som du nog kan gissa =B3 i cell D4 ", N(), "Vad skulle stå i cell ", cell,
              " om du kopierat instruktionen i D4 till ", cell, "? ", N()),
          Txt(" ", N(), "ÓSvar:Ò ", "Det skulle stå ", namn, ". ", N(), "(", namn,
              " ligger två steg till vänster och ett uppåt jämfört med ", cell, ".) ", N()),
          Txt(" ", N(), "Det skulle stå ", namn, ". ", N()), {}, Txt(5, k, namn));
}
// The answer string is a finished cell text, such as 55Pim, and is added as it stands. D4 shows
// Nok, fetched from B3, in both question and answer.
Rutnät Grid12(bool svar, const QString& p) {
    Rutnät g;
    g.celler = KortaNamn(2, true);
    if (svar) g.celler.push_back(p);
    g.celler.push_back(Cell(4, 4, Kort(2)));
    return g;
}

// --- 13-15 -------------------------------------------------------------------

const std::array<double, 10> kSerieKolumner{0.2, 0.3, 0.3, 0.2};

void Skriv13(Byte Nr) {
    const QString p = KolumnRadTal();
    Skriv(Nr,
          Txt(" ", N(),
              "Klicka på en av cellerna med text (här Måndag). Den är då markerad. På markeringens hörn ser du en "
              "liten fyrkant. Klicka på den, håll ner och dra åt något håll några steg och släpp. "),
          Txt(" ", N(), "(Exempel på hur det kan se ut. ", N(),
              "Lägg märke till att om du drar UPPÅT från ons blir det veckodagar i rätt ordning nedåt till ons.) ", N()),
          {}, p, p);
}
// The three start cells differ on purpose in form: a whole name in B2, a short one in A7 and a
// short one in lower case in C4. The mark on B2 belongs to the question alone.
Rutnät Grid13(bool svar, const QString&) {
    Rutnät g;
    g.kolBred = kSerieKolumner;
    g.celler = {QStringLiteral("22Måndag"), QStringLiteral("17Mån"), QStringLiteral("34ons")};
    if (!svar) {
        g.markera = QStringLiteral("2222");
    } else {
        // The series runs down from B2 to Torsdag in B5, right from A7 to Tor in D7, and backwards
        // going up from C4: tis, mån, sön. Each keeps the length and case of its start cell. The
        // empty text passes VälformadCell and merely takes up a place in the list.
        for (const char* c : {"23Tisdag", "24Onsdag", "25Torsdag", "", "27Tis", "37Ons", "47Tor", "33tis", "32mån", "31sön"})
            g.celler.push_back(QString::fromUtf8(c));
    }
    return g;
}

void Skriv14(Byte Nr) {
    const QString p = KolumnRadTal();
    Skriv(Nr, Txt(" ", N(), "Markera och pröva dra i textens markerings hörn åt olika håll.  "),
          Txt(" ", N(), "(Exempel på hur det kan se ut. ", N(),
              "Lägg märke till att om du drar UPPÅT från dec blir det månadsnamn i rätt ordning nedåt till dec.) ", N()),
          {}, p, p);
}
Rutnät Grid14(bool svar, const QString&) {
    Rutnät g;
    g.kolBred = kSerieKolumner;
    g.celler = {QStringLiteral("22Mars"), QStringLiteral("17Okt"), QStringLiteral("34dec")};
    // Going right from Okt the series passes the end of the year: Nov, Dec and Jan in B7 to D7.
    // Going up from dec it counts backwards to sep in C1.
    if (svar)
        for (const char* c : {"27Nov", "37Dec", "47Jan", "23April", "24Maj", "25Juni", "33nov", "32okt", "31sep"})
            g.celler.push_back(QString::fromUtf8(c));
    return g;
}

void Skriv15(Byte Nr) {
    Skriv(Nr,
          Txt(" ", N(),
              "Skriv dessa olika förslag att skriva datum. Se vad som händer i cellen när du lämnar den. Markera "
              "cellen och dra åt höger i lilla hörnet. "),
          Txt(" ", N(), "(När kalkylbladet tror att du menar ett datum väljer det ett sätt att skriva.", N(),
              "Det finns flera alternativ: ",
              "Högerklicka i en valfri cell - Välj Formatera celler - Klicka på Datum så ser du alternativ att välja "
              "mellan.) ",
              N(), " ", N()),
          {}, {}, {});
}
// The content begins straight after the two address digits: 1226 Feb is 26 Feb in A2, 14Okt 8 is
// Okt 8 in A4, and 169/6 is 9/6 in A6.
Rutnät Grid15(bool svar, const QString&) {
    if (!svar)
        return Standard({QStringLiteral("1226 Feb"), {}, {}, {}, {}, {}, QStringLiteral("14Okt 8"), QStringLiteral("169/6")});
    Rutnät g;
    // Row 2 counts past the end of the month, from 28-feb in C2 to 01-mar in D2, so without a leap
    // day. In A6 the entry 9/6 has become 06-sep, read with the month first, which the text in C6
    // remarks on.
    for (const char* c : {"1226-feb", "2227-feb", "3228-feb", "4201-mar", "5202-mar", "1408-okt", "2409-okt",
                          "3410-okt", "4411-okt", "5412-okt", "1606-sep", "36Woops blev tvärt om"})
        g.celler.push_back(QString::fromUtf8(c));
    return g;
}

// The index is the type number, so entry 0 is left empty and the order must not change. Types 5 to
// 7 can share Grid5till7 because their strings have the same form, a finished text for D7.
const Typ kTyper[16] = {
    {},
    {Huvudet("Cellnamnen i kalkylbladet ", 2, "BT", "Kalkylbladets rutor benämns som på ett schackbräde eller i en kartbok. "),
     Skriv1, Grid1},
    {Huvudet("Skriv ett tal i angiven cell ", 2, "BT",
             "Kalkylblads celler kan innehålla både text och tal. Här introduceras begreppet FORMATERA cellerna. "),
     Skriv2, Grid2},
    {Huvudet("Betydelsen av ´´=´´ först i en cell ", 3, "CT",
             "Vill man att något skall göras med det man skriver i en cell måste man normalt alltid börja med ett "
             "LIKAMEDTECKEN."),
     Skriv3, Grid3},
    {Huvudet("Kopiera en cell till annan cell  ", 3, "CB", "Hur man kopierar innehållet i en cell till en annan. "), Skriv4,
     Grid4},
    {Huvudet("Kombinera text från två celler till en tredje ", 3, "CB",
             "Exempel på hur text från två olika rutor kan kombineras till en. Här först utan mellanslag emellan. "),
     Skriv5, Grid5till7},
    {Huvudet("Lägg till egen text m.h.a. ´´citattecken´´ ", 4, "BC",
             "Lägg till egen text med ´´citattecken´´, som i detta ZOKprogram måste se ut ´´så här´´ av "
             "programmeringsskäl. Vid programmering i kalkylbladet använd tecknet ovanför 2:an på tangentbordet"),
     Skriv6, Grid5till7},
    {Huvudet("Infoga blanktecken mellan hämtade texter ", 4, "BC",
             "Infoga blanktecken mellan hämtade texter med #Ó  & ´´    ´´ &Ò.  # (Ett eller flera blanktecken mellan "
             "citattecknen. "),
     Skriv7, Grid5till7},
    {Huvudet("Hur man markerar områden med celler  ", 4, "TBC",
             "Varje markering blir en rektangel. Klicka i en ruta, håll ner vänsterknappen och dra till önskad ruta "
             "och släpp. "),
     Skriv8, Grid8},
    {Huvudet("Flytta ett markerat område av celler. ", 5, "BC", "Flytta ett markerat område av celler "), Skriv9, Grid9},
    {Huvudet("Kopiera cell med dra och släpp ", 4, "BC",
             "Upptäck att innehållet i en cell med text kan kopieras med klick - dra - släpp (åt alla håll). "),
     Skriv10, Grid10},
    {Huvudet("Vad innebär =B4 i en cell?  ", 5, "BC",
             "Sriver man Ó=B3Ò i cellen D6 tolkar kalkylbladet det så att innehållet skall bli lika med innehållet i "
             "cellen två steg åt vänster och tre steg upp. "),
     Skriv11, Grid11},
    {Huvudet("Kop. =B4 till annan cell. Förutse resultatet. ", 5, "BC",
             "Skriv =B4 i kol D5. Frågan är vad som kommer att stå i en annan utvald ruta om dess innehåll görs lika "
             "som D5.  "),
     Skriv12, Grid12},
    {Huvudet("Veckonamnen automatiskt ", 3, "CB",
             "Klicka på ett veckodagsnamn. Pröva dra i hörnet åt olika håll. Resten kommer automatiskt. Pröva även "
             "versal i början och bara tre första bokstäverna. "),
     Skriv13, Grid13},
    {Huvudet("Månaders namn automatiskt ", 3, "CB",
             "Klicka på en månads namn. Pröva dra i hörnet åt olika håll. Resten kommer automatiskt. Pröva även "
             "versal början och bara tre första bokstäverna. "),
     Skriv14, Grid14},
    {Huvudet("Datum kan skrivas på många sätt ", 4, "CBT",
             "Testa först programmets förslag på olika sätt att skriva datum i rutor. Iakttag resultatet. Markera en "
             "cell - Högerklicka - Välj Formatera celler - Se alternativen. "),
     Skriv15, Grid15},
};

}  // namespace

const Typ* FörstaTyperna(int typ) {
    // Entry 0 is refused too, as it has no functions to call. The pointer returned for 1 to 15
    // leads into the static table, so the caller does not own it and must test it for null.
    if (typ < 1 || typ > 15) return nullptr;
    return &kTyper[typ];
}

}  // namespace zok::kalkylblad
