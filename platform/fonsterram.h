#pragma once
// What every window of the program shares: the caption with the version, the
// size and place from the screen metrics, the common buttons (help here, all
// help and the buttons placed by the window metrics), the heading label, the
// exit question, and the message for a part of the program that is not in
// this version yet.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

namespace zok {

inline const QString kFrågaAvsluta = QStringLiteral("Säkert att du vill avsluta?");
inline const QString kFrågaTaBortVal = QStringLiteral("Säkert att du vill ta bort dina gjorda val?");
inline const Färg kBlå{0, 0, 255};
// The title of most refusals.
inline const QString kKanInteFortsätta = QStringLiteral("Kan inte fortsätta");

// The caption of a window: its title and the version.
QString Fönsterrubrik(const QString& titel);

// The first steps of a window's load handler: the window size from the screen
// (Skalfaktor, FönsterHöjd, FönsterBredd), the window FönsterBredd x
// FönsterHöjd at Högerflytt / Nedåtflytt percent of the screen, the caption,
// then FontFaktor.
void TillämpaRam(Formulär& f, const QString& titel);

// A common button: the caption, top and left edge and width as fractions of
// FönsterHöjd and FönsterBredd, 0.08 FönsterHöjd high, Arial at FontStandard.
void PlaceraKnapp(Knapp& k, const QString& text, double topp, double vänster, double bredd);

// "Hjälp här" (left edge vänster, 0.09 FönsterBredd wide, FontStandard x 1.3
// bold) and "All hjälp" (left edge vänsterAll, 0.047 wide, FontStandard x
// 1.1), both at the top edge topp, 0.08 FönsterHöjd high, visible, in the
// given font; places are fractions of FönsterHöjd and FönsterBredd.
void PlaceraHjälpknappar(Knapp& hjälp, Knapp& allHjälp, double topp,
                         const QString& typsnitt = QStringLiteral("MS Sans Serif"), double vänster = 0.8,
                         double vänsterAll = 0.9);

// A heading label: Arial at FontStor, blue.
void FormaHuvudrubrik(Etikett& l, const QString& text, double vänster, double topp, double bredd,
                      double höjd);

// The exit button: "Säkert att du vill avsluta?" (Yes/No); Yes ends the
// program at once.
void FrågaOmAvslut();

// Parts of the program that are not in this version. A path that leads to
// one says so and leaves the teacher where he is.
enum class SaknadDel {
    SparadeVal,
    Koefficientservice,
    Grafverktyg,
    Ritverktyg,
    Formelredigerare,
    Snabbslumpning,
    Innehåll,
    Lathundar,
    Demouppgifter,
    Momentfönster,
    Uppgiftsfönster,
    Layoutfönster,
    Diagnosblad,
    Huvudräkningsmeny,
    Tabellövningar,
    SnabbaHuvudräkningsfrågor,
    Grunderna,
    Snabbfrågor,
};
inline const QString kSaknadDelRubrik = QStringLiteral("Inte klart ännu");
// The part's name as the message starts with it ("Formelredigeraren").
QString SaknadDelNamn(SaknadDel del);
// "<namn> finns inte i den här versionen av ZOK ännu."
QString SaknadDelText(const QString& namn);
QString SaknadDelText(SaknadDel del);
// The message (OK, titled "Inte klart ännu").
void MeddelaSaknadDel(const QString& namn);
void MeddelaSaknadDel(SaknadDel del);

}  // namespace zok
