/*
 * Runs the stem-and-leaf window, from number boxes to figure to box plot. Each box writes its text
 * to the shared entries as it changes, and Läs turns the box texts into a count and a number of
 * decimals, or a refusal. Sortera writes the sorted values back and remembers the texts, VisaSteg
 * then marks the median and quartiles on them, and when the three steps have been shown
 * TillLådagrammet can pass five values to the box plot window. Editing a value withdraws the step
 * buttons until the next sort. RitaDiagram draws from the boxes as they stand, sorted or not.
 */
#include "tools/ritverktyg/frmstambladsdiagram.h"

#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/ritverktygsval.h"
#include "figures/utdiagram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "tools/ritverktyg/frmritaladagram.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <vector>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
// Where the heading and the printed size and place keep their entries.
constexpr int kRubrik = 150, kStorlek = 141, kUppifrån = 142, kHöger = 143;

// The four data sets: heading, decimals and values as the boxes show them.
struct Demoset {
    const char16_t* rubrik;
    // Given by hand, since TestaDemo uses it without counting decimals in the texts. It must fit
    // the longest fraction in the set: "Räntor" has 2, although its "-1" shows none.
    int decimaler;
    std::vector<const char16_t*> tal;
};
// The table is built on the first call and lives as long as the program, so references into it
// stay valid. Option number k means element k - 1. The sets hold 41, 30, 27 and 28 values; a new
// one must not have more than kStambladsRutor, because TestaDemo writes one box for each value
// without checking.
const std::array<Demoset, 4>& Demoseten() {
    static const std::array<Demoset, 4> s{{
        {u"Provresultat", 0, {u"3",  u"4",  u"23", u"24", u"45", u"46", u"49", u"2",  u"13", u"47", u"28",
                              u"23", u"33", u"38", u"14", u"17", u"44", u"38", u"50", u"27", u"41", u"23",
                              u"4",  u"30", u"44", u"35", u"32", u"24", u"32", u"22", u"36", u"2",  u"22",
                              u"22", u"49", u"29", u"8",  u"36", u"31", u"8",  u"36"}},
        {u"Bowlingresultat", 0, {u"274", u"200", u"230", u"183", u"245", u"260", u"220", u"289", u"190", u"194",
                                 u"187", u"230", u"198", u"231", u"197", u"181", u"231", u"222", u"212", u"217",
                                 u"224", u"230", u"188", u"180", u"199", u"255", u"200", u"240", u"211", u"242"}},
        {u"Räntor", 2, {u"-1,23", u"-1,27", u"-1,35", u"-1,29", u"-1,18", u"-1,01", u"-0,89", u"-0,97", u"-1,22",
                        u"-1,12", u"-1,23", u"-0,97", u"-1,23", u"-1,27", u"-1,35", u"-1,18", u"-1",    u"-0,89",
                        u"-0,99", u"-1,27", u"-1,15", u"-1,23", u"-0,92", u"-1,08", u"-1,06", u"-1,12", u"-1,35"}},
        {u"Mätfel", 3, {u"-0,023", u"-0,027", u"-0,005", u"-0,029", u"-0,018", u"0,001",  u"0,009",
                        u"-0,007", u"0,022",  u"-0,012", u"-0,023", u"0,007",  u"-0,023", u"0,027",
                        u"-0,035", u"-0,018", u"0",      u"-0,019", u"-0,009", u"-0,027", u"-0,035",
                        u"-0,023", u"0,032",  u"-0,035", u"0,009",  u"-0,027", u"0,032",  u"-0,019"}},
    }};
    return s;
}
}  // namespace

