#pragma once
// The ready-made selections: for most topics the fundamentals (exercise
// types for a review of the topic, in a fixed order) and a pool of quick
// questions (from which 16 are drawn for a sheet), kept as rows of
// four-digit exercise codes (two-digit topic, two-digit exercise number).

#include "core/omvandla.h"

#include <QString>

namespace zok {

// The code row of a key: a topic number gives the topic's fundamentals, 200
// + a topic number its pool of quick questions; every other key the empty
// row.
QString Filerna(Heltal NummerIn);

// The number of codes of a code row (its length / 4, rounded).
int AntalKoder(const QString& koder);

// ValdaKoder decoded into the selection: AntalValda = the number of codes,
// ValtMoment(i) and ValtNummer(i) the two halves of code i. More than 100
// codes are refused (OgiltigtArgument) with the selection as it was.
void AvkodaValdaKoder();

// Generates entries 1..AntalValda of the selection into slots 1..AntalValda
// (each its own random variant) and proposes the heading "Grunder från
// momentet " and the name of the topic of the last code. Beeps when done.
void GenereraValdaKoder();

// The refusal of a key without a row: nothing is generated and the
// selection stays as it was.
inline const QString kIngetFärdigtUrval = QStringLiteral("Det finns inget färdigt urval på momentet ännu. ");
inline const QString kTyvärr = QStringLiteral("Tyvärr !");

}  // namespace zok
