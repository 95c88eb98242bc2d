// The names a screen reader announces for the boxes, lists, drop-down lists
// and the option buttons and check boxes without a caption of their own, in
// every window at two screen sizes: none is empty, no two controls of one
// window are heard alike (an option with its group's question), and in the
// windows below each is the name a teacher reads on the window (the label on
// its left, the label above it, the row and column headings of a grid, or
// for a control beside no text what the window shows it for; the pictures
// under artefakter/namn/ show the windows the tables were read from). A
// drop-down list is heard by its label and its value, with its list.
#include "tests/output/utfixtur.h"

#include "output/utskrift.h"

#include "tests/output/tillganglighet_fonster.h"
#include "tests/support/mus.h"
#include "tests/support/ratblocksnamn.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <QDir>
#include <QWidget>

#include <map>
#include <set>

namespace zok::test {
namespace {

class Namnskärm final : public Skärmkälla {
public:
    QSize punkter;
    Skärmmått Mått() const override { return {punkter.width() * 15.0, punkter.height() * 15.0}; }
};

// The names of the objects that label the control (only the labels, not a
// frame round it).
QStringList Etikettnamn(QAccessibleInterface* a, bool baraEtiketter) {
    QStringList n;
    for (const auto& [e, slag] : a->relations(QAccessible::Label))
        if (!baraEtiketter || e->role() == QAccessible::StaticText) n << e->text(QAccessible::Name).simplified();
    return n;
}
QString Etiketter(QAccessibleInterface* a) { return Etikettnamn(a, true).join(QStringLiteral(" | ")); }

// What a reader hears a control named by: a drop-down list is named by its
// label through the labelled-by relation (its name is its value).
QString Namn(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return {};
    return a->role() == QAccessible::ComboBox ? Etiketter(a) : a->text(QAccessible::Name);
}

// What a reader says for the control: its group's question (the objects
// that label an option or check box) and its name; a drop-down list by its
// label.
QString Hörs(QWidget* w) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
    if (!a) return {};
    if (a->role() == QAccessible::ComboBox) return Etiketter(a);
    const QString namn = a->text(QAccessible::Name).simplified();
    if (a->role() != QAccessible::RadioButton && a->role() != QAccessible::CheckBox) return namn;
    // The labels the name is made of are not heard twice.
    QStringList fråga;
    for (const QString& e : Etikettnamn(a, false))
        if (!namn.contains(e)) fråga << e;
    if (fråga.isEmpty()) return namn;
    // "Fråga: svar", a question that ends in a colon not doubled.
    const QString f = fråga.join(QStringLiteral(" | "));
    return f + (f.endsWith(QLatin1Char(':')) ? QStringLiteral(" ") : QStringLiteral(": ")) + namn;
}

// Read off the windows' pictures at 1280 x 1024 (the same at 1920 x 1080).
const std::map<QString, std::vector<Förväntat>>& Tabeller() {
    static const std::map<QString, std::vector<Förväntat>> t = {
        {QStringLiteral("frmRitaRätblock"), RätblocketsRutor()},
        {QStringLiteral("frmRitaTriangel"),
         {{"txtRubrik", "Vilken rubrik vill du ha?"},
          {"txtSidlängd1", "Längd på sidorna, 1"},
          {"txtSidLängd2", "Längd på sidorna, 2"},
          {"txtSidLängd3", "Längd på sidorna, 3"},
          {"txtHörnBeteckning1", "Beteckningar på hörnen, 1"},
          {"txtHörnBeteckning3", "Beteckningar på hörnen, 2"},
          {"txtHörnBeteckning2", "Beteckningar på hörnen, 3"},
          {"txtSidbeteckning1", "Beteckningar på sidorna, 1"},
          {"txtSidBeteckning3", "Beteckningar på sidorna, 2"},
          {"txtSidBeteckning2", "Beteckningar på sidorna, 3"},
          {"txtVinkelBeteckning1", "Beteckningar på vinklarna, 1"},
          {"txtVinkelBeteckning2", "Beteckningar på vinklarna, 2"},
          {"txtVinkelBeteckning3", "Beteckningar på vinklarna, 3"},
          {"optRätVinkel1", "Markera rät vinkel i triangeln, 1"},
          {"optRätVinkel2", "Markera rät vinkel i triangeln, 2"},
          {"optRätVinkel3", "Markera rät vinkel i triangeln, 3"},
          {"optRätBort", "Markera rät vinkel i triangeln, Ta bort"},
          {"optHöjd3", "Rita höjder mot sidorna, 1"},
          {"optHöjd1", "Rita höjder mot sidorna, 2"},
          {"optHöjd2", "Rita höjder mot sidorna, 3"},
          {"optHöjdBort", "Rita höjder mot sidorna, Ta bort"},
          {"txtBeteckningHöjdFot3", "Beteckningar på höjdfötter, 1"},
          {"txtBeteckningHöjdFot1", "Beteckningar på höjdfötter, 2"},
          {"txtBeteckningHöjdFot2", "Beteckningar på höjdfötter, 3"},
          {"txtHöjdBeteckning3", "Beteckningar på höjderna, 1"},
          {"txtHöjdBeteckning1", "Beteckningar på höjderna, 2"},
          {"txtHöjdBeteckning2", "Beteckningar på höjderna, 3"},
          {"txtRotera", "Rotera figuren -180 ... +180"},
          {"txtStorlek", "Kvadratiska bildens sidlängd (mm)"},
          {"txtUppifrån", "Avstånd från överkant (mm)"},
          {"txtHöger", "Avstånd från vänsterkant (mm)"},
          {"txtInstruktion", "Anvisning"}}},
        {QStringLiteral("frmLayout"),
         {{"txtTilläggsrader", "Tillägg av skrivutrymme under varje uppgift rader"},
          {"txtAntalKolumnerFrågor", "Antal kolumner, Frågeblanketten"},
          {"txtAntalKolumnerSvar", "Antal kolumner, Facitblanketten"},
          {"txtTypStorlekFrågor", "Typstorlek, Frågeblanketten"},
          {"txtTypstorlekSvar", "Typstorlek, Facitblanketten"},
          {"cmbFontval", "Typsnitt båda"},
          {"TxtHuvudrubrik", "Huvudrubrik"},
          {"txtUnderRubrik", "Underrubrik"},
          {"txtTotaltAntal", "Du har valt sammanlagt"},
          {"Demotext1", "Anvisning om utskriftens utseende"},
          {"Demotext2", "Anvisning om ordningen"}}},
        {QStringLiteral("frmUppgifter"),
         {{"txtMiniraknare", "Miniräknar- uppgift"},
          {"txtsg(1)", "L åk3, Svårighetsgrad"},
          {"txtsg(2)", "M åk6, Svårighetsgrad"},
          {"txtsg(3)", "H åk9, Svårighetsgrad"},
          {"txtsg(4)", "1a, Svårighetsgrad"},
          {"txtsg(7)", "2a, Svårighetsgrad"},
          {"txtsg(11)", "3c, Svårighetsgrad"},
          {"txtTyp(0)", "L åk3, Typ"},
          {"txtTyp(3)", "1a, Typ"},
          {"txtTyp(10)", "3c, Typ"},
          {"lstUppgifter", "Klicka på den uppgift du vill se"},
          {"txtAntal", "Önskat antal av den markerade uppgiften och liknande"},
          {"txtTotaltAntal", "Du har valt totalt"},
          {"Demotext1", "Anvisning"}}},
        {QStringLiteral("frmEnhetscirkeln"),
         {{"txtFigurRubrik", "Rubrik i högra hörnet"},
          {"txtGrad1", "Vinkelstorlek i grader, 1"},
          {"txtGrad4", "Vinkelstorlek i grader, 4"},
          {"txtRad2", "Vinkelstorlek i radianer, 2"},
          {"txtPi3", "Vinkelstorlek i radianer med pi, 3"},
          {"chkVinkel1Ja", "Vinkelbåge vid origo, 1"},
          {"chkVinkel4Ja", "Vinkelbåge vid origo, 4"},
          {"txtBågStart2", "Vinkelbågestart på x-axeln, 2"},
          {"txtBetV3", "Vinkelbeteckning vid origo, 3"},
          {"txtBetR4", "Markering mitt på radien, 4"},
          {"OptPerGra1", "Vid periferin storlek i grader, 1"},
          {"optPerRad2", "Vid periferin storlek i radianer, 2"},
          {"optPerPi3", "Vid periferin i radianer med pi, 3"},
          {"optPerTalpar4", "Vid periferin punkten som talpar, 4"},
          {"txtPerEgen1", "Vid periferin egen markering, 1"},
          {"chkVåg2", "Streckat vågrätt till y-axeln, 2"},
          {"txtVåg3", "Markering på vågräta sträckan, 3"},
          {"chkLod4", "Streckat lodrätt till x-axeln, 4"},
          {"txtLod1", "Markering på lodräta sträckan, 1"},
          {"txtStorlek", "Kvadratiska bildens sidlängd (mm)"},
          {"txtUppifrån", "Avstånd från överkant (mm)"},
          {"txtHöger", "Avstånd från vänsterkant (mm)"},
          {"txtInstruktion", "Anvisning"}}},
        // The bar chart's grid: two blocks of six rows under the headings
        // "Text under", "Värde" and "Mönster", bars 1 to 6 on the left and
        // 7 to 12 on the right.
        {QStringLiteral("frmRitaStapeldiagram"),
         {{"txtDiagramRubrik", "Rubrik på ditt diagram"},
          {"txtXAxelRubrik", "Text vid din \"X-axel\""},
          {"txtYAxelRubrik", "Text vid din Y-Axel"},
          {"txtSkalStartY", "Startvärde på Y-skalan"},
          {"txtSkalSlutY", "Slutvärde på Y-skalan"},
          {"txtT(1)", "Text under, stapel 1"},
          {"txtT(6)", "Text under, stapel 6"},
          {"txtV(1)", "Värde, stapel 1"},
          {"txtV(3)", "Värde, stapel 3"},
          {"txtM(2)", "Mönster, stapel 2"},
          {"txtT(7)", "Text under, stapel 7"},
          {"txtV(12)", "Värde, stapel 12"},
          {"txtM(9)", "Mönster, stapel 9"},
          {"optxJa", "Skall x-axelns start \"skrynklas\"?: Ja"},
          {"optYNej", "Skall Y-axelns start \"skrynklas\"?: Nej"},
          {"txtStorlek", "Kvadratiska bildens sidlängd (mm)"}}},
        // The pie chart's grid: a column per heading, a row per sector; each
        // "Rensa ovanför" clears the column it stands under.
        {QStringLiteral("frmRitaCirkelDiagram"),
         {{"txtDiagramRubrik", "Diagrammets rubrik"},
          {"txtT(1)", "Värde, sektor 1"},
          {"txtTSektorn(2)", "Text på sektorn, sektor 2"},
          {"optVisaSektorvärden(3)", "Visa sektor- värdena, sektor 3"},
          {"optVisaProcent(4)", "Visa i procent, sektor 4"},
          {"optMarkeraBåge(5)", "Markera med båge, sektor 5"},
          {"txtVinkelText(6)", "Text vid vinkeln, sektor 6"},
          {"optGradAnges(12)", "Gradtal vid vinkeln, sektor 12"},
          {"txtMönster(1)", "Sektor- mönster (0..7), sektor 1"},
          {"cmdRensaSektorText", "Rensa ovanför, Text på sektorn"},
          {"cmdRensaSektorvärden", "Rensa ovanför, Visa sektor- värdena"},
          {"cmdRensaVisaProcent", "Rensa ovanför, Visa i procent"},
          {"cmdRensMarkeraMedBåge", "Rensa ovanför, Markera med båge"},
          {"cmdRensaVinkelText", "Rensa ovanför, Text vid vinkeln"},
          {"cmdRensaGrader", "Rensa ovanför, Gradtal vid vinkeln"},
          {"cmdRensaMönster", "Rensa ovanför, Sektor- mönster (0..7)"}}},
        // The histogram: a row of bar values under the class labels ("0->0"
        // while the x scale is empty), a row of patterns.
        {QStringLiteral("frmRitaHistogram"),
         {{"txtDiagramRubrik", "Rubrik på ditt diagram"},
          {"txtXAxelRubrik", "Text vid din \"x-axel\""},
          {"txtYAxelRubrik", "Text vid din \"y-axel\""},
          {"optxJa", "Skall x-axelns start \"skrynklas\"?: Ja"},
          {"optXNej", "Skall x-axelns start \"skrynklas\"?: Nej"},
          {"txtStartXSkalan", "Startvärde på x-skalan"},
          {"txtKlassBredd", "Klassbredd (stapelbredd x-axeln)"},
          {"optYJa", "Skall Y-axelns start \"skrynklas\"?: Ja"},
          {"txtSkalStartY", "Startvärde på Y-skalan"},
          {"txtSkalSlutY", "Slutvärde på Y-skalan"},
          {"txtS(1)", "Stapelvärde, stapel 1, 0->0"},
          {"txtS(12)", "Stapelvärde, stapel 12, 0->0"},
          {"txtM(1)", "Stapelmönster (0..7), stapel 1"},
          {"txtM(12)", "Stapelmönster (0..7), stapel 12"},
          {"txtStorlek", "Kvadratiska bildens sidlängd (mm)"},
          {"txtUppifrån", "Avstånd från överkant (mm)"},
          {"txtHöger", "Avstånd från vänsterkant (mm)"}}},
        // The stick diagram: three blocks of seven sticks under "Text" and
        // "Värde".
        {QStringLiteral("frmRitaStolpDiagram"),
         {{"txtDiagramRubrik", "Rubrik på ditt diagram"},
          {"optxJa", "Skall x-axelns start \"skrynklas\"?: Ja"},
          {"optYNej", "Skall Y-axelns start \"skrynklas\"?: Nej"},
          {"txtStolpBredd", "Stolpbredd i diagrammet (1..10)"},
          {"txtT(1)", "Text, stolpe 1"},
          {"txtV(7)", "Värde, stolpe 7"},
          {"txtT(8)", "Text, stolpe 8"},
          {"txtV(21)", "Värde, stolpe 21"}}},
        // The line chart as it opens ("Skala" chosen: the x and y columns),
        // three blocks of seven points.
        {QStringLiteral("frmRitaLinjeDiagram"),
         {{"txtDiagramRubrik", "Rubrik på ditt diagram"},
          {"optxJa", "Skall x-axelns start \"skrynklas\"?: Ja"},
          {"optText", "Text under? eller Skala på X-axeln?: Text"},
          {"optSkala", "Text under? eller Skala på X-axeln?: Skala"},
          {"optVågLinJa", "Vågrät linjering?: Ja"},
          {"optLodLinNej", "Lodrät linjering?: Nej"},
          {"optLinjerJa", "Linjer mellan kryssen?: Ja"},
          {"txtX(1)", "X, punkt 1"},
          {"txtY(1)", "Y, punkt 1"},
          {"txtY(14)", "Y, punkt 14"},
          {"txtX(21)", "X, punkt 21"}}},
        // The box plot: five values, the texts and eight check boxes.
        {QStringLiteral("frmRitaLådagram"),
         {{"txtLägsta", "Minsta värde"},
          {"txtNedre", "Nedre kvartil"},
          {"txtMedian", "Median"},
          {"txtÖvre", "Övre kvartil"},
          {"txtHögsta", "Högsta värde"},
          {"txtDiagramRubrik", "Diagramrubrik"},
          {"txtSkalText", "Text under skalan"},
          {"chk(1)", "Visa minsta värde"},
          {"chk(6)", "Visa procentfördelning"},
          {"chk(8)", "Visa variationsbredd"}}},
        // The graph tool for graph 1.
        {QStringLiteral("frmVäljKurva"),
         {{"lstKurvor", "Välj typ graf nummer 1"},
          {"txtKoeff(1)", "A ="},
          {"txtKoeff(6)", "F ="},
          {"txtTangent(1)", "Tangent 1, x ="},
          {"txtTangent(5)", "Tangent 5, x ="},
          {"txtKoord(1)", "Xmin ="},
          {"txtKoord(4)", "Ymax ="},
          {"txtBildStorlek", "Bilden kvadratisk med sidan, mm"},
          {"txtmmHöger", "Bildplacering från A4-papperets övre vänstra hörn, åt höger, mm"},
          {"txtmmNedåt", "Bildplacering från A4-papperets övre vänstra hörn, nedåt, mm"},
          {"OptKurva(2)", "Koefficienterna gäller nu graf nummer 1: 2"}}},
        // The demonstration picker: the list under the window's heading.
        {QStringLiteral("frmLärarhjälp"),
         {{"lstPoster",
           "Här väljer du uppgifter för demonstration / diskussion vid visning en i taget på t.ex. skärm eller "
           "projektorduk"},
          {"txtDemotext", "Anvisning"}}},
        {QStringLiteral("frmVäljEnhet"), {{"Drive1", "Välj enhet:"}, {"txtEjGy11", "Anvisning"}}},
        // The topic window: the list and boxes by the frames round them, the
        // options with the frame's question, the two hints by what they tell.
        {QStringLiteral("frmMoment"),
         {{"lstMoment", "Välj moment:"},
          {"txtAntalUppgifter", "Antal uppg. i momentet:"},
          {"txt2", "Ditt val är"},
          {"txtTotaltAntal", "Du har valt sammanlagt"},
          {"OptVäljSjälv", "Hur vill du ha uppgifterna?: Jag vill välja uppgifter själv från det markerade momentet."},
          {"optSnabbFrågor", "Hur vill du ha uppgifterna?: Jag vill ha de 16 nödvändigaste uppgifterna på momentet"},
          {"Demotext4", "Anvisning, steg för steg"},
          {"Demotext1", "Anvisning om momenten"}}},
        // The cheat sheets: a box by its row's option and the label above
        // it; the options with the window's heading.
        {QStringLiteral("frmLathundar"),
         {{"Op(1)", "Lathundar för allt möjligt: ASC-kod, Tecken, Binära tal"},
          {"Op(10)", "Lathundar för allt möjligt: Trigonometri grader"},
          {"T1(1)", "ASC-kod, Tecken, Binära tal, Tecken"},
          {"T2(2)", "Långa sträckor, Svenska mil"},
          {"T4(3)", "Hastigheter, knop"},
          {"T3(8)", "Parallellkopplade resistorer, R"},
          {"T2(9)", "Trigonometri radianer, 0 < sin < 1"},
          {"T3(9)", "Trigonometri radianer, 0 < cos < 1"},
          {"T4(9)", "Trigonometri radianer, tan > 0"},
          {"T5(9)", "Trigonometri radianer, cot > 0"},
          {"T1(10)", "Trigonometri grader, Vinkel 0 < v < 90"},
          {"T2(10)", "Trigonometri grader, 0 < sin < 1"},
          {"T4(10)", "Trigonometri grader, tan > 0"},
          {"T5(10)", "Trigonometri grader, cot > 0"}}},
        {QStringLiteral("frmSnabbslumpning"),
         {{"Text1", "Anvisning"},
          {"txtSvårFrån", "Från"},
          {"txtSvårTill", "Till"},
          {"txtÖnskatAntal", "Önskat antal"},
          {"OptMiniNej", "2 Miniräknare: Ej tillåtet"}}},
        {QStringLiteral("frmRedigera"),
         {{"txtUppgiftText", "Texten i uppgiften"},
          {"txtSvarText", "Texten i svaret"},
          {"txtTeckenförklaring", "Anvisning"},
          {"txtKodFrånSkrivUttryck", "Din kodade text från ´´Skriv Formler och ... ´´"}}},
        // The start menu and the mental-arithmetic menu: options in a frame
        // with its question as caption.
        {QStringLiteral("frmVälkommen"),
         {{"OptUppgifter", "Välj först: Uppgifter från valt / valda moment"},
          {"OptKurvor", "Välj först: Rita grafer i koordinatsystem"},
          {"OptLathundar", "Välj först: Lathundar och Tabeller"}}},
        {QStringLiteral("frmVäljHuvudräkning"),
         {{"Op1", "Välj alternativ: Jag vill göra uppgifter själv"},
          {"op3", "Välj alternativ: Jag vill till menyn med överslagsberäkningar"}}},
        {QStringLiteral("frmRitaGeometriochDiagram"),
         {{"txtInfoKommande", "Anvisning"},
          {"optVälj(1)", "Vad är det du vill demonstrera / rita?: Rätblock"},
          {"optVälj(7)", "Vad är det du vill demonstrera / rita?: Plottningsdiagram"},
          {"optVälj(11)", "Vad är det du vill demonstrera / rita?: Enhetscirkeln"}}},
        {QStringLiteral("frmInnehåll"),
         {{"Optmom(1)", "Klicka på det moment du vill se/skriva ut: 1 Algebra Utan exponenter (31)"},
          {"Optmom(66)", "Klicka på det moment du vill se/skriva ut: 66 FYSIK (29)"},
          {"optKort", "Välj utskrift: Kort beskrivning"},
          {"OptDetalj", "Välj utskrift: Kort + Mer detaljerad beskrivning"}}},
        // A developer window: the boxes by the labels on their left, the
        // list beside no text by what it lists.
        {QStringLiteral("frmTestaOutPut"),
         {{"Text1", "Sökt Version (0 = alla)"},
          {"Text2", "Från moment"},
          {"Text3", "Till moment"},
          {"List1", "Uppgiftstyper"}}},
        // The answer-sheet choice: three options and nothing that asks.
        {QStringLiteral("frmFacitalternativ"),
         {{"optLösningAlla", "Komplett lösning till alla uppgifter"},
          {"optEndastSvar", "Endast svar på alla uppgifter"},
          {"cmdFortsätt", "Fortsätt"}}},
        // The diamond diagnoses: a button for each diagnosis.
        {QStringLiteral("frmDiamant"), {{"cmdAG1", "AG1"}, {"cmdAG9", "AG9"}, {"cmdBacka", "Till föregående meny"}}},
        {QStringLiteral("frmVadArZOK"), {{"txtVadarzok", "Anvisning"}}},
        // The figure benches: a column of buttons beside the test picture.
        {QStringLiteral("frmUtDiagram"),
         {{"cmdBMI", "Testa BMI"},
          {"Command2", "Testa Median / Kvartil"},
          {"cmdAvprickTabell", "Avprickningstabell"},
          {"Command1", "Nya Linjediagrammet"},
          {"cmdTrädDiagram", "TrädDiagram"},
          {"cmdLinjediagram", "Linjediagram (plottning)"},
          {"cmdTestaKlockaA", "Testa analog Klocka"},
          {"cmdBacka", "Tillbaka till välkommen"},
          {"cmdLådagram", "Lådagram"},
          {"cmdSudda", "Sudda"}}},
        {QStringLiteral("frmUTGeometri"),
         {{"cmdLutandePlan", "LutandePlan"},
          {"cmdTestaKalkylblad", "TestaKalkylblad"},
          {"cmdTestaDelHelaProcent", "Testyar Delen-Hela-Procent"},
          {"cmdTestaTangeringspunkterEllips", "Testa ellipsens tangeringspunkter"},
          {"cmdAvsluta", "Avsluta"},
          {"cmdTestaRutnät", "Testa Rutnät"},
          {"cmdTestaMedelpunktsvinkel", "Testa Medelpunktsv."},
          {"cmdTestaMarkeraRät", "Testa Markera Rät Vinkel"},
          {"cmdTestaFyrhörning", "Testa Fyrhörning"},
          {"cmdTillbaka", "Tillbaka till Välkommen"}}},
        {QStringLiteral("frmUtKoordinatsystem"),
         {{"cmdTestaSkalindelning", "Testa Skalindelning"},
          {"cmdKollaP1P2", "Kolla linje mellan P1 och P2"},
          {"Command1", "Koordsyst3"},
          {"cmdNySkala", "Ny skalindelning"},
          {"cmdKoordinatsystemFlexibelt", "Testa flexibelt koordinatsystem"},
          {"cmdBacka", "Tillbaka till Välkommen"},
          {"Command2", "Avbryt"}}},
        {QStringLiteral("frmUTVolymKroppar"),
         {{"cmdTestaKlot", "Testa klot"},
          {"cmdTestaRitaRätblock", "Rita Rätblock"},
          {"cmdTestaPrismaStående", "Testa stående prisma"},
          {"cmdTestaPrismaLiggande", "Testa liggande prisma"},
          {"cmdTestaRätblock", "Testa Rätblock"},
          {"cmdTillSidor", "Till Sidor"},
          {"cmdTillbaka", "Tillbaka till välkommen"}}},
        // The similarity bench: two buttons.
        {QStringLiteral("frmUTLikformighet"),
         {{"cmdTestaLikformigaTrianglar", "Testa Likformiga Trianglar"}, {"cmdBacka", "Tillbaka till välkommen"}}},
        {QStringLiteral("frmTestaModule3"),
         {{"lstListan", "Procedurer"}, {"Text1", "Argument 1"}, {"Text10", "Argument 10"}, {"Text11", "Resultat"}}},
        // The colours: each option by its number and the colour's name.
        {QStringLiteral("frmFärger"),
         {{"Op(0)", "Textens färg: 0, Svart"},
          {"Op(15)", "Textens färg: 15, Vit"},
          {"OpBak(4)", "Bakgrundens färg: 4, Röd"},
          {"OpBak(9)", "Bakgrundens färg: 9, Ljus blå"},
          {"BoxDemo", "Anvisning"}}},
        {QStringLiteral("frmRedigeraNummer"), {{"txtNummer", "Ange nummer på uppgiften du vill redigera"}}},
        {QStringLiteral("frmRubrikförslag"), {{"TxtHuvudrubrik", "Huvudrubrik:"}}},
        {QStringLiteral("frmVisningPåSkärmen"),
         {{"txtProcent", "Längdskala i procent av skärmmåtten"},
          {"txtHöger", "Högerflytt i procent av bredden"},
          {"txtNer", "Nedåtflytt i procent av höjden"}}},
        // Controls that stand beside no text: named as the window shows
        // them (the pictures beside the boxes, the buttons they belong to,
        // the question above the list).
        {QStringLiteral("frmKoefficientservice"),
         {{"optEF(1)", "Uppgift 1"}, {"optEF(8)", "Uppgift 8"}, {"txt(1)", "x1"}, {"txt(6)", "y3"}}},
        {QStringLiteral("frmAdditionSubtraktion"),
         {{"chkAlla", "Markera vilken eller vilka typer av uppgifter du vill ha: Alla"},
          {"chkAS(1)", "Markera vilken eller vilka typer av uppgifter du vill ha: Typ 1"},
          {"chkAS(6)", "Markera vilken eller vilka typer av uppgifter du vill ha: Typ 6"},
          {"txtTal1Från", "Tal A, Minst"},
          {"txtTal2Till", "Tal B, Högst"},
          {"txtAntalUppgifter", "Hur många uppgifter vill du ha? (högst 100)"}}},
        {QStringLiteral("frmStambladsdiagram"), {{"Text1(1)", "Tal 1"}, {"Text1(7)", "Tal 7"}, {"Text1(50)", "Tal 50"}}},
        {QStringLiteral("frmSkrivMatematikUttryck"),
         {{"Text1", "Utskriften kodad"},
          {"txtRotDim", "Roten ur, index"},
          {"txtLimvar(1)", "lim 1, variabel"},
          {"txtlimgräns(2)", "lim 2, gränsvärde"},
          {"txtOvanförSummaTecken(3)", "Σ 3, övre gräns"},
          {"txtUnderSummaTecken(1)", "Σ 1, undre gräns"},
          {"txtOvanförIntegral(1)", "Integral 1, övre gräns"},
          {"txtKlammerN(1)", "Klammer 1, undre gräns"},
          {"txtTeckenStorlek", "Storlek på utskriften (minst 10)"}}},
        {QStringLiteral("frmHjälp"), {{"lstLista", "Vad vill du ha hjälp med ?"}}},
        {QStringLiteral("frmSidor"), {{"txtAntalVarianter", "Antal varianter"}}},
        {QStringLiteral("frmFormagorna"), {{"Text1", "Förmågorna"}}},
        {QStringLiteral("frmMultiplikationstabellen"),
         {{"chkAlla", "Räknesätt (välj ett / flera / alla): Alla"},
          {"chkA(3)", "Räknesätt (välj ett / flera / alla): Multiplikation"},
          {"opt1(1)", "Svårighetsgrad (Du kan bara välja en varje gång): Ett"},
          {"opt1(5)", "Svårighetsgrad (Du kan bara välja en varje gång): Fem"},
          {"txtAntal", "Antal uppgifter"}}},
    };
    return t;
}

class Namngivning : public Utdatatest, public ::testing::WithParamInterface<QSize> {
protected:
    void SetUp() override {
        Utdatatest::SetUp();
        skärm.punkter = GetParam();
        SättSkärm(&skärm);
        BeräknaFönstermått();
        BeräknaTypstorlekar();
        BeräknaFontFaktor();
        BeräknaNettomått();
        dialoger->TillåtMeddelande(QString());
    }
    Namnskärm skärm;
};

TEST_P(Namngivning, VarjeRutaHeterSomLärarenLäserDen) {
    const QString mapp = QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("namn"));
    QDir().mkpath(mapp);
    const QString storlek = QString::number(skärm.punkter.width()) + QLatin1Char('x') + QString::number(skärm.punkter.height());
    QStringList fel;
    std::set<QString> prövadeFönster;
    int prövade = 0;
    for (Formulär* f : AllaFönster()) {
        f->Show();
        QCoreApplication::processEvents();
        f->Widget()->grab().save(QDir(mapp).filePath(storlek + QLatin1Char('_') + f->Namn() + QStringLiteral(".png")));
        const auto tabell = Tabeller().find(f->Namn());
        std::map<QString, QString> namn;
        for (Kontroll* k : f->Kontroller()) {
            if (!k->Enabled() || !k->Widget()->isVisibleTo(f->Widget())) continue;
            if (dynamic_cast<Etikett*>(k) || dynamic_cast<Ram*>(k) || dynamic_cast<Bildruta*>(k)) continue;
            namn[k->Namn()] = Hörs(k->Widget());
            const QString vem = f->Namn() + QLatin1Char('.') + k->Namn();
            ++prövade;
            if (namn[k->Namn()].isEmpty()) fel << vem + QStringLiteral(": inget namn");
            // A drop-down list reads its value and holds its list, a row
            // for each of its rows.
            if (auto* c = qobject_cast<QComboBox*>(k->Widget())) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(c);
                QAccessibleInterface* lista = a && a->childCount() > 0 ? a->child(0) : nullptr;
                if (!a || a->text(QAccessible::Value) != c->currentText())
                    fel << vem + QStringLiteral(": läser inte sitt värde \"") + c->currentText() + QLatin1Char('"');
                // The box one types in is named as the list.
                if (c->lineEdit() && Namn(c->lineEdit()) != Etiketter(a))
                    fel << vem + QStringLiteral(": rutan i listan heter \"") + Namn(c->lineEdit()) + QLatin1Char('"');
                if (!lista || lista->role() != QAccessible::List || lista->childCount() != c->count())
                    fel << vem + QStringLiteral(": har inte sin lista med ") + QString::number(c->count()) +
                               QStringLiteral(" rader");
                else
                    for (int i = 0; i < c->count(); ++i)
                        if (lista->child(i)->text(QAccessible::Name) != c->itemText(i))
                            fel << vem + QStringLiteral(": rad ") + QString::number(i) + QStringLiteral(" läses \"") +
                                       lista->child(i)->text(QAccessible::Name) + QLatin1Char('"');
            }
        }
        if (tabell != Tabeller().end()) {
            prövadeFönster.insert(f->Namn());
            for (const Förväntat& v : tabell->second) {
                const QString vem = f->Namn() + QLatin1Char('.') + QString::fromUtf8(v.kontroll);
                const auto it = namn.find(QString::fromUtf8(v.kontroll));
                if (it == namn.end())
                    fel << vem + QStringLiteral(": visas inte");
                else if (it->second != QString::fromUtf8(v.namn))
                    fel << vem + QStringLiteral(": heter \"") + it->second + QStringLiteral("\", läraren läser \"") +
                               QString::fromUtf8(v.namn) + QLatin1Char('"');
            }
        }
        f->Unload();
        TömBortkastade();
    }
    EXPECT_EQ(prövadeFönster.size(), Tabeller().size());
    EXPECT_GE(prövade, 1000);
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
}

