#pragma once
// What the tests of topic 21 share: generating with chosen draws or a seed
// and an exact reader of the linear equations in x and y that the texts
// show.

#include "topics/funktionerlinjara/funktionerlinjara.h"

#include "../algebrautanexponenter/algebra_fixtur.h"
#include "../momentfixtur.h"

#include "core/uppgiftsplatser.h"

#include <QString>

#include <optional>
#include <vector>

namespace zok::test {

class FunktionerLinjara : public Momentfixtur {
protected:
    static constexpr int kMoment = 21;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

namespace linjara {

// An equation "left = right" in x and y, read exactly: the marks # Ó Ò,
// "ÓSvar:" and square brackets are dropped. nullopt when the text holds
// no single "=" or a side does not read.
struct Linjeekvation {
    QString vänster, höger;
    // left - right at (x, y); nullopt when a side does not evaluate.
    std::optional<Bråktal> Skillnad(Bråktal x, Bråktal y) const;
    bool Gäller(Bråktal x, Bråktal y) const;
    // The same line as y = kx + m.
    bool ÄrLinjen(Bråktal k, Bråktal m) const;
};
std::optional<Linjeekvation> LäsEkvation(QString text);

Bråktal Minus(Bråktal a, Bråktal b);
Bråktal Plus(Bråktal a, Bråktal b);
Bråktal Gånger(Bråktal a, Bråktal b);

}  // namespace linjara

}  // namespace zok::test
