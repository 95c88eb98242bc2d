// Types 16-32: formulas and number series (16-18), the cooling table (19),
// SUMMA (20-24), MEDEL, MAX and MIN (25-27), the trapezoid sheet and the
// value table (28, 29), cash book, budget and currency converter (30-32).

#include "topics/kalkylblad/kalkylblad_intern.h"

#include "core/figurdata.h"
#include "core/omvandla.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <optional>

namespace zok::kalkylblad {
namespace {

// The one-letter helpers keep the long text lists below readable. N supplies the line break that
// the texts pass to Txt wherever a new row should start.
QString N() { return NyRad(); }
// The Swedish letters in the literals are UTF-8 bytes, so cell texts, captions and markings are
// all decoded here on their way into a QString.
QString U(const char* s) { return QString::fromUtf8(s); }
// Cells given as they stand.
std::vector<QString> Celler(std::initializer_list<const char*> c) {
    // Each string is already packed as column digit, row digit, text: "242018" is B4 holding 2018,
    // not column 24. An empty string means no cell, and two digits alone, such as "46", name D6
    // without any text.
    std::vector<QString> v;
    for (const char* s : c) v.push_back(U(s));
    return v;
}
// MedKolumner takes its cells as an initializer_list, which cannot be built from a vector at run
// time. It is therefore called without cells to set widths and marking, and the vector is moved in
// afterwards. This lets the grid functions append answer cells before calling.
Rutnät Grid(std::initializer_list<double> bredder, std::vector<QString> celler, const char* markera = "") {
    Rutnät g = MedKolumner(bredder, {}, U(markera));
    g.celler = std::move(celler);
    return g;
}
// The array behind a namespace-scope initializer_list lives as long as the list itself, so kFem,
// kSex and kKastrull can be passed around freely. The widths are shares of the sheet: in every
// list in these types they add up to 1, so widening one column means narrowing another.
constexpr std::initializer_list<double> kFem{0.2, 0.2, 0.2, 0.2, 0.2};

// --- 16-18 -------------------------------------------------------------------

void Skriv16(Byte Nr) {
    // The first number is built as a product of two factors and the second is one of those
    // factors, so the quotient in the sheet is always whole. Drawing the two shown numbers
    // independently would break that.
    int f1 = 0, f2 = 0;
    // Redraws while the product ends in 0, for example 12 * 15 = 180.
    do {
        f1 = SH(11, 29);
        f2 = SH(11, 29, f1);
    } while ((f1 * f2) % 10 == 0);
    // The four cases cover every sign combination: 1 makes the first number negative, 2 the
    // second, 3 both, 4 neither. With factors 12 and 13, case 1 gives -156 and 13, and the
    // quotient is -12.
    const int fall = SH(1, 4);
    const int produkt = f1 * f2;
    const int första = (fall == 1 || fall == 3) ? -produkt : produkt;
    const int andra = (fall == 2 || fall == 3) ? -f2 : f2;
    // The same string serves both figures. Grid16 reads the numbers back as fields 1 and 2, so
    // their order here decides which one lands in A2 and which in B4.
    const QString p = Txt(första, "£", andra);
    Skriv(Nr,
          Txt(" ", N(),
              "Gör så att bladet beräknar svaren på de fyra räknesätten mellan de två angivna talen. Svaren skall ges i "
              "kolumn D på rätt rad. Förvissa dig om att det fungerar med andra tal också.   "),
          Txt(" ", N(), "Så här ska det se ut.  ", N(), "I cell D3 skall det till exempel stå #Ó=A2 + B4Ò.# ", N()), {}, p,
          p);
}
// A whole number field within 16 bits, or nothing.
std::optional<long long> HeltalsFält(const Figurdata& d, int n) {
    // Decimals, empty fields and other text fail in toInt and give nothing. The 16-bit range is
    // checked explicitly because int is wider; within it, the sums and products formed from two
    // such values fit easily in long long.
    bool ok = false;
    const int v = d.Text(n).toInt(&ok);
    if (!ok || v < -32768 || v > 32767) return std::nullopt;
    return v;
}
// A non-negative number gets a space where a negative one has its minus sign.
QString MedTecken(long long v) { return v < 0 ? Txt(v) : Txt(" ", v); }
Rutnät Grid16(bool svar, const QString& p) {
    const Figurdata d(p);
    // The operands go to A2 and B4, matching the formula =A2 + B4 in the solution text, with a
    // decimal point shown as a Swedish comma. The texts are copied as they stand, so a non-numeric
    // field is still displayed even though no results can follow.
    Rutnät g = Standard({Cell(1, 2, d.Text(1).replace(QLatin1Char('.'), QLatin1Char(','))),
                         Cell(2, 4, d.Text(2).replace(QLatin1Char('.'), QLatin1Char(','))), U("33Sum"), U("34Diff"),
                         U("35Prod"), U("36Kvot")});
    // The question figure stops here, with the labels in C3-C6 and nothing beside them.
    if (!svar) return g;
    // Results only for two whole numbers whose quotient is whole; any other
    // string shows the given cells with D3-D6 empty.
    const auto a = HeltalsFält(d, 1), b = HeltalsFält(d, 2);
    // The order of the tests matters: both values must exist before they are dereferenced, and b
    // must be known to be non-zero before the remainder is taken.
    if (d.Antal() > 5 || !a || !b || *b == 0 || *a % *b != 0) return g;
    // The row comes from the number of cells so far: six are in place at the start, so the sum
    // goes to row 6 - 3 = 3 and the quotient to row 6. Adding or removing a cell in the Standard
    // call above would shift every result. The order of the values must match the labels Sum,
    // Diff, Prod, Kvot. For -156 and 13 they are -143, -169, -2028 and -12.
    for (long long v : {*a + *b, *a - *b, *a * *b, *a / *b}) g.celler.push_back(Cell(4, static_cast<int>(g.celler.size()) - 3, MedTecken(v)));
    return g;
}

void Skriv17(Byte Nr) {
    // Both figure strings stay empty because Grid17 ignores its parameter; the numbers in the
    // sheet are fixed.
    Skriv(Nr,
          Txt(" ", N(), "Markera B4 och B5. Dra några steg. Testa både uppåt och nedåt. Gör motsvarande i kolumn  C och D. ",
              N()),
          Txt(" ", N(),
              "(Programmet ger så kallade Óaritmetiska talföljderÒ d.v.s. addition / subsubtraktion av samma tal mellan "
              "termerna. ",
              N(), "Det är ofta användbart när du skall göra tabeller, beräkningar, rapporter m.m.) ", N()),
          {}, {}, {});
}
Rutnät Grid17(bool svar, const QString&) {
    // The marking "2425" runs from B4 to B5, the pair the pupil is told to drag.
    if (!svar) return Grid(kFem, Celler({"242018", "252019", "3474", "3541", "440,34", "450,41"}), "2425");
    // Each column continues the step between its rows 4 and 5 in both directions: B goes up by 1,
    // C down by 33 (140, 107, 74, 41, 8, -25) and D up by 0,07. Changing a starting value means
    // recalculating the whole column by hand.
    return Grid(kFem, Celler({"222016", "232017", "242018", "252019", "262020", "272021", "3474", "3541", "368", "37-25",
                              "440,34", "450,41", "420,2", "430,27", "460,48", "470,55", "33107", "32140"}));
}

void Skriv18(Byte Nr) {
    // The three formulas in the solution must agree with the constants in Grid18: factor 2 on row
    // 2, -5 on row 4 and 1,12 on row 6.
    Skriv(Nr,
          Txt(" ", N(), "Markera B2 där man skrivit Ó=A2*2Ò och dra åt höger. ", N(), "ÓA/Ò Vad händer på rad 2? ", N(),
              "ÓB/Ò Vad har skrivits i cell B4? ", N(), "ÓC/Ò Vad har skrivits i cell B6? ", N()),
          Txt("ÓSvar:Ò ", N(), "ÓA/Ò Varje term är föregående fördubblad. ", N(),
              "ÓB/Ò Ó=A4*(-5)Ò  Varje term är föregående mult. med -5. ", N(),
              "ÓC/Ò Ó=A6*1,12Ò .Varje term är föregående mult. med 1,12 d.v.s.Óexponentiell tillväxtÒ med 12 %. ", N(),
              "(Här bildas så kallade Ógemetriska talföljderÒ.) "),
          {}, {}, {});
}
constexpr std::initializer_list<double> kSex{0.1, 0.15, 0.19, 0.19, 0.19, 0.18};
Rutnät Grid18(bool svar, const QString&) {
    // B6 shows the value of its formula =A6*1,12, as B4 shows -10.
    if (!svar)
        return Grid(kSex, Celler({"122", "224", "32", "42", "52", "62", "142", "24-10", "44", "54", "64", "1610", "2611,2",
                                  "36", "46", "56", "66"}),
                    "2222");
    // Row 6 is rounded for display only. The unrounded 12,544 is carried on, giving 14,049 and
    // thus 14,05; continuing from the shown 12,54 would give 14,04.
    return Grid(kSex, Celler({"122", "224", "328", "4216", "5232", "6264", "142", "24-10", "3450", "44-250", "541250",
                              "64-6250", "1610", "2611,2", "3612,54", "4614,05", "5615,74", "6617,62"}));
}

// --- 19 ----------------------------------------------------------------------

void Skriv19(Byte Nr) {
    // Twice a draw from 3 to 7 makes the rate an even percentage between 6 and 14.
    const int takt = 2 * SH(3, 7, 5);
    // The factor is rounded to two decimals before formatting, so that binary noise in 1 - takt /
    // 100.0 stays out of the text. A rate of 8 gives 0,92.
    const QString faktor = TalTillSträng(Avrundat(1 - takt / 100.0, 2), 2, true);
    // Only the answer figure receives the rate, as Grid19 returns the question grid before it
    // reads its parameter.
    Skriv(Nr,
          Txt(" ", N(),
              "Vatten i en kastrull är 100 grader varmt. Gör en tabell lik den i figuren där kalkylbladet räknar ut "
              "temperaturen vid olika tidpunkter om temperaturen sjunker exponentiellt med ",
              takt, " procent per minut. ", N()),
          Txt(" ", N(), "Du skriver ut ettan i cell B3. Markera B2 och B3 och dra nedåt till aritmetiska talföljden. ", N(),
              "Minskning med ", takt, " procent motsvarar förändringsfaktorn ", faktor, ". ", "I cell C3 skriver du =C2*",
              TalTillSträng(Avrundat(1 - takt / 100.0, 2), 2), ". Markera C3 och drar nedåt till geometriska talföljden. ",
              N()),
          {}, {}, Txt(takt));
}
constexpr std::initializer_list<double> kKastrull{0.2, 0.3, 0.35, 0.15};
Rutnät Grid19(bool svar, const QString& p) {
    // Both figures start from time 0 in B2 and 100 degrees in C2; the answer continues from there.
    Rutnät g = Grid(kKastrull, Celler({"21Tid (min)", "31Temp (°C)", "220", "32100"}));
    g.rubrik = U("Temperaturminskning i kastrullen");
    if (!svar) return g;
    // The parameter is the rate in percent, not the factor, so 8 becomes (100 - 8) / 100 = 0,92.
    const double takt = Figurdata(p).Tal(1);
    const float faktor = CSng((100 - takt) / 100);
    float temp = 100;
    // Minute m sits on row m + 2, below the heading and the start value. Six minutes end on row 8,
    // the last of the grid's default eight rows, so a longer table also needs a larger antalRader.
    for (int m = 1; m <= 6; ++m) {
        // The temperature is carried unrounded, in single precision, and only its text is cut to
        // one decimal. At 8 percent it goes 92, 84,64, 77,8688, shown as 77,9 in minute 3;
        // multiplying the shown 84,6 would give 77,8.
        temp = CSng(static_cast<double>(temp) * static_cast<double>(faktor));
        g.celler.push_back(Cell(2, m + 2, Txt(m)));
        g.celler.push_back(Cell(3, m + 2, Txt(" ", TalTillSträng(static_cast<double>(temp), 1))));
    }
    return g;
}

// --- 20-24 -------------------------------------------------------------------

void SkrivFast(Byte Nr, const QString& fråga, const QString& lösning) { Skriv(Nr, fråga, lösning, {}, {}, {}); }

// The range D1:D5 named in the solution has to match where Grid20 puts its numbers.
void Skriv20(Byte Nr) {
    SkrivFast(Nr,
              Txt(" ", N(), "Summan av talen kan fås med =D1+D2+ o.s.v. vilket tar tid. ", N(),
                  "Markera i stället cell D6 och klicka uppe i verktygsraden på symbolen É och sedan på enter. "),
              Txt(" ", N(),
                  " Du har klickat på summatecknet. Kalkylbladet gissar att du vill addera talen ovanför och skriver i "
                  "D6 Ó=SUMMA(D1:D5)Ò ",
                  N()));
}
Rutnät Grid20(bool svar, const QString&) {
    // D1-D5 hold 2, 3, 4, 2 and 7, so the answer in D6 is 18. It is a typed constant, as are the
    // results in the remaining grids, and must be changed together with the numbers.
    auto c = Celler({"412", "423", "434", "442", "457", "26Summa"});
    if (svar) c.push_back(U("4618"));
    return Grid(kFem, c, "4646");
}
void Skriv21(Byte Nr) {
    SkrivFast(Nr, Txt(" ", N(), "Markera cell E6 och klicka på summatecknet och enter. "),
              Txt(" ", N(), "Kalkylbladet gissar rätt även här genom att skriva Ó=SUMMA(A6:D6). ", N()));
}
Rutnät Grid21(bool svar, const QString&) {
    // The seven empty strings draw nothing. The numbers 6, 9, 3 and 4 lie in A6-D6 and their sum
    // 22 goes in E6.
    auto c = Celler({"", "", "", "", "", "", "", "166", "269", "363", "464", "55Sum"});
    if (svar) c.push_back(U("5622"));
    return Grid(kFem, c, "5656");
}
void Skriv22(Byte Nr) {
    SkrivFast(Nr, Txt(" ", N(), "Markera cell D6. Klicka på É och  enter. "),
              Txt(" ", N(), "ÒHär har summafunktionen valt det lodräta ", N(),
                  "Är du inte nöjd ändrar du i parentesen efterÓ =summa( Ò", N(),
                  "ÓEx1:Ò D5:D8 ger summan av alla tal from D5 tom D8. ", N(),
                  "ÓEx2:Ò D5:D8;E4;H7 ger summan av alla tal from D5 tom D8 samt talen i E4 och H7. ", N()));
}
Rutnät Grid22(bool svar, const QString&) {
    // D6 has numbers both above and to its left, which is the point of the exercise. The answer
    // takes the column, 5 + 3 + 4 + 2 + 7 = 21; the row A6-C6 would give 18.
    return Grid(kFem, Celler({"415", "423", "434", "442", "457", svar ? "4621" : "", "46", "166", "269", "363", "", "57Sum"}),
                "4646");
}
void Skriv23(Byte Nr) {
    SkrivFast(Nr,
              Txt(" ", N(), "Skriv Ó=summa(Ò ", N(), " i cell D7. ", N(),
                  "Markera området från A1 till D6 och kontrollera att din markering visas efter parentesen. ", N()),
              Txt(" ", N(), "Kalkylbladet har beräknat summan av allt i det markerade området som det betraktar som tal. ",
                  N(), "Tomma rutor och text räknas inte med. ", N()));
}
Rutnät Grid23(bool svar, const QString&) {
    // The total 54 is 18 from D1-D5, another 18 from D6, which is itself a sum, and 18 from A6-C6.
    // The text Hej in B3 lies inside the summed area to show that text is skipped.
    auto c = Celler({"412", "423", "434", "442", "457", "", "4618", "166", "269", "363", "23Hej"});
    if (!svar) return Grid(kFem, c);
    c.push_back(U("27Totalsumma"));
    c.push_back(U("4754"));
    // The answer marks A1 to D6, the area the question asks the pupil to select; the question
    // figure has no marking.
    return Grid(kFem, c, "1146");
}
void Skriv24(Byte Nr) {
    SkrivFast(Nr,
              Txt(" ", N(), "Skriv Ó=summa(Ò ", N(), " i cell D6. ", N(),
                  "Håll ner Ctrl-knappen och klicka på de udda talen. Kontrollera att dina markeringar visas efter "
                  "parentesen. Sedan ENTER.",
                  N(), "Gör likadant med de jämna talen. ", N(), "Summera alla som ett område. ", N()),
              Txt(" ", N(), "Så här bör ditt resultat se ut. ", N()));
}
Rutnät Grid24(bool svar, const QString&) {
    // The ten numbers are spread over B1-C5 with odd and even mixed. The odd ones, 3, 7, 9, 3 and
    // 5, give 27, the even ones 22, and together they give 49, which the three answer cells must
    // keep adding up to.
    auto c = Celler({"212", "223", "234", "242", "257", "", "348", "316", "329", "333", "355", "26Summa", "36Udda",
                     "27Summa", "37Jämna", "28Summa", "38Alla"});
    if (svar)
        for (const char* s : {"4627", "4722", "4849"}) c.push_back(U(s));
    return Grid({0.15, 0.3, 0.25, 0.2, 0.1}, c);
}


// --- 25-27 -------------------------------------------------------------------

void Skriv25(Byte Nr) {
    SkrivFast(Nr,
              Txt(" ", N(), "Skriv Ó=MEDEL(Ò ", N(), "i cell D7. ", N(),
                  "Håll ned ctrl och markera området som innehåller tal. Kontrollera att dina markeringar visas efter "
                  "parentesen. Sedan ENTER.",
                  N()),
              Txt(" ", N(), "Kalkylbladet har räknat ut medelvärdet av de markerade celler som innehåller tal.  ", N(),
                  "(Här finns ingen nolla med. Den skulle ha påverkat medelvärdet.) ", N()));
}
Rutnät Grid25(bool svar, const QString&) {
    // The same ten numbers as in Grid24, with sum 49, so the mean in D7 is 4,9.
    auto c = Celler({"212", "223", "234", "242", "257", "", "348", "316", "329", "333", "355"});
    if (svar)
        for (const char* s : {"27Medelvärde", "37Alla", "474,9"}) c.push_back(U(s));
    return Grid({0.15, 0.35, 0.15, 0.2, 0.15}, c, "4747");
}
void Skriv26(Byte Nr) {
    SkrivFast(Nr,
              Txt(" ", N(), "Gör så att kalkylbladet räknar ut och skriver medelvärdet för pojkarnas fyra prov i cell D7. ",
                  N(), "Gör motsvarande för flickorna i cell D8. ", N()),
              Txt(" ", N(), "Så här bör ditt resultat se ut. ", N()));
}
Rutnät Grid26(bool svar, const QString&) {
    // Boys and girls alternate by row, so neither mean can be taken over one connected area. Bo
    // and Tage have 16, 21, 26 and 30, mean 23,25; Åsa and Pia have 28, 25, 21 and 24, mean 24,5.
    auto c = Celler({"31Prov1", "41Prov2", "22Åsa", "23Bo", "24Pia", "25Tage", "3228", "4225", "3316", "4321", "3421",
                     "4424", "3526", "4530", "27Medel", "37pojk", "28Medel", "38flick"});
    if (svar)
        for (const char* s : {"4824,5", "4723,25"}) c.push_back(U(s));
    return Grid(kFem, c);
}
void Skriv27(Byte Nr) {
    SkrivFast(Nr,
              Txt(" ", N(), "Bland många funktioner i kalkylbladet finns MAX och MIN som fungerar likt SUMMA. ", N(),
                  "Gör så att kalkylbladet beräknar medel av alla talen samt anger största och minsta talen i kolumn C. ",
                  N()),
              Txt(" ", N(), "ÓSvar:Ò I cell C7 kan det t.ex. stå  #Ó=MAX(A1:D4)Ò# ", N(),
                  "(I cell C6 går divisionen inte jämnt ut. Klicka i cellen och välj antal decimaler i verktygsfältet "
                  "ovanför bladet.) ",
                  N()));
}
Rutnät Grid27(bool svar, const QString&) {
    // Fourteen numbers fill A1-D4 except C4 and D4, which stay empty and do not count. Their sum
    // is 36, so the mean is 36 / 14, shown as 2,57; the largest is 14 and the smallest -6.
    return Grid({0.15, 0.25, 0.2, 0.2, 0.2},
                Celler({"1114", "21-3", "312", "41-4", "12-1", "225", "328", "42-5", "133", "231", "33-6", "437", "149",
                        "246", "26Medel", svar ? "362,57" : "", "27Max", svar ? "3714" : "", "28Min", svar ? "38-6" : ""}));
}

// --- 28, 29 ------------------------------------------------------------------

void Skriv28(Byte Nr) {
    SkrivFast(Nr,
              Txt(" ", N(), "Vad har skrivits i cell D2 så att Areavärdet räknas ut för de angivna värdena på a,b och h? ",
                  N(), "Undersök vad som händer om du markerar cell D2 och drar nedåt i lilla hörnet. ", N()),
              Txt(" ", N(), "ÓSvar:Ò: I cellen D2 kan det t.ex. stå #Ó=((A2+B2)*C2)/2Ò# ", N(),
                  "(Uträkningarna i D2 följer automatiskt med ner och gäller i stället värdena till vänster på den rad "
                  "som D2 dras till. ",
                  N(), "Återstår att göra rimligare avrundningar.) ", N()));
}
// Row 2 is the worked example in both figures: (3 + 5) * 2 / 2 = 8. The answer adds rows 3 and 4,
// where 33,75 is shown as 33,8 and 245,2005 as 245,20; the question leaves those two area cells
// blank.
Rutnät Grid28(bool svar, const QString&) {
    Rutnät g = Grid({0.25, 0.25, 0.25, 0.25},
                    Celler({"11a", "21b", "31h", "41Area", "", "123", "225", "322", "428", "136,3", "237,2", "335,0",
                            svar ? "4333,8" : "43", "1416", "2428,3", "3411,07", svar ? "44245,20" : "44"}));
    g.rubrik = U("Arean på Parallelltrapets");
    return g;
}
void Skriv29(Byte Nr) {
    // The formula appears in both the solution and the short answer, so the two must be edited
    // together.
    Skriv(Nr,
          Txt(" ", N(), "Vad har skrivits i cell E2 så att y-värdet räknas ut för de angivna värdena på A,B,C och x? ", N(),
              "Markera cell E2 och drar nedåt. ", N()),
          Txt(" ", N(), "ÓSvar:Ò: I cellen E2 står #Ó=A2*D2*D2+B2*D2+C2Ò# ", N(),
              "(Kontrollera alltid  med några enkla värden först det du senare gör själv så du ser att dina "
              "beräkningsformler fungerar rätt.)  ",
              N()),
          Txt(" ", N(), "I cellen E2 står #Ó=A2*D2*D2+B2*D2+C2Ò# ", N()), {}, {});
}
Rutnät Grid29(bool svar, const QString&) {
    // E2 shows 2*2*2 - 3*2 + 4 = 6 in both figures, giving the pupil a value to test a formula
    // against. The answer adds -25 for x = 4 and 13 for x = -4, and drops the marking of E2.
    Rutnät g = Grid(kFem,
                    Celler({"11A", "21B", "31C", "41x", "51y", "122", "22-3", "324", "422", "526", "13-2", "233", "33-5",
                            "434", "141", "240", "34-3", "44-4", svar ? "53-25" : "", svar ? "5413" : ""}),
                    svar ? "" : "5252");
    g.rubrik = U("Värdetabell för y=Ax²+Bx+C");
    return g;
}

// --- 30-32 -------------------------------------------------------------------

void Skriv30(Byte Nr) {
    // Solution and short answer are the same text, built in one place so that they cannot drift
    // apart.
    const auto svar = [] { return Txt(" ", N(), "I cell E3 skall det stå  #Ó=E2+C3-D3Ò# ", N()); };
    Skriv(Nr,
          Txt(" ", N(), "Du ser ett förslag till en väldigt enkel kassabok. ", N(),
              "Vad skall det stå i cell E3 för att den skall kunna dras nedåt och göra alla beräkningar vartefter du "
              "fyller i inkomster och utgifter? ",
              N()),
          svar(), svar(), {}, {});
}
Rutnät Grid30(bool svar, const QString&) {
    // E2's cell text is the text "52673": column 5, row 2, the balance 673.
    Rutnät g = Grid({0.12, 0.28, 0.2, 0.2, 0.2},
                    Celler({svar ? "53" : "5315259", "11Dag", "31Ink.", "41Utg.", "51Beh.", "52673", "22Läget", "1224",
                            "21Anteck", "23LönSkatt", "3319341", "434755", "1327", svar ? "5315259" : "", "24Hyra",
                            "447600", "1530", "25Loppis", "35730", svar ? "547659" : "54"}));
    g.rubrik = U("Kassabok Mars");
    return g;
}
void Skriv31(Byte Nr) {
    SkrivFast(Nr,
              Txt(" ", N(), "Förslag hur du kan planera din ekonomi (göra budget). ", N(),
                  "När bladet är klart adderar du lodrätt och vågrätt till kostnad per månad resp. vad varje post kostar "
                  "per år. ",
                  N(),
                  "Tillkommer någon utgift placerar du dig i tabellen och väljer infoga rad i verktygsfältet. Allt "
                  "fungerar fortfarande direkt. ",
                  N()),
              Txt(" ", N(), "Efter årets slut har du full koll på din ekonomi ", N(),
                  "Kopierar du hela bladet kan du klistra in det på nytt tomt blad så vet du när dina räkningar kommer "
                  "under kommande år och justerar värden som ändras. ",
                  N()));
}
// Both figures show the same sheet, as the exercise is a suggestion to build on and has no result
// to reveal. Eight columns are used, within the ten that Rutnät has room for.
Rutnät Grid31(bool, const QString&) {
    Rutnät g = Grid({0.16, 0.12, 0.12, 0.12, 0.12, 0.12, 0.12, 0.12},
                    Celler({"12Lånet", "21Jan", "31Feb", "41Mar", "51Apr", "61Maj", "71Jun", "81jul", "32970", "62970",
                            "13Tidn", "43457", "14Gym", "24700", "15Tfn", "25399", "35399", "45399", "55399", "65399"}));
    g.rubrik = U("Min egen budget");
    return g;
}
void Skriv32(Byte Nr) {
    Skriv(Nr,
          Txt(" ", N(), "En enkel valutaomvandlare kan se ut så här. ", N(), "Du har köpt 9000 THB (thailändska baht)", N(),
              "Du fyller i hur mycket valutan du köpte kostade dig i SEK (svenska kronor). ", N(),
              "Vad skall du skriva i cell C3 för att direkt där få värdet i SEK på t.ex. här 165 THB? ", N()),
          Txt(" ", N(), "ÓSvar:Ò Det skall stå ", N(), "Ó=(C2/B2)*B3Ò ", N(),
              "[Fungerar för fler beräkningar om din formel dras nedåt och cellerna ovanför är ifyllda. ", N(),
              "Fungerar ÓalltidÒ om du ´´Ólåser fastÒ´´ beräkningarna från dina ursprungliga värden med ett dollartecken "
              "så här. ",
              N(), "Ó=($C2/$B2)*B3Ò.] ", N()),
          Txt("Det skall stå #Ó=(C2/B2)*B3Ò# ", N()), {}, {});
}
Rutnät Grid32(bool svar, const QString&) {
    // 9000 THB cost 2940 SEK, so 165 THB is 2940 / 9000 * 165 = 53,9, which C3 shows only in the
    // answer.
    Rutnät g = Grid({0.25, 0.25, 0.3, 0.2},
                    Celler({"11Valuta", "21Mottog", "31Betalade", "41SEK", "12THB", "229000", "322940", "42SEK", "13THB",
                            "23165", svar ? "3353,9" : "", "43SEK"}));
    g.rubrik = U(" Min valutaomvandlare");
    // The sheet uses three rows, so the default eight are cut to four.
    g.antalRader = 4;
    return g;
}

// The position in the table is the type number: the first entry is 16 and the last 32. Inserting,
// removing or reordering an entry renumbers those after it. Each entry must pair a writer with the
// grid that reads its figure strings, which matters for 16 and 19, the two that pass data.
const Typ kTyper[] = {
    {Huvudet("Fyra räknesätten i bladet ", 5, "CBP",
             "Beräkna svaren av de fyra räknesätten med två givna tal och med angiven uppställning. "),
     Skriv16, Grid16},
    {Huvudet("Skriv aritmetiska talföljder ", 5, "TBC",
             "Skriv två på varandra följande tal. Markera båda och dra i lilla hörnet. Blir heltalsföljd. Pröva både "
             "uppåt och neråt. "),
     Skriv17, Grid17},
    {Huvudet("Skriv geometriska talföljder ", 6, "TBC",
             "Ett i cell A2.Testa med =A2*2 i cell B2. Dra B2 (i lilla hörnet) höger några steg åt höger. Resultat? "
             "Två alternativ till: Omväxlande pos och neg - Produkt? Och exponentiell tillväxt 3 %. "),
     Skriv18, Grid18},
    {Huvudet("Gör uppgift med exponentiellt avtagande ", 5, "PC",
             "Svalnande kastrull med 100 gradigt vatten från start. Gör tabell över temperaturen enligt angivet "
             "exponentiellt avtagande i procent per minut. "),
     Skriv19, Grid19},
    {Huvudet("Upptäck summatecknet vid addition av tal ", 3, "TB",
             "Upptäck att kalkylbladet gissar (ofta rätt) vilka additioner man vill göra. Tecknet É introduceras. "),
     Skriv20, Grid20},
    {Huvudet("Summafunktionen adderar vågrätt   ", 3, "TB", "Summafunktionen adderar vågrätt "), Skriv21, Grid21},
    {Huvudet("Summafunktionen har alternativ   ", 4, "TB", "Undersökning när É har fler alternativ"), Skriv22, Grid22},
    {Huvudet("Summan av alla tal i ett område ", 5, "CB",
             "Summering av alla tal inom ett område. Området i parentesen markeras med musen. "),
     Skriv23, Grid23},
    {Huvudet("Addera tal spridda här och var.  ", 5, "CB",
             "Addera tal från spridda celler på ett enkelt sätt genom att hålla ner ctrl-knappen och klicka på dem.  "),
     Skriv24, Grid24},
    {Huvudet("Beräkna medelvärden med kalkylbladet ", 4, "TBC",
             "Beräkna medelvärden kan utföras på samma sätt som additioner men med Ó=MEDEL(...Ò "),
     Skriv25, Grid25},
    {Huvudet("Provresultat flickor / pojkar spritt ", 6, "PC",
             "Träning på att räkna medelvärden från blandade celler för flickor resp. pojkar."),
     Skriv26, Grid26},
    {Huvudet("Funktionerna MAX och MIN ", 5, "TBC",
             "Beräkna medel, max och min på tal i 14 celler blandat pos och neg tal. Enda hjälpen innan att MAX och MIN "
             "fungerar likt SUMMA. "),
     Skriv27, Grid27},
    {Huvudet("Arean på en parallelltrapets ", 7, "PC",
             "Parallella sidorna a och b samt höjden h anges. Bladet skall räkna ut arean. "),
     Skriv28, Grid28},
    {Huvudet("Gör värdetabell för andragradsfunktion ", 7, "PC",
             "Ett exempel till på hur en  cell i en tabell kan kopieras nedåt och instruktionerna följer med och anpassar "
             "sig till den radens värden. "),
     Skriv29, Grid29},
    {Huvudet("Enkel kassabok", 7, "PC",
             "Förslag till en enkel kassabok. Fråga på hur man skriver att dagens behållning är senaste behållningen "
             "ovanför plus dagens inkomster minus dagens utgifter. "),
     Skriv30, Grid30},
    {Huvudet("Gör din egen budget", 6, "PC",
             "Ett förslag till budgetblad visas. Av utrymmesskäl visas bara första halvåret  men principen är lätt att "
             "begripa. "),
     Skriv31, Grid31},
    {Huvudet("Gör en egen valutaomvandlare ", 8, "PC",
             "Gör en egen valutaomvandlare utifrån beloppet du köpte i den utländska valutan och vad du gav i svenska "
             "pengar "),
     Skriv32, Grid32},
};
constexpr int kFörsta = 16;
// Counted from the table, so the upper limit in SenareTyperna follows when an entry is added at
// the end.
constexpr int kAntal = static_cast<int>(std::size(kTyper));

}  // namespace

const Typ* SenareTyperna(int typ) {
    // Numbers outside 16-32 give nullptr, which the caller has to test before use. The pointer
    // otherwise returned refers to the static table and must not be deleted.
    if (typ < kFörsta || typ >= kFörsta + kAntal) return nullptr;
    return &kTyper[typ - kFörsta];
}

}  // namespace zok::kalkylblad
