/*
 * Runs the common frame of the chart tools and the helpers other drawing windows can share. The
 * constructor ties boxes and buttons to handlers, Form_Load places the controls and puts saved
 * entries back, and typing writes to RitVerktygsVal() at the tool's own indexes. Preview and
 * continue both pass through Godkänn, which checks the joined number boxes before the tool's own
 * Kontrollera. Preview then draws in pctRuta, while continue draws place 2 on the page window;
 * both reach the tool's RitaDiagram through the base class's figure calls.
 */
#include "tools/ritverktyg/diagramverktyg.h"

#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/ritverktygsval.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "output/frmsidor.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "platform/qtyta.h"

#include <algorithm>
#include <cmath>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");

// Depends on FontFaktor, which FormaRitverktygsfönster has computed before the controls are given
// their fonts.
Enkel Storlek(double n) { return Fontstorlek(n) * Metrik().FontFaktor; }
}  // namespace

bool GiltigtMönster(const QString& text) {
    // Returning here also keeps front() from being called on an empty string, which is not
    // allowed.
    if (text.isEmpty()) return true;
    return text.front() >= QLatin1Char('0') && text.front() <= QLatin1Char('9') && RittalInom(text, 0, 7);
}

std::optional<QString> KontrolleraYSkalan(double start, double slut, double minsta, double största) {
    // Negated so that equal ends, and a NaN, count as a scale that does not rise. The checks run
    // from the coarsest fault on: a scale from 0 to 10 with a largest value of 12 passes this one
    // and is stopped by the next.
    if (!(start < slut)) return kSkalanBaklänges;
    if (största > slut || minsta < start) return kStaplarUtanför;
    return KontrolleraSkallängd(start, slut);
}

std::optional<QString> KontrolleraSkallängd(double start, double slut) {
    // Measured against the end largest in size, so negative scales work too: 100000 to 100001
    // needs a length of 1.00001 and is refused, 100000 to 100002 is taken. A scale from 0 to 0
    // would pass, so the check that it rises must be made separately.
    if (slut - start >= 1e-5 * std::max(std::fabs(start), std::fabs(slut))) return std::nullopt;
    return kSkalanFörKort;
}

