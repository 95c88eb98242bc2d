#pragma once
// What the diagram topic's exercise files share.

#include "core/omvandla.h"

#include <QString>
#include <vector>

namespace zok::diagram {

// The names of the people of one exercise, each named once: a man with
// number 13 is named after everyone else, so that his replacement passes by
// the names already in the exercise and no two people share a name.
std::vector<QString> Namnge(const std::vector<int>& nummer, const std::vector<bool>& kvinna);

// The exercise's header (also the contents-listing line); false when the
// method ends there.
bool Diagramhuvud(Byte Nr, bool Kort, int typ);

}  // namespace zok::diagram
