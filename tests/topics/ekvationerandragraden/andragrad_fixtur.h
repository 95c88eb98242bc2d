#pragma once
// What the tests of topic 10 share: generating with chosen draws or a seed,
// and an exact reader of the equations and roots of the texts.

#include "topics/ekvationerandragraden/ekvationerandragraden.h"

#include "../algebrautanexponenter/algebra_fixtur.h"

#include <QRegularExpression>
#include <QString>

#include <optional>
#include <vector>

namespace zok::test {

class EkvationerAndraGraden : public Momentfixtur {
protected:
    static constexpr int kMoment = 10;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The value of Rnd() that makes the letter of the unknown (x, y or z) the given one.
inline double Obekantdrag(char bokstav) { return Bokstavsdrag(bokstav, 'x', 'z'); }

// a·L² + b·L + c, the left side minus the right side of an equation.
struct Andragradare {
    Bråktal a, b, c;
    Bråktal Värde(Bråktal x) const { return a * x * x + b * x + c; }
};

// The equation of a text (one "=", terms in the letter L with "²" or
// "^2»", numbers with a decimal comma, fractions with any expression over
// and under the bar, mixed numbers "-26ß2÷3¶", brackets and a number
// before a bracket "5(x - 4)"; the marks #, Ó,
// Ò, "[" and "]" are dropped) as a polynomial of degree two at most;
// nullopt when a side cannot be read or the equation has a higher degree.
std::optional<Andragradare> LäsEkvation(const QString& text, QChar L);

// An exact number of an answer: "-4", "3,5", "ß2÷3¶", "- ß1÷2¶", "-1ß1÷3¶".
std::optional<Bråktal> LäsRotvärde(const QString& text);

// The real roots an answer gives.
struct Svarsrötter {
    bool ingenLösning = false;
    std::vector<Bråktal> rationella;   // in the order given, each once
    std::optional<long long> plusMinusRot;   // ± ® p¤: the roots ±√p
    std::optional<double> närmevärde;        // Ã ± v
    std::vector<std::pair<Bråktal, Bråktal>> decimalform;   // a root and its "(= d)"
};
Svarsrötter LäsSvarsrötter(const QString& svar);

// The whole-row pattern of pq-formula row 1-5 for the letter x, y or z:
// 1 (p, p, q), 2 (p/2, p/2, sign, |q|), 3 (sign, |p/2|, p²/4, sign, |q|),
// 4 (sign, |p/2|, radicand), 5 (sign, |p/2|, root).
const QRegularExpression& PqRadmönster(int rad);

}  // namespace zok::test
