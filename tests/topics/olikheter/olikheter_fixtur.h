#pragma once
// What the tests of topic 45 share: generating with chosen draws or a seed,
// and an exact reader of the inequalities of the texts.

#include "topics/olikheter/olikheter.h"

#include "../algebrautanexponenter/algebra_fixtur.h"

#include <QString>

#include <optional>
#include <vector>

namespace zok::test {

class Olikheter : public Momentfixtur {
protected:
    static constexpr int kMoment = 45;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The value of Rnd() that makes the letter of the unknown (x, y or z) the given one.
inline double Obekantdrag(char bokstav) { return Bokstavsdrag(bokstav, 'x', 'z'); }

// An inequality (or equation) of the texts: two sides read by the algebra
// reader and the relation between them, "<", ">", "æ" (≤), "Æ" (≥) or "=".
struct Olikhet {
    QString vänster, höger;
    QChar tecken;
    // Whether it holds with the letter L at x; nullopt when a side cannot be read.
    std::optional<bool> Gäller(QChar L, Bråktal x) const;
};

// The one relation of a text with its marks (#, Ó, Ò, brackets "[" "]")
// and the word "Svar:" removed; fractions "ß…÷…¶" are read as such. nullopt when the text holds
// no relation sign or more than one.
std::optional<Olikhet> LäsOlikhet(const QString& text);

}  // namespace zok::test