// Sets up names and handlers, while positions, captions and saved entries wait for Form_Load. The
// handlers may call the tool's virtual methods because they run after the derived object is built;
// a direct call from this constructor would not reach the derived versions.
Diagramverktyg::Diagramverktyg(const QString& namn, const QString& rubriknamn, int verktyg, Index index)
    : Ritverktygsfönster(namn), lblRubrik(*this, rubriknamn), m_verktyg(verktyg), m_index(index) {
    // The order starts at a button, never at an entry box (the boxes empty
    // themselves on getting the focus); the rest from top left.
    SättTabbordning({&cmdHjälp});
    // The names of the entry column, as the labels beside the boxes read.
    Namnge(txtDiagramRubrik, {lblDiagramRubrik});
    Namnge(txtXAxelRubrik, {lblXAxelRubrik});
    Namnge(txtYAxelRubrik, {lblYAxelRubrik});
    Fråga(lblSkrynklaX, {&optxJa, &optXNej});
    Fråga(lblSkrynklaY, {&optYJa, &optYNej});
    Namnge(txtSkalStartY, {lblSkalstartY});
    Namnge(txtSkalSlutY, {lblSkalslutY});
    Namnge(txtStorlek, {lblBildStorlek});
    Namnge(txtUppifrån, {lblUppifrån});
    Namnge(txtHöger, {lblHögerflyttning});
    Namnge(txtInstruktion, {"Anvisning"});
    // Titles are stored as typed, so a comma in them is not turned into a point.
    Koppla(txtDiagramRubrik, m_index.Rubrik, false);
    Koppla(txtXAxelRubrik, m_index.XText, false);
    Koppla(txtYAxelRubrik, m_index.YText, false);
    KopplaTal(txtSkalStartY, m_index.SkalStartY, QStringLiteral("Startvärde på Y-skalan"));
    KopplaTal(txtSkalSlutY, m_index.SkalSlutY, QStringLiteral("Slutvärde på Y-skalan"));
    KopplaTal(txtStorlek, m_index.Storlek, QStringLiteral("Kvadratiska bildens sidlängd (mm)"), -kStörstaRittal,
              kStörstaRittal, {}, false);
    KopplaTal(txtUppifrån, m_index.Uppifrån, QStringLiteral("Avstånd från överkant (mm)"), -kStörstaRittal,
              kStörstaRittal, {}, false);
    KopplaTal(txtHöger, m_index.Höger, QStringLiteral("Avstånd från vänsterkant (mm)"), -kStörstaRittal,
              kStörstaRittal, {}, false);
    // Stores the entry as well as renewing the label, so both follow what is being typed.
    txtStorlek.VidÄndring([this] {
        RitVerktygsVal()[m_index.Storlek] = txtStorlek.Text();
        lblMåtten.SetCaption(Måttrubrik(txtStorlek.Text()));
    });
    optxJa.VidKlick([this] { RitVerktygsVal()[m_index.SkrynklaX] = QStringLiteral("1"); });
    optXNej.VidKlick([this] { RitVerktygsVal()[m_index.SkrynklaX] = QStringLiteral("0"); });
    optYJa.VidKlick([this] { RitVerktygsVal()[m_index.SkrynklaY] = QStringLiteral("1"); });
    optYNej.VidKlick([this] { RitVerktygsVal()[m_index.SkrynklaY] = QStringLiteral("0"); });

    cmdFörhandsgranska.VidKlick([this] { Förhandsgranska(); });
    cmdFortsätta.VidKlick([this] { Fortsätt(); });
    cmdBacka.VidKlick([this] { Backa(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    // The common part leaves the millimetre boxes and the axis-break choices as they are; the tool
    // empties its own boxes afterwards.
    cmdRensa.VidKlick([this] {
        for (Textruta* t : {&txtDiagramRubrik, &txtXAxelRubrik, &txtYAxelRubrik, &txtSkalStartY, &txtSkalSlutY})
            t->SetText(QString());
        RensaVerktyget();
    });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.6, 0.46, Hjälplista()); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.6, 0.46, QStringLiteral("A"), true); });
}

// The handlers hold the box by reference, so it must live as long as they can be called; the boxes
// joined in the constructor are members of the window.
void Diagramverktyg::Koppla(Textruta& ruta, int index, bool tal) {
    ruta.VidFokus([&ruta] { ruta.SetText(QString()); });
    ruta.VidÄndring([&ruta, index, tal] {
        RitVerktygsVal()[index] = tal ? KommaTillpunkt(ruta.Text()) : ruta.Text();
    });
}

void Talrutor::Koppla(Textruta& ruta, int index, const QString& rubrik, double minst, double störst,
                      std::function<void()> lämnad, bool somPunkt) {
    // Held through a pointer because the handlers below keep a reference to the Talruta. Were it
    // stored directly in the vector, a later Koppla could move it and leave those references
    // dangling.
    m_rutor.push_back(std::make_unique<Talruta>(Talruta{&ruta, index, rubrik, minst, störst, QString()}));
    Talruta& t = *m_rutor.back();
    ruta.VidFokus([&t] {
        // The old text must be saved before the box is emptied, as it is what a refusal puts back.
        t.förra = t.ruta->Text();
        t.ruta->SetText(QString());
    });
    ruta.VidÄndring([&t, somPunkt] {
        RitVerktygsVal()[t.index] = somPunkt ? KommaTillpunkt(t.ruta->Text()) : t.ruta->Text();
    });
    ruta.VidFokusUt([&t, lämnad = std::move(lämnad)] {
        // A copy, taken before the old text is put back, so the message can tell what was typed.
        const QString text = t.ruta->Text();
        if (!RittalInom(text, t.minst, t.störst)) {
            t.ruta->SetText(t.förra);
            Dialog().Pip();
            Dialog().Meddelande(RittalFel(text, t.rubrik, t.minst, t.störst), Knappar::OK, kTalrutaRubrik);
            return;
        }
        // Reached for an accepted number alone; a refusal has returned above.
        if (lämnad) lämnad();
    });
}

