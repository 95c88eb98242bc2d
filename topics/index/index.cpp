/*
 * Generates exercises on how an index shows price changes, from tables of yearly and monthly index
 * values and a list of everyday activities. The constructor routes numbers 1 to 5 to their
 * methods, and each method stops at once when Huvud returns false. Nr1 and Nr2 get their numbers
 * from DraIndexpar, which looks up two years through KPI, and hand question, solution and answer
 * to SkrivUppgift. Nr3 to Nr5 draw nothing at random and write fixed text straight into the slot.
 */
#include "topics/index/index.h"

#include "core/figurdata.h"
#include "core/namn.h"
#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <array>
#include <cmath>

namespace zok {

frmIndex::frmIndex() {
    // No type has a figure: a figure request does nothing.
    m_figurBaraMedFigurmetod = true;
    using G = frmIndex;
    m_rutter = Ruttabell({
        {1, Metod(this, &G::Nr1)},
        {2, Metod(this, &G::Nr2)},
        {3, Metod(this, &G::Nr3)},
        {4, Metod(this, &G::Nr4)},
        {5, Metod(this, &G::Nr5)},
    });
}

namespace {

// The year of kÅrsvärden[0]. KPI subtracts it to get the position, so 1914 reads element 83, which
// is 100.1. It must change together with the table if earlier years are put in front.
constexpr int kFörstaÅr = 1831;
// Yearly values 1831 to 2003 (1914 about 100); 2004 has none.
constexpr std::array<float, 173> kÅrsvärden = {
    65.4f, 65.2f, 64.0f, 64.9f, 65.9f, 65.3f, 67.1f, 70.7f, 69.6f, 68.2f,
    69.2f, 70.1f, 66.8f, 62.3f, 65.0f, 68.0f, 69.4f, 67.5f, 66.7f, 66.5f,
    67.8f, 70.0f, 72.2f, 77.2f, 82.8f, 91.3f, 91.5f, 81.9f, 77.1f, 80.6f,
    83.9f, 86.2f, 81.9f, 78.4f, 78.3f, 80.8f, 85.9f, 88.8f, 83.7f, 80.2f,
    82.3f, 85.6f, 92.4f, 95.7f, 95.1f, 95.4f, 94.9f, 88.7f, 83.2f, 87.5f,
    89.7f, 87.3f, 86.8f, 83.6f, 79.7f, 75.8f, 73.1f, 75.7f, 79.1f, 80.8f,
    83.3f, 81.8f, 78.5f, 74.5f, 75.9f, 75.3f, 77.7f, 81.4f, 85.0f, 86.0f,
    83.9f, 84.6f, 86.0f, 85.0f, 86.8f, 88.6f, 93.2f, 94.6f, 93.7f, 93.7f,
    96.5f, 98.5f, 98.8f, 100.1f, 115.0f, 130.0f, 164.0f, 241.0f, 266.0f, 271.0f,
    221.0f, 184.0f, 174.0f, 174.0f, 177.0f, 171.0f, 169.0f, 171.0f, 168.0f, 162.0f,
    157.0f, 155.0f, 151.0f, 152.0f, 155.0f, 157.0f, 162.0f, 165.0f, 170.0f, 193.0f,
    219.0f, 234.0f, 235.0f, 234.0f, 233.0f, 234.0f, 241.0f, 255.0f, 256.0f, 260.0f,
    304.0f, 326.0f, 328.0f, 330.0f, 339.0f, 356.0f, 372.0f, 388.0f, 391.0f, 407.0f,
    416.0f, 436.0f, 449.0f, 463.0f, 487.0f, 519.0f, 540.0f, 551.0f, 566.0f, 605.0f,
    650.0f, 689.0f, 735.0f, 808.0f, 887.0f, 979.0f, 1090.0f, 1200.0f, 1286.0f, 1461.0f,
    1638.0f, 1778.0f, 1937.0f, 2092.0f, 2246.0f, 2341.0f, 2440.0f, 2582.0f, 2748.0f, 3036.0f,
    3319.0f, 3395.0f, 3553.0f, 3631.0f, 3723.0f, 3740.0f, 3760.0f, 3754.0f, 3772.0f, 3809.0f,
    3902.0f, 3986.0f, 4063.0f,
};

// A missing month is stored as 0, the same value KPI returns for a year or month it does not have,
// so a caller cannot tell the two apart.
struct Månadsrad {
    int år;
    std::array<float, 12> värden;   // January to December, 0 where missing
};
// The monthly rows the table holds; no exercise type reads a month.
constexpr std::array<Månadsrad, 4> kMånader = {{
    {1955, {330, 330, 333, 335, 335, 335, 340, 340, 343, 346, 351, 351}},
    {1976, {940, 947, 955, 963, 973, 980, 980, 988, 988, 1004, 1011, 1016}},
    {2003, {4067, 4088, 4073, 4069, 4057, 4044, 4043, 4072, 4075, 4066, 4070, 4063}},
    {2004, {4062, 4051, 4082, 4082, 4092, 4075, 4069, 4065, 4094, 4105, 0, 0}},
}};

// Each entry is a phrase and an amount split by £. The phrase follows "att" in the sentences of
// Nr1 and Nr2, so it must be an infinitive. A new entry also needs the array size, the draw in
// DraIndexpar and the limit in Aktivitet raised.
constexpr std::array<const char*, 12> kAktiviteter = {
    "klippa håret£140",
    "ta en körlektion£340",
    "gå på bio£85",
    "få en undersökning hos tandläkaren£650",
    "göra ett läkarbesök£180",
    "besiktiga bilen£300",
    "vaccinera sig£240",
    "gå på ett visst gym£1700",
    "göra en viss utlandsresa£5400",
    "köpa ett busskort£540",
    "köpa en viss tågbiljett£730",
    "veckohandla mat till två personer£1350",
};

constexpr const char* kNivåer = "s3ytSYTEN";

constexpr Uppgiftshuvud kNr1{
    .version = 70,
    .rubrik = "Förklara hur index fungerar ",
    .sökmärken = Sök(kNivåer, 8, "BT"),
    .miniräknare = true,
    .beskrivning = "Med hjälp av ett givet exempel skall förklaras hur index vid två tidpunkter kan ge "
                   "förändringsfaktorn och därmed den procentuella förändringen. ",
};
constexpr Uppgiftshuvud kNr2{
    .version = 70,
    .rubrik = "Beräkna %-förändringen mellan två index ",
    .sökmärken = Sök(kNivåer, 7, "C"),
    .miniräknare = true,
    .beskrivning = "Index för kostnaden för en viss aktivitet ges vid två olika tider. Procentuella ändringen skall anges. ",
};
constexpr Uppgiftshuvud kNr3{
    .version = 70,
    .rubrik = "Koll av pilar vid teckenstudium",
    .sökmärken = SökFast(""),
};
constexpr Uppgiftshuvud kNr4{
    .version = 70,
    .rubrik = "Tabell med pilar",
    .sökmärken = SökFast(""),
};
constexpr Uppgiftshuvud kNr5{
    .version = 70,
    .rubrik = "Teckenstud. test",
    .sökmärken = SökFast(""),
    .beskrivning = "Här presenteras en tabell med färdigräknade värden för x är där derivatan är noll samt "
                   "derivatavärden mellan dessa. Här en max/min och en terrass. ",
};

// The draws both offered types share: an activity, a name, two years and
// their index values. The index values of 1985 to 1994 are whole numbers.
struct Indexpar {
    // The phrase without its amount, ready to stand after "att".
    QString aktivitet;
    QString namn;
    int år1 = 0;
    int år2 = 0;
    int index1 = 0;
    int index2 = 0;
    QString faktor;    // I2/I1 with two decimals, zeros kept
    QString procent;   // (I2/I1 - 1)·100, whole
};

// Computes everything from the unrounded table values. With 1987 and 1991 the indexes are 2440 and
// 3319, the factor is 1.360 and the change 36 %. The sentences say "ökade" and "dyrare", which
// holds because the yearly values rise every year from 1985 to 1994; a wider range of years would
// have to keep that true.
Indexpar DraIndexpar() {
    Indexpar p;
    p.aktivitet = Figurdata(frmIndex::Aktivitet(TillByte(SH(1, 12)))).Text(1);
    const Heltal namnNr = SH(1, 20);
    const bool kvinna = SH(0, 1) != 0;
    p.namn = Namn(namnNr, kvinna);
    p.år1 = SH(1985, 1989);
    // At most 1989 + 5 = 1994, so both years lie inside the yearly table and KPI cannot return 0,
    // which would ruin the division below.
    p.år2 = p.år1 + SH(3, 5);
    const Enkel i1 = frmIndex::KPI(TillHeltal(p.år1), 0);
    const Enkel i2 = frmIndex::KPI(TillHeltal(p.år2), 0);
    // The cast drops decimals, which loses nothing for whole index values. With years before 1960,
    // where many values have decimals, the numbers shown would no longer match the factor.
    p.index1 = static_cast<int>(i1);
    p.index2 = static_cast<int>(i2);
    const Enkel f = i2 / i1;
    const Enkel procent = (f - 1.0f) * 100.0f;
    p.faktor = TalTillSträng(f, 2, true);
    p.procent = TalTillSträng(procent, 0, true);
    return p;
}

// The later index is the numerator and the earlier the denominator, as in 3319÷2440 ~ 1,36. The
// text ends its own sentence, so callers go straight on with a new one.
QString Förändringsfaktorn(const Indexpar& p) {
    return Txt("#ßNya÷Gamla¶ = ß", p.index2, "÷", p.index1, "¶ ", " ~ ", p.faktor, ".# ");
}

// A table cell padded on the right to a column of 400 units: 79 for a digit,
// 53 for "-", "," or ".", 150 for an arrow, one blank 39.5.
QString Cell(const QString& innehåll) {
    // Characters not listed below count as zero width, so a cell with letters would get too many
    // blanks.
    double bredd = 0;
    for (const QChar c : innehåll) {
        if (c.isDigit()) bredd += 79;
        else if (c == u'-' || c == u',' || c == u'.') bredd += 53;
        else if (c == u'Ù' || c == u'Ú' || c == u'Û') bredd += 150;
    }
    // "-345" is 53 + 3 · 79 = 290 wide, leaving 110 / 39.5 = 2.78 blanks, which CInt makes whole.
    // A column can therefore be off by part of a blank, and the error adds up along a row. Content
    // wider than 400 gives a negative count, which the next line turns into no padding.
    const Heltal blanka = CInt((400 - bredd) / 39.5);
    return innehåll + QString(std::max<int>(blanka, 0), u' ');
}

}  // namespace

// Month 0 asks for the yearly value and 1 to 12 for a month. Whatever the tables lack gives 0 and
// no error, so callers must keep to years they know are there.
Enkel frmIndex::KPI(Heltal ÅrIn, Byte MånadIn) {
    // The lower bound also keeps the subtraction below from going negative before the cast to an
    // unsigned type. 2004 is let through because it has monthly values.
    if (ÅrIn < kFörstaÅr || ÅrIn > 2004) return 0;
    if (MånadIn == 0) {
        // 2004 gives position 173, one past the last element, and the size check turns it into 0.
        const auto i = static_cast<std::size_t>(ÅrIn - kFörstaÅr);
        return i < kÅrsvärden.size() ? kÅrsvärden[i] : 0;
    }
    if (MånadIn > 12) return 0;
    for (const Månadsrad& r : kMånader)
        if (r.år == ÅrIn) return r.värden[static_cast<std::size_t>(MånadIn - 1)];
    // Reached by a year without a monthly row: 1990 with month 5 gives 0 although 1990 has a
    // yearly value.
    return 0;
}

// Numbers count from 1. The entry is returned whole, amount included, and the caller splits it; a
// number outside the list gives an empty string.
QString frmIndex::Aktivitet(Byte NummerIn) {
    if (NummerIn < 1 || NummerIn > 12) return {};
    return QString::fromUtf8(kAktiviteter[static_cast<std::size_t>(NummerIn - 1)]);
}

void frmIndex::Nr1(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr1)) return;
    const Indexpar p = DraIndexpar();
    const QString fråga = Txt("Index för vad det i genomsnitt kostade ", p.namn, " att ", p.aktivitet, " ökade från ",
                              p.index1, " #år ", p.år1, "# till ", p.index2, " #år ", p.år2,
                              ".# Förklara vad det innebär. ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Index är tal, som visar hur t.ex. kostnader förändras. Här blir förändringsfaktorn ",
                             Förändringsfaktorn(p), "Det har alltså blivit ungefär ", p.procent, "% dyrare under denna period att ",
                             p.aktivitet, ". ", NyRad());
    // The solution opens with the complete answer and adds a remark, so a change to svar shows in
    // both.
    const QString lösning = Txt(svar, "(Index berättar ingenting om kostnaderna. Index är bara tal, som visar hur "
                                      "kostnaderna förändrats.) ");
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 18);
}

