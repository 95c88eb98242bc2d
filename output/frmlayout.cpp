/*
 * Runs the window where the teacher sets how the chosen exercises are laid out, and passes the
 * result on to the page window. The constructor ties the controls to their methods, Form_Load
 * fills them from the shared Layout() settings, and the click and focus methods write changes
 * back. A size box can show a mode's default that is not yet a setting; leaving the box or
 * cmdFortsätta4_Click stores it. cmdFortsätta4_Click checks the sizes, fills in the remaining
 * settings and has frmSidor draw page 1, while cmdBacka4_Click uses the Från flags to find the
 * window to return to. The four size fields share the index 0 to 3 across several tables, which
 * must keep the same order.
 */
#include "output/frmlayout.h"

#include "core/dispatcher.h"
#include "core/figurskala.h"
#include "core/formelkod.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/rutetal.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "output/frmfarger.h"
#include "output/frmsidor.h"
#include "output/typat.h"
#include "output/urvalskoppling.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "typeset/sidskrivare.h"

#include <QFontMetricsF>
#include <QStringList>
#include <QWidget>

#include <vector>

namespace zok {

namespace {

const QString kRad = QStringLiteral("\r\n");
const QString kTimes = QStringLiteral("Times New Roman");

// Rows of a guidance box, each ended by a row break.
QString Rader(const QStringList& rader) {
    // An empty entry still gets its row break and so becomes a blank row: the list "a", "", "b"
    // gives a, an empty row, then b.
    QString s;
    for (const QString& r : rader) s += r + kRad;
    return s;
}

QString Demotext1Text() {
    return Rader({QStringLiteral("Bestäm utskriftens utseende "), QStringLiteral("genom att växla mellan denna "),
                  QStringLiteral("meny och nästa, där du kan se "), QStringLiteral("hur utskriften kommer att se ut. "),
                  QString(), QStringLiteral("Huvudrubrik och underrubrik kan tex "), QStringLiteral("vara: "),
                  QString(), QStringLiteral("Diagnos på algebra "), QString(),
                  QStringLiteral("  Namn: ..................... Klass:.........")});
}

QString Demotext2Text() {
    return Rader({QStringLiteral("Efter det du skrivit ut de valda uppgifterna, kan du backa hit "),
                  QStringLiteral("och slumpa om ordningen mellan dem och skriva ut dem igen. "), QString(),
                  QStringLiteral("Försvårar fusk mellan elever som sitter nära varandra. ")});
}

// The comparison is exact, including upper and lower case. Symbol is accepted when typed, although
// FyllTypsnittslistan does not offer it.
bool GodtagetTypsnitt(const QString& namn) {
    return namn == QLatin1String("Times New Roman") || namn == QLatin1String("Arial") ||
           namn == QLatin1String("Comic Sans MS") || namn == QLatin1String("Symbol");
}

// Maps a size field's index to the setting behind it: 0 and 1 are columns, 2 and 3 type sizes, in
// each pair the question sheet before the answer sheet. StorleksfältetsNamn and the field array in
// cmdFortsätta4_Click use the same order, and StorlekUt casts a Storleksfält to this index, so
// they must be changed together. The pointer leads to a Byte, so a caller checks the range before
// storing; 300 would otherwise wrap to 44.
Byte* Inställning(int slag) {
    Layoutinställningar& l = Layout();
    switch (slag) {
    case 0: return &l.AntalKolumnerFrågor;
    case 1: return &l.AntalKolumnerSvar;
    case 2: return &l.TypstorlekFrågor;
    default: return &l.TypstorlekSvar;
    }
}

// Relies on the two column fields coming first in the index order; Störst picks its limit by this
// test and StorlekUt its message and its leading blanks.
bool ÄrKolumner(int slag) { return slag <= 1; }

// The largest value a size field takes.
Långt Störst(int slag) { return ÄrKolumner(slag) ? kFlestKolumner : kStörstaTypstorlek; }

}  // namespace

// The three range texts end in a blank. cmdFortsätta4_Click shows the first two as they stand,
// while the focus methods trim them because Fältfel puts its own full stop after them.
QString KolumnerUtanförText() { return Txt("Antal kolumner kan vara från 1 till ", kFlestKolumner, " "); }
QString TypstorlekUtanförText() { return Txt("Typstorleken kan vara från 1 till ", kStörstaTypstorlek, " "); }
QString TilläggsraderUtanförText() {
    return Txt("Tillägget kan vara från 0 till ", kFlestTilläggsrader, " rader ");
}

// Gives the boxes their names and connects each control to its method. Values are not filled in
// here; that is left to Form_Load.
frmLayout::frmLayout() : Formulär(QStringLiteral("frmLayout")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtTotaltAntal, {lblTotaltAntal});
    Namnge(txtTilläggsrader, {lblVäljTillägg});
    // A size box is named by two labels, its row and its sheet, because each of these labels
    // serves two boxes and could not tell them apart alone.
    Namnge(txtAntalKolumnerFrågor, {lblAntalKolumner, lblFrågeblanketten});
    Namnge(txtAntalKolumnerSvar, {lblAntalKolumner, lblFacitblanketten});
    Namnge(txtTypStorlekFrågor, {lblTypstorlek, lblFrågeblanketten});
    Namnge(txtTypstorlekSvar, {lblTypstorlek, lblFacitblanketten});
    Namnge(TxtHuvudrubrik, {lblHuvudrubrik});
    Namnge(txtUnderRubrik, {lblUnderrubrik});
    Namnge(cmbFontval, {lblTypsnitt});
    // The two hints by what they tell.
    Namnge(Demotext1, {"Anvisning om utskriftens utseende"});
    Namnge(Demotext2, {"Anvisning om ordningen"});
    // The numbers are the mode codes that Läge compares with: 1 columns, 2 one at a time, 3 to 5
    // the test sheets, 6 the picture on paper. Renumbering an option means changing the tests in
    // Läge too.
    OptKolumner.VidKlick([this] { Läge(1); });
    OptEnITaget.VidKlick([this] { Läge(2); });
    OptRutig.VidKlick([this] { Läge(3); });
    OptRandig.VidKlick([this] { Läge(4); });
    OptOmönstrat.VidKlick([this] { Läge(5); });
    OptOH.VidKlick([this] { Läge(6); });
    cmdFarger.VidKlick([] { Fönster<frmFärger>().Show(); });

