// The statistics window: its dispatcher and the catalogue of its types.

#include "topics/statistik/statistik.h"

#include "core/figurdata.h"
#include "core/fel.h"
#include "core/txt.h"

namespace zok {

// Connects the statistics question types with the methods that write and draw them, and supplies
// their headings and shared number formatting. The constructor enters a route per type number in
// m_rutter, while StatistikHuvud looks up the heading under the same number, so route, table
// position and method must agree. The helpers in namespace statistik turn number lists into text
// and back, and round and print quotients in whole-number arithmetic, so that a printed value and
// the sign before it follow from the same fraction.
frmStatistik::frmStatistik() {
    // A type without figures ignores a figure request.
    m_figurBaraMedFigurmetod = true;
    using K = frmStatistik;
    // Types that have a task method but no figure. Together with the six routes entered one by one
    // below, the numbers 1 to 32 occur once each, the same range that StatistikHuvud accepts.
    const std::pair<int, void (K::*)(Byte&, bool)> typer[] = {
        {1, &K::Nr1},   {2, &K::Nr2},   {3, &K::Nr3},   {4, &K::Nr4},   {5, &K::Nr5},
        {6, &K::Nr6},   {7, &K::Nr7},   {8, &K::Nr8},   {9, &K::Nr9},
        {10, &K::Nr10}, {11, &K::Nr11}, {12, &K::Nr12}, {13, &K::Nr13}, {19, &K::Nr19},
        {20, &K::Nr20}, {22, &K::Nr22}, {23, &K::Nr23}, {24, &K::Nr24}, {25, &K::Nr25},
        {26, &K::Nr26}, {27, &K::Nr27}, {28, &K::Nr28}, {29, &K::Nr29}, {30, &K::Nr30},
        {31, &K::Nr31}, {32, &K::Nr32}};
    for (const auto& [nr, m] : typer) m_rutter.Lägg(Rutt{nr, Metod(this, m)});
    // After the number and the task method comes the figure for the question, and after that the
    // one for the answer sheet; trailing ones may be left out.
    m_rutter.Lägg(Rutt{14, Metod(this, &K::Nr14), Figur(this, &K::Nr14F)});
    m_rutter.Lägg(Rutt{16, Metod(this, &K::Nr16), Figur(this, &K::Nr16F), Figur(this, &K::Nr16s)});
    m_rutter.Lägg(Rutt{18, Metod(this, &K::Nr18), Figur(this, &K::Nr18F)});
    m_rutter.Lägg(Rutt{15, Metod(this, &K::Nr15), Figur(this, &K::Nr15F), Figur(this, &K::Nr15s)});
    // The empty braces hold the place of the question figure, so that Nr17s lands in the answer
    // position. Without them it would be taken for the question's figure.
    m_rutter.Lägg(Rutt{17, Metod(this, &K::Nr17), {}, Figur(this, &K::Nr17s)});
    m_rutter.Lägg(Rutt{21, Metod(this, &K::Nr21), {}, Figur(this, &K::Nr21s)});
}

namespace {

// The nivåer argument of Sök for most entries; a type with a narrower choice spells out its own
// string, as 26 does.
constexpr const char* kAlla = "s123ytYSTE";

// Short form for entries with the plain list form. It sets no figure flags, so a type with a
// figure, or with another listform, has to be written out field by field, as 14 to 19 and 21 are.
// Designated initializers must keep the order in which Uppgiftshuvud declares its fields.
constexpr Uppgiftshuvud H(Långt version, const char* rubrik, const char* nivåer, int svårighet, const char* typer,
                          bool miniräknare, const char* beskrivning = "") {
    return {.version = version,
            .rubrik = rubrik,
            .sökmärken = Sök(nivåer, svårighet, typer),
            .miniräknare = miniräknare,
            .beskrivning = beskrivning,
            .listform = ListEnkel};
}

// The position in the table is the type number, and the empty first entry makes the numbering
// start at 1. An entry inserted or removed in the middle gives every later type the wrong heading.
// The compiler rejects more than 33 entries, but fewer leave empty headings at the end without a
// word.
const Uppgiftshuvud kHuvuden[33] = {
    {},
    H(60, "Medelvärde av 4 - 8 tal", kAlla, 3, "BC", false,
      "Medelvärdet av 4 - 8 låga positiva heltal.  \nMedlet blir ett heltal. "),
    H(60, "Medelvärdet, noll(or) finns med", kAlla, 4, "C", true,
      "Beräkna medelvärdet när ett eller flera av talen är noll.  \nSvaret skall ges med en decimals noggrannhet. "),
    H(60, "Medelvärde, även negativa tal", kAlla, 4, "C", true,
      "Medelvärdet av 4 - 6 tal varav några är negativa.  \nMedlet blir ett heltal. "),
    H(60, "Medel, många av samma värde", kAlla, 5, "C", true,
      "Beräkna medel då samma värden förekommer många gånger.  \nSvaret skall ges med en decimals noggrannhet. "),
    H(60, "Medel och antal givna. Sammanl. vikt/längd? ", kAlla, 5, "RK", true,
      "Medelvärdet och antalet är givna. Totala vikten/poängen/längden skall beräknas. "),
    H(60, "En läggs till/tas bort. Hur ändras medlet? ", kAlla, 7, "PRK", true,
      "Medellönen för ett antal månader ges. Nya medlet efterfrågas om en månadslön räknas bort eller läggs till. "),
    H(60, "En byts mot annan. Nyas vikt/längd?", kAlla, 7, "PRK", true,
      "Medlet för en en grupp personers vikt/längd är givet. En person med given vikt/längd byts mot en annan med "
      "given vikt/längd. hur förändras medlet?  "),
    H(60, "En byts mot annan. Nya medlet?", kAlla, 7, "PRK", true,
      "Medlet för en en grupp personers vikt/längd är givet. En person med given vikt/längd byts mot en annan med "
      "given vikt/längd. Hur förändras medlet?  "),
    H(60, "Medianen av udda antal sorterade tal", kAlla, 2, "BCT", false,
      "Talen är uppräknade i storleksordning.  \nUdda antal positiva heltal så att medianen är mittersta talet. "),
    H(60, "Medianen av jämnt antal sorterade tal", kAlla, 4, "C", false,
      "Talen är uppräknade i storleksordning.  \nJämnt antal positiva heltal dvs två tal i mitten. "),
    H(60, "Medianen, udda antal EJ sorterade tal", kAlla, 4, "C", false,
      "Talen måste först sorteras.  \nUdda antal tal. "),
    H(60, "Medianen, samma tal finns flera gånger. ", kAlla, 4, "C", false,
      "6-9 tal. De flesta talen finns med fler än en gång.  \nSlumpvis jämnt eller udda antal tal i slumpad "
      "ordning. "),
    H(60, "Medianen även negativa tal. ", kAlla, 5, "C", false,
      "6 - 9 både positiva och negativa tal.  \nTalen i osorterad ordning. "),
    {.version = 80,
     .rubrik = "Stolpdiag. Uppskatta Medel/Median/Typ ",
     .sökmärken = Sök("s123ytYSE", 7, "BCT"),
     .miniräknare = true,
     .beskrivning = "Ett stolpdiagram visas. Medel-, median- och typvärdena skall beräknas. Medianen slumpvis alltid "
                    "antingen på ´´sista´´ ettan, ´´första´´ tvåan eller mitt emellan vid jämnt antal. ",
     .harFigur = true,
     .listform = ListEnkel},
    {.version = 140722,
     .rubrik = "Stambladsdiagram Median?, Kvartiler? ",
     .sökmärken = Sök("s123ytYS", 5, "BC"),
     .beskrivning = "Stambladsdiagram visas med raderna osorterade. Uppgift att sortera raderna och  sedan räkna sig "
                    "fram till medianen. ",
     .harFigur = true,
     .harSvarsfigur = true,
     .listform = ListInramad},
    {.version = 140907,
     .rubrik = "Uppskatta medel klasser med heltal  ",
     .sökmärken = Sök("s123ytYS", 7, "BC"),
     .beskrivning = "Givet en avprickningstabell med sex klasser med heltal av typen 30 <= x < 35. Uppskatta ett "
                    "medelvärde genom att anta att alla i resp. klass har det mittersta värdet (här 32). ",
     .harFigur = true,
     .listform = ListEnkel},
    {.version = 140910,
     .rubrik = "Frekv, Rel.frekv, Median o Typ av betyg ",
     .sökmärken = Sök("s123ytYS", 6, "BCT"),
     .beskrivning = "Givet en uppräkning av klassens betyg i något ämne. Uppgift att pricka av i en tabell, beräkna "
                    "frekvens och relativ frekvens samt ange typbetyg och medianbetyg (olika här).  ",
     .harSvarsfigur = true,
     .listform = ListEnkel},
    {.version = 140910,
     .rubrik = "Uppskatta medel klasser m. reella tal  ",
     .sökmärken = Sök("s123ytYS", 8, "C"),
     .beskrivning = "Givet ett histogram med sex klasser med decimaltal av typen 30 <= x < 35. Uppskatta ett "
                    "medelvärde genom att anta att alla i resp. klass har det mittersta värdet (här 32,5). ",
     .harFigur = true,
     .listform = ListEnkel},
    {.version = 140916,
     .rubrik = "Medel, Median ... Tider typ 4.45,3 min  ",
     .sökmärken = Sök(kAlla, 8, "C"),
     .beskrivning = "Givet ett antal löpartider på formatet 4.45,3 min. Vem har mediantiden?,  Variationsbredden?  "
                    "Medelresultat?,",
     .listform = ListInramad},
    H(141120, "Medianen av jämnt antal EJ sorterade tal ", kAlla, 4, "C", false,
      "Talen är inte uppräknade i storleksordning.  \nJämnt antal positiva heltal dvs två tal i mitten. "),
    {.version = 141127,
     .rubrik = "Frekvens, Relativ frekvens, Procent",
     .sökmärken = Sök(kAlla, 5, "C"),
     .miniräknare = true,
     .beskrivning = "Enkel uppgift som innehåller begreppen frekvens och relativ frekvens.Knepigare procentfråga på "
                    "slutet. ",
     .harSvarsfigur = true,
     .listform = ListEnkel},
    H(141129, "Frekvens, Relativ frekvens ", kAlla, 2, "BCT", true,
      "Enkel uppgift angående begreppen frekvens och relativ frekvens. "),
    H(141130, "Variationsbredd Median ", kAlla, 3, "BTPRK", false,
      "Ganska enkel uppgift angående begreppen Variationsbredd och Median. "),
    H(141130, "Kvartiler, Kvartilavst. Variationsbredd ", kAlla, 5, "PRK", false,
      "Ganska enkel uppgift angående begreppen Variationsbredd och Median. "),
    H(141202, "Lätt Kvartiler, Kvartilavst. Variationsbredd ", kAlla, 3, "BTR", false,
      "Grunderna förstå 25%-indelningen Lägsta - Nedre kvartil - Median - Övre Kvartil - Högsta samt "
      "Variationsbredd och Kvartilavstånd. "),
    H(141203, "Definitionen av percentil ", "s3ytYSTE", 3, "BT", false,
      "Vad betyder det att ett värde ligger på t.ex.27:e percentilen? "),
    H(141205, "Textuppgift Percentil Procenträkning I  ", "s3ytYSTE", 6, "PRK", true,
      "Lös en textuppgift som kräver kunskap om percentiler och ? "),
    H(141207, "Textuppgift Percentil Procenträkning II ", "s3ytYSTE", 9, "PRK", true,
      "Lös en textuppgift som kräver kunskap om hur percentiler fungerar. "),
    H(160727, "Förstå standardavvikelseformeln ", kAlla, 8, "BTM", false,
      "Formeln presenteras. Beskriv hur den används.  "),
    H(160727, "Beräkn. stand.avvik. enkel ", "s3ytYSTE", 8, "CKM", true,
      "Beräkna standardvvikelse av 5 - 7 värden. Hela positiva tal.  "),
    H(141209, "Beräkn. stand.avvik. 5 - 7 värden  ", "s3ytYSTE", 9, "PRK", true, "Visa beräkningarna stegvis  "),
    H(150704, "Beräkna utifrån gausskurvans procent ", kAlla, 8, "PRK", false,
      "Givet medelvikt och standardavvikelse för korgar med cirka 1 kg frukt. Uppskatta hur många korgar, som väger "
      "mer / mindre än a kg, där a är medelvikten plus / minus en eller två standardavvikelser. "),
};

}  // namespace

const Uppgiftshuvud& StatistikHuvud(int typ) {
    // Keeps the empty entry 0 from being handed out and stops reads outside the table. A new type
    // 33 needs this limit, the size of kHuvuden and a route in the constructor changed together.
    // The reference returned stays valid, since the table lives as long as the program.
    if (typ < 1 || typ > 32) throw IndexFel();
    return kHuvuden[typ];
}

namespace statistik {

// Lists numbers as in a Swedish sentence: 3, 5 and 8 become "3, 5 och 8", two numbers get just
// "och", one stands alone and an empty list gives an empty string.
QString Taluppräkning(const std::vector<int>& t) {
    QString s;
    const std::size_t n = t.size();
    for (std::size_t i = 0; i < n; ++i) {
        s += Heltalstext(t[i]);
        // Comparing i + 2 with n, instead of i with n - 2, matters because n is unsigned: n - 2
        // would wrap round to a huge number for a list of one.
        if (i + 2 == n) s += QStringLiteral(" och ");
        else if (i + 1 < n) s += QStringLiteral(", ");
    }
    return s;
}

// Reads a list text into whole numbers through Figurdata, whose fields count from 1. Nr15 uses it
// to read the random order of its values.
std::vector<int> LäsLista(const QString& lista) {
    const Figurdata d(lista);
    std::vector<int> t;
    for (int i = 1; i <= d.Antal(); ++i) t.push_back(d.TalSomHeltal(i));
    return t;
}

// Puts the separator between numbers and not after the last one, so {4, 7} becomes "4£7" and an
// empty list an empty string.
QString SkrivLista(const std::vector<int>& t) {
    QString s;
    for (std::size_t i = 0; i < t.size(); ++i) s += (i ? QStringLiteral("£") : QString()) + Heltalstext(t[i]);
    return s;
}

namespace {
// Ten to the power d in whole numbers, exact up to d = 18; one more digit overflows long long.
// Zero or a negative d gives 1.
long long Tiopotens(int d) {
    long long t = 1;
    for (int i = 0; i < d; ++i) t *= 10;
    return t;
}
}  // namespace

// The quotient p/q rounded to a whole number, with halves going away from zero: 5/2 gives 3 and
// -5/2 gives -3. Working in whole numbers avoids a half landing just below or above its value as a
// floating number. A zero divisor throws.
long long KvotAvrundad(long long p, long long q) {
    if (q == 0) throw DivisionMedNoll();
    // Moves the sign to the numerator so that the rounding below can count on a positive q.
    if (q < 0) p = -p, q = -q;
    const long long a = p < 0 ? -p : p;
    // Adds a half before the division cuts off: (2a + q) / 2q is a/q + 1/2 rounded down. For 200/7
    // that is 407/14, which gives 29. Twice the numerator plus q must fit in long long.
    const long long r = (2 * a + q) / (2 * q);
    return p < 0 ? -r : r;
}

// Writes p/q with d decimals and a decimal comma. nollor keeps trailing zeros: 1/2 with two
// decimals is "0,50" with it and "0,5" without. p times 10 to the power d must stay within long
// long.
QString Kvottext(long long p, long long q, int d, bool nollor) {
    const long long skala = Tiopotens(d);
    const long long t = KvotAvrundad(p * skala, q);
    const long long a = t < 0 ? -t : t;
    // The sign is taken from the rounded number and written separately, because a whole part of 0
    // would lose it: -1/3 becomes "-0,33". A value that rounds to zero gets no minus.
    QString s = Txt(t < 0 ? "-" : "", a / skala);
    if (d > 0) {
        // Pads with zeros on the left, which the remainder has lost: 6/100 leaves 6, which has to
        // become "06" to give "0,06" and not "0,6".
        QString dec = QString::number(a % skala).rightJustified(d, QChar('0'));
        if (!nollor)
            while (dec.endsWith(QChar('0'))) dec.chop(1);
        // Whole values have had their zeros stripped to nothing when nollor is false, and then the
        // comma is dropped too: 3/1 gives "3".
        if (!dec.isEmpty()) s += QChar(',') + dec;
    }
    return s;
}

// Tells whether p/q can be written exactly with d decimals, which callers use to choose the sign
// before a Kvottext of the same p, q and d. 1300/8 passes with one decimal, since 13000 is
// divisible by 8, but not with none. q must not be zero, and the scaled p must fit in long long.
bool KvotExakt(long long p, long long q, int d) { return (p * Tiopotens(d)) % q == 0; }

}  // namespace statistik

}  // namespace zok
