#pragma once
// What the layout window, the page window and their side windows share
// beyond the common window frame (platform/fonsterram.h) and help beside a
// window: the windows of other parts of the program that these windows open
// by name (the selection windows, the drills, the graph tool), with the
// plain message for those that are not in this version yet.

#include "help/frmhjalp.h"
#include "platform/fonsterram.h"

#include <QString>

namespace zok {

// The text shown for a window of another part that is not in this version.
QString EjKlartFönsterText(const QString& fönsternamn);

// The window of another part of the program registered under this name
// (frmMoment, frmUppgifter, frmDiamant, ...); when it is not in this
// version the teacher is told so and the result is nullptr.
Formulär* FönsterEllerMeddelande(const QString& fönsternamn);

// A back button to the start menu: the menu loaded (its reset runs) and
// shown with the option of the path the teacher came by chosen and
// "optKoefficienter" cleared, then the window unloaded.
void TillbakaTillStartmenyn(Formulär& från, const QString& alternativ);

// A control of a window of another part, by its name, or nullptr.
template <class T>
T* KontrollIFönster(Formulär* f, const QString& namn) {
    return f ? dynamic_cast<T*>(f->KontrollMedNamn(namn)) : nullptr;
}
template <class T>
T* KontrollIFönster(const QString& fönsternamn, const QString& namn) {
    return KontrollIFönster<T>(FönsterMedNamn(fönsternamn), namn);
}

}  // namespace zok