// Takes the base class, so that another tool without axes can call it too. It changes only
// visibility and accessible names; the boxes still exist and keep their contents.
void DöljAxelraderna(Diagramverktyg& v) {
    for (Kontroll* k : std::initializer_list<Kontroll*>{
             &v.lblXAxelRubrik, &v.txtXAxelRubrik, &v.lblYAxelRubrik, &v.txtYAxelRubrik, &v.lblSkrynklaX,
             &v.frmSkrynklax, &v.lblSkrynklaY, &v.fraSkrynklaY, &v.lblSkalstartY, &v.txtSkalStartY, &v.lblSkalslutY,
             &v.txtSkalSlutY})
        k->SetVisible(false);
    // Their labels stay empty in the tools without axes: the boxes and
    // options keep the names the axis tools' labels give them.
    v.txtXAxelRubrik.SättTillgängligtNamn(QStringLiteral("Text vid din \"x-axel\""));
    v.txtYAxelRubrik.SättTillgängligtNamn(QStringLiteral("Text vid din \"y-axel\""));
    v.txtSkalStartY.SättTillgängligtNamn(QStringLiteral("Startvärde på Y-skalan"));
    v.txtSkalSlutY.SättTillgängligtNamn(QStringLiteral("Slutvärde på Y-skalan"));
    // The question goes in front of each answer, because a bare "Ja" or "Nej" would not tell a
    // screen reader user which axis it concerns.
    const QString x = QStringLiteral("Skall x-axelns start \"skrynklas\"?, ");
    const QString y = QStringLiteral("Skall Y-axelns start \"skrynklas\"?, ");
    v.optxJa.SättTillgängligtNamn(x + QStringLiteral("Ja"));
    v.optXNej.SättTillgängligtNamn(x + QStringLiteral("Nej"));
    v.optYJa.SättTillgängligtNamn(y + QStringLiteral("Ja"));
    v.optYNej.SättTillgängligtNamn(y + QStringLiteral("Nej"));
}

// Passes the base class the entry indices for the heading, the options and the printed size and
// place, then connects the handlers. Value box i uses entry i, so the box numbers must stay clear
// of the indices listed here, the lowest of which is 131.
frmStambladsdiagram::frmStambladsdiagram()
    : Diagramverktyg(QStringLiteral("frmStambladsdiagram"), QStringLiteral("lblRubrikStambladsdiagram"), 9,
                     Index{kRubrik, 131, 132, 133, 134, 135, 136, kStorlek, kUppifrån, kHöger}) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtAntalTal, {lblAntalTal});
    Namnge(txtAntaldecimaler, {lblAntalDecimaler});
    SättTabbordning({&cmdAllHjälp});
    for (int i = 1; i <= kStambladsRutor; ++i)
        Text1(i).VidÄndring([this, i] {
            // Saved before m_skriver is looked at, so texts written by Sortera reach the entries
            // just as typed ones do.
            RitVerktygsVal()[i] = Text1(i).Text();
            // A box emptied holds no value a median or quartile step marked.
            if (Text1(i).Text().isEmpty()) Text1(i).SetBackColor(kVit);
            // m_skriver is set while LaddaVerktyget and Sortera fill the boxes, so their writes do
            // not count as edits. Typing, TestaDemo and RensaVerktyget leave it unset, and their
            // changes withdraw the steps.
            if (!m_skriver) VärdenÄndrade();
        });
    cmdSortera.VidKlick([this] { Sortera(); });
    cmdVisaMedian.VidKlick([this] { VisaSteg(0); });
    cmdNedreKv.VidKlick([this] { VisaSteg(1); });
    cmdVisaÖvreKv.VidKlick([this] { VisaSteg(2); });
    cmdTaBortFärgerna.VidKlick([this] { TaBortFärgerna(); });
    cmdTestaDemo.VidKlick([this] { TestaDemo(); });
    cmdRitaLadagram.VidKlick([this] { TillLådagrammet(); });
    // The handler looks through the options itself instead of using its argument. m_demoVal
    // becomes 1 to 4; TestaDemo reads 0 as no choice made.
    optDemo.VidKlick([this](int) {
        for (int i = 1; i <= 4; ++i)
            if (optDemo(i).Value()) m_demoVal = i;
    });
}

// Empty boxes are included, so the list has kStambladsRutor items and box i is at position i - 1.
QStringList frmStambladsdiagram::Rutorna() {
    QStringList t;
    for (int i = 1; i <= kStambladsRutor; ++i) t << Text1(i).Text();
    return t;
}

// Compares with the texts kept at the last sort, so no edit has to reset a flag. Before the first
// sort there is nothing to compare with and the answer is false. Typing a changed value back makes
// it true again, but the step buttons stay disabled until Sortera runs.
bool frmStambladsdiagram::Sorterade() { return m_sorterade && *m_sorterade == Rutorna(); }

void frmStambladsdiagram::Visa(Textruta& ruta, int värde) { ruta.SetText(QString::number(värde)); }