// Every control of the window a reader reaches (shown and enabled), as it
// is heard: none unheard, none heard like another, every option with its
// group's question.
void HörsVarForSig(Formulär* f, const QString& när, QStringList& fel) {
    std::map<QString, QString> vem;
    for (Kontroll* k : f->Kontroller()) {
        if (dynamic_cast<Etikett*>(k) || dynamic_cast<Ram*>(k) || dynamic_cast<Bildruta*>(k)) continue;
        if (!k->Enabled() || !k->Widget()->isVisibleTo(f->Widget())) continue;
        const QString namn = Hörs(k->Widget());
        const QString här = f->Namn() + QLatin1Char('.') + k->Namn() + när;
        if (namn.isEmpty()) {
            fel << här + QStringLiteral(": hörs utan namn");
            continue;
        }
        // An option where the window asks a question; one named by the
        // heading of its column and its row is read with its column. The
        // answer-sheet window asks none (its options are the whole window),
        // nor does the coefficient service before the kind is chosen.
        const auto* alternativ = dynamic_cast<Alternativ*>(k);
        const bool utanFråga = f->Namn() == QLatin1String("frmFacitalternativ") ||
                               (f->Namn() == QLatin1String("frmKoefficientservice") &&
                                namn.startsWith(QStringLiteral("Uppgift ")));
        if (alternativ && !utanFråga && !namn.contains(QStringLiteral(": ")) && !namn.contains(QStringLiteral(", ")))
            fel << här + QStringLiteral(": hörs utan sin grupps fråga (\"") + namn + QStringLiteral("\")");
        const auto [it, ny] = vem.emplace(namn, k->Namn());
        if (!ny) fel << här + QStringLiteral(": hörs som ") + it->second + QStringLiteral(", \"") + namn + QLatin1Char('"');
    }
}

