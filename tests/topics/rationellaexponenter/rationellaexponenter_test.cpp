// Rational exponents (topic 59): the exponent of type 1 recomputed from the
// equation's factors, a^(1/n) of type 6 with the C library's pow, the worked
// cases and the contents titles.

#include "../momentfixtur.h"

#include "core/txt.h"

#include "core/taltext.h"

#include <cmath>

namespace zok::test::ratexp {
namespace {

constexpr int kRat = 59;

class RationellaExponenter : public Momentfixtur {
protected:
    static Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kRat, typ, drag); }
    static Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kRat, typ, frö); }
};

// The texts write a decimal comma, so "1,260" becomes "1.260" before it is read as a number.
double Värde(const QString& s) { return LäsTal(KommaTillpunkt(s)); }

TEST_F(RationellaExponenter, LikaPotenserGerExponenten) {
    // Letters x, x; a 3, b 2, c 4, n 5.
    const auto& p = Med(1, {Drag(0, 0, 2), Drag(0, 0, 2), Drag(3, 2, 9), Drag(2, 2, 8), Drag(4, 2, 5), Drag(5, 3, 5)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#3^x»·3^x»·3^x»·3^x»·3^x» = 3^20»# ")));
    EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#3^4+4+4+4+4» = # #")));
    EXPECT_TRUE(p.Svarstext.startsWith(QStringLiteral("#ÓA/ Svar: x = 4Ò# ")));
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& u = Frö(1, frö);
        // Group 1 is the base, group 3 the factors after the first and group 5 the exponent on the
        // right. In the chosen case above, group 3 holds four dots, so n is 5, e is 20 and x is 20
        // / 5 = 4.
        const auto c = Fånga(u.Uppgiftstext, "#(\\d)\\^([xyz])»((?:·\\d\\^[xyz]»)*) = (\\d)\\^(\\d+)»# ");
        const long a = H(c[1]);
        const long n = 1 + c[3].count(u'·');
        const long e = H(c[5]);
        EXPECT_EQ(H(c[4]), a);
        // An assertion that ends the test, since the integer division below would drop a remainder
        // and the later checks would compare a wrong x.
        ASSERT_EQ(e % n, 0) << e << " " << n;
        // x = c with n·c = e, and n is neither a nor c.
        const long x = e / n;
        EXPECT_TRUE(u.Svarstext.contains(Txt("ÓA/ Svar: ", c[2], " = ", x, "Ò")));
        EXPECT_NE(n, a);
        EXPECT_NE(n, x);
        // In part B a base to an unknown power, times the same power again, gives the base itself:
        // 2x = 1, so the answer is 1/2 whatever the base.
        const auto b = Fånga(u.Uppgiftstext, "B/ .*\n(\\d)\\^([xyz])» · (\\d)\\^[xyz]» = (\\d)$");
        EXPECT_NE(H(b[1]), 4);
        EXPECT_TRUE(u.Svarstext.contains(Txt("ÓB/ Svar: ", b[2], " = 1/2Ò")));
    }
}

TEST_F(RationellaExponenter, RotenMedMiniräknare) {
    const auto& p = Med(6, {Drag(4, 2, 19), Drag(6, 4, 9)});
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("#4^1/6» Ã Ó1,260Ò#"))) << p.Svarstext.toStdString();
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& u = Frö(6, frö);
        const auto c = Fånga(u.Uppgiftstext, "#(\\d+)\\^1/(\\d)»\\.# ");
        const QString v = Fånga(u.Svarstext, "» Ã Ó([\\d,]+)Ò#")[1];
        EXPECT_NE(H(c[1]), 16);
        EXPECT_EQ(v.size() - v.indexOf(u',') - 1, 3);
        // Rounding to three decimals moves a value by at most 0,0005; the 1e-12 leaves room for
        // floating-point error right at that limit.
        EXPECT_LE(std::fabs(Värde(v) - std::pow(static_cast<double>(H(c[1])), 1.0 / H(c[2]))), 0.0005 + 1e-12);
        EXPECT_TRUE(u.Lösningstext.startsWith(u.Svarstext));
    }
    for (int frö = 1; frö <= 100; ++frö) {
        const auto& u = Frö(5, frö);
        const auto c = Fånga(u.Uppgiftstext, "med (\\d+)\\^1/(\\d+)» $");
        // A product of n equal factors has n - 1 multiplications, so for the exponent 1/3 the text
        // must say 2 times.
        EXPECT_TRUE(u.Svarstext.contains(Txt("sig själv ", H(c[2]) - 1, " gånger, ger svaret ", c[1], "Ò")));
        for (int typ : {2, 3}) {
            const long a = H(Fånga(Frö(typ, frö).Uppgiftstext, "(\\d+)")[1]);
            EXPECT_TRUE(a != 4 && a != 9 && a >= 2 && a <= 15) << a;
        }
        const long a4 = H(Fånga(Frö(4, frö).Svarstext, "Ó#(\\d+)\\^1/3»")[1]);
        EXPECT_TRUE(a4 != 3 && a4 != 8) << a4;
    }
}

TEST_F(RationellaExponenter, InnehållsraderOchKort) {
    Flaggor().KortBeskrivning = true;
    // No draws are given, as the contents titles are fixed. The leading "1." is the slot and not
    // the type: type 4 below gets it too.
    EXPECT_EQ(Med(1, {}).Uppgiftstext, QStringLiteral("#1. 2^x» · 2^x» = 2.  Vad är x?# "));
    EXPECT_EQ(Med(4, {}).Uppgiftstext, QStringLiteral("#1. x·x·x=17. Hur skriva x?# "));
    Flaggor().KortBeskrivning = false;
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // None of these numbers has an exercise, so an ordinary run must leave the marker text
    // standing.
    for (int typ : {0, 7, 11, 12}) {
        KörUppgift(kRat, static_cast<Byte>(typ), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
    KörUppgift(kRat, 6, 1, true);
    EXPECT_TRUE(Plats(1).MiniräknareTillåten);
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
}

}  // namespace
}  // namespace zok::test::ratexp
