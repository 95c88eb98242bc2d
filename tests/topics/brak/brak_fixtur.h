#pragma once
// What the tests of the fractions generator share: a fresh registration of
// the topics, a recording surface as Ut(), scripted draws, and fractions read
// back out of the texts as exact values.

#include "topics/brak/brak.h"

#include "../procent/procent_fixtur.h"

#include "core/dispatcher.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zok::test {

// An exact fraction in 64-bit whole numbers with a gcd of its own, so that
// the checks do not lean on the generator's helpers.
inline std::int64_t Sgd(std::int64_t a, std::int64_t b) {
    if (a < 0) a = -a;
    if (b < 0) b = -b;
    while (b != 0) {
        const std::int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

struct Kvot {
    std::int64_t h = 0, t = 0, n = 1;   // h wholes and t / n as written
    std::int64_t Täljare() const { return h * n + t; }   // the value as one fraction
    bool EnklastForm() const { return Sgd(t, n) == 1; }
};
// a < b, a = b compared by cross-multiplication.
inline bool Mindre(const Kvot& a, const Kvot& b) { return a.Täljare() * b.n < b.Täljare() * a.n; }
inline bool Lika(const Kvot& a, const Kvot& b) { return a.Täljare() * b.n == b.Täljare() * a.n; }

// The fractions and mixed numbers of a text, "h ß t ÷ n ¶" and "ß t ÷ n ¶",
// in order.
inline std::vector<Kvot> Kvoter(const QString& text) {
    static const QRegularExpression re(QString::fromUtf8("(\\d*)ß(\\d+)÷(\\d+)¶"));
    std::vector<Kvot> k;
    for (auto it = re.globalMatch(text); it.hasNext();) {
        const auto m = it.next();
        k.push_back({m.captured(1).isEmpty() ? 0 : m.captured(1).toLongLong(), m.captured(2).toLongLong(),
                     m.captured(3).toLongLong()});
    }
    return k;
}

// On the percent tests' fixture: the recording surface and the filled
// squares of a grid read back from it.
class Bråk : public Procent {
protected:
    // Exercise typ of topic 54 into slot 1 with exactly the given draws.
    Uppgiftsplats& Generera(int typ, std::initializer_list<double> drag) { return GenereraMed(54, typ, drag); }
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(54, typ, frö); }
    // Draws the figure bild of exercise typ at (x0, y0) in the width bredd.
    void Rita(int typ, const char* bild, const QString& data, float bredd = 9000, double x0 = 0, double y0 = 0) {
        yta.TömLogg();
        yta.SetCurrentX(x0);
        yta.SetCurrentY(y0);
        KörUppgift(54, static_cast<Byte>(typ), 1, false, QString::fromUtf8(bild), data, data, bredd);
    }
    static frmBråk& Generatorn() { return Generator<frmBråk>(); }
};

}  // namespace zok::test
