// The dispatcher of the diagram topic, the header records of its 27 types,
// the figure-string fields and the line-factor guard.

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/namn.h"

#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/omvandla.h"
#include "core/taltext.h"
#include "core/uppgiftsplatser.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace zok {

namespace {

// Connects each type number of the diagram topic with its header record, its exercise method and
// its figure methods. The constructor fills the route tables; an exercise method then starts with
// Diagramhuvud, which fetches the record through Huvudpost and reports whether to go on. Data for
// a figure travels as one string of fields, which Diagramfält splits and reads without failing on
// absent fields or oversized numerals. Linjefaktorvakt adjusts the shared layout while it lives,
// and Namnge names a whole group of people.
constexpr const char* kS = "s123ytYS";
constexpr const char* kStorS = "S123ytYs";
constexpr const char* kGauss = "S123sytYS";

// Figures: 'f' question figure, 's' answer figure, "fs" both, "" none.
constexpr Uppgiftshuvud Post(Långt version, const char* rubrik, Sökmärkesregel sök, bool miniräknare,
                             bool fråga, bool svar, const char* beskrivning) {
    // The description moves ahead of the two figure flags here, since the braces fill the record
    // in its member order and not in the order of the parameters.
    return {version, rubrik, sök, miniräknare, beskrivning, fråga, svar};
}

constexpr const char* kStamblad =
    "Givet ett större antal tal. Uppgift gör ett stambladsdiagram och bestäm största och minsta talen och Typvärdet.  ";
// Shared by types 2 and 18, so a change of wording shows in both.
constexpr const char* kPrestationer = "Givet ett antal personer har har uträttat olika många prestationer av något. ";
// Shared by types 23 to 26.
constexpr const char* kGaussProcent =
    "Givet en Gausskurva med procentfördelning mellan standardavvikelserna. Hur många procent av värdena ligger "
    "över / under ett visst värde? ";

// A row's place is its type number less one, and nothing in the row repeats the number. Inserting
// or moving a row therefore renumbers those after it. The two flags must agree with the question
// and answer methods listed for the same type in the constructor.
const Uppgiftshuvud kHuvud[frmDiagram::AntalTyper] = {
    Post(60, "Stapeldiagram - Namn? - Läs av ", Sök(kS, 2, "BCT"), false, true, false,
         "Ett stapeldiagram visas. Dels frågas vad diagramtypen heter. Dels en fråga, som kräver enkla avläsningar. "),
    Post(140721, "Rita ett stapeldiagram (lätt) ", Sök(kS, 2, "BC"), false, false, true, kPrestationer),
    Post(60, "Linjediagram - Namn? - Läs av", Sök(kS, 3, "BCT"), false, true, false,
         "Ett linjediagram visas. Dels frågas vad diagramtypen heter och dels en fråga, som kräver enkla "
         "avläsningar. "),
    Post(140722, "Rita ett linjediagram", Sök(kS, 3, "BC"), false, false, true,
         "Givet temperaturer som ändras under 7 timmar / dagar / månader. Visa ändringarna med ett linjediagram. "),
    Post(60, "Stambladsdiagram - Namn? - Tolka ", Sök(kStorS, 4, "BCT"), false, true, false,
         "Ett stambladsdiagram visas. Uppgiften gäller diagramtypens namn och enkla avläsningar. "),
    Post(140725, "Gör stambladsdiagram från data ", Sök(kS, 4, "BC"), false, false, true,
         "Givet ett större antal tal. Uppgift gör ett stambladsdiagram och bestäm största och minsta talen och "
         "Typvärdet.  "),
    Post(60, "Histogram - Namn? - Tolka ", Sök(kS, 4, "BCT"), false, true, false,
         "Ett histogram visas. Uppgiften gäller diagramtypens namn och en enkel avläsning. "),
    Post(140725, "Gör histogram från avprickn. heltal ", Sök(kS, 3, "BC"), false, true, true, kStamblad),
    Post(140829, "Gör histogram från avprickn. dec.tal", Sök(kS, 6, "BC"), false, true, true,
         "Avprickningstabell skall kompletteras med tre värden i klasser av typen 3,25 æ v < 3,50. Därefter rita "
         "histogram.  "),
    Post(140916, "Klassindela rita histogram från data ", Sök("s123ytYSTE", 8, "C"), false, true, true,
         "Given datamängd. Uppgift: Dela i 6 klasser, gradera axlarna, rita histogrammet. Kan ex-vis användas vid "
         "genomgång med eleverna. Skriv ut i EN spalt, kopiera underlaget till eleverna. "),
    Post(60, "Cirkeldiagram - Förstå mpktv till %", Sök(kS, 5, "BCT"), true, true, false,
         "Ett cirkelgram visas. Uppgiften gäller diagramtypens namn och hur en sektors medelpunktsvinkel ger "
         "sektorns procentuella andel. "),
    Post(140729, "Gör cirkeldiagram från avprickning  ", Sök(kS, 5, "BC"), false, true, true,
         "Givet en färdigräknad avprickningstabell fram till grader per alternativ. Uppgift att rita ett "
         "cirkeldiagram från tabellen. "),
    Post(60, "Stolpdiagram-Namn?-När?-Räkna % ", Sök(kS, 4, "BCT"), false, true, false,
         "Ett stolpdiagram visas. En fråga om diagramtypens namn. En fråga om när man väljer stolp- i.st.f. "
         "stapeldiagram. En fråga, som kräver avläsning och procenträkning. "),
    Post(140731, "Stolpdiagram från Avprickningslista ", Sök(kS, 2, "BCT"), false, true, true,
         "Underlag till ett stapeldiagram presenteras på en avprickningslista. Uppgift: Rita ett stolpdiagram över "
         "detta. "),
    Post(60, "Lådagram - Namn? - Tolka ", Sök(kStorS, 6, "BCT"), false, true, false,
         "Ett lådagram visas. Dels frågas om namnet på diagrammet. Dels frågor på förståelsen av diagrammet. "),
    Post(140801, "Rita låddiagram från data ", Sök(kS, 5, "BCT"), false, false, true,
         "Givet en räcka med tal, som är sorterade i storleksordning. Uppgift att bestämma nedre och övre "
         "kvartilerna samt medianen och därefter rita ett lådagram. "),
    Post(140802, "Gör avprickningstabell från data  ", Sök(kS, 4, "BC"), false, false, true,
         "Givet ett större antal heltal. Gör avprickningstabell med given klassindelning skriven på formatet a Æ v "
         "< b. Beräkna procentfördelningen mellan klasserna. "),
    Post(140803, "Stapeldiagram till cirkeldiagram  ", Sök("s3ytYS", 6, "BC"), false, true, true, kPrestationer),
    Post(140807, "Normalfördelningskurvans namn?  ", Sök("S3sytYS", 4, "TB"), false, true, false,
         "Fråga på vad normalfördelningskurvan kallas. I svaret både Gausskurva och klockkurva. "),
    Post(140809, "Gausskurvans axelsymboler   ", Sök(kGauss, 5, "BT"), false, true, false,
         "Givet en gausskurva där beteckningarna för medelvärde och standardavvikelser finns med och skall "
         "förklaras. "),
    Post(140809, "Förstå standardavvik. i Gauss   ", Sök(kGauss, 5, "BT"), false, true, true,
         "Uppgiften går ut på att kontrollera att eleven vet att det är ´´lika långt´´ mellan "
         "standardavvikelsevärdena på horisontella axeln. "),
    Post(140809, "Percentiler i Gausskurvan   ", Sök(kGauss, 5, "BT"), false, true, true,
         "Givet en Gausskurva med procentfördelning mellan standardavvikelserna. Vilken percentil har ...?"),
    Post(140820, "Procent från Gausskurva ", Sök(kGauss, 4, "BT"), false, true, true, kGaussProcent),
    Post(140820, "Jämför Gausskurvor samma medel ", Sök(kGauss, 4, "BT"), false, true, true, kGaussProcent),
    Post(140820, "Jämför Gauss samma spridning ", Sök(kGauss, 4, "BT"), false, true, true, kGaussProcent),
    Post(140820, "Olika  spridning olika medel ", Sök(kGauss, 6, "BT"), false, true, true, kGaussProcent),
    Post(200311, "Avläsningsövning i ett BMI-diagram ", Sök("312styYSE", 3, "C"), false, true, true,
         "Ett diagram visas över Längd-Vikt på människor. Avläs viktgränserna för en person med given längd och "
         "slumpvis fetma eller normalvikt eller undervikt eller ... "),
};

}  // namespace

