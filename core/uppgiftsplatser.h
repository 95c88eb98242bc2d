#pragma once
// The exercise slots: every generated exercise lives in one slot 0..120.
// Slot 0 is the scratch slot of the preview, slots 1..AntalValda hold the
// teacher's selection. Also the selection itself, the run flags that
// exercise methods read and the shared scratch values.

#include "core/falt.h"
#include "core/omvandla.h"

#include <QString>

namespace zok {

inline constexpr int HögstaPlats = 120;
inline constexpr int HögstaAntalValda = 100;

// The limits of the sum signs of a slot's texts as its exercise method set
// them (elements 1..3 over and under the 1st..3rd sign). The typesetter's
// tables are one set for the whole run; a slot that carries its own limits
// has them loaded before its texts are drawn, so the last exercise
// generated does not decide the sum signs of every other slot.
struct EgnaSummagränser {
    bool satta = false;   // false: the method set none, its sum signs draw no limits
    Byte antal = 0;
    Fält<QString, 0, 3> över, under;
};

struct Uppgiftsplats {
    Långt UppgiftVersion = 0;
    QString Uppgiftsrubrik;
    QString Sökmärken;
    bool MiniräknareTillåten = false;
    bool HarFigur = false;
    bool HarSvarsfigur = false;
    QString Uppgiftsbeskrivning;
    QString Uppgiftstext;
    QString Lösningstext;
    QString Svarstext;
    QString FigurParameter;
    QString FigurParameterSvar;
    Byte Skrivrader = 0;
    Byte SkärmFaktor = 0;
    Byte Uppgiftsmoment = 0;
    Byte Uppgiftsnummer = 0;
    EgnaSummagränser Summor;
};

// The slot table; Plats(n) throws IndexFel outside 0..120.
Uppgiftsplats& Plats(long nr);

// The selection: entry i (1..AntalValda) is exercise ValtNummer(i) of topic ValtMoment(i).
struct Urval {
    Byte AntalValda = 0;
    Fält<Byte, 0, HögstaPlats> ValtMoment;
    Fält<Byte, 0, HögstaPlats> ValtNummer;
};
Urval& Valda();

// Flags of the run that exercise methods consult.
struct Körflaggor {
    bool VanligaBeteckningar = false;   // only the usual letters for variables
    bool KortBeskrivning = false;       // short contents listing
    bool DetaljeradBeskrivning = false; // detailed contents listing
    bool StambladSorterat = false;      // the stem-and-leaf tool has sorted its entries
};
Körflaggor& Flaggor();

// Shared scratch values of the exercise and figure methods.
struct Hjälpvärden {
    Enkel Hjälptal1 = 0, Hjälptal2 = 0, Hjälptal3 = 0, Hjälptal4 = 0, Hjälptal5 = 0, Hjälptal6 = 0;
    Fält<Heltal, 0, 10> TalDelar;
};
Hjälpvärden& Hjälp();

// Copies an exercise from one slot to another: every field but UppgiftVersion,
// Sökmärken and MiniräknareTillåten, which stay as they are in the target.
void KopieraUppgift(const Uppgiftsplats& från, Uppgiftsplats& till);

// Empties the chosen exercises: the titles, descriptions, texts, figure data
// and exercise numbers of slots 1..AntalValda, then AntalValda becomes 0.
// The topic numbers, answers, writing rows and selection entries of the
// slots stay; nothing reads them with AntalValda at 0.
void TömValdaPlatser();

// The row break of every exercise text: a blank followed by a line feed.
QString NyRad();

// Empties every slot, the selection, the run flags and the scratch values.
void ÅterställUppgiftsplatser();

}  // namespace zok
