/*
 * Runs the box-plot window from layout to drawing. Kontrollera reads the five number boxes and
 * stores them in m_värden only once they pass, and Aktuell joins them with the heading entry, the
 * scale text and the ticks into one Bild. RitaIRutan chooses which Bild goes into m_ritas, and
 * RitaDiagram hands that to the figure. A drawing for Plats 2 also keeps its Bild in m_sidbild,
 * which the drawing for Plats 3 reuses. Backa hides the window and shows the one it returns to.
 */
#include "tools/ritverktyg/frmritaladagram.h"

#include "core/figurskala.h"
#include "core/layoutinstallningar.h"
#include "core/ritverktygsval.h"
#include "figures/utdiagram.h"
#include "output/utram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"

#include <cmath>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
// The heading's entry; the printed size and place keep theirs at 144..146,
// apart from the stem-and-leaf tool's, which the back button returns to.
constexpr int kRubrik = 150, kStorlek = 144, kUppifrån = 145, kHöger = 146;
}  // namespace

// Entries 131 to 136 fill the index places that the line tool gives to axis texts, broken axes and
// the y scale. LaddaVerktyget hides the axis rows here, and RitaDiagram passes none of these
// entries on.
frmRitaLådagram::frmRitaLådagram()
    : Diagramverktyg(QStringLiteral("frmRitaLådagram"), QStringLiteral("lblHuvudrubrik"), 10,
                     Index{kRubrik, 131, 132, 133, 134, 135, 136, kStorlek, kUppifrån, kHöger}) {
    cmdBacka.VidKlick([this] { Backa(); });
    // The value boxes by the labels on their left, the check boxes by the
    // labels beside them.
    Namnge(txtLägsta, {lblLägsta});
    Namnge(txtNedre, {lblNedreKvartil});
    Namnge(txtMedian, {lblMedian});
    Namnge(txtÖvre, {lblÖvreKvartil});
    Namnge(txtHögsta, {lblHögstavärde});
    Namnge(txtSkalText, {lblSkalText});
    // The order is the numbering of chk: visa[0] labels chk(1), visa[7] labels chk(8). The
    // captions in LaddaVerktyget and the arguments in RitaDiagram follow the same order, so a mark
    // that moves must move in all three.
    Etikett* visa[] = {&lblVisaLägsta, &lblVisaNedre,  &lblVisaMedian,    &lblVisaÖvre,
                       &lblVisaHögsta, &lblVisaProcent, &lblVisaKvartilAv, &lblVisaVarBredd};
    for (int i = 1; i <= 8; ++i) Namnge(chk(i), {*visa[i - 1]});
}

