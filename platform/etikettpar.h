#pragma once
// The name a screen reader announces for a box, a list, a drop-down list and
// an option button or check box without a caption: what a teacher reads as
// its name on the window (Formulär::KopplaEtiketter pairs them after each
// load; platform/etikettpar.cpp gives the rules).

#include <QString>

class QWidget;

namespace zok {

// The boxes whose names the label is part of are named again (its caption
// changed).
void DöpRutorEfterEtikett(QWidget* etikett, const QString& text);

// The parts the window declares for a control's name (Formulär::Namnge),
// kept on its widget.
inline constexpr char kDeklareradeNamndelar[] = "zokDeklareradeNamndelar";
// Names the control again from its parts (its caption changed).
void DöpOm(QWidget* kontroll);

}  // namespace zok
