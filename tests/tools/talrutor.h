/*
 * Builds a table of number boxes as data, so that one loop can put the same text through each of
 * them. An entry carries closures, not windows: a test calls öppna, fetches the box with ruta,
 * types, expects the text that meddelande gives, and then calls läs to bring that message up.
 * Building the table touches no window, so it can be counted, and its messages written, with none
 * open. The fixture adds the shared program state that the entries start from.
 */
#pragma once
// The number boxes of the windows, one of each kind: how the teacher opens
// the window before typing, the box, what the teacher does next to have it
// read, and the message its window gives for a text that is no number.

#include "tests/tools/koefficientfixtur.h"
#include "tests/tools/ritverktygsfixtur.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "output/frmdiverse.h"
#include "output/frmlayout.h"
#include "output/frmredigera.h"
#include "output/frmvisningpaskarmen.h"
#include "output/urvalskoppling.h"
#include "start/frmsnabbslumpning.h"
#include "start/frmuppgifter.h"
#include "start/urval.h"
#include "start/frmvaljenhet.h"
#include "tools/cheatsheets/frmlathundar.h"
#include "tools/coefficients/frmkoefficientservice.h"
#include "tools/formula/frmskrivmatematikuttryck.h"
#include "tools/graph/frmvaljkurva.h"
#include "tools/graph/grafbild.h"
#include "tools/ritverktyg/frmenhetscirkeln.h"
#include "tools/ritverktyg/frmritacirkeldiagram.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritaladagram.h"
#include "tools/ritverktyg/frmritalinjediagram.h"
#include "tools/ritverktyg/frmritaratblock.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"
#include "tools/ritverktyg/frmritatriangel.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"
#include "tools/ritverktyg/stambladsvarden.h"
#include "topics/moment.h"
#include "typeset/grans.h"

#include <algorithm>
#include <functional>

