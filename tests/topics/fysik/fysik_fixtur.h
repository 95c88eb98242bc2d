#pragma once
// What the physics tests share: exact decimals read back from the texts and
// rounded half up (away from zero) on their exact value.

#include "../momentfixtur.h"

#include <QString>

#include <cstdlib>
#include <numeric>

namespace zok::test::fysik {

// A whole number of 128 bits (a GCC extension).
__extension__ typedef __int128 Heltal128;

constexpr int kMoment = 66;

// An exact fraction of whole numbers.
struct Q {
    Heltal128 t = 0, n = 1;
    Q() = default;
    Q(long long tt) : t(tt) {}
    Q(Heltal128 tt, Heltal128 nn) : t(tt), n(nn) {
        if (n < 0) t = -t, n = -n;
        Heltal128 a = t < 0 ? -t : t, b = n;
        while (b) {
            const Heltal128 r = a % b;
            a = b;
            b = r;
        }
        if (a > 1) t /= a, n /= a;
    }
    friend Q operator+(Q a, Q b) { return {a.t * b.n + b.t * a.n, a.n * b.n}; }
    friend Q operator-(Q a, Q b) { return {a.t * b.n - b.t * a.n, a.n * b.n}; }
    friend Q operator*(Q a, Q b) { return {a.t * b.t, a.n * b.n}; }
    friend Q operator/(Q a, Q b) { return {a.t * b.n, a.n * b.t}; }
    friend bool operator==(Q a, Q b) { return a.t * b.n == b.t * a.n; }
    friend bool operator<(Q a, Q b) { return a.t * b.n < b.t * a.n; }
    double D() const { return static_cast<double>(t) / static_cast<double>(n); }
};

// "-12,345" as an exact fraction.
inline Q Läs(const QString& text) {
    QString s = text.trimmed();
    const bool neg = s.startsWith('-');
    if (neg) s = s.mid(1);
    const int k = static_cast<int>(s.indexOf(','));
    Heltal128 t = 0, n = 1;
    for (QChar c : s) {
        if (c == ',') continue;
        t = t * 10 + (c.unicode() - '0');
    }
    if (k >= 0)
        for (int i = k + 1; i < s.size(); ++i) n *= 10;
    return {neg ? -t : t, n};
}

inline Heltal128 P10(int e) {
    Heltal128 p = 1;
    for (int i = 0; i < e; ++i) p *= 10;
    return p;
}

// The value rounded half away from zero to d decimals (d < 0: tens, ...).
inline Q RundaDec(Q x, int d) {
    const bool neg = x.t < 0;
    const Heltal128 t = neg ? -x.t : x.t;
    Heltal128 num = d >= 0 ? t * P10(d) : t, den = d >= 0 ? x.n : x.n * P10(-d);
    Heltal128 q = (2 * num + den) / (2 * den);
    Q r = d >= 0 ? Q(q, P10(d)) : Q(q * P10(-d), 1);
    return neg ? Q(-r.t, r.n) : r;
}

// The value rounded half away from zero to g significant figures.
inline Q RundaSiff(Q x, int g) {
    if (x.t == 0) return x;
    Q a = x.t < 0 ? Q(-x.t, x.n) : x;
    int e = 0;   // 10^e <= a < 10^(e+1)
    while (!(a < Q(P10(e + 1), 1))) ++e;
    while (a < Q(P10(e >= 0 ? e : 0), e >= 0 ? 1 : P10(-e))) --e;
    Q r = RundaDec(x, g - 1 - e);
    return r;
}

// The decimal text with a comma, trailing zeros dropped.
inline QString Text(Q x) {
    QString s;
    const bool neg = x.t < 0;
    Heltal128 t = neg ? -x.t : x.t;
    int d = 0;   // a rounded value ends: 10^d is a multiple of its denominator
    while (d < 30 && P10(d) % x.n != 0) ++d;
    const Heltal128 m = t * (P10(d) / x.n);
    QString digits;
    Heltal128 v = m;
    do {
        digits.prepend(QChar('0' + static_cast<int>(v % 10)));
        v /= 10;
    } while (v);
    while (digits.size() <= d) digits.prepend('0');
    if (d > 0) digits.insert(digits.size() - d, ',');
    while (d > 0 && digits.endsWith('0')) digits.chop(1);
    if (digits.endsWith(',')) digits.chop(1);
    return (neg && m != 0 ? QStringLiteral("-") : QString()) + digits;
}

inline QString G(Q x, int g) { return Text(RundaSiff(x, g)); }

}  // namespace zok::test::fysik
