#pragma once
// What the tests of the decimal-numbers generator share: the natural-numbers
// tests' recording surface and grid readers with topic 55's dispatcher, and
// exact decimals read from the texts as fractions of whole numbers.

#include "topics/decimaltal/decimaltal.h"
#include "../naturligatal/naturligatal_fixtur.h"

#include <QString>

#include <numeric>
#include <string>

namespace zok::test {

// A whole number of 128 bits (a GCC extension).
__extension__ typedef __int128 Heltal128;

class DecimaltalTest : public NaturligaTalTest {
protected:
    static constexpr int kDecimaltal = 55;
    void RitaDec(int typ, const char* bild, const QString& data, float bredd = 9000, double x0 = 0, double y0 = 0) {
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        KörUppgift(kDecimaltal, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data, bredd);
    }
};

// An exact rational number t / n (n > 0), reduced.
struct DecKvot {
    Heltal128 t = 0, n = 1;
    DecKvot() = default;
    DecKvot(Heltal128 tt, Heltal128 nn = 1) : t(tt), n(nn) {
        if (n < 0) { t = -t; n = -n; }
        Heltal128 a = t < 0 ? -t : t, b = n;
        while (b != 0) { const Heltal128 r = a % b; a = b; b = r; }
        if (a > 1) { t /= a; n /= a; }
    }
    friend DecKvot operator+(DecKvot a, DecKvot b) { return {a.t * b.n + b.t * a.n, a.n * b.n}; }
    friend DecKvot operator-(DecKvot a, DecKvot b) { return {a.t * b.n - b.t * a.n, a.n * b.n}; }
    friend DecKvot operator*(DecKvot a, DecKvot b) { return {a.t * b.t, a.n * b.n}; }
    friend DecKvot operator/(DecKvot a, DecKvot b) { return {a.t * b.n, a.n * b.t}; }
    friend bool operator==(DecKvot a, DecKvot b) { return a.t == b.t && a.n == b.n; }
};

// A decimal text with a comma ("0,037", "45", "-2,5") read exactly.
inline DecKvot DecimalUrText(const QString& s) {
    const QString u = s.trimmed();
    const bool neg = u.startsWith(u'-');
    const QString v = neg ? u.mid(1) : u;
    const qsizetype k = v.indexOf(u',');
    Heltal128 t = 0, n = 1;
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (i == k) continue;
        EXPECT_TRUE(v.at(i).isDigit()) << "inget decimaltal: «" << s.toStdString() << "»";
        t = 10 * t + v.at(i).digitValue();
        if (k >= 0 && i > k) n *= 10;
    }
    return {neg ? -t : t, n};
}

// The text a decimal answer must have: the exact value with a decimal comma,
// its own decimals and no more, at least `minst` of them (trailing zeros).
// A value that is no finite decimal gives "?".
inline QString DecimalText(DecKvot b, int minst = 0) {
    int k = 0;
    Heltal128 p = 1;
    while (p % b.n != 0 && k < 30) { p *= 10; ++k; }
    if (p % b.n != 0) return QStringLiteral("?");
    b.t *= p / b.n;
    Heltal128 t = b.t < 0 ? -b.t : b.t;
    std::string s;
    do { s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(t % 10))); t /= 10; } while (t > 0);
    while (static_cast<int>(s.size()) <= k) s.insert(s.begin(), '0');
    std::string heltal = s.substr(0, s.size() - static_cast<std::size_t>(k));
    std::string dec = s.substr(s.size() - static_cast<std::size_t>(k));
    while (static_cast<int>(dec.size()) < minst) dec += '0';
    QString r = QString::fromStdString(dec.empty() ? heltal : heltal + "," + dec);
    if (b.t < 0) r.prepend(u'-');
    return r;
}

}  // namespace zok::test
