#pragma once
// What the tests of topic 7 share: generating with chosen draws or a seed,
// and reading the texts back exactly (expressions in x, decimal numbers,
// the rows of a text).

#include "topics/derivata/derivata.h"

#include "../algebrautanexponenter/algebra_fixtur.h"
#include "../talallmant/talallmant_fixtur.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace zok::test {

class Derivata : public Momentfixtur {
protected:
    static constexpr int kMoment = 7;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

namespace derivata {

// The draw that makes the function letter f (also with the usual letters).
inline double FDrag() { return Drag(102, 102, 104); }

// The exact value of an expression of the texts at x (square brackets read
// as round ones); nullopt when it is not one.
std::optional<Bråktal> VidX(const QString& uttryck, long long x);
// The exact value of a number expression.
std::optional<Bråktal> Tal(const QString& uttryck);

// The rows of a text, split at each line feed.
QStringList Raderna(const QString& text);

// True when a and b differ by at most tol.
bool Nära(Bråktal a, double b, double tol);

}  // namespace derivata

}  // namespace zok::test
