#pragma once
// Counts typed by the teacher. A count box holds a whole number (LäsRutetal
// with kHeltal) or is refused by its window (IckeTalIRutorna with kHeltal)
// before it is used; a decimal is no count, and what the teacher types can be anything, so the reading
// never overflows and the checks give the windows' own refusals.

#include "core/omvandla.h"

#include <QString>

#include <optional>

namespace zok {

inline constexpr Långt kStörstaTypadeTal = 1000000;

// The whole number a typed text is (0 for an empty box or a text that is no
// whole number). Held within
// -1000000..1000000: a number beyond, also one beyond the range of numbers,
// gives the nearer bound.
Långt TypatHeltal(const QString& text);

inline const QString kMaximeratTill100 = QStringLiteral("Maximerat till 100 uppgifter ! ");
inline const QString kHögst100 = QStringLiteral("Du kan högst välja 100 uppgifter ! ");

// The check before exercises of one type are added to a selection of
// antalValda: nothing when they may be added, else the refusal. More than 100
// wished: "Maximerat till 100 uppgifter ! ". A wished number below 1 (an
// empty box, no number, a negative number) adds the previewed exercise
// alone. A selection that would pass 100: "Du kan högst välja 100
// uppgifter ! ".
std::optional<QString> PrövaÖnskatAntal(Långt önskat, int antalValda);

// How many exercises an accepted wish adds: the wished number, at least 1.
inline Långt AntalAttLäggaTill(Långt önskat) { return önskat < 1 ? 1 : önskat; }

}  // namespace zok
