/*
 * Lets a developer draw sample geometry figures one at a time by pressing buttons around a picture
 * box. A single table gives each button its caption, its sample and its column; the constructor
 * uses it to connect the clicks and loading uses it to lay out the window. A press hands the
 * sample's enum value and the box's surface to KörGeometriprov, which is where a sample is chosen
 * and run. The exit and back buttons stand outside the table and are connected and placed
 * separately.
 */
#include "start/frmutgeometri.h"

#include "core/slump.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "platform/fonsterram.h"
#include "platform/skarm.h"
#include "start/frmvalkommen.h"

namespace zok {

// Rows without a last number go to column 0, on the left; a 1 puts them on the right. That gives
// 21 buttons on the left and 19 on the right, each column in row order. The column indexes
// two-element arrays in Form_Load, so other values are not allowed.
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
        {cmdTestaTangeringspunkterEllips, "Testa ellipsens tangeringspunkter", P::Tangeringspunkter},
        {cmdTestaCirkel, "Testa Cirkel", P::Cirkel},
        {cmdTestaRutnät, "Testa Rutnät", P::Rutnät, 1},
        {cmdTestaDiameter, "Testa Diameter", P::Diameter, 1},
        {cmdTestaKorda, "Testa Korda", P::Korda, 1},
        {cmdTestaRadie, "Testa Radie", P::Radie, 1},
        {cmdTestaRandvinkel, "Testa Randvinkel", P::Randvinkel, 1},
        {cmdTestaMedelpunktsvinkel, "Testa Medelpunktsv.", P::Medelpunktsvinkel, 1},
        {cmdTestaEllips, "Testa Ellips", P::Ellips, 1},
        {cmdTestaHöjd, "Testa Höjd", P::Höjd, 1},
        {cmdTestaParallellTrapets, "Testa ParallellTrapets", P::ParallellTrapets, 1},
        {cmdTestaParallellogram, "Testa Parallellogram", P::Parallellogram, 1},
        {cmdTestaRektangel, "Testa Rektangel", P::Rektangel, 1},
        {cmdTestaPunktbeteckning, "Testa Punktbeteckning", P::Punktbeteckning, 1},
        {cmdTestaMarkeraRät, "Testa Markera Rät Vinkel", P::MarkeraRät, 1},
        {cmdTestaMarkeraVinkel, "Testa Markera Vinkel", P::MarkeraVinkel, 1},
        {cmdTestaTangent, "Testa Tangent", P::Tangent, 1},
        {cmdTestaVinkel, "Testa Vinkel", P::Vinkel, 1},
        {cmdTestaVertikalvinkel, "Testa Vertikalvinklar", P::Vertikalvinkel, 1},
        {cmdTestaYttervinkel, "Testa Yttervinkel", P::Yttervinkel, 1},
        {cmdTestaFyrhörning, "Testa Fyrhörning", P::Fyrhörning, 1},
    };
}

frmUTGeometriFönster::frmUTGeometriFönster() : Formulär(QStringLiteral("frmUTGeometri")) {
    cmdAvsluta.VidKlick([] { FrågaOmAvslut(); });
    // The table is a temporary, so the handler captures a copy of the enum value; the button
    // itself is a member of the window and remains.
    for (const Provknapp& k : Provknappar()) {
        const Geometriprov prov = k.prov;
        k.knapp.VidKlick([this, prov] {
            // The tangent's sample point is new on every press.
            if (prov == Geometriprov::Tangent) Randomize();
            // The surface is asked for at each press instead of being stored when the window is
            // constructed.
            KörGeometriprov(prov, pctTestruta.Bild());
        });
    }
    cmdTillbaka.VidKlick([this] { cmdTillbaka_Click(); });
}

void frmUTGeometriFönster::cmdTillbaka_Click() {
    TillbakaTillStartmenyn(*this);
}

void frmUTGeometriFönster::Form_Load() {
    const Skärmmått skärm = Skärm().Mått();
    Move(0, 0, skärm.breddTwips, skärm.höjdTwips);
    SetCaption(QStringLiteral("UtGeometri"));
    // The box spans 3120 to 13245, which leaves 120 twips to the left column, ending at 3000, and
    // 120 to the right one, starting at 13365. Moving or widening one part means adjusting its
    // neighbours.
    pctTestruta.Move(3120, 840, 10125, 10000);
    // The test buttons in a column left of the picture box and one right of
    // it, the exit and back buttons at their feet.
    // The right column as wide as its longest caption, "Testa Markera Rät
    // Vinkel", needs at the size of the others.
    const double vänster[2] = {120, 13365}, bredd[2] = {2880, 2400};
    // Each column keeps its own running top. A step of 420 with a button height of 380 leaves gaps
    // of 40.
    double topp[2] = {240, 240};
    for (const Provknapp& k : Provknappar()) {
        const int c = k.kolumn;
        k.knapp.Move(vänster[c], topp[c], bredd[c], 380);
        k.knapp.SetCaption(QString::fromUtf8(k.text));
        topp[c] += 420;
    }
    // After the loop the tops stand just below the last buttons: 240 + 21 × 420 = 9060 on the left
    // and 240 + 19 × 420 = 8220 on the right. The closing buttons therefore follow along when rows
    // are added.
    cmdAvsluta.Move(vänster[0], topp[0] + 120, bredd[0], 380);
    cmdAvsluta.SetCaption(QStringLiteral("Avsluta"));
    cmdTillbaka.Move(vänster[1], topp[1] + 120, bredd[1], 380);
    cmdTillbaka.SetCaption(QString::fromUtf8("Tillbaka till Välkommen"));
    SättUt(&pctTestruta.Bild());
    // The width is set on the shared geometry object at loading, not before each sample. 9000
    // stays within the box, which is 10125 wide.
    UTGeometri().FigurBredd = 9000;
}

}  // namespace zok
