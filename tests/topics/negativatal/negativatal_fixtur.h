#pragma once
// What the tests of the negative-numbers generator share: generating with
// scripted draws, a small evaluator of the arithmetic the texts write and
// the helpers that take texts apart.

#include "topics/negativatal/negativatal.h"

#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include "qt_utskrift.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <numeric>
#include <optional>
#include <vector>

namespace zok::test {

class NegativaTal : public Momentfixtur {
protected:
    static constexpr int kMoment = 53;

    // Generates exercise typ of topic 53 into slot 1 with exactly the given draws.
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    // Generates exercise typ into slot 1 from the standard source with a seed.
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// An exact fraction t / n (n > 0).
struct Bråktal {
    long long t = 0;
    long long n = 1;
};
// Equal values: both reduced first, so large terms never overflow a product.
inline bool operator==(Bråktal a, Bråktal b) {
    const auto förkortat = [](Bråktal x) {
        if (x.n < 0) x = {-x.t, -x.n};
        const long long g = std::gcd(x.t, x.n);
        return g > 1 ? Bråktal{x.t / g, x.n / g} : x;
    };
    a = förkortat(a);
    b = förkortat(b);
    return a.t == b.t && a.n == b.n;
}
inline std::ostream& operator<<(std::ostream& os, Bråktal a) { return os << a.t << "/" << a.n; }

// The value of an arithmetic text: whole numbers, signs in front of a number
// or a bracket, + - · / with the usual precedence, round and square
// brackets, blanks anywhere. nullopt when the text is anything else or
// divides by zero.
std::optional<Bråktal> Värdera(const QString& text);

// The rows of a text (split at each new row) with the markup of bold, units
// and quotation marks removed.
QStringList Rader(const QString& text);

// True when a text holds only what Värdera reads (and at least one digit).
bool ÄrRäkning(const QString& text);

// The last whole number of a text, read with its sign.
long long SistaTal(const QString& text);

}  // namespace zok::test
