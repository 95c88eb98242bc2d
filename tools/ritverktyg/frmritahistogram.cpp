/*
 * Collects, checks and draws a histogram of up to twelve bars over classes of equal width. The
 * entries behind RitVerktygsVal() are the state the methods share: loading fills the boxes from
 * them, and the handlers wired in the constructor write the boxes back. The class labels are
 * derived from the x start and the class width, so they are rewritten when either of these or a
 * bar changes. Kontrollera judges the entries, while RitaDiagram tests nothing itself and relies
 * on that check having passed.
 */
#include "tools/ritverktyg/frmritahistogram.h"

#include "core/figurskala.h"
#include "core/ritverktygsval.h"
#include "core/taltext.h"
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
// Where the histogram keeps its entries.
constexpr int kKlassBredd = 7, kStartX = 63, kStapel = 14, kMönster = 26;

// Class k runs from a + (k - 1) b to a + k b, so each class starts where the one before ends: with
// a = 10 and b = 5, class 2 goes from 15 to 20.
QString Klass(double a, double b, int k) {
    return TalTillSträng(a + (k - 1) * b, 3, false) + QStringLiteral("->") + TalTillSträng(a + k * b, 3, false);
}
}  // namespace

frmRitaHistogram::frmRitaHistogram()
    : Diagramverktyg(QStringLiteral("frmRitaHistogram"), QStringLiteral("lblRubrikRitaHistogram"), 3,
                     Index{2, 60, 61, 62, 8, 9, 10, 47, 48, 49}) {
    Namnge(txtStartXSkalan, {lblStartXSkalan});
    Namnge(txtKlassBredd, {lblKlassBredd});
    // A bar's boxes by their row's heading, the bar's number and its class
    // above it (once the x scale gives one).
    for (int i = 1; i <= 12; ++i) {
        const QString stapel = QStringLiteral("stapel %1").arg(i);
        Namnge(txtS(i), {lblRubrikStapelVärde, stapel, lblRubKlass(i)});
        Namnge(txtM(i), {lblStapelMarkering, stapel});
    }
    // Every class limit depends on both the start and the width, so a change in either box
    // rewrites all twelve labels.
    KopplaTal(txtStartXSkalan, kStartX, QStringLiteral("Startvärde på x-skalan"), -kStörstaRittal, kStörstaRittal,
              [this] { SkrivKlasserna(); });
    KopplaTal(txtKlassBredd, kKlassBredd, QStringLiteral("Klassbredd"), -kStörstaRittal, kStörstaRittal,
              [this] { SkrivKlasserna(); });
    // Bars take entries 15 to 26 and patterns 27 to 38. The ranges adjoin, so a thirteenth bar
    // would land on the first pattern's entry.
    for (int i = 1; i <= 12; ++i) {
        KopplaTal(txtS(i), kStapel + i, QStringLiteral("Stapelvärde"), -kStörstaRittal, kStörstaRittal,
                  [this, i] { LämnaStapel(i); }, false);
        Koppla(txtM(i), kMönster + i, false);
        txtM(i).VidFokusUt([this, i] { LämnaMönster(i); });
    }
}

QString frmRitaHistogram::XAxelEtikett() const { return QStringLiteral("Text vid din \"x-axel\""); }
QString frmRitaHistogram::YAxelEtikett() const { return QStringLiteral("Text vid din \"y-axel\""); }