// Judges the stored entries, not the boxes, in the order they were joined. The box's text is used
// for the wording of the refusal.
std::optional<QString> Talrutor::Kontrollera() const {
    for (const auto& t : m_rutor)
        if (!RittalInom(RitVerktygsVal()[t->index], t->minst, t->störst))
            return RittalFel(t->ruta->Text(), t->rubrik, t->minst, t->störst);
    return std::nullopt;
}

void Diagramverktyg::KopplaTal(Textruta& ruta, int index, const QString& rubrik, double minst, double störst,
                               std::function<void()> lämnad, bool somPunkt) {
    // Joining through m_talrutor is what makes Godkänn check the box later.
    m_talrutor.Koppla(ruta, index, rubrik, minst, störst, std::move(lämnad), somPunkt);
}

// With 5, empty, 7 in boxes 1 to 3, box 2 is given a 0. With 5, 7, empty, box 3 is left alone,
// because no filled box follows it.
void Diagramverktyg::KrävNolla(Kontrollfält<Textruta>& värden, int k) {
    if (!värden(k).Text().isEmpty()) return;
    // Stays 0 when no box is filled, and then no k from 0 up asks for a zero.
    int sista = 0;
    for (int j = värden.LBound(); j <= värden.UBound(); ++j)
        if (!värden(j).Text().isEmpty()) sista = j;
    if (k >= sista) return;
    Dialog().Pip();
    Dialog().Meddelande(kMenarDuNoll, Knappar::OK, kMenarDuNollRubrik);
    värden(k).SetText(QStringLiteral("0"));
}

// The caller owns förra, which must outlive the handlers. Unlike Koppla, this stores nothing in
// RitVerktygsVal(); that is up to the tool.
void Diagramverktyg::KopplaMönster(Textruta& ruta, QString& förra) {
    ruta.VidFokus([&ruta, &förra] {
        förra = ruta.Text();
        ruta.SetText(QString());
    });
    ruta.VidFokusUt([&ruta, &förra] {
        // Empty text passes, so a box that is entered and left again without typing stays empty
        // and does not get its old pattern back.
        if (GiltigtMönster(ruta.Text())) return;
        ruta.SetText(förra);
        Dialog().Pip();
        Dialog().Meddelande(kMönsterFel, Knappar::OK, kMönsterFelRubrik);
    });
}

void Diagramverktyg::PlaceraRad(Etikett& l, Kontroll& k, double topp, const QString& text, double boxBredd) {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    // The label ends 0.01 W before the box: with the default columns it is 0.37 - 0.12 - 0.01 =
    // 0.24 W wide.
    l.Move(m_etikettX * W, topp * H, (m_rutaX - m_etikettX - 0.01) * W, 0.035 * H);
    l.SetFont(kArial, Storlek(24));
    l.SetCaption(text);
    l.SetForeColor(kBlå);
    k.Move(m_rutaX * W, topp * H, boxBredd * W, 0.035 * H);
    k.SetFont(kArial, Storlek(27));
}

