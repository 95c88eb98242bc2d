#include "tools/ritverktyg/frmritastapeldiagram.h"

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
// Bar k keeps its text at 19 + k, its value at 39 + k, its pattern at 59 + k.
constexpr int kText = 19, kVärde = 39, kMönster = 59;
}  // namespace

frmRitaStapeldiagram::frmRitaStapeldiagram()
    : Diagramverktyg(QStringLiteral("frmRitaStapeldiagram"), QStringLiteral("lblRubrikRitaStapeldiagram"), 4,
                     Index{10, 11, 12, 13, 14, 15, 16, 75, 76, 77}) {
    // The bar grid runs along each row, text, value, pattern, bar 1 to 12.
    std::vector<Kontroll*> ordning{&cmdHjälp};
    for (int k = 1; k <= 12; ++k) ordning.insert(ordning.end(), {&txtT(k), &txtV(k), &txtM(k)});
    SättTabbordning(std::move(ordning));
    // A bar's boxes by the heading of their column and the bar's number
    // (bars 1 to 6 in the left block, 7 to 12 in the right).
    for (int k = 1; k <= 12; ++k) {
        const QString stapel = QStringLiteral("stapel %1").arg(k);
        Namnge(txtT(k), {k <= 6 ? lblTextUnder1 : lblTextUnder2, stapel});
        Namnge(txtV(k), {k <= 6 ? lblVärde1 : lblVärde2, stapel});
        Namnge(txtM(k), {k <= 6 ? lblMönster1 : lblMönster2, stapel});
    }
    // The question column as wide as the frame's other tools give it, so
    // "Skall Y-axelns start "skrynklas"?" shows at the size of the others.
    m_etikettX = 0.09;
    m_rutaX = 0.34;
    for (int k = 1; k <= 12; ++k) {
        Koppla(txtT(k), kText + k, false);
        KopplaTal(txtV(k), kVärde + k, QStringLiteral("Värde"), -kStörstaRittal, kStörstaRittal, [this, k] {
            if (!txtT(k).Text().isEmpty()) KrävNolla(txtV, k);
        });
        Koppla(txtM(k), kMönster + k, false);
        KopplaMönster(txtM(k), m_mönster);
    }
}

QString frmRitaStapeldiagram::Fönstertitel() const { return QStringLiteral("ZOKX Rita ett stapeldiagram "); }