// Uses the same draw as Nr1 but leaves the name out. Here the solution explains first and ends
// with the answer.
void frmIndex::Nr2(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr2)) return;
    const Indexpar p = DraIndexpar();
    const QString fråga = Txt("Index för vad det kostade att ", p.aktivitet, " ökade från ", p.index1, " #år ", p.år1,
                              "# till ", p.index2, " #år ", p.år2,
                              ".# Beräkna hur många procent kostnaden har ändrats under perioden. ", NyRad());
    const QString svar = Txt("ÓSvar:Ò Det har blivit Óungefär ", p.procent, "%Ò dyrare under denna period att ",
                             p.aktivitet, ". ", NyRad());
    const QString lösning = Txt("Index är tal, som visar hur kostnaden förändras. Här blir förändringsfaktorn ",
                                Förändringsfaktorn(p), NyRad(), svar);
    SkrivUppgift(Nr, fråga, lösning, svar, 2, 11);
}

void frmIndex::Nr3(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr3)) return;
    // Several rows repeat one character, so their printed lengths can be compared with the fixed
    // widths Cell counts on.
    static const char* const rader[] = {
        "Nu provar jag om pil uppåt Ú, pil nedåt Ù och horisontell pil Û fungerar ",
        "ÚÙÛÚÙÛÚÙÛ",
        "#          123# ",
        "1111111111 ",
        "-1-1-1-1-1-1-1-1 ",
        "3333333333 ",
        "g(x):g(x):g(x):g(x): ",
        "2222222222 ",
        "6666666666 ",
        ":::::::::::::::::::: ",
        "2222222222",
        "x:x:x:x:x:x:x:x:x:x: ",
        "y:y:y:y:y:y:y:y:y:y: ",
    };
    QString text;
    for (const char* rad : rader) text += Txt(rad, NyRad());
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = text;
    p.Lösningstext = text;
}

