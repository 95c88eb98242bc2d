#pragma once
// What the tests of topic 23 share: generating with chosen draws or a seed,
// exact values of the functions the texts show (through the algebra topics'
// expression reader), and the curves of the sign types' figure data.

#include "topics/funktionerpolynom/funktionerpolynom.h"

#include "../momentfixtur.h"
#include "../uttryckslasare.h"

#include "core/figurdata.h"
#include "core/uppgiftsplatser.h"

#include <QString>

#include <optional>
#include <vector>

namespace zok::test::funktioner {

class Funktioner : public Momentfixtur {
protected:
    static constexpr int kMoment = 23;
    void TearDown() override {
        Flaggor().VanligaBeteckningar = false;
        Momentfixtur::TearDown();
    }
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
};

// The whole value of an expression of the texts with the variable set to x
// (square brackets count as round ones, "(+" as "("); nullopt when it is
// not readable or not whole.
inline std::optional<long long> Heltalsvärde(QString uttryck, long long x, QChar variabel = u'x') {
    uttryck.replace(u'[', u'(').replace(u']', u')').replace(QStringLiteral("(+"), QStringLiteral("("));
    const auto v = VärderaUttryck(uttryck, {{variabel, Bråktal{x, 1}}});
    if (!v || v->n == 0 || v->t % v->n != 0) return std::nullopt;
    return v->t / v->n;
}

// The curve of a sign figure's data: "a£b£c" (type 25) or
// "n£a£b£c£x1£x2" / "n£a£b£c£d£x1£x2£x3" (26, 28, 29).
struct Kurva {
    int n = 0;
    double a = 0, b = 0, c = 0, d = 0;   // y = a x³ + b x² + c x + d, or a x² + b x + c
    std::vector<int> nollor;
    bool kubisk() const { return n >= 3; }
    double operator()(double x) const {
        return kubisk() ? ((a * x + b) * x + c) * x + d : (a * x + b) * x + c;
    }
};
inline Kurva LäsKurva(const QString& data) {
    const Figurdata f(data);
    Kurva k;
    k.n = static_cast<int>(f.Tal(1));
    k.a = f.Tal(2);
    k.b = f.Tal(3);
    k.c = f.Tal(4);
    const int första = k.kubisk() ? 6 : 5;
    if (k.kubisk()) k.d = f.Tal(5);
    for (int i = första; i <= f.Antal(); ++i) k.nollor.push_back(static_cast<int>(f.Tal(i)));
    return k;
}

}  // namespace zok::test::funktioner
