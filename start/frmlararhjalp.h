#pragma once
// The demonstration picker: about seventy ready-chosen exercise types, most
// with a figure, to pick from and show one at a time on a screen or
// projector. Every exercise row ends with its four-digit exercise code. The
// window also holds the generation of the ready-made selections
// (fundamentals and quick questions), which the topic window uses without
// showing it.

#include "core/falt.h"
#include "core/omvandla.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmLärarhjälp : public Formulär {
public:
    frmLärarhjälp();

    Etikett lblRubrik{*this, QStringLiteral("lblRubrik")};
    Etikett lblRubrik4{*this, QStringLiteral("lblRubrik4")};
    Listruta lstPoster{*this, QStringLiteral("lstPoster")};
    Textruta txtDemotext{*this, QStringLiteral("txtDemotext"), nullptr, true};
    Knapp cmdAvslut{*this, QStringLiteral("cmdAvslut")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Etikett lblRubrik2{*this, QStringLiteral("lblRubrik2")};
    Textruta txtAntal{*this, QStringLiteral("txtAntal")};
    Etikett lblRubrik3{*this, QStringLiteral("lblRubrik3")};
    Knapp cmdValtKlart{*this, QStringLiteral("cmdValtKlart")};

    // The codes of the picked rows in the order of picking, and their
    // number; emptied by every load.
    QString ValdaDemokoder;
    Byte AntalDemoval = 0;

    // A ready-made selection (key: a topic for its fundamentals, 200 + a
    // topic for its quick questions) generated as the whole selection, with
    // the layout values of the way; the caller shows the layout window. A
    // key without a row is refused (false) with nothing changed.
    bool Hjälpfiler(Heltal NrIn);
    // The picks generated as the whole selection after the question about
    // the usual letters. False when the teacher cancels, or when nothing has
    // been picked (refused with a message); the picks then stay. The caller
    // shows the layout window.
    bool Hjälpfiler2(Heltal NrIn);

protected:
    void Form_Load() override;

private:
    void lstPoster_Click();
    void cmdValtKlart_Click();
    void cmdBacka_Click();
};

// The rows of the picker's list (entries 1..85; row 54 stays empty), written
// by the start menu's demonstration option.
Fält<QString, 0, 200>& DemoRader();
void SkrivDemorader();
// The start menu's demonstration option: the selection count 0, the rows
// written, the picker opened beside the start menu.
void ÖppnaDemoväljaren();

// The most picks the picker takes: the selection holds at most 100.
inline constexpr int HögstaAntalDemoval = 100;

}  // namespace zok
