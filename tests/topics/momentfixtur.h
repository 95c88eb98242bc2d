#pragma once
// What the tests of every topic generator share: a fresh registration of the
// topics around each test, generating an exercise with chosen draws or from
// a seed, and reading numbers back out of the texts.

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/slumptal.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "topics/moment.h"

#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <vector>

namespace zok::test {

// The value of Rnd() that makes SH(låg, hög) or SlumpaHeltal(låg, hög, ...) give v.
inline double Drag(int v, int låg, int hög) { return (v - låg + 0.5) / (hög - låg + 1); }

class Momentfixtur : public ::testing::Test {
protected:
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

    // Generates exercise typ of the topic into slot 1 with exactly the given draws.
    static Uppgiftsplats& GenereraMed(int moment, int typ, const std::vector<double>& drag) {
        SkriptadSlump skript;
        for (double u : drag) skript.Lägg(u);
        {
            MedSlump med(skript);
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false);
        }
        EXPECT_EQ(skript.Kvar(), 0u) << "uppgift " << typ << " drog färre slumptal än skriptet";
        return Plats(1);
    }
    // Generates exercise typ of the topic into slot 1 from the standard source with a seed.
    static Uppgiftsplats& GenereraMedFrö(int moment, int typ, int frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(typ), 1, false);
        return Plats(1);
    }
};

// The captures of the first match, empty for a group that took no part; a
// failed match fails the test.
inline QStringList Fånga(const QString& text, const char* mönster) {
    const QRegularExpression re(QString::fromUtf8(mönster), QRegularExpression::DotMatchesEverythingOption);
    const auto m = re.match(text);
    EXPECT_TRUE(m.hasMatch()) << mönster << " i «" << text.toStdString() << "»";
    QStringList c;
    for (int i = 0; i <= re.captureCount(); ++i) c << m.captured(i);
    return c;
}

inline long long H(const QString& s) { return s.toLongLong(); }

// The exact fraction t / n (both positive) rounded half up to g significant
// figures and written as the number texts write it: a decimal comma, the
// zeros that belong to the figures kept (31,25 to 3 is "31,3", 2,5 to 3
// "2,50", 8850 to 2 "8900").
inline QString KvotGällande(long long t, long long n, int g) {
    const auto p10 = [](int k) {
        long long r = 1;
        for (int i = 0; i < k; ++i) r *= 10;
        return r;
    };
    // e with 10^(g-1) <= t/n * 10^e < 10^g.
    int e = 0;
    while (t < p10(g - 1) * n) { t *= 10; ++e; }
    while (t >= p10(g) * n) { n *= 10; --e; }
    long long q = (2 * t + n) / (2 * n);
    if (q == p10(g)) { q /= 10; --e; }
    QString siffror = QString::number(q);
    if (e <= 0) return siffror + QString(-e, QLatin1Char('0'));
    while (siffror.size() <= e) siffror.prepend(QLatin1Char('0'));
    return siffror.left(siffror.size() - e) + QLatin1Char(',') + siffror.right(e);
}

// The draws that make SlumpaSiffror(n) give the order önskad ("3142"),
// found by trying every combination of positions.
inline std::vector<double> DragFörOrdning(const QString& önskad) {
    const int n = static_cast<int>(önskad.size());
    std::vector<int> pos(static_cast<std::size_t>(n), 1);   // pos[k] for k = n .. 2
    for (;;) {
        std::vector<double> drag;
        for (int k = n; k >= 2; --k) drag.push_back(Drag(pos[static_cast<std::size_t>(k - 1)], 1, k));
        SkriptadSlump s;
        for (double u : drag) s.Lägg(u);
        {
            MedSlump med(s);
            if (SlumpaSiffror(n, false) == önskad) return drag;
        }
        int k = n;
        while (k >= 2 && ++pos[static_cast<std::size_t>(k - 1)] > k) pos[static_cast<std::size_t>(k-- - 1)] = 1;
        if (k < 2) break;
    }
    ADD_FAILURE() << "ingen dragning ger ordningen " << önskad.toStdString();
    return {};
}

}  // namespace zok::test
