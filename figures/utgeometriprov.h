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
    VinkelMellanTrePunkter, // the window's private test of the angle at a middle point
};
inline constexpr int kAntalGeometriprov = 43;

// Runs the drawing of one test button; testruta is the window's picture box.
void KörGeometriprov(Geometriprov prov, Yta& testruta);

// The window's private text function, which nothing calls: the points where
// lines of slope Lutning (upward coordinates) touch the ellipse with the axis
// (x1, y1)-(x2, y2) and the other half-axis Ovalitet times half the axis, as
// "x£y£x£y" in whole twips, sampled 1001 times along each half. The first
// point lies where such a line comes nearest to (x1, y1) on one side, the
// second farthest. A slope of 0 gives the highest and lowest points of the
// ellipse (the lines are level); a slope so small that the helper point of
// the line leaves the 32-bit range throws Överflöde. BreddIn is not used.
QString EllipsTangeringspunkter(double BreddIn, double x1, double y1, double x2, double y2, double Ovalitet,
                                double Lutning);

}  // namespace zok
