#include "output/frmrubrikforslag.h"

#include "platform/fonstermatt.h"

namespace zok {

frmRubrikförslag::frmRubrikförslag() : Formulär(QStringLiteral("frmRubrikförslag")) {}

void frmRubrikförslag::Form_Load() {
    // The names of the boxes, by the labels that name them on the window.
    Namnge(TxtHuvudrubrik, {lblHuvudrubrik});
    const double SB = SkärmBredd(), SH = SkärmHöjd();
    Move(SB / 3, SH / 3, SB / 3, SH / 3);
    const double W = Width(), H = Height();
    const double typ = 16 * Typfaktor(SB, SH);
    const QString times = QStringLiteral("Times New Roman");
    lblHuvudrubrik.Move(0.05 * W, 0.05 * H, 0.9 * W, 0.25 * H);
    lblHuvudrubrik.SetCaption(QStringLiteral("Huvudrubrik: "));
    lblHuvudrubrik.SetFont(times, typ);
    TxtHuvudrubrik.Move(0.05 * W, 0.15 * H, 0.9 * W, 0.15 * H);
    TxtHuvudrubrik.SetText(QStringLiteral("Huvudrubrik"));
    lblUnderrubrik.Move(0.05 * W, 0.3 * H, 0.9 * W, 0.25 * H);
    lblUnderrubrik.SetCaption(QStringLiteral("Underrubrik: "));
    lblUnderrubrik.SetFont(times, typ);
    pctUnderrubrik.Move(0.05 * W, 0.45 * H, 0.9 * W, 0.15 * H);
    pctUnderrubrik.SetBackColor(QBColor(15));
    // The buttons stand under the subheading's picture, four dots below it.
    const double knappar = 0.6 * H + 60;
    cmdAvbryt.Move(240, knappar, 975, 615);
    cmdAvbryt.SetCaption(QStringLiteral("Avbryt"));
    cmdFortsätta.Move(3360, knappar + 120, 1335, 495);
    cmdFortsätta.SetCaption(QStringLiteral("OK  Fortsätta"));
}

}  // namespace zok