// Each run empties the five number boxes, so numbers meant for the user must be put in after it.
// The ticks are left as they are.
void frmRitaLådagram::LaddaVerktyget() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd, SH = SkärmHöjd();
    const auto F = [&m](double n) { return static_cast<double>(Fontstorlek(n) * m.FontFaktor); };
    DöljAxelraderna(*this);
    cmdRensa.SetVisible(false);
    txtInstruktion.SetVisible(false);

    lblRubrik.Move(0.2 * W, 0.08 * H, 0.2 * W, 0.04 * H);
    lblRubrik.SetFont(kArial, F(28));
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.015, 0.63, 0.15);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.11, 0.8, 0.15);
    PlaceraKnapp(cmdFörhandsgranska, QStringLiteral("Förhandsgranska"), 0.8, 0.635, 0.15);
    PlaceraKnapp(cmdFortsätta, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);

    // Mixed units: x and b are shares of the window width, while y and h arrive already multiplied
    // out, because some heights follow SH and others H.
    const auto Etiketten = [&](Etikett& l, double x, double y, double b, double h, double storlek,
                               const QString& text) {
        l.Move(x * W, y, b * W, h);
        l.SetFont(kArial, storlek);
        l.SetForeColor(kBlå);
        l.SetCaption(text);
        l.SetVisible(true);
    };
    const std::pair<Etikett*, const char16_t*> värden[] = {{&lblLägsta, u"Minsta värde"},
                                                          {&lblNedreKvartil, u"Nedre kvartil"},
                                                          {&lblMedian, u"Median"},
                                                          {&lblÖvreKvartil, u"Övre kvartil"},
                                                          {&lblHögstavärde, u"Högsta värde"}};
    Textruta* rutor[] = {&txtLägsta, &txtNedre, &txtMedian, &txtÖvre, &txtHögsta};
    for (int i = 0; i < 5; ++i) {
        const double y = (0.15 + 0.05 * i) * H;
        Etiketten(*värden[i].first, 0.15, y, 0.15, 0.027 * SH, F(22), QString::fromUtf16(värden[i].second));
        rutor[i]->Move(0.3 * W, y, 0.1 * W, 0.03 * H);
        rutor[i]->SetFont(kArial, F(24));
        rutor[i]->SetText(QString());
    }
    Etiketten(lblDiagramRubrik, 0.466, 0.2 * H, 0.16, 0.04 * H, F(23), QStringLiteral("Diagramrubrik"));
    txtDiagramRubrik.Move(0.45 * W, 0.24 * H, 0.19 * W, 0.04 * H);
    Etiketten(lblSkalText, 0.466, 0.3 * H, 0.16, 0.04 * H, F(23), QStringLiteral("Text under skalan"));
    txtSkalText.Move(0.45 * W, 0.34 * H, 0.19 * W, 0.04 * H);
    for (Textruta* t : {&txtDiagramRubrik, &txtSkalText}) {
        t->SetFont(kArial, F(25));
        t->SetForeColor(kBlå);
    }

    const std::pair<Etikett*, const char16_t*> visa[] = {
        {&lblVisaLägsta, u"Visa minsta värde"},       {&lblVisaNedre, u"Visa nedre kvartil"},
        {&lblVisaMedian, u"Visa median"},             {&lblVisaÖvre, u"Visa övre kvartil"},
        {&lblVisaHögsta, u"Visa största värde"},      {&lblVisaProcent, u"Visa procentfördelning"},
        {&lblVisaKvartilAv, u"Visa kvartilavstånd"}, {&lblVisaVarBredd, u"Visa variationsbredd"}};
    // The check boxes step in whole units while their labels use the unrounded height, so the two
    // may drift slightly apart. With H = 12345, T is 5555 and D is 617: the eighth box stands at
    // 5555 + 7 * 617 = 9874, its label at 9876.
    const long T = CLng(0.45 * H), D = CLng(0.05 * H);
    for (int i = 1; i <= 8; ++i) {
        // The label ends before its check box.
        Etiketten(*visa[i - 1].first, 0.44, (0.45 + 0.05 * (i - 1)) * H, 0.155, 0.027 * SH, F(22),
                  QString::fromUtf16(visa[i - 1].second));
        chk(i).Move(0.6 * W, T + (i - 1) * D, 0.03 * W, 0.03 * H);
        chk(i).SetCaption(QString());
    }

    const std::pair<Textruta*, const char16_t*> mått[] = {
        {&txtStorlek, u"180"}, {&txtUppifrån, u"10"}, {&txtHöger, u"10"}};
    // Only an empty box gets its start value, so measures already there survive a new load.
    for (const auto& [ruta, start] : mått)
        if (ruta->Text().isEmpty()) ruta->SetText(QString::fromUtf16(start));
    cmdFortsätta.SetEnabled(true);
}

