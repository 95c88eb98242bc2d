/*
 * Builds four fixed Swedish chapters about ZOK as plain text and shows them one at a time in a
 * read-only text box. Kapitel assembles a chapter from heading, paragraphs and row breaks; the
 * free functions each return one finished string, the contents chapter being generated from the
 * catalogue table. Form_Load must run before a chapter button can show anything, since it fills
 * the four text fields that the click handlers read, and Form_Unload empties them again. The
 * handlers are wired once in the constructor and hand a field to Visa. Going back finds the start
 * menu by name, opens it, sets two of its options and then unloads this window.
 */
#include "help/frmvadarzok.h"

#include "core/figurskala.h"
#include "platform/fonsterram.h"
#include "platform/fonstermatt.h"

#include <QStringList>

#include <initializer_list>
#include <iterator>

namespace zok {

namespace {

// One kRad ends a row, and a second one straight after it makes an empty line. Kapitel does its
// spacing with this constant alone, so the counts of empty lines in the chapters hold as long as
// nothing else writes row breaks into the strings.
const QString kRad = QStringLiteral("\r\n");

// A chapter written line by line; every line ends with a row break.
class Kapitel {
public:
    // Empty lines, the heading line after its blanks and one empty line.
    Kapitel(int tommaRader, int blanka, const QString& rubrik) {
        // These breaks come before any text, so each one gives a whole empty line: the count 2
        // puts the heading on the third row, the count 3 on the fourth.
        TommaRader(tommaRader);
        // The blanks push the heading in from the left edge by a fixed number of characters, 45 or
        // 10 in the chapters below; nothing is centred by measuring. The first break ends the
        // heading row and the second leaves the empty line before the first paragraph.
        m_text += QString(blanka, u' ') + rubrik + kRad + kRad;
    }
    // A paragraph on one line, its items on lines of their own indented
    // five blanks, then one empty line.
    Kapitel& Stycke(const QString& stycke, std::initializer_list<const char16_t*> punkter = {}) {
        // Line wrapping inside the paragraph is left to the text box, since the string gets no
        // breaks of its own. Stycke("A") adds "A", break, break; Stycke("A", {u"b"}) adds "A",
        // break, five blanks and "b", break, break.
        m_text += stycke + kRad;
        // The items are pointers to zero-terminated UTF-16 literals, and fromUtf16 without a
        // length reads up to that zero, so a null pointer or an unterminated array must not be
        // passed as an item. With the default empty list the loop adds nothing.
        for (const char16_t* p : punkter) m_text += QStringLiteral("     ") + QString::fromUtf16(p) + kRad;
        // This closing break makes the empty line that separates the paragraph from the next one.
        // Because it is added here, callers chain paragraphs without any spacing between them, and
        // the last paragraph of a chapter also leaves one empty line behind it.
        m_text += kRad;
        // Returning the same object lets a chapter be written as one chain of calls. The chains
        // below start from a named local variable, so the reference stays valid through the whole
        // chain and afterwards.
        return *this;
    }
    // Used by the constructor for the space above the heading and by two chapters for extra space
    // at the end. The breaks are simply appended, so after a finished paragraph TommaRader(2)
    // gives three empty lines in all: the paragraph's own and two more.
    Kapitel& TommaRader(int antal) {
        // A count of zero or less leaves the text unchanged.
        for (int i = 0; i < antal; ++i) m_text += kRad;
        return *this;
    }
    // The reference points into this object and dies with it. The chapter functions return QString
    // by value, so the text is copied out before their local Kapitel goes away; changing one of
    // them to return a reference would leave it dangling.
    const QString& Text() const { return m_text; }

private:
    // Grows only by appending, so the order of the calls is the order of the text on the screen.
    QString m_text;
};

// One entry of the catalogue: the topic's name with its count, and what
// its exercises cover. A placeholder stands wholly within parentheses.
struct Innehållspost {
    // The count in parentheses is part of the literal and is not read as a number anywhere here,
    // so an entry can do without one, as the multiplication tables do, or hold another parenthesis
    // before it, as the natural logarithms do.
    const char16_t* namn;
    // Brings its own full stop, because InnehållZokText adds no punctuation at the end. In a
    // placeholder the closing parenthesis therefore comes after the full stop.
    const char16_t* innehåll;
    // Set by hand and not derived from the count: an entry written with (0) gets its surrounding
    // parentheses only if this is true as well. The default lets ordinary entries leave out the
    // third value. When a placeholder gets real contents, the name, the description and this flag
    // have to change together.
    bool förberett = false;
};

// The catalogue as the presentation tells it: fixed text, with the counts
// of the day the text was written, not those of the topic table.
constexpr Innehållspost kInnehåll[] = {
    {u"ALGEBRA UTAN EXPONENTER (31)",
     u"variabeluttrycks värden, det dolda multiplikationstecknet, termer och koefficienter, termer av samma "
     u"slag, förenkla uttryck, multiplicera och dividera uttryck, teckna uttryck."},
    {u"ALGEBRA POSITIVA EXPONENTER (39)",
     u"potenser med variabler, potenslagarna vid multiplikation och division, potens av potens, förenkla "
     u"uttryck med potenser, variabler som exponent."},
    {u"ALGEBRA MED PARENTESER (51)",
     u"ta bort parenteser, multiplicera in, bryta ut gemensamma faktorer, multiplicera binom, "
     u"kvadreringsreglerna, konjugatregeln, förenkla, faktorisera till binom, multiplicera trinom, kubregeln."},
    {u"ALGEBRA RATIONELL (45)",
     u"division med noll, förkorta bråk, multiplicera och dividera bråk, potenslagarna vid division, förlänga "
     u"och förkorta, addera och subtrahera rationella uttryck, faktorisera först, knepigare blandade uppgifter."},
    {u"ALGEBRA MED NEGATIVA EXPONENTER (15)",
     u"negativa exponenter, potenslagarna med negativa exponenter, förenkla uttryck, skriva om mellan "
     u"bråkform och potensform, tiopotenser."},
    {u"AVRUNDNING (27)",
     u"avrundning till heltal, till ett visst antal decimaler och till ett visst antal gällande siffror, "
     u"falsk noggrannhet, felets storlek vid avrundning."},
    {u"DERIVATA (87)",
     u"sekanter, ändringskvoter, numerisk och grafisk derivering, gränsvärden, derivatans definition, "
     u"deriveringsreglerna, derivering av exponentialfunktioner, tangentens ekvation."},
    {u"DIAGRAM - TOLKA - RITA (8)",
     u"läsa av, rita och namnge stapeldiagram, linjediagram, stambladsdiagram, histogram, cirkeldiagram, "
     u"stolpdiagram och lådagram, normalfördelningskurvan, standardavvikelse."},
    {u"EKVATIONER FÖRSTA GRADEN (28)",
     u"vad en lösning är, prövning, inspektionsmetoden, byta led och byta tecken, flera x-termer, x i båda "
     u"leden, ekvationer med bråk och decimaltal, textuppgifter."},
    {u"EKVATIONER ANDRA GRADEN (40)",
     u"rena andragradsekvationer, nollproduktmetoden, kvadratkomplettering, pq-formeln, ekvationer ur givna "
     u"rötter, tillämpningar."},
    {u"EKVATIONER POLYNOM HÖGRE (15)",
     u"polynomekvationer av högre grad, bryta ut och faktorisera, nollproduktmetoden, ekvationer som blir "
     u"andragradsekvationer."},
    {u"EKVATIONER MED NÄMNARE (25)",
     u"minsta gemensamma nämnare, ekvationer med en variabel och med flera variabler, variabeln i nämnaren, "
     u"parallellkopplade resistorer."},
    {u"EKVATIONER EXPONENTIAL (13)",
     u"exponentialekvationer, lösning med logaritmer, ekvationer med samma bas, tillämpningar på tillväxt "
     u"och avtagande."},
    {u"EKVATIONER MED ROTTECKEN (9)",
     u"ekvationer med kvadratrötter, kvadrera båda leden, prövning, falska rötter."},
    {u"EKVATIONSSYSTEM (17)",
     u"gissning, substitutionsmetoden, additionsmetoden, grafisk lösning, textuppgifter."},
    {u"ENHETER MED PREFIX (55)",
     u"prefixen milli till kilo, liter, deciliter, centiliter och milliliter, hektoliter och kiloliter, meter "
     u"och mindre och större längdenheter, mil, gram, hektogram, kilogram och ton, mega, giga och tera, mikro, "
     u"nano och piko, elektriska enheter."},
    {u"ENHETER BLANDADE (3)", u"blandade omvandlingar av längd, massa, volym och tid."},
    {u"ENHETER ÖVRIGT (0)", u"förberett för fler uppgifter, som kommer.", true},
    {u"FORMLER (4)",
     u"lösa ut en variabel, göra en formel utifrån en figur, Ohms lag, effektlagen, BMI-formeln."},
    {u"FUNKTIONER ALLMÄNT (3)",
     u"funktionsbegreppet, samband mellan två storheter, funktionsvärden ur tabell, formel och graf."},
    {u"FUNKTIONER LINJÄRA (56)",
     u"punkter i koordinatsystem, värdetabeller, linjer ritade ur ekvationer, linjers lutning, k-formeln, "
     u"skärning med axlarna, linjens k-form, parallella och vinkelräta linjer, ge linjens ekvation."},
    {u"FUNKTIONER ANDRA GRAD (8)",
     u"parabeln och dess egenskaper, symmetrilinje, extrempunkt och nollställen, beräkningar, tillämpningar, "
     u"ekvation ur figur."},
    {u"FUNKTIONER POLYNOM (95)",
     u"funktionsvärden, grafers utseende, avläsning och uppskattning ur grafer, växande och avtagande, "
     u"skärning med axlarna, teckentabeller, derivatan i extrempunkter, definitions- och värdemängd, "
     u"andraderivatan, skissa tredjegradskurvor."},
    {u"FUNKTIONER EXPONENTIAL (5)", u"exponentialfunktioner, tillväxt och avtagande, grafer, tillämpningar."},
    {u"FÖLJDER AV TAL (20)",
     u"aritmetiska och geometriska talföljder, nästa tal i följden, formel för det n:te talet, summor."},
    {u"FÖRÄNDRINGSFAKTOR (24)",
     u"gamla värdet, nya värdet och förändringsfaktorn, förändringsfaktor och procentuell ändring, ökning "
     u"större än 100 %, upprepade procentuella förändringar."},
    {u"GEOMETRI SYMMETRI, MÖNSTER (0)", u"förberett för fler uppgifter, som kommer.", true},
    {u"GEOMETRI HÖJD-AREA (53)",
     u"area och areaenheter, rektangel och kvadrat, enhetsomvandlingar, parallellogram, romb, triangel, "
     u"parallelltrapets, höjder, sidan ur given area."},
    {u"GEOMETRI VINKLAR-OMKRETS (37)",
     u"vinklar och terminologi, polygoners namn och egenskaper, diagonaler, speciella trianglar, rita "
     u"polygoner, omkrets, beräkningsproblem, yttervinklar."},
    {u"GEOMETRI CIRKELN (24)",
     u"terminologi, area och omkrets, sektorn, rand- och medelpunktsvinklar, fyrhörning i cirkeln."},
    {u"GEOMETRI RYMD (27)",
     u"rätblock, volymenheter, cylinder, kon och klot, volym och begränsningsarea."},
    {u"GEOMETRI KROPPARS AREA (6)", u"begränsningsarea för rätblock, cylinder, kon och klot."},
    {u"GEOMETRI PYTHAGORAS` SATS (7)",
     u"Pythagoras sats, beräkna hypotenusan och en katet, tillämpningar."},
    {u"GEOMETRI LIKFORMIGHET-SKALA (17)",
     u"skala, likformiga figurer och trianglar, förhållanden mellan sidor, areaskala och volymskala."},
    {u"INDEX (2)", u"indextal, beräkningar med index."},
    {u"INTEGRALER (0)", u"förberett för fler uppgifter, som kommer.", true},
    {u"KALKYLPROGRAM (0)", u"förberett för fler uppgifter, som kommer.", true},
    {u"KLOCKAN - TID (43)",
     u"avläsning av analoga och digitala klockor, rita och skriv tiden själv, timmar, minuter och sekunder, "
     u"dagar, veckor, månader, kvartal och år, beräkna tider."},
    {u"KOORDINATSYSTEM -TALLINJER - VEKTORER (9)",
     u"läsa av och markera tal på tallinjer, punkter i koordinatsystem, vektorer."},
    {u"LOGARITMER TIO (14)",
     u"tiologaritmer, logaritmlagarna, ekvationer med logaritmer, tillämpningar."},
    {u"LOGARITMER NATURLIGA (talet e) (8)",
     u"talet e, naturliga logaritmer, ekvationer, tillämpningar."},
    {u"MINIRÄKNARE TAL (0)", u"förberett för fler uppgifter, som kommer.", true},
    {u"MINIRÄKNARE GRAF (0)", u"förberett för fler uppgifter, som kommer.", true},
    {u"MULTIPLIKATIONSTABELLEN",
     u"övningar på valda tabeller i intervallet (-20)·(-20) till 20·20, divisionstabeller i samma intervall "
     u"där täljaren, nämnaren eller kvoten söks, alla slagen blandade i samma utskrift om du vill."},
    {u"OLIKHETER (13)",
     u"förstå olikhetstecknen, lösa olikheter, tillämpningar, beskriva områden med olikheter, grafisk lösning."},
    {u"PENGAR - LÅN - BUDGET (14)", u"ränta, lån, budget, valutaomvandlingar."},
    {u"PROCENT (75)",
     u"procent som hundradel, bråk, decimalform och procent, beräkna procenten, delen och det hela, ökning, "
     u"minskning och ändring, jämförelser i procent, procentenheter."},
    {u"PROMILLE (8)",
     u"promille, omvandlingar mellan promille, procent, bråkform och decimalform, beräkningar med promille."},
    {u"ppm (7)", u"vad ppm betyder, omvandlingar, beräkningar med ppm."},
    {u"SANNOLIKHET (21)", u"utfall, träddiagram, urnor, tärningsrutor, upprepade dragningar."},
    {u"STATISTIK (13)",
     u"medelvärde, median och typvärde, klassindelning, kvartiler och percentiler, standardavvikelse, "
     u"normalfördelningens procentsatser."},
    {u"TAL NATURLIGA (54)",
     u"tallinjen, räknesätten och deras namn, räkna med tal med nollor, prioriteringsreglerna, addition, "
     u"subtraktion, multiplikation och division utan miniräknare med uppställningar."},
    {u"TAL NEGATIVA (16)",
     u"jämföra negativa tal, multiplikation och division, addition och subtraktion, blandade räknesätt, "
     u"temperaturändringar, variabeluttrycks värden, medelvärde och mitt emellan."},
    {u"TAL MED BRÅKSTECK (61)",
     u"avläsning på tallinje, jämföra bråk, beräkna delen och det hela, förlängning, förkortning, blandad "
     u"form och bråkform, addition och subtraktion med lika och olika nämnare, minsta gemensamma nämnare, "
     u"multiplikation och division."},
    {u"TAL MED DECIMALKOMMA (40)",
     u"avläsning på tallinje, läsa och skriva decimaltal, addition, subtraktion, multiplikation och division "
     u"utan miniräknare med uppställningar, kort division."},
    {u"TAL MED HELTALSEXPONENTER (28)",
     u"förstå potenser, terminologi, potenslagarna, negativa exponenter."},
    {u"TAL I TIO / GRUND- POTENSFORM (28)",
     u"tiopotenser, tal i grundpotensform, räkna med tal i grundpotensform, stora exponenter."},
    {u"TAL MED ROTTECKEN (6)", u"kvadratrötter, förenkla och räkna med rötter."},
    {u"TAL MED RATIONELLA EXPONENTER (6)", u"rötter skrivna som potenser, räkna med rationella exponenter."},
    {u"TAL KOMPLEXA (0)", u"förberett för fler uppgifter, som kommer.", true},
    {u"TAL ALLMÄNT OCH BLANDADE (23)",
     u"tiosystemet, tal med decimalkomma, hela tal och delbarhet, primtal, räkna med blandade taltyper, "
     u"binära tal."},
    {u"TRIGONOMETRI (23)",
     u"sinus, cosinus och tangens, beräkna sidor och vinklar i rätvinkliga trianglar, triangelns area."},
    {u"VARIABLER I MATEMATIKEN (14)",
     u"förstå hur variabler fungerar, delbara variabeluttryck, skriva och tolka uttryck, samband mellan två "
     u"variabler."},
    {u"ÖVERSLAGSBERÄKNING (5)", u"överslag vid de fyra räknesätten, rimlighetsbedömning."},
};

// Stops the build when an entry is lost or doubled by accident while the long table is edited. A
// deliberate addition or removal needs the new number here too. The check covers the number of
// entries, not their order or their wording.
static_assert(std::size(kInnehåll) == 64);

}  // namespace

// Kept apart from the chapters because it is shown in the heading label and not in the text box.
// It therefore stays in view whichever chapter is chosen, as Visa changes nothing but the box. The
// blanks at both ends are part of the caption.
QString VadÄrZokAnteckning() {
    return QStringLiteral("  Ej uppdaterad sedan 17-01-10 - Ersätts nästan helt av hjälpen i programmet (även på nätet). ");
}

// The chapter that Form_Load shows first, before any button is pressed. The text is put together
// anew at each call and depends on no state, so two calls give equal strings.
QString VadÄrZokText() {
    // Two empty lines above and 45 blanks before the heading, where the other three chapters use
    // three lines and 10 blanks; the short title is moved further in than their longer ones.
    // Paragraphs chained below appear in the order written, so a new one belongs before the
    // closing TommaRader(2).
    Kapitel k(2, 45, QStringLiteral("VAD ÄR ZOK ? "));
    k.Stycke(QStringLiteral("ZOK är först och främst ett hjälpmedel för dig som lärare och vill lyckas bättre med "
                            "den individuella undervisningen. Programmet är till för läraren, inte för eleverna."))
        .Stycke(QStringLiteral(
            "På några sekunder gör ZOK uppgifter i obegränsat antal, anpassade till en elev eller en grupp både "
            "i innehåll och svårighetsgrad, med fullständiga lösningar och mycket ofta utförliga förklaringar. "
            "ZOK rymmer nästan 1800 uppgiftstyper, och varje typ får ett nytt utseende vid varje slumpning. "
            "ZOK är ingen databas: varje uppgift görs på nytt genom slumpning, så varje utskrift är unik."))
        .Stycke(QStringLiteral(
            "ZOK kompletterar läroboken där dess uppgifter inte räcker till eller dess förklaringar är för korta "
            "eller för allmänna. ZOK beror inte av vilket läromedel du använder, och inte heller av stadium "
            "eller årskurs: momenten börjar från noll och täcker mycket av matematiken från de tidiga skolåren "
            "eller mellanstadiet upp till, i många moment, gymnasiets tredje år."))
        .Stycke(QStringLiteral(
            "Figurerna (geometriska figurer, vinklar, kurvor i koordinatsystem, beteckningar) ritas alltid "
            "skalenligt efter de slumpade värdena och stämmer med uppgifternas texter."))
        .Stycke(QStringLiteral(
            "De valda uppgifterna skrivs ut på ett blad och svaren och lösningarna på ett separat blad, som "
            "visar precis hur du vill att eleven ska ställa upp sin lösning. Extra förklaringar till eleverna "
            "står inom parentes eller hakparentes."))
        .Stycke(QStringLiteral(
            "På några sekunder får du en fullständig uppsättning av ett moments uppgifter i pedagogisk ordning, "
            "från de enklaste till de mest avancerade, efter principen om små steg. Ordningen kan blandas före "
            "utskriften, och numreringen följer med. Uppgifterna i en utskrift kan komma från ett eller många "
            "moment."))
        .Stycke(QStringLiteral(
            "För uppgifter med variabler, funktionsnamn eller konstanter väljer du om bara de vanligaste "
            "bokstäverna ska användas (f för funktioner, x i ekvationer) eller om bokstäverna ska slumpas "
            "friare."))
        .Stycke(QStringLiteral(
            "Varje val slumpar fram en av tiotals, hundratals eller tusentals varianter av uppgiftstypen. ZOK "
            "kontrollerar inte om exakt samma uppgift slumpas två gånger: bland femtio andragradsekvationer med "
            "heltalslösningar kan någon komma igen."))
        .Stycke(QStringLiteral(
            "När du väljer uppgifter för hand ser du den nyss slumpade uppgiften med svar och utförlig lösning, "
            "och en kommentar om hur slumpningen styrs (vilket slags rötter, inga negativa tal, talområden, vad "
            "uppgiften vill lära ut). Ett klick slumpar en ny uppgift av samma typ."))
        .Stycke(QStringLiteral("Du kan också låta ZOK slumpa fram uppgifterna:"),
                {u"från ett eller flera moment",
                 u"från en eller flera kurser",
                 u"av ett visst slag (huvudräkning, endast svar, enhetsomvandlingar, terminologi)",
                 u"som tränar valda matematiska förmågor efter de nationella kunskapskraven",
                 u"på olika svårighetsgrader",
                 u"med eller utan miniräknare"})
        .Stycke(QStringLiteral(
            "Ingen kopiering och klistring: ZOK lägger ut sidorna när du valt typsnitt, typstorlek och antal "
            "kolumner, och lämpliga värden är ifyllda i förväg. ZOK föreslår en huvudrubrik efter dina val, med "
            "dagens datum, som du kan byta ut. Facit får samma rubrik med ´´Facit - ´´ framför. Sidorna numreras "
            "automatiskt."))
        .Stycke(QStringLiteral(
            "Vid utskriften väljer du bland typsnitten Times New Roman, Arial och Comic Sans MS, och du väljer "
            "typstorlek och antal kolumner var för sig för frågor och svar. En förhandsgranskning hjälper dig att "
            "undvika till exempel en ensam uppgift på en egen sista sida. Efter den kan du ta bort uppgifter du "
            "inte vill ha, backa och lägga till nya, och låta uppgifter byta plats."))
        .Stycke(QStringLiteral(
            "En del uppgifter har uttryck som måste stå på en rad (ekvationer). ZOK varnar när de inte får plats "
            "i kolumnen och rekommenderar mindre typstorlek, färre kolumner eller båda."))
        .Stycke(QStringLiteral(
            "ZOK anpassar sig till skärmens upplösning, och fönstren kan göras mindre, så att annat på skärmen "
            "syns."))
        .TommaRader(2);
    // Copies the string out of the local builder, which is destroyed when the function returns.
    return k.Text();
}

// The chapter behind cmdVisaHurHjalpaMig. It differs in build from the first one by opening with a
// paragraph that ends in a colon and carries four indented items; those items complete the
// sentence, so the two must be edited together.
QString HjälpaMigZokText() {
    Kapitel k(3, 10, QStringLiteral("HUR ZOK KAN HJÄLPA LÄRARENS DAGLIGA ARBETE"));
    k.Stycke(QStringLiteral("Du kan skriva ut en översikt över varje moment, mycket kortfattad eller med en "
                            "kommentar om syftet med varje uppgift. Översikten kan användas:"),
             {u"vid planeringen av ett moment, framför allt för den som är ny som lärare",
              u"som checklista för den erfarne läraren",
              u"för att hitta var en elev har gått vilse",
              u"som överblick när du väljer uppgifter till prov"})
        .Stycke(QStringLiteral(
            "Före en lektion kan du slumpa fram en fullständig uppsättning av ett moments uppgifter åt dig "
            "själv, så att du slipper hitta på egna exempel för att genomgången inte ska bli en kopia av "
            "läroboken."))
        .Stycke(QStringLiteral(
            "Med en kolumn och större typstorlek blir allt som ZOK gör (diagram, graf, tallinje, geometrisk "
            "figur, ritad uppgift) en OH-bild. Med en projektor kan uppgifterna visas direkt, till exempel för "
            "att öva på att känna igen geometriska figurer eller för avläsningar med hela klassen i diagram, på "
            "tallinjer, i koordinatsystem och på analoga eller digitala klockor, som underlag för att prata "
            "matematik med eleverna."))
        .Stycke(QStringLiteral(
            "Lärarverktygen: koefficienter till ekvationer med valda lösningar (grad 2 till 5); koefficienter "
            "till funktioner med valda egenskaper (nollställen, maximum, minimum, en punkt som grafen går "
            "igenom); de vanligaste graferna med valda koefficienter och upp till fem tangenter i valda x-värden "
            "på varje kurva, högst 5 grafer i samma koordinatsystem, med fritt valda intervall på båda axlarna. "
            "Bilden, alltid kvadratisk, skrivs ut i en storlek som du anger i millimeter, för att klippas ut och "
            "klistras in i ett prov, eller precis på sin plats på ett blad där ett prov som skrivits på annat "
            "sätt redan står."))
        .Stycke(QStringLiteral(
            "Ritverktygen: ett rätblock med valda proportioner mellan sidorna, diagonaler mellan valfria hörn, "
            "hörn, sidor, diagonaler och vinklar markerade som du vill, sett från olika håll och vridet; en "
            "triangel med valda proportioner, höjder mot valfria sidor, hörn, sidor, höjder och vinklar "
            "markerade som du vill, vridbar; stapel-, stolp-, punkt-, linje- och cirkeldiagram och histogram. I "
            "varje verktyg skriver du in värdena i rutor och ZOK gör resten och skriver ut figuren i den storlek "
            "och på det ställe på papperet som du begär."))
        .Stycke(QStringLiteral(
            "Det är enkelt att välja uppgifter för hand till diagnoser, prov, läxor och läxförhör. För varje "
            "uppgift ser du om den är tänkt för miniräknare, hur svår den bedöms vara på olika stadier och vilka "
            "matematiska förmågor den tränar eller prövar (kunskapskraven finns till hands i programmet)."))
        .Stycke(QStringLiteral(
            "Efter utskriften kan samma uppgifter skrivas ut igen i en annan ordning, eller samma uppgiftstyper "
            "slumpas om i samma ordning. Då får du ett prov av samma form men med andra svar, till elever som "
            "har svårt att hålla sig till sitt eget prov."))
        .Stycke(QStringLiteral(
            "Val som du är nöjd med kan sparas, till omprov eller kommande klasser, under namn som beskriver "
            "dem."))
        .TommaRader(2);
    return k.Text();
}

// The chapter behind cmdHjalpaEleverna. It consists of plain paragraphs without items and has no
// TommaRader at the end, so it finishes with the single empty line that its last Stycke leaves.
QString HjälpaEleverZokText() {
    Kapitel k(3, 10, QStringLiteral("HUR LÄRAREN KAN HJÄLPA ELEVERNA MED HJÄLP AV ZOK "));
    k.Stycke(QStringLiteral(
                 "På några sekunder kan du slumpa fram uppgifter av ett visst slag, högst 100 åt gången (till "
                 "exempel en typ av ekvation, avläsning av en analog klocka, funktioners värdemängd, höjder i "
                 "trianglar, förkortning av bråk, derivering, kort division), så att eleven kan öva tills det "
                 "sitter, allt med fullständiga lösningar och ofta med förklaringar."))
        .Stycke(QStringLiteral(
            "En fullständig uppsättning av ett moments uppgifter kan slumpas fram till en elev som behöver "
            "repetera mer eller har varit borta, till en stark elev som vill ha mer, eller till föräldrar som "
            "vill hjälpa till. Med lösningarna och förklaringarna kan många elever lära sig ett moment på egen "
            "hand."))
        .Stycke(QStringLiteral(
            "Huvudräkningsövningar: naturliga tal, prioriteringsreglerna, multiplikation och division med tal "
            "som slutar på nollor; likaså negativa tal, bråk, decimaltal, potenser och procent, slumpade från "
            "ett, flera eller alla dessa moment."))
        .Stycke(QStringLiteral(
            "Övningar på valda multiplikationstabeller, även med negativa faktorer, och divisionstabeller av tre "
            "slag (kvoten, täljaren eller nämnaren söks), även med negativa tal. De fyra slagen kan blandas i "
            "samma utskrift."))
        .Stycke(QStringLiteral(
            "Övningar på matematikens termer (diagonal, exponent, kub, förkorta, median, origo, nämnare, faktor "
            "med flera)."))
        .Stycke(QStringLiteral(
            "På några sekunder slumpas övningar från valfria moment, på vald svårighetsgrad och av valda slag "
            "bland huvudräkning, uppgifter med direkt svar, enhetsomvandlingar och terminologi; på samma sätt "
            "övningar på en eller flera av de matematiska förmågorna."))
        .Stycke(QStringLiteral(
            "Blandade uppgifter till en elev på de moment som eleven vill bli prövad på, på vald svårighetsgrad. "
            "Före större prov eller slutprov blandade uppgifter över större avsnitt eller hela kurser, på en "
            "svårighetsgrad som passar eleven."))
        .Stycke(QStringLiteral(
            "Allt kan skrivas till PDF-filer i stället för på papper (välj utskrift till fil i utskriftsrutan) "
            "och skickas till eleverna."));
    return k.Text();
}

// The one chapter generated from data: it makes one paragraph for each entry of kInnehåll. The
// entries appear in table order, since nothing sorts them here, so a new topic must be placed in
// the table where it is to be read.
QString InnehållZokText() {
    Kapitel k(3, 10, QStringLiteral("INNEHÅLLET I ZOK (Antalet uppgifter på momentet inom parentes)"));
    for (const Innehållspost& p : kInnehåll) {
        // The colon and blank are added here and must not be written into the table's names. The
        // entry for INDEX becomes "INDEX (2): indextal, beräkningar med index."
        const QString post = QString::fromUtf16(p.namn) + QStringLiteral(": ") + QString::fromUtf16(p.innehåll);
        // The parentheses go round the joined name and description, not round the description
        // alone: INTEGRALER becomes "(INTEGRALER (0): förberett för fler uppgifter, som kommer.)".
        // Stycke then ends the entry with an empty line, so the catalogue reads as separate
        // paragraphs.
        k.Stycke(p.förberett ? QLatin1Char('(') + post + QLatin1Char(')') : post);
    }
    return k.Text();
}

// Does the wiring that is needed once for each window object: box names, click handlers and tab
// order. Positions, captions and chapter texts wait for Form_Load, which needs the screen metrics.
frmVadArZOK::frmVadArZOK() : Formulär(QStringLiteral("frmVadArZOK")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtVadarzok, {"Anvisning"});
    // The handlers capture the window and read the field at the moment of the click, not now. The
    // four fields have not been filled by Form_Load yet at this point, so capturing copies of the
    // strings here would make the buttons show empty text for good.
    cmdVadArZok.VidKlick([this] { Visa(VadÄrText); });
    cmdVisaHurHjalpaMig.VidKlick([this] { Visa(HjälpaMigText); });
    cmdHjalpaEleverna.VidKlick([this] { Visa(HjälpaEleverText); });
    cmdInnehall.VidKlick([this] { Visa(InnehållText); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    // Needs nothing from this window and so captures nothing. Whether the program ends is left to
    // FrågaOmAvslut; the handler itself neither unloads the window nor clears the texts.
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    // Tabbing starts in the text, goes on to the two buttons that leave the window and ends with
    // the four chapter buttons. This is not the order in which Form_Load places them, where
    // cmdAvsluta comes before cmdBacka and cmdVadArZok is the first of the chapter buttons. A new
    // button has to be added to this list as well as placed there.
    SättTabbordning({&txtVadarzok, &cmdBacka, &cmdAvsluta, &cmdVisaHurHjalpaMig, &cmdHjalpaEleverna, &cmdVadArZok,
                     &cmdInnehall});
}

// The place where the text box gets its font: Form_Load sets a font for the heading label but none
// for the box.
void frmVadArZOK::Utforma() {
    // The box's type is fixed, not scaled with the screen.
    txtVadarzok.SetFont(QStringLiteral("MS Sans Serif"), 12);
}

// Lays out the window, builds the four chapters and shows the first. The chapters must be in their
// fields before the user can click, because the handlers do not build a missing one but show
// whatever the field holds.
void frmVadArZOK::Form_Load() {
    TillämpaRam(*this, QStringLiteral("Vad är ZOK? "));
    const Skärmmetrik& m = Metrik();
    // Positions and sizes below are fractions of these two measures, so the layout follows the
    // screen. With FB 1000 and FH 800 the text box gets left 100, top 120, width 650 and height
    // 600, and so ends at 750 across and 720 down.
    const double FB = m.FönsterBredd, FH = m.FönsterHöjd;

    lblRubrik.Move(0.08 * FB, 0.08 * FH, 0.78 * FB, 0.10 * FH);
    // The heading's size goes through Fontstorlek and is then multiplied by FontFaktor, so it
    // follows the metrics, in contrast to the fixed size 12 of the text box.
    lblRubrik.SetFont(QStringLiteral("Arial"), static_cast<double>(Fontstorlek(22) * m.FontFaktor));
    lblRubrik.SetForeColor(kBlå);
    // Set once for each load. The label tells nothing about which chapter is showing and does not
    // need updating when another is chosen.
    lblRubrik.SetCaption(VadÄrZokAnteckning());

    txtVadarzok.Move(0.10 * FB, 0.15 * FH, 0.65 * FB, 0.75 * FH);
    // The chapters are to read (and copy from), not to write in.
    txtVadarzok.SetLocked(true);

    // The six buttons share the last two fractions and differ only in the first, which makes them
    // one line of equal buttons. The steps are 0.10 apart from the one between 0.15 and 0.30,
    // which sets the two buttons that leave the window apart from the four that choose a chapter.
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.05, 0.80, 0.15);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.15, 0.80, 0.15);
    PlaceraKnapp(cmdVadArZok, QStringLiteral("Vad är ZOK? "), 0.30, 0.80, 0.15);
    PlaceraKnapp(cmdVisaHurHjalpaMig, QStringLiteral("Hur kan ZOK hjälpa mig?"), 0.40, 0.80, 0.15);
    PlaceraKnapp(cmdHjalpaEleverna, QStringLiteral("Hur kan jag med ZOK hjälpa eleverna?"), 0.50, 0.80, 0.15);
    PlaceraKnapp(cmdInnehall, QStringLiteral("Typuppgifterna i ZOK"), 0.60, 0.80, 0.15);

