#pragma once
// What the tests of topic 61 share: generating with chosen draws or a seed,
// a reader of Swedish number words and an exact evaluator of the mixed
// terms of the sum exercises.

#include "topics/talallmant/talallmant.h"

#include "../momentfixtur.h"
#include "../negativatal/negativatal_fixtur.h"

#include <QString>

#include <optional>
#include <vector>

namespace zok::test {

class TalAllmänt : public Momentfixtur {
protected:
    static constexpr int kMoment = 61;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The number a Swedish number text names ("fem millioner fyrahundrafemtiofem
// tusen nio", "tjugoen"); nullopt for a word it does not know.
std::optional<long long> LäsTalord(const QString& ord);

// Exact rational arithmetic on Bråktal (reduced, denominator > 0).
Bråktal Förkorta(Bråktal a);
Bråktal operator+(Bråktal a, Bråktal b);
Bråktal operator*(Bråktal a, Bråktal b);
Bråktal operator/(Bråktal a, Bråktal b);
Bråktal operator-(Bråktal a);

// A decimal number with a comma ("-0,0000002", "12") as an exact fraction.
std::optional<Bråktal> LäsDecimalBråk(const QString& text);

// The exact value of one term of the mixed-sum exercises, a minus sign in
// front applying after every power and root ("-8^1/3»" is -2): decimals,
// fractions, square and cube roots of decimals and fractions, fractions of
// products of roots, powers with whole, fractional, decimal and negative
// exponents (of whole numbers, of (d i) and of a number in powers-of-ten
// form), base-10 logarithms and their differences, absolute values.
// nullopt when the text is anything else or the value is not rational.
std::optional<Bråktal> TermVärde(const QString& term);

// The terms of a row: the texts between runs of three or more blanks,
// with unit marks and outer blanks removed.
QStringList Termer(const QString& rad);

}  // namespace zok::test
