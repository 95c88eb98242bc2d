/*
 * Runs the window in which up to five curves are described and then sent to the page window as one
 * picture. Choosing a curve number fills the boxes from the store behind Grafverktyget(), and
 * leaving a box checks its text and writes it back under the curve that is current at that moment.
 * Because a button may be pressed while a box is still being edited, m_aktiv remembers that box
 * and the buttons that use the values commit it first. The coordinate boxes are read when the
 * picture is asked for, and their values reach Kör() once they have passed the checks. The curves
 * lie outside the window, so they are there again when it is next loaded.
 */
#include "tools/graph/frmvaljkurva.h"

#include "core/dispatcher.h"
#include "core/figurskala.h"
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/omvandla.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "help/frmhjalp.h"
#include "output/frmsidor.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "core/yta.h"
#include "tools/graph/grafbild.h"
#include "typeset/radbrytning.h"
#include "typeset/sidskrivare.h"
#include "typeset/skrivord.h"

#include <algorithm>
#include <cmath>

namespace zok {

namespace {

// A coefficient handed over from another tool as the box shows it: the
// digits Rutetext writes, with a point, the zero before the point of a
// value between -1 and 1 left out and a blank before a value not below
// zero.
QString Punktkoefficient(float v) {
    // The sign is taken off first so that the test for "0." works alike for both signs: 0.5 goes
    // from "0.5" to ".5" and ends as " .5", while -0.25 ends as "-.25". A plain "0" has no point
    // after it, so it keeps its digit and becomes " 0".
    QString t = Rutetext(v).replace(QLatin1Char(','), QLatin1Char('.'));
    const bool minus = t.startsWith(QLatin1Char('-'));
    if (minus) t.remove(0, 1);
    if (t.startsWith(QStringLiteral("0."))) t.remove(0, 1);
    return (minus ? QStringLiteral("-") : QStringLiteral(" ")) + t;
}

const QString kArial = QStringLiteral("Arial");
const QString kStopp = QStringLiteral("Stopp!");

// Turns a design size into the size used on this screen. The layout code passes its type sizes
// through here, so a change of FontFaktor scales them together.
double F(double n) { return static_cast<double>(Fontstorlek(n) * Metrik().FontFaktor); }

void Stopp(const QString& text, const QString& titel = kStopp) { Dialog().Meddelande(text, Knappar::OK, titel); }

}  // namespace

// Handlers are wired once here, while Form_Load places and fills the controls. The lambdas capture
// the loop index by value, since the loop variable is gone when they run.
frmVäljKurva::frmVäljKurva() : Formulär(QStringLiteral("frmVäljKurva")) {
    // The names of the boxes, by the labels beside them; a tangent's box by
    // its number.
    Namnge(lstKurvor, {lblKurvtyp});
    for (int i = 1; i <= 6; ++i) Namnge(txtKoeff(i), {lblKoeffNamn(i)});
    for (int j = 1; j <= 5; ++j) Namnge(txtTangent(j), {QStringLiteral("Tangent %1").arg(j), lblTangent(j)});
    for (int i = 1; i <= 4; ++i) Namnge(txtKoord(i), {lblKoord(i)});
    Namnge(txtBildStorlek, {lblBildStorlek, lblBildstorlekenhet});
    Namnge(txtmmHöger, {lblBildplacering, lblÅtHöger, Lblmmhöger});
    Namnge(txtmmNedåt, {lblBildplacering, lblNedåt, lblmmNedåt});
    OptKurva.VidKlick([this](int k) {
        // A button that has just been cleared must not switch curve; cmdTomtKoordinatsystem_Click
        // clears all five and relies on this.
        if (OptKurva(k).Value()) VäljKurva(k);
    });
    lstKurvor.VidKlick([this] { lstKurvor_Click(); });
    for (int i = 1; i <= 6; ++i) {
        // Entering a box empties it, so from then on the former value is found in KoeffText, which
        // is where LämnaKoefficient fetches it if the new text is refused. The message about a
        // missing type appears when the current curve still has type number 0.
        txtKoeff(i).VidFokus([this, i] {
            m_aktiv = &txtKoeff(i);
            txtKoeff(i).SetText(QString());
            if (Grafverktyget().Kurvtypnummer[Grafverktyget().AktuellKurva] == 0)
                Stopp(QStringLiteral("Du måste välja kurva först!"));
        });
        txtKoeff(i).VidFokusUt([this, i] { LämnaKoefficient(i); });
    }
    for (int j = 1; j <= 5; ++j) {
        txtTangent(j).VidFokus([this, j] {
            m_aktiv = &txtTangent(j);
            txtTangent(j).SetText(QString());
        });
        txtTangent(j).VidFokusUt([this, j] { LämnaTangent(j); });
    }
    // The coordinate boxes have no handler for losing focus: a minimum and its maximum can be
    // judged only as a pair, so cmdFortsätta11_Click reads all four together.
    for (int i = 1; i <= 4; ++i) txtKoord(i).VidFokus([this, i] { m_aktiv = &txtKoord(i); });
    txtBildStorlek.VidFokus([this] { m_aktiv = &txtBildStorlek; });
    txtmmHöger.VidFokus([this] { m_aktiv = &txtmmHöger; });
    txtmmNedåt.VidFokus([this] { m_aktiv = &txtmmNedåt; });
    txtBildStorlek.VidFokusUt([this] { LämnaBildruta(txtBildStorlek, Sidor().BildStorlekMm); });
    txtmmHöger.VidFokusUt([this] { LämnaBildruta(txtmmHöger, Sidor().BildMmHöger); });
    txtmmNedåt.VidFokusUt([this] { LämnaBildruta(txtmmNedåt, Sidor().BildMmNedåt); });
    // The box being edited is committed before the function is written, or the line would show the
    // previous coefficient. The caption is set back because cmdTomtKoordinatsystem_Click changes
    // it.
    cmdVisaMedKoeff.VidKlick([this] {
        LämnaRedigeradRuta();
        cmdFortsätta11.SetCaption(QStringLiteral("Visa graf(erna)"));
        const Grafkurvor& g = Grafverktyget();
        SkrivFunktionenMedKoefficienterPåSkärmen(g.Kurvtypnummer[g.AktuellKurva]);
    });
    cmdFortsätta11.VidKlick([this] { cmdFortsätta11_Click(); });
    cmdTomtKoordinatsystem.VidKlick([this] { cmdTomtKoordinatsystem_Click(); });
    cmdBacka11.VidKlick([this] {
        // With "ks" the way back leads to the coefficient service. That window is opened before
        // this one is unloaded, and if it cannot be had this one stays open; in both cases the
        // return keeps the start menu from opening as well.
        if (Kör().BackaVäg == QStringLiteral("ks")) {
            if (Formulär* k = FönsterEllerMeddelande(QStringLiteral("frmKoefficientservice"))) {
                k->Load();
                k->Show();
                Unload();
            }
            return;
        }
        TillbakaTillStartmenyn(*this, QString());
    });
    cmdavsluta11.VidKlick([] { FrågaOmAvslut(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.595, 0.24, QStringLiteral("29£26£27£28£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.595, 0.24, QStringLiteral("A"), true); });
}

// Positions are fractions of the window's width and height, so the layout follows the screen: with
// W at 1000, x = 0.44 lands at 440. The controls are placed first and curve 1 is selected last,
// because VäljKurva writes into boxes that must already have their place and font.
void frmVäljKurva::Form_Load() {
    Grafkurvor& g = Grafverktyget();
    g.TomtKoordinatsystem = false;
    m_aktiv = nullptr;
    TillämpaRam(*this, QStringLiteral("Rita grafer "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    pctYta.Move(0, 0, W, H);
    pctYta.Cls();
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05, QStringLiteral("MS Sans Serif"), 0.80, 0.90);
    cmdAllHjälp.SetWidth(0.05 * W);
    PlaceraKnapp(cmdavsluta11, QStringLiteral("Avsluta programmet"), 0.15, 0.80, 0.15);
    PlaceraKnapp(cmdBacka11, QStringLiteral("Till föregående meny"), 0.25, 0.80, 0.15);
    PlaceraKnapp(cmdVisaMedKoeff, QStringLiteral("    Visa funktionen med          de valda koefficienterna"), 0.60,
                 0.80, 0.15);
    PlaceraKnapp(cmdTomtKoordinatsystem, QStringLiteral("    Tomt koordinatsystem         (utan grafer)"), 0.70,
                 0.80, 0.15);
    PlaceraKnapp(cmdFortsätta11, QStringLiteral("Visa graf(erna)"), 0.80, 0.80, 0.15);
    const auto Etikett_ = [&](Etikett& l, const QString& text, double x, double y, double b, double h, double typ,
                              bool blå) {
        l.Move(x * W, y * H, b * W, h * H);
        l.SetFont(kArial, F(typ));
        if (blå) l.SetForeColor(kBlå);
        l.SetCaption(text);
    };
    const auto Ruta = [&](Textruta& t, const QString& text, double x, double y, double b) {
        t.Move(x * W, y * H, b * W, 0.04 * H);
        t.SetFont(kArial, F(30));
        t.SetText(text);
    };
    fraKurvnummer.Move(0.02 * W, 0.09 * H, 0.40 * W, 0.16 * H);
    fraKurvnummer.SetFont(kArial, F(28));
    fraKurvnummer.SetForeColor(kBlå);
    for (int k = 1; k <= 5; ++k) {
        OptKurva(k).Move((0.01 + 0.08 * (k - 1)) * W, 0.08 * H, 0.04 * W, 0.02 * H);
        OptKurva(k).SetFont(kArial, F(24));
        OptKurva(k).SetCaption(QString::number(k));
        OptKurva(k).SetValue(false);
    }
    Etikett_(lblKurvtyp, QString(), 0.44, 0.03, 0.28, 0.035, 27, true);
    lstKurvor.Move(0.43 * W, 0.07 * H, 0.24 * W, 0.20 * H);
    lstKurvor.SetFont(kArial, F(22));
    lstKurvor.Clear();
    // Types are added in number order, so row 0 holds type 1. lstKurvor_Click turns a row back
    // into a type by adding 1 and depends on this order. The loop also relies on KurvtypNr having
    // an entry for each number from 1 to 10.
    for (int i = 1; i <= 10; ++i)
        lstKurvor.AddItem(QString::number(i) + QStringLiteral(".  ") + QString::fromUtf16(KurvtypNr(i)->namn));
    Etikett_(lblKoeff, QString(), 0.10, 0.347, 0.40, 0.04, 28, true);
    const char* bokstav = "ABCDEF";
    for (int i = 1; i <= 6; ++i) {
        // Rows lie 0.05 apart and boxes are 0.04 high, which leaves a gap of 0.01. The sixth row
        // starts at 0.65 and ends at 0.69, just above the picture size row at 0.71.
        const double y = 0.40 + 0.05 * (i - 1);
        Etikett_(lblKoeffNamn(i), QLatin1Char(bokstav[i - 1]) + QStringLiteral(" ="), 0.19, y, 0.06, 0.04, 28, false);
        // In the curve store the first index is the box counted from 0 and the second is the curve
        // counted from 1, so box A of curve 1 is KoeffText[0][1].
        Ruta(txtKoeff(i), g.KoeffText[i - 1][1], 0.23, y, 0.10);
        txtKoeff(i).SetEnabled(true);
    }
    Etikett_(lblRubrik3, QStringLiteral("Tangent(er) där:"), 0.447, 0.35, 0.30, 0.035, 27, true);
    for (int j = 1; j <= 5; ++j) {
        const double y = 0.40 + 0.05 * (j - 1);
        // As high as the coefficients' names beside them, a row of the type
        // at the size set.
        Etikett_(lblTangent(j), QStringLiteral("x ="), 0.47, y, 0.03, 0.04, 28, false);
        Ruta(txtTangent(j), QString(), 0.51, y, 0.06);
    }
    Etikett_(lblRubrikKoord, QStringLiteral("Koordinatsystem "), 0.72, 0.35, 0.30, 0.035, 27, true);
    const Körvärden& kv = Kör();
    const QString koordNamn[4] = {QStringLiteral("Xmin = "), QStringLiteral("Xmax = "), QStringLiteral("Ymin = "),
                                  QStringLiteral("Ymax = ")};
    const Heltal koord[4] = {kv.KurvaXMin, kv.KurvaXMax, kv.KurvaYMin, kv.KurvaYMax};
    for (int i = 1; i <= 4; ++i) {
        const double y = 0.40 + 0.05 * (i - 1);
        Etikett_(lblKoord(i), koordNamn[i - 1], 0.73, y, 0.08, 0.04, 28, false);
        Ruta(txtKoord(i), QString::number(koord[i - 1]), 0.80, y, 0.06);
    }
    const Sidläge& s = Sidor();
    Etikett_(lblBildStorlek, QStringLiteral("Bilden kvadratisk med sidan"), 0.08, 0.71, 0.30, 0.04, 28, true);
    Ruta(txtBildStorlek, QString::number(s.BildStorlekMm), 0.34, 0.71, 0.06);
    Etikett_(lblBildstorlekenhet, QStringLiteral("mm"), 0.41, 0.71, 0.30, 0.04, 28, true);
    Etikett_(lblBildplacering, QStringLiteral("Bildplacering från A4-papperets övre vänstra hörn "), 0.08, 0.77,
             0.45, 0.04, 28, true);
    Etikett_(lblÅtHöger, QStringLiteral("åt höger"), 0.53, 0.74, 0.09, 0.04, 28, true);
    Ruta(txtmmHöger, QString::number(s.BildMmHöger), 0.62, 0.74, 0.06);
    Etikett_(Lblmmhöger, QStringLiteral("mm"), 0.69, 0.74, 0.04, 0.04, 28, true);
    Etikett_(lblNedåt, QStringLiteral("nedåt"), 0.54, 0.80, 0.08, 0.04, 28, true);
    Ruta(txtmmNedåt, QString::number(s.BildMmNedåt), 0.62, 0.80, 0.06);
    Etikett_(lblmmNedåt, QStringLiteral("mm"), 0.69, 0.80, 0.08, 0.04, 28, true);
    // The text written on the window.
    Yta& y = pctYta.Bild();
    // The font is set before VäljKurva(1) below, which writes the function on this surface at once
    // if curve 1 already has a coefficient A.
    y.SetFontName(kArial);
    y.SetFontSize(F(34));
    g.AktuellKurva = 1;
    OptKurva(1).SetValue(true);
    // Called outright, so the boxes are filled whether or not setting the option runs its click
    // handler.
    VäljKurva(1);
    Layout().FrånVäljKurva = true;
}

// Form_Load and cmdFortsätta11_Click set these flags in the shared layout settings, where they
// would outlive the window if they were not cleared here.
void frmVäljKurva::Form_Unload() {
    Layoutinställningar& l = Layout();
    l.FrånVäljKurva = false;
    l.OHBild = false;
}

// Makes k the curve that later edits are stored under. m_aktiv is cleared so that a following
// LämnaRedigeradRuta does not commit a box whose text now belongs to another curve. The boxes are
// filled from the stored texts rather than the numbers, and so show what was typed.
void frmVäljKurva::VäljKurva(int k) {
    Grafkurvor& g = Grafverktyget();
    lblKurvtyp.SetCaption(k == 1 ? QStringLiteral("Välj typ graf nummer 1 ")
                          : k == 5 ? QStringLiteral("Välj typ kurva nummer 5  ")
                                   : QStringLiteral("Välj typ kurva nummer %1 ").arg(k));
    g.AktuellKurva = static_cast<Byte>(k);
    m_aktiv = nullptr;
    for (int i = 1; i <= 6; ++i) txtKoeff(i).SetText(g.KoeffText[i - 1][k]);
    for (int j = 1; j <= 5; ++j) txtTangent(j).SetText(g.TangentText[j - 1][k]);
    lblKoeff.SetCaption(k == 1 ? QStringLiteral("Välj koefficienter för graf nummer 1 ")
                               : QStringLiteral("Välj koefficienter för kurva nummer %1 ").arg(k));
    fraKurvnummer.SetCaption(k == 1 ? QStringLiteral("Koefficienterna gäller nu graf nummer 1")
                                    : QStringLiteral("Koefficienterna gäller nu kurva nummer %1").arg(k));
    pctYta.Cls();
    // Without a coefficient A the call would beep and show a message, which merely changing curve
    // should not do.
    if (!txtA().Text().isEmpty()) SkrivFunktionenMedKoefficienterPåSkärmen(g.Kurvtypnummer[k]);
    AktiveraKoefficientrutor(g.Kurvtypnummer[k]);
}

// Opens the first boxes, as many as the type has: with rutor = 3, A to C can be edited and D to F
// cannot. Closed boxes keep their text and stored values. A number without an entry leaves all six
// as they were.
void frmVäljKurva::AktiveraKoefficientrutor(int typ) {
    const Kurvtyp* t = KurvtypNr(typ);
    if (!t) return;
    for (int i = 1; i <= 6; ++i) txtKoeff(i).SetEnabled(i <= t->rutor);
}

// Stores the chosen type for the current curve and shows its general formula under the list. A
// negative row means that nothing is selected. Coefficients already entered are kept, so one set
// can be tried with several types.
void frmVäljKurva::lstKurvor_Click() {
    const int rad = lstKurvor.ListIndex();
    if (rad < 0) return;
    Grafkurvor& g = Grafverktyget();
    const int typ = rad + 1;
    const Kurvtyp* t = KurvtypNr(typ);
    if (!t) return;
    g.ValdKurvtyp = static_cast<Byte>(typ);
    g.Kurvtypnummer[g.AktuellKurva] = g.ValdKurvtyp;
    AktiveraKoefficientrutor(typ);
    g.Visningstext = QString::fromUtf16(t->rubrik) + QString::fromUtf16(t->ändelse) + QString::fromUtf16(t->formel);
    Yta& y = pctYta.Bild();
    pctYta.Cls();
    y.SetFontName(kArial);
    y.SetFontSize(F(35));
    const Skärmmetrik& m = Metrik();
    MedUt ut(y);
    // Centres the text, which is why the font is set before the width is measured: in a window
    // 1000 wide, a text of 300 starts at 500 - 150 = 350. A text wider than the window gives a
    // negative start, which is raised to 0 below.
    const double x = 0.5 * m.FönsterBredd - 0.5 * static_cast<double>(y.TextWidth(g.Visningstext));
    SkrivOrd(std::max(0.0, x), 0.275 * m.FönsterHöjd, g.Visningstext);
    g.Kurvbokstav[g.AktuellKurva] = QString(QChar(t->bokstav));
}

// Commits one coefficient both as typed text, for showing again, and as a number, for calculation.
// m_aktiv is released first, so a button handler that calls LämnaRedigeradRuta afterwards does not
// commit the same box twice. A refused text changes neither store.
void frmVäljKurva::LämnaKoefficient(int i) {
    if (m_aktiv == &txtKoeff(i)) m_aktiv = nullptr;
    Grafkurvor& g = Grafverktyget();
    const int k = g.AktuellKurva;
    if (k < 1 || k > 5) return;
    const QString text = txtKoeff(i).Text();
    const std::optional<double> v = LäsKurvtal(text);
    if (!v) {
        // Beyond what a curve can take: the old coefficient stays.
        Stopp(KurvtalFel(text, QStringLiteral("en koefficient")));
        txtKoeff(i).SetText(g.KoeffText[i - 1][k]);
        return;
    }
    g.KoeffText[i - 1][k] = text;
    g.Koeff[i - 1][k] = static_cast<Enkel>(*v);
    if (i == 1) AnpassaTxtA();
}

// Borrows the window's surface to measure the text of box A in the box's own font, then puts the
// surface's font back, since the function line is written with it. The last step may be shorter
// than a point: from 7.5 the size goes to 7, not 6.5, and the loop ends.
void frmVäljKurva::AnpassaTxtA() {
    // From the design size each time, a point at a time, not below 7 points.
    Yta& y = pctYta.Bild();
    const QString namn = y.FontName();
    const double gammal = static_cast<double>(y.FontSize());
    double storlek = F(30);
    y.SetFontName(txtA().FontName());
    y.SetFontSize(storlek);
    while (static_cast<double>(y.TextWidth(txtA().Text())) >= txtA().Width() && storlek > 7) {
        storlek = std::max(7.0, storlek - 1);
        y.SetFontSize(storlek);
    }
    y.SetFontName(namn);
    y.SetFontSize(gammal);
    txtA().SetFontSize(storlek);
    cmdVisaMedKoeff.SetEnabled(!txtA().Text().isEmpty());
}

// Works like LämnaKoefficient, but on the tangent stores: the text and the x value change together
// or not at all.
void frmVäljKurva::LämnaTangent(int j) {
    if (m_aktiv == &txtTangent(j)) m_aktiv = nullptr;
    Grafkurvor& g = Grafverktyget();
    const int k = g.AktuellKurva;
    if (k < 1 || k > 5) return;
    const QString text = txtTangent(j).Text();
    const std::optional<double> v = LäsKurvtal(text);
    if (!v) {
        Stopp(KurvtalFel(text, QStringLiteral("ett x-värde")));
        txtTangent(j).SetText(g.TangentText[j - 1][k]);
        return;
    }
    g.TangentText[j - 1][k] = text;
    g.TangentX[j - 1][k] = static_cast<Enkel>(*v);
}

// Commits one of the three picture measures. mål must refer to a field of Sidor(), because the new
// value is written there before BildinställningFel judges size and both offsets together. If 80 is
// replaced by 90 and the combination is refused, the field and the box both return to 80 and the
// result is false.
bool frmVäljKurva::LämnaBildruta(Textruta& ruta, Heltal& mål) {
    if (m_aktiv == &ruta) m_aktiv = nullptr;
    Sidläge& s = Sidor();
    const std::optional<Heltal> v = LäsInställning(ruta.Text());
    const Heltal gammal = mål;
    if (v) mål = *v;
    const QString fel = v ? BildinställningFel(s.BildStorlekMm, s.BildMmHöger, s.BildMmNedåt)
                          : Txt("Skriv ett helt antal millimeter, inte ´´", SkrivetIRutan(ruta.Text()), "´´.");
    if (!fel.isEmpty()) {
        mål = gammal;
        Stopp(fel);
        ruta.SetText(QString::number(gammal));
        return false;
    }
    // A picture reaching outside the paper brings a message but is accepted: the value stays and
    // the result is true.
    if (UtanförPapperet(s.BildStorlekMm, s.BildMmHöger, s.BildMmNedåt)) Stopp(kUtanförPapperet);
    return true;
}

// Commits the box that had focus when a button was pressed, and does nothing if leaving it already
// did so. The pointer is copied because the methods called here clear m_aktiv while the
// comparisons go on. The size box and the coordinate boxes are not handled here;
// cmdFortsätta11_Click reads them itself.
void frmVäljKurva::LämnaRedigeradRuta() {
    Kontroll* a = m_aktiv;
    if (!a) return;
    for (int i = 1; i <= 6; ++i)
        if (a == &txtKoeff(i)) LämnaKoefficient(i);
    for (int j = 1; j <= 5; ++j)
        if (a == &txtTangent(j)) LämnaTangent(j);
    if (a == &txtmmHöger) LämnaBildruta(txtmmHöger, Sidor().BildMmHöger);
    if (a == &txtmmNedåt) LämnaBildruta(txtmmNedåt, Sidor().BildMmNedåt);
    m_aktiv = nullptr;
}

void frmVäljKurva::SkrivFunktionenMedKoefficienterPåSkärmen(int NummerIn) {
    if (txtA().Text().isEmpty()) {
        Dialog().Pip();
        Stopp(QStringLiteral("Du måste välja både kurvtyp och koefficienter. "), QStringLiteral("Stopp! "));
        return;
    }
    Grafkurvor& g = Grafverktyget();
    // Keeps the index within the five curves: a current curve of 0 would be read as 1. Five
    // coefficients, A to E, are passed on to the function text.
    const int kurva = std::clamp<int>(g.AktuellKurva, 1, 5);
    const Kurvtyp* t = KurvtypNr(NummerIn);
    cmdFortsätta11.SetEnabled(true);
    double k[5];
    for (int i = 0; i < 5; ++i) k[i] = static_cast<double>(g.Koeff[i][kurva]);
    const QString funktion = Funktionstext(NummerIn, k, [](const QString& m) { Stopp(m); });
    g.Visningstext = QStringLiteral(" # ") + (t ? QString::fromUtf16(t->namn) : QString()) + funktion +
                     QStringLiteral("#");
    Yta& y = pctYta.Bild();
    const Skärmmetrik& m = Metrik();
    MedUt ut(y);
    pctYta.Cls();
    const Långt radlängd = CLng(static_cast<double>(m.Skärmskala) * 20000);
    // A function too wide for the row is written smaller, not dropped.
    double storlek = static_cast<double>(y.FontSize());
    DelaText(g.Visningstext, radlängd);
    // Text in Rader(2, 1) means that the function spilled over into a second row. The division
    // depends on the type size, so the text is divided again after each reduction, and
    // Radbrytning() then holds the result for the size in use.
    while (!Radbrytning().Rader(2, 1).isEmpty() && storlek > 6) {
        storlek = std::max(6.0, storlek - 1);
        y.SetFontSize(storlek);
        DelaText(g.Visningstext, radlängd);
    }
    m_funktionsrad = Radbrytning().Rader(1, 1);
    if (m_funktionsrad.isEmpty()) m_funktionsrad = Radbrytning().Rader(2, 1);
    y.SetCurrentX(0.2 * m.FönsterBredd);
    // The row stands below the type list (down to 0.27), with room above
    // it for a raised exponent, which the list would otherwise cover.
    SkrivOrd(0.2 * m.FönsterBredd, 0.29 * m.FönsterHöjd, m_funktionsrad);
}

// Checks come first and changes to the coordinate window afterwards, so a refusal returns with the
// old window in Kör() and no page drawn. After that the order is: run the exercise, copy it, load
// the page window, set its layout and draw page 1.
void frmVäljKurva::cmdFortsätta11_Click() {
    LämnaRedigeradRuta();
    Grafkurvor& g = Grafverktyget();
    Körvärden& kv = Kör();
    // The coordinate window: whole numbers in 16 bits, the minimum below the maximum.
    std::optional<Heltal> koord[4];
    for (int i = 0; i < 4; ++i) koord[i] = LäsInställning(txtKoord(i + 1).Text());
    // A box that holds no number is named with what it holds.
    for (int i = 0; i < 4; ++i) {
        const QString text = txtKoord(i + 1).Text();
        // A blank box, or one holding a number that LäsInställning refused, is passed over here
        // and caught by the joint test below. This loop stops at the first box whose text is no
        // number and restores that box alone.
        if (koord[i] || text.trimmed().isEmpty() || LäsRutetal(text, kHeltal)) continue;
        Stopp(InteEttTalText(lblKoord(i + 1).Caption().remove(QLatin1Char('=')), text, kHeltal));
        const Heltal gamla[4] = {kv.KurvaXMin, kv.KurvaXMax, kv.KurvaYMin, kv.KurvaYMax};
        txtKoord(i + 1).SetText(QString::number(gamla[i]));
        return;
    }
    // Equal limits are refused too, since 5 to 5 would leave an axis without length. All four
    // boxes go back to the values last accepted, even if just one pair was wrong.
    if (!koord[0] || !koord[1] || !koord[2] || !koord[3] || *koord[0] >= *koord[1] || *koord[2] >= *koord[3]) {
        Stopp(QStringLiteral("Koordinatsystemet måste ha hela tal med minsta värdet mindre än största."));
        const Heltal gamla[4] = {kv.KurvaXMin, kv.KurvaXMax, kv.KurvaYMin, kv.KurvaYMax};
        for (int i = 0; i < 4; ++i) txtKoord(i + 1).SetText(QString::number(gamla[i]));
        return;
    }
    if (!LämnaBildruta(txtBildStorlek, Sidor().BildStorlekMm)) return;
    g.AntalRutor = 14;
    kv.KurvaXMin = *koord[0];
    kv.KurvaXMax = *koord[1];
    kv.KurvaYMin = *koord[2];
    kv.KurvaYMax = *koord[3];
    Layoutinställningar& l = Layout();
    Plats(0).Uppgiftsmoment = 99;
    Plats(0).Uppgiftsnummer = 1;
    l.OHBild = true;
    KörUppgift(99, 1, 0, false);
    Valda().AntalValda = 1;
    // The copy follows the run, so Plats(1) receives Plats(0) as the run left it. The exercise
    // text is then cleared in the copy alone.
    KopieraUppgift(Plats(0), Plats(1));
    Plats(1).Uppgiftstext.clear();
    // The page window takes its mode from the flags as it loads and shows.
    l.FrånVäljKurva = true;
    frmSidor& sidor = Fönster<frmSidor>();
    sidor.Load();
    l.AntalKolumnerFrågor = 1;
    l.AntalKolumnerSvar = 1;
    // Set after the page window has loaded, so these layout values replace any that loading puts
    // there, and before SkrivEnSida draws. A screen scale of 0.8 gives type size 12 for questions
    // and answers alike.
    l.TypstorlekFrågor = l.TypstorlekSvar = static_cast<Byte>(CInt(static_cast<double>(Metrik().Skärmskala) * 15));
    l.Typsnitt = QStringLiteral("comic sans ms");
    l.Huvudrubrik.clear();
    l.Underrubrik.clear();
    l.OHBild = true;
    sidor.txtAntalVarianter.SetVisible(false);
    sidor.Show();
    Utdata().UtPåSkrivare = false;
    sidor.VisningsYta(true);
    sidor.cmdSkrivUt.SetEnabled(true);
    sidor.cmdFrågorna.SetVisible(false);
    sidor.cmdTaBort.SetVisible(false);
    sidor.cmdTöm.SetVisible(false);
    sidor.cmdRedigera.SetVisible(false);
    Utdata().Blankett = QStringLiteral("f");
    l.AktuellSida = 1;
    Sidor().FörstaUppgiftPåSida[1] = 1;
    sidor.SkrivEnSida(l.AktuellSida, 1);
    cmdFortsätta11.SetCaption(QStringLiteral("Visa graf(erna)"));
}

// Prepares the empty coordinate system without showing it; the picture comes when the renamed
// cmdFortsätta11 is pressed. After the options are cleared no curve is marked, but AktuellKurva is
// still 1, so edits in the boxes go to curve 1. The mode lasts until Form_Load resets it.
void frmVäljKurva::cmdTomtKoordinatsystem_Click() {
    // Only the mode changes: curve 1 keeps its type and coefficients.
    OptKurva(1).SetValue(true);
    VäljKurva(1);
    for (int k = 1; k <= 5; ++k) OptKurva(k).SetValue(false);
    frmSidor& sidor = Fönster<frmSidor>();
    sidor.Load();
    sidor.txtAntalVarianter.SetVisible(false);
    sidor.cmdSkrivUt.SetCaption(QStringLiteral("Skriv ut "));
    sidor.cmdNästaSida.SetVisible(false);
    sidor.cmdFöregåendeSida.SetVisible(false);
    sidor.cmdBytPlatsUppgift.SetVisible(false);
    sidor.cmdTaBort.SetVisible(false);
    sidor.cmdKomplettera.SetVisible(false);
    cmdFortsätta11.SetCaption(QStringLiteral("Visa det tomma koordinatsystemet"));
    Grafverktyget().TomtKoordinatsystem = true;
}

// The type is stored before Load because Form_Load ends by selecting curve 1 and opens the
// coefficient boxes by that type. The coefficients come after it, so they must be put in the boxes
// here as well as in the store. Box F is not touched.
void frmVäljKurva::StartaMedVärdenFrånKoefficientService(int kurvnr, double a, double b, double c, double d,
                                                          double e) {
    Grafkurvor& g = Grafverktyget();
    g.Kurvtypnummer[1] = static_cast<Byte>(kurvnr);
    Load();
    Show();
    g.ValdKurvtyp = static_cast<Byte>(kurvnr);
    const double v[5] = {a, b, c, d, e};
    for (int i = 0; i < 5; ++i) {
        g.Koeff[i][1] = static_cast<Enkel>(v[i]);
        // Written the tool's way (a blank before a value not below zero, a
        // point, no zero before it: " .5", "-2"), with all the digits of the
        // curve's own single and never an exponent, which the box refuses.
        g.KoeffText[i][1] = Punktkoefficient(static_cast<float>(v[i]));
        txtKoeff(i + 1).SetText(g.KoeffText[i][1]);
    }
    // Choosing a type in the list normally sets this letter; the handover bypasses the list and
    // has to set it itself.
    if (const Kurvtyp* t = KurvtypNr(kurvnr)) g.Kurvbokstav[1] = QString(QChar(t->bokstav));
}

}  // namespace zok