    // The number fields work in pairs of handlers: TalfältIn saves the text on entry, and the
    // handler for leaving puts it back if the new text is refused. They share one saved text, so a
    // field must be left before the next is entered, or the wrong text would come back.
    txtAntalKolumnerFrågor.VidFokus([this] { TalfältIn(txtAntalKolumnerFrågor); });
    txtAntalKolumnerSvar.VidFokus([this] { TalfältIn(txtAntalKolumnerSvar); });
    txtTypStorlekFrågor.VidFokus([this] { TalfältIn(txtTypStorlekFrågor); });
    txtTypstorlekSvar.VidFokus([this] { TalfältIn(txtTypstorlekSvar); });
    txtAntalKolumnerFrågor.VidFokusUt([this] { StorlekUt(txtAntalKolumnerFrågor, Storleksfält::KolumnerFrågor); });
    txtAntalKolumnerSvar.VidFokusUt([this] { StorlekUt(txtAntalKolumnerSvar, Storleksfält::KolumnerSvar); });
    txtTypStorlekFrågor.VidFokusUt([this] { StorlekUt(txtTypStorlekFrågor, Storleksfält::TypstorlekFrågor); });
    txtTypstorlekSvar.VidFokusUt([this] { StorlekUt(txtTypstorlekSvar, Storleksfält::TypstorlekSvar); });
    txtTilläggsrader.VidFokus([this] { TalfältIn(txtTilläggsrader); });
    txtTilläggsrader.VidFokusUt([this] { TilläggsraderUt(); });
    cmbFontval.VidFokusUt([this] { cmbFontval_LostFocus(); });
    // A font picked from the list holds at once, as a typed one does when
    // the box is left.
    cmbFontval.VidKlick([this] { cmbFontval_LostFocus(); });
    TxtHuvudrubrik.VidFokusUt([this] { Layout().Huvudrubrik = TxtHuvudrubrik.Text(); });
    txtUnderRubrik.VidFokusUt([this] { Layout().Underrubrik = txtUnderRubrik.Text(); });
    // Changes the box alone. The setting follows when txtUnderRubrik loses the focus or when
    // cmdFortsätta4_Click reads the box.
    cmdNamnKlass.VidKlick([this] { txtUnderRubrik.SetText(kNamnKlass); });

    optSlumpat.VidKlick([this] { optSlumpat_Click(); });
    cmdTöm.VidKlick([this] { cmdTöm_Click(); });
    cmdAvsluta4.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { cmdHjälp_Click(false); });
    cmdAllHjälp.VidKlick([this] { cmdHjälp_Click(true); });
    cmdBacka4.VidKlick([this] { cmdBacka4_Click(); });
    cmdFortsätta4.VidKlick([this] { cmdFortsätta4_Click(); });
}

// Locks the two guidance boxes and the count against typing; the code still fills them through
// SetText. Form_Load hides OptOH once more after it has set the mode options.
void frmLayout::Utforma() {
    OptOH.SetVisible(false);
    Demotext1.SetLocked(true);
    Demotext2.SetLocked(true);
    txtTotaltAntal.SetLocked(true);
}