// Type numbers count from 1, so type 1 is row 0. Zero, negative numbers and numbers past the table
// throw IndexFel instead of reading outside it; the exercises 31 to 44 have no record here.
const Uppgiftshuvud& frmDiagram::Huvudpost(int nr) {
    if (nr < 1 || nr > AntalTyper) throw IndexFel();
    return kHuvud[nr - 1];
}

frmDiagram::frmDiagram() {
    // A figure request for a type without that figure does nothing.
    m_figurBaraMedFigurmetod = true;
    using K = frmDiagram;
    // The pointers name methods but no object; the loop below joins them with this object. A null
    // pointer means that the type has no figure of that kind.
    struct Rad {
        int nr;
        void (K::*uppgift)(Byte&, bool);
        void (K::*fråga)(Byte, const QString&, float);
        void (K::*svar)(Byte, const QString&, float);
    };
    // One row per built type: exercise method, question and answer figure.
    const Rad rader[] = {
        {1, &K::Nr1, &K::Nr1F, nullptr},
        {2, &K::Nr2, nullptr, &K::Nr1F},   // Nr2s draws as Nr1F
        {3, &K::Nr3, &K::Nr3f, nullptr},
        {4, &K::Nr4, nullptr, &K::Nr3f},   // Nr4s draws as Nr3f
        {5, &K::Nr5, &K::Nr5F, nullptr},
        {6, &K::Nr6, nullptr, &K::Nr6s},
        {7, &K::Nr7, &K::Nr7F, nullptr},
        {8, &K::Nr8, &K::Nr8F, &K::Nr8s},
        {9, &K::Nr9, &K::Nr9F, &K::Nr9s},
        {10, &K::Nr10, &K::Nr10F, &K::Nr10s},
        {11, &K::Nr11, &K::Nr11F, nullptr},
        {12, &K::Nr12, &K::Nr12F, &K::Nr12S},
        {13, &K::Nr13, &K::Nr13F, nullptr},
        {14, &K::Nr14, &K::Nr14F, &K::Nr13F},   // Nr14s draws as Nr13F
        {15, &K::Nr15, &K::Nr15F, nullptr},
        {16, &K::Nr16, nullptr, &K::Nr16s},
        {17, &K::Nr17, nullptr, &K::Nr17s},
        {18, &K::Nr18, &K::Nr1F, &K::Nr18s},    // Nr18F draws as Nr1F
        {19, &K::Nr19, &K::Nr19F, nullptr},
        {20, &K::Nr20, &K::Nr20f, nullptr},
        {21, &K::Nr21, &K::Nr21F, &K::Nr21F},
        {22, &K::Nr22, &K::Nr22F, &K::Nr22F},
        {23, &K::Nr23, &K::Nr23F, &K::Nr23F},
        {24, &K::Nr24, &K::Nr24F, &K::Nr24F},
        {25, &K::Nr25, &K::Nr25f, &K::Nr25f},
        {26, &K::Nr26, &K::Nr25f, &K::Nr25f},   // the same factors in hundredths as 25
        {27, &K::Nr27, &K::Nr27f, &K::Nr27f},
    };
    // A figure is set only where the row has a method. Wrapping a null pointer would make the
    // route look as if it had a figure, and the setting at the top of the constructor would no
    // longer hold back the request.
    for (const Rad& r : rader) {
        Rutt rutt{r.nr, Metod(this, r.uppgift)};
        if (r.fråga) rutt.fråga = Figur(this, r.fråga);
        if (r.svar) rutt.svar = Figur(this, r.svar);
        m_rutter.Lägg(std::move(rutt));
    }
    // The exercises 31 to 44 are kept in a table of their own, apart from the numbered types. Each
    // has a question figure and none lists an answer figure.
    m_utanNummer = Ruttabell({
        {31, Metod(this, &K::Nr31), Figur(this, &K::Nr31F)},
        {32, Metod(this, &K::Nr32), Figur(this, &K::Nr32F)},
        {33, Metod(this, &K::Nr33), Figur(this, &K::Nr33F)},
        {34, Metod(this, &K::Nr34), Figur(this, &K::Nr34F)},
        {35, Metod(this, &K::Nr35), Figur(this, &K::Nr35F)},
        {36, Metod(this, &K::Nr36), Figur(this, &K::Nr36F)},
        {37, Metod(this, &K::Nr37), Figur(this, &K::Nr37f)},
        {38, Metod(this, &K::Nr38), Figur(this, &K::Nr38F)},
        {39, Metod(this, &K::Nr39), Figur(this, &K::Nr39F)},
        {40, Metod(this, &K::Nr40), Figur(this, &K::Nr40F)},
        {41, Metod(this, &K::Nr41), Figur(this, &K::Nr41F)},
        {42, Metod(this, &K::Nr42), Figur(this, &K::Nr42F)},
        {43, Metod(this, &K::Nr43), Figur(this, &K::Nr43F)},
        {44, Metod(this, &K::Nr44), Figur(this, &K::Nr44F)},
    });
}