    // Built once for each load and kept, so that a click only has to hand over a finished string.
    // The order of these four lines does not matter, as no chapter uses another, but the first
    // must stand before the SetText below that shows it.
    VadÄrText = VadÄrZokText();
    HjälpaEleverText = HjälpaEleverZokText();
    HjälpaMigText = HjälpaMigZokText();
    InnehållText = InnehållZokText();

    // Without this the box would wait for a click before showing a chapter.
    txtVadarzok.SetText(VadÄrText);
    // Comes last, when the box has its place and its text, so that the keyboard starts in the
    // chapter and not on a button. It agrees with the tab order, where the box is first.
    txtVadarzok.SetFocus();
}

// Empties the fields that Form_Load filled. Nothing is lost, because the chapters are fixed text
// and the next load builds them again, but between unload and load the fields must not be relied
// on. A fifth chapter field would need a line both here and there.
void frmVadArZOK::Form_Unload() {
    VadÄrText.clear();
    HjälpaMigText.clear();
    HjälpaEleverText.clear();
    InnehållText.clear();
}

// The common end of the four chapter buttons. The new chapter replaces the old text entirely; the
// heading label, the focus and the stored chapters are left alone, so the user can switch back and
// forth in any order.
void frmVadArZOK::Visa(const QString& kapitel) { txtVadarzok.SetText(kapitel); }