// Builds the window in numbered steps: places and texts first, then the values from Layout(). The
// order matters from step 4 on, since setting the mode options can run Läge, which rewrites the
// size boxes and may clear the headings.
void frmLayout::Form_Load() {
    Layoutinställningar& l = Layout();
    // 1, 2: the extra rows, the window's size and place
    l.Tilläggsrader = 0;
    TillämpaRam(*this, QStringLiteral("Välj layout "));
    const Skärmmetrik& m = Metrik();
    const double FB = m.FönsterBredd, FH = m.FönsterHöjd;
    const double FF = m.FontFaktor;
    // Takes a nominal size through Fontstorlek and then scales it by the window's font factor, so
    // the sizes below are nominal ones, not the sizes shown.
    auto Storlek = [FF](double d) { return static_cast<double>(Fontstorlek(d)) * FF; };
    const QString arial = QStringLiteral("Arial");
    const QString times = QStringLiteral("times new roman");

    // 3: texts and places
    FormaHuvudrubrik(lblRubrik4, QStringLiteral("Välj layout "), 0.05 * FB, 0.02 * FH, 0.5 * FB, 0.07 * FH);

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.02, arial);
    PlaceraKnapp(cmdAvsluta4, QStringLiteral("Avsluta programmet"), 0.12, 0.8, 0.15);
    PlaceraKnapp(cmdBacka4, QStringLiteral("Till föregående meny"), 0.22, 0.8, 0.15);
    PlaceraKnapp(cmdTöm, QStringLiteral("Ta bort alla gjorda val av uppgifter"), 0.64, 0.8, 0.15);
    PlaceraKnapp(cmdFortsätta4, QStringLiteral("Fortsätt"), 0.84, 0.8, 0.15);
    cmdTöm.SetEnabled(Valda().AntalValda != 0);

    // Places are given as fractions of the window: with v 0.5 the frame starts halfway across. The
    // controls inside a frame are instead placed as fractions of that frame.
    auto Ramen = [&](Ram& r, const QString& text, double v, double t, double b, double h) {
        r.Move(v * FB, t * FH, b * FB, h * FH);
        r.SetCaption(text);
        r.SetFont(arial, Storlek(20));
        r.SetForeColor(kBlå);
    };
    auto Guide = [&](Textruta& t, const QString& text, double v, double topp, double b, double h) {
        t.Move(v * FB, topp * FH, b * FB, h * FH);
        t.SetFont(arial, Storlek(18));
        t.SetBackColor(m.LjusgulFärg);
        t.SetText(text);
    };

    // Modes
    const double mb = 0.44 * FB, mh = 0.44 * FH;
    // The frame's width and height, 0.44 of the window each, are repeated in mb and mh, which
    // place what stands inside it. The other frames have pairs of the same kind, so a frame and
    // its pair must be resized together.
    Ramen(fraUtskrift, QStringLiteral("Välj metod vid visning / utskrift"), 0.03, 0.1, 0.44, 0.44);
    struct Lägesrad {
        Alternativ& alternativ;
        const char16_t* text;
        double topp;
    };
    // The uneven steps leave room for controls between the options. The first option ends at 0.08
    // + 0.1 = 0.18 of the frame, and the label for extra rows begins at 0.2; the second ends at
    // 0.42, and the colour button begins at 0.44.
    const Lägesrad lägen[] = {
        {OptKolumner, u"Uppgifterna efter varandra i kolumner enligt val här till vänster ", 0.08},
        {OptEnITaget, u"Visa en uppgift i taget på projektorduk eller direkt på tavlan  ", 0.32},
        {OptRutig, u"Uppgifterna på rutigt provblad ", 0.58},
        {OptRandig, u"Uppgifterna på linjerat provblad ", 0.7},
        {OptOmönstrat, u"Uppgifterna på omönstrat provblad ", 0.82},
        {OptOH, u"Bild på papper ", 0.9},
    };
    for (const Lägesrad& r : lägen) {
        r.alternativ.Move(0.03 * mb, r.topp * mh, 0.94 * mb, 0.1 * mh);
        r.alternativ.SetCaption(QString::fromUtf16(r.text));
        r.alternativ.SetFont(times, Storlek(22));
    }
    const QString tillägg = QStringLiteral("Tillägg av skrivutrymme under varje uppgift             rader ");
    lblVäljTillägg.Move(0.08 * mb, 0.2 * mh, 0.9 * mb, 0.08 * mh);
    lblVäljTillägg.SetCaption(tillägg);
    // The font must be set before the measuring below, which reads it from the label's widget;
    // otherwise the box would miss the gap.
    lblVäljTillägg.SetFont(times, Storlek(20));
    {
        // The box stands in the gap of blanks in the label's text.
        const QFontMetricsF mått(lblVäljTillägg.Widget()->font());
        // The measured text has to match the start of the label's caption, with a couple of the
        // blanks after it. If the caption is reworded, this string must follow, or the box will
        // cover words.
        const double före =
            PunkterTillTwips(1) * mått.horizontalAdvance(QStringLiteral("Tillägg av skrivutrymme under varje uppgift  "));
        const double lucka = PunkterTillTwips(1) * mått.horizontalAdvance(QStringLiteral("         "));
        txtTilläggsrader.Move(lblVäljTillägg.Left() + före, 0.19 * mh, lucka, 0.1 * mh);
        txtTilläggsrader.SetFont(kTimes, Storlek(20));
    }
    cmdFarger.Move(0.08 * mb, 0.44 * mh, 0.75 * mb, 0.1 * mh);
    cmdFarger.SetCaption(QStringLiteral("Ändra färger vid din visning på duken / tavlan"));
    cmdFarger.SetFont(arial, m.FontStandard);

    // Text of the exercises
    const double tb = 0.29 * FB, th = 0.3 * FH;
    Ramen(fraRam4b, QStringLiteral("Texten i uppgifterna - Klicka och ändra om du vill"), 0.5, 0.1, 0.29, 0.3);
    auto Etiketten = [&](Etikett& e, const QString& text, double v, double t, double b) {
        e.Move(v * tb, t * th, b * tb, 0.13 * th);
        e.SetCaption(text);
        e.SetFont(arial, Storlek(19));
    };
    Etiketten(lblFrågeblanketten, QStringLiteral("Frågeblanketten"), 0.38, 0.14, 0.3);
    Etiketten(lblFacitblanketten, QStringLiteral("Facitblanketten"), 0.69, 0.14, 0.3);
    Etiketten(lblAntalKolumner, QStringLiteral("Antal kolumner"), 0.04, 0.34, 0.36);
    Etiketten(lblTypstorlek, QStringLiteral("Typstorlek"), 0.04, 0.54, 0.36);
    Etiketten(lblTypsnitt, QStringLiteral("Typsnitt båda"), 0.04, 0.76, 0.36);
    // The boxes form a grid of two by two: 0.42 is the question sheet's column and 0.72 the answer
    // sheet's, with columns at height 0.31 and type sizes at 0.51, level with their labels.
    auto Fältet = [&](Textruta& t, double v, double topp) {
        t.Move(v * tb, topp * th, 0.2 * tb, 0.15 * th);
        t.SetFont(kTimes, Storlek(24));
    };
    Fältet(txtAntalKolumnerFrågor, 0.42, 0.31);
    Fältet(txtAntalKolumnerSvar, 0.72, 0.31);
    Fältet(txtTypStorlekFrågor, 0.42, 0.51);
    Fältet(txtTypstorlekSvar, 0.72, 0.51);
    cmbFontval.Move(0.42 * tb, 0.73 * th, 0.54 * tb, 0.15 * th);
    cmbFontval.SetFont(kTimes, Storlek(22));

    // Order
    const double ob = 0.29 * FB, oh = 0.14 * FH;
    Ramen(fraRam4a, QStringLiteral("Skall uppgifterna skrivas i nuvarande ordning? "), 0.5, 0.42, 0.29, 0.14);
    optPedagogiskt.Move(0.05 * ob, 0.28 * oh, 0.9 * ob, 0.25 * oh);
    optPedagogiskt.SetCaption(QStringLiteral("Utskrift i nuvarande ordning."));
    optPedagogiskt.SetFont(times, Storlek(22));
    optSlumpat.Move(0.05 * ob, 0.6 * oh, 0.9 * ob, 0.25 * oh);
    optSlumpat.SetCaption(QStringLiteral("Utskrift i slumpad ordning."));
    optSlumpat.SetFont(times, Storlek(22));

    // Headings
    const double hb = 0.44 * FB, hh = 0.25 * FH;
    Ramen(fraRam4c, QStringLiteral("Föreslagna rubriker - Klicka och ändra om du vill"), 0.03, 0.57, 0.44, 0.25);
    lblHuvudrubrik.Move(0.03 * hb, 0.13 * hh, 0.4 * hb, 0.12 * hh);
    lblHuvudrubrik.SetCaption(QStringLiteral("Huvudrubrik"));
    lblHuvudrubrik.SetFont(arial, Storlek(20));
    TxtHuvudrubrik.Move(0.03 * hb, 0.26 * hh, 0.94 * hb, 0.15 * hh);
    TxtHuvudrubrik.SetFont(arial, Storlek(22));
    lblUnderrubrik.Move(0.03 * hb, 0.45 * hh, 0.4 * hb, 0.12 * hh);
    lblUnderrubrik.SetCaption(QStringLiteral("Underrubrik"));
    lblUnderrubrik.SetFont(arial, Storlek(20));
    txtUnderRubrik.Move(0.03 * hb, 0.58 * hh, 0.94 * hb, 0.15 * hh);
    txtUnderRubrik.SetFont(arial, Storlek(22));
    cmdNamnKlass.Move(0.03 * hb, 0.78 * hh, 0.94 * hb, 0.15 * hh);
    cmdNamnKlass.SetCaption(QStringLiteral("Namn:................   Klass:...         som underrubrik "));
    cmdNamnKlass.SetFont(arial, m.FontStandard);

    // Guidance and the count
    Guide(Demotext1, Demotext1Text(), 0.5, 0.58, 0.29, 0.26);
    Guide(Demotext2, Demotext2Text(), 0.8, 0.32, 0.15, 0.3);
    lblTotaltAntal.Move(0.05 * FB, 0.87 * FH, 0.22 * FB, 0.05 * FH);
    lblTotaltAntal.SetCaption(QStringLiteral("Du har valt sammanlagt "));
    lblTotaltAntal.SetFont(arial, Storlek(24));
    lblTotaltAntal.SetForeColor(kBlå);
    txtTotaltAntal.Move(0.27 * FB, 0.86 * FH, 0.05 * FB, 0.05 * FH);
    txtTotaltAntal.SetFont(arial, Storlek(28));
    lblTotaltAntal2.Move(0.33 * FB, 0.87 * FH, 0.15 * FB, 0.05 * FH);
    lblTotaltAntal2.SetFont(arial, Storlek(24));
    lblTotaltAntal2.SetForeColor(kBlå);

    // 4: the subheading, the topic window's one-of-each option
    txtUnderRubrik.SetText(QString());
    // The lookup can come back empty, and then there is no option to turn off.
    if (auto* a = KontrollIFönster<Alternativ>(QStringLiteral("frmMoment"), QStringLiteral("optAutomatiskt")))
        a->SetValue(false);

    // 5: order
    optPedagogiskt.SetValue(true);
    optSlumpat.SetValue(false);
    // A contents listing offers no random order, so the option is hidden when the window was
    // reached from there.
    optSlumpat.SetVisible(!l.FrånInnehåll);

    // 6, 7, 8: sizes, headings, count
    txtAntalKolumnerFrågor.SetText(Txt("  ", l.AntalKolumnerFrågor));
    txtAntalKolumnerSvar.SetText(Txt("  ", l.AntalKolumnerSvar));
    txtTypStorlekFrågor.SetText(Txt("  ", l.TypstorlekFrågor));
    txtTypstorlekSvar.SetText(Txt("  ", l.TypstorlekSvar));
    TxtHuvudrubrik.SetText(l.Huvudrubrik);
    txtUnderRubrik.SetText(QString());
    VisaAntal();

    // 9: the mode of the settings; each option reads its flag as the
    // options before it have left them.
    m_laddar = true;
    // Pairs an option with the settings flag it shows, so that one loop can serve the six modes.
    struct Val {
        Alternativ& alternativ;
        bool Layoutinställningar::*flagga;
    };
    const Val val[] = {{OptKolumner, &Layoutinställningar::KolumnLäge}, {OptEnITaget, &Layoutinställningar::EnITaget},
                       {OptRutig, &Layoutinställningar::Rutig},         {OptRandig, &Layoutinställningar::Randig},
                       {OptOmönstrat, &Layoutinställningar::Omönstrat}, {OptOH, &Layoutinställningar::OHBild}};
    try {
        // The flag is read anew for each option rather than collected beforehand. Were both
        // KolumnLäge and Rutig set on entry, Läge(1) from the first option would clear Rutig
        // before the third option reads it, leaving one mode chosen.
        for (const Val& v : val) v.alternativ.SetValue(Layout().*v.flagga);
    } catch (...) {
        // Without this reset an exception would leave m_laddar set, and a later pick of a test
        // sheet would no longer store its default sizes.
        m_laddar = false;
        throw;
    }
    m_laddar = false;
    OptOH.SetVisible(false);

    // The font of the run, with the fonts to choose among.
    cmbFontval.SetText(l.Typsnitt);
    FyllTypsnittslistan();

    // 10, 11
    cmdFarger.SetEnabled(OptEnITaget.Value());
    // Filled again after the mode options, because Läge(2) clears the stored subheading; the box
    // then shows what the setting holds now.
    txtUnderRubrik.SetText(l.Underrubrik);
    txtTilläggsrader.SetText(Txt(l.Tilläggsrader));
}

