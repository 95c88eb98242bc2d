/*
 * Lets the user enter the rows of a stick diagram and hands them to the figure drawing. The boxes
 * and the shared entry list mirror each other: loading fills the boxes from the entries, and
 * handlers set in the constructor write edits back. Checking and drawing read the entries, not the
 * boxes, and both pick their rows through HelaRader, so what is checked is what is drawn. The
 * stick width has handlers of its own, which put the old text back when the new one is refused.
 */
#include "tools/ritverktyg/frmritastolpdiagram.h"

#include "core/figurskala.h"
#include "core/ritverktygsval.h"
#include "figures/utdiagram.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
// Row i keeps its text at 20 + i and its value at 50 + i; the width at 18.
constexpr int kText = 20, kVärde = 50, kBredd = 18;

// The rows drawn: those of rows 1..20 with both a text and a value, in row
// order (row 21 is kept but never drawn).
std::vector<Stolpdata> HelaRader() {
    const Ritverktygsval& e = RitVerktygsVal();
    std::vector<Stolpdata> rader;
    // Emptiness is what counts, not the number: a row with the value "0" is kept, while a text
    // without a value is passed over.
    for (int i = 1; i <= 20; ++i)
        if (!e[kText + i].isEmpty() && !e[kVärde + i].isEmpty()) rader.push_back({e[kText + i], e[kVärde + i]});
    return rader;
}
}  // namespace

frmRitaStolpDiagram::frmRitaStolpDiagram()
    : Diagramverktyg(QStringLiteral("frmRitaStolpDiagram"), QStringLiteral("lblRubrikRitaStolpdiagram"), 5,
                     Index{10, 11, 12, 13, 14, 15, 16, 75, 76, 77}) {
    Namnge(txtStolpBredd, {lblStolpBredd});
    // A stick's boxes by the heading of their column and the stick's number
    // (three blocks of seven).
    for (int i = 1; i <= 21; ++i) {
        // Integer division gives the block: sticks 1 to 7 give 1, stick 8 gives 7 / 7 + 1 = 2,
        // stick 21 gives 3.
        const int block = (i - 1) / 7 + 1;
        const QString stolpe = QStringLiteral("stolpe %1").arg(i);
        Namnge(txtT(i), {lblRub(block), stolpe});
        Namnge(txtV(i), {lblVär(block), stolpe});
    }
    for (int i = 1; i <= 21; ++i) {
        Koppla(txtT(i), kText + i, false);
        KopplaTal(txtV(i), kVärde + i, QStringLiteral("Värde"));
    }
    txtStolpBredd.VidÄndring([this] { RitVerktygsVal()[kBredd] = txtStolpBredd.Text(); });
    // The box empties on focus, so the old text is saved first; the focus-out handler below needs
    // it to restore the width.
    txtStolpBredd.VidFokus([this] {
        m_bredd = txtStolpBredd.Text();
        txtStolpBredd.SetText(QString());
    });
    txtStolpBredd.VidFokusUt([this] {
        // An empty box fails this test too, so leaving without typing also ends in a message and
        // the old width. A text that is no number gets its own message, a number outside 1 to 10
        // the general one.
        if (!txtStolpBredd.Text().isEmpty() && RittalInom(txtStolpBredd.Text(), 1, 10)) return;
        const std::optional<QString> inteTal = IckeTalIRutorna({&txtStolpBredd});
        Dialog().Meddelande(inteTal ? *inteTal : kStolpbreddFel, Knappar::OK, kStolpbreddFelRubrik);
        txtStolpBredd.SetText(m_bredd);
    });
}