// Places the controls as fractions of the window's width and height, fills the boxes from the
// entries and puts the step buttons in their starting state. m_skriver is held for the whole run
// and must be released at the end, or later edits would go unnoticed.
void frmStambladsdiagram::LaddaVerktyget() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    const auto F = [&m](double n) { return static_cast<double>(Fontstorlek(n) * m.FontFaktor); };
    const double S = m.FontStandard;
    m_skriver = true;
    DöljAxelraderna(*this);

    lblRubrik.Move(0.05 * W, 0.03 * H, 0.35 * W, 0.07 * H);
    txtInstruktion.Move(0.41 * W, 0.04 * H, 0.2 * W, 0.08 * H);
    txtInstruktion.SetText(QStringLiteral("Klicka på förhandsgranska. Experimentera ") +
                           QStringLiteral("en stund så förstår du strax hur allt fungerar. "));
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.015, 0.63, 0.15);
    PlaceraKnapp(cmdRitaLadagram, QStringLiteral("Rita lådagram med dessa värden"), 0.11, 0.63, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.11, 0.8, 0.15);
    PlaceraKnapp(cmdTaBortFärgerna, QStringLiteral("Ta bort färgerna"), 0.8, 0.32, 0.15);
    PlaceraKnapp(cmdRensa, QStringLiteral("Rensa alla rutor"), 0.8, 0.475, 0.15);
    PlaceraKnapp(cmdFörhandsgranska, QStringLiteral("Förhandsgranska"), 0.8, 0.635, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);

    frameDemoVal.Move(0.026 * W, 0.11 * H, 0.19 * W, 0.083 * H);
    frameDemoVal.SetFont(kArial, F(22));
    frameDemoVal.SetForeColor(kBlå);
    frameDemoVal.SetCaption(QStringLiteral("Olika data för demonstration"));
    const double fw = frameDemoVal.Width(), fh = frameDemoVal.Height();
    for (int i = 1; i <= 4; ++i) {
        // Each option gets a quarter of the frame. Option 3 starts at 0.55 of the width and ends
        // near 0.69, before option 4 at 0.80.
        optDemo(i).Move((i - 1) * fw / 4 + 0.05 * fw, 0.3 * fh, fw / 7, 0.6 * fh);
        optDemo(i).SetCaption(QString::number(i));
        optDemo(i).SetValue(false);
    }
    const auto Rad = [&](Kontroll& k, double x, double y, double b, double h, double storlek) {
        k.Move(x * W, y * H, b * W, h * H);
        k.SetFont(kArial, storlek);
    };
    Rad(cmdTestaDemo, 0.026, 0.2, 0.13, 0.04, S);
    cmdTestaDemo.SetCaption(QStringLiteral("Testa valt alternativ"));

    Rad(lblDiagramRubrik, 0.33, 0.17, 0.2, 0.03, F(23));
    lblDiagramRubrik.SetCaption(QStringLiteral("Rubrik på diagrammet"));
    lblDiagramRubrik.SetForeColor(kBlå);
    Rad(txtDiagramRubrik, 0.33, 0.21, 0.3, 0.04, F(24));
    txtDiagramRubrik.SetForeColor(kBlå);
    // The labels end before their boxes.
    Rad(lblAntalTal, 0.026, 0.25, 0.062, 0.04, 1.2 * S);
    lblAntalTal.SetCaption(QStringLiteral("Antal tal"));
    Rad(txtAntalTal, 0.09, 0.25, 0.03, 0.03, 1.5 * S);
    Rad(lblAntalDecimaler, 0.13, 0.25, 0.118, 0.04, 1.2 * S);
    lblAntalDecimaler.SetCaption(QStringLiteral("Antal decimaler"));
    Rad(txtAntaldecimaler, 0.25, 0.25, 0.03, 0.03, 1.5 * S);
    for (Etikett* l : {&lblAntalTal, &lblAntalDecimaler}) l->SetForeColor(kBlå);

    const auto Knappen = [&](Knapp& k, double y, const QString& text) {
        Rad(k, 0.07, y, 0.13, 0.04, S);
        k.SetCaption(text);
    };
    Knappen(cmdSortera, 0.33, QStringLiteral("Sortera talen"));
    Knappen(cmdVisaMedian, 0.38, QStringLiteral("Visa medianen"));
    Knappen(cmdNedreKv, 0.55, QStringLiteral("Visa nedre kvartilen"));
    Knappen(cmdVisaÖvreKv, 0.71, QStringLiteral("Visa övre kvartilen"));
    // The explanation lines end before the first column of value boxes.
    const auto Förklaring = [&](Etikett& l, double y) {
        // 0.07 + 0.255 = 0.325, just short of the grid's left edge at 0.33.
        Rad(l, 0.07, y, 0.255, 0.04, 1.1 * S);
        l.SetForeColor(kBlå);
        l.SetCaption(QString());
    };
    // One line of heights for each step: median, lower quartile, upper quartile. Each group begins
    // just below its button, so moving a button means moving its line here as well.
    const double y[3][4] = {{0.43, 0.46, 0.49, 0.52}, {0.595, 0.625, 0.655, 0.685}, {0.76, 0.79, 0.82, 0.85}};
    Etikett* rader[3][4] = {{&lblMedianText1, &lblMedianText2, &lblMedianText3, &lblMedianText4},
                            {&lblNedreKv1, &lblNedreKv2, &lblNedreKv3, &lblNedreKv4},
                            {&lblÖvreKv1, &lblÖvrekv2, &lblÖvrekv3, &lblÖvrekv4}};
    for (int s = 0; s < 3; ++s)
        for (int r = 0; r < 4; ++r) Förklaring(*rader[s][r], y[s][r]);

    // The value grid: 10 rows of 5 boxes.
    const long h = CLng(H / 28), w = CLng(W / 20), y0 = CLng(0.28 * H), x0 = CLng(0.33 * W);
    const Ritverktygsval& e = RitVerktygsVal();
    for (int k = 1; k <= kStambladsRutor; ++k) {
        // Boxes are numbered along the rows: k = 14 gives row 13 / 5 + 1 = 3 and column 13 % 5 + 1
        // = 4.
        const int r = (k - 1) / 5 + 1, c = (k - 1) % 5 + 1;
        Textruta& t = Text1(k);
        // Columns are 1.1 box widths apart and rows 1.45 box heights. The fifth column therefore
        // starts at 0.33 + 4 * 0.055 = 0.55 of the window and ends at 0.60, clear of the buttons
        // at 0.8.
        t.Move((c - 1) * w * 1.1 + x0, (r - 1) * h * 1.45 + y0, w, h);
        t.SetFont(kArial, F(25));
        t.SetBackColor(kVit);
        t.SetText(e[k]);
        t.SättTillgängligtNamn(QStringLiteral("Tal %1").arg(k));
    }

    // The heading and the printed size and place as the entries keep them.
    txtDiagramRubrik.SetText(e[kRubrik]);
    // The two counts are results, not kept entries; they stay empty until Läs or TestaDemo fills
    // them.
    txtAntalTal.SetText(QString());
    txtAntaldecimaler.SetText(QString());
    const std::pair<Textruta*, const char16_t*> mått[] = {
        {&txtStorlek, u"180"}, {&txtUppifrån, u"10"}, {&txtHöger, u"10"}};
    // Starting values go only into empty boxes, so a size or place already there survives.
    for (const auto& [ruta, start] : mått)
        if (ruta->Text().isEmpty()) ruta->SetText(QString::fromUtf16(start));

    // The steps need sorted values, so these buttons wait for Sortera even when the entries bring
    // values back.
    for (Knapp* k : {&cmdVisaMedian, &cmdNedreKv, &cmdVisaÖvreKv, &cmdRitaLadagram}) k->SetEnabled(false);
    std::fill(std::begin(m_visad), std::end(m_visad), false);
    StambladSorterat() = false;
    m_skriver = false;
}