void frmLayout::Form_Activate() {
    // An opener may show the window long after it was created, hidden, for
    // the dispatcher: the count and the clear button follow the selection.
    VisaAntal();
    cmdTöm.SetEnabled(Valda().AntalValda != 0);
}

// Zero takes the plural, as in "0 uppgifter"; the singular is for exactly 1.
void frmLayout::VisaAntal() {
    const Byte n = Valda().AntalValda;
    txtTotaltAntal.SetText(Txt(n));
    lblTotaltAntal2.SetCaption(n == 1 ? QStringLiteral("uppgift ") : QStringLiteral("uppgifter "));
}

// Makes val (1 to 6) the current mode. Each flag is assigned from a comparison with val, so
// choosing one mode clears the others in the same pass. The mode's default sizes then go into the
// boxes, and the controls that belong to a certain mode are switched on or off.
void frmLayout::Läge(int val) {
    Layoutinställningar& l = Layout();
    l.KolumnLäge = val == 1;
    l.EnITaget = val == 2;
    l.Rutig = val == 3;
    l.Randig = val == 4;
    l.Omönstrat = val == 5;
    l.OHBild = val == 6;
    // The three sheet patterns, 3 to 5, also count together as Provblad.
    l.Provblad = val >= 3 && val <= 5;
    // Mode 6 leaves LayoutVal at the number of the mode chosen before it.
    if (val != 6) l.LayoutVal = static_cast<Byte>(val);

    struct Förval {
        Byte kolumnerFrågor, kolumnerSvar, storlekFrågor, storlekSvar;
    };
    // The order is question columns, answer columns, question size, answer size. Mode 1 gives 3
    // and 4 columns in sizes 10 and 8; modes 3, 4 and 5 fall through to the last line with 3 and 3
    // columns in sizes 10 and 9.
    const Förval f = val == 1   ? Förval{3, 4, 10, 8}
                     : val == 2 ? Förval{1, 1, 15, 15}
                     : val == 6 ? Förval{1, 1, 20, 20}
                                : Förval{3, 3, 10, 9};
    txtAntalKolumnerFrågor.SetText(Txt(f.kolumnerFrågor));
    txtAntalKolumnerSvar.SetText(Txt(f.kolumnerSvar));
    txtTypStorlekFrågor.SetText(Txt(f.storlekFrågor));
    txtTypstorlekSvar.SetText(Txt(f.storlekSvar));
    // Modes 1 and 2 put their defaults in the boxes alone, to be stored when a box is left or on
    // continue. Modes 3 to 6 store them at once, except while Form_Load is running: with 2
    // question columns stored, loading in mode 3 keeps the 2, whereas a click on that option
    // stores 3.
    if (val >= 3 && !m_laddar) {
        l.AntalKolumnerFrågor = f.kolumnerFrågor;
        l.AntalKolumnerSvar = f.kolumnerSvar;
        l.TypstorlekFrågor = f.storlekFrågor;
        l.TypstorlekSvar = f.storlekSvar;
    }
    cmdFarger.SetEnabled(val == 2);
    lblVäljTillägg.SetEnabled(val == 1);
    if (val == 3) txtTilläggsrader.SetEnabled(false);
    if (val == 2) {
        l.Huvudrubrik.clear();
        l.Underrubrik.clear();
    }
}