void frmRitaHistogram::LaddaVerktyget() {
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    PlaceraRad(lblDiagramRubrik, txtDiagramRubrik, 0.18, QStringLiteral("Rubrik på ditt diagram"));
    PlaceraRad(lblXAxelRubrik, txtXAxelRubrik, 0.23, XAxelEtikett());
    PlaceraRad(lblYAxelRubrik, txtYAxelRubrik, 0.28, YAxelEtikett());
    // The rows stand 0.04 H apart here: each Ja/Nej frame keeps to the band
    // between the box above it and the box below.
    PlaceraRad(lblSkrynklaX, frmSkrynklax, optxJa, optXNej, 0.32,
               QStringLiteral("Skall x-axelns start \"skrynklas\"?"), -0.004, 0.045);
    PlaceraRad(lblStartXSkalan, txtStartXSkalan, 0.373, QStringLiteral("Startvärde på x-skalan"), 0.08);
    PlaceraRad(lblKlassBredd, txtKlassBredd, 0.415, QStringLiteral("Klassbredd (stapelbredd x-axeln)"), 0.08);
    PlaceraRad(lblSkrynklaY, fraSkrynklaY, optYJa, optYNej, 0.45,
               QStringLiteral("Skall Y-axelns start \"skrynklas\"?"), -0.002, 0.037);
    PlaceraRad(lblSkalstartY, txtSkalStartY, 0.49, QStringLiteral("Startvärde på Y-skalan"), 0.08);
    PlaceraRad(lblSkalslutY, txtSkalSlutY, 0.53, QStringLiteral("Slutvärde på Y-skalan"), 0.08);

    auto Rubrik = [&](Etikett& l, double topp, const QString& text) {
        l.Move(0.05 * W, topp * H, 0.3 * W, 0.035 * H);
        l.SetFont(kArial, Fontstorlek(24) * m.FontFaktor);
        l.SetCaption(text);
        l.SetForeColor(kBlå);
    };
    for (Knapp* k : {&cmdBacka, &cmdAvsluta, &cmdRensa, &cmdFörhandsgranska, &cmdFortsätta})
        k->SetFont(kArial, Fontstorlek(25) * m.FontFaktor);
    Rubrik(lblRubrikStapelVärde, 0.57, QStringLiteral("Stapelvärde"));
    Rubrik(lblStapelMarkering, 0.7, QStringLiteral("Stapelmönster (0..7)"));
    for (int i = 1; i <= 12; ++i) {
        // The step of 0.048 W leaves 0.006 W between boxes 0.042 W wide; the twelfth starts at
        // 0.578 W and ends at 0.62 W.
        const double x = 0.05 * W + (i - 1) * 0.048 * W;
        lblRubKlass(i).Move(x, 0.635 * H - 0.025 * H, 0.042 * W, 0.025 * H);
        lblRubKlass(i).SetFont(kArial, Fontstorlek(17) * m.FontFaktor);
        lblRubKlass(i).SetForeColor(kBlå);
        txtS(i).Move(x, 0.65 * H, 0.042 * W, 0.04 * H);
        txtS(i).SetFont(kArial, Fontstorlek(27) * m.FontFaktor);
        txtM(i).Move(x, 0.73 * H, 0.042 * W, 0.04 * H);
        txtM(i).SetFont(kArial, Fontstorlek(27) * m.FontFaktor);
    }

    // The class labels of the entries as they stand, each after one blank.
    const Ritverktygsval& e = RitVerktygsVal();
    const double a = LäsRittal(e[kStartX]), b = LäsRittal(e[kKlassBredd]);
    for (int i = 1; i <= 12; ++i) lblRubKlass(i).SetCaption(QStringLiteral(" ") + Klass(a, b, i));

    // Filling a box writes its entry again (a comma stored as a point).
    const Ritverktygsval kopia = e;
    // Reading from the copy keeps the values still to come unaffected by what the boxes filled
    // earlier write to the entries.
    txtDiagramRubrik.SetText(kopia[m_index.Rubrik]);
    txtXAxelRubrik.SetText(kopia[m_index.XText]);
    txtYAxelRubrik.SetText(kopia[m_index.YText]);
    txtStartXSkalan.SetText(kopia[kStartX]);
    txtKlassBredd.SetText(kopia[kKlassBredd]);
    txtSkalStartY.SetText(kopia[m_index.SkalStartY]);
    txtSkalSlutY.SetText(kopia[m_index.SkalSlutY]);
    for (int i = 1; i <= 12; ++i) {
        txtS(i).SetText(kopia[kStapel + i]);
        txtM(i).SetText(kopia[kMönster + i]);
    }
    // Only the exact text "1" marks Ja; any other entry, an empty one included, marks Nej.
    const bool x = kopia[m_index.SkrynklaX] == QStringLiteral("1"), y = kopia[m_index.SkrynklaY] == QStringLiteral("1");
    (x ? optxJa : optXNej).SetValue(true);
    (y ? optYJa : optYNej).SetValue(true);
}

// Start and width come from the entries but emptiness from the bar boxes, so the two entries must
// be up to date before this runs. A bar without a value gets no label.
void frmRitaHistogram::SkrivKlasserna() {
    const Ritverktygsval& e = RitVerktygsVal();
    const double a = LäsRittal(e[kStartX]), b = LäsRittal(e[kKlassBredd]);
    for (int k = 1; k <= 12; ++k) lblRubKlass(k).SetCaption(txtS(k).Text().isEmpty() ? QString() : Klass(a, b, k));
}

