#pragma once
// What the tests of topic 56 share: generating with chosen draws or a seed
// and reading the powers of a text.

#include "topics/potenstal/potenstal.h"

#include "../momentfixtur.h"

#include "core/txt.h"

#include <QRegularExpression>
#include <QString>

#include <vector>

namespace zok::test {

class Potenstal : public Momentfixtur {
protected:
    static constexpr int kMoment = 56;
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// A power b^e» of a text.
struct Pot {
    long long b;
    long long e;
};
inline bool operator==(Pot a, Pot b) { return a.b == b.b && a.e == b.e; }
inline std::ostream& operator<<(std::ostream& os, Pot p) { return os << p.b << "^" << p.e; }

// Every power "b^e»" of a text (whole base and exponent), in order.
inline std::vector<Pot> Potenser(const QString& text) {
    static const QRegularExpression re(QString::fromUtf8("(\\d+)\\^(-?\\d+)»"));
    std::vector<Pot> v;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        v.push_back({m.captured(1).toLongLong(), m.captured(2).toLongLong()});
    }
    return v;
}

// b to a whole exponent e >= 0.
inline long long Upph(long long b, long long e) {
    long long v = 1;
    for (long long i = 0; i < e; ++i) v *= b;
    return v;
}

}  // namespace zok::test
