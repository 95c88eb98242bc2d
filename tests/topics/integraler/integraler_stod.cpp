/*
 * Reads numbers, polynomials and arithmetic rows back from displayed text as exact fractions, so
 * that answers can be compared without rounding. LäsPolynom and Räkna first strip the layout
 * characters with Rent and give nullopt unless they can read the whole text. Derivera and Värde
 * then work on the polynomials, while Räkna hands its row to Läsare, a recursive reader with one
 * method per level of precedence. The operators build their results through the Q constructor,
 * which keeps fractions reduced, and the field-by-field equality depends on that. Numerators and
 * denominators are long long and are multiplied crosswise, so the values must stay small.
 */
#include "integraler_stod.h"

#include <QRegularExpression>

#include <numeric>

namespace zok::test::integraler {

Q::Q(long long täljare, long long nämnare) : t(täljare), n(nämnare) {
    if (n < 0) {
        t = -t;
        n = -n;
    }
    // 6 / -4 has become -6 / 4 by now and is reduced to -3 / 2. Zero over n gives the divisor n
    // and ends as 0 / 1, so there is only one zero. The denominator must not be zero.
    const long long g = std::gcd(t, n);
    if (g > 1) {
        t /= g;
        n /= g;
    }
}
Q operator+(Q a, Q b) { return Q(a.t * b.n + b.t * a.n, a.n * b.n); }
Q operator-(Q a, Q b) { return Q(a.t * b.n - b.t * a.n, a.n * b.n); }
Q operator*(Q a, Q b) { return Q(a.t * b.t, a.n * b.n); }
Q operator/(Q a, Q b) { return Q(a.t * b.n, a.n * b.t); }

std::optional<Q> Tal(const QString& s) {
    static const QRegularExpression re(QStringLiteral("^(-?)(\\d+)(?:,(\\d+))?$"));
    const auto m = re.match(s.trimmed());
    if (!m.hasMatch()) return std::nullopt;
    long long n = 1;
    const QString dec = m.captured(3);
    for (int i = 0; i < dec.size(); ++i) n *= 10;
    // The digits are joined and set over a power of ten: 0,25 becomes 025 over 100, reduced to
    // 1/4. The sign is applied afterwards.
    Q q((m.captured(2) + dec).toLongLong(), n);
    return m.captured(1).isEmpty() ? q : Q(0) - q;
}

QString Rent(const QString& text) {
    QString s = text;
    for (QChar c : {QChar(u'#'), QChar(u'Ó'), QChar(u'Ò'), QChar(u'\n'), QChar(u' ')}) s.remove(c);
    return s;
}

QStringList Rader(const QString& text) {
    QStringList r;
    for (const QString& rad : text.split(QChar(u'\n'))) r << Rent(rad);
    return r;
}

std::optional<Polynom> LäsPolynom(const QString& text) {
    QString s = Rent(text);
    if (s.endsWith(QStringLiteral("+C"))) s.chop(2);
    // Groups: 1 the sign, 2 the coefficient, 3 and 4 the parts of a fraction, 5 x with its power,
    // 6 an exponent in digits.
    static const QRegularExpression term(
        QStringLiteral("([+-]?)(ß(\\d+)÷(\\d+)¶|\\d+(?:,\\d+)?)?(x(?:\\^(\\d+)»|²|³)?)?"));
    Polynom p;
    int i = 0;
    while (i < s.size()) {
        const auto m = term.match(s, i, QRegularExpression::NormalMatch,
                                  QRegularExpression::AnchorAtOffsetMatchOption);
        // Every part of the pattern is optional, so it can match nothing at all; without this
        // check the loop would stand still. The match is anchored at i, so unknown characters are
        // not skipped.
        if (!m.hasMatch() || m.capturedLength() == 0) return std::nullopt;
        // A sign with neither number nor x after it is no term.
        if (m.captured(2).isEmpty() && m.captured(5).isEmpty()) return std::nullopt;
        Q c(1);
        if (!m.captured(3).isEmpty())
            c = Q(m.captured(3).toLongLong(), m.captured(4).toLongLong());
        else if (!m.captured(2).isEmpty())
            c = *Tal(m.captured(2));
        if (m.captured(1) == QStringLiteral("-")) c = Q(0) - c;
        int e = 0;
        const QString x = m.captured(5);
        if (!x.isEmpty()) {
            e = 1;
            if (x.endsWith(u'²')) e = 2;
            if (x.endsWith(u'³')) e = 3;
            if (!m.captured(6).isEmpty()) e = m.captured(6).toInt();
        }
        p[e] = p[e] + c;
        i += int(m.capturedLength());
    }
    return p;
}

Polynom Derivera(const Polynom& p) {
    Polynom d;
    // Constants and zero terms leave no entry, so the result can be compared as a map with a
    // polynomial that lacks them.
    for (const auto& [e, c] : p)
        if (e > 0 && c.t != 0) d[e - 1] = c * Q(e);
    return d;
}

Q Värde(const Polynom& p, Q x) {
    Q v;
    for (const auto& [e, c] : p) {
        Q xe(1);
        for (int i = 0; i < e; ++i) xe = xe * x;
        v = v + c * xe;
    }
    return v;
}

namespace {

// Uttryck adds and subtracts, Term multiplies, and Faktor reads a number, a bracket or a leading
// minus, with a power after the first two. i is the reading position, and fel, once set, stays
// set.
struct Läsare {
    QString s;
    int i = 0;
    bool fel = false;
    // Past the end a null character is returned, which matches no operator, so the callers need no
    // bounds check.
    QChar Nu() const { return i < s.size() ? s[i] : QChar(); }
    Q Uttryck() {
        Q v = Term();
        while (!fel && (Nu() == u'+' || Nu() == u'-')) {
            const QChar op = s[i++];
            const Q w = Term();
            v = op == u'+' ? v + w : v - w;
        }
        return v;
    }
    Q Term() {
        Q v = Faktor();
        while (!fel && Nu() == u'·') {
            ++i;
            v = v * Faktor();
        }
        return v;
    }
    Q Faktor() {
        if (Nu() == u'-') {
            ++i;
            // The recursion takes the power along, so -2^2» is read as -(2^2) = -4.
            return Q(0) - Faktor();
        }
        Q v;
        if (Nu() == u'(') {
            ++i;
            v = Uttryck();
            if (Nu() != u')') fel = true;
            ++i;
        } else {
            const int start = i;
            while (i < s.size() && (s[i].isDigit() || s[i] == u',')) ++i;
            const auto t = Tal(s.mid(start, i - start));
            if (!t) {
                fel = true;
                return v;
            }
            v = *t;
        }
        if (Nu() == u'^') {
            const int slut = int(s.indexOf(u'»', i));
            if (slut < 0) {
                fel = true;
                return v;
            }
            const int e = s.mid(i + 1, slut - i - 1).toInt();
            i = slut + 1;
            Q p(1);
            for (int k = 0; k < e; ++k) p = p * v;
            v = p;
        }
        return v;
    }
};

}  // namespace

std::optional<Q> Räkna(const QString& rad) {
    QString s = Rent(rad);
    while (s.endsWith(u'=') || s.endsWith(u'-')) s.chop(1);
    if (s.isEmpty()) return std::nullopt;
    Läsare l{s};
    const Q v = l.Uttryck();
    // Characters left over mean that the row was more than arithmetic, and the value of its first
    // part must not pass for the whole.
    if (l.fel || l.i != s.size()) return std::nullopt;
    return v;
}

}  // namespace zok::test::integraler