// Reads all the boxes through LäsStambladsrutor. Accepted values update the count and decimals,
// both in the members and on the window. A refusal leaves those as they were and keeps only its
// heading in m_vägransrubrik. ingaTal is passed on, so that drawing and sorting can each bring
// their own text.
std::variant<Stambladstal, Stambladsvägran> frmStambladsdiagram::Läs(const QString& ingaTal) {
    auto läst = LäsStambladsrutor(Rutorna(), ingaTal);
    if (const auto* t = std::get_if<Stambladstal>(&läst)) {
        m_antalTal = t->Antal();
        m_antalDecimaler = t->decimaler;
        Visa(txtAntalTal, m_antalTal);
        Visa(txtAntaldecimaler, m_antalDecimaler);
    } else {
        m_vägransrubrik = std::get<Stambladsvägran>(läst).rubrik;
    }
    return läst;
}

// Returns the refusal text, or nothing when the values can be drawn. Reading also refreshes
// m_antalDecimaler, which RitaDiagram hands to the figure.
std::optional<QString> frmStambladsdiagram::Kontrollera() {
    const auto läst = Läs(kIngetAttRita);
    if (const auto* v = std::get_if<Stambladsvägran>(&läst)) return v->text;
    return std::nullopt;
}

// A refusal beeps, shows its message and returns before any box is changed. Otherwise the sorted
// texts replace the values from box 1 onwards, which is the order VisaSteg and TillLådagrammet
// rely on.
void frmStambladsdiagram::Sortera() {
    const auto läst = Läs(kIngaTalAttSortera);
    if (const auto* v = std::get_if<Stambladsvägran>(&läst)) {
        Dialog().Pip();
        Dialog().Meddelande(v->text, Knappar::OK, v->rubrik);
        return;
    }
    const QStringList sorterade = SorteradeTexter(std::get<Stambladstal>(läst));
    m_skriver = true;
    for (int i = 1; i <= sorterade.size(); ++i) Text1(i).SetText(sorterade.at(i - 1));
    m_skriver = false;
    // Taken after the boxes are written; taken earlier it would hold the unsorted order and
    // Sorterade() would fail.
    m_sorterade = Rutorna();
    for (Knapp* k : {&cmdVisaMedian, &cmdNedreKv, &cmdVisaÖvreKv}) k->SetEnabled(true);
    StambladSorterat() = true;
    // RitaDiagram tells the figure whether the values are sorted, so a preview drawn before the
    // sort no longer matches.
    pctRuta.Cls();
}

