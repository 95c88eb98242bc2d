#pragma once
// The quick mental-arithmetic sheet ("16 snabba"): the teacher ticks
// operations, picks one of five levels and the number of questions; the
// items go straight into the slots and the layout window takes over. The
// window stays loaded beneath the layout window, so its back button finds
// the choices as they were.

#include "drills/quick/snabbuppgifter.h"
#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

class frmMultiplikationstabellen : public Formulär {
public:
    frmMultiplikationstabellen();

    Etikett lblHuvudrubrik{*this, QStringLiteral("lblHuvudrubrik")};
    Etikett lblEgetVal{*this, QStringLiteral("lblEgetVal")};
    Etikett lblRäknesätt{*this, QStringLiteral("lblRäknesätt")};
    Etikett lblAlla{*this, QStringLiteral("lblAlla")};
    Kryssruta chkAlla{*this, QStringLiteral("chkAlla")};
    Kontrollfält<Etikett> lblA{*this, QStringLiteral("lblA"), 1, 4};
    Kontrollfält<Kryssruta> chkA{*this, QStringLiteral("chkA"), 1, 4};
    Etikett lblMarig{*this, QStringLiteral("lblMarig")};
    Kontrollfält<Etikett> lbl1{*this, QStringLiteral("lbl1"), 1, 5};
    Kontrollfält<Alternativ> opt1{*this, QStringLiteral("opt1"), 1, 5};
    Etikett lblAntal{*this, QStringLiteral("lblAntal")};
    Textruta txtAntal{*this, QStringLiteral("txtAntal")};
    Knapp cmdHjälp{*this, QStringLiteral("cmdHjälp")};
    Knapp cmdAllHjälp{*this, QStringLiteral("cmdAllHjälp")};
    Knapp cmdAvsluta{*this, QStringLiteral("cmdAvsluta")};
    Knapp cmdBacka{*this, QStringLiteral("cmdBacka")};
    Knapp cmdFortsätt{*this, QStringLiteral("cmdFortsätt")};

    // The last generation's items and rejected duplicates.
    Snabbomgång Senaste;

protected:
    void Form_Load() override;

private:
    void cmdFortsätt_Click();
};

inline const QString kFörBråttomRubrik = QStringLiteral("        Du har för bråttom !");
inline const QString kIngetRäknesätt = QStringLiteral("Du måste välja minst ett räknesätt. ");
inline const QString kStressadRubrik = QStringLiteral("          Stressad ?");
inline const QString kIngenSvårighetsgrad = QStringLiteral("Du måste välja svårighetsgrad. ");
// A count outside 1..100 (the slots hold 100 exercises).
inline const QString kSnabbaAntalUtanför = QStringLiteral("Antalet uppgifter måste vara från 1 till 100. ");

}  // namespace zok
