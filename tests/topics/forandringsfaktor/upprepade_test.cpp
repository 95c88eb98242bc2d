// Change factor types 25 to 32: the accepted pairs counted over every
// draw, the total factor and change recomputed from the percentages read
// back from the question, and the worked cases of the equation types.

#include "../momentfixtur.h"

#include "core/txt.h"

#include <set>
#include <utility>

namespace zok::test {
namespace {

constexpr int kFf = 26;

class UpprepadeTest : public Momentfixtur {};

// Two decimals are kept even when the last is zero, so 80 gives "0,80" and 106 gives "1,06". It
// expects h to be zero or more, as a negative remainder would put a second minus sign after the
// comma.
QString Hundradelar2(long long h) { return QStringLiteral("%1,%2").arg(h / 100).arg(h % 100, 2, 10, QLatin1Char('0')); }

TEST_F(UpprepadeTest, AccepteradeParOchTotalfaktorn) {
    // The accepted ordered pairs: 36 for two increases or two decreases, 35
    // for one of each (25 up with 20 down gives the factor 1 and is left out).
    for (int typ : {25, 26, 27, 28}) {
        // A set drops repeated pairs, so its size is the number of different pairs met. The count
        // below holds only if 3000 seeds bring out every accepted pair at least once.
        std::set<std::pair<int, int>> par;
        for (int frö = 1; frö <= 3000; ++frö) {
            const auto& u = GenereraMedFrö(kFf, typ, frö);
            const QString& f = u.Uppgiftstext;
            int p1 = 0, p2 = 0;   // typ 27, 28: p1 the increase, p2 the decrease
            const auto c = Fånga(f, "med #(\\d+) procent\\.# Senare (ökade|minskade) man det nya beloppet med (ytterligare )?#(\\d+) procent");
            const bool minskningFörst = f.contains(QStringLiteral("minskas först"));
            // Group 1 is the percentage named first and group 4 the one named second. When the
            // text puts the decrease first they change places, so that p1 remains the increase for
            // types 27 and 28.
            p1 = static_cast<int>(H(minskningFörst ? c[4] : c[1]));
            p2 = static_cast<int>(H(minskningFörst ? c[1] : c[4]));
            par.insert({p1, p2});
            const long long a1 = typ == 26 ? 100 - p1 : 100 + p1;
            const long long a2 = typ == 25 ? 100 + p2 : 100 - p2;
            // The total factor must be whole hundredths or the division below would cut it. 40 up
            // and 15 down gives 140 · 85 = 11900, so P = 119.
            ASSERT_EQ((a1 * a2) % 100, 0) << typ << " " << p1 << " " << p2;
            const long long P = a1 * a2 / 100;
            EXPECT_TRUE(u.Lösningstext.contains(Txt("#", Hundradelar2(P), " · "))) << typ;
            if (typ == 25) { EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò  Ökningen är #Ó", P - 100, " procent.Ò# ", NyRad())); }
            if (typ == 26) { EXPECT_EQ(u.Svarstext, Txt("ÓSvar:Ò  Minskningen är #Ó", 100 - P, " procent.Ò# ", NyRad())); }
            if (typ >= 27) {
                // At P = 100 nothing has changed, and neither the wording for an increase nor the
                // one for a decrease would fit.
                EXPECT_NE(P, 100);
                EXPECT_EQ(u.Svarstext, P < 100 ? Txt("ÓSvar:Ò  Beloppet har minskat med #Ó", 100 - P, " procent.Ò# ", NyRad())
                                               : Txt("ÓSvar:Ò  Beloppet har ökat med #Ó", P - 100, " procent.Ò# ", NyRad()));
                EXPECT_EQ(u.Lösningstext.contains(QStringLiteral("Efteråt återstår #")), P < 100);
            }
        }
        EXPECT_EQ(par.size(), typ <= 26 ? 36u : 35u) << typ;
        if (typ >= 27) { EXPECT_EQ(par.count({25, 20}), 0u); }
    }
}

TEST_F(UpprepadeTest, RäknadeExempel) {
    // 2500 kr down 20 % and then 25 %.
    const auto& u = GenereraMed(kFf, 26, {Drag(25, 11, 39), Drag(2, 1, 2), Drag(20, 10, 40), Drag(25, 10, 40)});
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#0,80 · 2500 = 2000# ")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#0,75 · 2000 = 1500#  ")));
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("ß1500÷2500¶ = 0,60# d.v.s. minskning med #40 %# ")));
    // 130 down 10 % is 117, and 20 % off that is 93,6, so this case covers an amount that is not
    // whole.
    const auto& v = GenereraMed(kFf, 26, {Drag(13, 11, 39), Drag(1, 1, 2), Drag(10, 10, 40), Drag(20, 10, 40)});
    EXPECT_TRUE(v.Lösningstext.contains(QStringLiteral("= 117# ")));
    EXPECT_TRUE(v.Lösningstext.contains(QStringLiteral("#0,80 · 117 = 93,6#  ")));
    // 40 % up and 15 % down: the factor 1,19, an increase of 19.
    const auto& w = GenereraMed(kFf, 27, {Drag(20, 11, 39), Drag(1, 1, 2), Drag(40, 10, 40), Drag(15, 10, 40), Drag(1, 1, 2)});
    EXPECT_TRUE(w.Lösningstext.contains(QStringLiteral("#1,19 · 200# ")));
    EXPECT_EQ(w.Svarstext, Txt("ÓSvar:Ò  Beloppet har ökat med #Ó19 procent.Ò# ", NyRad()));
    // 80 % up and down.
    const auto& z = GenereraMed(kFf, 29, {Drag(8, 1, 8), Drag(2, 1, 2)});
    EXPECT_TRUE(z.Lösningstext.contains(QStringLiteral("#0,36 · a# ")));
    EXPECT_EQ(z.Svarstext, Txt("ÓSvar:Ò  Beloppet har minskat med #Ó64 procent.Ò#    ", NyRad()));
}

TEST_F(UpprepadeTest, TillbakaTillStartvärdet) {
    // x = 100p / (100 ± p), exact (written with "=" and no "ungefär") only for these p.
    const std::set<int> exakta31{25}, exakta32{60, 68, 75, 80};
    for (int typ : {31, 32}) {
        const int låg = typ == 31 ? 4 : 55, hög = typ == 31 ? 45 : 80;
        for (int p = låg; p <= hög; ++p) {
            // The draw is forced to p, so the whole range is gone through and nothing depends on a
            // seed.
            const auto& u = GenereraMed(kFf, typ, {Drag(p, låg, hög)});
            const long long a = typ == 31 ? 100 + p : 100 - p;
            const int dec = typ == 31 ? 2 : 1;
            const long long skala = typ == 31 ? 100 : 10;
            // x counts hundredths for type 31 and tenths for type 32. Adding a before dividing by
            // 2a rounds the half up in whole numbers: p = 20 in type 31 gives (400000 + 120) / 240
            // = 1667, written 16,67.
            const long long x = (2 * 100 * p * skala + a) / (2 * a);   // rounded half up
            const QString xs = QStringLiteral("%1,%2").arg(x / skala).arg(x % skala, dec, 10, QLatin1Char('0'));
            const bool exakt = (typ == 31 ? exakta31 : exakta32).count(p) > 0;
            // This tests the lists above against the arithmetic: x is exact when it comes out in
            // whole hundredths. That serves type 32 with its one decimal too, since its exact
            // values are 150, 212,5, 300 and 400.
            EXPECT_EQ((10000LL * p) % a == 0, exakt) << p;
            EXPECT_TRUE(u.Lösningstext.contains(Txt(exakt ? "#x = " : "#x Ã ", xs, "# "))) << typ << " " << p;
            EXPECT_EQ(u.Svarstext.contains(QStringLiteral("ungefär ")), !exakt);
            EXPECT_TRUE(u.Svarstext.contains(Txt("#", xs, " procentÒ# ")));
            EXPECT_TRUE(u.Lösningstext.contains(Txt("#x = ß", p, "÷", Hundradelar2(a), "¶# ")));
        }
    }
    const auto& u = GenereraMed(kFf, 32, {Drag(60, 55, 80)});
    // After 60 % off, 40 of 100 remain, and x percent of 40 must fill the missing 60: x = 60 /
    // 0,40 = 150.
    EXPECT_TRUE(u.Lösningstext.contains(QStringLiteral("#40 + x · 0,40 = 100# ")));
    EXPECT_TRUE(u.Svarstext.contains(QStringLiteral("Man skall addera Ó#150,0 procentÒ# ")));
}

}  // namespace
}  // namespace zok::test