// Forgets which steps were shown as well as disabling the buttons, so the box plot cannot open on
// a median or quartile from older values.
void frmStambladsdiagram::VärdenÄndrade() {
    for (Knapp* k : {&cmdVisaMedian, &cmdNedreKv, &cmdVisaÖvreKv, &cmdRitaLadagram}) k->SetEnabled(false);
    std::fill(std::begin(m_visad), std::end(m_visad), false);
}

// steg is 0 for the median, 1 for the lower and 2 for the upper quartile, and indexes both rader
// and m_visad.
void frmStambladsdiagram::VisaSteg(int steg) {
    // The buttons are enabled only on sorted values, so at least one.
    if (m_antalTal < 1 || !Sorterade()) return;
    // Keeps only the filled boxes at the front, so the empty ones after them are not taken for
    // values.
    const QStringList rutor = Rutorna().mid(0, m_antalTal);
    Etikett* rader[3][4] = {{&lblMedianText1, &lblMedianText2, &lblMedianText3, &lblMedianText4},
                            {&lblNedreKv1, &lblNedreKv2, &lblNedreKv3, &lblNedreKv4},
                            {&lblÖvreKv1, &lblÖvrekv2, &lblÖvrekv3, &lblÖvrekv4}};
    const Stambladssteg s = steg == 0 ? MedianSteg(rutor) : steg == 1 ? NedreKvartilSteg(rutor) : ÖvreKvartilSteg(rutor);
    const Färg färg = steg == 0 ? kMedianFärg : steg == 1 ? kNedreFärg : kÖvreFärg;
    // Two boxes can be marked, since the median of an even count such as 30 lies between two
    // values. If both numbers name the same box, the second call repeats the first.
    Text1(s.ruta1).SetBackColor(färg);
    Text1(s.ruta2).SetBackColor(färg);
    if (steg == 0) {
        // Painted after the median, so the end colour wins where they meet: with a single value,
        // box 1 ends up in kÄndarFärg.
        Text1(1).SetBackColor(kÄndarFärg);
        Text1(m_antalTal).SetBackColor(kÄndarFärg);
    }
    for (int r = 0; r < 4; ++r) rader[steg][r]->SetCaption(s.rader[static_cast<std::size_t>(r)]);
    SammaStorlekFörklaringar();
    (steg == 0 ? m_medianen : steg == 1 ? m_nedre : m_övre) = s.värde;
    m_visad[steg] = true;
    // The box plot takes all three results, so its button waits until each step has stored its
    // value, in whatever order they are shown.
    if (m_visad[0] && m_visad[1] && m_visad[2]) cmdRitaLadagram.SetEnabled(true);
}

