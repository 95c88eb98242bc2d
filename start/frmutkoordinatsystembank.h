#pragma once
// The developer bench of the coordinate figures (caption "UtKoordinatsystem"),
// opened from a hidden button of the start menu. It fills the screen; its
// picture box becomes the output surface Ut() when it loads, and each test
// button draws a fixed sample figure into it. The text the figure window
// writes on itself (the scale calculations) goes to the text box at its
// right. The drawing methods themselves are in figures/utkoordinatsystem.h;
// calling them never loads this window.

#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmUtKoordinatsystemBänk : public Formulär {
public:
    frmUtKoordinatsystemBänk();

    Bildruta pctBildruta{*this, QStringLiteral("pctBildruta")};
    // The window's own text surface.
    Bildruta pctFönstertext{*this, QStringLiteral("pctFönstertext")};
    Knapp cmdTestaSkalindelning{*this, QStringLiteral("cmdTestaSkalindelning")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdTallinje{*this, QStringLiteral("cmdTallinje")};
    Knapp cmdTestaRutblad{*this, QStringLiteral("cmdTestaRutblad")};
    Knapp cmdKollaP1P2{*this, QStringLiteral("cmdKollaP1P2")};
    Knapp Command1{*this, QStringLiteral("Command1")};
    Knapp cmdNySkala{*this, QStringLiteral("cmdNySkala")};
    Knapp cmdTestaPunktK2{*this, QStringLiteral("cmdTestaPunktK2")};
    Knapp cmdKoordinatsystemFlexibelt{*this, QStringLiteral("cmdKoordinatsystemFlexibelt")};
    Knapp Command2{*this, QStringLiteral("Command2")};

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Makes the picture box the output surface and gives it back.
    Yta& Bild();
    // The window's own text surface, as the figure window knows it.
    Yta& Fönstertext();
    void cmdTestaSkalindelning_Click();
    void cmdBacka_Click();
    void cmdTestaRutblad_Click();
    void cmdKollaP1P2_Click();
    void Command1_Click();
    void cmdNySkala_Click();
    void cmdTestaPunktK2_Click();
    void cmdKoordinatsystemFlexibelt_Click();
};

}  // namespace zok
