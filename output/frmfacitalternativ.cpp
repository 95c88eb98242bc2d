/*
 * Asks how full the answer sheet should be, stores the answer as three flags in the layout
 * settings and starts the printout. Loading marks the first option; "Fortsätt" copies all three
 * options to the flags, unloads the window and hands over to the page window, which prints.
 * Leaving with Esc skips that handler, so nothing is printed.
 */
#include "output/frmfacitalternativ.h"

#include "core/layoutinstallningar.h"
#include "output/frmsidor.h"
#include "output/utram.h"
#include "platform/fonstermatt.h"

#include <QWidget>

#include <initializer_list>

namespace zok {

frmFacitalternativ::frmFacitalternativ() : Formulär(QStringLiteral("frmFacitalternativ")) {
    SättTabbordningSomDeklarerad();
    // Esc leaves the choice without printing, as the close box does.
    SättStängsMedEsc(true);
    cmdFortsätt.VidKlick([this] { cmdFortsätt_Click(); });
}

// Qt applies a changed modality only when a window is next shown, so this must be set before the
// window is visible.
void frmFacitalternativ::Utforma() { Widget()->setWindowModality(Qt::ApplicationModal); }

void frmFacitalternativ::Form_Load() {
    const double SB = SkärmBredd(), SH = SkärmHöjd();
    const double B = 0.4 * SB, H = 0.4 * SH;
    Move(0.3 * SB, 0.3 * SH, B, H);
    SetCaption(Fönsterrubrik(QStringLiteral("Väj alternativ för facit")));
    const double storlek = static_cast<double>(Metrik().FontStandard) * 1.1;
    const QString arial = QStringLiteral("Arial");
    optLösningAlla.SetCaption(QStringLiteral("Komplett lösning till alla uppgifter"));
    optLösningFörsta.SetCaption(
        QStringLiteral("Lösning bara till första om flera efter från samma typuppgift resten bara svar. "));
    optEndastSvar.SetCaption(QStringLiteral("Endast svar på alla uppgifter"));
    cmdFortsätt.SetCaption(QStringLiteral("Fortsätt"));
    optLösningAlla.Move(0.06 * B, 0.1 * H, 0.9 * B, 0.14 * H);
    optLösningFörsta.Move(0.06 * B, 0.28 * H, 0.9 * B, 0.2 * H);
    optEndastSvar.Move(0.06 * B, 0.52 * H, 0.9 * B, 0.14 * H);
    cmdFortsätt.Move(0.6 * B, 0.74 * H, 0.3 * B, 0.14 * H);
    // A standard size of 10 gives 11 here; if the metrics hold no positive size, 10 is used
    // instead.
    for (Kontroll* k : std::initializer_list<Kontroll*>{&optLösningAlla, &optLösningFörsta, &optEndastSvar,
                                                        &cmdFortsätt})
        k->SetFont(arial, storlek > 0 ? storlek : 10);
    // The first option: complete solutions unless the teacher chooses other.
    optLösningAlla.SetValue(true);
    optLösningAlla.SetFocus();
    Layout().FacitLösningAlla = true;
}

void frmFacitalternativ::cmdFortsätt_Click() {
    Layoutinställningar& l = Layout();
    // The options are read while the window is still loaded, and the flags are in place before
    // SkrivUt is called.
    l.FacitLösningAlla = optLösningAlla.Value();
    l.FacitLösningFörsta = optLösningFörsta.Value();
    l.FacitEndastSvar = optEndastSvar.Value();
    // Closed first, so that the print dialog and any message stand alone.
    Unload();
    frmSidor& sidor = Fönster<frmSidor>();
    sidor.SkrivUt(1);
    sidor.Show();
}

}  // namespace zok
