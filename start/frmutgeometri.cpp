#include "start/frmutgeometri.h"

#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "platform/fonsterram.h"
#include "platform/skarm.h"

namespace zok {

std::vector<frmUTGeometriFönster::Provknapp> frmUTGeometriFönster::Provknappar() {
    using P = Geometriprov;
    return {
        {cmdLutandePlan, "LutandePlan", P::LutandePlan},
        {cmdRitaVektor, "Rita Vektor", P::RitaVektor},
        {cmdTestaVagn, "Rita Vagn", P::RitaVagn},
        {cmdTestaVikt, "Rita Vikt", P::RitaVikt},
        {cmdSkrivtext, "Testa SkrivText", P::SkrivText},
        {cmdTestaCirkelTom, "Testa Cirkeltom", P::CirkelTom},
        {cmdTestaKalkylblad, "TestaKalkylblad", P::Kalkylblad},
        {cmdTestaEnhetsCirkeln, "Testa EnhetsCirkeln", P::EnhetsCirkeln},
        {cmdTestaRadieIEnhetsCirkel, "Testa radie i enhetscirkel", P::RadieIEnhetsCirkel},
        {cmdTestaRutnätKvadrat, "Testa Rutnät Kvadrat", P::RutnätKvadrat},
        {cmdStreckaLinje, "Testa streckad linje", P::StreckaLinje},
        {cmdTestaTransversal, "Triangel med transversal", P::Transversal},
        {cmdTestaDelHelaProcent, "Testyar Delen-Hela-Procent", P::DelHelaProcent},
        {cmdTestaSektor, "Testa CirkelSektor", P::Sektor},
        {cmdTestaRiktningMellan, "Testa Riktningmellan", P::RiktningMellan},
        {cmdBågBit, "Testa BågBit", P::BågBit},
        {cmdRitaLogo, "Rita logo", P::RitaLogo},
        {cmdTestaBråkMultKvadrat, "Testa BråkMultKvadrat", P::BråkMultKvadrat},
        {cmdTestaTriangel, "Testa triangel", P::Triangel},
    };
}

frmUTGeometriFönster::frmUTGeometriFönster() : Formulär(QStringLiteral("frmUTGeometri")) {
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    for (const Provknapp& k : Provknappar()) {
        const Geometriprov prov = k.prov;
        k.knapp.VidKlick([this, prov] { KörGeometriprov(prov, pctTestruta.Bild()); });
    }
}

void frmUTGeometriFönster::Form_Load() {
    const Skärmmått skärm = Skärm().Mått();
    Move(0, 0, skärm.breddTwips, skärm.höjdTwips);
    SetCaption(QStringLiteral("UtGeometri"));
    pctTestruta.Move(3120, 840, 10125, 10000);
    // The test buttons in a column left of the picture box.
    double topp = 840;
    for (const Provknapp& k : Provknappar()) {
        k.knapp.Move(120, topp, 2880, 420);
        k.knapp.SetCaption(QString::fromUtf8(k.text));
        topp += 480;
    }
    cmdAvsluta.Move(120, topp + 240, 2880, 420);
    cmdAvsluta.SetCaption(QStringLiteral("Avsluta"));
    SättUt(&pctTestruta.Bild());
    UTGeometri().FigurBredd = 9000;
}

}  // namespace zok