// Saves the text and empties the field, so that typing replaces the old number. Leaving a size
// field without typing therefore counts as an empty value: StorlekUt restores the saved text and
// shows a message. In txtTilläggsrader the same means 0 rows.
void frmLayout::TalfältIn(Textruta& fält) {
    m_förraTalfältstext = fält.Text();
    fält.SetText(QString());
}

QString StorleksfältetsNamn(int slag) {
    // Same order as Inställning. The names hold Swedish letters in plain char strings, which is
    // why they are converted with fromUtf8 below.
    static const char* const kNamn[] = {"Antal kolumner på frågeblanketten", "Antal kolumner på facitblanketten",
                                        "Typstorlek på frågeblanketten", "Typstorlek på facitblanketten"};
    // An index outside 0 to 3 gets the nearest name instead of reading past the table.
    return QString::fromUtf8(kNamn[std::clamp(slag, 0, 3)]);
}

// Checks one number field and returns the message to show, or nothing when the text can be used.
// The tests run from empty, to not a number, to out of range, so the value is read only once it is
// known to exist. Both limits are allowed values: with minst 1, a typed 1 passes and a typed 0 is
// refused. The messages end by saying that the old value stays, so the caller must put it back.
std::optional<QString> Fältfel(const QString& fältnamn, const QString& text, Långt minst, Långt störst,
                               const QString& utanför) {
    const QString kvar = QStringLiteral("Det gamla värdet står kvar. ");
    if (text.trimmed().isEmpty()) return Txt("Rutan ´´", fältnamn, "´´ ", kFårInteVaraTom.toLower(), ". ", kvar);
    const std::optional<Långt> v = FältetsTal(text);
    if (!v) return InteEttTalText(fältnamn, text, kHeltal) + kvar;
    // The message names what was typed, not the value it rounds to.
    if (*v < minst || *v > störst)
        return Txt("Rutan ´´", fältnamn, "´´ kan inte ha värdet ", SkrivetIRutan(text), ". ", utanför, ". ", kvar);
    return std::nullopt;
}

