#pragma once
// The colour window: the teacher marks one of 16 numbered colours for the
// text and one for the background of the one-at-a-time display on a
// projector or a board. Confirming stores the two numbers (TextFärg,
// BakgrundsFärg), gives the page window's preview picture those colours and
// goes back to the layout window. Marking alone changes nothing.

#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmFärger : public Formulär {
public:
    frmFärger();

    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Ram fraTextfärg{*this, QStringLiteral("fraTextfärg")};
    Ram fraBakFärg{*this, QStringLiteral("fraBakFärg")};
    Kontrollfält<Etikett> lbl{*this, QStringLiteral("lbl"), 0, 15, &fraTextfärg};
    Kontrollfält<Alternativ> Op{*this, QStringLiteral("Op"), 0, 15, &fraTextfärg};
    Kontrollfält<Etikett> lab{*this, QStringLiteral("lab"), 0, 15, &fraBakFärg};
    Kontrollfält<Alternativ> OpBak{*this, QStringLiteral("OpBak"), 0, 15, &fraBakFärg};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Textruta BoxDemo{*this, QStringLiteral("BoxDemo"), nullptr, true};
    Knapp cmdÄndra{*this, QStringLiteral("cmdÄndra")};

protected:
    void Form_Load() override;

private:
    void cmdÄndra_Click();
};

// The name of colour number n (0 to 15) and the colour it is drawn in here.
QString Färgnamn(int n);
Färg Namnfärg(int n);

}  // namespace zok
