/*
 * Lets the user enter up to four angles and draws them as radii in a unit circle, for a preview
 * and for a printed page. The constructor builds the columns and hooks up the events, while
 * Form_Load places the controls and writes the start example. Leaving an angle box runs
 * Konvertera, which fills the column's other two angle boxes; the checks and the drawing then read
 * the angle from the degree box alone. Preview and continue both pass through Kontrollera first.
 * RitaIRutan reads the controls again when it draws, since no copy of the entries is kept.
 */
#include "tools/ritverktyg/frmenhetscirkeln.h"

#include "core/fel.h"
#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/ritverktygsval.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "help/frmhjalp.h"
#include "output/frmsidor.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "tools/ritverktyg/diagramverktyg.h"

#include <algorithm>
#include <cmath>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
constexpr double kPi = 3.14159265358979;
// Fortsätt hands this to VisaPåSidfönstret to tell which tool is being shown.
constexpr int kVerktyg = 11;

Enkel Storlek(double n) { return Fontstorlek(n) * Metrik().FontFaktor; }

// The names hold letters such as å, so they are read as UTF-8: "txtVåg" and 3 give "txtVåg3".
QString Nr(const char* namn, int n) { return QString::fromUtf8(namn) + QString::number(n); }

// The number in a box (an empty box 0), or nothing for a text that is no
// number and for a number beyond every range.
std::optional<double> Läs(const QString& text) {
    // Blanks count as empty too. The 0 is what makes Kontrollera and RitaIRutan pass over a column
    // with no angle.
    if (text.trimmed().isEmpty()) return 0.0;
    const std::optional<double> v = LäsRutetal(text);
    // An infinite arc start would otherwise be clamped to 0.9 in RitaIRutan instead of falling
    // back to 0.
    if (v && !std::isfinite(*v)) return std::nullopt;
    return v;
}

// Both ends are allowed, so 720 and -720 pass. A NaN fails the comparison and is refused.
bool InomVinkelgränsen(double grader) { return std::fabs(grader) <= kStörstaVinkel; }

// The common path of the three conversions. tillGrader serves only the limit check; texter gets
// the number as it was typed, so no rounding error from a detour over degrees reaches the texts.
// Both are plain function pointers, so the lambdas passed in can't capture anything.
std::optional<Vinkeltexter> Omvandla(const QString& text, double (*tillGrader)(double),
                                      Vinkeltexter (*texter)(double)) {
    const std::optional<double> v = Läs(text);
    // The limit is held in degrees whatever the unit: 4 in the pi box is 720 degrees and passes,
    // 4,1 is 738 and is refused. The test of v must come first, since *v needs a value.
    if (!v || !InomVinkelgränsen(tillGrader(*v))) return std::nullopt;
    return texter(*v);
}
}  // namespace

// a is radians and b is pi: 133 degrees give 2,32 and 0,739.
std::optional<Vinkeltexter> FrånGrader(const QString& text) {
    return Omvandla(
        text, [](double d) { return d; },
        [](double d) { return Vinkeltexter{TalTillSträng(d * kPi / 180, 2, true), TalTillSträng(d / 180, 3, true)}; });
}

// a is degrees and b is pi: 3,14 radians give 179,91 and 0,999.
std::optional<Vinkeltexter> FrånRadianer(const QString& text) {
    return Omvandla(
        text, [](double r) { return r * 180 / kPi; },
        [](double r) { return Vinkeltexter{TalTillSträng(r * 180 / kPi, 2, true), TalTillSträng(r / kPi, 3, true)}; });
}

// Here a is radians and b is degrees, so the degrees come second, unlike in FrånRadianer: 0,5
// gives 1,57 and 90,000. Konvertera relies on this order.
std::optional<Vinkeltexter> FrånPi(const QString& text) {
    return Omvandla(
        text, [](double p) { return p * 180; },
        [](double p) { return Vinkeltexter{TalTillSträng(p * kPi, 2, true), TalTillSträng(p * 180, 3, true)}; });
}

