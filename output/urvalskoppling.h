#pragma once
// The selection memory that the selection windows keep (adding to the
// selection, the exercise codes, the exercise list's top row) is theirs,
// and they are built on top of the layout and page windows. They hand it
// over here at start-up; until then the layout and page windows work
// without it (nothing to clear, no codes, the list at its top).

#include "core/omvandla.h"

#include <QString>

#include <functional>

namespace zok {

struct Urvalskoppling {
    // Sets or clears "the teacher is adding to the selection".
    std::function<void(bool)> SättKompletterar;
    // Stores the selection as exercise codes.
    std::function<void(const QString&)> SättValdaKoder;
    // The exercise list's remembered top row.
    std::function<Byte()> UppgiftslistaTopIndex;
    // Shows the quick random selection with the choices the teacher made
    // there before (the layout window's way back to it).
    std::function<void()> VisaSnabbslumpningen;
    // Fills the exercise window's list of a topic (the header pass) without
    // disturbing the headers of the chosen exercises.
    std::function<void(Byte)> FyllUppgiftslistan;
    // Shows the topic window ready to add to the selection: the topic list
    // filled, the topic of the last chosen exercise selected, the teacher
    // choosing exercises herself (the layout window's way back after a saved
    // selection was loaded).
    std::function<void()> VisaMomentenFörUrvalet;
};

Urvalskoppling& Urvalskopplingen();

// Removes every chosen exercise: the texts, figure data and exercise
// numbers of slots 1..AntalValda are emptied, AntalValda becomes 0 and
// adding is over. The topic numbers, answers, writing rows and selection
// entries of the slots stay; nothing reads them with AntalValda at 0.
void TaBortAllaVal();

// Writes the count "0" into the count box txtTotaltAntal of a window of
// the selection path registered under the name (creating it hidden when it
// is closed); nothing when the window is not in this version.
void NollaAntaletI(const QString& fönsternamn);

}  // namespace zok
