#pragma once
// The drawing-tool chooser: the teacher marks one of eleven drawing tools
// and presses "Fortsätta"; the entries of all tools are emptied, the chosen
// tool's worked example is written and its window opens. A tool whose
// window is not in this version says so and the chooser stays.

#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmRitaGeometriochDiagram : public Formulär {
public:
    frmRitaGeometriochDiagram();

    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdFortsätta{*this, QStringLiteral("cmdFortsätta")};
    Ram frmVälj{*this, QStringLiteral("frmVälj")};
    Kontrollfält<Alternativ> optVälj{*this, QStringLiteral("optVälj"), 1, 11, &frmVälj};
    Textruta txtInfoKommande{*this, QStringLiteral("txtInfoKommande"), nullptr, true};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};

    // The marked tool, 0 when none is marked.
    int ValtVerktyg();

protected:
    void Form_Load() override;

private:
    void cmdFortsätta_Click();
};

}  // namespace zok
