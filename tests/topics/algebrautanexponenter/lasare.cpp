// The expression reader of the algebra tests: a small recursive descent
// over the characters of an expression, exact in fractions. Every sum,
// product and quotient is checked: a value that leaves 64 bits makes the
// expression unreadable instead of wrapping.

#include "algebra_fixtur.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>
#include <utility>

namespace zok::test {

namespace {

// Parts within ±(2^63 - 1) give products below 2^126, so even the sum of two products in Summan
// fits in 128 bits before Förkortat checks the range.
__extension__ typedef __int128 Stort;

// t / n reduced with n > 0, or nothing when either part leaves 64 bits.
std::optional<Bråktal> Förkortat(Stort t, Stort n) {
    // Kvoten puts the divisor's numerator into n, so dividing by zero ends here.
    if (n == 0) return std::nullopt;
    // Dividing by a negative value gives n < 0; the sign moves to t, as in 10/-12 becoming -5/6.
    if (n < 0) t = -t, n = -n;
    // Euclid on the magnitudes. For t = 0 the divisor found is n itself, so zero comes out as 0/1.
    Stort a = t < 0 ? -t : t, b = n;
    while (b != 0) a = std::exchange(b, a % b);
    if (a > 1) t /= a, n /= a;
    // The range is checked after reducing, so a large unreduced product may still pass. The lowest
    // 64-bit value is refused as well, which lets callers negate t without overflow.
    constexpr Stort gräns = std::numeric_limits<long long>::max();
    if (t > gräns || t < -gräns || n > gräns) return std::nullopt;
    return Bråktal{static_cast<long long>(t), static_cast<long long>(n)};
}
std::optional<Bråktal> Summan(Bråktal a, Bråktal b) {
    return Förkortat(Stort(a.t) * b.n + Stort(b.t) * a.n, Stort(a.n) * b.n);
}
std::optional<Bråktal> Produkten(Bråktal a, Bråktal b) { return Förkortat(Stort(a.t) * b.t, Stort(a.n) * b.n); }
std::optional<Bråktal> Kvoten(Bråktal a, Bråktal b) { return Förkortat(Stort(a.t) * b.n, Stort(a.n) * b.t); }

// The whole q-th root of v >= 0, or nothing when v is no q-th power.
std::optional<long long> HelRot(long long v, long long q) {
    // The floating-point root is just a guess; the loop tests it and its two neighbours with exact
    // integers. For v = 64 and q = 3 it tries 3 (27) and then 4 (64).
    long long r = std::llround(std::pow(static_cast<double>(v), 1.0 / static_cast<double>(q)));
    for (long long k = std::max(0LL, r - 1); k <= r + 1; ++k) {
        Stort p = 1;
        for (long long i = 0; i < q; ++i) {
            p *= k;
            // Stopping once p passes v keeps the next multiplication within 128 bits.
            if (p > v) break;
        }
        if (p == v) return k;
    }
    return std::nullopt;
}

// bas to the power e: a whole e (negative: one over the power), or a
// fraction p/q when bas has an exact rational q-th root (an even root of a
// negative base has none). Nothing for 0 to a negative power and for a
// value that leaves 64 bits.
std::optional<Bråktal> Upphöj(Bråktal bas, Bråktal e) {
    // A fractional exponent takes the roots first and then the whole power: (8/27)^(-2/3) becomes
    // (2/3)^-2 = 9/4.
    if (e.n != 1) {
        if (e.n > 64 || (bas.t < 0 && e.n % 2 == 0)) return std::nullopt;
        // An odd root of a negative base is taken of its magnitude and given the sign back, so -8
        // to the power 1/3 is -2.
        const bool negativ = bas.t < 0;
        const auto t = HelRot(negativ ? -bas.t : bas.t, e.n);
        const auto n = HelRot(bas.n, e.n);
        if (!t || !n) return std::nullopt;
        return Upphöj({negativ ? -*t : *t, *n}, {e.t, 1});
    }
    // Bounds the loop below; a larger exponent is refused even for base 1.
    if (e.t > 64 || e.t < -64) return std::nullopt;
    std::optional<Bråktal> p = Bråktal{1, 1};
    for (long long k = 0; k < (e.t < 0 ? -e.t : e.t) && p; ++k) p = Produkten(*p, bas);
    if (!p || e.t >= 0) return p;
    // A zero power lands in Kvoten as the divisor and yields nothing.
    return Kvoten({1, 1}, *p);
}

// Precedence comes from nesting: Summa calls Produkt, Produkt calls Potens and Potens calls
// Faktor, which returns to Summa for brackets and fractions. All share the position m_i, and a
// nullopt at any level ends the whole reading.
class Läsare {
public:
    Läsare(const QString& text, const Bokstavsvärden& värden) : m_s(UtanMärken(text)), m_v(värden) {}