// Runs when a size field is left: checks the text, stores the number if it holds, and fills the
// emptied field again. The cast to Byte rests on Fältfel having kept the value between 1 and
// Störst.
void frmLayout::StorlekUt(Textruta& fält, Storleksfält slag) {
    const int s = static_cast<int>(slag);
    const QString text = fält.Text();
    const std::optional<QString> fel = Fältfel(StorleksfältetsNamn(s), text, 1, Störst(s),
                                               (ÄrKolumner(s) ? KolumnerUtanförText() : TypstorlekUtanförText()).trimmed());
    // A value that cannot be used never replaces the one before: the field
    // shows again what it held before the typing (a mode's default may
    // stand there, not yet the setting).
    if (!fel) *Inställning(s) = static_cast<Byte>(*FältetsTal(text));
    // The blanks set the number in from the edge, so a typed 3 in a column box becomes two blanks
    // and 3. Since the field is read again on continue, FältetsTal has to accept leading blanks.
    const QString blanka = ÄrKolumner(s) ? QStringLiteral("  ") : QStringLiteral(" ");
    fält.SetText(fel ? m_förraTalfältstext : blanka + text);
    if (slag == Storleksfält::KolumnerFrågor || slag == Storleksfält::TypstorlekFrågor)
        TxtHuvudrubrik.SetText(Layout().Huvudrubrik);
    // The message comes last, when the field already shows its old value, so that its closing
    // words are true while it is on the screen.
    if (fel) {
        Dialog().Pip();
        Dialog().Meddelande(*fel, Knappar::OK, kStopp);
    }
}

// Like StorlekUt, but 0 is allowed. It stores just the number; cmdFortsätta4_Click adds the rows
// to the exercises.
void frmLayout::TilläggsraderUt() {
    // An empty field means no extra rows.
    const QString text = txtTilläggsrader.Text();
    const std::optional<QString> fel =
        text.trimmed().isEmpty() ? std::nullopt
                                 : Fältfel(QStringLiteral("Tilläggsrader"), text, 0, kFlestTilläggsrader,
                                           TilläggsraderUtanförText().trimmed());
    if (!fel) {
        // An empty text skipped the check and has no number, so value_or turns it into 0.
        Layout().Tilläggsrader = static_cast<Byte>(FältetsTal(text).value_or(0));
        return;
    }
    txtTilläggsrader.SetText(m_förraTalfältstext);
    Dialog().Pip();
    Dialog().Meddelande(*fel, Knappar::OK, kStopp);
}

// Looks for each name before adding it. Both Form_Load and VisaKörningensInställningar call this,
// and a second call must not list a font twice.
void frmLayout::FyllTypsnittslistan() {
    for (const QString& namn :
         {QStringLiteral("Times New Roman"), QStringLiteral("Arial"), QStringLiteral("Comic Sans MS")}) {
        bool finns = false;
        for (int i = 0; i < cmbFontval.ListCount() && !finns; ++i) finns = cmbFontval.List(i) == namn;
        if (!finns) cmbFontval.AddItem(namn);
    }
}

// Puts the current settings in the boxes for callers that have changed them outside this window.
// Load comes first: if Form_Load ran after the boxes were filled, it would overwrite them. As l is
// a reference, the values are read as they stand after loading.
void frmLayout::VisaKörningensInställningar() {
    const Layoutinställningar& l = Layout();
    Load();
    txtTypStorlekFrågor.SetText(Txt(" ", l.TypstorlekFrågor));
    txtTypstorlekSvar.SetText(Txt(" ", l.TypstorlekSvar));
    txtAntalKolumnerFrågor.SetText(Txt("  ", l.AntalKolumnerFrågor));
    txtAntalKolumnerSvar.SetText(Txt("  ", l.AntalKolumnerSvar));
    TxtHuvudrubrik.SetText(l.Huvudrubrik);
    txtUnderRubrik.SetText(l.Underrubrik);
    cmbFontval.SetText(l.Typsnitt);
    FyllTypsnittslistan();
    txtTilläggsrader.SetText(Txt(l.Tilläggsrader));
}

// A name that is not accepted stays in the box, but the setting keeps its earlier font.
// cmdFortsätta4_Click calls this too, so a name put in the box by code is tested the same way.
void frmLayout::cmbFontval_LostFocus() {
    const QString namn = cmbFontval.Text();
    if (GodtagetTypsnitt(namn)) Layout().Typsnitt = namn;
}

// Shuffles the chosen exercises once the teacher has confirmed. It gets an order from
// SlumpaOrdning, moves the slots accordingly and then brings the list of chosen topics and numbers
// into line with them.
void frmLayout::optSlumpat_Click() {
    if (Dialog().Meddelande(QStringLiteral("Säkert att du vill slumpa ordningen?"), Knappar::OKAvbryt,
                            QStringLiteral("Ordningen går inte att få tillbaka utan att du gör om allt !")) !=
        Svar::OK) {
        // After a refusal the options must again show the order that still holds, since the click
        // has already marked the random one.
        optPedagogiskt.SetValue(true);
        optSlumpat.SetValue(false);
        return;
    }
    const int n = Valda().AntalValda;
    // The new order: entry h of the drawn list is the slot that moves to h.
    std::vector<int> p(static_cast<std::size_t>(n) + 1, 0);
    {
        // The order comes as text with a separator between the numbers. With n = 3 and the numbers
        // 3, 1, 2, the loop sets p[1] = 3, p[2] = 1 and p[3] = 2: slot 3 moves to place 1, slot 1
        // to place 2 and slot 2 to place 3. Entry 0 of p is not used.
        const QString ordning = SlumpaOrdning(n);
        int h = 1;
        QString post;
        auto Avsluta = [&] {
            // Entries beyond n are dropped, which keeps the write inside p.
            if (h <= n) p[static_cast<std::size_t>(h)] = post.toInt();
            ++h;
            post.clear();
        };
        for (const QChar c : ordning) {
            if (c == fk::Fältskiljare)
                Avsluta();
            else
                post += c;
        }
        // No separator follows the last number, so it is closed here. With nothing chosen there is
        // no number to close.
        if (n > 0) Avsluta();
    }
    // The slots are copied before any is moved, because the moves overlap: in the order 3, 1, 2,
    // place 1 is overwritten first, and place 2 then needs the old slot 1. Slot 0 is copied along
    // so that the indexes in the copy equal the slot numbers.
    std::vector<Uppgiftsplats> förra;
    for (int i = 0; i <= n; ++i) förra.push_back(Plats(i));
    for (int h = 1; h <= n; ++h) {
        KopieraUppgift(förra.at(static_cast<std::size_t>(p[static_cast<std::size_t>(h)])), Plats(h));
    }
    // The list of chosen topics and numbers runs parallel to the slots. Left in the old order, it
    // would name other exercises than those standing in the slots.
    for (int h = 1; h <= n; ++h) {
        Valda().ValtMoment(h) = Plats(h).Uppgiftsmoment;
        Valda().ValtNummer(h) = Plats(h).Uppgiftsnummer;
    }
}