// Returns the refusal text, or nothing when the numbers pass. It works on the local v, so a
// refusal leaves m_värden with the last numbers that passed.
std::optional<QString> frmRitaLådagram::Kontrollera() {
    // The boxes as they stand, for the preview and for continue alike.
    std::array<double, 5> v{};
    Textruta* rutor[] = {&txtLägsta, &txtNedre, &txtMedian, &txtÖvre, &txtHögsta};
    Etikett* rubriker[] = {&lblLägsta, &lblNedreKvartil, &lblMedian, &lblÖvreKvartil, &lblHögstavärde};
    for (int i = 0; i < 5; ++i) {
        const std::optional<double> tal = RittalInom(rutor[i]->Text());
        // The first unreadable box ends the check, and its label's caption tells the user which
        // one it was.
        if (!tal) return RittalFel(rutor[i]->Text(), rubriker[i]->Caption());
        v[static_cast<std::size_t>(i)] = *tal;
    }
    // Equal neighbours occur in real data; the scale needs a range.
    for (std::size_t i = 0; i + 1 < v.size(); ++i)
        if (v[i + 1] < v[i]) return kIntePåVäg;
    // The numbers are in order by now, so comparing the ends is enough: 3, 3, 5, 5, 9 passes, but
    // 5, 5, 5, 5, 5 is refused.
    if (!(v[4] > v[0])) return kIntePåVäg;
    if (const auto fel = KontrolleraSkallängd(v[0], v[4])) return fel;
    // The comparisons above ran in double; the figure gets the values in single precision.
    for (std::size_t i = 0; i < v.size(); ++i) m_värden[i] = CSng(v[i]);
    return std::nullopt;
}

// The numbers come from the last check that passed, not from the boxes, whereas the ticks and the
// scale text are read as they stand now.
frmRitaLådagram::Bild frmRitaLådagram::Aktuell() {
    Bild b;
    b.värden = m_värden;
    b.rubrik = RitVerktygsVal()[kRubrik];
    b.skaltext = txtSkalText.Text();
    for (int i = 1; i <= 8; ++i) b.visa[static_cast<std::size_t>(i - 1)] = chk(i).Value() != 0;
    return b;
}

void frmRitaLådagram::RitaIRutan(int Plats, const Ritruta& ruta) {
    // The printout draws what the page picture shows, whatever was typed or
    // ticked since.
    m_ritas = Plats == 3 && m_sidbild ? *m_sidbild : Aktuell();
    // Stored anew for each page picture. Without a stored one, Plats 3 falls back on the current
    // state.
    if (Plats == 2) m_sidbild = m_ritas;
    // m_ritas must be set before this call, since RitaDiagram takes its content from nowhere else.
    Diagramverktyg::RitaIRutan(Plats, ruta);
    // On the page: the stem-and-leaf tool it may have come from is closed.
    if (Plats == 2) {
        frmStambladsdiagram& stamblad = Fönster<frmStambladsdiagram>();
        if (stamblad.Laddat()) stamblad.Unload();
    }
}

// The arguments go by position: five numbers from lowest to highest, then eight bools in chk
// order. Two swapped bools would still compile and show the wrong mark.
void frmRitaLådagram::RitaDiagram(double BreddIn) {
    const Bild& b = m_ritas;
    const auto& v = b.värden;
    const auto& s = b.visa;
    UtDiagram().Lådagram(BreddIn, b.rubrik, v[0], v[1], v[2], v[3], v[4], b.skaltext, s[0], s[1], s[2], s[3], s[4],
                         s[5], s[6], s[7]);
}

// Back leaves the window as the other tools' back does, off the screen, but
// loaded: its ticks, sides and last preview are there when it is chosen
// again.
void frmRitaLådagram::Backa() {
    // Cancelling leaves the window, the flags and the stored pictures untouched.
    if (Dialog().Meddelande(kFrågaBacka, Knappar::OKAvbryt, kBackaLådaRubrik) == Svar::Avbryt) return;
    if (LådagramFrånStamblad()) {
        // RitaIRutan may have unloaded this tool when the page was drawn, so it is loaded again
        // before it is shown.
        if (Formulär* f = FönsterEllerMeddelande(QStringLiteral("frmStambladsdiagram"))) {
            f->Load();
            f->Show();
        }
        // The flag serves one return: unless it is set again, the next back goes to
        // frmRitaGeometriochDiagram.
        LådagramFrånStamblad() = false;
    } else {
        if (Formulär* f = FönsterEllerMeddelande(QStringLiteral("frmRitaGeometriochDiagram"))) {
            f->Load();
            f->Show();
        }
        // Cleared on this branch only; a return to the stem-and-leaf tool leaves it as it was.
        Layout().FrånRitverktyg = false;
    }
    Hide();
}

}  // namespace zok