void frmRitaStolpDiagram::LaddaVerktyget() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    PlaceraRad(lblDiagramRubrik, txtDiagramRubrik, 0.16, QStringLiteral("Rubrik på ditt diagram"));
    PlaceraRad(lblXAxelRubrik, txtXAxelRubrik, 0.21, XAxelEtikett());
    PlaceraRad(lblYAxelRubrik, txtYAxelRubrik, 0.26, YAxelEtikett());
    PlaceraRad(lblSkrynklaX, frmSkrynklax, optxJa, optXNej, 0.31,
               QStringLiteral("Skall x-axelns start \"skrynklas\"?"));
    // This tool's own touches on the common frame: the x options at design
    // size 20 in the window's font, the print-size heading at 24 and the
    // instruction's two parts each led by a blank.
    optxJa.SetFontSize(Fontstorlek(20) * m.FontFaktor);
    optXNej.SetFontSize(Fontstorlek(20) * m.FontFaktor);
    lblRubrikMåttUtskrift.SetFontSize(Fontstorlek(24) * m.FontFaktor);
    txtInstruktion.SetText(QStringLiteral(" Klicka på förhandsgranska. Experimentera ") +
                           QStringLiteral(" en stund så förstår du strax hur allt fungerar. "));
    PlaceraRad(lblSkrynklaY, fraSkrynklaY, optYJa, optYNej, 0.36,
               QStringLiteral("Skall Y-axelns start \"skrynklas\"?"));
    PlaceraRad(lblSkalstartY, txtSkalStartY, 0.41, QStringLiteral("Startvärde på Y-skalan"), 0.08);
    PlaceraRad(lblSkalslutY, txtSkalSlutY, 0.45, QStringLiteral("Slutvärde på Y-skalan"), 0.08);
    PlaceraRad(lblStolpBredd, txtStolpBredd, 0.5, QStringLiteral("Stolpbredd i diagrammet  (1..10)"), 0.08);
    for (int k = 1; k <= 3; ++k) {
        // The blocks stand 0.12 W apart, the same step as the boxes below, so each pair of
        // headings stays over its own block.
        const double x = 0.12 * W + (k - 1) * 0.12 * W;
        for (auto [l, dx, text] : {std::tuple{&lblRub(k), 0.0, QStringLiteral("Text")},
                                   std::tuple{&lblVär(k), 0.05, QStringLiteral("Värde")}}) {
            l->Move(x + dx * W, 0.57 * H, 0.05 * W, 0.03 * H);
            l->SetFont(kArial, Fontstorlek(20) * m.FontFaktor);
            l->SetCaption(text);
            l->SetForeColor(kBlå);
        }
    }
    for (int i = 1; i <= 21; ++i) {
        // The rows fill downwards before the next block starts: stick 10 gets column 1 and row 2,
        // which puts it at 0.24 W and 0.68 H.
        const int kolumn = (i - 1) / 7, rad = (i - 1) % 7;
        const double x = 0.12 * W + kolumn * 0.12 * W, y = (0.6 + rad * 0.04) * H;
        txtT(i).Move(x, y, 0.03 * W, 0.035 * H);
        txtV(i).Move(x + 0.043 * W, y, 0.05 * W, 0.035 * H);
        txtT(i).SetFont(kArial, Fontstorlek(27) * m.FontFaktor);
        txtV(i).SetFont(kArial, Fontstorlek(27) * m.FontFaktor);
    }

    // A copy, not a reference: the live entries are written to further down, and the texts still
    // to be loaded must be those held on entry.
    const Ritverktygsval kopia = RitVerktygsVal();
    txtDiagramRubrik.SetText(kopia[m_index.Rubrik]);
    txtXAxelRubrik.SetText(kopia[m_index.XText]);
    txtYAxelRubrik.SetText(kopia[m_index.YText]);
    // The window opens with both axes set to "Nej" whatever was stored, and the entries are set to
    // "0" to agree with the options.
    optXNej.SetValue(true);
    optYNej.SetValue(true);
    RitVerktygsVal()[m_index.SkrynklaX] = QStringLiteral("0");
    RitVerktygsVal()[m_index.SkrynklaY] = QStringLiteral("0");
    txtSkalStartY.SetText(kopia[m_index.SkalStartY]);
    txtSkalSlutY.SetText(kopia[m_index.SkalSlutY]);
    txtStolpBredd.SetText(kopia[kBredd]);
    for (int i = 1; i <= 21; ++i) {
        txtT(i).SetText(kopia[kText + i]);
        txtV(i).SetText(kopia[kVärde + i]);
    }
}

std::optional<QString> frmRitaStolpDiagram::Kontrollera() {
    const std::vector<Stolpdata> rader = HelaRader();
    if (rader.empty()) return kIngetAttRita;
    // The start values lie outside the expected range, so the first row sets both: values 3 and 8
    // end as 3 and 8. The empty case has already returned above.
    double störst = -1e300, minst = 1e300;
    for (const Stolpdata& r : rader) {
        störst = std::max(störst, LäsRittal(r.Värde));
        minst = std::min(minst, LäsRittal(r.Värde));
    }
    const Ritverktygsval& e = RitVerktygsVal();
    return KontrolleraYSkalan(LäsRittal(e[m_index.SkalStartY]), LäsRittal(e[m_index.SkalSlutY]), minst, störst);
}

void frmRitaStolpDiagram::RensaVerktyget() {
    // All 21 rows are emptied, also the one that is not drawn. Headings, scale limits and stick
    // width stay.
    for (int i = 1; i <= 21; ++i) {
        txtT(i).SetText(QString());
        txtV(i).SetText(QString());
    }
}

void frmRitaStolpDiagram::RitaDiagram(double BreddIn) {
    const Ritverktygsval& e = RitVerktygsVal();
    const std::vector<Stolpdata> rader = HelaRader();
    // The width as the box holds it, within 1..10 (the box's check keeps it so).
    const double bredd = std::clamp(std::nearbyint(RittalInom(e[kBredd]).value_or(1)), 1.0, 10.0);
    // The crumple entries become flags here: "0" gives false and "1" gives true. The width was
    // rounded before it was clamped, so 9.7 is drawn as 10.
    UtDiagram().Stolpdiagram(BreddIn, e[m_index.Rubrik], e[m_index.XText], e[m_index.YText],
                             LäsRittal(e[m_index.SkrynklaX]) != 0, LäsRittal(e[m_index.SkrynklaY]) != 0,
                             LäsRittal(e[m_index.SkalStartY]), LäsRittal(e[m_index.SkalSlutY]), bredd, rader);
}

}  // namespace zok