void frmIndex::Nr4(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr4)) return;
    // Labels do not pass through Cell; their trailing blanks are set by hand, and changing a label
    // shifts its whole row.
    struct Rad {
        const char* etikett;
        std::array<const char*, 6> celler;
    };
    static const Rad rader[] = {
        {"x:          ", {"28", "7", "-24", "-3", "212", "-345"}},
        {"f '(x):    ", {"2", "2", "243", "27", "1", "283"}},
        {"Lutn:    ", {"Û", "Û", "Ù", "Û", "Ú", "Û"}},
        {"y:          ", {"-21", "-345", "24", "56", "-3", "178"}},
    };
    QString text;
    for (const Rad& r : rader) {
        // Label and cells are decoded from UTF-8 first, since Cell compares whole characters and
        // the arrow letters take more than one byte.
        QString rad = QString::fromUtf8(r.etikett);
        for (const char* c : r.celler) rad += Cell(QString::fromUtf8(c));
        text += Txt("#", rad, "# ", NyRad());
    }
    Uppgiftsplats& p = Plats(Nr);
    p.Uppgiftstext = text;
    p.Lösningstext = text;
}

void frmIndex::Nr5(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr5)) return;
    Uppgiftsplats& p = Plats(Nr);
    // The casts make Txt write character codes instead of the characters: 46, 44 and 45.
    p.Uppgiftstext = Txt(static_cast<int>(u'.'), static_cast<int>(u','), static_cast<int>(u'-'));
    p.Lösningstext = QString();
}

}  // namespace zok
