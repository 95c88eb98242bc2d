#pragma once
// What the tests of topic 1 share: generating with chosen draws or a seed,
// the draw of a chosen letter, and a reader that turns an expression of the
// texts into a function of its letters and evaluates it exactly.

#include "topics/algebrautanexponenter/algebrautanexponenter.h"

#include "../momentfixtur.h"
#include "../talallmant/talallmant_fixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include "qt_utskrift.h"

#include <QChar>
#include <QString>

#include <map>
#include <optional>
#include <random>
#include <vector>

namespace zok::test {

class AlgebraUtanExponenter : public Momentfixtur {
protected:
    static constexpr int kMoment = 1;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The value of Rnd() that makes SlumpaBokstav(från, till) give the letter.
inline double Bokstavsdrag(char bokstav, char från = 'a', char till = 'z') { return Drag(bokstav, från, till); }

// The draws joined.
inline std::vector<double> Och(std::vector<double> a, const std::vector<double>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The value of each letter.
using Bokstavsvärden = std::map<QChar, Bråktal>;

// The value of an algebraic expression of the texts at the given values of
// its letters, exactly. The marks #, Ó and Ò are dropped; whole numbers and
// numbers with a decimal comma, one-letter variables a-z, "·", "/" and
// juxtaposition as multiplication and division, + and - (also in front),
// ß numerator ÷ denominator ¶ as a fraction, brackets, ² and ³, and powers ^e» whose
// exponent e is itself an expression with a whole value (negative: one over
// the power) or a fractional one (an exact rational root). nullopt for
// anything else, a letter without a value, a division by zero, a root that
// is not rational or a value that leaves 64 bits.
std::optional<Bråktal> Värde(const QString& uttryck, const Bokstavsvärden& värden = {});

// The letters an expression uses, in the order of their character codes.
QString Bokstäver(const QString& uttryck);

// The random values given to the letters: numerators from -störstaTäljare
// to störstaTäljare and denominators from 1 to störstaNämnare, never 0, and
// never 1 or -1 when utanEtt (where x^1 and x^-1 must differ).
struct Värdeurval {
    int störstaTäljare = 12;
    int störstaNämnare = 7;
    bool utanEtt = false;
};

// Compares two expressions at four random non-zero rational values of each
// of their letters: both must be readable and agree every time (lika) or
// differ every time (!lika).
::testing::AssertionResult JämförUttryck(const QString& a, const QString& b, std::mt19937& slump, bool lika = true,
                                        const Värdeurval& urval = {});

// The text with the marks #, Ó and Ò removed.
QString UtanMärken(QString text);

}  // namespace zok::test
