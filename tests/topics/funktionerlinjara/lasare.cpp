/*
 * Exact fraction arithmetic and a reader for equations in x and y. LäsEkvation splits a cleaned
 * text at its "="; Skillnad then evaluates both sides at a point, and Gäller and ÄrLinjen judge
 * the equation by whether the difference is zero.
 */
#include "linjara_fixtur.h"

namespace zok::test::linjara {

Bråktal Plus(Bråktal a, Bråktal b) { return {a.t * b.n + b.t * a.n, a.n * b.n}; }
Bråktal Minus(Bråktal a, Bråktal b) { return {a.t * b.n - b.t * a.n, a.n * b.n}; }
Bråktal Gånger(Bråktal a, Bråktal b) { return {a.t * b.t, a.n * b.n}; }

std::optional<Linjeekvation> LäsEkvation(QString text) {
    text.remove(QStringLiteral("Svar:"));
    for (const char* m : {"#", "Ó", "Ò", "[", "]", "\n"}) text.remove(QString::fromUtf8(m));
    const QStringList d = text.split(u'=');
    if (d.size() != 2) return std::nullopt;
    Linjeekvation e{d[0].trimmed(), d[1].trimmed()};
    // A trial evaluation at the origin, so that a side that does not read is refused here.
    if (!e.Skillnad({0, 1}, {0, 1})) return std::nullopt;
    return e;
}

std::optional<Bråktal> Linjeekvation::Skillnad(Bråktal x, Bråktal y) const {
    const Bokstavsvärden v{{u'x', x}, {u'y', y}};
    const auto l = Värde(vänster, v), r = Värde(höger, v);
    if (!l || !r) return std::nullopt;
    return Minus(*l, *r);
}

bool Linjeekvation::Gäller(Bråktal x, Bråktal y) const {
    const auto s = Skillnad(x, y);
    return s && s->t == 0;
}

bool Linjeekvation::ÄrLinjen(Bråktal k, Bråktal m) const {
    const Bråktal ett{1, 1};
    // Two points alone would also accept 0 = 0; the point one step above m must fail.
    const auto utanför = Skillnad({0, 1}, Plus(m, ett));
    return Gäller({0, 1}, m) && Gäller(ett, Plus(k, m)) && utanför && utanför->t != 0;
}

}  // namespace zok::test::linjara