// The labels come last because they depend on whether the box still holds text once KrävNolla has
// run.
void frmRitaHistogram::LämnaStapel(int i) {
    RitVerktygsVal()[kStapel + i] = txtS(i).Text();
    KrävNolla(txtS, i);
    SkrivKlasserna();
}

void frmRitaHistogram::LämnaMönster(int i) {
    RitVerktygsVal()[kMönster + i] = txtM(i).Text();
    if (GiltigtMönster(txtM(i).Text())) return;
    txtM(i).SetText(QString());
    Dialog().Pip();
    Dialog().Meddelande(kMönsterFel, Knappar::OK, kMönsterFelRubrik);
}

// Returns the message for the first rule broken, or nothing when the histogram can be drawn; the
// order of the tests decides which message is seen.
std::optional<QString> frmRitaHistogram::Kontrollera() {
    const Ritverktygsval& e = RitVerktygsVal();
    // The largest bar from -1000 (an empty one counts as 0) against twice the
    // scale's end, then the scale's direction.
    double störst = -1000, minst = 1e300;
    int antal = 0;
    for (int i = 1; i <= 12; ++i) {
        const QString& v = e[kStapel + i];
        const double tal = LäsRittal(v);
        störst = std::max(störst, tal);
        // Only filled bars count towards the smallest value. Otherwise, with a scale from 5 and
        // bars of 6 and 8, the zeros of the empty bars would fall below the start and stop the
        // drawing.
        if (!v.isEmpty()) {
            ++antal;
            minst = std::min(minst, tal);
        }
    }
    const double start = LäsRittal(e[m_index.SkalStartY]), slut = LäsRittal(e[m_index.SkalSlutY]);
    // With the scale ending at 10, a bar of 20 passes and one of 21 is refused.
    if (2 * slut < störst) return kStaplarUtanför;
    // Equal ends are refused too, as the scale would have no length.
    if (!(start < slut)) return kSkalanBaklänges;
    // Beyond those: what the figure cannot draw inside its square.
    for (int i = 1; i <= 12; ++i)
        if (!GiltigtMönster(e[kMönster + i])) return kMönsterFel;
    // Past this point at least one bar is filled, so the smallest value is a real one and no
    // longer its starting 1e300.
    if (antal == 0) return kIngetAttRita;
    if (minst < start) return kStaplarUtanför;   // a bar down through the x axis
    if (const auto fel = KontrolleraSkallängd(start, slut)) return fel;
    const double a = LäsRittal(e[kStartX]), b = LäsRittal(e[kKlassBredd]);
    if (!(b > 0)) return kKlassbreddFel;
    // The x scale is measured as one class width per filled bar: start 10, width 5 and four bars
    // give 10 to 30. The helper's own message is replaced by one about the class width.
    if (KontrolleraSkallängd(a, a + antal * b)) return kKlassbreddFörLiten;
    return std::nullopt;
}

// Each label is blanked after its bar box, so no old class stays above an emptied bar. The
// heading, axis texts and y scale are not touched here.
void frmRitaHistogram::RensaVerktyget() {
    txtStartXSkalan.SetText(QString());
    txtKlassBredd.SetText(QString());
    for (int i = 1; i <= 12; ++i) {
        txtS(i).SetText(QString());
        txtM(i).SetText(QString());
        lblRubKlass(i).SetCaption(QString());
    }
}

void frmRitaHistogram::RitaDiagram(double BreddIn) {
    Ritverktygsval& e = RitVerktygsVal();
    std::vector<Klassdata> staplar;
    for (int i = 1; i <= 12; ++i) {
        e[kStapel + i] = KommaTillpunkt(txtS(i).Text());
        e[kMönster + i] = txtM(i).Text();
        // All twelve rows are passed on, empty ones too, so a bar keeps its place in the row. The
        // value goes as text, the pattern as a number rounded to a whole one.
        staplar.push_back({e[kStapel + i], std::nearbyint(LäsRittal(e[kMönster + i]))});
    }
    UtDiagram().Histogram(BreddIn, e[m_index.Rubrik], e[m_index.XText], e[m_index.YText],
                          LäsRittal(e[m_index.SkrynklaX]) != 0, LäsRittal(e[kStartX]), LäsRittal(e[kKlassBredd]),
                          LäsRittal(e[m_index.SkrynklaY]) != 0, LäsRittal(e[m_index.SkalStartY]),
                          LäsRittal(e[m_index.SkalSlutY]), false, false, staplar);
}

}  // namespace zok
