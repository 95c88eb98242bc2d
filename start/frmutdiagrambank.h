#pragma once
// The developer bench of the diagram figures (caption "UtDiagram"), opened
// by the start menu's hidden button "Testa UtDiagram". It fills the screen;
// each test button draws a fixed sample figure into the picture box pctBild,
// which it makes the output surface Ut(). The trace the charts with axes
// leave on the diagram window (UtDiagram().Spår()) is shown in the text box
// at the right. The drawing methods themselves are in figures/utdiagram.h;
// calling them never loads this window.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <functional>
#include <vector>

namespace zok {

class frmUtDiagramBänk : public Formulär {
public:
    frmUtDiagramBänk();

    Bildruta pctBild{*this, QStringLiteral("pctBild")};
    // The diagram window's own text surface.
    Bildruta pctFönstertext{*this, QStringLiteral("pctFönstertext")};
    Knapp cmdBMI{*this, QStringLiteral("cmdBMI")};
    Knapp cmdTalradda{*this, QStringLiteral("cmdTalradda")};
    Knapp Command2{*this, QStringLiteral("Command2")};
    Knapp cmdTabell{*this, QStringLiteral("cmdTabell")};
    Knapp cmdGraderaAxlar{*this, QStringLiteral("cmdGraderaAxlar")};
    Knapp cmdAvprickTabell{*this, QStringLiteral("cmdAvprickTabell")};
    Knapp cmdAvprickning{*this, QStringLiteral("cmdAvprickning")};
    Knapp cmdGausskurva{*this, QStringLiteral("cmdGausskurva")};
    Knapp cmdCirkeldiagram{*this, QStringLiteral("cmdCirkeldiagram")};
    Knapp Command1{*this, QStringLiteral("Command1")};
    Knapp cmdStolpdiagram{*this, QStringLiteral("cmdStolpdiagram")};
    Knapp cmdStapeldiagram{*this, QStringLiteral("cmdStapeldiagram")};
    Knapp cmdHistogram{*this, QStringLiteral("cmdHistogram")};
    Knapp cmdDiagramaxlar{*this, QStringLiteral("cmdDiagramaxlar")};
    Knapp cmdTrädDiagram{*this, QStringLiteral("cmdTrädDiagram")};
    Knapp cmdLinjediagram{*this, QStringLiteral("cmdLinjediagram")};
    Knapp cmdLinjeMedText{*this, QStringLiteral("cmdLinjeMedText")};
    Knapp cmdTestaTalLinjen{*this, QStringLiteral("cmdTestaTalLinjen")};
    Knapp cmdTestaKlockaD{*this, QStringLiteral("cmdTestaKlockaD")};
    Knapp cmdTestaKlockaA{*this, QStringLiteral("cmdTestaKlockaA")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdStambladsdiagram{*this, QStringLiteral("cmdStambladsdiagram")};
    Knapp cmdLådagram{*this, QStringLiteral("cmdLådagram")};
    Knapp cmdSudda{*this, QStringLiteral("cmdSudda")};

protected:
    void Form_Load() override;
    void Form_Unload() override;

private:
    struct Provknapp {
        Knapp& knapp;
        const char* text;
        std::function<void()> prov;
    };
    std::vector<Provknapp> Provknappar();
    // Makes the picture box the output surface and gives it back.
    Yta& Bild();
    // Clears the picture box first, which also puts its position at (0, 0)
    // (a position the sample sets before the clearing does not count).
    Yta& TomBild();
    // Shows the diagram window's trace when a chart has written a new one.
    void VisaSpår();
    void cmdBMI_Click();
    void Command2_Click();
    void cmdBacka_Click();

    int m_visadRensning = -1;
    QString m_meddelande;
};

}  // namespace zok