// ---- figure-string fields ------------------------------------------------------

Diagramfält::Diagramfält(const QString& parameter, int antal) {
    // Empty fields are kept by the split, so a blank value does not shift those after it: in
    // "3££x" the second field is empty and x is still the third.
    m_fält = parameter.split(QChar(0xA3));
    // Surplus fields are dropped, but a short string is not filled out. Text handles the missing
    // ones.
    if (m_fält.size() > antal) m_fält.resize(antal);
}

// Fields count from 1. A number outside the list gives an empty string, so a drawing method can
// ask for a field that a short parameter lacks.
QString Diagramfält::Text(int n) const {
    if (n < 1 || n > m_fält.size()) return {};
    return m_fält[n - 1];
}

// Reads the field as it stands, without turning a comma into a point; Kommatal does that. Only
// Överflöde is caught, and any other exception goes on to the caller.
double Diagramfält::Tal(int n) const {
    try {
        return LäsTal(Text(n));
    } catch (const Överflöde&) {
        return 0.0;   // a numeral beyond every scale draws as an empty field
    }
}

namespace {

// A field read with a comma as the decimal point; nothing for a numeral
// beyond every scale.
std::optional<double> MedKomma(const QString& text) {
    // Works on a copy, because the replacement changes the string in place: "0,3" is read as
    // "0.3". An empty result tells an oversized numeral apart from a true zero, a difference that
    // Taltext depends on.
    QString t = text;
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    try {
        return LäsTal(t);
    } catch (const Överflöde&) {
        return std::nullopt;
    }
}

}  // namespace

