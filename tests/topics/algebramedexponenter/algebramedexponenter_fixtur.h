#pragma once
// What the tests of topic 2 share: generating with chosen draws or a seed
// and the draws of a chosen letter.

#include "topics/algebramedexponenter/algebramedexponenter.h"

#include "../momentfixtur.h"
#include "../uttryckslasare.h"

#include "core/uppgiftsplatser.h"

#include <vector>

namespace zok::test {

class AlgebraMedExponenter : public Momentfixtur {
protected:
    static constexpr int kMoment = 2;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The draw that gives a letter through the character-code draw from 97 to 122.
inline double BokstavsDrag(char bokstav) { return Drag(bokstav, 97, 122); }

}  // namespace zok::test
