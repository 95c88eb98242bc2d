#pragma once
// Search tags: three-character groups of a level code, a type letter and a
// difficulty digit. Two builders derive the groups from a type's levels.

#include <QString>

namespace zok {

// Difficulty per level from one difficulty at the first (reference) level.
QString SkapaSökmärken(const QString& Nivåer, int Svårighet, const QString& Typer);
// Fixed offsets from the difficulty of the middle levels; the type letters
// are taken from the last to the first. Note the parameter order.
QString SkapaSökmärken2(const QString& Nivåer, const QString& Typer, int Svårighet);

}  // namespace zok
