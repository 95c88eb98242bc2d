#pragma once
// The small memory the selection windows share while the teacher moves
// between them, beside the selection itself (Valda(): AntalValda, ValtMoment,
// ValtNummer in core/uppgiftsplatser.h). The current topic, which the page
// writer reads too, is Sidor().AktuelltMoment (typeset/sidskrivare.h).

#include "core/omvandla.h"

#include <QString>

namespace zok {

struct Urvalsminne {
    // The selection as four-digit codes (two-digit topic, two-digit exercise)
    // joined without separator: the saved and predefined form.
    QString ValdaKoder;
    // The teacher has gone back to add exercises to the selection.
    bool Kompletterar = false;
    // The first rows shown in the exercise window's and the topic window's lists.
    Byte UppgiftslistaTopIndex = 0;
    Byte MomentlistaTopIndex = 0;
    // The topic of the exercises accepted, for the proposed main heading: 0
    // none yet, 200 once two topics have been accepted.
    Byte RubrikMoment = 0;
};
Urvalsminne& Urvalet();

// Empties the selection: the texts, figure data and exercise numbers of the
// chosen slots 1..AntalValda, then the count, and adding is over. The topic
// numbers, answers and search tags of the slots and the entries stay.
void TömUrvalet();

// Back to the values at program start (tests).
void ÅterställUrvalsminne();

}  // namespace zok
