// Area units: how many small squares go on a big one (15), what part one
// unit is of the next (16), conversions between neighbouring units (17-22)
// and units two steps apart and km² (23).

#include "topics/area/area.h"

#include "core/slumptal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/utgeometri.h"

namespace zok {

namespace {

// Makes exercises on how area units relate, with neighbouring units a factor 100 apart and the
// pairs in exercise 23 a factor 10000 or 1000000. Exercises 15, 16 and 23 pick a row from tables
// of ready texts, and the columns of a table belong together by index. Exercises 17 to 22 are only
// descriptions handed to Omvandla, which picks the number, computes both quantities as whole
// thousandths and writes the texts. Exercise 15 alone has a figure, and its unit travels in the
// slot's parameter.
constexpr const char* kNivåer = "s23ytYST";

}  // namespace

constexpr Uppgiftshuvud kNr15{
    .version = 160718,
    .rubrik = "1 m² = 100 dm².   1 dm² = 100... ",
    .sökmärken = Sök(kNivåer, 2, "CE"),
    .beskrivning = "En figur visas, varur man kan inse att 1 m² eller  1 dm² eller  1 cm² = 100 ...  ",
    .harFigur = true,
};

void frmArea::Nr15(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr15)) return;
    static const char* const större[] = {"cm", "dm", "m"};
    static const char* const mindre[] = {"mm", "cm", "dm"};
    // Row k holds the two pairs of units that the question did not use: k = 0 asks about mm² on
    // cm², so its row tells of cm² on dm² and dm² on m². The second text in each row ends with the
    // parenthesis opened in the solution below.
    static const char* const andra[][2] = {
        {"det går 100 cm² på 1 dm² ", "det går 100 dm² på 1 m²) "},
        {"det går 100 mm² på 1 cm² ", "det går 100 dm² på 1 m²) "},
        {"det går 100 mm² på 1 cm² ", "det går 100 cm² på 1 dm²) "},
    };
    const int k = SH(1, 3) - 1;
    const QString fråga = Txt("Alla små rutorna är kvadrater. ", NyRad(), "Hur många ", mindre[k],
                              "² går det på en ", större[k], "²? ", NyRad());
    // The larger unit alone is enough for the figure, since the side of the whole square is 1 of
    // it.
    Plats(Nr).FigurParameter = QString::fromUtf8(större[k]);
    const QString svar = Txt("ÓSvar:Ò Det går #Ó100 ", mindre[k], "² på 1 ", större[k], "²Ò.# ", NyRad());
    const QString lösning = Txt("Hela kvadratens area är #1 ", större[k], "².# ", NyRad(),
                                "De små kvadraternas area är #1 ", mindre[k], "².# ", NyRad(), svar, NyRad(),
                                "(På samma sätt visas att: ", NyRad(), andra[k][0], NyRad(), andra[k][1], NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 18);
}

void frmArea::Nr15F(Byte, const QString& Parameter, float BreddIn) {
    const QString text = Txt(" 1 ", Parameter, " ");
    // Ten by ten squares give the 100 of the answer. With "dm" as parameter both labels read " 1
    // dm ", and each small square has the side 1 cm.
    UTGeometri().Rutnät(CInt(BreddIn), 10, 10, text, text);
}

constexpr Uppgiftshuvud kNr16{
    .version = 160718,
    .rubrik = "Hur stor del är 1 cm² av 1 dm² ?  ",
    .sökmärken = Sök(kNivåer, 2, "BCT"),
    .beskrivning = "Slumpvis hur stor del är  1 mm² av 1 cm²    eller   1 cm² av 1 dm²   eller   1 dm² av 1 m² ",
};

void frmArea::Nr16(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr16)) return;
    static const char* const mindre[] = {"dm²", "cm²", "mm²"};
    static const char* const större[] = {"m²", "dm²", "cm²"};
    // One index for both arrays keeps the units neighbours: k = 1 gives 1 cm² of 1 dm². The answer
    // "en hundradel" is fixed text and is right only for such pairs.
    const int k = SH(1, 3) - 1;
    const QString fråga = Txt(" Hur stor del är #1 ", mindre[k], " av 1 ", större[k], "?#  ", NyRad());
    const QString svar = Txt("ÓSvar:Ò #1", mindre[k], " är Óen hundradel av 1 Ò", större[k], " ");
    // The solution is the answer with a line break added.
    SkrivUppgift(Nr, fråga, Txt(svar, NyRad()), svar, 0, 18);
}