// Opens the menu before closing this window, in that order, so that a failed search leaves the
// user where they were. The names are plain strings: if the menu or one of its options is renamed,
// the compiler says nothing and the matching step below is skipped at run time.
void frmVadArZOK::cmdBacka_Click() {
    // The start menu belongs to a library built on this one: it is reached
    // by its name. Loading it runs its load step and so the run reset.
    Formulär* meny = FönsterMedNamn(QStringLiteral("frmVälkommen"));
    // Returning here, before anything has been changed, keeps this window open and usable when no
    // window of that name is found.
    if (!meny) return;
    // Has to come before the options are set further down; a load step running after them could
    // put its own values back.
    meny->Load();
    meny->Show();
    // The cast gives null both when the control is not found and when it is not an Alternativ, so
    // either case skips the setting without stopping the way back to the menu.
    if (auto* a = dynamic_cast<Alternativ*>(meny->KontrollMedNamn(QStringLiteral("OptUppgifter"))))
        a->SetValue(true);
    // Cleared explicitly, so the result does not depend on the two options excluding each other.
    // Note that this name begins with a small letter and the one above with a capital; the strings
    // must match the controls' own names.
    if (auto* a = dynamic_cast<Alternativ*>(meny->KontrollMedNamn(QStringLiteral("optKoefficienter"))))
        a->SetValue(false);
    // Kept as the last statement: the unload step clears this window's texts, and nothing after it
    // touches the window.
    Unload();
}

}  // namespace zok