TEST_P(Namngivning, IngaTvåKontrollerIEttFönsterHörsLika) {
    QStringList fel;
    for (Formulär* f : AllaFönster()) {
        f->Show();
        QCoreApplication::processEvents();
        HörsVarForSig(f, QString(), fel);
        // A control the window keeps hidden is named too, for the click
        // that shows it.
        for (Kontroll* k : f->Kontroller()) {
            if (dynamic_cast<Etikett*>(k) || dynamic_cast<Ram*>(k) || dynamic_cast<Bildruta*>(k)) continue;
            if (k->Widget()->isVisibleTo(f->Widget())) continue;
            if (Hörs(k->Widget()).isEmpty()) fel << f->Namn() + QLatin1Char('.') + k->Namn() + QStringLiteral(" (dold): inget namn");
        }
        f->Unload();
        TömBortkastade();
    }
    // The controls the windows show on a click, as they stand then: the
    // page window's move and delete buttons open the small window with
    // their boxes, the start menu's button shows the news box.
    frmSidor& sidor = Fönster<frmSidor>();
    frmDiverse& diverse = Fönster<frmDiverse>();
    // Read off artefakter/namn/1280_frmDiverse_<button>.png.
    const std::map<Knapp*, std::vector<Förväntat>> diversetabell = {
        {&sidor.cmdBytPlatsUppgift,
         {{"txtNummerNu", "Flytta uppgift nummer"},
          {"txtNyttNummer", "Uppgiftens nya nummer"},
          {"cmdOKBytNummer", "Flytta uppgiften"},
          {"cmdAvbrytBytNummer", "Avbryt"}}},
        {&sidor.cmdTaBort,
         {{"txt1", "Vilken / vilka uppgifter skall bort?, Nummerordning med komma emellan Lägsta numret först"},
          {"cmdTaBortUppgift", "Ta bort"},
          {"cmdAvbrytTaBort", "Avbryt"}}},
    };
    for (Knapp* knapp : {&sidor.cmdBytPlatsUppgift, &sidor.cmdTaBort}) {
        sidor.Show();
        // As the layout window leaves it once exercises are chosen.
        sidor.cmdTaBort.SetEnabled(true);
        Klicka(*knapp);
        QCoreApplication::processEvents();
        EXPECT_TRUE(diverse.Widget()->isVisible()) << knapp->Namn().toStdString();
        diverse.Widget()->grab().save(QDir(QStringLiteral(ZOK_ARTEFAKTER))
                                          .filePath(QStringLiteral("namn/") + QString::number(skärm.punkter.width()) +
                                                    QStringLiteral("_frmDiverse_") + knapp->Namn() +
                                                    QStringLiteral(".png")));
        HörsVarForSig(&diverse, QStringLiteral(" (efter ") + knapp->Namn() + QLatin1Char(')'), fel);
        for (const Förväntat& v : diversetabell.at(knapp)) {
            Kontroll* k = nullptr;
            for (Kontroll* c : diverse.Kontroller())
                if (c->Namn() == QString::fromUtf8(v.kontroll)) k = c;
            ASSERT_NE(k, nullptr) << v.kontroll;
            EXPECT_TRUE(k->Widget()->isVisibleTo(diverse.Widget())) << v.kontroll;
            EXPECT_EQ(Hörs(k->Widget()).toStdString(), v.namn);
        }
        diverse.Unload();
        sidor.Unload();
        TömBortkastade();
    }
    frmVälkommen& välkommen = Fönster<frmVälkommen>();
    välkommen.Show();
    Klicka(välkommen.cmdVisaNyttNu);
    EXPECT_TRUE(välkommen.txtNyttNu.Widget()->isVisibleTo(välkommen.Widget()));
    HörsVarForSig(&välkommen, QStringLiteral(" (efter cmdVisaNyttNu)"), fel);
    välkommen.Unload();
    TömBortkastade();
    // The controls a click shows, hides or moves are named as they stand
    // then.
    frmRitaLinjeDiagram& linje = Fönster<frmRitaLinjeDiagram>();
    linje.Show();
    for (Alternativ* o : {&linje.optText, &linje.optSkala, &linje.optText}) {
        KlickaVal(*o);
        HörsVarForSig(&linje, QStringLiteral(" (efter ") + o->Namn() + QLatin1Char(')'), fel);
    }
    EXPECT_EQ(Hörs(linje.txtT(1).Widget()), QStringLiteral("Text, punkt 1"));
    linje.Unload();
    EXPECT_TRUE(fel.isEmpty()) << fel.size() << " fel:\n" << fel.join(QLatin1Char('\n')).toStdString();
}