    std::optional<Bråktal> Läs() {
        auto v = Summa();
        Hoppa();
        // The whole text must be used up, so "2x)" is refused although "2x" could be read.
        if (!v || m_i != m_s.size()) return std::nullopt;
        return v;
    }

private:
    void Hoppa() {
        while (m_i < m_s.size() && m_s[m_i] == u' ') ++m_i;
    }
    // Leaves m_i on the character returned, which lets callers consume it with m_i++. The null
    // character at the end matches no token.
    QChar Nästa() {
        Hoppa();
        return m_i < m_s.size() ? m_s[m_i] : QChar();
    }
    // Decides whether a missing operator means multiplication. Signs are left out, so "3 -2" is a
    // subtraction.
    static bool BörjarFaktor(QChar c) {
        return c.isDigit() || (c >= u'a' && c <= u'z') || c == u'ß' || c == u'(';
    }

    // [+|-] term {(+|-) term}
    std::optional<Bråktal> Summa() {
        bool minus = false;
        // The leading sign applies to the whole first product: "-x²" at x = 2 is -4.
        if (Nästa() == u'-' || Nästa() == u'+') minus = m_s[m_i++] == u'-';
        auto v = Produkt();
        if (!v) return v;
        std::optional<Bråktal> s = minus ? -*v : *v;
        while (s && (Nästa() == u'+' || Nästa() == u'-')) {
            const bool m = m_s[m_i++] == u'-';
            auto t = Produkt();
            if (!t) return t;
            s = Summan(*s, m ? -*t : *t);
        }
        return s;
    }

    // faktor {(· | / | nothing) faktor}
    std::optional<Bråktal> Produkt() {
        auto v = Potens();
        if (!v) return v;
        std::optional<Bråktal> p = v;
        // "·", "/" and juxtaposition rank equally and are applied from left to right, so "7/9·p"
        // is (7/9)·p and not 7/(9·p).
        while (p) {
            const QChar c = Nästa();
            bool dela = false;
            if (c == u'·' || c == u'/') {
                dela = c == u'/';
                ++m_i;
            } else if (!BörjarFaktor(c)) {
                break;
            }
            auto f = Potens();
            if (!f) return f;
            p = dela ? Kvoten(*p, *f) : Produkten(*p, *f);
        }
        return p;
    }

    // faktor [² | ³ | ^ exponent »], the exponent any expression with a whole or
    // fractional value ("^-3»", "^5+(-5)»", "^1 + 3 - 4»", "^1/2»")
    std::optional<Bråktal> Potens() {
        auto v = Faktor();
        if (v && (Nästa() == u'²' || Nästa() == u'³')) {
            const bool kub = m_s[m_i++] == u'³';
            return kub ? *v * *v * *v : *v * *v;
        }
        if (!v || Nästa() != u'^') return v;
        ++m_i;
        // Summa stops at "»" because that character starts no factor and is no operator.
        const auto e = Summa();
        if (!e || Nästa() != u'»') return std::nullopt;
        ++m_i;
        return Upphöj(*v, *e);
    }

