#pragma once
// The developer bench of the solid figures (caption "Procedurer, som ritar
// kroppar", window name "frmUTVolymKroppar"), opened by the start menu's
// hidden button "Testa Volymkroppar". It fills the screen; its load makes the
// picture box pctBildruta the output surface Ut(), and each test button draws
// a randomly sized example of one solid there. The prisms' working values go
// to the text box at the right (the figure window's Fönsteryta). The drawing
// methods themselves are in figures/utvolymkroppar.h; calling them never
// loads this window.

#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmUTVolymKropparBänk : public Formulär {
public:
    frmUTVolymKropparBänk();

    Bildruta pctBildruta{*this, QStringLiteral("pctBildruta")};
    // The window's own text surface.
    Bildruta pctFönstertext{*this, QStringLiteral("pctFönstertext")};
    Knapp cmdTestaKlot{*this, QStringLiteral("cmdTestaKlot")};
    Knapp cmdTestaRitaRätblock{*this, QStringLiteral("cmdTestaRitaRätblock")};
    Knapp cmdTestaLinjera{*this, QStringLiteral("cmdTestaLinjera")};
    Knapp cmdTestaRutKloss{*this, QStringLiteral("cmdTestaRutKloss")};
    Knapp cmdTestaKon{*this, QStringLiteral("cmdTestaKon")};
    Knapp cmdTestaPrismaStående{*this, QStringLiteral("cmdTestaPrismaStående")};
    Knapp cmdTestaPrismaLiggande{*this, QStringLiteral("cmdTestaPrismaLiggande")};
    Knapp cmdTestaCylinder{*this, QStringLiteral("cmdTestaCylinder")};
    Knapp cmdTestaRätblock{*this, QStringLiteral("cmdTestaRätblock")};
    Knapp cmdTillSidor{*this, QStringLiteral("cmdTillSidor")};
    Knapp cmdTillbaka{*this, QStringLiteral("cmdTillbaka")};

    // The width of most samples: Skärmskala x 9000 on load, 4000 after the cone.
    Heltal Testbredd = 9000;

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    // Makes the picture box the output surface, clears it (position (0, 0))
    // and gives it back.
    Yta& TomBild();
    // The same, then the position (500, 500).
    Yta& TomBild500();
    // Clears the text box, so that a prism's working values show from its top.
    void TomText();
};

}  // namespace zok
