/*
 * Draws one fixed or randomly varied sample per button, so that the charts, clocks and number
 * lines can be looked at on their own. One table ties every test button to its caption and its
 * action; the constructor reads it to connect the clicks and loading reads it to place the
 * buttons. After a press the shared diagram object's trace is copied to the text box, and a
 * message it reported during the drawing is shown in a dialog. Loading installs the message
 * callback on that shared object and unloading removes it again.
 */
#include "start/frmutdiagrambank.h"

#include "core/formelkod.h"
#include "core/layoutinstallningar.h"
#include "core/taltext.h"
#include "core/slumptal.h"
#include "core/utyta.h"
#include "figures/utdiagram.h"
#include "figures/utkoordinatsystem.h"
#include "platform/dialoger.h"
#include "platform/skarm.h"
#include "start/frmvalkommen.h"

#include <algorithm>

namespace zok {

namespace {
// Fetched anew at each use; no member keeps a reference, which matters because the back button
// ends with StängUtDiagram().
frmUtDiagram& D() { return UtDiagram(); }
}  // namespace

// Built anew on each call. The rows hold references to this window's buttons and most actions
// capture this, so neither may outlive the window. The row order is also the order of the buttons
// down the screen.
std::vector<frmUtDiagramBänk::Provknapp> frmUtDiagramBänk::Provknappar() {
    return {
        {cmdBMI, "Testa BMI", [this] { cmdBMI_Click(); }},
        {cmdTalradda, "Testa talradda",
         [] { (void)D().SorteraTalRadda(QStringLiteral("7911842570606"), true); }},
        {Command2, "Testa Median / Kvartil", [this] { Command2_Click(); }},
        {cmdTabell, "Tabell",
         [this] {
             // Takes the picture box only when no output surface is set; otherwise the table goes
             // to whichever surface is current.
             if (!HarUt()) SättUt(&pctBild.Bild());
             D().cmdTabell_Click();
         }},
        {cmdGraderaAxlar, "Gradera Axlar", [] {}},
        {cmdAvprickTabell, "Avprickningstabell",
         [this] {
             // Lists travel as one string with £ between the fields: five names here and five
             // counts, 12, 7, 13, 4 and 8, which add up to 44. Keep both lists equally long when
             // changing the sample.
             TomBild();
             D().AvPrickningsTabell(6000, 5, QStringLiteral("Namn"), QStringLiteral("Prickning"),
                                    QStringLiteral("Antal"), QStringLiteral("Procent"), QStringLiteral("Grader"),
                                    QStringLiteral("Summa"), QString::fromUtf8("Ebbo£Tip£Per£Åse£Olivia"),
                                    QString::fromUtf8("12£7£13£4£8"), 5, 5, {}, {}, {}, {}, 0.1, 0.2, 0.3, 0.4);
         }},
        {cmdAvprickning, "Avprickning",
         [this] {
             Bild();
             D().AvPrickning(4500, 23);
         }},
        {cmdGausskurva, "Rita Gausskurva",
         [this] {
             Bild();
             D().GaussKurva(9000, QStringLiteral("1111111"), QStringLiteral("0000000"), 2, QStringLiteral("00000000"),
                            QString::fromUtf8("1a£s£d£f£fgh£34£7,3£51"), QStringLiteral("Prutt"), 0.9, 1.1, -0.05);
         }},
        {cmdCirkeldiagram, "Cirkeldiagram",
         [this] {
             // The sector values need not add up to 100 or 360; these four make 131.
             TomBild();
             std::vector<Sektordata> s{{44, QString::fromUtf8("Adam£1£££x£0£2")},
                                       {19, QString::fromUtf8("Ola£0£0£0£x£0£1")},
                                       {44, QString::fromUtf8("Bo£1£1£1£y°£0£1")},
                                       {24, QString::fromUtf8("Sven£1££0£x°£0£1")}};
             // Pads the four given sectors to twelve entries, the last eight left at their
             // defaults.
             s.resize(12);
             D().CirkelDiagram(7000, QStringLiteral("Cirkeldiagram"), 90, s);
         }},
        {Command1, "Nya Linjediagrammet",
         [this] {
             // Linjefaktor belongs to the shared layout settings. It is set to 1 so that an
             // earlier value does not affect the sample, and it stays 1 after the press.
             TomBild();
             Layout().Linjefaktor = 1;
             // Each point is x£y in one string. The last x, 38,7, has a decimal comma and the
             // others a point, so both notations reach the chart.
             std::vector<Linjepunkt> p{{QStringLiteral("3.5£17.4"), QStringLiteral("Gry")},
                                       {QStringLiteral("6.4£11"), {}},
                                       {QStringLiteral("11£21"), {}},
                                       {QStringLiteral("17£27"), {}},
                                       {QStringLiteral("23£40"), {}},
                                       {QStringLiteral("31£51"), {}},
                                       {QStringLiteral("38,7£73.8"), {}}};
             // Seven points are given; the other fourteen of the 21 entries are left at their
             // defaults.
             p.resize(21);
             D().Linjediagram(7000, QStringLiteral("Linjediagram"), QStringLiteral("Bokstav"), QString::fromUtf8("Poäng"),
                              false, QStringLiteral("S"), 0, 40, false, 0, 75, true, true, true, p);
         }},
        {cmdStolpdiagram, "Stolpdiagram",
         [this] {
             // The twelve labels are not unique: I, P, A and T each occur twice, so the sample
             // also covers repeated categories.
             TomBild();
             Layout().Linjefaktor = 1;
             D().Stolpdiagram(7000, QStringLiteral("Stolpdiagram"), QStringLiteral("Bokstav"), QString::fromUtf8("Poäng"),
                              true, true, 0, 90, 3,
                              {{"I", "40"}, {"B", "73"}, {"P", "61"}, {"I", "17"}, {"A", "70"}, {"A", "6"},
                               {"T", "53"}, {"T", "84"}, {"M", "45"}, {"K", "28"}, {"O", "43"}, {"P", "56"}});
         }},
        {cmdStapeldiagram, "Stapeldiagram",
         [this] {
             TomBild();
             Layout().Linjefaktor = 1;
             D().Stapeldiagram(4000, QStringLiteral("Stolpdiagram"), QStringLiteral("Namn"), QString::fromUtf8("Poäng"),
                               true, true, 0, 90,
                               {{"Ida", 40, 1}, {"Bo", 73, 2}, {"Py", 61, 3}, {"Isa", 17, 4}, {"Al", 70, 5},
                                {"As", 6, 6}, {"Tor", 53, 1}, {"Tip", 84, 7}, {"Mon", 45, 1}, {"Kal", 28, 4},
                                {"Ole", 43, 4}, {"Per", 56, 1}});
         }},
        {cmdHistogram, "Histogram",
         [this] {
             TomBild();
             std::vector<Klassdata> k;
             for (const char* f : {"8", "25", "38", "19", "14", "23", "40", "12", "33", "30"})
                 k.push_back({QString::fromUtf8(f), 1});
             D().Histogram(4999, QStringLiteral("Histogram"), QString::fromUtf8("Hopplängd "),
                           QStringLiteral("Antal hoppare "), false, 4000, 700, false, 0, 80, false, false, k);
         }},
        {cmdDiagramaxlar, "Diagramaxlarna",
         [this] {
             Layout().Linjefaktor = 1;
             // The box is selected without being cleared, so the axes land on top of the previous
             // drawing. The position must then be set by hand, since only TomBild() resets it.
             Yta& ut = Bild();
             ut.SetCurrentX(500);
             ut.SetCurrentY(500);
             D().DiagramAxlar(4999, QStringLiteral("Test"), QStringLiteral("X-axel"), QStringLiteral("Y-axel"), true, 6,
                              12, false, 0, 6, false, false, false, true, true, true);
         }},
        {cmdTrädDiagram, "TrädDiagram",
         [this] {
             // The pattern has four £-separated fields, so 26 copies give 104 fields; the second
             // list repeats a single field 25 times.
             TomBild();
             D().Träddiagram(7000, 4, QString::fromUtf8("ß1÷3¶£fl£ß1÷3¶£p£").repeated(26),
                             QString::fromUtf8("ß1÷16¶£").repeated(25), 2, 2, 2, 2);
         }},
        {cmdLinjediagram, "Linjediagram (plottning)", [] {}},
        {cmdLinjeMedText, "Linjediagram med text",
         [this] {
             TomBild();
             D().LinjeDiagramText(7000, QStringLiteral("Text"), QStringLiteral("Person "), QString::fromUtf8("Ålder "),
                                  false, 0, true, 0.2,
                                  {{"Jan", 0.6}, {"Feb", 0.9}, {"Mar", 0.531}, {"Apr", 0.578}, {"Maj ", 0.2},
                                   {"Jun", 0.81}, {"Jul", 0.7}});
         }},
        {cmdTestaTalLinjen, "TestaTallinjen",
         [this] {
             // The labelled positions pair a number with its formula text: 3.75 with 3 followed by
             // the fraction 3/4, 2 with the root of 4, and -0.75 with a minus sign before the same
             // fraction. A changed number needs its text changed too.
             Bild();
             const QString trefjärdedelar = QString(fk::BråkStart) + u'3' + fk::BråkStreck + u'4' + fk::BråkSlut;
             const QString roten = QString(fk::RotStart) + QStringLiteral(" 4") + fk::RotSlut;
             UtKoordinatsystem().Tallinje(7000, -4, 5, 0.25, -2, 2, 3.75, QStringLiteral("3") + trefjärdedelar, 2,
                                          roten, -0.75, QStringLiteral("-") + trefjärdedelar);
         }},
        {cmdTestaKlockaD, "Testa digital klocka",
         [this] {
             // Time and width are drawn at each press, so repeated presses try different clock
             // faces and sizes.
             const Heltal tim = SH(0, 23), min = SH(0, 59), bredd = SH(1500, 9000);
             TomBild();
             D().KlockaD(bredd, tim, min);
         }},
        {cmdTestaKlockaA, "Testa analog Klocka",
         [this] {
             const Heltal tim = SH(0, 7), min = SH(0, 59), bredd = SH(1500, 9000);
             TomBild();
             D().KlockaA(bredd, tim, min, false, 0, 0, 0, 0);
         }},
        {cmdBacka, "Tillbaka till välkommen", [this] { cmdBacka_Click(); }},
        {cmdStambladsdiagram, "Stambladsdiagram",
         [this] {
             // Eleven unsorted values with 1240 twice, so the sample covers both ordering and a
             // repeated value.
             TomBild();
             D().Stambladsdiagram(7000, QStringLiteral("Stambladsdiagram"), 0,
                                  {1232, 1271, 1253, 1297, 1280, 1210, 1290, 1270, 1240, 1220, 1240});
         }},
        {cmdLådagram, "Lådagram",
         [this] {
             // The five values are given in ascending order and cross zero, from -0.094 to 0.02.
             TomBild();
             D().Lådagram(7000, QStringLiteral("Test"), -0.094, -0.07, -0.064, 0.002, 0.02, QString::fromUtf8("Poäng"),
                          true, true, true, true, true, true, true, true);
         }},
        {cmdSudda, "Sudda", [this] { pctBild.Cls(); }},
    };
}

frmUtDiagramBänk::frmUtDiagramBänk() : Formulär(QStringLiteral("frmUtDiagram")) {
    for (Provknapp& k : Provknappar()) {
        // The action is copied because the table is a temporary that is gone after the loop, while
        // the click handler lives on with the button.
        auto prov = k.prov;
        k.knapp.VidKlick([this, prov] {
            prov();
            if (!Laddat()) return;   // the way back has unloaded the bench
            VisaSpår();
            if (!m_meddelande.isEmpty()) {
                const QString text = m_meddelande;
                // Emptied before the dialog opens, so the message is shown once and a later press
                // without a message stays silent.
                m_meddelande.clear();
                Dialog().Pip();
                Dialog().Meddelande(text, Knappar::OK, kFörMångaRaderRubrik);
            }
        });
    }
}

void frmUtDiagramBänk::Form_Load() {
    const Skärmmått skärm = Skärm().Mått();
    Move(0, 0, skärm.breddTwips, skärm.höjdTwips);
    SetCaption(QStringLiteral("UtDiagram"));
    pctBild.Move(360, 840, 8775, 8175);
    const double vänster = 9300, bredd = 2700;
    const std::vector<Provknapp> knappar = Provknappar();
    // The column shrinks to fit the screen: with 24 rows and a height of 10800 twips the step is
    // (10800 - 600) / 24 = 425. Taller screens stop at 480. The buttons take 88 percent of the
    // step, and the rest is the gap.
    const double steg = std::min(480.0, (skärm.höjdTwips - 600) / static_cast<double>(knappar.size()));
    double topp = 240;
    for (const Provknapp& k : knappar) {
        k.knapp.Move(vänster, topp, bredd, 0.88 * steg);
        k.knapp.SetCaption(QString::fromUtf8(k.text));
        topp += steg;
    }
    // The text box starts at 9300 + 2700 + 120 = 12120 and fills the remaining width less a margin
    // of 120, but is never narrower than 600.
    const double textVänster = vänster + bredd + 120;
    pctFönstertext.Move(textVänster, 840, std::max(600.0, skärm.breddTwips - textVänster - 120), 8175);
    SättUt(&pctBild.Bild());
    // Forgets which trace was shown last, so the first press after loading is not skipped because
    // of an old count.
    m_visadRensning = -1;
    // Messages are only stored here; the click handler shows them once the drawing is finished.
    D().SättRadmeddelande([this](const QString& text, const QString&) { m_meddelande = text; });
}

// The callback captures this window, so the shared diagram object must not keep it after
// unloading.
void frmUtDiagramBänk::Form_Unload() { D().SättRadmeddelande(nullptr); }

Yta& frmUtDiagramBänk::Bild() {
    Yta& bild = pctBild.Bild();
    SättUt(&bild);
    return bild;
}

Yta& frmUtDiagramBänk::TomBild() {
    Yta& bild = Bild();
    pctBild.Cls();
    return bild;
}

// Rensningar serves as the version number of the trace: an unchanged count means the text box is
// already up to date and is left alone.
void frmUtDiagramBänk::VisaSpår() {
    const Diagramspår& spår = D().Spår();
    if (spår.Rensningar == m_visadRensning) return;
    m_visadRensning = spår.Rensningar;
    Yta& text = pctFönstertext.Bild();
    pctFönstertext.Cls();
    text.SetFontName(spår.FontName);
    text.SetFontSize(spår.FontSize > 0 ? spår.FontSize : 8);
    // The start is held within the top fifth of the box, at most 0.2 × 8175 = 1635, to leave room
    // for the lines below.
    text.SetCurrentY(std::min<double>(spår.CurrentY, 0.2 * pctFönstertext.Height()));
    for (const QString& rad : spår.Rader) text.Print(rad);
}

void frmUtDiagramBänk::cmdBMI_Click() {
    Yta& ut = Bild();
    ut.SetFontSize(10);
    ut.SetCurrentX(200);
    ut.SetCurrentY(200);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    k.Koordinatsystem3(7000, 12, 150, 210, 40, 130);
    const double linjer[5][2] = {{0.667, -58.5}, {0.917, -81}, {1.067, -92}, {1.256, -110.4}, {1.387, -119}};
    for (const auto& l : linjer) k.FunktionsKurva(QStringLiteral("L"), 7000, l[0], l[1], 0, 0, 0, 0, 12, 150, 210, 40, 130);
    k.PunktK(7000, 155, 123, QString::fromUtf8("Svår fetma"), 0, 0, 12, 150, 210, 40, 130);
}

// Passes no series of its own, just the number 12 and a key for each median or quartile. The keys
// are UTF-16 because two of them contain Ö.
void frmUtDiagramBänk::Command2_Click() {
    Yta& ut = Bild();
    ut.SetCurrentX(10);
    ut.SetCurrentY(300);
    ut.SetFontSize(20);
    const struct {
        const char* text;
        const char16_t* nyckel;
    } rader[] = {{"Median 1 = ", u"M1"},          {"Median 2 = ", u"M2"},        {"Kvartil nedre 1  = ", u"KN1"},
                 {"Kvartil nedre 2  = ", u"KN2"}, {"Kvartil övre 1  = ", u"KÖ1"}, {"Kvartil övre 2  = ", u"KÖ2"}};
    for (const auto& r : rader) {
        ut.Print(QString::fromUtf8(r.text), true);
        PrintTal(ut, D().MedianKvartiler(12, QString::fromUtf16(r.nyckel)), false);
    }
}

void frmUtDiagramBänk::cmdBacka_Click() {
    // The window goes first, because its Form_Unload still reaches the diagram object through D().
    TillbakaTillStartmenyn(*this);
    StängUtDiagram();
}

}  // namespace zok
