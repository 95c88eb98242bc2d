// The conversions of volume (liter, dl, cl, ml, hl, kl), length (meter, dm,
// cm, mm, hm, km, mil) and mass (gram, dg, cg, mg, hg, kg, ton): one
// conversion procedure and a table of each type's variants. The drawn
// value is a whole number of hundredths or units and the result is that
// number moved by a power of ten, so every decimal shown is exact.

#include "topics/prefix/prefix.h"

#include "core/fel.h"
#include "core/slumptal.h"
#include "core/taltillord.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/decimaltal/decimaltal_intern.h"

#include <QRegularExpression>

#include <vector>

namespace zok {

using decimaltal::Dec;

namespace {

// Ental 2..9; Många 11..199 not ending in 0 (MångaTio: ten times that);
// Decimal that over 100, Tusendel that over 1000.
enum class Tal { Ental, Många, MångaTio, Decimal, Tusendel };

// One conversion direction within a type. The unit texts carry their own leading blank, since they
// are set straight after a number or the word till. The pointers own nothing, so the texts must
// outlive the record: they are string literals, or for the mass family buffers held by Massor.
struct Variant {
    const char* från;
    const char* till;
    // The sign follows the number, not the size of the unit: liter to dl is 1, as 3 liter are 30
    // dl, and dl to liter is -1.
    int steg;              // power of ten: positive multiplies, negative divides
    int decimalerV;        // decimals of v in the answer
    int decimalerW;        // decimals of the result
    // Used only when inledning is null; the records with a computed explanation leave it empty.
    const char* förklaring;
    const char* inledning = nullptr;   // a computed explanation: opening ...
    const char* ord = nullptr;         // ... v in words, this word and the target unit
};

// One exercise type: its heading, the kind of number to draw and the variants to choose among.
// SkrivOmvandling reads everything from here, so a new type of this sort needs a record and no
// code of its own.
struct Omvandling {
    Uppgiftshuvud huvud;
    Tal tal;
    // Decimals of the value in the question, kept apart from decimalerV of the answer because the
    // two can differ: hl or kl to liter has 3 here and 2 in its variants.
    int frågedecimaler;
    // Adds a blank between the result and the target unit, besides the one the unit text begins
    // with.
    bool blankFöreEnhet;
    // One of these is drawn for each exercise. In the length family the third entry of the last
    // four types must be the mil, because Massor replaces that entry with the ton.
    std::vector<Variant> varianter;
    bool helEnhet = false;      // the worked line is one unbroken unit
    bool fetEnhet = false;      // the bold answer of the worked line is one unit
};

const Omvandling& Typ(int nr);

// Writes one exercise from a record. The value is held as a whole number and a count of decimals
// throughout, and the conversion changes only that count, so no rounding can enter. Question,
// solution and answer are built from the same drawn value and the same variant.
void SkrivOmvandling(Byte Nr, const Omvandling& o) {
    // v = tal / 10^k
    long long tal = 0;
    int k = 0;
    if (o.tal == Tal::Ental) {
        tal = SH(2, 9);
    } else {
        // Draws again while the last digit is 0. The number then keeps its full count of decimals:
        // 120 would be 1,2 as hundredths, while 125 gives 1,25.
        do tal = SH(11, 199);
        while (tal % 10 == 0);
        // At most one of these applies. Många matches none and keeps the whole number with k = 0.
        // From 125 the four kinds give 125, 1250, 1,25 and 0,125.
        if (o.tal == Tal::MångaTio) tal *= 10;
        if (o.tal == Tal::Decimal) k = 2;
        if (o.tal == Tal::Tusendel) k = 3;
    }
    const int antal = static_cast<int>(o.varianter.size());
    const int val = SH(1, antal);
    // Checked before the subscript, which does no check of its own. With an empty list no value of
    // val can pass, so that case also ends in IndexFel.
    if (val < 1 || val > antal) throw IndexFel();
    const Variant& v = o.varianter[static_cast<std::size_t>(val - 1)];
    // w = tal / 10^(k - steg); a negative scale becomes whole zeros.
    long long w = tal;
    // Multiplying by ten to the power steg means that many decimals fewer. 7 dl to liter has k = 0
    // and steg = -1, so kw is 1 and 7 is read as 0,7. 1,25 hl to liter has k = 2 and steg = 2, so
    // kw is 0 and the result is 125.
    int kw = k - v.steg;
    // Runs only when the number has fewer decimals than the comma must move. For 7 hl to liter kw
    // starts at -2, and two rounds make w 700 and kw 0. Afterwards kw is never negative, so w can
    // be handed to Dec as it stands.
    for (; kw < 0; ++kw) w *= 10;
    // With an opening text the explanation is put together from the opening, the drawn number in
    // words, ord and the target unit, as in "Här alltså", the number, "tiondels liter". A record
    // that sets inledning must therefore set ord too. The number put into words is tal without its
    // scale, which fits because the records with an opening draw Ental, where k is 0.
    const QString förklaring =
        v.inledning ? Txt(v.inledning, TalTillText(static_cast<double>(tal)), v.ord, v.till) : QString::fromUtf8(v.förklaring);
    // The question ends with a blank of its own before the row break (whose
    // own blank follows), one more after a unit with a trailing blank (" dl ").
    const QString fråga = Txt("Omvandla ", Dec(tal, k, o.frågedecimaler), v.från, " till", v.till, " ", NyRad());
    // The Ó opened before the result is left open here. Both users of this text, rad and svar, add
    // the closing Ò themselves.
    const QString omvandling = Txt(Dec(tal, k, v.decimalerV), v.från, " = Ó", Dec(w, kw, v.decimalerW),
                                   o.blankFöreEnhet ? " " : "", v.till);
    // Three layouts of the worked line. helEnhet puts the # pair around the whole line, fetEnhet
    // puts it around the result only by setting # just before Ó, and otherwise no # is added. The
    // replacement works on a copy, since replace changes the string in place and svar needs
    // omvandling unchanged. If both flags are set, helEnhet wins.
    const QString rad = o.helEnhet   ? Txt("#", omvandling, "Ò# ")
                        : o.fetEnhet ? Txt(QString(omvandling).replace(QStringLiteral(" = Ó"), QStringLiteral(" = #Ó")), "Ò# ")
                                     : Txt(omvandling, "Ò ");
    const QString lösning = Txt("ÓSvar:Ò", NyRad(), rad, NyRad(), "(", förklaring, ") ", NyRad());
    // The short answer has the # pair around the whole conversion whatever the flags say, and
    // leaves out the explanation.
    const QString svar = Txt("ÓSvar:Ò", NyRad(), "#", omvandling, "Ò# ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 0, 11);
}

// Gives the three families their common version and search marks, so a record states only its
// heading, difficulty and description. The text pointers are stored as they are and must stay
// valid as long as the record.
constexpr Uppgiftshuvud Huvud14(const char* rubrik, int svårighet, const char* beskrivning) {
    return {.version = 140112, .rubrik = rubrik, .sökmärken = Sök("s123tyYSE", svårighet, "CED"),
            .beskrivning = beskrivning};
}

// The volume family, types 8-17. The position is the type number: the first record is type 8 and
// the tenth type 17, because Typ finds a record by its offset from 8. Inserting or moving a record
// renumbers those after it, in this family and in the two that follow. The table is built at the
// first call and kept.
const std::vector<Omvandling>& Tabell() {
    static const std::vector<Omvandling> t = {
        {Huvud14("Ental dl / cl / ml till liter ", 3, "Ett ental dl eller cl eller ml skall omvandlas till liter.  "),
         Tal::Ental, 0, false,
         {{" dl", " liter", -1, 0, 1, "", "dl är förkortning för deciliter. Deci betyder tiondel. Här alltså ",
           " tiondels"},
          {" cl", " liter", -2, 0, 2, "", "cl är förkortning för centiliter. Centi betyder hundradel. Här alltså ",
           " hundradels"},
          {" ml", " liter", -3, 0, 3, "", "ml är förkortning för milliliter. Milli betyder tusendel. Här alltså ",
           " tusendels"}}},
        {Huvud14("Ental liter till dl  /  cl  / ml ", 3, "Ett ental liter skall omvandlas till dl, cl eller ml "),
         Tal::Ental, 0, true,
         {{" liter", " dl ", 1, 0, 0,
           "Deci betyder tiondel. Varje deciliter är en tiondel av en liter. #10 dl# räcker till en liter."},
          {" liter", " cl", 2, 0, 2,
           "Centi betyder hundradel. Varje centiliter är en hundradel av en liter. #100 cl# räcker till en liter."},
          {" liter", " ml", 3, 0, 3,
           "Milli betyder tusendel. Varje milliliter är en tusendel av en liter. #1000 ml# räcker till en liter."}}},
        {Huvud14("Dectal liter till dl  /  cl  / ml ", 3,
                 "Flersiffrigt decimalkommatal liter skall omvandlas till dl, cl eller ml "),
         Tal::Decimal, 2, true,
         {{" liter", " dl ", 1, 2, 1, "Ett steg med kommat vid omvandling från liter till deciliter"},
          {" liter", " cl", 2, 2, 2, "Två steg med kommat vid omvandling från liter till centiliter"},
          {" liter", " ml", 3, 2, 3, "Tre steg med kommat vid omvandling från liter till milliliter"}}},
        {Huvud14("Många  dl / cl / ml till liter ", 3,
                 "Ett 2-3-siffrigt heltal dl, cl eller ml skall omvandlas till liter.  "),
         Tal::Många, 0, false,
         {{" dl", " liter", -1, 0, 1, "Ett steg med kommat vid omvandling från deciliter till liter"},
          {" cl", " liter", -2, 0, 2, "Två steg med kommat vid omvandling från centiliter till liter"},
          {" ml", " liter", -3, 0, 3, "Tre steg med kommat vid omvandling från milliliter till liter"}}},
        {Huvud14("Dectal dl till  cl eller ml  ", 3,
                 "Flersiffrigt decimalkommatal deciliter skall omvandlas till cl eller ml  "),
         Tal::Decimal, 2, false,
         {{" dl", " cl", 1, 2, 2, "Ett steg med kommat vid omvandling från deciliter till centiliter"},
          {" dl", " ml", 2, 2, 2, "Två steg med kommat vid omvandling från deciliter till milliliter"}}},
        {Huvud14("Många ml till  dl eller cl  ", 3,
                 "Ett 2-3-siffrigt heltal ml skall omvandlas till deciliter eller centiliter.  "),
         Tal::Många, 0, false,
         {{" ml", " cl", -1, 2, 2, "Ett steg med kommat vid omvandling från milliliter till centiliter"},
          {" ml", " dl", -2, 2, 2, "Två steg med kommat vid omvandling från milliliter till deciliter"}}},
        {Huvud14("Ental hl eller kl till liter ", 2, "Ett ental hl eller kl skall omvandlas till liter.  "),
         Tal::Ental, 0, false,
         {{" hl", " liter", 2, 0, 0, "", "hl betyder hektoliter. Hekto betyder hundra. Här alltså ", " hundra"},
          {" kl", " liter", 3, 0, 0, "", "kl betyder kiloliter. Kilo betyder tusen. Här alltså ", " tusen"}}},
        {Huvud14("Ental liter till hl  /  kl ", 4, "Ett ental liter skall omvandlas till hektoliter eller kiloliter.  "),
         Tal::Ental, 0, false,
         {{" liter", " hl", -2, 0, 2,
           "hl betyder hektoliter. Hekto betyder hundra. Varje liter är en hundradel av en hektoliter."},
          {" liter", " kl", -3, 0, 3,
           "kl betyder kiloliter. Kilo betyder tusen. Varje liter är en tusendel av en kiloliter."}}},
        {Huvud14("Många liter till hl  /  kl ", 3,
                 "Ett 2-3-siffrigt heltal liter skall omvandlas till hektoliter eller kiloliter.  "),
         Tal::Många, 0, false,
         {{" liter", " hl", -2, 0, 2,
           "hl betyder hektoliter. Hekto betyder hundra. Två steg med kommat mellan liter och hektoliter."},
          {" liter", " kl", -3, 0, 3,
           "kl betyder kiloliter. Kilo betyder tusen. Tre steg med kommat mellan liter och kiloliter."}}},
        {Huvud14("Dectal hl / kl till liter", 3, "Flersiffrigt decimalkommatal hl eller kl skall omvandlas till liter.  "),
         Tal::Decimal, 3, false,
         {{" hl", " liter", 2, 2, 0,
           "hl betyder hektoliter. Hekto betyder hundra. Två steg med kommat mellan liter och hektoliter."},
          {" kl", " liter", 3, 2, 0,
           "kl betyder kiloliter. Kilo betyder tusen. Tre steg med kommat mellan liter och kiloliter."}}},
    };
    return t;
}

// The length family's ten patterns (types 18-27).
std::vector<Omvandling> Längder() {
    // Shortens the name for the records below and adds nothing to Huvud14.
    auto h = [](const char* rubrik, int svårighet, const char* beskrivning) { return Huvud14(rubrik, svårighet, beskrivning); };
    // Shared by the last two types, meter to hm, km or mil and the reverse: the number of steps is
    // the same in both directions and only the sign of steg differs.
    const char* s9[3] = {"hm betyder hektometer. Hekto betyder hundra. Två steg med kommat mellan meter och hektometer.",
                         "km betyder kilometer. Kilo betyder tusen. Tre steg med kommat mellan meter och kilometer.",
                         "En mil är 10 km. Fyra steg med kommat mellan meter och mil."};
    // Explains the mil in the two types that draw Ental, where the other variants explain a prefix
    // instead.
    const char* mil = "Mil har inget prefix. Mil är annat namn på 10 km d.v.s. 10000 meter";
    // The order gives the type numbers, as in the volume table, and it also steers Massor, which
    // pairs its ten headings with these records by position. A record moved here must be moved
    // there too. Flags such as helEnhet on the last record are inherited by the matching mass
    // type, here type 37.
    return {
        {h("Ental dm / cm / mm till meter ", 2, "Ett ental dm eller cm eller mm skall omvandlas till meter.  "), Tal::Ental, 0,
         false,
         {{" dm", " meter", -1, 0, 1, "", "dm är förkortning för decimeter. Deci betyder tiondel. Här alltså ", " tiondels"},
          {" cm", " meter", -2, 0, 2, "", "cm är förkortning för centimeter. Centi betyder hundradel. Här alltså ",
           " hundradels"},
          {" mm", " meter", -3, 0, 3, "", "mm är förkortning för millimeter. Milli betyder tusendel. Här alltså ",
           " tusendels"}}},
        {h("Ental meter till dm  /  cm  / mm ", 2, "Ett ental meter skall omvandlas till dm, cm eller mm "), Tal::Ental, 0,
         true,
         {{" meter", " dm ", 1, 0, 0,
           "Deci betyder tiondel. Varje decimeter är en tiondel av en meter. #10 dm# räcker till en meter."},
          {" meter", " cm", 2, 0, 2,
           "Centi betyder hundradel. Varje centimeter är en hundradel av en meter. #100 cm# räcker till en meter."},
          {" meter", " mm", 3, 0, 3,
           "Milli betyder tusendel. Varje millimeter är en tusendel av en meter. #1000 mm# räcker till en meter."}}},
        {h("Dectal meter till dm  /  cm  / mm ", 3,
           "Flersiffrigt decimalkommatal meter skall omvandlas till dm, cm eller mm "),
         Tal::Decimal, 2, true,
         {{" meter", " dm ", 1, 2, 1, "Ett steg med kommat vid omvandling från meter till decimeter"},
          {" meter", " cm", 2, 2, 2, "Två steg med kommat vid omvandling från meter till centimeter"},
          {" meter", " mm", 3, 2, 3, "Tre steg med kommat vid omvandling från meter till millimeter"}}},
        {h("Många  dm / cm / mm till meter ", 3, "Ett 2-3-siffrigt heltal dm, cm eller mm skall omvandlas till meter.  "),
         Tal::Många, 0, false,
         {{" dm", " meter", -1, 0, 1, "Ett steg med kommat vid omvandling från decimeter till meter"},
          {" cm", " meter", -2, 0, 2, "Två steg med kommat vid omvandling från centimeter till meter"},
          {" mm", " meter", -3, 0, 3, "Tre steg med kommat vid omvandling från millimeter till meter"}}},
        {h("Dectal dm till  cm eller mm  ", 3,
           "Flersiffrigt decimalkommatal decimeter skall omvandlas till cm eller mm  "),
         Tal::Decimal, 2, false,
         {{" dm", " cm", 1, 2, 2, "Ett steg med kommat vid omvandling från decimeter till centimeter"},
          {" dm", " mm", 2, 2, 2, "Två steg med kommat vid omvandling från decimeter till millimeter"}}},
        {h("Många mm till  dm eller cm  ", 4,
           "Ett 2-3-siffrigt heltal mm skall omvandlas till decimeter eller centimeter.  "),
         Tal::Många, 0, false,
         {{" mm", " cm", -1, 2, 2, "Ett steg med kommat vid omvandling från millimeter till centimeter"},
          {" mm", " dm", -2, 2, 2, "Två steg med kommat vid omvandling från millimeter till decimeter"}}},
        {h("Ental hm / km / mil till meter ", 3, "Ett ental hm eller km eller mil skall omvandlas till meter.  "),
         Tal::Ental, 0, false,
         {{" hm", " meter", 2, 0, 0, "", "hm betyder hektometer. Hekto betyder hundra. Här alltså ", " hundra"},
          {" km", " meter", 3, 0, 0, "", "km betyder kilometer. Kilo betyder tusen. Här alltså ", " tusen"},
          {" mil", " meter", 4, 0, 0, mil}}},
        {h("Ental meter till hm  /  km  /  mil", 5,
           "Ett ental meter skall omvandlas till hektometer eller kilometer eller mil.  "),
         Tal::Ental, 0, false,
         {{" meter", " hm", -2, 0, 2,
           "hm betyder hektometer. Hekto betyder hundra. Varje meter är en hundradel av en hektometer."},
          {" meter", " km", -3, 0, 3,
           "km betyder kilometer. Kilo betyder tusen. Varje meter är en tusendel av en kilometer."},
          {" meter", " mil", -4, 0, 4, mil}}},
        {h("Många meter till hm  /  km  /  mil", 5,
           "Ett 3 till 4-siffrigt heltal meter skall omvandlas till hektometer eller kilometer eller mil.  "),
         Tal::MångaTio, 0, false,
         {{" meter", " hm", -2, 0, 2, s9[0]}, {" meter", " km", -3, 0, 3, s9[1]}, {" meter", " mil", -4, 0, 3, s9[2]}}},
        // Drawing among all three, mil included, as the type always has.
        {h("Dectal hm / km till meter", 5, "Flersiffrigt decimalkommatal hm eller km skall omvandlas till meter.  "),
         Tal::Tusendel, 3, false,
         {{" hm", " meter", 2, 4, 3, s9[0]}, {" km", " meter", 3, 4, 4, s9[1]}, {" mil", " meter", 4, 4, 4, s9[2]}},
         true},
    };
}

// The mass family (types 28-37): the length family's units and texts with
// gram for meter and g for m, the ton in place of the mil.
std::vector<Omvandling> Massor(const std::vector<Omvandling>& längder) {
    // The rewritten texts exist nowhere else, and the Variant records keep only pointers into
    // them. As a static it outlives this call. It is also constructed before the table in Typ is
    // complete, so it is destroyed after that table at the end of the run.
    static std::vector<QByteArray> texter;   // the texts the records point to, kept for the run
    // Rewrites one length text as a mass text, stores it in texter and returns a pointer to the
    // stored bytes.
    auto byt = [](const char* t) -> const char* {
        // Null must stay null: SkrivOmvandling takes a set inledning as the sign of a computed
        // explanation, so an empty string here would replace the ordinary explanation.
        if (!t) return nullptr;
        QString s = QString::fromUtf8(t);
        // Also changes the word inside compounds, so decimeter becomes decigram and millimeter
        // becomes milligram.
        s.replace(QStringLiteral("meter"), QStringLiteral("gram"));
        // The word boundaries limit the change to free-standing units: dm becomes dg and #1000 mm#
        // becomes #1000 mg#, while the mm inside kommat is left alone. The captured prefix letter
        // is put back before the g.
        s.replace(QRegularExpression(QStringLiteral("\\b([dcmhk])m\\b")), QStringLiteral("\\1g"));
        texter.push_back(s.toUtf8());
        return texter.back().constData();
    };
    // Room for all the texts of one call, so the vector does not have to move its elements while
    // pointers to their bytes are being handed out. The ten length records give 89 texts: three
    // for each of 28 variants and five openings.
    texter.reserve(400);
    // Within this function the local type hides the function Huvud that the exercises call;
    // Huvud14 is not affected.
    struct Huvud {
        const char* rubrik;
        int svårighet;
        const char* beskrivning;
    };
    // Headings are written out rather than rewritten by byt, because several difficulties differ
    // from the length family and the last four types speak of the ton. Entry m belongs to length
    // record m and becomes type 28 + m.
    const Huvud huvuden[10] = {
        {"Ental dg / cg / mg till gram ", 2, "Ett ental dg eller cg eller mg skall omvandlas till gram.  "},
        {"Ental gram till dg  /  cg  / mg ", 3, "Ett ental gram skall omvandlas till dg, cg eller mg "},
        {"Dectal gram till dg  /  cg  / mg ", 3, "Flersiffrigt decimalkommatal gram skall omvandlas till dg, cg eller mg "},
        {"Många  dg / cg / mg till gram ", 4, "Ett 2-3-siffrigt heltal dg, cg eller mg skall omvandlas till gram.  "},
        {"Dectal dg till  cg eller mg  ", 4, "Flersiffrigt decimalkommatal decigram skall omvandlas till cg eller mg  "},
        {"Många mg till  dg eller cg  ", 4, "Ett 2-3-siffrigt heltal mg skall omvandlas till decigram eller centigram.  "},
        {"Ental hg / kg till gram  /  ton till kg ", 3,
         "Ett ental hg eller kg skall omvandlas till gram alternativt ton till kg.  "},
        {"Ental gram till hg  /  kg  eller kg till ton ", 4,
         "Ett ental gram skall omvandlas till hektogram eller kilogram alternativt kilogram till ton.  "},
        {"Många gram till hg  /  kg  eller kg till ton ", 3,
         "Ett 3 till 4-siffrigt heltal gram skall omvandlas till hektogram eller kilogram alternativt kilogram till ton.  "},
        {"Dectal hg / kg till gram  /  ton till kg", 4,
         "Flersiffrigt decimalkommatal hg eller kg skall omvandlas till gram alternativt ton till kg.  "},
    };
    const char* ton = "Ton utan prefix är annat namn på 1000 kg.";
    // One replacement for each of the types 34-37, in that order. They differ in direction and
    // decimals to suit the number the type draws: type 34 turns a single digit of tons into
    // kilograms, while type 36 may draw 1250 kilogram, which becomes 1,250 ton.
    const Variant tonVarianter[4] = {{" ton", " kilogram", 3, 0, 0, ton},
                                     {" kilogram", " ton", -3, 0, 4, ton},
                                     {" kilogram", " ton", -3, 0, 3, ton},
                                     {" ton", " kilogram", 3, 4, 4, ton}};
    std::vector<Omvandling> massor;
    for (int m = 0; m < 10; ++m) {
        // A copy, so the length records keep their own texts. The kind of number, the decimals and
        // the layout flags are carried over unchanged.
        Omvandling o = längder[static_cast<std::size_t>(m)];
        o.huvud = Huvud14(huvuden[m].rubrik, huvuden[m].svårighet, huvuden[m].beskrivning);
        // ord is not rewritten, since its words, such as tiondels and hundra, name no unit.
        for (Variant& v : o.varianter) {
            v.från = byt(v.från);
            v.till = byt(v.till);
            v.förklaring = byt(v.förklaring);
            v.inledning = byt(v.inledning);
        }
        // Must come after the loop above, which rewrites the mil variant too; that result is
        // dropped here. Subscript 2 needs a third variant, which the records from index 6 on have,
        // while those at index 4 and 5 have only two.
        if (m >= 6) o.varianter[2] = tonVarianter[m - 6];
        massor.push_back(o);
    }
    // Index 8 is type 28 + 8. The flag is set here because the length record it was copied from,
    // type 26, does not have it.
    massor[8].fetEnhet = true;   // type 36
    return massor;
}

// Finds the record of a type in one table of volume, length and mass, joined in that order: type
// 24 is index 16, the seventh length record. The table is built once, at the first call, and never
// changed, so the returned reference stays valid for the rest of the run.
const Omvandling& Typ(int nr) {
    static const std::vector<Omvandling> alla = [] {
        // A copy, because the other families are appended to it and Tabell returns its own
        // constant table.
        std::vector<Omvandling> t = Tabell();
        const std::vector<Omvandling> l = Längder();
        t.insert(t.end(), l.begin(), l.end());
        // Massor needs the length records as its pattern. The local list may end with this
        // function, as the mass records point to literals or to the texts Massor keeps.
        const std::vector<Omvandling> m = Massor(l);
        t.insert(t.end(), m.begin(), m.end());
        return t;
    }();
    // The check has to come before the subtraction is used: type 7 would give -1, which as an
    // unsigned index is a huge number.
    if (nr < 8 || nr > 37) throw IndexFel();
    return alla[static_cast<std::size_t>(nr - 8)];
}

// The common body of the types 8-37. If Huvud returns false, nothing is drawn or written. Huvud
// receives the caller's Nr by reference, while SkrivOmvandling takes a copy, so a change made to
// it there does not reach the caller.
void Kör(Byte& Nr, bool Kort, int nr) {
    const Omvandling& o = Typ(nr);
    if (!Huvud(Nr, Kort, o.huvud)) return;
    SkrivOmvandling(Nr, o);
}

}  // namespace

// The methods from here on exist because the route table needs one member function for each
// exercise; the number passed on must match the name. Types 8-17 are the volume records of Tabell.
void frmPrefix::Nr8(Byte& Nr, bool Kort) { Kör(Nr, Kort, 8); }
void frmPrefix::Nr9(Byte& Nr, bool Kort) { Kör(Nr, Kort, 9); }
void frmPrefix::Nr10(Byte& Nr, bool Kort) { Kör(Nr, Kort, 10); }
void frmPrefix::Nr11(Byte& Nr, bool Kort) { Kör(Nr, Kort, 11); }
void frmPrefix::Nr12(Byte& Nr, bool Kort) { Kör(Nr, Kort, 12); }
void frmPrefix::Nr13(Byte& Nr, bool Kort) { Kör(Nr, Kort, 13); }
void frmPrefix::Nr14(Byte& Nr, bool Kort) { Kör(Nr, Kort, 14); }
void frmPrefix::Nr15(Byte& Nr, bool Kort) { Kör(Nr, Kort, 15); }
void frmPrefix::Nr16(Byte& Nr, bool Kort) { Kör(Nr, Kort, 16); }
void frmPrefix::Nr17(Byte& Nr, bool Kort) { Kör(Nr, Kort, 17); }
// Types 18-27 take the length records of Längder.
void frmPrefix::Nr18(Byte& Nr, bool Kort) { Kör(Nr, Kort, 18); }
void frmPrefix::Nr19(Byte& Nr, bool Kort) { Kör(Nr, Kort, 19); }
void frmPrefix::Nr20(Byte& Nr, bool Kort) { Kör(Nr, Kort, 20); }
void frmPrefix::Nr21(Byte& Nr, bool Kort) { Kör(Nr, Kort, 21); }
void frmPrefix::Nr22(Byte& Nr, bool Kort) { Kör(Nr, Kort, 22); }
void frmPrefix::Nr23(Byte& Nr, bool Kort) { Kör(Nr, Kort, 23); }
void frmPrefix::Nr24(Byte& Nr, bool Kort) { Kör(Nr, Kort, 24); }
void frmPrefix::Nr25(Byte& Nr, bool Kort) { Kör(Nr, Kort, 25); }
void frmPrefix::Nr26(Byte& Nr, bool Kort) { Kör(Nr, Kort, 26); }
void frmPrefix::Nr27(Byte& Nr, bool Kort) { Kör(Nr, Kort, 27); }
// Types 28-37 take the records Massor derives, each from the length type ten numbers below.
void frmPrefix::Nr28(Byte& Nr, bool Kort) { Kör(Nr, Kort, 28); }
void frmPrefix::Nr29(Byte& Nr, bool Kort) { Kör(Nr, Kort, 29); }
void frmPrefix::Nr30(Byte& Nr, bool Kort) { Kör(Nr, Kort, 30); }
void frmPrefix::Nr31(Byte& Nr, bool Kort) { Kör(Nr, Kort, 31); }
void frmPrefix::Nr32(Byte& Nr, bool Kort) { Kör(Nr, Kort, 32); }
void frmPrefix::Nr33(Byte& Nr, bool Kort) { Kör(Nr, Kort, 33); }
void frmPrefix::Nr34(Byte& Nr, bool Kort) { Kör(Nr, Kort, 34); }
void frmPrefix::Nr35(Byte& Nr, bool Kort) { Kör(Nr, Kort, 35); }
void frmPrefix::Nr36(Byte& Nr, bool Kort) { Kör(Nr, Kort, 36); }
void frmPrefix::Nr37(Byte& Nr, bool Kort) { Kör(Nr, Kort, 37); }


}  // namespace zok