    std::optional<Bråktal> Faktor() {
        const QChar c = Nästa();
        if (c.isDigit()) {
            const qsizetype b = m_i;
            while (m_i < m_s.size() && m_s[m_i].isDigit()) ++m_i;
            // The comma belongs to the number only when a digit follows it.
            if (m_i + 1 < m_s.size() && m_s[m_i] == u',' && m_s[m_i + 1].isDigit()) {
                ++m_i;
                while (m_i < m_s.size() && m_s[m_i].isDigit()) ++m_i;
            }
            return LäsDecimalBråk(m_s.mid(b, m_i - b));
        }
        if (c >= u'a' && c <= u'z') {
            ++m_i;
            const auto it = m_v.find(c);
            if (it == m_v.end()) return std::nullopt;
            return it->second;
        }
        if (c == u'ß' || c == u'(') {
            ++m_i;
            auto t = Summa();
            // A bracket and a numerator are read alike and differ in their closing character; a
            // fraction then goes on with its denominator.
            if (!t || Nästa() != (c == u'ß' ? u'÷' : u')')) return std::nullopt;
            ++m_i;
            if (c == u'(') return t;
            auto n = Summa();
            if (!n || Nästa() != u'¶') return std::nullopt;
            ++m_i;
            return Kvoten(*t, *n);
        }
        return std::nullopt;
    }

    QString m_s;
    // A reference, so the map must outlive the reader; Värde uses the reader up within one
    // expression.
    const Bokstavsvärden& m_v;
    qsizetype m_i = 0;
};

}  // namespace

QString UtanMärken(QString text) {
    text.remove(QChar(u'#'));
    text.remove(QChar(u'Ó'));
    text.remove(QChar(u'Ò'));
    return text;
}

std::optional<Bråktal> Värde(const QString& uttryck, const Bokstavsvärden& värden) {
    return Läsare(uttryck, värden).Läs();
}

QString Bokstäver(const QString& uttryck) {
    std::set<QChar> b;
    // Takes any a-z, so the argument must be an expression: the letters of ordinary words would be
    // counted too.
    for (const QChar c : uttryck)
        if (c >= u'a' && c <= u'z') b.insert(c);
    QString s;
    for (const QChar c : b) s += c;
    return s;
}

::testing::AssertionResult JämförUttryck(const QString& a, const QString& b, std::mt19937& slump, bool lika,
                                        const Värdeurval& urval) {
    const QString bokstäver = Bokstäver(a + b);
    // The upper end is one short because zero and up are shifted by one below: -12..11 becomes
    // -12..-1 and 1..12, equally likely.
    std::uniform_int_distribution<int> täljare(-urval.störstaTäljare, urval.störstaTäljare - 1),
        nämnare(1, urval.störstaNämnare);
    for (int gång = 0; gång < 4; ++gång) {
        Bokstavsvärden v;
        for (const QChar c : bokstäver) {
            Bråktal x;
            do {
                int t = täljare(slump);
                if (t >= 0) ++t;   // never 0
                // Reduced before the test for 1 and -1, so that 3/3 is caught. With utanEtt the
                // ranges must allow some other value, or the loop does not end.
                x = Förkorta({t, nämnare(slump)});
            } while (urval.utanEtt && x.n == 1 && (x.t == 1 || x.t == -1));
            v[c] = x;
        }
        // A division by zero at the drawn values also gives nullopt and is reported as unreadable.
        const auto va = Värde(a, v), vb = Värde(b, v);
        if (!va) return ::testing::AssertionFailure() << "oläsligt: «" << a.toStdString() << "»";
        if (!vb) return ::testing::AssertionFailure() << "oläsligt: «" << b.toStdString() << "»";
        if ((*va == *vb) != lika)
            return ::testing::AssertionFailure()
                   << "«" << a.toStdString() << "» = " << *va << " och «" << b.toStdString() << "» = " << *vb
                   << (lika ? " skiljer sig" : " är lika");
    }
    return ::testing::AssertionSuccess();
}

}  // namespace zok::test
