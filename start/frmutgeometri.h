#pragma once
// The geometry figure window shown as a developer test panel (caption
// "UtGeometri"): each test button draws one geometry figure with sample
// values into the picture box pctTestruta, which loading the window makes
// the current output surface. The figure methods themselves are
// frmUTGeometri (figures/utgeometri.h); topic figures call them without
// loading this window.

#include "figures/utgeometriprov.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <vector>

namespace zok {

class frmUTGeometriFönster : public Formulär {
public:
    frmUTGeometriFönster();

    Bildruta pctTestruta{*this, QStringLiteral("pctTestruta")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdLutandePlan{*this, QStringLiteral("cmdLutandePlan")};
    Knapp cmdRitaVektor{*this, QStringLiteral("cmdRitaVektor")};
    Knapp cmdTestaVagn{*this, QStringLiteral("cmdTestaVagn")};
    Knapp cmdTestaVikt{*this, QStringLiteral("cmdTestaVikt")};
    Knapp cmdSkrivtext{*this, QStringLiteral("cmdSkrivtext")};
    Knapp cmdTestaCirkelTom{*this, QStringLiteral("cmdTestaCirkelTom")};
    Knapp cmdTestaKalkylblad{*this, QStringLiteral("cmdTestaKalkylblad")};
    Knapp cmdTestaEnhetsCirkeln{*this, QStringLiteral("cmdTestaEnhetsCirkeln")};
    Knapp cmdTestaRadieIEnhetsCirkel{*this, QStringLiteral("cmdTestaRadieIEnhetsCirkel")};
    Knapp cmdTestaRutnätKvadrat{*this, QStringLiteral("cmdTestaRutnätKvadrat")};
    Knapp cmdStreckaLinje{*this, QStringLiteral("cmdStreckaLinje")};
    Knapp cmdTestaTransversal{*this, QStringLiteral("cmdTestaTransversal")};
    Knapp cmdTestaDelHelaProcent{*this, QStringLiteral("cmdTestaDelHelaProcent")};
    Knapp cmdTestaSektor{*this, QStringLiteral("cmdTestaSektor")};
    Knapp cmdTestaRiktningMellan{*this, QStringLiteral("cmdTestaRiktningMellan")};
    Knapp cmdBågBit{*this, QStringLiteral("cmdBågBit")};
    Knapp cmdRitaLogo{*this, QStringLiteral("cmdRitaLogo")};
    Knapp cmdTestaBråkMultKvadrat{*this, QStringLiteral("cmdTestaBråkMultKvadrat")};
    Knapp cmdTestaTriangel{*this, QStringLiteral("cmdTestaTriangel")};
    Knapp cmdTestaTangeringspunkterEllips{*this, QStringLiteral("cmdTestaTangeringspunkterEllips")};
    Knapp cmdTestaCirkel{*this, QStringLiteral("cmdTestaCirkel")};
    // The second column: the angle, quadrilateral, ellipse and circle figures.
    Knapp cmdTestaRutnät{*this, QStringLiteral("cmdTestaRutnät")};
    Knapp cmdTestaDiameter{*this, QStringLiteral("cmdTestaDiameter")};
    Knapp cmdTestaKorda{*this, QStringLiteral("cmdTestaKorda")};
    Knapp cmdTestaRadie{*this, QStringLiteral("cmdTestaRadie")};
    Knapp cmdTestaRandvinkel{*this, QStringLiteral("cmdTestaRandvinkel")};
    Knapp cmdTestaMedelpunktsvinkel{*this, QStringLiteral("cmdTestaMedelpunktsvinkel")};
    Knapp cmdTestaEllips{*this, QStringLiteral("cmdTestaEllips")};
    Knapp cmdTestaHöjd{*this, QStringLiteral("cmdTestaHöjd")};
    Knapp cmdTestaParallellTrapets{*this, QStringLiteral("cmdTestaParallellTrapets")};
    Knapp cmdTestaParallellogram{*this, QStringLiteral("cmdTestaParallellogram")};
    Knapp cmdTestaRektangel{*this, QStringLiteral("cmdTestaRektangel")};
    Knapp cmdTestaPunktbeteckning{*this, QStringLiteral("cmdTestaPunktbeteckning")};
    Knapp cmdTestaMarkeraRät{*this, QStringLiteral("cmdTestaMarkeraRät")};
    Knapp cmdTestaMarkeraVinkel{*this, QStringLiteral("cmdTestaMarkeraVinkel")};
    Knapp cmdTestaTangent{*this, QStringLiteral("cmdTestaTangent")};
    Knapp cmdTestaVinkel{*this, QStringLiteral("cmdTestaVinkel")};
    Knapp cmdTestaVertikalvinkel{*this, QStringLiteral("cmdTestaVertikalvinkel")};
    Knapp cmdTestaYttervinkel{*this, QStringLiteral("cmdTestaYttervinkel")};
    Knapp cmdTestaFyrhörning{*this, QStringLiteral("cmdTestaFyrhörning")};
    // Back to the start menu, which is loaded (and so resets the run) when it
    // is not loaded; the panel unloads.
    Knapp cmdTillbaka{*this, QStringLiteral("cmdTillbaka")};

protected:
    void Form_Load() override;

private:
    struct Provknapp {
        Knapp& knapp;
        const char* text;
        Geometriprov prov;
        int kolumn = 0;
    };
    std::vector<Provknapp> Provknappar();
    void cmdTillbaka_Click();
};

}  // namespace zok