void frmLayout::cmdTöm_Click() {
    // Any answer but yes leaves the selection untouched.
    if (Dialog().Meddelande(kFrågaTaBortVal, Knappar::JaNej) != Svar::Ja) return;
    TaBortAllaVal();
    Layout().Underrubrik.clear();
    cmdTöm.SetEnabled(false);
    txtTotaltAntal.SetText(QStringLiteral("0"));
    // These two windows have counts of their own for the same selection, so they are reset along
    // with the one here.
    NollaAntaletI(QStringLiteral("frmMoment"));
    NollaAntaletI(QStringLiteral("frmUppgifter"));
}

void frmLayout::cmdHjälp_Click(bool allt) {
    if (allt)
        ÖppnaHjälp(*this, 0.0548, 0.002, QStringLiteral("A"), true);
    else
        ÖppnaHjälp(*this, 0.0548, 0.002, QStringLiteral("4£5£20£21£24£"));
}

// Goes back to the window the teacher came from. The first flag set in the table decides; with
// none set, the way leads to the exercise window of the current topic. The new window is opened
// before this one is unloaded.
void frmLayout::cmdBacka4_Click() {
    txtAntalKolumnerSvar.SetEnabled(true);
    txtTypstorlekSvar.SetEnabled(true);

    Layoutinställningar& l = Layout();
    struct Väg {
        bool Layoutinställningar::*flagga;
        const char16_t* fönster;
    };
    // The order is a ranking: if FrånDiamant and FrånInnehåll were both set, this step would lead
    // to frmDiamant and leave the second flag for a later step back.
    const Väg vägar[] = {
        {&Layoutinställningar::FrånDiamant, u"frmDiamant"},
        {&Layoutinställningar::FrånSparadeVal, u"frmMoment"},
        {&Layoutinställningar::FrånInnehåll, u"frmInnehåll"},
        {&Layoutinställningar::FrånMultiplikationstabellen, u"frmMultiplikationstabellen"},
        {&Layoutinställningar::FrånAdditionSubtraktion, u"frmAdditionSubtraktion"},
        {&Layoutinställningar::FrånSnabbslumpning, u"frmSnabbslumpning"},
    };
    for (const Väg& v : vägar) {
        if (!(l.*v.flagga)) continue;
        Formulär* f = FönsterEllerMeddelande(QString::fromUtf16(v.fönster));
        // Without a window to go to, this one stays open and the flag stays set, so the teacher
        // can try again.
        if (!f) return;
        // The selection windows are reached through functions that may not have been installed.
        // Each is tested before the call, and without one the window is loaded and shown in the
        // ordinary way below.
        if (v.flagga == &Layoutinställningar::FrånSnabbslumpning && Urvalskopplingen().VisaSnabbslumpningen) {
            Urvalskopplingen().VisaSnabbslumpningen();
        } else if (v.flagga == &Layoutinställningar::FrånSparadeVal && Urvalskopplingen().VisaMomentenFörUrvalet) {
            // The loaded selection's topics, as after choosing them by hand.
            Urvalskopplingen().VisaMomentenFörUrvalet();
        } else {
            f->Load();
            f->Show();
        }
        Unload();
        // The flag has served its purpose once the window is open; left set, it would steer a
        // later step back the same way.
        l.*v.flagga = false;
        return;
    }

    // The exercise window of the current topic, its list rebuilt.
    Formulär* f = FönsterEllerMeddelande(QStringLiteral("frmUppgifter"));
    if (!f) return;
    const Byte t = Sidor().AktuelltMoment;
    // The list is filled before the window is shown, so that it does not appear with another
    // topic's exercises.
    if (Urvalskopplingen().FyllUppgiftslistan) Urvalskopplingen().FyllUppgiftslistan(t);
    f->Show();
    Unload();
}

