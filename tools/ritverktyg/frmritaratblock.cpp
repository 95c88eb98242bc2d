/*
 * Runs the window where a cuboid is described and turns the typed texts into arguments for the
 * drawing procedure. Labels, marks and title go into the RitVerktygsVal() entries at each change,
 * while the measures and the view reach Rätblocket() when LäsRutorna reads the boxes. The lists
 * show one mark at a time; m_sida, m_diagonal and m_vinkel decide which entries their boxes write.
 * Godkänn tests the texts, stores the numbers and lets KontrolleraRätblocket judge them before a
 * preview or the page window. Figurrutan must run before RitaIRutan, which draws with the
 * m_figurBredd set there.
 */
#include "tools/ritverktyg/frmritaratblock.h"

#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/ritverktygsval.h"
#include "core/rutetal.h"
#include "core/taltext.h"
#include "core/utyta.h"
#include "figures/utvolymkroppar.h"
#include "help/frmhjalp.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "core/yta.h"
#include "tools/ritverktyg/diagramverktyg.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

namespace zok {

namespace {

const QString kArial = QStringLiteral("Arial");

// Uses the font factor of the shared metrics, so BeräknaFontFaktor has to run before any size is
// taken from here.
Enkel Storlek(double n) { return Fontstorlek(n) * Metrik().FontFaktor; }

// The edges in the order the drawing procedure takes their labels.
constexpr std::array<const char*, 12> kKanter{"12", "23", "34", "14", "15", "26", "37", "48", "56", "67", "78", "58"};

// A corner field: nothing (empty or blanks), one digit 1..8, or fault.
enum class Hörnfält { Tomt, Siffra, Fel };
// Blanks around the digit are accepted: " 3 " counts as a digit, while "9", "12" and "a" are
// faults.
Hörnfält Granska(const QString& fält) {
    const QString t = fält.trimmed();
    if (t.isEmpty()) return Hörnfält::Tomt;
    if (t.size() == 1 && t[0] >= QLatin1Char('1') && t[0] <= QLatin1Char('8')) return Hörnfält::Siffra;
    return Hörnfält::Fel;
}
// The corner digit of a field, or nothing.
std::optional<QChar> Hörn(const QString& fält) {
    // An empty field and a faulty one both give nothing here. Code that has to tell them apart, as
    // FelaktigtHörn does, asks Granska instead.
    if (Granska(fält) != Hörnfält::Siffra) return std::nullopt;
    return fält.trimmed()[0];
}

// A typed number into a single, a number beyond the single range held at
// its edge.
Enkel TillEnkel(double v) {
    // Converting a double beyond the single range is undefined in C++, so the value is clamped
    // while it is still a double. An infinity ends at the largest single of its sign.
    const double max = std::numeric_limits<Enkel>::max();
    return static_cast<Enkel>(std::clamp(v, -max, max));
}
Enkel LäsEnkel(const QString& text) {
    try {
        return TillEnkel(LäsRittal(text));
    } catch (const Överflöde&) {
        // After Överflöde there is no number left to clamp, so the sign is taken from the text and
        // an infinity of that sign goes through the same clamping.
        return TillEnkel(text.contains(QLatin1Char('-')) ? -HUGE_VAL : HUGE_VAL);
    }
}

// Both limits are allowed values. A NaN fails both comparisons and so counts as outside.
bool Inom(Enkel v, double lo, double hi) { return v >= lo && v <= hi; }

// Boxes loaded from their entries (each change writes an entry back, so
// the texts are read first).
void LaddaRutorna(std::initializer_list<std::pair<Textruta*, int>> rutor) {
    // A copy, not a reference: with a reference, a box's change handler could alter an entry
    // before it is read.
    const Ritverktygsval e = RitVerktygsVal();
    for (auto [ruta, index] : rutor) ruta->SetText(e[index]);
}

}  // namespace

// The argument is a mark as FelaktigtHörn names it, for example "vinkel 2", so the message points
// at the row to correct.
QString RätblockHörnfel(const QString& markering) {
    return QStringLiteral("Hallå - Hörnen skrivs med en siffra från 1 till 8: se ") + markering + QStringLiteral(" ! ");
}

// Slot i - 1 belongs to mark i whatever happens to the others: a mark left out leaves its own slot
// empty and does not move the later ones forward.
Rätblocksetiketter RätblocksetiketterAvPosterna() {
    using namespace ratblock;
    const Ritverktygsval& e = RitVerktygsVal();
    Rätblocksetiketter r;
    for (int i = 1; i <= 8; ++i) r.Hörn[static_cast<std::size_t>(i - 1)] = e[Hörn(i)];
    // A later mark of the same edge replaces an earlier one.
    for (int i = 1; i <= 12; ++i) {
        // zok::Hörn reads a digit out of a field's text; the plain Hörn(i) above is the number of
        // a corner's entry.
        const auto a = zok::Hörn(e[Sida(i, 0)]), b = zok::Hörn(e[Sida(i, 1)]);
        const QString& text = e[Sida(i, 2)];
        // A mark without text is skipped too, so it cannot blank the text an earlier mark gave the
        // same edge.
        if (!a || !b || text.isEmpty()) continue;
        // kKanter holds each edge with its smaller digit first, so the typed pair is put in that
        // order before the search. Corners 4 and 1 give "14", which is slot 3; corners 1 and 3
        // give "13", which is no edge and matches nothing.
        const QString nyckel = *a < *b ? QString(*a) + *b : QString(*b) + *a;
        for (std::size_t k = 0; k < kKanter.size(); ++k)
            if (nyckel == QLatin1String(kKanter[k])) r.Sida[k] = text;
    }
    for (int i = 1; i <= 6; ++i) {
        const auto a = zok::Hörn(e[Diagonal(i, 0)]), b = zok::Hörn(e[Diagonal(i, 1)]);
        if (!a || !b) continue;
        // Corners 2 and 8 with the text "e" become "d28 e"; without a text the code ends after the
        // digits, with no trailing blank.
        QString kod = QStringLiteral("d") + *a + *b;
        if (!e[Diagonal(i, 2)].isEmpty()) kod += QStringLiteral(" ") + e[Diagonal(i, 2)];
        r.Diagonal[static_cast<std::size_t>(i - 1)] = kod;
    }
    for (int i = 1; i <= 6; ++i) {
        const auto a = zok::Hörn(e[Vinkel(i, 0)]), b = zok::Hörn(e[Vinkel(i, 1)]), c = zok::Hörn(e[Vinkel(i, 2)]);
        if (!a || !b || !c) continue;
        // Only the arc flag, field 3, is looked at. Anything but "1" there gives the "r" form, so
        // an angle for which neither arc nor hook was ever chosen is drawn as "r".
        QString kod = (e[Vinkel(i, 3)] == QStringLiteral("1") ? QStringLiteral("v") : QStringLiteral("r")) + *a + *b + *c;
        if (!e[Vinkel(i, 5)].isEmpty()) kod += QStringLiteral(" ") + e[Vinkel(i, 5)];
        r.Vinkel[static_cast<std::size_t>(i - 1)] = kod;
    }
    return r;
}

// Searches sides, then diagonals, then angles, and stops at the first fault. Empty corner fields
// pass, since a mark that is not filled in is simply left out of the drawing.
std::optional<QString> FelaktigtHörn() {
    using namespace ratblock;
    const Ritverktygsval& e = RitVerktygsVal();
    const auto Fel = [&](std::initializer_list<int> index) {
        for (int k : index)
            if (Granska(e[k]) == Hörnfält::Fel) return true;
        return false;
    };
    for (int i = 1; i <= 12; ++i)
        if (Fel({Sida(i, 0), Sida(i, 1)})) return QStringLiteral("sidmarkering %1").arg(i);
    for (int i = 1; i <= 6; ++i)
        if (Fel({Diagonal(i, 0), Diagonal(i, 1)})) return QStringLiteral("diagonal %1").arg(i);
    for (int i = 1; i <= 6; ++i)
        if (Fel({Vinkel(i, 0), Vinkel(i, 1), Vinkel(i, 2)})) return QStringLiteral("vinkel %1").arg(i);
    return std::nullopt;
}

// Judges the shared settings and entries, not the boxes, so LäsRutorna must have run first. The
// order of the tests decides which message is shown when several things are wrong.
std::optional<QString> KontrolleraRätblocket() {
    const Rätblocksinställningar& r = Rätblocket();
    // With width 10 and distance 8 the refusal comes here, though 8 lies within the 6 to 100
    // tested further down. An equal distance passes this line; for the depth it is caught later.
    if (r.RätblockAvstånd < r.RätblockBas || r.RätblockAvstånd < r.RätblockHöjd || r.RätblockAvstånd < r.RätblockDjup) return kRätblockAvstånd;
    // The printed size is kept outside the cuboid settings and is stored by the change handler of
    // txtStorlek.
    if (RitStorlekMm() == 0) return kRätblockStorlek;
    if (r.RätblockHöjd == 0) return kRätblockHöjd;
    if (r.RätblockBas == 0) return kRätblockBredd;
    if (r.RätblockDjup == 0) return kRätblockDjup;
    if (r.RätblockBas < 0 || r.RätblockHöjd < 0 || r.RätblockDjup < 0) return kRätblockNegativ;
    // The eye must be beyond the back face: a distance equal to the depth
    // would put it in the back face's plane.
    if (!(r.RätblockAvstånd > r.RätblockDjup)) return kRätblockAvstånd;
    if (!Inom(r.RätblockFrånSidan, -60, 60) || !Inom(r.RätblockUppifrån, -60, 60)) return kRätblockVy;
    if (!Inom(r.RätblockAvstånd, 6, 100)) return kRätblockAvståndGräns;
    if (!Inom(r.RätblockRotera, -180, 180)) return kRätblockRotera;
    if (auto m = FelaktigtHörn()) return RätblockHörnfel(*m);
    return std::nullopt;
}

// Only names the controls and connects their handlers. Places, captions and values come in
// Form_Load, and filling the boxes there already runs the change handlers connected here.
frmRitaRätblock::frmRitaRätblock() : Ritverktygsfönster(QStringLiteral("frmRitaRätblock")) {
    // Declared in the tab order, which starts at a control that is no entry
    // box (the boxes empty themselves on getting the focus).
    SättTabbordningSomDeklarerad();
    using namespace ratblock;
    // The names of the boxes, by the labels beside them; the corner boxes
    // of a side, a diagonal or an angle by what each corner is.
    Namnge(txtRubrik, {lblRubrik});
    Namnge(txtBas, {lblBas});
    Namnge(txtHöjd, {lblHöjden});
    Namnge(txtDjup, {lblDjup});
    Namnge(txtSidled, {lblsidled});
    // Two labels share this name: number 1 stands beside the view angle, number 0 beside the
    // printed distance from the top edge.
    Namnge(txtUppifrån, {lblUppifrån(1)});
    Namnge(txtAvstånd, {lblAvstånd});
    for (int i = 1; i <= 8; ++i) Namnge(txtHörn(i), {lblHörn(i)});
    Namnge(txtSidstart, {lblSidan, "från hörnet"});
    Namnge(txtSidSlut, {lblSidan, "till hörnet"});
    Namnge(txtSidmarkering, {lblSidmarkeringen});
    Namnge(txtDiagonalFrån, {lblDiagonalen, "från hörnet"});
    Namnge(txtDiagonalTill, {lblDiagonalen, "till hörnet"});
    Namnge(txtDiagonaltext, {lblEventuellDiagonaltext});
    Namnge(txtVinkelBen1, {lblVinkeln, "hörnet på första benet"});
    Namnge(txtVinkelSpets, {lblVinkeln, "hörnet i spetsen"});
    Namnge(txtVinkelBen2, {lblVinkeln, "hörnet på andra benet"});
    Fråga(lblMarkerasMedEn, {&optBåge, &optHake});
    Namnge(txtVinkelText, {lblVinkelText});
    Namnge(txtStorlek, {lblBildStorlek});
    Namnge(txtmmUppifrån, {lblUppifrån(0)});
    Namnge(txtHöger, {lblHögerflyttning});
    Namnge(txtRotera, {lblRotera});
    Namnge(txtInstruktion, {"Anvisning"});
    // Every box but the instruction empties itself when it gets the focus.
    for (Kontroll* k : Kontroller()) {
        auto* t = dynamic_cast<Textruta*>(k);
        // Emptying goes through SetText, so a box with a change handler passes the empty text on
        // to its entry or setting as well.
        if (t && t != &txtInstruktion) t->VidFokus([t] { t->SetText(QString()); });
    }
    // The index is a function asked at each change, not a fixed number, so one box can serve all
    // marks of its list. With m_sida at 3, txtSidmarkering writes entry Sida(3, 2) = 3 * 3 + 18 +
    // 2 = 29.
    const auto Post = [](Textruta& t, auto index) { t.VidÄndring([&t, index] { RitVerktygsVal()[index()] = t.Text(); }); };
    Post(txtRubrik, [] { return kRubrik; });
    for (int i = 1; i <= 8; ++i) Post(txtHörn(i), [i] { return Hörn(i); });
    Post(txtSidstart, [this] { return Sida(m_sida, 0); });
    Post(txtSidSlut, [this] { return Sida(m_sida, 1); });
    Post(txtSidmarkering, [this] { return Sida(m_sida, 2); });
    Post(txtDiagonalFrån, [this] { return Diagonal(m_diagonal, 0); });
    Post(txtDiagonalTill, [this] { return Diagonal(m_diagonal, 1); });
    Post(txtDiagonaltext, [this] { return Diagonal(m_diagonal, 2); });
    Post(txtVinkelBen1, [this] { return Vinkel(m_vinkel, 0); });
    Post(txtVinkelSpets, [this] { return Vinkel(m_vinkel, 1); });
    Post(txtVinkelBen2, [this] { return Vinkel(m_vinkel, 2); });
    // The text of an angle is field 5; fields 3 and 4 between it and the corners are the arc and
    // hook flags, which Markera writes.
    Post(txtVinkelText, [this] { return Vinkel(m_vinkel, 5); });

    txtStorlek.VidÄndring([this] {
        // Stored while typing, and LäsRutorna does not read this box again. The same holds for the
        // two margins below.
        RitStorlekMm() = TillEnkel(HalvaTillJämn(LäsEnkel(txtStorlek.Text())));
        lblMåtten.SetCaption(QStringLiteral("  ") + txtStorlek.Text() + QStringLiteral(" mm vid utskrift"));
    });
    txtHöger.VidÄndring([this] { Rätblocket().RätblockMmHöger = LäsEnkel(txtHöger.Text()); });
    txtmmUppifrån.VidÄndring([this] { Rätblocket().RätblockMmUppifrån = LäsEnkel(txtmmUppifrån.Text()); });
    txtRotera.VidÄndring([this] { Rätblocket().RätblockRotera = LäsEnkel(txtRotera.Text()); });
    // The box was emptied when it got the focus, so leaving it without typing would otherwise
    // leave the rotation blank.
    txtRotera.VidFokusUt([this] {
        if (txtRotera.Text().isEmpty()) txtRotera.SetText(QStringLiteral("0"));
    });

    optsidtext.VidKlick([this](int i) { VäljSida(i); });
    optDiagonal.VidKlick([this](int i) { VäljDiagonal(i); });
    optVinkel.VidKlick([this](int i) { VäljVinkel(i); });
    optBåge.VidKlick([this] { Markera(true); });
    optHake.VidKlick([this] { Markera(false); });

    cmdVisaAktuell.VidKlick([this] { Förhandsgranska(); });
    cmdFortsätta.VidKlick([this] { Fortsätt(); });
    cmdBacka.VidKlick([this] { Backa(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdRensa.VidKlick([this] { Rensa(); });
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.6, 0.46, QStringLiteral("31£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.6, 0.46, QStringLiteral("A"), true); });
}

// The order matters: the window measures come first because Move uses them, the font factor before
// Placera because it sets the type sizes, and the values last, when the controls have their
// places.
void frmRitaRätblock::Form_Load() {
    // A 4 : 3 window whatever the screen, whole on it.
    BeräknaFyraTredjedelsmått();
    const Skärmmetrik& m = Metrik();
    Move(FönsterVänster(), FönsterÖverkant(), m.FönsterBredd, m.FönsterHöjd);
    SetCaption(QStringLiteral("Rita ett rätblock  ZOKX version 2023-08-22"));
    BeräknaFontFaktor();
    Placera();
    VisaVärdena();
}

void frmRitaRätblock::Placera() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    // A control at fractions of the window (or of its frame's corner).
    const auto Lägg = [&](Kontroll& k, double topp, double höjd, double vänster, double bredd, double n = 0) {
        // The arguments come as top, height, left, width, while Move takes left, top, width,
        // height. Inside a frame the fractions are still of the whole window. Without n the
        // control keeps its font.
        k.Move(vänster * W, topp * H, bredd * W, höjd * H);
        if (n > 0) k.SetFont(kArial, Storlek(n));
    };
    const auto Etikett_ = [&](Etikett& l, const QString& text, double topp, double höjd, double vänster,
                              double bredd, double n) {
        Lägg(l, topp, höjd, vänster, bredd, n);
        l.SetCaption(text);
        l.SetForeColor(kBlå);
    };

    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.015, kArial);
    FormaHuvudrubrik(lblRubrikRitaettRätblock, QStringLiteral("Rita ett rätblock"), 0.05 * W, 0.05 * H, 0.7 * W,
                     0.07 * H);
    Lägg(txtInstruktion, 0.05, 0.06, 0.3, 0.28, 20);
    txtInstruktion.SetBackColor(m.LjusgulFärg);
    txtInstruktion.SetText(QStringLiteral(" Klicka på förhandsgranska. Experimentera \r\n en stund så förstår du strax "
                                          "hur allt fungerar. "));
    txtInstruktion.SetLocked(true);
    Etikett_(lblRubrik, QStringLiteral("Vilken rubrik vill du ha? "), 0.12, 0.03, 0.1, 0.2, 28);
    Lägg(txtRubrik, 0.12, 0.04, 0.3, 0.15, 27);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.07, 0.63, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.11, 0.8, 0.15);
    PlaceraKnapp(cmdRensa, QStringLiteral("Rensa alla rutor"), 0.8, 0.47, 0.15);
    PlaceraKnapp(cmdVisaAktuell, QStringLiteral("Förhandsgranska"), 0.8, 0.635, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätta"), 0.8, 0.8, 0.15);

    // The square preview, its side its height.
    pctRuta.Move(0.65 * W, 0.2 * H, 0.35 * H, 0.35 * H);
    pctRuta.SetBackColor(Färg{255, 255, 255});
    // The edges are read back from the picture after its Move, so this block must stay below it.
    // The height serves as width because the picture is square.
    m_figurBredd = static_cast<Enkel>(pctRuta.Height());
    m_rutaVänster = static_cast<Enkel>(pctRuta.Left());
    m_rutaHöger = m_rutaVänster + m_figurBredd;
    // The strip starts 0.01 H below the preview and is 0.04 H high, so 0.03 H puts the arrow in
    // its middle.
    m_måttlinjeY = CInt(pctRuta.Top() + pctRuta.Height() + 0.03 * H);
    pctMåttlinje.Move(m_rutaVänster, pctRuta.Top() + pctRuta.Height() + 0.01 * H, m_figurBredd, 0.04 * H);
    pctMåttlinje.SetVisible(false);

    const double rader[] = {0.19, 0.23, 0.27};
    Etikett* mått[] = {&lblBas, &lblHöjden, &lblDjup};
    Textruta* måttrutor[] = {&txtBas, &txtHöjd, &txtDjup};
    const QString måttnamn[] = {QStringLiteral("Bredd"), QStringLiteral("Höjd"), QStringLiteral("Djup")};
    Etikett* vy[] = {&lblsidled, &lblUppifrån(1), &lblAvstånd};
    Textruta* vyrutor[] = {&txtSidled, &txtUppifrån, &txtAvstånd};
    const QString vynamn[] = {QStringLiteral("Sett från sidan -60...60 "), QStringLiteral("Sett uppifrån -60...+60"),
                              QStringLiteral("Sett från avstånd 6...100 ")};
    for (int r = 0; r < 3; ++r) {
        // As high as a row of the type needs at the size set.
        Etikett_(*mått[r], måttnamn[r], rader[r], 0.03, 0.05, 0.1, 24);
        Lägg(*måttrutor[r], rader[r], 0.04, 0.11, 0.05, 27);
        Etikett_(*vy[r], vynamn[r], rader[r], 0.03, 0.2, 0.2, 24);
        Lägg(*vyrutor[r], rader[r], 0.03, 0.43, 0.04, 27);
    }
    // Start and step are rounded to whole units so the rows stand evenly, then divided by H
    // because Lägg multiplies by it again. Row 1 lands at about 0.34 H and row 8 at 0.76 H.
    const double start = static_cast<double>(CLng(0.28 * H)), steg = static_cast<double>(CLng(0.06 * H));
    for (int i = 1; i <= 8; ++i) {
        const double topp = (start + i * steg) / H;
        Etikett_(lblHörn(i), QStringLiteral("Hörn %1").arg(i), topp, 0.03, 0.03, 0.06, 24);
        Lägg(txtHörn(i), topp, 0.03, 0.082, 0.025, 27);
    }

    // The three lists, each in its frame; the option rows stand 0.025 H
    // high so their marks can be seen and clicked.
    const auto Ram_ = [&](Ram& ram, const QString& text, double topp, double höjd, double n) {
        Lägg(ram, topp, höjd, 0.12, 0.47);
        ram.SetCaption(text);
        // n is a finished size here: the callers have already applied the font factor, so it must
        // not go through Storlek again.
        ram.SetFont(kArial, n);
        ram.SetForeColor(kBlå);
    };
    // The frame must be placed before this runs, since the left margin is taken from its width.
    // topp is a finished measure, while steg is a fraction of the window width.
    const auto Alternativen = [&](Kontrollfält<Alternativ>& alt, Ram& ram, double topp, double steg, double n) {
        const double s = static_cast<double>(CLng(0.02 * ram.Width())), d = static_cast<double>(CLng(steg * W));
        alt.FörVarje([&](int i, Alternativ& a) {
            // An option ends a dot before the next one in its row.
            a.Move(s + (i - 1) * d, topp, std::min(0.04 * W, d - 15), 0.025 * H);
            a.SetCaption(QString::number(i));
            a.SetFont(kArial, Storlek(n));
        });
    };
    Ram_(frmSidMarkeringar, QStringLiteral("Du kan sätta text på alla tolv sidorna i vilken ordning som helst"), 0.34,
         0.12, Storlek(24));
    // Twelve options at 0.036 W end at about 0.44 W, inside the frame's 0.47 W. The top is given
    // in W: in a 4 : 3 window 0.03 W is 0.04 H, so the options end at 0.065 H, above the boxes at
    // 0.073 H.
    Alternativen(optsidtext, frmSidMarkeringar, 0.03 * W, 0.036, 18);
    // The frames' rows of boxes have their captions in one size, the
    // diagonals' (23), where each has the room it needs between its boxes.
    Etikett_(lblSidan, QStringLiteral("Sidan "), 0.075, 0.03, 0.007, 0.05, 23);
    Lägg(txtSidstart, 0.073, 0.03, 0.05, 0.02, 27);
    Lägg(txtSidSlut, 0.073, 0.03, 0.075, 0.02, 27);
    Etikett_(lblSidmarkeringen, QStringLiteral(" skall ha markeringen "), 0.075, 0.03, 0.1, 0.3, 23);
    Lägg(txtSidmarkering, 0.075, 0.03, 0.26, 0.14, 27);

    Ram_(frmDiagonaler, QStringLiteral("Du kan dra upp till sex diagonaler hur som helst i rätblocket "), 0.49, 0.12,
         Storlek(24));
    Alternativen(optDiagonal, frmDiagonaler, 0.03 * W, 0.07, 20);
    Etikett_(lblDiagonalen, QStringLiteral("Strecka diagonalen "), 0.075, 0.03, 0.007, 0.13, 23);
    Lägg(txtDiagonalFrån, 0.075, 0.03, 0.14, 0.025, 27);
    Lägg(txtDiagonalTill, 0.075, 0.03, 0.17, 0.025, 27);
    Etikett_(lblEventuellDiagonaltext, QStringLiteral("Text på diagonalen "), 0.075, 0.03, 0.21, 0.13, 23);
    Lägg(txtDiagonaltext, 0.075, 0.03, 0.345, 0.11, 27);

    Ram_(frmVinklar, QStringLiteral("Du kan markera upp till 6 olika vinklar i rätblocket "), 0.65, 0.14,
         12 * static_cast<double>(m.FontFaktor));
    // 0.065 of the frame's width is about 0.031 W, nearly the same top as in the other two frames.
    Alternativen(optVinkel, frmVinklar, 0.065 * frmVinklar.Width(), 0.07, 20);
    Etikett_(lblVinkeln, QStringLiteral("Vinkeln "), 0.08, 0.03, 0.007, 0.05, 23);
    Lägg(txtVinkelBen1, 0.08, 0.03, 0.06, 0.02, 27);
    Lägg(txtVinkelSpets, 0.08, 0.03, 0.08, 0.02, 27);
    Lägg(txtVinkelBen2, 0.08, 0.03, 0.1, 0.02, 27);
    // From the last box's end to the arc's frame.
    Etikett_(lblMarkerasMedEn, QStringLiteral("markeras med"), 0.08, 0.03, 0.12, 0.1, 23);
    // The arc's frame ends above the hook's, which starts at 0.098 H.
    Lägg(frmBåge, 0.066, 0.031, 0.22, 0.08);
    frmBåge.SetCaption(QString());
    Lägg(optBåge, 0.013, 0.017, 0.005, 0.07, 20);
    optBåge.SetCaption(QStringLiteral("båge"));
    // Arc and hook each stand in a frame of their own, which is why Markera clears the other
    // option itself. This frame ends at 0.133 H, within the 0.14 H of the frame around it.
    Lägg(frmHake, 0.098, 0.035, 0.22, 0.08);
    frmHake.SetCaption(QString());
    Lägg(optHake, 0.0132, 0.017, 0.005, 0.07, 20);
    optHake.SetCaption(QStringLiteral("hake"));
    Etikett_(lblVinkelText, QStringLiteral(" Text på vinkeln "), 0.08, 0.03, 0.305, 0.14, 23);
    Lägg(txtVinkelText, 0.08, 0.03, 0.42, 0.04, 27);
    // One kind of caption in the three frames: in one size also where the
    // boxes leave one of them too little room.
    Kontroll::SammaStorlek({&lblSidan, &lblSidmarkeringen, &lblDiagonalen, &lblEventuellDiagonaltext, &lblVinkeln,
                            &lblMarkerasMedEn, &lblVinkelText});

    // A first place only: Förhandsgranska gives the label a new place, font and caption before it
    // is shown.
    lblMåtten.Move(m_rutaVänster + 0.12 * W, m_måttlinjeY - 0.0025 * H, 0.13 * W, 0.03 * H);
    lblMåtten.SetFont(kArial, Storlek(23));
    lblMåtten.SetVisible(false);
    // Each as high as a row of its type needs at the size set, above the
    // next label, so the three measures show in one size.
    Etikett_(lblRubrikMåttUtskrift, QStringLiteral("Mått vid utskrift på A4-papper"), 0.62, 0.035, 0.68, 0.3, 23);
    Etikett_(lblBildStorlek, QStringLiteral("Kvadratiska bildens sidlängd (mm)"), 0.66, 0.035, 0.64, 0.3, 22);
    Etikett_(lblUppifrån(0), QStringLiteral("Avstånd från överkant (mm)"), 0.7, 0.035, 0.64, 0.3, 22);
    Etikett_(lblHögerflyttning, QStringLiteral("Avstånd från vänsterkant (mm)"), 0.74, 0.035, 0.64, 0.3, 22);
    Lägg(txtStorlek, 0.66, 0.03, 0.87, 0.04, 27);
    Lägg(txtmmUppifrån, 0.7, 0.03, 0.87, 0.04, 27);
    Lägg(txtHöger, 0.74, 0.03, 0.87, 0.04, 27);
    Etikett_(lblRotera, QStringLiteral("Rotera (-180° ... +180°) "), 0.83, 0.03, 0.15, 0.2, 24);
    Lägg(txtRotera, 0.83, 0.03, 0.356, 0.04, 27);
}

void frmRitaRätblock::VisaVärdena() {
    using namespace ratblock;
    // Filling a box writes its entry again; the copy keeps what was stored.
    const Ritverktygsval e = RitVerktygsVal();
    const Rätblocksinställningar r = Rätblocket();
    const Enkel storlek = RitStorlekMm();
    txtRubrik.SetText(e[kRubrik]);
    // The stored singles as the boxes read them back, however large or small.
    txtBas.SetText(Rutetext(r.RätblockBas));
    txtHöjd.SetText(Rutetext(r.RätblockHöjd));
    txtDjup.SetText(Rutetext(r.RätblockDjup));
    txtUppifrån.SetText(Rutetext(r.RätblockUppifrån));
    txtSidled.SetText(Rutetext(r.RätblockFrånSidan));
    txtAvstånd.SetText(Rutetext(r.RätblockAvstånd));
    txtRotera.SetText(Rutetext(r.RätblockRotera));
    txtStorlek.SetText(Rutetext(storlek));
    txtmmUppifrån.SetText(Rutetext(r.RätblockMmUppifrån));
    txtHöger.SetText(Rutetext(r.RätblockMmHöger));
    for (int i = 1; i <= 8; ++i) txtHörn(i).SetText(e[Hörn(i)]);
    // No text is set here in the boxes of the three lists; VäljSida, VäljDiagonal and VäljVinkel
    // do that and are reached through the options' click handlers.
    optsidtext(1).SetValue(true);
    optDiagonal(1).SetValue(true);
    optVinkel(1).SetValue(true);
    // The flags come from the copy taken at the start, entries 104 and 105 for angle 1, so nothing
    // written to the entries while the window was being filled affects them.
    if (LäsEnkel(e[Vinkel(1, 3)]) != 0) optBåge.SetValue(true);
    if (LäsEnkel(e[Vinkel(1, 4)]) != 0) optHake.SetValue(true);
}

void frmRitaRätblock::VäljSida(int i) {
    using namespace ratblock;
    // Must be set before the boxes are loaded, because their change handlers write to the mark
    // m_sida points at. Going from side 2 to side 5 in the other order would put side 5's texts
    // into side 2's entries. VäljDiagonal and VäljVinkel keep the same order.
    m_sida = i;
    LaddaRutorna({{&txtSidstart, Sida(i, 0)}, {&txtSidSlut, Sida(i, 1)}, {&txtSidmarkering, Sida(i, 2)}});
}

void frmRitaRätblock::VäljDiagonal(int i) {
    using namespace ratblock;
    m_diagonal = i;
    LaddaRutorna({{&txtDiagonalFrån, Diagonal(i, 0)}, {&txtDiagonalTill, Diagonal(i, 1)},
                  {&txtDiagonaltext, Diagonal(i, 2)}});
}

void frmRitaRätblock::VäljVinkel(int i) {
    using namespace ratblock;
    m_vinkel = i;
    LaddaRutorna({{&txtVinkelBen1, Vinkel(i, 0)}, {&txtVinkelSpets, Vinkel(i, 1)}, {&txtVinkelBen2, Vinkel(i, 2)},
                  {&txtVinkelText, Vinkel(i, 5)}});
    // Looks at the boxes just loaded, so it has to come after LaddaRutorna.
    if (txtVinkelBen1.Text().isEmpty() || txtVinkelSpets.Text().isEmpty() || txtVinkelBen2.Text().isEmpty()) {
        optBåge.SetValue(false);
        optHake.SetValue(false);
    }
}

void frmRitaRätblock::Markera(bool båge) {
    using namespace ratblock;
    // The two flags are written together and always opposite, so choosing one form takes back the
    // other for the angle now selected.
    RitVerktygsVal()[Vinkel(m_vinkel, 3)] = båge ? QStringLiteral("1") : QStringLiteral("0");
    RitVerktygsVal()[Vinkel(m_vinkel, 4)] = båge ? QStringLiteral("0") : QStringLiteral("1");
    (båge ? optHake : optBåge).SetValue(false);
}

// Printed size and margins are missing here because their change handlers have already stored
// them. A number beyond the single range is stored as the edge of that range.
void frmRitaRätblock::LäsRutorna() {
    Rätblocksinställningar& r = Rätblocket();
    r.RätblockBas = LäsEnkel(txtBas.Text());
    r.RätblockHöjd = LäsEnkel(txtHöjd.Text());
    r.RätblockDjup = LäsEnkel(txtDjup.Text());
    r.RätblockRotera = LäsEnkel(txtRotera.Text());
    r.RätblockFrånSidan = LäsEnkel(txtSidled.Text());
    r.RätblockUppifrån = LäsEnkel(txtUppifrån.Text());
    r.RätblockAvstånd = LäsEnkel(txtAvstånd.Text());
}

bool frmRitaRätblock::Godkänn() {
    // The texts are tested before LäsRutorna, so a box that holds no number stops here and its
    // value is not read into the measures or the view.
    if (auto fel = IckeTalIRutorna({&txtBas, &txtHöjd, &txtDjup, &txtRotera, &txtSidled, &txtUppifrån, &txtAvstånd,
                                    &txtStorlek, &txtmmUppifrån, &txtHöger})) {
        Dialog().Pip();
        Dialog().Meddelande(*fel, Knappar::OK, kTalrutaRubrik);
        return false;
    }
    // The settings take the new values even when the check below refuses them;
    // KontrolleraRätblocket can only judge what has been stored.
    LäsRutorna();
    if (auto fel = KontrolleraRätblocket()) {
        Dialog().Pip();
        Dialog().Meddelande(*fel, Knappar::OK);
        return false;
    }
    return true;
}

void frmRitaRätblock::Förhandsgranska() {
    if (!Godkänn()) {
        // A refused figure also wipes the last preview, so the picture never shows a cuboid that
        // differs from what the boxes now say.
        pctRuta.Cls();
        return;
    }
    const Skärmmetrik& m = Metrik();
    // The arrow spans the preview, whatever size the figure prints at.
    const double sida = m_rutaHöger - m_rutaVänster;
    RitaMåttpilen(pctMåttlinje, m_måttlinjeY, sida);
    lblMåtten.SetFont(kArial, Storlek(20));
    // Over the middle of the arrow, wide enough for the text to be read.
    lblMåtten.Move(m_rutaVänster + 0.2 * sida, m_måttlinjeY - 0.015 * m.FönsterHöjd, 0.6 * sida,
                   0.03 * m.FönsterHöjd);
    // Shows the stored size, which has been rounded, where the change handler of txtStorlek shows
    // the text as typed.
    lblMåtten.SetCaption(QStringLiteral("  ") + TalTillSträng(RitStorlekMm(), 0) + QStringLiteral(" mm vid utskrift  "));
    lblMåtten.SetVisible(true);
    Layout().Linjefaktor = 1;
    RitaFörhandsbilden(pctRuta);
}

void frmRitaRätblock::Fortsätt() {
    if (!Godkänn()) return;
    // The window closes only when the call reports success; otherwise it stays open with
    // everything typed still in it.
    if (VisaPåSidfönstret(*this, 1, txtStorlek.Text(), txtmmUppifrån.Text(), txtHöger.Text())) Unload();
}

void frmRitaRätblock::Backa() { BackaTillVäljaren(*this); }

// Printed size, margins and rotation are left as they are. The view gets 20, 10 and 40, which lie
// within the limits of KontrolleraRätblocket, while the measures are left empty to be typed anew.
void frmRitaRätblock::Rensa() {
    for (Textruta* t : {&txtRubrik, &txtBas, &txtHöjd, &txtDjup, &txtSidstart, &txtSidSlut, &txtSidmarkering,
                        &txtDiagonalFrån, &txtDiagonalTill, &txtDiagonaltext, &txtVinkelBen1, &txtVinkelSpets,
                        &txtVinkelBen2, &txtVinkelText})
        t->SetText(QString());
    for (int i = 1; i <= 8; ++i) txtHörn(i).SetText(QString());
    txtSidled.SetText(QStringLiteral("20"));
    txtUppifrån.SetText(QStringLiteral("10"));
    txtAvstånd.SetText(QStringLiteral("40"));
    Ritverktygsval& e = RitVerktygsVal();
    e[ratblock::kRubrik].clear();
    // Emptying the boxes reaches only the mark selected in each list, so the entries of all the
    // others are cleared here. The range runs from entry 11 to 6 * 6 + 96 + 5 = 137, including the
    // unused numbers between the groups; a new use of one of those would be cleared as well.
    for (int i = ratblock::Hörn(1); i <= ratblock::Vinkel(6, 5); ++i) e[i].clear();
}

std::optional<Ritverktygsfönster::Ritruta> frmRitaRätblock::Figurrutan(int Plats) {
    // Zeroed first, so that a size that cannot be converted does not leave the corner of an
    // earlier drawing behind.
    m_x = 0;
    m_y = 0;
    bool mått = true;
    // Places 2 and 3 get the square at its true printed measures in twips; any other place gets it
    // fitted to the width of the preview picture.
    if (Plats == 2 || Plats == 3) {
        try {
            m_figurBredd = SidaMmTillTwips(txtStorlek.Text());
            m_x = VänsterMmTillTwips(txtHöger.Text());
            m_y = UppifrånMmTillTwips(txtmmUppifrån.Text());
        } catch (const Överflöde&) {
            mått = false;   // a size beyond the paper: refused before it gets here
        }
    } else {
        const Ritruta ruta = Förhandsruta(txtStorlek.Text(), txtmmUppifrån.Text(), txtHöger.Text(), pctRuta.Width());
        m_figurBredd = static_cast<Enkel>(ruta.sida);
        m_x = ruta.x;
        m_y = ruta.y;
    }
    // Done before the early return so the settings match the boxes whether or not there is a
    // square, and because RitaIRutan judges and draws from those settings.
    LäsRutorna();
    if (!mått || m_figurBredd <= 0) return std::nullopt;
    return Ritruta{m_x, m_y, static_cast<double>(m_figurBredd)};
}

void frmRitaRätblock::RitaIRutan(int, const Ritruta&) {
    // The checks told the teacher before the preview and the page window;
    // a printout never stops for a message.
    if (KontrolleraRätblocket()) return;
    const Rätblocksinställningar& r = Rätblocket();
    // Marks left out are empty strings in this structure, so the call below always passes all its
    // labels, filled or not.
    const Rätblocksetiketter e = RätblocksetiketterAvPosterna();
    const auto& h = e.Hörn;
    const auto& s = e.Sida;
    const auto& d = e.Diagonal;
    const auto& v = e.Vinkel;
    // The view from above goes before the view from the side, the reverse of their order in the
    // window. Edge labels follow kKanter, from s[0] for edge 12 to s[11] for edge 58. The title is
    // taken from the box and not from its entry, so VisaVärdena must have filled the box first in
    // a newly created window.
    UTVolymKroppar().Rätblock(m_figurBredd, r.RätblockBas, r.RätblockHöjd, r.RätblockDjup, r.RätblockUppifrån,
                              r.RätblockFrånSidan, r.RätblockAvstånd, true, r.RätblockRotera, h[0], h[1], h[2], h[3],
                              h[4], h[5], h[6], h[7], s[0], s[1], s[2], s[3], s[4], s[5], s[6], s[7], s[8], s[9],
                              s[10], s[11], d[0], d[1], d[2], d[3], d[4], d[5], v[0], v[1], v[2], v[3], v[4], v[5],
                              txtRubrik.Text());
}

}  // namespace zok