namespace zok::test {
namespace {

// The order of use is öppna, ruta, läs. ruta returns a reference into the open window, so the
// tests fetch it again after each öppna. One öppna serves a whole row of refused texts, so after a
// refusal the box must be ready to be typed in again. Entries are filled by position: a field put
// in anywhere but last shifts the values of the entries below.
struct Talruta {
    const char* fönster;
    std::function<void()> öppna;              // the window as the teacher has it before typing
    std::function<Textruta&()> ruta;
    std::function<void(Textruta&)> läs;       // what the teacher does next
    std::function<QString(const QString&)> meddelande;
    QString titel;
    // It is the form that is refused, not the value: "3,0" is turned down as "2,6" is. The decimal
    // test runs over the entries with this flag and expects 26 of them, so a whole-number box
    // added or removed here changes that count too.
    bool heltal = false;   // the box counts something: a decimal is refused too
    // Turned off by one entry, the binary code, where "1 000" must be refused although it holds
    // only ones and zeros. As the last field it can be set only with heltal written out before it.
    bool tusental = true;  // the box takes a number, so "1 000" in groups of three
};

class Talrutorna : public Verktygsfönstertest {
public:
    // Static because the list is also needed where no fixture object exists: the parameterised
    // suite takes its size from it, and the tests of the message rows are plain tests.
    static std::vector<Talruta> Alla();

protected:
    // The base is set up first, and the rest builds on it. One test can run this many times over,
    // since the parameterised tests call TearDown and SetUp again to get a fresh window after a
    // text that may be taken, so whatever is added here must bear being repeated.
    void SetUp() override {
        Verktygsfönstertest::SetUp();
        RegistreraMomentgeneratorer();
        NollställKoefficientservicen();
        // This value belongs to the class and not to a window object, so it can outlive the window
        // that set it and has to be put back by hand.
        frmLathundar::Teckenkod = 0;
    }
    // Moves to another box by a click, which is what makes the layout window read the one just
    // typed in. The parameter is unused and is there to fit the type of läs.
    static void TillHuvudrubriken(Textruta&) { Klicka(Fönster<frmLayout>().TxtHuvudrubrik); }
    static void Lämna(Textruta& r) { Tabb(r); }
    // Returns the writer of the message, not the message, since the typed text is known only in
    // the test. With "Bredd" and "12 st" it gives: Rutan ´´Bredd´´ ska ha ett tal, inte ´´12 st´´.
    // The blank after the stop belongs to the text, because the tests compare whole strings. Only
    // the pointers are kept, so namn and efter must outlive the list, as string literals do.
    static std::function<QString(const QString&)> Rutan(const char* namn, const char* efter = "") {
        return [namn, efter](const QString& t) {
            return Txt("Rutan ´´", QString::fromUtf8(namn), "´´ ska ha ett tal, inte ´´", t, "´´. ",
                       QString::fromUtf8(efter));
        };
    }
    // The same sentence with "ett helt tal". It goes with heltal set to true: the entries that use
    // this wording have the flag, and a flagged entry without it has a wording of its own.
    static std::function<QString(const QString&)> RutanHelt(const char* namn, const char* efter = "") {
        return [namn, efter](const QString& t) {
            return Txt("Rutan ´´", QString::fromUtf8(namn), "´´ ska ha ett helt tal, inte ´´", t, "´´. ",
                       QString::fromUtf8(efter));
        };
    }
};

// The unnamed namespace gives each source that includes this header its own copy, so the
// definition can stand here without inline. Since the list is built outside tests as well, window
// calls belong inside the closures and not in the body itself.
std::vector<Talruta> Talrutorna::Alla() {
    // The parameterised tests build the list anew and pick their entry by index, so each call must
    // give the same entries in the same order. A new entry in the middle moves the test numbers of
    // those after it.
    std::vector<Talruta> rutor;
    // The layout window: the boxes are read when left.
    auto layout = [] {
        frmLayout& f = Fönster<frmLayout>();
        f.Load();
        f.Show();
        KlickaVal(f.OptKolumner);
    };
    // A title is part of what the tests expect. This one comes back further down for the pie
    // chart, the unit circle and the page window, while the other windows have their own.
    const QString stopp = QStringLiteral("Stopp!");
    // Pointers to members let the loop name boxes before any window exists; .* finds the box when
    // ruta runs. The added sentence about the old value is a rule the tests check: with 2 columns
    // stored, typing "2,6" must leave both the box and the layout at 2.
    for (auto [fält, namn] : {std::pair{&frmLayout::txtAntalKolumnerFrågor, "Antal kolumner på frågeblanketten"},
                              std::pair{&frmLayout::txtAntalKolumnerSvar, "Antal kolumner på facitblanketten"},
                              std::pair{&frmLayout::txtTypStorlekFrågor, "Typstorlek på frågeblanketten"},
                              std::pair{&frmLayout::txtTypstorlekSvar, "Typstorlek på facitblanketten"},
                              std::pair{&frmLayout::txtTilläggsrader, "Tilläggsrader"}})
        rutor.push_back({"frmLayout", layout, [fält = fält]() -> Textruta& { return Fönster<frmLayout>().*fält; },
                         TillHuvudrubriken, RutanHelt(namn, "Det gamla värdet står kvar. "), stopp, true});

    // The graph tool: a parabola shown, so continue is open.
    auto graf = [] {
        frmVäljKurva& g = Fönster<frmVäljKurva>();
        g.Show();
        KlickaRad(g.lstKurvor, 0);
        Skriv(g.txtA(), QStringLiteral("1"));
        Klicka(g.cmdVisaMedKoeff);
    };
    // i is captured by value because the closures run long after the loop has ended. The message
    // names no box, so the three entries expect the same words. Decimals are allowed here: "-2,5"
    // in the second box is read as -2.5.
    for (int i = 1; i <= 3; ++i)
        rutor.push_back({"frmVäljKurva", graf, [i]() -> Textruta& { return Fönster<frmVäljKurva>().txtKoeff(i); }, Lämna,
                         [](const QString& t) { return Txt("´´", t, "´´ är inget tal för en koefficient. "); }, stopp});
    rutor.push_back({"frmVäljKurva", graf, []() -> Textruta& { return Fönster<frmVäljKurva>().txtTangent(1); }, Lämna,
                     [](const QString& t) { return Txt("´´", t, "´´ är inget tal för ett x-värde. "); }, stopp});
    // These messages end at the stop with no blank after it, unlike those from Rutan, and the
    // difference counts in an exact comparison.
    for (auto ruta : {&frmVäljKurva::txtBildStorlek, &frmVäljKurva::txtmmHöger, &frmVäljKurva::txtmmNedåt})
        rutor.push_back({"frmVäljKurva", graf, [ruta]() -> Textruta& { return Fönster<frmVäljKurva>().*ruta; }, Lämna,
                         [](const QString& t) { return Txt("Skriv ett helt antal millimeter, inte ´´", t, "´´."); },
                         stopp, true});
    const char* const koord[] = {"Xmin", "Xmax", "Ymin", "Ymax"};
    // The boxes are numbered from 1 and the names from 0, hence i - 1: box 1 is "Xmin" and box 4
    // is "Ymax". Unlike the other graph boxes, these are read by a button and not by leaving them.
    for (int i = 1; i <= 4; ++i)
        rutor.push_back({"frmVäljKurva", graf, [i]() -> Textruta& { return Fönster<frmVäljKurva>().txtKoord(i); },
                         [](Textruta&) { Klicka(Fönster<frmVäljKurva>().cmdFortsätta11); }, RutanHelt(koord[i - 1]),
                         stopp, true});

    // The coefficient service, the parabola through three points: every
    // other box holds a number, "Visa" reads them.
    const char* const punkter[] = {"x1", "y1", "x2", "y2", "x3", "y3"};
    for (int i = 1; i <= 6; ++i)
        rutor.push_back({"frmKoefficientservice",
                         [i] {
                             frmKoefficientservice& k = Fönster<frmKoefficientservice>();
                             k.Show();
                             KlickaVal(k.optFunktion);
                             KlickaVal(k.optEF(5));
                             // Box i is left for the test to fill. For i = 3 the others get 1, 2,
                             // 4, 5 and 6, so the text in x2 is the only one that can be refused
                             // and the message must name that box.
                             for (int j = 1; j <= 6; ++j)
                                 if (j != i) Skriv(k.txt(j), QString::number(j));
                         },
                         [i]() -> Textruta& { return Fönster<frmKoefficientservice>().txt(i); },
                         [](Textruta&) { Klicka(Fönster<frmKoefficientservice>().cmdVisa); }, Rutan(punkter[i - 1]),
                         QStringLiteral("Kan inte fortsätta")});

    // The cheat sheets: a row chosen, its box read by "Visa".
    auto lathund = [](int rad) {
        // The inner closure is what öppna holds. It copies rad, which is gone once the outer call
        // has returned.
        return [rad] {
            frmLathundar& l = Fönster<frmLathundar>();
            l.Show();
            Klicka(l.cmdRadera);
            KlickaVal(l.Op(rad));
        };
    };
    auto visa = [](Textruta&) { Klicka(Fönster<frmLathundar>().cmdVisa); };
    // The second index of T must be the row given to lathund, here 2 and 2, or the button would
    // read another row than the one typed in. The first index picks the box within the row.
    rutor.push_back({"frmLathundar", lathund(2), []() -> Textruta& { return Fönster<frmLathundar>().T(1, 2); }, visa,
                     Rutan("Långa sträckor, km"), QStringLiteral("Kan inte fortsätta")});
    rutor.push_back({"frmLathundar", lathund(6), []() -> Textruta& { return Fönster<frmLathundar>().T(2, 6); }, visa,
                     Rutan("Temperaturer, Farenheit"), QStringLiteral("Kan inte fortsätta")});
    rutor.push_back({"frmLathundar", lathund(1), []() -> Textruta& { return Fönster<frmLathundar>().T(2, 1); }, visa,
                     Rutan("ASC-kod, Tecken, Binära tal, ASC-nummer"), QStringLiteral("Kan inte fortsätta")});
    // A wording of its own, since the box wants ones and zeros and not just a number. heltal stays
    // false, which keeps the entry out of the decimal test, and the last false makes "1 000" a
    // text to refuse.
    rutor.push_back({"frmLathundar", lathund(1), []() -> Textruta& { return Fönster<frmLathundar>().T(3, 1); }, visa,
                     [](const QString& t) {
                         return Txt("Rutan ´´ASC-kod, Tecken, Binära tal, Koden binärt´´ ska ha ett tal av ettor och "
                                    "nollor, inte ´´",
                                    t, "´´. ");
                     },
                     QStringLiteral("Kan inte fortsätta"), false, false});

    // The formula editor's type size, read by the preview.
    rutor.push_back({"frmSkrivMatematikUttryck",
                     [] {
                         frmSkrivMatematikUttryck& f = Fönster<frmSkrivMatematikUttryck>();
                         f.Show();
                         // Gives the preview a formula to work on, so that the size is the only
                         // thing it has to refuse.
                         Skriv(f.Text1, QStringLiteral("x"));
                     },
                     []() -> Textruta& { return Fönster<frmSkrivMatematikUttryck>().txtTeckenStorlek; },
                     [](Textruta&) { Klicka(Fönster<frmSkrivMatematikUttryck>().cmdGranska); },
                     Rutan("Storlek på utskriften (minst 10)"), QStringLiteral("Kan inte fortsätta")});

    // A drawing tool: the histogram's number boxes are read when left.
    auto histogram = [] { ÖppnaVerktyg(3); };
    const QString beklagar = QStringLiteral("Beklagar - Oacceptabelt värde!");
    // The millimetre boxes in this list use Rutan and leave heltal off, so no refusal of a decimal
    // is expected here, in contrast to the millimetre boxes of the graph tool.
    const std::pair<Textruta frmRitaHistogram::*, const char*> histogramrutor[] = {
        {&frmRitaHistogram::txtStartXSkalan, "Startvärde på x-skalan"},
        {&frmRitaHistogram::txtKlassBredd, "Klassbredd"},
        {&frmRitaHistogram::txtSkalStartY, "Startvärde på Y-skalan"},
        {&frmRitaHistogram::txtSkalSlutY, "Slutvärde på Y-skalan"},
        {&frmRitaHistogram::txtStorlek, "Kvadratiska bildens sidlängd (mm)"},
        {&frmRitaHistogram::txtUppifrån, "Avstånd från överkant (mm)"},
        {&frmRitaHistogram::txtHöger, "Avstånd från vänsterkant (mm)"}};
    for (auto [ruta, namn] : histogramrutor)
        rutor.push_back({"frmRitaHistogram", histogram,
                         [ruta = ruta]() -> Textruta& { return Fönster<frmRitaHistogram>().*ruta; }, Lämna, Rutan(namn),
                         beklagar});
    // The bar boxes are reached through a function with an index, so they do not fit the table of
    // member pointers above and get an entry of their own.
    rutor.push_back({"frmRitaHistogram", histogram, []() -> Textruta& { return Fönster<frmRitaHistogram>().txtS(1); },
                     Lämna, Rutan("Stapelvärde"), beklagar});

    // The other drawing tools, read by their previews (the stick width and
    // the unit circle's angle, which converts, when left).
    auto förhand = [](int verktyg) {
        return [verktyg](Textruta&) {
            // The window is looked up by name when the closure runs, so the tool must already be
            // open, and the number given to förhand must be the one given to ÖppnaVerktyg in the
            // same entry. Tool 1 has a button name of its own; 8 and 10 use the common one.
            Klicka(Verktygsknapp(*FönsterMedNamn(RitverktygFönster(verktyg)),
                                 verktyg == 1 ? "cmdVisaAktuell" : "cmdFörhandsgranska"));
        };
    };
    // Ranges such as "6...100" are part of the label and come back word for word in the message.
    // They set no limit in the test.
    for (auto [ruta, namn] : {std::pair{&frmRitaRätblock::txtBas, "Bredd"}, std::pair{&frmRitaRätblock::txtHöjd, "Höjd"},
                              std::pair{&frmRitaRätblock::txtAvstånd, "Sett från avstånd 6...100"},
                              std::pair{&frmRitaRätblock::txtRotera, "Rotera (-180° ... +180°)"}})
        rutor.push_back({"frmRitaRätblock", [] { ÖppnaVerktyg(1); },
                         [ruta = ruta]() -> Textruta& { return Fönster<frmRitaRätblock>().*ruta; }, förhand(1), Rutan(namn),
                         beklagar});
    // Leaving the box is enough to have it read here; no preview is clicked.
    rutor.push_back({"frmRitaTriangel", [] { ÖppnaVerktyg(2); },
                     []() -> Textruta& { return Fönster<frmRitaTriangel>().txtSidlängd1; }, Lämna,
                     Rutan("Längd på sidorna"), beklagar});
    rutor.push_back({"frmRitaLinjeDiagram", [] { ÖppnaVerktyg(6); },
                     []() -> Textruta& { return Fönster<frmRitaLinjeDiagram>().txtX(1); }, Lämna, Rutan("x"),
                     beklagar});
    // The sector number in the name follows the index of the box. An entry for txtT(2) would need
    // "sektor 2".
    rutor.push_back({"frmRitaCirkelDiagram", [] { ÖppnaVerktyg(8); },
                     []() -> Textruta& { return Fönster<frmRitaCirkelDiagram>().txtT(1); }, förhand(8),
                     Rutan("Värde, sektor 1"), stopp});
    rutor.push_back({"frmRitaLådagram", [] { ÖppnaVerktyg(10); },
                     []() -> Textruta& { return Fönster<frmRitaLådagram>().txtLägsta; }, förhand(10),
                     Rutan("Minsta värde"), kIntePåVägRubrik});
    rutor.push_back({"frmEnhetscirkeln", [] { ÖppnaVerktyg(11); },
                     []() -> Textruta& { return Fönster<frmEnhetscirkeln>().K(1).txtGrad; }, Lämna,
                     Rutan("Vinkelstorlek i grader, 1"), stopp});
    rutor.push_back({"frmRitaStolpDiagram", [] { ÖppnaVerktyg(5); },
                     []() -> Textruta& { return Fönster<frmRitaStolpDiagram>().txtStolpBredd; }, Lämna,
                     Rutan("Stolpbredd i diagrammet (1..10)"), kStolpbreddFelRubrik});

    rutor.push_back({"frmStambladsdiagram", [] { ÖppnaVerktyg(9); },
                     []() -> Textruta& { return Fönster<frmStambladsdiagram>().Text1(1); },
                     [](Textruta&) { Klicka(Fönster<frmStambladsdiagram>().cmdSortera); },
                     [](const QString& t) { return Txt("I ruta 1 står inget tal, utan ´´", t, "´´. "); },
                     kStambladRubrik});

    // The drills, read by "Fortsätt".
    for (auto [ruta, namn] : {std::pair{&frmAdditionSubtraktion::txtTal1Från, "Tal A, Minst"},
                              std::pair{&frmAdditionSubtraktion::txtTal1Till, "Tal A, Högst"},
                              std::pair{&frmAdditionSubtraktion::txtTal2Från, "Tal B, Minst"},
                              std::pair{&frmAdditionSubtraktion::txtTal2Till, "Tal B, Högst"},
                              std::pair{&frmAdditionSubtraktion::txtAntalUppgifter, "Antal uppgifter"}})
        rutor.push_back({"frmAdditionSubtraktion", [] { Fönster<frmAdditionSubtraktion>().Show(); },
                         [ruta = ruta]() -> Textruta& { return Fönster<frmAdditionSubtraktion>().*ruta; },
                         [](Textruta&) { Klicka(Fönster<frmAdditionSubtraktion>().cmdFortsätta); }, RutanHelt(namn),
                         QStringLiteral("Kan inte fortsätta"), true});
    rutor.push_back({"frmMultiplikationstabellen",
                     [] {
                         frmMultiplikationstabellen& m = Fönster<frmMultiplikationstabellen>();
                         m.Show();
                         // Both choices are made before the count is typed, so that the text in
                         // the count box is what "Fortsätt" stops at.
                         KlickaVal(m.chkA(1));
                         KlickaVal(m.opt1(1));
                     },
                     []() -> Textruta& { return Fönster<frmMultiplikationstabellen>().txtAntal; },
                     [](Textruta&) { Klicka(Fönster<frmMultiplikationstabellen>().cmdFortsätt); },
                     RutanHelt("Antal uppgifter"), QStringLiteral("Kan inte fortsätta"), true});

    // Quick selection: the difficulties, read by the search.
    for (auto [ruta, namn] :
         {std::pair{&frmSnabbslumpning::txtSvårFrån, "Från"}, std::pair{&frmSnabbslumpning::txtSvårTill, "Till"}})
        rutor.push_back({"frmSnabbslumpning",
                         [] {
                             frmSnabbslumpning& s = Fönster<frmSnabbslumpning>();
                             s.Show();
                             KlickaVal(s.chkNivå(1));
                         },
                         [ruta = ruta]() -> Textruta& { return Fönster<frmSnabbslumpning>().*ruta; },
                         [](Textruta&) { Klicka(Fönster<frmSnabbslumpning>().cmdSökMatchande); }, Rutan(namn),
                         kKanInteSöka});
    // The wished count, read by "Slumpa uppgifterna" after a search that
    // found exercises.
    rutor.push_back({"frmSnabbslumpning",
                     [] {
                         frmSnabbslumpning& s = Fönster<frmSnabbslumpning>();
                         s.Show();
                         // Every level, difficulty and type of the percent topic.
                         for (int i = 1; i <= 11; ++i) KlickaVal(s.chkNivå(i));
                         KlickaVal(s.chkSvårAlla);
                         KlickaVal(s.Moment(47));
                         for (int i = 1; i <= 11; ++i) KlickaVal(s.chkTyp(i));
                         Klicka(s.cmdSökMatchande);
                         // A search without hits is reported here, at its cause, and not later as
                         // a missing message. The ASSERT macros return without a value, so they
                         // work only because this closure returns void.
                         ASSERT_GT(s.AntalMatchande, 0);
                     },
                     []() -> Textruta& { return Fönster<frmSnabbslumpning>().txtÖnskatAntal; },
                     [](Textruta&) { Klicka(Fönster<frmSnabbslumpning>().cmdSlumpaUppgifterna); },
                     RutanHelt("Önskat antal"), QStringLiteral("Kan inte fortsätta! "), true});

    // The screen-display window, read by "Prova".
    // The length scale may have decimals; the moves are whole percents.
    for (auto [ruta, namn, helt] :
         {std::tuple{&frmVisningPåSkärmen::txtProcent, "Längdskala i procent av skärmmåtten", false},
          std::tuple{&frmVisningPåSkärmen::txtHöger, "Högerflytt i procent av bredden", true},
          std::tuple{&frmVisningPåSkärmen::txtNer, "Nedåtflytt i procent av höjden", true}})
        rutor.push_back({"frmVisningPåSkärmen", [] { Fönster<frmVisningPåSkärmen>().Show(); },
                         [ruta = ruta]() -> Textruta& { return Fönster<frmVisningPåSkärmen>().*ruta; },
                         [](Textruta&) { Klicka(Fönster<frmVisningPåSkärmen>().cmdProva); },
                         helt ? RutanHelt(namn) : Rutan(namn), QStringLiteral("Oj Då !"), helt});

    // The page window of two exercises: the variants read by printing, the
    // move window's numbers by its OK.
    auto sidor = [] {
        // Two exercises are put in place by hand, with no generator involved. Topic and number are
        // written both to the place and to the list of chosen ones, in one chained assignment, so
        // that the two agree.
        for (int i = 1; i <= 2; ++i) {
            Plats(i).Uppgiftstext = Txt("Fråga", i);
            Plats(i).Svarstext = Plats(i).Lösningstext = Txt("Svar", i);
            Plats(i).Uppgiftsmoment = Valda().ValtMoment(i) = 47;
            Plats(i).Uppgiftsnummer = Valda().ValtNummer(i) = static_cast<Byte>(i);
        }
        // Must equal the upper end of the loop above, since it tells how many of the filled places
        // count. It is set before the layout window is loaded and the button leads on to the
        // pages.
        Valda().AntalValda = 2;
        frmLayout& l = Fönster<frmLayout>();
        l.Load();
        l.Show();
        Klicka(l.cmdFortsätta4);
    };
    rutor.push_back({"frmSidor", sidor, []() -> Textruta& { return Fönster<frmSidor>().txtAntalVarianter; },
                     [](Textruta&) { Klicka(Fönster<frmSidor>().cmdSkrivUt); }, RutanHelt("Antal varianter"), stopp,
                     true});
    for (auto [ruta, namn] : {std::pair{&frmDiverse::txtNummerNu, "Flytta uppgift nummer"},
                              std::pair{&frmDiverse::txtNyttNummer, "Uppgiftens nya nummer"}})
        rutor.push_back({"frmDiverse",
                         [sidor] {
                             // The move window is reached by way of the page window, so the whole
                             // path is run first. The closure holds its own copy of sidor, as the
                             // local one is gone when the test runs.
                             sidor();
                             Klicka(Fönster<frmSidor>().cmdBytPlatsUppgift);
                         },
                         [ruta = ruta]() -> Textruta& { return Fönster<frmDiverse>().*ruta; },
                         [](Textruta&) { Klicka(Fönster<frmDiverse>().cmdOKBytNummer); }, RutanHelt(namn),
                         QStringLiteral("Oj Då !"), true});

    // The exercise window: the wished number read by accepting a previewed
    // exercise.
    rutor.push_back({"frmUppgifter",
                     [] {
                         Sidor().AktuelltMoment = 3;
                         // The list is filled for the same topic as the line above sets, and
                         // before the window is shown, so that there is a row to click.
                         FyllUppgiftslistan(3);
                         frmUppgifter& u = Fönster<frmUppgifter>();
                         u.Show();
                         // The row is found by its text and not by its index, so the click can
                         // fail; the check stops the opening there, because "Acceptera" needs a
                         // marked exercise before it reads the count.
                         ASSERT_TRUE(KlickaRad(u.lstUppgifter, QStringLiteral("1. ")));
                     },
                     []() -> Textruta& { return Fönster<frmUppgifter>().txtAntal; },
                     [](Textruta&) { Klicka(Fönster<frmUppgifter>().cmdAcceptera); },
                     RutanHelt("Önskat antal av den markerade uppgiften och liknande"), QString(), true});

    // The number of the exercise to edit.
    rutor.push_back({"frmRedigeraNummer", [] { Fönster<frmRedigeraNummer>().Show(); },
                     []() -> Textruta& { return Fönster<frmRedigeraNummer>().txtNummer; },
                     [](Textruta&) { Klicka(Fönster<frmRedigeraNummer>().cmdFortsätt); },
                     RutanHelt("Ange nummer på uppgiften du vill redigera"), QStringLiteral("Oj Då !"), true});
    return rutor;
}

}  // namespace
}  // namespace zok::test