// Members are built in the order the struct declares them, whatever the order here. fraPerif must
// stay declared ahead of the four options, which are handed its address. The tick box of the arc
// has its digit in the middle of the name, so Nr can't build it.
frmEnhetscirkeln::Kolumn::Kolumn(Formulär& f, int n)
    : txtGrad(f, Nr("txtGrad", n)), txtRad(f, Nr("txtRad", n)), txtPi(f, Nr("txtPi", n)), lblPi(f, Nr("lblPi", n)),
      chkVinkelJa(f, QStringLiteral("chkVinkel%1Ja").arg(n)), txtBågStart(f, Nr("txtBågStart", n)),
      txtBetV(f, Nr("txtBetV", n)), txtBetR(f, Nr("txtBetR", n)), fraPerif(f, Nr("fraPerif", n)),
      OptPerGra(f, Nr("OptPerGra", n), &fraPerif), optPerRad(f, Nr("optPerRad", n), &fraPerif),
      optPerPi(f, Nr("optPerPi", n), &fraPerif), optPerTalpar(f, Nr("optPerTalpar", n), &fraPerif),
      txtPerEgen(f, Nr("txtPerEgen", n)), chkVåg(f, Nr("chkVåg", n)), txtVåg(f, Nr("txtVåg", n)),
      chkLod(f, Nr("chkLod", n)), txtLod(f, Nr("txtLod", n)) {}