// The coefficient service gives the labels of its boxes their texts only
// when a task is chosen: then the boxes are named by them, and by the names
// they opened with once the labels are empty again.
TEST_P(Namngivning, EtikettSomFårTextNamngerSinRuta) {
    frmKoefficientservice& k = Fönster<frmKoefficientservice>();
    k.Show();
    k.optFunktion.Klicka();
    k.optEF(1).Klicka();
    QCoreApplication::processEvents();
    k.Widget()->grab().save(QDir(QStringLiteral(ZOK_ARTEFAKTER)).filePath(QStringLiteral("namn/koefficienter_funktion_1.png")));
    // Read off artefakter/namn/koefficienter_funktion_1.png.
    const std::vector<std::pair<Kontroll*, const char*>> funktion = {
        {&k.txt(1), "x1:"},
        {&k.txt(2), "y1:"},
        {&k.txt(3), "x2:"},
        {&k.txt(4), "y2:"},
        {&k.optEF(1), "Vilken graf önskar du?: 1/ Rät linje genom punkterna (x1,y1) och (x2,y2)"},
        {&k.optEF(6), "Vilken graf önskar du?: 6/ Andragradskurva med lutning k i (x1,y1) och genom (x2,y1)"},
        {&k.optEF(8), "Vilken graf önskar du?: 8/ Tredjegradskurva med nollställena x1, x2, x3 samt abs(max/min) <= ym"},
    };
    for (const auto& [kontroll, namn] : funktion) EXPECT_EQ(Hörs(kontroll->Widget()).toStdString(), namn) << kontroll->Namn().toStdString();
    // The equations have four tasks: the last four options lose their
    // captions and are heard by their frame's heading and their place, and
    // the boxes lose their labels and are named as on opening.
    k.optEkvation.Klicka();
    QCoreApplication::processEvents();
    EXPECT_EQ(Hörs(k.optEF(1).Widget()),
              QStringLiteral("Vilken ekvation önskar du?: 1/ Andragradskvation med rötterna x1 och x2"));
    EXPECT_EQ(Hörs(k.optEF(5).Widget()), QStringLiteral("Vilken ekvation önskar du?: Uppgift 5"));
    EXPECT_EQ(Hörs(k.optEF(8).Widget()), QStringLiteral("Vilken ekvation önskar du?: Uppgift 8"));
    EXPECT_EQ(Namn(k.txt(1).Widget()), QStringLiteral("x1"));
    EXPECT_EQ(Namn(k.txt(4).Widget()), QStringLiteral("y2"));
}