void Diagramverktyg::PlaceraRad(Etikett& l, Ram& ram, Alternativ& ja, Alternativ& nej, double topp,
                                const QString& text, double ramTopp, double ramHöjd) {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    // Gives the frame its place and its width of 0.15 W; the top and height it sets are replaced
    // just below.
    PlaceraRad(l, ram, topp, text, 0.15);
    ram.SetTop(topp * H - ramTopp * H);
    ram.SetHeight(ramHöjd * H);
    ram.SetCaption(QString());
    // The options 0.03 H high, as far below the frame's top as the frame
    // reaches below them (0.01 H in the full band).
    const double valTopp = std::min(0.01, (ramHöjd - 0.03) / 2);
    // Positions count from the frame's corner. The default height of 0.045 gives a top of 0.0075
    // H, and 0.05 or more stops at 0.01 H. A frame lower than 0.03 would push the options above
    // its top edge.
    ja.Move(0.01 * W, valTopp * H, 0.06 * W, 0.03 * H);
    ja.SetCaption(QStringLiteral("Ja"));
    nej.Move(0.08 * W, valTopp * H, 0.06 * W, 0.03 * H);
    nej.SetCaption(QStringLiteral("Nej"));
}

void Diagramverktyg::Form_Load() {
    // Must come first: it computes the window measures and the font factor that the placing below
    // is built on.
    FormaRitverktygsfönster(*this, Fönstertitel());
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;

    FormaHuvudrubrik(lblRubrik, Rubriktext(), 0.05 * W, 0.02 * H, 0.24 * W, 0.06 * H);
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.015, kArial);
    txtInstruktion.Move(0.3 * W, 0.049 * H, 0.3 * W, 0.09 * H);
    txtInstruktion.SetFont(kArial, Storlek(20));
    txtInstruktion.SetBackColor(m.LjusgulFärg);
    txtInstruktion.SetText(QStringLiteral("Klicka på förhandsgranska. Experimentera ") +
                           QStringLiteral(" en stund så förstår du strax hur allt fungerar. "));
    txtInstruktion.SetLocked(true);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.1, 0.63, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.1, 0.8, 0.15);
    PlaceraKnapp(cmdRensa, QStringLiteral("Rensa alla rutor"), 0.8, 0.47, 0.15);
    PlaceraKnapp(cmdFörhandsgranska, QStringLiteral("Förhandsgranska"), 0.8, 0.635, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätta"), 0.8, 0.8, 0.15);

    // The preview: square, its side its height.
    pctRuta.Move(0.65 * W, 0.2 * H, 0.35 * H, 0.35 * H);
    pctRuta.SetBackColor(Färg{255, 255, 255});
    m_sida = CInt(pctRuta.Height());
    m_vänster = CInt(pctRuta.Left());
    m_höger = Plus16(m_vänster, m_sida);
    // The line lies 0.03 H below the preview and the strip starts 0.01 H below it, 0.04 H high, so
    // the line runs through the strip's middle.
    m_måttlinje = CInt(pctRuta.Top() + pctRuta.Height() + 0.03 * H);
    pctMåttlinje.Move(m_vänster, pctRuta.Top() + pctRuta.Height() + 0.01 * H, m_sida, 0.04 * H);
    // The arrow and its label stay hidden until a preview has been drawn.
    pctMåttlinje.SetVisible(false);
    lblMåtten.SetVisible(false);

    // Without a box the row is a heading and may be wider; with one, the label ends at 0.86 W,
    // just before the box at 0.87 W.
    auto Block = [&](Etikett& l, Textruta* t, double topp, const QString& text) {
        l.Move(0.64 * W, topp * H, t ? 0.22 * W : 0.3 * W, 0.035 * H);
        l.SetFont(kArial, Storlek(t ? 22 : 23));
        l.SetCaption(text);
        l.SetForeColor(kBlå);
        if (t) {
            t->Move(0.87 * W, topp * H, 0.04 * W, 0.035 * H);
            t->SetFont(kArial, Storlek(27));
        }
    };
    Block(lblRubrikMåttUtskrift, nullptr, 0.62, QStringLiteral("Mått vid utskrift på A4-papper"));
    Block(lblBildStorlek, &txtStorlek, 0.66, QStringLiteral("Kvadratiska bildens sidlängd (mm)"));
    Block(lblUppifrån, &txtUppifrån, 0.7, QStringLiteral("Avstånd från överkant (mm)"));
    Block(lblHögerflyttning, &txtHöger, 0.74, QStringLiteral("Avstånd från vänsterkant (mm)"));

    const Ritverktygsval& e = RitVerktygsVal();
    // Filling the boxes from the entries is what lets a re-created window stand as the earlier one
    // did.
    txtStorlek.SetText(e[m_index.Storlek]);
    txtUppifrån.SetText(e[m_index.Uppifrån]);
    txtHöger.SetText(e[m_index.Höger]);
    lblMåtten.SetCaption(Måttrubrik(e[m_index.Storlek]));
    // Runs last, so the tool finds the measures and the common controls ready and can adjust them.
    LaddaVerktyget();
}

