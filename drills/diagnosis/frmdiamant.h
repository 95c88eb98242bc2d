#pragma once
// The diagnosis sheets ("Diagnos AG1" to "Diagnos AG9"): each button fills
// the slots with one fixed sheet drawn anew; "Fortsätt" hands it to the
// layout window with its headings, columns, type sizes and font. The window
// stays loaded beneath the layout window, whose back button finds it by name.

#include "drills/diagnosis/diamant.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmDiamant : public Formulär {
public:
    frmDiamant();

    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Etikett lblRubrik2{*this, QStringLiteral("lblRubrik2")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdFortsätt{*this, QStringLiteral("cmdFortsätt")};
    Knapp cmdAG1{*this, QStringLiteral("cmdAG1")};
    Knapp cmdAG2{*this, QStringLiteral("cmdAG2")};
    Knapp cmdAG3{*this, QStringLiteral("cmdAG3")};
    Knapp cmdAG4{*this, QStringLiteral("cmdAG4")};
    Knapp cmdAG5{*this, QStringLiteral("cmdAG5")};
    Knapp cmdAG6{*this, QStringLiteral("cmdAG6")};
    Knapp cmdAG7{*this, QStringLiteral("cmdAG7")};
    Knapp cmdAG8{*this, QStringLiteral("cmdAG8")};
    Knapp cmdAG9{*this, QStringLiteral("cmdAG9")};

    // The last sheet's columns and type sizes (all 0 before the first).
    diagnos::Bladinställningar Inställningar;

    // The written-calculation sheet, which no button runs: the layout
    // window is loaded but not shown.
    void DiagnosAS1();

protected:
    void Form_Load() override;

private:
    void Bygg(diagnos::Bladinställningar (*blad)());
    void cmdFortsätt_Click();
    void cmdBacka_Click();
};

}  // namespace zok