// Carries the choices over to the page window: adds the extra rows, checks the sizes, stores the
// settings, prepares frmSidor and has it draw page 1, then closes this window. A size that cannot
// be used ends it early, with this window still open and the sizes not stored.
void frmLayout::cmdFortsätta4_Click() {
    Layoutinställningar& l = Layout();
    frmSidor& sidor = Fönster<frmSidor>();

    // 1: the preview is cleared
    sidor.pctSida.Cls();

    // 2, 3: extra writing rows, once
    if (l.Tilläggsrader != 0 && l.KolumnLäge && !l.FrånDiamant) {
        // The rows are built once and added to the text of each chosen exercise. With
        // Tilläggsrader 2, each text gets two lines of "# #".
        QString rader;
        for (int k = 1; k <= l.Tilläggsrader; ++k) rader += QStringLiteral("# #") + NyRad();
        for (int i = 1; i <= Valda().AntalValda; ++i) Plats(i).Uppgiftstext += rader;
    }
    // Set to zero before the size check, which may return. The rows are already in the exercise
    // texts by then, and a second attempt must not add them again.
    txtTilläggsrader.SetText(QStringLiteral("0"));
    l.Tilläggsrader = 0;

    // 4: the four size fields
    Textruta* fält[] = {&txtAntalKolumnerFrågor, &txtAntalKolumnerSvar, &txtTypStorlekFrågor, &txtTypstorlekSvar};
    Långt värde[4];
    // An empty field and one without a number both become 0 and so get the same message as a typed
    // 0.
    for (int s = 0; s < 4; ++s) värde[s] = FältetsTal(fält[s]->Text()).value_or(0);
    for (int s = 0; s < 4; ++s) {
        if (värde[s] == 0) {
            Dialog().Meddelande(kIngenAvRutorna, Knappar::OK, kKanInteFortsättaLayout);
            return;
        }
    }
    // A separate pass after the one for zeros: if one box is empty and another too large, the
    // empty one is reported first, wherever it stands.
    for (int s = 0; s < 4; ++s) {
        if (värde[s] < 1 || värde[s] > Störst(s)) {
            Dialog().Meddelande(ÄrKolumner(s) ? KolumnerUtanförText() : TypstorlekUtanförText(), Knappar::OK,
                                kKanInteFortsättaLayout);
            return;
        }
    }

    // 5, 6: headings, the page window
    l.Huvudrubrik = TxtHuvudrubrik.Text();
    l.Underrubrik = txtUnderRubrik.Text();
    sidor.Load();
    // Shown from hidden, the page window takes the mode of this continue
    // itself; left open behind editing, it is told to take it.
    const bool sidorVisades = sidor.Visas();
    // sidorVisades is read before this call, since afterwards the window is showing in either
    // case.
    sidor.Show();
    if (sidorVisades) sidor.TaLäget();

    // 7: a contents listing
    const Körflaggor& kf = Flaggor();
    if (l.FrånInnehåll) {
        sidor.cmdFrågorna.SetCaption(QStringLiteral("Visa facit"));
        sidor.cmdFrågorna.SetVisible(false);
        for (Knapp* k : {&sidor.cmdTaBort, &sidor.cmdTöm, &sidor.cmdSparaValen, &sidor.cmdUpprepaSlumpningen,
                         &sidor.cmdBytPlatsUppgift})
            k->SetVisible(false);
        // This replaces the subheading just taken from the box, so it has to come after that step.
        // If both flags are set, the longer text wins.
        if (kf.KortBeskrivning) l.Underrubrik = QStringLiteral("Kort beskrivning av uppgifterna i momentet ");
        if (kf.DetaljeradBeskrivning)
            l.Underrubrik =
                QStringLiteral("Kort samt lite mer detaljerad beskrivning av uppgifterna i momentet ");
    }

    // 8, 9: the preview is the output surface, question sheet
    Utdata().UtPåSkrivare = false;
    sidor.VisningsYta(l.OHBild);
    sidor.cmdSkrivUt.SetEnabled(true);
    Utdata().Blankett = QStringLiteral("f");

    // 10, 11: sizes and the quick questions' font
    *Inställning(0) = static_cast<Byte>(värde[0]);
    *Inställning(1) = static_cast<Byte>(värde[1]);
    *Inställning(2) = static_cast<Byte>(värde[2]);
    *Inställning(3) = static_cast<Byte>(värde[3]);
    // The sheets are set in the font the box shows, whoever wrote it there.
    cmbFontval_LostFocus();
    // Has to follow the reading of the font box above, which would otherwise put the box's font
    // back in the setting.
    if (auto* a = KontrollIFönster<Alternativ>(QStringLiteral("frmMoment"), QStringLiteral("optSnabbFrågor"));
        a && a->Value())
        l.Typsnitt = QStringLiteral("Times new roman");

    // 12: page 1
    l.AktuellSida = 1;
    // Drawing waits until the surface, the sheet, the sizes and the font have been set, since they
    // belong to the page about to be drawn.
    sidor.SkrivEnSida(l.AktuellSida, 1);

    // 13, 14: the page window's buttons
    if (!l.OHBild) {
        sidor.cmdFrågorna.SetEnabled(true);
        sidor.cmdBacka5.SetEnabled(true);
        const bool val = Valda().AntalValda != 0;
        sidor.cmdTöm.SetEnabled(val);
        sidor.cmdTaBort.SetEnabled(val);
        // A drill sheet's slots name no exercise types: nothing to save or
        // to generate again.
        sidor.cmdSparaValen.SetVisible(!l.FrånDrill());
        sidor.cmdUpprepaSlumpningen.SetVisible(!l.FrånDrill());
    }
    // Comes after the block above, which may have made two of these buttons visible again.
    if (l.FrånInnehåll) {
        for (Knapp* k : {&sidor.cmdSparaValen, &sidor.cmdUpprepaSlumpningen, &sidor.cmdKomplettera, &sidor.cmdRedigera})
            k->SetVisible(false);
    }

    // 15, 16: the window closes; read again (hidden) for the variants
    Unload();
    // Variants generate every exercise anew, which a drill sheet cannot.
    if (OptEnITaget.Value() || l.FrånDrill()) sidor.txtAntalVarianter.SetEnabled(false);
}

// Copies the state of four mode options to the shared record behind LayoutKnappar(), so that other
// code can read them without knowing this window.
void frmLayout::LäsAlternativen() {
    Layoutknappar& k = LayoutKnappar();
    k.OptKolumner = OptKolumner.Value();
    k.OptRutig = OptRutig.Value();
    k.OptRandig = OptRandig.Value();
    k.OptOmönstrat = OptOmönstrat.Value();
}

// Registers the reader that fills that record. The window is looked up at each call, so no
// reference to it is kept between calls.
void InstalleraLayoutfönstret() {
    SättLayoutKnappLäsare([] { Fönster<frmLayout>().LäsAlternativen(); });
}

}  // namespace zok
