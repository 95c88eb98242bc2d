#pragma once
// What the layout window, the page window and their side windows share: the
// caption with the version, the common buttons placed by the screen metrics,
// help beside a window, the exit question, and the windows of other parts
// of the program that these windows open by name (the selection windows,
// the drills, the graph tool), with a plain message for those that are not
// in this version yet.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

inline const QString kUtFrågaAvsluta = QStringLiteral("Säkert att du vill avsluta?");
inline const QString kUtFrågaTaBortVal = QStringLiteral("Säkert att du vill ta bort dina gjorda val?");
inline const QString kEjKlarRubrik = QStringLiteral("Inte klart ännu");
inline const Färg kRubrikblå{0, 0, 255};

// The caption of a window: its title and the version.
QString Utfönsterrubrik(const QString& titel);

// A window of the size of the window metrics: Skalfaktor, FönsterHöjd and
// FönsterBredd from the screen, the window FönsterBredd x FönsterHöjd at
// Högerflytt / Nedåtflytt percent of the screen, the caption, FontFaktor.
void Utfönsterram(Formulär& f, const QString& titel);

// The help window beside a window: its left edge at the window's left +
// a x FönsterBredd, its top at the window's top + b x FönsterHöjd, 0.395
// FönsterBredd wide and 0.5 FönsterHöjd high; with "All hjälp" (tömListan)
// the help window's rows are emptied first. Stores the section list, reads
// the sections in and shows the help window; the calling window stays.
void HjälpBredvid(Formulär& anropare, double a, double b, const QString& avsnitt, bool tömListan = false);

// "Säkert att du vill avsluta?" (Yes/No); Yes ends the program at once.
void FrågaAvsluta();

// Windows of this part of the program that are not in this version.
enum class EjKlar { Färger, Redigera, FlyttaUppgift, TaBortUppgifter, SparadeVal };
QString EjKlarText(EjKlar del);
void MeddelaEjKlar(EjKlar del);

// The text shown for a window of another part that is not in this version.
QString EjKlartFönsterText(const QString& fönsternamn);

// The window of another part of the program registered under this name
// (frmMoment, frmUppgifter, frmDiamant, ...); when it is not in this
// version the teacher is told so and the result is nullptr.
Formulär* FönsterEllerMeddelande(const QString& fönsternamn);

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
