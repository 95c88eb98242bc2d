#pragma once
// Layout and output settings of the run: headings, columns, type sizes,
// the layout mode, answer sheets, where the layout and page windows were
// reached from, projection colours and the line factor of printed figures.
// Nothing here is saved; the start menu gives them their start values.

#include "core/omvandla.h"

#include <QString>

namespace zok {

struct Layoutinställningar {
    // Headings, font and sizes
    QString Huvudrubrik;
    QString Underrubrik;
    Byte AntalKolumnerFrågor = 3;
    Byte AntalKolumnerSvar = 3;
    Byte TypstorlekFrågor = 12;
    Byte TypstorlekSvar = 10;
    QString Typsnitt = QStringLiteral("Times New Roman");
    Byte Tilläggsrader = 0;

    // Layout mode
    bool KolumnLäge = true;
    bool EnITaget = false;
    bool Rutig = false;
    bool Randig = false;
    bool Omönstrat = false;
    bool OHBild = false;
    bool Provblad = false;
    Byte LayoutVal = 0;

    // Pages and answer sheets
    Byte MaxAntalSidor = 100;
    Byte AktuellSida = 0;
    bool SkrivFacit = true;
    bool FacitEndastSvar = false;
    bool FacitLösningFörsta = false;
    bool FacitLösningAlla = false;

    // Where the layout and page windows were reached from
    bool FrånSnabbslumpning = false;
    bool FrånInnehåll = false;
    bool FrånMultiplikationstabellen = false;
    bool FrånSparadeVal = false;
    bool FrånAdditionSubtraktion = false;
    bool FrånDiamant = false;
    bool FrånVäljKurva = false;
    bool FrånRitverktyg = false;
    bool FrånFormelredigeraren = false;
    // A drill sheet (quick questions, table drill or diagnosis sheet) is on its way through
    // the layout and page windows: its slots hold texts without a topic or
    // exercise number, so nothing may generate, save or vary them.
    bool FrånDrill() const { return FrånMultiplikationstabellen || FrånAdditionSubtraktion || FrånDiamant; }
    // A selection of exercises begins: the layout window's back button no
    // longer leads to a drill.
    void GlömDrill() { FrånMultiplikationstabellen = FrånAdditionSubtraktion = false; }

    // Projection colours (colour numbers 0..15) and printed line widths
    Långt TextFärg = 0;
    Långt BakgrundsFärg = 15;
    Byte Linjefaktor = 1;
};

Layoutinställningar& Layout();

// The start values the start menu gives on every load. LayoutVal,
// AktuellSida and the three answer-sheet flags keep their values.
void StartvärdenLayout();

// The layout window's four mode options that the dispatcher copies into the
// layout flags before every generation. The layout window writes them; until
// it has been opened they follow the layout flags, as its load would set them.
struct Layoutknappar {
    bool OptKolumner = true;
    bool OptRutig = false;
    bool OptRandig = false;
    bool OptOmönstrat = false;
};
Layoutknappar& LayoutKnappar();
// Sets the options from the layout flags (what loading the layout window does).
void LayoutKnapparFrånFlaggor();

// Restores every setting, including those the start menu keeps (tests).
void ÅterställLayout();

}  // namespace zok
