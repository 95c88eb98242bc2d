/*
 * Offers three ways into mental arithmetic and opens the window that belongs to the selected
 * option when Fortsätt is clicked. Each way out loads or shows the next window first and unloads
 * this one last. The estimation option also sets shared state, the current topic and its exercise
 * list, before the exercise window appears.
 */
#include "start/frmvaljhuvudrakning.h"

#include "core/figurskala.h"
#include "drills/diagnosis/frmdiamant.h"
#include "drills/quick/frmmultiplikationstabellen.h"
#include "drills/tables/frmadditionsubtraktion.h"
#include "platform/dialoger.h"
#include "platform/fonstermatt.h"
#include "start/frmmoment.h"
#include "start/frmuppgifter.h"
#include "typeset/sidskrivare.h"
#include "start/ram.h"

namespace zok {

namespace {
const QString kArial = QStringLiteral("Arial");
}  // namespace

frmVäljHuvudräkning::frmVäljHuvudräkning() : Formulär(QStringLiteral("frmVäljHuvudräkning")) {
    cmdFortsätt.VidKlick([this] { cmdFortsätt_Click(); });
    cmdBacka.VidKlick([this] { cmdBacka_Click(); });
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    cmdDiagnos.VidKlick([this] {
        frmDiamant& diagnos = Fönster<frmDiamant>();
        diagnos.Load();
        diagnos.Show();
        Unload();
    });
    // The help of the menu: the mental-arithmetic section.
    cmdHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("42£")); });
    cmdAllHjälp.VidKlick([this] { ÖppnaHjälp(*this, 0.405, 0, QStringLiteral("A"), true); });
}

void frmVäljHuvudräkning::Form_Load() {
    // Only the font factor is computed anew here.
    BeräknaFontFaktor();
    const Skärmmetrik& m = Metrik();
    const double B = m.FönsterBredd, H = m.FönsterHöjd;
    Move(FönsterVänster(), FönsterÖverkant(), B, H);
    SetCaption(Fönsterrubrik(QStringLiteral("Välj Huvuräkningsalternativ")));
    auto Storlek = [&m](double d) { return static_cast<double>(Fontstorlek(d) * m.FontFaktor); };

    FormaHuvudrubrik(lblHuvudrubrik, QStringLiteral("Räkning utan miniräknare"), 0.1 * B, 0.17 * H, 0.65 * B,
                     0.07 * H);
    fraVälj.Move(0.25 * B, 0.35 * H, 0.38 * B, 0.28 * H);
    fraVälj.SetCaption(QStringLiteral("Välj alternativ:"));
    fraVälj.SetFont(kArial, Storlek(26));
    fraVälj.SetForeColor(kBlå);
    // The table ties each option to its text and top. Rows are 0.08 H apart and 0.04 H high, so
    // the last ends at 0.25 H, against a frame height of 0.28 H; a fourth row at the same distance
    // would need a higher frame.
    const struct {
        Alternativ& alternativ;
        const char16_t* text;
        double topp;
    } val[] = {
        {Op1, u"Jag vill göra uppgifter själv", 0.05},
        {Op2, u"Jag vill välja bland snabba färdiga förslag", 0.13},
        {op3, u"Jag vill till menyn med överslagsberäkningar", 0.21},
    };
    for (const auto& v : val) {
        v.alternativ.Move(0.02 * B, v.topp * H, 0.34 * B, 0.04 * H);
        v.alternativ.SetCaption(QString::fromUtf16(v.text));
        v.alternativ.SetFont(kArial, Storlek(24));
    }
    PlaceraHjälpknappar(cmdHjälp, cmdAllHjälp, 0.05);
    PlaceraKnapp(cmdAvsluta, QStringLiteral("Avsluta programmet"), 0.15, 0.8, 0.15);
    PlaceraKnapp(cmdBacka, QStringLiteral("Till föregående meny"), 0.25, 0.8, 0.15);
    PlaceraKnapp(cmdFortsätt, QStringLiteral("Fortsätt"), 0.8, 0.8, 0.15);
    PlaceraKnapp(cmdDiagnos, QStringLiteral("Diamantdiagnoser"), 0.66, 0.25, 0.15);
}

void frmVäljHuvudräkning::cmdFortsätt_Click() {
    // Stays null unless one of the first two options is selected. Both drills are handled through
    // the base class, so they share the same load, show and unload steps.
    Formulär* drill = nullptr;
    if (Op1.Value()) drill = &Fönster<frmAdditionSubtraktion>();
    else if (Op2.Value()) drill = &Fönster<frmMultiplikationstabellen>();
    if (drill) {
        drill->Load();
        drill->Show();
        Unload();
        return;
    }
    // With none of the three options selected nothing happens, and the window stays open for a
    // choice.
    if (op3.Value()) {
        // The estimation exercises: the exercise window of the estimation
        // topic, as the topic window opens it for choosing oneself; its back
        // button comes back here.
        Sidor().AktuelltMoment = kÖverslagsmoment;
        // The list is filled for the topic set just above, before the exercise window is shown, so
        // that it does not open with another topic's exercises.
        FyllUppgiftslistan(kÖverslagsmoment);
        frmUppgifter& uppgifter = Fönster<frmUppgifter>();
        // Set before Show, so that the window already knows where it was opened from when it
        // appears.
        uppgifter.FrånHuvudräkning = true;
        uppgifter.Show();
        Unload();
    }
}

// Goes back to the topic window, which is loaded and shown before this one is unloaded.
void frmVäljHuvudräkning::cmdBacka_Click() {
    frmMoment& moment = Fönster<frmMoment>();
    moment.Load();
    moment.Show();
    Unload();
}

}  // namespace zok
