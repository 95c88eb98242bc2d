#pragma once
// The sample drawings of the geometry figure window's test buttons: each
// draws one figure with fixed or random sample values, on the window's
// picture box (Ut() becomes that surface first) or on the current surface,
// cleared or not, as the button does. The window's sample width is
// UTGeometri().FigurBredd, which some buttons set.

#include "core/yta.h"

namespace zok {

enum class Geometriprov {
    LutandePlan,            // "LutandePlan"
    RitaVektor,             // "Rita Vektor"
    RitaVagn,               // "Rita Vagn"
    RitaVikt,               // "Rita Vikt"
    SkrivText,              // "Testa SkrivText"
    CirkelTom,              // "Testa Cirkeltom"
    Kalkylblad,             // "TestaKalkylblad"
    EnhetsCirkeln,          // "Testa EnhetsCirkeln"
    RadieIEnhetsCirkel,     // "Testa radie i enhetscirkel"
    RutnätKvadrat,          // "Testa Rutnät Kvadrat"
    StreckaLinje,           // "Testa streckad linje"
    Transversal,            // "Triangel med transversal"
    DelHelaProcent,         // "Testyar Delen-Hela-Procent"
    Sektor,                 // "Testa CirkelSektor"
    RiktningMellan,         // "Testa Riktningmellan"
    BågBit,                 // "Testa BågBit"
    RitaLogo,               // "Rita logo"
    BråkMultKvadrat,        // "Testa BråkMultKvadrat"
    Triangel,               // "Testa triangel"
    Öga,                    // the window's private sample of RitaÖga
    Provvektor,             // the window's private sample arrow
    Tangeringspunkter,      // "Testa ellipsens tangeringspunkter"
    Cirkel,                 // "Testa Cirkel"
    Rutnät,                 // "Testa Rutnät"
    Diameter,               // "Testa Diameter"
    Korda,                  // "Testa Korda"
    Radie,                  // "Testa Radie"
    Randvinkel,             // "Testa Randvinkel"
    Medelpunktsvinkel,      // "Testa Medelpunktsv."
    Ellips,                 // "Testa Ellips"
    Höjd,                   // "Testa Höjd"
    ParallellTrapets,       // "Testa ParallellTrapets"
    Parallellogram,         // "Testa Parallellogram"
    Rektangel,              // "Testa Rektangel"
    Punktbeteckning,        // "Testa Punktbeteckning"
    MarkeraRät,             // "Testa Markera Rät Vinkel"
    MarkeraVinkel,          // "Testa Markera Vinkel"
    Tangent,                // "Testa Tangent" (the button reseeds from the clock first)
    Vinkel,                 // "Testa Vinkel"
    Vertikalvinkel,         // "Testa Vertikalvinklar"
    Yttervinkel,            // "Testa Yttervinkel"
    Fyrhörning,             // "Testa Fyrhörning"
};
inline constexpr int kAntalGeometriprov = 42;

// Runs the drawing of one test button; testruta is the window's picture box.
void KörGeometriprov(Geometriprov prov, Yta& testruta);

}  // namespace zok