// A new caption of a heading renames the cells under it, also where the
// heading first loses its text and then gets one again (the histogram's
// class labels follow the teacher's entries).
TEST_P(Namngivning, NyRubrikDöperOmCellerna) {
    frmRitaHistogram& h = Fönster<frmRitaHistogram>();
    h.Show();
    QWidget* cell = h.txtS(3).Widget();
    h.lblRubKlass(3).SetCaption(QStringLiteral("5->10"));
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde, stapel 3, 5->10"));
    h.lblRubKlass(3).SetCaption(QString());
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde, stapel 3"));
    h.lblRubKlass(3).SetCaption(QStringLiteral("10->15"));
    EXPECT_EQ(Namn(cell), QStringLiteral("Stapelvärde, stapel 3, 10->15"));
    h.lblRubKlass(4).SetCaption(QStringLiteral("15->20"));
    EXPECT_EQ(Namn(h.txtS(4).Widget()), QStringLiteral("Stapelvärde, stapel 4, 15->20"));
}

// Saving and loading shows the boxes of a task once it is chosen and a file
// named or clicked, so they are read here as the task's picture shows them:
// each box by the label on its left, each "Ja" and "Avbryt" by the question
// beside it.
TEST_P(Namngivning, SparaHämtaRutornaHeterSomEtiketternaBredvid) {
    frmSparaHämtaTaBortVal& f = Fönster<frmSparaHämtaTaBortVal>();
    f.Show();
    const std::vector<std::pair<Alternativ*, std::vector<Förväntat>>> val = {
        {&f.optSpara, {{"txtFilS", "Skriv vad filen skall heta"}}},
        {&f.optHämta, {{"txtFilH", "Klicka på filnamnet i listan"}}},
        {&f.optBytNamn,
         {{"txtFilBN1", "Klicka på filen, som du vill döpa om"}, {"txtFilBN2", "Vad skall filen heta i stället"}}},
        {&f.optTaBort, {{"txtFilTB", "Klicka på den fil, som skall tas bort"}}},
    };
    for (const auto& [alternativ, tabell] : val) {
        if (alternativ->Enabled()) KlickaVal(*alternativ);
        for (const Förväntat& v : tabell) {
            Kontroll* k = nullptr;
            for (Kontroll* c : f.Kontroller())
                if (c->Namn() == QString::fromUtf8(v.kontroll)) k = c;
            ASSERT_NE(k, nullptr) << v.kontroll;
            EXPECT_EQ(Hörs(k->Widget()).toStdString(), v.namn);
        }
    }
    // The answer buttons, shown with their question once a file is named.
    const std::vector<Förväntat> knappar = {{"cmdSJa", "Ja, Spara filen med filnamnet"},
                                            {"cmdHAv", "Avbryt, Slumpa med mina val i filen"},
                                            {"cmdBNJa", "Ja, Vill du byta namn på"},
                                            {"cmdTBAv", "Avbryt, Vill du ta bort filen"}};
    for (const Förväntat& v : knappar)
        for (Kontroll* c : f.Kontroller())
            if (c->Namn() == QString::fromUtf8(v.kontroll)) {
                EXPECT_EQ(Hörs(c->Widget()).toStdString(), v.namn);
            }
    f.Unload();
}

