#include "core/delbarhet.h"

#include "core/fel.h"

#include <cstdlib>
#include <numeric>

namespace zok {

namespace {
// |v| of a 16-bit value; |-32768| overflows.
Heltal Abs16(double v) { return TillHeltal(std::abs(static_cast<long>(CInt(v)))); }
}  // namespace

Heltal SGF(double a, double b) {
    const Heltal x = Abs16(a);
    const Heltal y = Abs16(b);
    if (x < 2 || y < 2) return 1;
    return static_cast<Heltal>(std::gcd(x, y));   // the largest common divisor, at least 1
}

Heltal SGF3(double a, double b, double c) {
    const int g = std::gcd(std::gcd(int{Abs16(a)}, int{Abs16(b)}), int{Abs16(c)});
    return g < 2 ? Heltal(1) : static_cast<Heltal>(g);
}

Heltal MGN(double a, double b, std::optional<double> c, std::optional<double> d,
           std::optional<double> e, std::optional<double> f, std::optional<double> g,
           std::optional<double> h, std::optional<double> i, std::optional<double> j) {
    Heltal m = Abs16(a);
    auto nästa = [&m](Heltal n) {
        const Heltal stor = m > n ? m : n;
        const Heltal liten = m > n ? n : m;
        // A zero leaves m as it is.
        for (long k = 1; k <= liten; ++k) {
            const Heltal v = Gånger16(stor, k);
            if (v % liten == 0) {
                m = v;
                return;
            }
        }
    };
    nästa(Abs16(b));
    for (const std::optional<double>& v : {c, d, e, f, g, h, i, j})
        if (v) nästa(Abs16(*v));
    return m;
}

bool Primtal(double n) {
    const long a = Abs16(n);
    if (a <= 3) return true;
    // No divisor up to a / 2 + 1 exactly when none up to the square root.
    for (long i = 2; i * i <= a; ++i)
        if (a % i == 0) return false;
    return true;
}

}  // namespace zok