void frmStambladsdiagram::SammaStorlekFörklaringar() {
    // The explanation rows under the three buttons stand in one column and
    // read as one kind: a long row (a quartile of negative decimals) would
    // otherwise show smaller than the rows around it, which have no room
    // for a second row.
    Kontroll::SammaStorlek({&lblMedianText1, &lblMedianText2, &lblMedianText3, &lblMedianText4, &lblNedreKv1,
                            &lblNedreKv2, &lblNedreKv3, &lblNedreKv4, &lblÖvreKv1, &lblÖvrekv2, &lblÖvrekv3,
                            &lblÖvrekv4});
}

// Only the colours go; the explanations, the stored results and the enabled buttons remain.
void frmStambladsdiagram::TaBortFärgerna() {
    for (int i = 1; i <= kStambladsRutor; ++i) Text1(i).SetBackColor(kVit);
}

void frmStambladsdiagram::TestaDemo() {
    // All boxes are emptied first, or a shorter set would leave old values behind: 27 values after
    // 41 would keep boxes 28 to 41.
    for (int i = 1; i <= kStambladsRutor; ++i) Text1(i).SetText(QString());
    if (m_demoVal == 0) return;
    const Demoset& d = Demoseten()[static_cast<std::size_t>(m_demoVal - 1)];
    txtDiagramRubrik.SetText(QString::fromUtf16(d.rubrik));
    // Count and decimals come straight from the set, without passing through Läs.
    m_antalTal = static_cast<int>(d.tal.size());
    m_antalDecimaler = d.decimaler;
    Visa(txtAntalTal, m_antalTal);
    Visa(txtAntaldecimaler, m_antalDecimaler);
    for (int i = 1; i <= m_antalTal; ++i) Text1(i).SetText(QString::fromUtf16(d.tal[static_cast<std::size_t>(i - 1)]));
    StambladSorterat() = false;
}

// Fills the box plot's lowest, lower quartile, median, upper quartile and highest boxes. The first
// and last filled boxes serve as lowest and highest only because the values are sorted. This
// window is unloaded last, since its own boxes are read on the way.
void frmStambladsdiagram::TillLådagrammet() {
    frmRitaLådagram& låda = Fönster<frmRitaLådagram>();
    låda.Load();
    låda.Show();
    låda.txtLägsta.SetText(Text1(1).Text());
    låda.txtNedre.SetText(m_nedre);
    låda.txtMedian.SetText(m_medianen);
    låda.txtÖvre.SetText(m_övre);
    låda.txtHögsta.SetText(Text1(m_antalTal).Text());
    låda.txtDiagramRubrik.SetText(txtDiagramRubrik.Text());
    LådagramFrånStamblad() = true;
    Layout().FrånRitverktyg = false;
    Unload();
}

void frmStambladsdiagram::RensaVerktyget() {
    for (int i = 1; i <= kStambladsRutor; ++i) {
        Text1(i).SetText(QString());
        Text1(i).SetBackColor(kVit);
    }
    txtAntaldecimaler.SetText(QString());
    txtAntalTal.SetText(QString());
    // Called directly too, so the buttons are disabled even if the boxes were already empty and no
    // text changed.
    VärdenÄndrade();
    for (Etikett* l : {&lblMedianText1, &lblMedianText2, &lblMedianText3, &lblMedianText4, &lblNedreKv1, &lblNedreKv2,
                       &lblNedreKv3, &lblNedreKv4, &lblÖvreKv1, &lblÖvrekv2, &lblÖvrekv3, &lblÖvrekv4})
        l->SetCaption(QString());
    SammaStorlekFörklaringar();
    StambladSorterat() = false;
    pctRuta.Cls();
}

// Sends one number for each box, empty ones included, so positions in the list match the box
// numbers. The heading comes from its entry, not from the box.
void frmStambladsdiagram::RitaDiagram(double BreddIn) {
    // An empty box is the figure's absent marker.
    std::vector<double> värden;
    for (int i = 1; i <= kStambladsRutor; ++i) {
        const QString text = Text1(i).Text();
        const std::optional<Decimaltal> t = LäsDecimaltal(text);
        // Emptiness is tested first, then the text is read as a decimal number, and LäsRittal is
        // the fallback for a text LäsDecimaltal gives no number for.
        värden.push_back(text.isEmpty() ? 100000.0 : t ? t->Värde() : LäsRittal(text));
    }
    UtDiagram().Stambladsdiagram(BreddIn, RitVerktygsVal()[kRubrik], m_antalDecimaler, värden, Sorterade());
}

}  // namespace zok
