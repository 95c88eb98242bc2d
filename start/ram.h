#pragma once
// The frame the selection windows share: size and place from the screen
// metrics, the caption with the program's version, the common buttons (help
// here, all help, exit, back, continue) and what they do alike in every
// window, and the question about the usual letters.

#include "platform/fonster.h"
#include "platform/kontroller.h"

#include <QString>

#include <optional>

namespace zok {

inline const QString kFrågaAvsluta = QStringLiteral("Säkert att du vill avsluta?");
inline const QString kFrågaVanligaBeteckningar =
    QStringLiteral("Skall variablerna och beteckningar bara vara ´´de vanligaste´´?");
inline const QString kFrågaTaBortVal = QStringLiteral("Säkert att du vill ta bort dina gjorda val?");
inline const QString kKanInteFortsätta = QStringLiteral("Kan inte fortsätta");
inline const Färg kBlå{0, 0, 255};

// The caption of a window: its title and the version.
QString Fönsterrubrik(const QString& titel);

// The first steps of a selection window's load handler: the window size from
// the screen (Skalfaktor, FönsterHöjd, FönsterBredd), the window FönsterBredd
// x FönsterHöjd at Högerflytt / Nedåtflytt percent of the screen, the caption,
// then FontFaktor.
void TillämpaRam(Formulär& f, const QString& titel);

// A common button: the caption, top and left edge and width as fractions of
// FönsterHöjd and FönsterBredd, 0.08 FönsterHöjd high, Arial at FontStandard.
void PlaceraKnapp(Knapp& k, const QString& text, double topp, double vänster, double bredd);

// "Hjälp här" (0.8 FönsterBredd, 0.09 wide, FontStandard x 1.3 bold) and
// "All hjälp" (0.9 FönsterBredd, 0.047 wide, FontStandard x 1.1) at the top
// edge topp (a fraction of FönsterHöjd), visible, in the given font.
void PlaceraHjälpknappar(Knapp& hjälp, Knapp& allHjälp, double topp,
                         const QString& typsnitt = QStringLiteral("MS Sans Serif"));

// A heading label: Arial at FontStor, blue.
void FormaHuvudrubrik(Etikett& l, const QString& text, double vänster, double topp, double bredd,
                      double höjd);

// Opens the help window beside a window: its left edge at the window's left
// + a x FönsterBredd, its top at the window's top + b x FönsterHöjd, 0.395
// FönsterBredd wide and 0.5 FönsterHöjd high; stores the section list
// (nothing: the list of the previous request stays), reads the sections in
// and shows it. tömListan empties the help window's rows first.
void ÖppnaHjälp(Formulär& anropare, double a, double b, const std::optional<QString>& avsnitt,
                bool tömListan = false);

// The exit button: "Säkert att du vill avsluta?" (Yes/No); Yes ends the
// program at once.
void FrågaOmAvslut();

// The question about the usual letters (Yes/No/Cancel, no title): Yes sets
// VanligaBeteckningar, No clears it. False on Cancel, with the flag as it was.
bool FrågaVanligaBeteckningar();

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
    VadÄrZok,
    Uppgiftsfönster,
    Layoutfönster,
    Huvudräkningsmeny,
    SnabbaHuvudräkningsfrågor,
    Grunderna,
    Snabbfrågor,
};
QString SaknadDelText(SaknadDel del);
inline const QString kSaknadDelRubrik = QStringLiteral("Inte klart ännu");
void MeddelaSaknadDel(SaknadDel del);

}  // namespace zok