namespace {

// The members of the conversion family: the number's shape and direction.
enum class Form { Hundratal, Tvåsiffrigt, EnDecimal, Ental, TvåDecimaler, TreDecimaler };

// Describes one conversion exercise. The form settles the two numbers and uppåt only the unit
// names, so they have to agree: Hundratal, Tvåsiffrigt and EnDecimal go with true, the other three
// with false. A wrong pairing would claim that 300 cm² equals 3 mm².
struct Omvandling {
    Uppgiftshuvud huvud;
    Form form;
    // True when the target is the larger unit, so that the number becomes 100 times smaller.
    bool uppåt;
};

// The quantity as tenths of thousandths so that every number is exact:
// written with its decimals from the whole count of thousandths.
QString Tusendelar(long long tusendelar, int decimaler) {
    // The division comes last, when the number is written: 370 with two decimals becomes 0.37. The
    // number of decimals must be enough for the count, or digits are lost.
    return TalTillSträng(static_cast<double>(tusendelar) / 1000.0, decimaler, false);
}

// Runs a whole exercise from its description, including the call of Huvud, so Nr17 to Nr22 must
// not call it themselves.
void Omvandla(Byte& Nr, bool Kort, const Omvandling& o) {
    if (!Huvud(Nr, Kort, o.huvud)) return;
    // The first and the second number in thousandths of their units.
    long long första = 0, andra = 0;
    // Number of decimals in the first and the second number. Both stay 0 for Hundratal and Ental,
    // where the two numbers are whole.
    int dF = 0, dA = 0;
    if (o.form == Form::Hundratal || o.form == Form::Ental) {
        const int n = SH(2, 9);
        if (o.form == Form::Hundratal) {
            // With n = 3 the counts are 300000 and 3000 thousandths, that is 300 of the smaller
            // unit and 3 of the larger.
            första = 100000LL * n, andra = 1000LL * n;
        } else {
            // The same pair turned round: n = 3 gives 3 of the larger unit and 300 of the smaller.
            första = 1000LL * n, andra = 100000LL * n;
        }
    } else {
        int a = 0;
        // Multiples of ten are picked again, since they would leave a zero in the last decimal
        // place: 40 mm² would be 0.40 cm².
        do a = SH(11, 99);
        while (a % 10 == 0);
        // Each case places the digits of a and fits the decimals to them. For a = 37 the pairs are
        // 37 and 0.37, 3.7 and 0.037, 0.37 and 37, and last 0.037 and 3.7. The smallest step is
        // one thousandth, so no count needs a fraction.
        switch (o.form) {
            case Form::Tvåsiffrigt: första = 1000LL * a, andra = 10LL * a, dA = 2; break;
            case Form::EnDecimal: första = 100LL * a, andra = a, dF = 1, dA = 3; break;
            case Form::TvåDecimaler: första = 10LL * a, andra = 1000LL * a, dF = 2; break;
            // Only TreDecimaler gets here, as Hundratal and Ental were handled above. A new form
            // needs its own case, or it is treated as this one.
            default: första = a, andra = 100LL * a, dF = 3, dA = 1; break;
        }
    }
    static const char* const enhet[] = {" mm²", " cm²", " dm²", " m²"};
    // Starts at 1 so that both k - 1 and k are valid indexes; k = 3 pairs dm² with m².
    const int k = SH(1, 3);
    const char* källa = o.uppåt ? enhet[k - 1] : enhet[k];
    const char* mål = o.uppåt ? enhet[k] : enhet[k - 1];
    const QString f = Tusendelar(första, dF), s = Tusendelar(andra, dA);
    // The units bring their own blank in front, so none is written before them. The question names
    // the target unit first and the source after the number.
    const QString fråga = Txt("#Hur många", mål, " är ", f, källa, " ?# ");
    const QString svar = Txt("ÓSvar: Ò #", f, källa, " är lika medÓ ", s, mål, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, svar, svar, 0, 11);
}

}  // namespace

void frmArea::Nr17(Byte& Nr, bool Kort) {
    static constexpr Omvandling o{
        {.version = 60,
         .rubrik = "Omvandla 300 mm²/cm²/dm² till cm²/dm²/m² ",
         .sökmärken = Sök(kNivåer, 3, "CE"),
         .beskrivning = "Omvandla slumpvis jämnt hundratal mm²/cm²/dm² till resp. cm²/dm²/m². "},
        Form::Hundratal,
        true};
    // Omvandla takes the description by reference; being static and constexpr it is built once and
    // never changes between calls.
    Omvandla(Nr, Kort, o);
}

void frmArea::Nr18(Byte& Nr, bool Kort) {
    static constexpr Omvandling o{
        {.version = 160720,
         .rubrik = "Omvandla 37 mm²/cm²/dm² till cm²/dm²/m² ",
         .sökmärken = Sök(kNivåer, 4, "CE"),
         .beskrivning = "Omvandla slumpvis tvåsiffrigt antal mm²/cm²/dm² till resp. cm²/dm²/m² "},
        Form::Tvåsiffrigt,
        true};
    Omvandla(Nr, Kort, o);
}

void frmArea::Nr19(Byte& Nr, bool Kort) {
    static constexpr Omvandling o{
        {.version = 160720,
         .rubrik = "Omvandla 3,7 mm²/cm²/dm² till cm²/dm²/m² ",
         .sökmärken = Sök(kNivåer, 5, "CE"),
         .beskrivning = "Omvandla slumpvis tvåsiffrigt (under 10) antal mm²/cm²/dm² till resp. cm²/dm²/m² "},
        Form::EnDecimal,
        true};
    // The hardest of the three conversions to a larger unit: with a = 37 the question has 3.7 and
    // the answer 0.037.
    Omvandla(Nr, Kort, o);
}

