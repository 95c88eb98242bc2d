#pragma once
// The exercise window: the exercise types of one topic in a list. A click on
// a row previews a fresh exercise of that type (description, question and
// worked solution with their figures, calculator use, difficulty per level,
// type letters); "Acceptera" adds it and further variants of the same type to
// the selection; "Fortsätt" proposes a heading and goes on to the layout
// window; "Till föregående meny" goes back to the topic window to add
// exercises of another topic.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

struct Uppgiftsplats;

class frmUppgifter : public Formulär {
public:
    frmUppgifter();

    Etikett lblVäljUppgifter{*this, QStringLiteral("lblVäljUppgifter")};
    Etikett LblKlickaSkolverket{*this, QStringLiteral("LblKlickaSkolverket")};
    Etikett lblKomplettera{*this, QStringLiteral("lblKomplettera")};

    Kontrollfält<Etikett> lblTyp{*this, QStringLiteral("lblTyp"), 0, 4};

    Etikett lblBeskrivning{*this, QStringLiteral("lblBeskrivning")};
    Bildruta pctBeskrivningen{*this, QStringLiteral("pctBeskrivningen")};
    Etikett lblFråga{*this, QStringLiteral("lblFråga")};
    Etikett lblSvar{*this, QStringLiteral("lblSvar")};
    Bildruta pctFrågan{*this, QStringLiteral("pctFrågan")};
    Bildruta pctSvaret{*this, QStringLiteral("pctSvaret")};
    Kryssruta chkVisaBaraSvarHär{*this, QStringLiteral("chkVisaBaraSvarHär")};

    Etikett lblMini{*this, QStringLiteral("lblMini")};
    Etikett lblUppgift{*this, QStringLiteral("lblUppgift")};
    Textruta txtMiniraknare{*this, QStringLiteral("txtMiniraknare")};
    Etikett lblSvarighetsgrad{*this, QStringLiteral("lblSvarighetsgrad")};
    Kontrollfält<Etikett> lblSG{*this, QStringLiteral("lblSG"), 1, 11};
    Kontrollfält<Textruta> txtsg{*this, QStringLiteral("txtsg"), 1, 11};
    Etikett lblTyper{*this, QStringLiteral("lblTyper")};
    Kontrollfält<Textruta> txtTyp{*this, QStringLiteral("txtTyp"), 0, 10};

    Ram fraUppgift{*this, QStringLiteral("fraUppgift")};
    Etikett lblMoment{*this, QStringLiteral("lblMoment"), &fraUppgift};
    Etikett lblAntalUppgifter{*this, QStringLiteral("lblAntalUppgifter"), &fraUppgift};
    Etikett lblLista{*this, QStringLiteral("lblLista"), &fraUppgift};
    // The tip lies beneath the list, whose last row it would hide; its text
    // keeps below the list.
    Textruta Demotext4{*this, QStringLiteral("Demotext4"), &fraUppgift, true};
    Listruta lstUppgifter{*this, QStringLiteral("lstUppgifter"), &fraUppgift};
    Textruta Demotext1{*this, QStringLiteral("Demotext1"), &fraUppgift, true};
    Etikett lblAntal{*this, QStringLiteral("lblAntal"), &fraUppgift};
    Etikett lblAntal2{*this, QStringLiteral("lblAntal2"), &fraUppgift};
    Etikett lblAntal3{*this, QStringLiteral("lblAntal3"), &fraUppgift};
    Textruta txtAntal{*this, QStringLiteral("txtAntal"), &fraUppgift};
    Knapp cmdAcceptera{*this, QStringLiteral("cmdAcceptera"), &fraUppgift};

    // Likewise the tip at the bottom beneath the count box.
    Textruta Demotext3{*this, QStringLiteral("Demotext3"), nullptr, true};
    Etikett lblTotaltAntal1{*this, QStringLiteral("lblTotaltAntal1")};
    Textruta txtTotaltAntal{*this, QStringLiteral("txtTotaltAntal")};
    Etikett lblTotaltAntal2{*this, QStringLiteral("lblTotaltAntal2")};

    // The buttons last: labels that reach over them must lie beneath.
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta3{*this, QStringLiteral("cmdAvsluta3")};
    Knapp cmdBacka3{*this, QStringLiteral("cmdBacka3")};
    Knapp cmdTöm{*this, QStringLiteral("cmdTöm")};
    Knapp cmdFortsätta3{*this, QStringLiteral("cmdFortsätta3")};
    Knapp CmdBegrepp{*this, QStringLiteral("CmdBegrepp")};
    Knapp CmdproCedur{*this, QStringLiteral("CmdproCedur")};
    Knapp CmdProblem{*this, QStringLiteral("CmdProblem")};
    Knapp CmdModellering{*this, QStringLiteral("CmdModellering")};
    Knapp CmdResonemang{*this, QStringLiteral("CmdResonemang")};
    Knapp cmdKommunikation{*this, QStringLiteral("cmdKommunikation")};
    Knapp cmdRelevans{*this, QStringLiteral("cmdRelevans")};

    // The click of a row of the list, also of the row already selected: a
    // new exercise of that type in the preview.
    void lstUppgifter_Click();

    // The window's own state, kept for the whole run.
    Färg LjusgrönFärg{};
    // No freshly previewed exercise waits to be accepted.
    bool IngenVisadUppgift = true;
    // Opened by the mental-arithmetic menu (the estimation topic): the back
    // button goes back to that menu instead of the topic window.
    bool FrånHuvudräkning = false;
    // The number of exercises wished of the previewed type (the number box).
    Långt ÖnskatAntal = 0;

protected:
    void Form_Load() override;

private:
    void cmdAcceptera_Click();
    void cmdTöm_Click();
    void cmdBacka3_Click();
    void cmdFortsätta3_Click();
    void Förmåga(int k);
};

// The catalogue of a topic in the exercise window: every exercise type of
// the topic asked for its header, the window loaded, its list filled with
// the sub-topic headings and one row per type, scrolled to the remembered
// row, and the topic labels written. The chosen exercises keep everything,
// their headers too.
void FyllUppgiftslistan(Byte moment);

// The texts the exercise window shows.
inline const QString kKlickaFörst =
    QStringLiteral("Du måste klicka på någon av uppgifterna till höger först. ");
inline const QString kJaMiniräknare = QStringLiteral("     Ja ");
inline const QString kNejMiniräknare = QStringLiteral("    Nej ");
QString DublettText(int borttagna);

// Whether a variant repeats one accepted before it in the same step: the
// same question, short answer and figure data. Two exercises that only share
// their answer (23 + 46 and 34 + 35) are both kept.
bool ÄrDublett(const Uppgiftsplats& ny, const Uppgiftsplats& tidigare);

}  // namespace zok