frmEnhetscirkeln::frmEnhetscirkeln() : Ritverktygsfönster(QStringLiteral("frmEnhetscirkeln")) {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(txtInstruktion, {"Anvisning"});
    Namnge(txtFigurRubrik, {lblRub(17)});
    Namnge(txtStorlek, {lblBildStorlek});
    Namnge(txtUppifrån, {lblUppifrån});
    Namnge(txtHöger, {lblFrånSidan});
    // Declared in the tab order, which starts at a control that is no entry
    // box (the boxes empty themselves on getting the focus).
    SättTabbordningSomDeklarerad();
    for (int n = 1; n <= 4; ++n) {
        // The column lives on the heap because the handlers below keep references to it and its
        // boxes; it must stay at one address as long as the window exists. K(n) dereferences this
        // pointer, so it can't be called for a column before this line has run for it.
        m_kolumn[static_cast<std::size_t>(n - 1)] = std::make_unique<Kolumn>(*this, n);
        Kolumn& k = K(n);
        // Every box of a column is typed afresh: it empties when it gets the focus.
        for (Textruta* t : {&k.txtGrad, &k.txtRad, &k.txtPi, &k.txtBågStart, &k.txtBetV, &k.txtBetR, &k.txtVåg,
                            &k.txtLod})
            t->VidFokus([t] { t->SetText(QString()); });
        // The second argument tells Konvertera which box was left: 1 degrees, 2 radians, 3 pi.
        k.txtGrad.VidFokusUt([this, n] { Konvertera(n, 1); });
        k.txtRad.VidFokusUt([this, n] { Konvertera(n, 2); });
        k.txtPi.VidFokusUt([this, n] { Konvertera(n, 3); });
        // 0.13, 0.19, 0.25, 0.31: the arcs of several radii lie apart.
        static const char16_t* const kBågstart[] = {u"0.13", u"0.19", u"0.25", u"0.31"};
        // Ticking replaces whatever start was typed with the column's own default, 0.25 for column
        // 3, and unticking empties the box. The table is static, so the handler can use it without
        // capturing it.
        k.chkVinkelJa.VidKlick([&k, n] {
            k.txtBågStart.SetText(k.chkVinkelJa.Value() != 0 ? QString::fromUtf16(kBågstart[n - 1]) : QString());
        });
        // The four options and the box for a mark of one's own exclude each other: going to an
        // option empties the box, and going to the box, below, turns the options off.
        for (Alternativ* o : {&k.OptPerGra, &k.optPerRad, &k.optPerPi, &k.optPerTalpar})
            o->VidFokus([&k] { k.txtPerEgen.SetText(QString()); });
        k.txtPerEgen.VidFokus([&k] {
            k.txtPerEgen.SetText(QString());
            for (Alternativ* o : {&k.OptPerGra, &k.optPerRad, &k.optPerPi, &k.optPerTalpar}) o->SetValue(false);
        });
    }
    // txtInstruktion is left out, as its text is there to be read and would be lost on the first
    // focus.
    for (Textruta* t : {&txtFigurRubrik, &txtStorlek, &txtUppifrån, &txtHöger})
        t->VidFokus([t] { t->SetText(QString()); });

    cmdFörhandsgranska.VidKlick([this] {
        if (!Godkänn()) return;
        // The line factor is kept in Layout(), outside this window, so it is set before each
        // preview rather than taken to be 1 already.
        Layout().Linjefaktor = 1;
        RitaFörhandsbilden(pctRuta);
        cmdFortsätta.SetEnabled(true);
    });
    cmdRensa.VidKlick([this] { Rensa(); });
    // Only fills in the three measures, a 200 mm square at the top left corner; nothing is drawn
    // until preview or continue is pressed.
    cmdDemoDuk.VidKlick([this] {
        txtStorlek.SetText(QStringLiteral("200"));
        txtUppifrån.SetText(QStringLiteral("0"));
        txtHöger.SetText(QStringLiteral("0"));
    });
    cmdFortsätta.VidKlick([this] { Fortsätt(); });
    cmdBacka.VidKlick([this] { Backa(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.6, 0.46, QStringLiteral("41£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.6, 0.46, QStringLiteral("A"), true); });
    // A column's controls by the heading of their row and the column's
    // number above them.
    for (int n = 1; n <= 4; ++n) {
        Kolumn& k = K(n);
        // The place in this list decides the row caption a control is named by: entry r - 1 goes
        // with lblRub(r). A control added or moved here must follow the order of the captions in
        // Form_Load, or it gets the name of another row.
        Kontroll* rader[] = {&k.txtGrad,   &k.txtRad,    &k.txtPi,     &k.chkVinkelJa, &k.txtBågStart, &k.txtBetV,
                             &k.txtBetR,   &k.OptPerGra, &k.optPerRad, &k.optPerPi,    &k.optPerTalpar, &k.txtPerEgen,
                             &k.chkVåg,    &k.txtVåg,    &k.chkLod,    &k.txtLod};
        for (int r = 1; r <= 16; ++r) Namnge(*rader[r - 1], {lblRub(r), lblRubNr(n)});
        // The frame of a column's four periphery options, as a reader
        // enters it.
        Namnge(k.fraPerif, {"Vid periferin", lblRubNr(n)});
    }
}

frmEnhetscirkeln::Kolumn& frmEnhetscirkeln::K(int n) {
    // Must come before the cast: n = 0 would turn into a huge unsigned index, and the array's
    // operator[] doesn't check it.
    if (n < 1 || n > 4) throw IndexFel();
    return *m_kolumn[static_cast<std::size_t>(n - 1)];
}

// Positions are fractions of the window's width W and height H. The order matters: the captions
// are placed first, because the grid takes its rows and columns from where they ended up, and the
// example is written last.
void frmEnhetscirkeln::Form_Load() {
    FormaRitverktygsfönster(*this, QStringLiteral("Rita vinklar i enhetscirkeln "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.015);
    FormaHuvudrubrik(lblRubrik1, QStringLiteral("Rita (vinklar i) enhetscirkeln "), 0.06 * W, 0.045 * H, 0.7 * W,
                     0.07 * H);
    txtInstruktion.Move(0.42 * W, 0.038 * H, 0.2 * W, 0.07 * H);
    txtInstruktion.SetFont(kArial, Storlek(21));
    txtInstruktion.SetBackColor(m.LjusgulFärg);
    txtInstruktion.SetText(QStringLiteral("Klicka på förhandsgranska. Experimentera ") +
                           QStringLiteral(" en stund så förstår du strax hur allt fungerar. "));
    txtInstruktion.SetLocked(true);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.015, 0.63, 0.15);

    // The row captions: row k at A + (k - 1) D, the heading's caption two rows up.
    const Långt A = CLng(0.2 * H), D = CLng(0.042 * H);
    // Entry k is the caption of lblRub(k), so the order is that of the rows in the grid. Entry 0
    // heads the column numbers and entry 17 belongs to the figure's heading.
    static const char16_t* const kRader[] = {
        u"Radie nummer ",
        u"Vinkelstorlek i grader",
        u"Vinkelstorlek i radianer",
        u"Vinkelstorlek i radianer med pi",
        u"Vinkelbåge vid origo",
        u"Vinkelbågestart på x-axeln",
        u"Vinkelbeteckning vid origo",
        u"Markering mitt på radien",
        u"Vid periferin storlek i grader",
        u"Vid periferin storlek i radianer",
        u"Vid periferin i radianer med pi",
        u"Vid periferin punkten som talpar",
        u"Vid periferin egen markering",
        u"Streckat vågrätt till y-axeln",
        u"Markering på vågräta sträckan",
        u"Streckat lodrätt till x-axeln",
        u"Markering på lodräta sträckan",
        u"Rubrik i högra hörnet ",
    };
    for (int k = 0; k <= 17; ++k) {
        Etikett& l = lblRub(k);
        // Row 17 would land below the grid by the formula, so it is placed by itself. With H =
        // 1000, A is 200 and D is 42: row 0 lies at 158, row 5 at 368 and row 17 at 116.
        if (k == 17)
            l.Move(0.06 * W, A - 2 * D, 0.2 * W, 0.025 * H);
        else
            l.Move(0.06 * W, A + (k - 1) * D, 0.21 * W, 0.03 * H);
        l.SetFont(kArial, Storlek(22));
        l.SetForeColor(kBlå);
        l.SetCaption(QString::fromUtf16(kRader[k]));
    }
    txtFigurRubrik.Move(0.2 * W, A - 2.1 * D, 0.23 * W, 0.03 * H);
    txtFigurRubrik.SetFontSize(Storlek(22));
    txtFigurRubrik.SetText(QStringLiteral("Enhetscirkeln"));

    // Left edge of the first column and the step to the next, both whole numbers. With W = 1000
    // they are 300 and 80, which puts column 3 at 460.
    const Långt E = CLng(0.3 * W), F = CLng(0.08 * W);
    for (int n = 1; n <= 4; ++n) {
        Etikett& l = lblRubNr(n);
        l.Move(E + (n - 1) * F, 0.15 * H, 0.3 * W, 0.07 * H);
        l.SetFont(kArial, Storlek(26));
        l.SetForeColor(kBlå);
        l.SetCaption(QString::number(n));
    }

    // The grid, column by column.
    const double rutaB = 0.04 * W, rutaH = 0.03 * H, kryssB = 0.03 * W;
    // The row's top is read back from its caption, so moving a caption moves the boxes of that row
    // along with it.
    const auto R = [&](int k) { return lblRub(k).Top(); };
    for (int n = 1; n <= 4; ++n) {
        Kolumn& k = K(n);
        const double X = lblRubNr(n).Left();
        // Places a text box in row rad of the current column. The three angle boxes are raised by
        // a fifth of their height, the others are level with their caption.
        const auto Ruta = [&](Textruta& t, int rad) {
            t.Move(X - 0.4 * rutaB, rad <= 3 ? R(rad) - 0.2 * rutaH : R(rad), rutaB, rutaH);
            t.SetFontSize(Storlek(21));
        };
        const auto Kryss = [&](Kryssruta& c, int rad) { c.Move(X - 0.2 * kryssB, R(rad) - 0.005 * H, kryssB, 0.03 * H); };
        Ruta(k.txtGrad, 1);
        Ruta(k.txtRad, 2);
        Ruta(k.txtPi, 3);
        // The pi sign itself (the symbol font's "p" is not at hand everywhere).
        k.lblPi.Move(k.txtPi.Left() + 1.1 * rutaB, k.txtPi.Top() - 0.008 * H, 0.03 * W, 0.03 * H);
        k.lblPi.SetFont(QStringLiteral("Times New Roman"), Storlek(35));
        k.lblPi.SetForeColor(kBlå);
        k.lblPi.SetCaption(QStringLiteral("π"));
        Kryss(k.chkVinkelJa, 4);
        Ruta(k.txtBågStart, 5);
        Ruta(k.txtBetV, 6);
        Ruta(k.txtBetR, 7);
        k.fraPerif.Move(X - 0.4 * rutaB, R(8) - 0.01 * H, rutaB, 0.167 * H);
        k.fraPerif.SetCaption(QString());
        // Tops of the options, measured from the frame's own top: 0.017, 0.057, 0.097 and 0.137 of
        // H. The last one ends at 0.162, just within the frame's height of 0.167.
        double topp = 0.017;
        for (Alternativ* o : {&k.OptPerGra, &k.optPerRad, &k.optPerPi, &k.optPerTalpar}) {
            o->Move(0.012 * W, topp * H, 0.025 * W, 0.025 * H);
            topp += 0.04;
        }
        Ruta(k.txtPerEgen, 12);
        Kryss(k.chkVåg, 13);
        Ruta(k.txtVåg, 14);
        Kryss(k.chkLod, 15);
        Ruta(k.txtLod, 16);
    }

    pctRuta.Move(0.65 * W, 0.2 * H, 0.35 * H, 0.35 * H);
    pctRuta.SetBackColor(Färg{255, 255, 255});
    const auto Etikettrad = [&](Etikett& l, double topp, double höjd, double vänster, double storlek,
                                const QString& text) {
        l.Move(vänster * W, topp * H, 0.3 * W, höjd * H);
        l.SetFont(kArial, Storlek(storlek));
        l.SetForeColor(kBlå);
        l.SetCaption(text);
    };
    // Each as high as a row of its type needs at the size set, so the
    // three measures show in one size.
    Etikettrad(lblRubrikMåttUtskrift, 0.65, 0.035, 0.69, 23, QStringLiteral("Mått vid utskrift på A4-papper"));
    Etikettrad(lblBildStorlek, 0.685, 0.035, 0.64, 22, QStringLiteral("Kvadratiska bildens sidlängd (mm)"));
    Etikettrad(lblUppifrån, 0.72, 0.035, 0.64, 22, QStringLiteral("Avstånd från överkant (mm)"));
    Etikettrad(lblFrånSidan, 0.76, 0.035, 0.64, 22, QStringLiteral("Avstånd från vänsterkant (mm)"));
    PlaceraKnapp(cmdFörhandsgranska, QStringLiteral("Förhandsgranska"), 0.56, 0.635, 0.15);
    PlaceraKnapp(cmdRensa, QStringLiteral("Rensa alla rutor"), 0.11, 0.63, 0.15);
    double topp = 0.68;
    for (Textruta* t : {&txtStorlek, &txtUppifrån, &txtHöger}) {
        t->Move(0.87 * W, topp * H, 0.04 * W, 0.03 * H);
        t->SetFont(kArial, Storlek(22));
        // Gives the tops 0.68, 0.72 and 0.76 in turn. Comparing doubles with == works here because
        // topp still holds the very same literal; a sum would not be certain to match. A fourth
        // box would land on 0.76 as well.
        topp = topp == 0.68 ? 0.72 : 0.76;
    }
    PlaceraKnapp(cmdDemoDuk, QStringLiteral("Visa på projektorduk eller tavlan"), 0.56, 0.8, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätta"), 0.8, 0.8, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.11, 0.8, 0.15);

    // The example every load starts from: column 1 at 133 degrees, column 3
    // at -315 degrees, its radians and pi boxes written by the conversion
    // (-5,50 and -1,750); each arc box is ticked before its start is written.
    struct Start {
        const char16_t *grad, *rad;
        int vinkel;
        const char16_t *start, *betV, *betR;
        bool talpar;
        // Like lod below, a tick box value and not a bool, because the example also uses 2, the
        // grayed state, which RitaIRutan draws just as it does 1.
        int våg;
        const char16_t* txtVåg;
        int lod;
        const char16_t* txtLod;
    };
    static const Start kStart[] = {
        {u"133", u"", 1, u"0,15", u"z", u"radie", true, 1, u"cos z", 2, u"sin z"},
        {u"", u"", 0, u"", u"", u"", false, 0, u"", 0, u""},
        {u"-315", u"", 1, u"0.3", u"", u"", false, 0, u"", 0, u""},
        {u"", u"", 0, u"", u"", u"", false, 0, u"", 0, u""},
    };
    for (int n = 1; n <= 4; ++n) {
        Kolumn& k = K(n);
        const Start& s = kStart[n - 1];
        k.txtGrad.SetText(QString::fromUtf16(s.grad));
        k.txtRad.SetText(QString::fromUtf16(s.rad));
        k.txtPi.SetText(QString());
        // Has to stay ahead of the start text below, so that column 1 ends up with 0,15 and not
        // with the 0.13 from the box's click handler.
        k.chkVinkelJa.SetValue(s.vinkel);
        k.txtBågStart.SetText(QString::fromUtf16(s.start));
        k.txtBetV.SetText(QString::fromUtf16(s.betV));
        k.txtBetR.SetText(QString::fromUtf16(s.betR));
        // A window that is loaded again may still hold an earlier choice, so all four, pi
        // included, are turned off before the example's own is put on.
        for (Alternativ* o : {&k.OptPerGra, &k.optPerRad, &k.optPerPi, &k.optPerTalpar}) o->SetValue(false);
        if (s.talpar) k.optPerTalpar.SetValue(true);
        k.txtPerEgen.SetText(QString());
        k.chkVåg.SetValue(s.våg);
        k.txtVåg.SetText(QString::fromUtf16(s.txtVåg));
        k.chkLod.SetValue(s.lod);
        k.txtLod.SetText(QString::fromUtf16(s.txtLod));
    }
    // Only column 3 is converted. The radian and pi boxes of column 1 stay empty until one of its
    // angle boxes is left, which doesn't affect the drawing.
    Konvertera(3, 1);
    txtStorlek.SetText(QStringLiteral("180"));
    txtUppifrån.SetText(QStringLiteral("10"));
    txtHöger.SetText(QStringLiteral("10"));
    cmdFortsätta.SetEnabled(true);
}

// Carries the angle from the box just left to the other two in column n. This is the way an angle
// typed in radians or pi reaches the degree box, and with it the checks and the drawing. An empty
// box counts as 0, so the others then get the texts for zero.
void frmEnhetscirkeln::Konvertera(int n, int ruta) {
    Kolumn& k = K(n);
    Textruta& från = ruta == 1 ? k.txtGrad : ruta == 2 ? k.txtRad : k.txtPi;
    const std::optional<Vinkeltexter> t = ruta == 1   ? FrånGrader(från.Text())
                                          : ruta == 2 ? FrånRadianer(från.Text())
                                                      : FrånPi(från.Text());
    // a and b are the two boxes that were not typed in. For ruta 3 they are degrees and radians,
    // the reverse of what FrånPi returns.
    Textruta& a = ruta == 1 ? k.txtRad : k.txtGrad;
    Textruta& b = ruta == 3 ? k.txtRad : k.txtPi;
    if (!t) {
        // Beyond the limit, or no number, the other boxes say nothing rather
        // than an old angle.
        a.SetText(QString());
        b.SetText(QString());
        // A text that is no number gets its own message; a number that is too large, such as 800
        // degrees, falls through to kVinkelFel.
        GodkännEllerMeddela(IckeTalIRutorna({&från}).value_or(kVinkelFel));
        return;
    }
    // Written by name because of that reversed order: -2,2 puts -6,91 in the radian box and
    // -396,000 in the degree box.
    if (ruta == 3) {
        k.txtRad.SetText(t->a);
        k.txtGrad.SetText(t->b);
    } else {
        a.SetText(t->a);
        b.SetText(t->b);
    }
}

// Returns the first fault found. All columns are searched for texts that are no numbers before any
// range is tested, so such a text in column 4 is reported ahead of an angle of 800 in column 1.
std::optional<QString> frmEnhetscirkeln::Kontrollera() {
    for (int n = 1; n <= 4; ++n)
        if (auto fel = IckeTalIRutorna({&K(n).txtGrad, &K(n).txtBågStart})) return fel;
    for (int n = 1; n <= 4; ++n) {
        Kolumn& k = K(n);
        const std::optional<double> grader = Läs(k.txtGrad.Text());
        if (!grader || !InomVinkelgränsen(*grader)) return kVinkelFel;
        // A column with angle 0 isn't drawn, so its arc start may be any number.
        if (*grader == 0) continue;
        // Tested even if the arc isn't ticked. An empty box reads as 0 and passes, as does 0,9,
        // while 0,95 is refused.
        const std::optional<double> start = Läs(k.txtBågStart.Text());
        if (!start || *start < 0 || *start > kStörstaBågstart) return kBågstartFel;
    }
    return std::nullopt;
}

bool frmEnhetscirkeln::Godkänn() { return GodkännEllerMeddela(Kontrollera()); }

// Leaves the print measures and the picture in the preview as they are. With the degree boxes
// empty, the next drawing shows the circle without radii.
void frmEnhetscirkeln::Rensa() {
    txtFigurRubrik.SetText(QString());
    for (int n = 1; n <= 4; ++n) {
        Kolumn& k = K(n);
        for (Textruta* t : {&k.txtGrad, &k.txtRad, &k.txtPi}) t->SetText(QString());
        k.chkVinkelJa.SetValue(0);
        for (Textruta* t : {&k.txtBågStart, &k.txtBetV, &k.txtBetR}) t->SetText(QString());
        // The pi option keeps its value.
        for (Alternativ* o : {&k.OptPerGra, &k.optPerRad, &k.optPerTalpar}) o->SetValue(false);
        k.txtPerEgen.SetText(QString());
        k.chkVåg.SetValue(0);
        k.txtVåg.SetText(QString());
        k.chkLod.SetValue(0);
        k.txtLod.SetText(QString());
    }
}

void frmEnhetscirkeln::Fortsätt() {
    // This window stays loaded: the printout is drawn from its boxes.
    if (Godkänn()) VisaPåSidfönstret(*this, kVerktyg, txtStorlek.Text(), txtUppifrån.Text(), txtHöger.Text());
}

void frmEnhetscirkeln::Backa() { BackaTillVäljaren(*this); }

// Reads the measures at each call, so a measure changed after the preview counts the next time a
// square is asked for.
std::optional<Ritverktygsfönster::Ritruta> frmEnhetscirkeln::Figurrutan(int Plats) {
    return Ritkvadrat(Plats, txtStorlek.Text(), txtUppifrån.Text(), txtHöger.Text(), pctRuta.Width());
}

// Draws the circle first, then each column's radius and its segments. The place is ignored, so the
// figure is built the same way wherever it is drawn.
void frmEnhetscirkeln::RitaIRutan(int, const Ritruta& ruta) {
    // Rounded once, so that the circle, the radii and the segments are all given the same width.
    const Heltal bredd = CInt(ruta.sida);
    frmUTGeometri& g = UTGeometri();
    g.EnhetsCirkeln(bredd, txtFigurRubrik.Text() + QStringLiteral("  "), 0, 0, 0);
    // A column without a rim option of its own takes the one before it in
    // this drawing; the first drawn starts from none.
    QString randkod;
    for (int n = 1; n <= 4; ++n) {
        Kolumn& k = K(n);
        // The checks before preview and continue refuse what lies beyond the
        // limits; a box changed since is left out or held to them here.
        const std::optional<double> grader = Läs(k.txtGrad.Text());
        if (!grader || *grader == 0 || !InomVinkelgränsen(*grader)) continue;
        // A start changed after the check is brought into range rather than refused: 1,5 becomes
        // 0.9, and a text that is no number becomes 0.
        const double start = std::clamp(Läs(k.txtBågStart.Text()).value_or(0.0), 0.0, kStörstaBågstart);
        // The last match wins, so a mark of one's own, tested last, goes before any option. In the
        // start example column 1 sets "4", and column 3, with nothing chosen, is drawn with "4"
        // too.
        if (k.OptPerGra.Value()) randkod = QStringLiteral("2");
        if (k.optPerRad.Value()) randkod = QStringLiteral("1");
        if (k.optPerPi.Value()) randkod = QStringLiteral("3");
        if (k.optPerTalpar.Value()) randkod = QStringLiteral("4");
        if (!k.txtPerEgen.Text().isEmpty()) randkod = k.txtPerEgen.Text();
        g.RadieIEnhetscirkeln(bredd, *grader, k.txtBetR.Text(), k.chkVinkelJa.Value() != 0, start, k.txtBetV.Text(),
                              randkod);
        // A ticked or grayed box draws its segment.
        if (k.chkVåg.Value() != 0) g.LodSträckaiEnhetscirkeln(bredd, *grader, k.txtVåg.Text());
        if (k.chkLod.Value() != 0) g.VågSträckaiEnhetscirkeln(bredd, *grader, k.txtLod.Text());
    }
}

}  // namespace zok