void frmArea::Nr20(Byte& Nr, bool Kort) {
    static constexpr Omvandling o{
        {.version = 60,
         .rubrik = "Omvandla 3 cm²/dm²/m² till mm²/cm²/dm² ",
         .sökmärken = Sök(kNivåer, 3, "CE"),
         .beskrivning = "Omvandla slumpvis jämnt heltal cm²/dm²/m² till resp. mm²/cm²/dm². "},
        Form::Ental,
        false};
    Omvandla(Nr, Kort, o);
}

void frmArea::Nr21(Byte& Nr, bool Kort) {
    static constexpr Omvandling o{
        {.version = 160720,
         .rubrik = "Omvandla 0,37 cm²/dm²/m² till mm²/cm²/dm²  ",
         .sökmärken = Sök(kNivåer, 4, "CE"),
         .beskrivning = "Omvandla slumpvis tvåsiffrigt (mindre än 1) antal cm²/dm²/m² till resp. mm²/cm²/dm² "},
        Form::TvåDecimaler,
        false};
    // With a = 37 the question has 0.37 and the answer is the whole number 37, written without
    // decimals.
    Omvandla(Nr, Kort, o);
}

void frmArea::Nr22(Byte& Nr, bool Kort) {
    static constexpr Omvandling o{
        {.version = 160720,
         .rubrik = "Omv. 0,037 cm²/dm²/m² till mm²/cm²/dm²  ",
         .sökmärken = Sök(kNivåer, 5, "CE"),
         .beskrivning = "Omvandla slumpvis tvåsiffrigt (under 0,1) antal cm²/dm²/m² till resp. mm²/cm²/dm² "},
        Form::TreDecimaler,
        false};
    Omvandla(Nr, Kort, o);
}

constexpr Uppgiftshuvud kNr23{
    .version = 160720,
    .rubrik = "Jämf. 1mm²-1dm² / 1dm²-1m² / 1m²-1km² ",
    .sökmärken = Sök(kNivåer, 6, "CE"),
    .beskrivning = "Slumpvis fråga på storleksförhållandet mellan 1 m² och 1 cm² resp  1 dm² och 1 mm² eller 1 km² "
                   "och 1 m² ",
};

void frmArea::Nr23(Byte& Nr, bool Kort) {
    if (!Huvud(Nr, Kort, kNr23)) return;
    static const char* const större = "Hur många gånger större är ";
    static const char* const del = "Hur stor del är ";
    // Shared by the two cases about dm² and mm², which ask the same relation from opposite ends.
    static const char* const dmMm = "(1 dm² är #100 mm# gånger #100 mm# d.v.s. #10000 mm²)# ";
    struct Fall {
        // Opening of the question, the pair of units that ends it, the answer, and the calculation
        // shown only in the solution.
        const char *öppning, *par, *svar, *förklaring;
    };
    // The texts stand as they are, with their marks and blanks.
    static const Fall fall[] = {
        {större, "#1 m²# jämförd med #1 cm²# ? ", "ÓSvar: Ò#1 m²# är Ó10000 gånger störreÒ än #1 cm²# ",
         "(1 m² är #100 cm# gånger #100 cm# d.v.s. #10000 cm²)# "},
        {större, "#1 dm²# jämförd med #1 mm²# ? ", "ÓSvar: Ò#1 dm²# är Ó10000 gånger störreÒ än #1 mm²# ", dmMm},
        {större, "#1 km²# jämförd med #1 m²# ? ", "ÓSvar: Ò#1 km²# är Ó1000000 gånger störreÒ än #1 m²# ",
         "(1 km² är #1000 m# gånger #1000 m#  d.v.s. #1000000 m²# "},
        {del, "#1 cm²# av en #1 m²# ? ", "ÓSvar: Ò#1 cm²# är Óen tiotusendelÒ av #1 m²# ",
         "(1 m² är #100 cm# gånger #100 cm d.v.s. #10000 cm²)# "},
        {del, "#1 mm²# av en #1 dm²# ? ", "ÓSvar: Ò#1 mm²# är Óen tiotusendelÒ av #1 dm²# ", dmMm},
        {del, "#1 m²# av en #1 km²# ? ", "ÓSvar: Ò#1 m²# är Óen milliondelÒ av #1 km²# ",
         "(1 km² är #1000 m# gånger #1000 m# d.v.s. #1000000 m²# "},
    };
    // The first three cases ask how many times larger, the last three the same pairs the other way
    // as a part. The range of SH must follow the number of rows. The first row gives 100 · 100 =
    // 10000, the third 1000 · 1000 = 1000000.
    const Fall& f = fall[SH(1, 6) - 1];
    const QString fråga = Txt(f.öppning, NyRad(), f.par, NyRad());
    const QString svar = Txt(f.svar, NyRad());
    const QString lösning = Txt(f.svar, NyRad(), f.förklaring, NyRad(), NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

}  // namespace zok
