/*
 * Runs the menu window from which a diagnosis sheet is chosen and passed on for layout. A click on
 * a sheet button goes through Bygg to that sheet's function, which fills the shared slots and the
 * headings in Layout() and returns columns and type sizes; these are kept in Inställningar.
 * cmdFortsätt_Click then copies headings and settings into the layout window and shows it. A sheet
 * must therefore be built before "Fortsätt" is used, which is why that button starts out disabled.
 */
#include "drills/diagnosis/frmdiamant.h"

#include "core/layoutinstallningar.h"
#include "drills/diagnosis/diagnosblad.h"
#include "help/frmhjalp.h"
#include "output/frmlayout.h"
#include "output/utram.h"
#include "platform/fonstermatt.h"
#include "platform/fonsterram.h"

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
}  // namespace

frmDiamant::frmDiamant() : Formulär(QStringLiteral("frmDiamant")) {
    const struct {
        Knapp& knapp;
        diagnos::Bladinställningar (*blad)();
    } ark[] = {{cmdAG1, diagnos::AG1}, {cmdAG2, diagnos::AG2}, {cmdAG3, diagnos::AG3},
               {cmdAG4, diagnos::AG4}, {cmdAG5, diagnos::AG5}, {cmdAG6, diagnos::AG6},
               {cmdAG7, diagnos::AG7}, {cmdAG8, diagnos::AG8}, {cmdAG9, diagnos::AG9}};
    // The function pointer is copied into the handler, because the table ark is gone once the
    // constructor returns while the clicks come later.
    for (const auto& a : ark) a.knapp.VidKlick([this, b = a.blad] { Bygg(b); });
    cmdFortsätt.VidKlick([this] { cmdFortsätt_Click(); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    // "Hjälp här" has no section of its own here; "All hjälp" lists them all.
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("A"), true); });
    // The two help buttons have no help of their own.
}

void frmDiamant::Form_Load() {
    TillämpaRam(*this, QStringLiteral("Träningar på Diamantdiagnoser "));
    const Skärmmetrik& m = Metrik();
    const double W = m.FönsterBredd, H = m.FönsterHöjd;
    FormaHuvudrubrik(lblHuvudrubrik,
                     QStringLiteral("Ett litet test hur mycket tid det tar att göra varianter som slumpas nya.  "),
                     0.1 * W, 0.07 * H, 0.7 * W, 0.07 * H);
    lblRubrik2.Move(0.1 * W, 0.13 * H, 0.7 * W, 0.07 * H);
    lblRubrik2.SetCaption(
        QStringLiteral("(Det tar mycket tid märker jag. Fortsätter om intresset finns för mer.)  "));
    lblRubrik2.SetFont(kArial, 0.8 * m.FontStor);
    lblRubrik2.SetForeColor(kBlå);
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.03);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.15, 0.8, 0.15);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.25, 0.8, 0.15);
    PlaceraKnapp(cmdFortsätt, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);
    // Until a sheet has been built there are no columns or type sizes to hand over; Bygg and
    // DiagnosAS1 enable the button.
    cmdFortsätt.SetEnabled(false);
    // The sheet buttons keep their design places in twips.
    Knapp* ag[] = {&cmdAG1, &cmdAG2, &cmdAG3, &cmdAG4, &cmdAG5, &cmdAG6, &cmdAG7, &cmdAG8, &cmdAG9};
    for (int i = 0; i < 9; ++i) {
        // AG1 stands apart and is taller: 3360 + 735 = 4095, so 105 twips are left before AG2 at
        // 4200. The rest follow every 720 twips with the same gap of 720 - 615 = 105, down to AG9
        // at 4200 + 720 * 7 = 9240.
        const double topp = i == 0 ? 3360 : 4200 + 720 * (i - 1);
        ag[i]->Move(2880, topp, 2055, i == 0 ? 735 : 615);
        ag[i]->SetCaption(QStringLiteral("AG") + QString::number(i + 1));
    }
}

void frmDiamant::Bygg(diagnos::Bladinställningar (*blad)()) {
    // If the sheet function throws, Inställningar and the state of "Fortsätt" stay as they were. A
    // new click on the same button draws the sheet again.
    Inställningar = blad();
    cmdFortsätt.SetEnabled(true);
}

// Copies neither headings nor settings into the layout window; they get there through
// cmdFortsätt_Click, as for the other sheets.
void frmDiamant::DiagnosAS1() {
    Inställningar = diagnos::AS1();
    Fönster<frmLayout>().Load();
    cmdFortsätt.SetEnabled(true);
}

void frmDiamant::cmdFortsätt_Click() {
    frmLayout& layout = Fönster<frmLayout>();
    // Loaded before its fields are filled, so that anything the loading itself sets is replaced by
    // the sheet's values and not the other way round.
    layout.Load();
    const Layoutinställningar& l = Layout();
    layout.TxtHuvudrubrik.SetText(l.Huvudrubrik);
    layout.txtUnderRubrik.SetText(l.Underrubrik);
    layout.txtAntalKolumnerFrågor.SetText(QString::number(Inställningar.Kolumner));
    layout.txtAntalKolumnerSvar.SetText(QString::number(Inställningar.Kolumner));
    layout.txtTypStorlekFrågor.SetText(QString::number(Inställningar.TypstorlekFrågor));
    layout.txtTypstorlekSvar.SetText(QString::number(Inställningar.TypstorlekSvar));
    layout.cmbFontval.SetText(QStringLiteral("Times New Roman"));
    // A second hand-over adds only the fonts the list lacks.
    for (const QString& typsnitt : {QStringLiteral("Times New Roman"), QStringLiteral("Arial"),
                                    QStringLiteral("Comic Sans MS")}) {
        bool finns = false;
        for (int i = 0; i < layout.cmbFontval.ListCount() && !finns; ++i)
            finns = layout.cmbFontval.List(i) == typsnitt;
        if (!finns) layout.cmbFontval.AddItem(typsnitt);
    }
    // Set before Show, so that code run when the window appears already finds the flag.
    Layout().FrånDiamant = true;
    layout.Show();
}

void frmDiamant::cmdBacka_Click() {
    Formulär* moment = FönsterEllerMeddelande(QStringLiteral("frmMoment"));
    // Without the menu window this one stays open; it is unloaded last, after the other has been
    // shown.
    if (!moment) return;
    moment->Load();
    moment->Show();
    if (auto* val = KontrollIFönster<Alternativ>(moment, QStringLiteral("OptVäljSjälv"))) val->SetValue(true);
    Unload();
}

}  // namespace zok