QString Diagramverktyg::Vägransrubrik() const { return kMåttRubrik; }

// The check runs first: a tool may choose the title while checking.
bool Diagramverktyg::Godkänn() {
    // A number out of range ends the check here, so the tool's own Kontrollera is not run on it.
    if (const std::optional<QString> fel = m_talrutor.Kontrollera()) return GodkännEllerMeddela(fel, kTalrutaRubrik);
    const std::optional<QString> fel = Kontrollera();
    return GodkännEllerMeddela(fel, Vägransrubrik());
}

// Nothing is drawn, and the earlier preview is left standing, unless both the side and the entries
// are accepted.
void Diagramverktyg::Förhandsgranska() {
    if (!GodkännEllerMeddela(KontrolleraFörhandsstorlek(txtStorlek.Text()))) return;
    if (!Godkänn()) return;
    Layout().Linjefaktor = 1;
    RitaFörhandsbilden(pctRuta);
    RitaMåttlinjen();
    // Rounded to whole millimetres, halves to the even number in the default rounding mode, so
    // 82.5 becomes 82. The label below shows this stored value, not the typed text.
    RitStorlekMm() = static_cast<Enkel>(std::nearbyint(LäsRittal(txtStorlek.Text())));
    const Skärmmetrik& m = Metrik();
    lblMåtten.SetFont(kArial, Storlek(20));
    // Over the middle of the line, so the printed size reads inside it.
    lblMåtten.Move(m_vänster + m_sida / 5.0, m_måttlinje - 0.015 * m.FönsterHöjd, 0.6 * m_sida,
                   0.03 * m.FönsterHöjd);
    lblMåtten.SetCaption(QStringLiteral("  ") + TalTillSträng(RitStorlekMm(), 0) + QStringLiteral(" mm vid utskrift  "));
    lblMåtten.SetVisible(true);
}

void Diagramverktyg::RitaMåttlinjen() {
    RitaMåttpilen(pctMåttlinje, m_måttlinje, m_sida);
    SättUt(&pctMåttlinje.Bild());
}

void RitaMåttpilen(Bildruta& remsa, double linjeY, double sida) {
    // The line with an arrowhead at each end pointing outwards.
    const Skärmmetrik& m = Metrik();
    remsa.SetVisible(true);
    remsa.Cls();
    Yta& y = remsa.Bild();
    y.SetDrawWidth(1);
    // linjeY is counted from the window's top, but drawing in the strip counts from the strip's
    // own.
    const double yl = linjeY - remsa.Top();
    const double dx = CLng(0.01 * m.FönsterBredd), dy = CLng(0.005 * m.FönsterHöjd);
    // Stops 15 twips short of sida, so the right-hand tip falls inside a strip that is sida wide.
    const double x1 = 0, x2 = sida - 15;
    const Färg svart{0, 0, 0};
    y.Line(x1, yl, x2, yl, svart);
    // One pass draws the upper stroke of both arrowheads, the other the lower.
    for (double t : {-dy, dy}) {
        y.Line(x1, yl, x1 + dx, yl + t, svart);
        y.Line(x2, yl, x2 - dx, yl + t, svart);
    }
}

