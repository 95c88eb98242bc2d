/*
 * Shows the exercise types of one topic, previews a random exercise of the type clicked and adds
 * accepted ones to the selection. FyllUppgiftslistan fills the list; a click there generates an
 * exercise into slot 0 and draws it; accepting copies slot 0 to the first slot after the chosen
 * ones and may generate more of the same kind behind it. Slots 1 to AntalValda hold the selection,
 * with topic and number also kept in ValtMoment and ValtNummer. IngenVisadUppgift makes a preview
 * necessary before each acceptance. Going on passes heading and layout defaults to the layout
 * window.
 */
#include "start/frmuppgifter.h"

#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "start/antal.h"
#include "start/forhandsvisning.h"
#include "start/frmformagorna.h"
#include "start/frmmoment.h"
#include "start/frminnehall.h"
#include "start/frmvaljhuvudrakning.h"
#include "core/korvarden.h"
#include "start/layoutvag.h"
#include "start/ram.h"
#include "start/urval.h"
#include "typeset/sidskrivare.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextOption>

#include <algorithm>
#include <vector>

namespace zok {

namespace {

const QString kRad = QStringLiteral("\r\n");
const Färg kSvart{0, 0, 0};
const Färg kMörkröd{128, 0, 0};
const QString kArial = QStringLiteral("Arial");

// The cast is unchecked, so this may be used only for a text box whose widget is a QPlainTextEdit,
// that is a box of several lines. The alignment is set as the document's default option, so it
// holds for the whole text and not just for one paragraph.
void Centrera(Textruta& t) {
    auto* e = static_cast<QPlainTextEdit*>(t.Widget());
    QTextOption val = e->document()->defaultTextOption();
    val.setAlignment(Qt::AlignHCenter);
    e->document()->setDefaultTextOption(val);
}

// A byte for a list position (a list never has more rows than a byte holds
// here: at most 95 exercise types and their headings).
Byte Radposition(int rad) { return TillByte(std::clamp(rad, 0, 255)); }

}  // namespace

// The singular has a text of its own. The caller asks for the text only when at least one
// duplicate was dropped, so zero never reaches the plural form.
QString DublettText(int borttagna) {
    if (borttagna == 1) return QStringLiteral("ZOKX har tagit bort en dublett ");
    return Txt(QStringLiteral("ZOKX har tagit bort "), borttagna, QStringLiteral(" dubletter "));
}

// Two exercises are duplicates only when question, answer and both figure parameters agree. The
// same wording with another figure therefore counts as a new exercise. Topic and number are not
// compared, as the caller compares exercises drawn from one and the same type.
bool ÄrDublett(const Uppgiftsplats& ny, const Uppgiftsplats& tidigare) {
    return ny.Svarstext == tidigare.Svarstext && ny.Uppgiftstext == tidigare.Uppgiftstext &&
           ny.FigurParameter == tidigare.FigurParameter && ny.FigurParameterSvar == tidigare.FigurParameterSvar;
}

// Rebuilds the list and the two captions for the given topic. The window is loaded here but not
// shown, which is left to the caller. The captions are set after Load, because Form_Load puts
// sample texts in the same labels.
void FyllUppgiftslistan(Byte moment) {
    const int n = Moment().AntalIMomentet(moment);
    // The header pass uses slots 1..n as the catalogue; the chosen exercises
    // among them get their own headers back once the rows are read.
    struct Huvud {
        Långt version;
        QString rubrik, sökmärken;
        bool miniräknare;
    };
    std::vector<Huvud> sparade;
    // Only slots that are both chosen and within the topic's range need saving. With 5 chosen and
    // 37 types, slots 1 to 5 are saved; with 40 chosen and 37 types, slots 1 to 37, since the
    // header pass leaves the rest alone.
    const int skyddade = std::min<int>(Valda().AntalValda, n);
    for (int k = 1; k <= skyddade; ++k) {
        const Uppgiftsplats& p = Plats(k);
        // The order of the values must follow the order of the members in Huvud.
        sparade.push_back({p.UppgiftVersion, p.Uppgiftsrubrik, p.Sökmärken, p.MiniräknareTillåten});
    }
    Rubrikpass(moment);
    // The rows must be read between the header pass and the restoring loop. Later, the first slots
    // hold the headers of chosen exercises again, perhaps from other topics.
    const QStringList rader = Uppgiftslistrader(moment);
    for (int k = 1; k <= skyddade; ++k) {
        Uppgiftsplats& p = Plats(k);
        // The vector counts from 0 and the slots from 1, so slot k has its saved header at k - 1.
        const Huvud& h = sparade[static_cast<std::size_t>(k - 1)];
        p.UppgiftVersion = h.version;
        p.Uppgiftsrubrik = h.rubrik;
        p.Sökmärken = h.sökmärken;
        p.MiniräknareTillåten = h.miniräknare;
    }

    frmUppgifter& f = Fönster<frmUppgifter>();
    f.Load();
    f.lstUppgifter.Clear();
    for (const QString& rad : rader) f.lstUppgifter.AddItem(rad);
    f.pctFrågan.Cls();
    Urvalsminne& u = Urvalet();
    // The remembered scroll position may come from a longer list. Position 40 kept from another
    // topic is reset to 0 when this one has 37 types, while position 20 is kept.
    if (u.UppgiftslistaTopIndex >= n) u.UppgiftslistaTopIndex = 0;
    f.lstUppgifter.SetTopIndex(u.UppgiftslistaTopIndex);
    f.lblMoment.SetCaption(Txt(QStringLiteral("Nr "), moment, QStringLiteral(" "), Moment().Momentnamn(moment)));
    f.lblAntalUppgifter.SetCaption(Txt(QStringLiteral("Totalt "), n, QStringLiteral(" uppgifter ")));
}

// Names the input boxes and connects the handlers; positions, fonts and texts wait for Form_Load.
frmUppgifter::frmUppgifter() : Formulär(QStringLiteral("frmUppgifter")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtMiniraknare, {Namndel{&lblMini, &lblUppgift}});
    Namnge(txtsg(1), {lblSG(1), lblSvarighetsgrad});
    Namnge(txtsg(2), {lblSG(2), lblSvarighetsgrad});
    Namnge(txtsg(3), {lblSG(3), lblSvarighetsgrad});
    Namnge(txtsg(4), {lblSG(4), lblSvarighetsgrad});
    Namnge(txtsg(5), {lblSG(5), lblSvarighetsgrad});
    Namnge(txtsg(6), {lblSG(6), lblSvarighetsgrad});
    Namnge(txtsg(7), {lblSG(7), lblSvarighetsgrad});
    Namnge(txtsg(8), {lblSG(8), lblSvarighetsgrad});
    Namnge(txtsg(9), {lblSG(9), lblSvarighetsgrad});
    Namnge(txtsg(10), {lblSG(10), lblSvarighetsgrad});
    Namnge(txtsg(11), {lblSG(11), lblSvarighetsgrad});
    // The type boxes count from 0 but share the row labels that count from 1, so box j is named by
    // label j + 1. The column label Typ tells them apart from the difficulty boxes on the same
    // row.
    Namnge(txtTyp(0), {lblSG(1), lblTyper});
    Namnge(txtTyp(1), {lblSG(2), lblTyper});
    Namnge(txtTyp(2), {lblSG(3), lblTyper});
    Namnge(txtTyp(3), {lblSG(4), lblTyper});
    Namnge(txtTyp(4), {lblSG(5), lblTyper});
    Namnge(txtTyp(5), {lblSG(6), lblTyper});
    Namnge(txtTyp(6), {lblSG(7), lblTyper});
    Namnge(txtTyp(7), {lblSG(8), lblTyper});
    Namnge(txtTyp(8), {lblSG(9), lblTyper});
    Namnge(txtTyp(9), {lblSG(10), lblTyper});
    Namnge(txtTyp(10), {lblSG(11), lblTyper});
    Namnge(lstUppgifter, {lblLista});
    Namnge(Demotext1, {"Anvisning"});
    // The hints shown once an exercise is chosen, by what they tell.
    Namnge(Demotext4, {"Anvisning om att acceptera"});
    Namnge(Demotext3, {"Anvisning om slumpningen"});
    Namnge(txtAntal, {Namndel{&lblAntal, &lblAntal2, &lblAntal3}});
    Namnge(txtTotaltAntal, {lblTotaltAntal1});
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.03, 0.46, QStringLiteral("2£3£8£12£13£14£16£19£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.03, 0.46, QStringLiteral("A"), true); });
    cmdAvsluta3.VidKlick([] { FrågaOmAvslut(); });
    cmdBacka3.VidKlick([this] { cmdBacka3_Click(); });
    cmdTöm.VidKlick([this] { cmdTöm_Click(); });
    cmdFortsätta3.VidKlick([this] { cmdFortsätta3_Click(); });
    cmdAcceptera.VidKlick([this] { cmdAcceptera_Click(); });
    lstUppgifter.VidKlick([this] { lstUppgifter_Click(); });
    txtAntal.VidFokus([this] { txtAntal.SetText(QStringLiteral(" ")); });
    // ÖnskatAntal follows the text of the box through this handler. cmdAcceptera_Click uses the
    // number kept here and does not convert the text again.
    txtAntal.VidÄndring([this] { ÖnskatAntal = TypatHeltal(txtAntal.Text()); });
    // The position in this array is the number handed on to VisaFörmåga. The caption table in
    // Form_Load has the same order, and the two must be changed together.
    Knapp* förmågor[] = {&CmdBegrepp,    &CmdproCedur,      &CmdProblem, &CmdModellering,
                         &CmdResonemang, &cmdKommunikation, &cmdRelevans};
    // The handler captures k by value, as it runs long after the loop has ended and must keep its
    // own number.
    for (int k = 0; k < 7; ++k) förmågor[k]->VidKlick([this, k] { Förmåga(k); });
}

// Lays the window out from the measured window size: nearly all positions and sizes are fractions
// of width W and height H. Vertical positions depend on each other through the fractions, so
// moving one control means checking its neighbours.
void frmUppgifter::Form_Load() {
    FrånHuvudräkning = false;
    LjusgrönFärg = RGB(240, 255, 240);
    TillämpaRam(*this, QStringLiteral("Välj uppgifter "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    const double FF = m.FontFaktor;
    auto Storlek = [FF](double d) { return static_cast<double>(Fontstorlek(d)) * FF; };
    const double standard = m.FontStandard;

    // Headings, help and navigation
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.03, kArial);
    PlaceraKnapp(cmdAvsluta3, QStringLiteral("Avsluta programmet"), 0.03, 0.65, 0.13);
    FormaHuvudrubrik(lblVäljUppgifter, QStringLiteral("Här väljer du  uppgifter "), 0.44 * W, 0.06 * H, 0.6 * W,
                     0.05 * H);
    LblKlickaSkolverket.Move(0.39 * W, 0.125 * H, 0.6 * W, 0.03 * H);
    LblKlickaSkolverket.SetCaption(QStringLiteral(" <<<< Klicka om du vill se skolverkets kriterier "));
    LblKlickaSkolverket.SetFont(kArial, Storlek(23));
    LblKlickaSkolverket.SetForeColor(kSvart);
    PlaceraKnapp(cmdBacka3, QStringLiteral("Till föregående meny"), 0.14, 0.8, 0.15);
    lblKomplettera.Move(0.4 * W, 0.18 * H, 0.7 * W, 0.04 * H);
    lblKomplettera.SetCaption(QStringLiteral("Välj föregående om du vill komplettera från annat moment >>>"));
    lblKomplettera.SetFont(kArial, Storlek(23));
    lblKomplettera.SetForeColor(kBlå);
    PlaceraKnapp(cmdTöm, QStringLiteral("Ta bort alla gjorda val"), 0.8, 0.6, 0.15);
    PlaceraKnapp(cmdFortsätta3, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);

    // Type legend and ability buttons
    const char16_t* legend[] = {u"Uppgiftstyper", u"D - Direkt svar räcker  ", u"H - Huvudräkning ",
                                u"E - Enheter, Omvandlingar ", u"T - Terminologi, Definitioner"};
    for (int i = 0; i <= 4; ++i) {
        Etikett& l = lblTyp(i);
        l.Move(0.03 * W, i * H * 0.027 + H * 0.04, 0.15 * W, 0.025 * H);
        l.SetCaption(QString::fromUtf16(legend[i]));
        l.SetFont(kArial, Storlek(i == 0 ? 21 : 20));
        l.SetForeColor(i == 0 ? kBlå : kSvart);
    }
    // Start and step are rounded to whole units before they are multiplied, which gives the seven
    // buttons an even spacing. Seven steps of 0.025 H from 0.04 H end at about 0.215 H, just above
    // the description box.
    const Långt a = CLng(H * 0.04), b = CLng(H * 0.025);
    const struct {
        Knapp& knapp;
        const char16_t* text;
    } förmågor[] = {
        {CmdBegrepp, u" B - Begreppsförmåga        "},
        {CmdproCedur, u" C - proCedurförmåga        "},
        {CmdProblem, u" P - Problemlösningsförmåga          "},
        {CmdModellering, u" M - Modelleringsförmåga    "},
        {CmdResonemang, u" R - Resonemangsförmåga "},
        {cmdKommunikation, u"K - Kommunikationsförmåga "},
        {cmdRelevans, u" V - releVansförmåga       "},
    };
    for (int k = 0; k < 7; ++k) {
        Knapp& knapp = förmågor[k].knapp;
        knapp.Move(0.185 * W, a + k * b, 0.2 * W, 0.025 * H);
        knapp.SetCaption(QString::fromUtf16(förmågor[k].text));
        knapp.SetFont(kArial, standard * 0.8);
    }

    // Description and preview
    auto Etikettera = [&](Etikett& l, const QString& text, double v, double t, double br, double hö, double d,
                          Färg färg) {
        l.Move(v * W, t * H, br * W, hö * H);
        l.SetCaption(text);
        l.SetFont(kArial, Storlek(d));
        l.SetForeColor(färg);
    };
    auto Bild = [&](Bildruta& p, double v, double t, double br, double hö, double d) {
        p.Move(v * W, t * H, br * W, hö * H);
        p.SetFont(kArial, Storlek(d));
        p.SetBackColor(QBColor(15));
    };
    Etikettera(lblBeskrivning, QStringLiteral("Beskrivning av uppgiften"), 0.045, 0.182, 0.2, 0.027, 21, kBlå);
    // Under the last ability button (down to 0.215 H).
    Bild(pctBeskrivningen, 0.04, 0.216, 0.38, 0.078, 15);
    Etikettera(lblFråga, QStringLiteral("Exempel på slumpad uppgift"), 0.05, 0.3, 0.2, 0.03, 21, kBlå);
    Etikettera(lblSvar, QStringLiteral("Lösning ofta med extra förklaringar"), 0.235, 0.3, 0.23, 0.03, 21, kBlå);
    Bild(pctFrågan, 0.04, 0.325, 0.18, 0.47, 16);
    // Above the check box at its foot (from 0.787 H).
    Bild(pctSvaret, 0.24, 0.325, 0.18, 0.46, 16);
    chkVisaBaraSvarHär.Move(0.255 * W, 0.787 * H, 0.145 * W, 0.03 * H);
    chkVisaBaraSvarHär.SetCaption(QStringLiteral("Visa bara svar här uppe"));
    chkVisaBaraSvarHär.SetFont(kArial, Storlek(20));
    chkVisaBaraSvarHär.SetForeColor(kBlå);

    // Calculator flag, difficulty by level and type letters
    Etikettera(lblMini, QStringLiteral("Miniräknar- "), 0.45, 0.218, 0.08, 0.04, 21, kBlå);
    Etikettera(lblUppgift, QStringLiteral("  uppgift "), 0.45, 0.24, 0.06, 0.04, 21, kBlå);
    txtMiniraknare.Move(0.45 * W, 0.27 * H, 0.06 * W, 0.03 * H);
    txtMiniraknare.SetFont(kArial, Storlek(21));
    Etikettera(lblSvarighetsgrad, QStringLiteral("Svårighetsgrad"), 0.425, 0.32, 0.1, 0.03, 21, kBlå);
    Etikettera(lblTyper, QStringLiteral("Typ"), 0.51, 0.339, 0.03, 0.027, 21, kBlå);

    // Frame and its contents
    fraUppgift.Move(0.55 * W, 0.23 * H, 0.4 * W, 0.56 * H);
    fraUppgift.SetCaption(QStringLiteral("Uppgifter på momentet:"));
    fraUppgift.SetFont(kArial, Storlek(21));
    fraUppgift.SetForeColor(kBlå);
    // This text and the count below are samples that FyllUppgiftslistan replaces with the topic's
    // name and number of types.
    Etikettera(lblMoment, QStringLiteral("Andragradsekvationer"), 0.02, 0.038, 0.3, 0.04, 22, kMörkröd);
    Etikettera(lblAntalUppgifter, QStringLiteral("(37 uppgifter)"), 0.02, 0.069, 0.3, 0.03, 22, kMörkröd);
    Etikettera(lblLista, QStringLiteral("Klicka på den uppgift du vill se"), 0.02, 0.1, 0.3, 0.03, 21, kBlå);
    lstUppgifter.Move(0.01 * W, 0.135 * H, 0.252 * W, 0.37 * H);
    lstUppgifter.SetFont(kArial, Storlek(20));
    Demotext1.Move(0.265 * W, 0.02 * H, 0.13 * W, 0.2 * H);
    Demotext1.SetFont(kArial, H / 1300);
    Demotext1.SetBackColor(m.LjusgulFärg);
    Demotext1.SetText(kRad + QStringLiteral("Varje gång du klickar på ") + QStringLiteral("en typuppgift ") +
                      QStringLiteral("slumpas och visas ") + QStringLiteral("till vänster en uppgift ") +
                      QStringLiteral("av den typ du klickar på. "));
    Demotext1.SetVisible(true);
    Centrera(Demotext1);
    Etikettera(lblAntal, QStringLiteral("Önskat antal av den"), 0.27, 0.24, 0.12, 0.1, 20, kBlå);
    Etikettera(lblAntal2, QStringLiteral("markerade uppgiften"), 0.27, 0.27, 0.12, 0.1, 20, kBlå);
    Etikettera(lblAntal3, QStringLiteral("och liknande "), 0.27, 0.3, 0.12, 0.1, 20, kBlå);
    txtAntal.Move(0.3 * W, 0.34 * H, 0.05 * W, 0.027 * H);
    txtAntal.SetFont(kArial, Storlek(25));
    txtAntal.SetForeColor(kSvart);
    cmdAcceptera.Move(0.27 * W, 0.4 * H, 0.12 * W, 0.08 * H);
    cmdAcceptera.SetCaption(QStringLiteral("Acceptera"));
    cmdAcceptera.SetFont(kArial, standard);
    // Under the list (down to 0.505 H), inside the frame (0.56 H high).
    Demotext4.Move(0.0121 * W, 0.507 * H, 0.252 * W, 0.05 * H);
    Demotext4.SetFont(kArial, H / 1300);
    Demotext4.SetBackColor(m.LjusgulFärg);
    Demotext4.SetText(QStringLiteral("  Acceptera den visade uppgiften eller välj först att det slumpas fler liknande,  ") +
                      QStringLiteral("som då lagras och visas i utskriftsmenyn. "));
    Demotext4.SetVisible(false);
    Centrera(Demotext4);

    // Count line and bottom instruction
    Etikettera(lblTotaltAntal1, QStringLiteral("Du har valt totalt "), 0.31, 0.814, 0.23, 0.06, 26, kBlå);
    txtTotaltAntal.Move(0.45 * W, 0.813 * H, 0.04 * W, 0.04 * H);
    txtTotaltAntal.SetFont(kArial, Storlek(28));
    // Alignment is set on the Qt widget itself. The cast requires this box to stay a single-line
    // QLineEdit; Centrera casts to the other kind.
    static_cast<QLineEdit*>(txtTotaltAntal.Widget())->setAlignment(Qt::AlignRight);
    Etikettera(lblTotaltAntal2, QStringLiteral("uppgifter "), 0.5, 0.814, 0.25, 0.06, 26, kBlå);
    // Under the count's box (down to 0.853 H).
    Demotext3.Move(0.02 * W, 0.855 * H, 0.5 * W, 0.05 * H);
    Demotext3.SetFont(kArial, H / 1300);
    Demotext3.SetBackColor(m.LjusgulFärg);
    Demotext3.SetText(QStringLiteral("   ZOK är ingen databas. Vid nytt klick på samma uppgift slumpas en ny av samma typ. ") +
                      kRad +
                      QStringLiteral("        Figurer, diagram, grafer,... anpassar sig alltid till de slumpade värdena. "));
    Demotext3.SetVisible(false);
    Centrera(Demotext3);

    // The count and the clear button
    txtTotaltAntal.SetText(Txt(Valda().AntalValda));
    cmdTöm.SetEnabled(Valda().AntalValda > 0);

    Layout().Typsnitt = QStringLiteral("Arial");
    // Nothing has been previewed in the newly loaded window, so accepting is refused until a row
    // has been clicked.
    IngenVisadUppgift = true;

    // The difficulty column, then the type-letter column
    const char16_t* nivåer[] = {u" L åk3", u"M åk6", u"H åk9", u" 1a", u" 1b", u" 1c",
                                u" 2a",    u" 2b",   u" 2c",   u" 3b", u" 3c"};
    for (int i = 1; i <= 11; ++i) txtsg(i).SetText(QString());
    // Extra space separates the groups of levels: rows 1 to 3, 4 to 6, 7 to 9 and 10 to 11. Row 4
    // gets 0.12 H + 0.33 H + 0.02 H = 0.47 H, where row 3 lies at 0.42 H.
    const Långt gap[] = {0, CLng(H * 0.02), CLng(H * 0.04), CLng(H * 0.06)};
    for (int i = 1; i <= 11; ++i) {
        const Långt G = gap[i <= 3 ? 0 : i <= 6 ? 1 : i <= 9 ? 2 : 3];
        const double T = i * 0.03 * H + H * 0.33 + G;
        Etikett& l = lblSG(i);
        if (i <= 3)
            l.Move(0.425 * W, T, 0.06 * W, 0.025 * H);
        else
            l.Move(0.44 * W, T, 0.03 * W, 0.025 * H);
        l.SetCaption(QString::fromUtf16(nivåer[i - 1]));
        l.SetFont(kArial, Storlek(21));
        l.SetForeColor(kBlå);
        Textruta& t = txtsg(i);
        t.Move(0.47 * W, T, 0.015 * W, 0.024 * H);
        t.SetFont(kArial, Storlek(20));
    }
    // The type boxes are spaced evenly, without the group gaps of the difficulty column. The step
    // is 0.095 times 0.366 H, about 0.035 H, so the last box lies near 0.713 H and the first at
    // 0.365 H.
    const Långt c = CLng(H * 0.366);
    for (int j = 0; j <= 10; ++j) {
        Textruta& t = txtTyp(j);
        t.Move(0.515 * W, j * 0.095 * c + H * 0.365, 0.017 * W, 0.023 * H);
        t.SetFont(kArial, Storlek(20));
        t.SetText(QString());
        t.SetVisible(true);
    }
    // Entering the window ends a contents listing's mode: the exercises
    // previewed and accepted here are exercises.
    LämnaInnehållsläget();
}

// Empties the previous preview first, then generates and draws a new exercise of the clicked type.
// The same row gives a new draw on a new click.
void frmUppgifter::lstUppgifter_Click() {
    pctFrågan.Cls();
    pctSvaret.Cls();
    pctBeskrivningen.Cls();
    for (int i = 1; i <= 11; ++i) txtsg(i).SetText(QString());
    for (int j = 0; j <= 10; ++j) txtTyp(j).SetText(QString());
    txtMiniraknare.SetText(QString());
    txtAntal.SetText(QStringLiteral("  1"));

    const QString rad = lstUppgifter.Text();
    // The row's number is read from its first two characters: "7." is cut to 7 and "12" is kept
    // whole. An empty row or one beginning with a space carries no number, and the click then ends
    // with the boxes cleared.
    QString början = rad.left(2);
    if (början.isEmpty() || början[0] == QLatin1Char(' ')) return;
    if (början.size() == 2 && början[1] == QLatin1Char('.')) början = början.left(1);
    const Byte nummer = CByte(LäsTal(början));
    // Slot 0 is the preview's place, outside the selection, so previewing leaves the chosen
    // exercises as they are.
    Plats(0).Uppgiftsnummer = nummer;

    Demotext3.SetVisible(true);
    Demotext4.SetVisible(true);

    const Byte moment = Sidor().AktuelltMoment;
    // The exercise has to be generated before the calculator flag, the drawing and the search tags
    // are taken from slot 0 below.
    GenereraFörhandsvisning(moment, nummer);
    IngenVisadUppgift = false;
    txtMiniraknare.SetText(Plats(0).MiniräknareTillåten ? kJaMiniräknare : kNejMiniräknare);

    const Skärmmetrik& m = Metrik();
    RitaFörhandsvisning(pctBeskrivningen.Bild(), pctFrågan.Bild(), pctSvaret.Bild(),
                        chkVisaBaraSvarHär.Value() != 0, Förhandsmått{m.FontFaktor, m.Skärmskala});

    // The tags are split into difficulty texts, indexed 1 to 11, and type letters, indexed 0 to
    // 10, matching the boxes. Empty letters can be skipped because the type boxes were cleared at
    // the start.
    const Märkesvisning märken = VisaSökmärken(Plats(0).Sökmärken);
    for (int i = 1; i <= 11; ++i) txtsg(i).SetText(märken.svårighet[static_cast<std::size_t>(i)]);
    for (int j = 0; j <= 10; ++j)
        if (!märken.typ[static_cast<std::size_t>(j)].isEmpty()) txtTyp(j).SetText(märken.typ[static_cast<std::size_t>(j)]);
}

// Tests first and changes nothing until they have passed: a preview must exist, the box must hold
// a whole number, and the wished count must be acceptable beside the number already chosen. Each
// refusal beeps, tells why and leaves the selection untouched.
void frmUppgifter::cmdAcceptera_Click() {
    if (IngenVisadUppgift) {
        Dialog().Pip();
        Dialog().Meddelande(kKlickaFörst);
        return;
    }
    Urval& v = Valda();
    // The text is tested before the count, since ÖnskatAntal was converted from that text and
    // means nothing if it is not a number.
    if (const auto inteTal = IckeTalIRutorna({&txtAntal}, kHeltal)) {
        Dialog().Pip();
        Dialog().Meddelande(*inteTal);
        return;
    }
    if (const auto vägran = PrövaÖnskatAntal(ÖnskatAntal, v.AntalValda)) {
        Dialog().Pip();
        Dialog().Meddelande(*vägran);
        return;
    }

    // This is a reference to slot 0, not a copy. The loop below goes on reading topic and number
    // from it, so slot 0 must keep the previewed exercise until the loop is done.
    const Uppgiftsplats& visad = Plats(0);
    const Byte A = TillByte(v.AntalValda + 1);
    v.AntalValda = A;
    // The previewed exercise itself becomes the first one accepted, so the user gets exactly what
    // was shown. Only the further ones are drawn anew.
    KopieraUppgift(visad, Plats(A));
    v.ValtMoment(A) = visad.Uppgiftsmoment;
    v.ValtNummer(A) = visad.Uppgiftsnummer;

    // One preview can be accepted once. A second click on the button without a new click in the
    // list is refused, which keeps the same exercise from being added twice.
    IngenVisadUppgift = true;

    Urvalsminne& u = Urvalet();
    const Byte aktuellt = Sidor().AktuelltMoment;
    // RubrikMoment is 0 before the first acceptance, then the topic's number, and 200 once a
    // second topic is mixed in. From 200 it stays there here, as long as no topic has that number.
    // cmdFortsätta3_Click builds the heading from it.
    if (u.RubrikMoment == 0)
        u.RubrikMoment = aktuellt;
    else if (u.RubrikMoment != aktuellt)
        u.RubrikMoment = 200;

    if (ÖnskatAntal >= 2) {
        const Långt N = ÖnskatAntal;
        // S is the slot being filled and D the number of duplicates. S advances only when the new
        // exercise is kept, so a duplicate is overwritten in the next round.
        int S = A + 1;
        int D = 0;
        // The rounds are fixed at N - 1 and a duplicate is not drawn again, so the user may get
        // fewer than wished. This also guarantees an end for types with few variants.
        for (Långt varv = 1; varv <= N - 1; ++varv) {
            Uppgiftsplats& p = Plats(S);
            p.Uppgiftsmoment = visad.Uppgiftsmoment;
            p.Uppgiftsnummer = visad.Uppgiftsnummer;
            v.ValtMoment(S) = visad.Uppgiftsmoment;
            v.ValtNummer(S) = visad.Uppgiftsnummer;
            KörUppgift(visad.Uppgiftsmoment, visad.Uppgiftsnummer, TillByte(S), false);
            bool dublett = false;
            // The comparison starts at slot A, the accepted preview, and ends before the new one.
            // Exercises accepted at earlier clicks are not compared.
            for (int k = A; k <= S - 1 && !dublett; ++k) dublett = ÄrDublett(p, Plats(k));
            if (dublett)
                ++D;
            else
                ++S;
        }
        if (D >= 1) {
            Dialog().Pip();
            Dialog().Meddelande(DublettText(D));
        }
        // With 4 already chosen and 5 wished, A is 5 and four rounds follow. If one is a
        // duplicate, the count becomes 5 + 5 - 1 - 1 = 8, the last slot kept. A duplicate left in
        // slot 9 by the final round lies outside the selection.
        v.AntalValda = TillByte(A + N - 1 - D);
    }

    const int antal = v.AntalValda;
    // Numbers below 10 get one more leading space than larger ones.
    txtTotaltAntal.SetText(Txt(antal < 10 ? QStringLiteral("  ") : QStringLiteral(" "), antal));
    lblTotaltAntal2.SetCaption(antal == 1 ? QStringLiteral("uppgift ") : QStringLiteral("uppgifter "));
    cmdTöm.SetEnabled(true);
}

// Clears the selection after a yes to the question; any other answer changes nothing. The topic
// window shows the same total in a box of its own, so both are set to 0.
void frmUppgifter::cmdTöm_Click() {
    if (Dialog().Meddelande(kFrågaTaBortVal, Knappar::JaNej) != Svar::Ja) return;
    TömUrvalet();
    txtTotaltAntal.SetText(QStringLiteral("0"));
    Fönster<frmMoment>().txtTotaltAntal.SetText(QStringLiteral("0"));
    cmdTöm.SetEnabled(false);
}

// Goes back to the mental arithmetic menu or to the topic list, depending on FrånHuvudräkning.
// Form_Load sets that flag to false, so it has to be set after this window is loaded.
void frmUppgifter::cmdBacka3_Click() {
    if (FrånHuvudräkning) {
        // The scroll position is read while the list still exists in the loaded window, before
        // Unload.
        Urvalet().UppgiftslistaTopIndex = Radposition(lstUppgifter.TopIndex());
        frmVäljHuvudräkning& meny = Fönster<frmVäljHuvudräkning>();
        meny.Load();
        meny.Show();
        Unload();
        return;
    }
    frmMoment& moment = Fönster<frmMoment>();
    // The topic window is loaded before its controls are set, so that the choices made here stand
    // over its starting values.
    moment.Load();
    moment.txt2.SetText(QString());
    moment.optAutomatiskt.SetValue(false);
    moment.OptVäljSjälv.SetValue(true);
    moment.FyllMomentlistan(Urvalet().MomentlistaTopIndex);
    Urvalet().UppgiftslistaTopIndex = Radposition(lstUppgifter.TopIndex());
    // The selection is kept on the way back, and this flag marks that the user is adding to it
    // from another topic.
    Urvalet().Kompletterar = true;
    moment.Show();
    Unload();
}

// Hands the selection over to the layout window. An empty selection stops with a message and this
// window stays open.
void frmUppgifter::cmdFortsätta3_Click() {
    Kör().BackaVäg += QStringLiteral("u");
    Layout().FrånDiamant = false;
    Layout().GlömDrill();
    if (Valda().AntalValda == 0) {
        Dialog().Pip();
        Dialog().Meddelande(QStringLiteral("Du har inte valt någon uppgift"), Knappar::OK, QStringLiteral("Stopp!"));
        return;
    }
    Urvalet().UppgiftslistaTopIndex = Radposition(lstUppgifter.TopIndex());
    const QString datum = KortDatum().left(10);
    // 200 gives the heading for mixed exercises and a topic number gives that topic's name in
    // lower case, both followed by the date. With 0 the heading already stored in the layout is
    // left as it is.
    const Byte rubrik = Urvalet().RubrikMoment;
    if (rubrik == 200)
        Layout().Huvudrubrik = QStringLiteral("Blandade uppgifter ") + datum;
    else if (rubrik != 0)
        Layout().Huvudrubrik =
            QStringLiteral("Uppgifter på ") + Moment().Momentnamn(rubrik).toLower() + QStringLiteral(" ") + datum;

    namespace lf = layoutfönstret;
    // Heading, columns, type sizes and font are handed over before the layout window is shown.
    // They are set anew at each passage here, so earlier choices of these values do not carry
    // over.
    lf::Huvudrubrik(Layout().Huvudrubrik);
    lf::KolumnerFrågor(QStringLiteral("3"));
    lf::KolumnerSvar(QStringLiteral("4"));
    lf::TypstorlekFrågor(QStringLiteral("10"));
    lf::TypstorlekSvar(QStringLiteral("8"));
    lf::VäljKolumner();
    lf::TimesNewRoman(true);
    // If the layout window does not come up, this one stays open with the selection intact.
    if (!lf::Visa()) return;
    Unload();
}

void frmUppgifter::Förmåga(int k) { VisaFörmåga(k, LjusgrönFärg); }

}  // namespace zok
