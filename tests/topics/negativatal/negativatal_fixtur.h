#pragma once
// What the tests of the negative-numbers generator share: a fresh
// registration of the topics, scripted draws, a small evaluator of the
// arithmetic the texts write and the helpers that take texts apart.

#include "topics/negativatal/negativatal.h"

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "topics/moment.h"

#include "qt_utskrift.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <vector>

namespace zok::test {

// The value of Rnd() that makes SH(låg, hög) or SlumpaHeltal(låg, hög, ...) give v.
inline double Drag(int v, int låg, int hög) { return (v - låg + 0.5) / (hög - låg + 1); }

class NegativaTal : public ::testing::Test {
protected:
    static constexpr int kMoment = 53;

    void SetUp() override {
        ÅterställUppgiftsplatser();
        ÅterställLayout();
        AvregistreraAllaMoment();
        RegistreraMomentgeneratorer();
    }
    void TearDown() override {
        AvregistreraAllaMoment();
        ÅterställUppgiftsplatser();
    }

    // Generates exercise typ into slot 1 with exactly the given draws.
    Uppgiftsplats& Generera(int typ, std::initializer_list<double> drag) {
        return Generera(typ, std::vector<double>(drag));
    }
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) {
        SkriptadSlump skript;
        for (double u : drag) skript.Lägg(u);
        {
            MedSlump med(skript);
            KörUppgift(kMoment, static_cast<Byte>(typ), 1, false);
        }
        EXPECT_EQ(skript.Kvar(), 0u) << "uppgift " << typ << " drog färre slumptal än skriptet";
        return Plats(1);
    }
    // Generates exercise typ into slot 1 from the standard source with a seed.
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        KörUppgift(kMoment, static_cast<Byte>(typ), 1, false);
        return Plats(1);
    }
};

// An exact fraction t / n (n > 0).
struct Bråktal {
    long long t = 0;
    long long n = 1;
};
inline bool operator==(Bråktal a, Bråktal b) { return a.t * b.n == b.t * a.n; }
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

// The captures of the first match, empty for a group that took no part; a
// failed match fails the test.
QStringList Fånga(const QString& text, const char* mönster);

inline long long H(const QString& s) { return s.toLongLong(); }

}  // namespace zok::test