void frmRitaStapeldiagram::LaddaVerktyget() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    m_mönster.clear();
    PlaceraRad(lblDiagramRubrik, txtDiagramRubrik, 0.18, QStringLiteral("Rubrik på ditt diagram"));
    PlaceraRad(lblXAxelRubrik, txtXAxelRubrik, 0.23, XAxelEtikett());
    PlaceraRad(lblYAxelRubrik, txtYAxelRubrik, 0.28, YAxelEtikett());
    PlaceraRad(lblSkrynklaX, frmSkrynklax, optxJa, optXNej, 0.33,
               QStringLiteral("Skall x-axelns start \"skrynklas\"?"));
    PlaceraRad(lblSkrynklaY, fraSkrynklaY, optYJa, optYNej, 0.39,
               QStringLiteral("Skall Y-axelns start \"skrynklas\"?"));
    PlaceraRad(lblSkalstartY, txtSkalStartY, 0.45, QStringLiteral("Startvärde på Y-skalan"), 0.08);
    PlaceraRad(lblSkalslutY, txtSkalSlutY, 0.5, QStringLiteral("Slutvärde på Y-skalan"), 0.08);

    // Two blocks of six bars: text, value, pattern along each row.
    Etikett* rubriker[2][3] = {{&lblTextUnder1, &lblVärde1, &lblMönster1}, {&lblTextUnder2, &lblVärde2, &lblMönster2}};
    // Both blocks end left of "Rensa alla rutor" (0.47 W), which the last rows reach down to.
    const double kol[3] = {0, 0.085, 0.14}, bredd[3] = {0.08, 0.05, 0.035};
    for (int b = 0; b < 2; ++b) {
        const double x0 = 0.05 * W + b * 0.22 * W;
        const QString texter[3] = {QStringLiteral("Text under"), QStringLiteral("Värde"), QStringLiteral("Mönster")};
        for (int c = 0; c < 3; ++c) {
            Etikett& l = *rubriker[b][c];
            // "Mönster" reaches over the gap to the next block, so it shows
            // at the size of the headings beside it.
            l.Move(x0 + kol[c] * W, 0.585 * H, (c == 2 ? 0.07 : bredd[c] + 0.01) * W, 0.035 * H);
            l.SetFont(kArial, Fontstorlek(22) * m.FontFaktor);
            l.SetCaption(texter[c]);
            l.SetForeColor(kBlå);
        }
        for (int r = 1; r <= 6; ++r) {
            const int k = b * 6 + r;
            Textruta* rutor[3] = {&txtT(k), &txtV(k), &txtM(k)};
            for (int c = 0; c < 3; ++c) {
                rutor[c]->Move(x0 + kol[c] * W, (0.63 + 0.04 * (r - 1)) * H - 0.01 * H, bredd[c] * W, 0.035 * H);
                rutor[c]->SetFont(kArial, Fontstorlek(27) * m.FontFaktor);
            }
        }
    }

    const Ritverktygsval kopia = RitVerktygsVal();
    txtDiagramRubrik.SetText(kopia[m_index.Rubrik]);
    txtXAxelRubrik.SetText(kopia[m_index.XText]);
    txtYAxelRubrik.SetText(kopia[m_index.YText]);
    (kopia[m_index.SkrynklaX] == QStringLiteral("1") ? optxJa : optXNej).SetValue(true);
    (kopia[m_index.SkrynklaY] == QStringLiteral("1") ? optYJa : optYNej).SetValue(true);
    txtSkalStartY.SetText(kopia[m_index.SkalStartY]);
    txtSkalSlutY.SetText(kopia[m_index.SkalSlutY]);
    for (int k = 1; k <= 12; ++k) {
        txtT(k).SetText(kopia[kText + k]);
        txtV(k).SetText(kopia[kVärde + k]);
        txtM(k).SetText(kopia[kMönster + k]);
    }
}

std::optional<QString> frmRitaStapeldiagram::Kontrollera() {
    const Ritverktygsval& e = RitVerktygsVal();
    double störst = -1e300, minst = 1e300;
    for (int k = 1; k <= 12; ++k) {
        if (!GiltigtMönster(e[kMönster + k])) return kMönsterFel;
        if (e[kText + k].isEmpty()) continue;   // not drawn
        const double v = LäsRittal(e[kVärde + k]);
        störst = std::max(störst, v);
        minst = std::min(minst, v);
    }
    if (störst < minst) return kIngetAttRita;
    return KontrolleraYSkalan(LäsRittal(e[m_index.SkalStartY]), LäsRittal(e[m_index.SkalSlutY]), minst, störst);
}

void frmRitaStapeldiagram::RensaVerktyget() {
    for (int k = 1; k <= 12; ++k) {
        txtT(k).SetText(QString());
        txtV(k).SetText(QString());
        txtM(k).SetText(QString());
    }
}

void frmRitaStapeldiagram::RitaDiagram(double BreddIn) {
    const Ritverktygsval& e = RitVerktygsVal();
    std::vector<Stapeldata> staplar;
    for (int k = 1; k <= 12; ++k)
        staplar.push_back({e[kText + k], LäsRittal(e[kVärde + k]), std::nearbyint(LäsRittal(e[kMönster + k]))});
    UtDiagram().Stapeldiagram(BreddIn, e[m_index.Rubrik], e[m_index.XText], e[m_index.YText],
                              LäsRittal(e[m_index.SkrynklaX]) != 0, LäsRittal(e[m_index.SkrynklaY]) != 0,
                              LäsRittal(e[m_index.SkalStartY]), LäsRittal(e[m_index.SkalSlutY]), staplar);
}

}  // namespace zok
