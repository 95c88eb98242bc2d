#pragma once
// The start menu: the program's main menu. Every load resets the run (the
// selection is emptied, the layout, printing, origin and figure settings get
// their start values), seeds the random numbers from the clock and moves the
// working-drive window out of sight. Its "Fortsätt" leads on along the
// chosen option; every path that leaves the menu re-creates it at once,
// hidden, so the reset takes effect as the teacher leaves and a later back
// button shows the menu without a further reset.

#include "platform/fonster.h"
#include "platform/kontroller.h"

namespace zok {

class frmVälkommen : public Formulär {
public:
    frmVälkommen();

    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Ram fraVälj1{*this, QStringLiteral("fraVälj1")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta1{*this, QStringLiteral("cmdAvsluta1")};
    Knapp cmdOmZOK{*this, QStringLiteral("cmdOmZOK")};
    Knapp cmdVisaNyttNu{*this, QStringLiteral("cmdVisaNyttNu")};
    Knapp cmdFortsätta1{*this, QStringLiteral("cmdFortsätta1")};
    Textruta txtNyttNu{*this, QStringLiteral("txtNyttNu"), nullptr, true};
    Textruta Demotext2{*this, QStringLiteral("Demotext2"), nullptr, true};
    // Hidden developer button: the coordinate figures' bench.
    Knapp cmdTestaUtKoordinatsystem{*this, QStringLiteral("cmdTestaUtKoordinatsystem")};
    // Hidden developer button: the diagram figures' bench.
    Knapp cmdTillUtDiagram{*this, QStringLiteral("cmdTillUtDiagram")};
    // Hidden developer button: the similar-triangles figure's bench.
    Knapp cmdTillLikformighet{*this, QStringLiteral("cmdTillLikformighet")};
    // Hidden developer button: the solid figures' bench.
    Knapp cmdTestaVolymkroppar{*this, QStringLiteral("cmdTestaVolymkroppar")};
    // Hidden developer button: the output test window.
    Knapp cmdTillTestaOutput{*this, QStringLiteral("cmdTillTestaOutput")};
    // Hidden developer button: the procedure test bench.
    Knapp cmdTillTestaModule3{*this, QStringLiteral("cmdTillTestaModule3")};

    Alternativ OptUppgifter{*this, QStringLiteral("OptUppgifter"), &fraVälj1};
    Alternativ OptHämtaTidigareVal{*this, QStringLiteral("OptHämtaTidigareVal"), &fraVälj1};
    Alternativ optKoefficienter{*this, QStringLiteral("optKoefficienter"), &fraVälj1};
    Alternativ OptKurvor{*this, QStringLiteral("OptKurvor"), &fraVälj1};
    Alternativ optRitaDiagramGeometri{*this, QStringLiteral("optRitaDiagramGeometri"), &fraVälj1};
    Alternativ optSnabbval{*this, QStringLiteral("optSnabbval"), &fraVälj1};
    Alternativ OptUttryck{*this, QStringLiteral("OptUttryck"), &fraVälj1};
    Alternativ OptInnehåll{*this, QStringLiteral("OptInnehåll"), &fraVälj1};
    Alternativ optDemouppgifter{*this, QStringLiteral("optDemouppgifter"), &fraVälj1};
    Alternativ OptLathundar{*this, QStringLiteral("OptLathundar"), &fraVälj1};

    // Shows the window-size window and closes the menu (no button of the
    // menu leads there).
    void JusteraFönstren();

protected:
    void Form_Load() override;

private:
    void cmdFortsätta1_Click();
    void cmdHjälp_Click();
    void cmdVisaNyttNu_Click();
    void VisaFörklaringen();
    void Ämnesvägen();
    // Closes the menu after a path and creates it again, hidden: the run
    // reset and the seeding happen as the teacher leaves.
    void LämnaMenyn();
};

// The run reset of the start menu: the selection count and entries 1..100,
// adding, the layout and printing settings, six origin flags, the
// contents-listing flags, the exercise indent and the figure and graph-tool
// values get their start values. The answer about the usual letters, three
// origin flags (the graph tool, the drawing tools, the table drill), the
// current topic, the list positions, the saved codes and the slots' texts
// stay as they are.
void ÅterställKörningen();
// The way back of the developer benches: the start menu shown (loaded when it
// is closed, so the run reset runs then) and the bench unloaded.
void TillbakaTillStartmenyn(Formulär& bänk);

// The texts of the start menu's boxes.
QString NyttNuText();
QString VanligaBeteckningarText();

}  // namespace zok