// Qt's print dialog: its printer list is heard by its label "Namn:" and
// its value, the file-name box by its label "Utdatafil:".
TEST(DialogensNamn, UtskriftsdialogensSkrivarlistaHörsSomNamn) {
    const QLocale förra;
    QLocale::setDefault(QLocale(QLocale::Swedish, QLocale::Sweden));
    QString lista, värde, fil;
    bool öppnad = false;
    QTimer::singleShot(0, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        ASSERT_NE(dialog, nullptr);
        öppnad = true;
        for (auto* c : dialog->findChildren<QComboBox*>())
            if (c->objectName() == QLatin1String("printers")) {
                lista = Hörs(c);
                värde = QAccessible::queryAccessibleInterface(c)->text(QAccessible::Value);
                EXPECT_EQ(värde, c->currentText());
            }
        for (auto* e : dialog->findChildren<QLineEdit*>())
            if (e->objectName() == QLatin1String("filename")) fil = Hörs(e);
        static_cast<QDialog*>(dialog)->reject();
    });
    QtSkrivarval val;
    EXPECT_FALSE(val.VäljSkrivare(nullptr));
    QLocale::setDefault(förra);
    ASSERT_TRUE(öppnad);
    EXPECT_EQ(lista, QStringLiteral("Namn:"));
    EXPECT_FALSE(värde.isEmpty());
    EXPECT_EQ(fil, QStringLiteral("Utdatafil:"));
}

INSTANTIATE_TEST_SUITE_P(Skärmar, Namngivning, ::testing::Values(QSize(1280, 1024), QSize(1920, 1080)),
                         [](const ::testing::TestParamInfo<QSize>& i) {
                             return std::to_string(i.param.width()) + "x" + std::to_string(i.param.height());
                         });

}  // namespace
}  // namespace zok::test