void Diagramverktyg::Fortsätt() {
    if (!Godkänn()) return;
    // The printed size and place are checked in there; when refused, this window stays open with
    // its entries.
    if (!VisaPåSidfönstret(*this, m_verktyg, txtStorlek.Text(), txtUppifrån.Text(), txtHöger.Text())) return;
    if (!StannarÖppet()) Unload();
}

void Diagramverktyg::Backa() {
    // The entries are emptied after the question is answered with OK; a cancelled return keeps
    // them.
    if (BackaTillVäljaren(*this)) RitVerktygsVal().Töm();
}

std::optional<Ritverktygsfönster::Ritruta> Diagramverktyg::Figurrutan(int Plats) {
    return Ritkvadrat(Plats, txtStorlek.Text(), txtUppifrån.Text(), txtHöger.Text(), pctRuta.Width());
}

// The side alone is passed on. RitaDiagram starts from Ut()'s position, so the corner must have
// been set there beforehand.
void Diagramverktyg::RitaIRutan(int, const Ritruta& ruta) { RitaDiagram(ruta.sida); }

void FormaRitverktygsfönster(Formulär& f, const QString& titel) {
    // Has to run before the window is moved, since it sets the width and height read below.
    BeräknaFyraTredjedelsmått();
    const Skärmmetrik& m = Metrik();
    f.Move(FönsterVänster(), FönsterÖverkant(), m.FönsterBredd, m.FönsterHöjd);
    f.SetCaption(titel + QStringLiteral(" ZOKX version 2023-08-22"));
    BeräknaFontFaktor();
}

bool GodkännEllerMeddela(const std::optional<QString>& fel, const QString& rubrik) {
    if (!fel) return true;
    Dialog().Pip();
    Dialog().Meddelande(*fel, Knappar::OK, rubrik);
    return false;
}

Ritverktygsfönster::Ritruta Ritkvadrat(int Plats, const QString& sidaMm, const QString& uppifrånMm,
                                       const QString& vänsterMm, double förhandssida) {
    if (Plats != 2 && Plats != 3) return Ritverktygsfönster::Förhandsruta(sidaMm, uppifrånMm, vänsterMm, förhandssida);
    // The order changes here: the square takes left, top, side, while the parameters come as side,
    // top, left.
    return {VänsterMmTillTwips(vänsterMm), UppifrånMmTillTwips(uppifrånMm),
            static_cast<double>(SidaMmTillTwips(sidaMm))};
}

bool VisaPåSidfönstret(Ritverktygsfönster& verktyg, int nummer, const QString& sidaMm, const QString& uppifrånMm,
                       const QString& vänsterMm) {
    // Checked before anything is changed, so a refusal leaves the flags and the page window
    // untouched.
    if (!GodkännEllerMeddela(KontrolleraUtskriftsmått(sidaMm, uppifrånMm, vänsterMm))) return false;
    RitVerktygAktivt()[nummer] = true;
    // Set before the page window is loaded, so the flag is already in place while it loads.
    Layout().FrånRitverktyg = true;
    frmSidor& sidor = Fönster<frmSidor>();
    sidor.Load();
    sidor.Show();
    sidor.VisningsYta(false);
    Layout().Linjefaktor = 1;
    // The page window must be loaded and its picture prepared first, since the figure is drawn on
    // it. Place 2 is the one Ritkvadrat sizes from the millimetre boxes.
    verktyg.RitaFiguren(2);
    sidor.EndastRitverktyg();
    return true;
}

bool BackaTillVäljaren(Formulär& verktyg) {
    Dialog().Pip();
    if (Dialog().Meddelande(kFrågaBacka, Knappar::OKAvbryt, kFrågaBackaRubrik) == Svar::Avbryt) return false;
    // The lookup may give nothing; the tool is then still unloaded below and the answer is still
    // true.
    if (Formulär* väljare = FönsterEllerMeddelande(QStringLiteral("frmRitaGeometriochDiagram"))) {
        väljare->Load();
        väljare->Show();
    }
    verktyg.Unload();
    return true;
}

}  // namespace zok
