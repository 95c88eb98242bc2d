#pragma once
// The label that names a box: a text box, a list or a drop-down list has
// no caption of its own, and a screen reader announces it by the caption of
// the label that says what it holds (Formulär::KopplaEtiketter pairs them
// after each load).

#include <QString>

class QWidget;

namespace zok {

// The boxes the label names take its new caption as their name.
void DöpRutorEfterEtikett(QWidget* etikett, const QString& text);

}  // namespace zok