double Diagramfält::Kommatal(int n) const { return MedKomma(Text(n)).value_or(0.0); }

// The number is read only as a test. What comes back is the field's own text, comma included, or
// "0" when the numeral is too large.
QString Diagramfält::Taltext(int n) const { return MedKomma(Text(n)) ? Text(n) : QStringLiteral("0"); }

// Rounds to a whole number, halves to the even neighbour, and then limits it: with 0 and 255 as
// limits, 300 gives 255 and -3 gives 0. The limiting is done on the double because casting one
// that is too large for an int is undefined. lo must not exceed hi.
int Diagramfält::Heltal(int n, int lo, int hi) const {
    const double v = std::nearbyint(Tal(n));
    return static_cast<int>(std::clamp(v, static_cast<double>(lo), static_cast<double>(hi)));
}

// ---- line factor -------------------------------------------------------------

Linjefaktorvakt::Linjefaktorvakt(double bredd) {
    // The width is rounded before the test: 5000.4 still gives factor 1, while 5001 gives 2. The
    // factor sits in the shared layout and so affects everything drawn while the guard lives.
    Layout().Linjefaktor = std::nearbyint(bredd) > 5000 ? 2 : 1;
}

// Runs when a drawing method is left by an exception too, so a doubled factor does not leak into
// the next figure. It restores 1 and not the earlier value, so an inner guard would end the effect
// of an outer one.
Linjefaktorvakt::~Linjefaktorvakt() { Layout().Linjefaktor = 1; }

}  // namespace zok

namespace zok::diagram {

// Looks up names in two rounds, with number 13 for a man held back until the others have theirs.
// For two men with numbers 13 and 4, Namn is called with 4 first, yet the result keeps the order
// of the input. kvinna needs an entry for each number.
std::vector<QString> Namnge(const std::vector<int>& nummer, const std::vector<bool>& kvinna) {
    std::vector<QString> namn(nummer.size());
    const auto tretton = [&](std::size_t i) { return nummer[i] == 13 && !kvinna[i]; };
    for (std::size_t i = 0; i < nummer.size(); ++i)
        if (!tretton(i)) namn[i] = Namn(nummer[i], kvinna[i]);
    for (std::size_t i = 0; i < nummer.size(); ++i)
        if (tretton(i)) namn[i] = Namn(nummer[i], kvinna[i]);
    return namn;
}

// The first call in the exercise methods, which return at once when it gives false, before drawing
// any random numbers or writing text. typ selects the record and must be a valid type number, or
// Huvudpost throws.
bool Diagramhuvud(Byte Nr, bool Kort, int typ) {
    const Uppgiftshuvud& h = frmDiagram::Huvudpost(typ);
    // Types 13, 14 and 16 write their figure flags with the header, so a
    // header-only pass sets them as well.
    if (Kort && (typ == 13 || typ == 14 || typ == 16)) {
        // Copied from the record, so the flags in the slot follow the table. Other types, and full
        // passes of these three, skip this step and leave the flags to the rest of the flow.
        Plats(Nr).HarFigur = h.harFigur;
        Plats(Nr).HarSvarsfigur = h.harSvarsfigur;
    }
    return Huvud(Nr, Kort, h);
}

}  // namespace zok::diagram
