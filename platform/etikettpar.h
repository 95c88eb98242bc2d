#pragma once
// The name a screen reader announces for a control, as its window declares
// it (Formulär::Namnge, Formulär::Fråga): what a teacher reads as its name
// on the window (platform/etikettpar.cpp keeps the names up to date).

#include <QString>

class QWidget;

namespace zok {

// The controls whose names the label (or frame) is part of are named again
// (its caption changed).
void DöpRutorEfterEtikett(QWidget* etikett, const QString& text);

// The parts the window declares for a control's name (Formulär::Namnge),
// kept on its widget.
inline constexpr char kDeklareradeNamndelar[] = "zokDeklareradeNamndelar";
// Names the control again from its parts (its caption changed).
void DöpOm(QWidget* kontroll);

// A caption as a name is read: on one row, without the hyphen that breaks a
// word over two rows ("Visa sektor- värdena" is read "Visa sektorvärdena";
// "Text- och bakgrundsfärger" keeps its hyphen).
QString SomNamn(const QString& rubrik);

}  // namespace zok
