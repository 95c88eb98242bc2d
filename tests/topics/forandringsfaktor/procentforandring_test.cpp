// Change factor types 14 to 24: the percentage, the factor and the amounts
// read back from each question and recomputed in whole numbers.

#include "../momentfixtur.h"

#include "core/txt.h"

namespace zok::test {
namespace {

constexpr int kFf = 26;

class ProcentförändringTest : public Momentfixtur {};

// A factor text as whole hundredths; a trailing zero decimal never shows.
long long Hundradelar(const QString& s) {
    // "1,06" splits into "1" and "06". A text with no comma leaves the decimals empty, so "3" is
    // padded to "00" and becomes 300.
    const QString heltal = s.section(u',', 0, 0);
    QString dec = s.section(u',', 1);
    EXPECT_LE(dec.size(), 2) << s.toStdString();
    EXPECT_FALSE(dec.endsWith(u'0')) << s.toStdString();
    while (dec.size() < 2) dec += u'0';
    // The padding must come first: "2,5" is 2 · 100 + 50 = 250, while an unpadded "5" would give
    // 205.
    return heltal.toLongLong() * 100 + dec.toLongLong();
}

TEST_F(ProcentförändringTest, SvarenRäknasOmExakt) {
    for (int frö = 1; frö <= 150; ++frö) {
        for (int typ = 14; typ <= 24; ++typ) {
            // The types span 11 numbers and the seed steps by 29, so no two pairs of round and
            // type share a seed.
            const auto& u = GenereraMedFrö(kFf, typ, frö * 29 + typ);
            const QString& f = u.Uppgiftstext;
            const QString& s = u.Svarstext;
            EXPECT_TRUE(u.Lösningstext.endsWith(s)) << typ;
            // The branches for types 14 to 23 set p for the shared range check at the end of the
            // loop; type 24 leaves it at 0.
            long long p = 0;
            if (typ == 14 || typ == 15) {
                p = H(Fånga(f, "med #(\\d+) %\\.# Hur stor")[1]);
                const long long F = Hundradelar(Fånga(s, "^ÓSvar:Ò Förändringsfaktorn är Ó([\\d,]+)Ò\\.  \\n$")[1]);
                EXPECT_EQ(F, typ == 14 ? 100 + p : 100 - p);
            } else if (typ == 16 || typ == 17) {
                const long long F = Hundradelar(Fånga(f, "förändringsfaktorn ([\\d,]+)\\. Ange")[1]);
                p = typ == 16 ? F - 100 : 100 - F;
                EXPECT_EQ(s, Txt("ÓSvar:Ò Värdet Ó", typ == 16 ? "ökar" : "minskar", " med #", p, " %Ò.# ", NyRad()));
            } else if (typ == 18 || typ == 19) {
                const auto c = Fånga(f, "^Beloppet #(\\d+) kr# (ökar|minskar) med #(\\d+) %\\.# ");
                p = H(c[3]);
                // Both sides are kept times 100, so no division can round a wrong amount into a
                // right one: 8600 kr up 6 % must give 9116 · 100 = 8600 · 106.
                const long long A = H(c[1]), r = typ == 18 ? 100 + p : 100 - p;
                EXPECT_EQ(H(Fånga(s, "#Ó(\\d+) krÒ\\.#  \\n$")[1]) * 100, A * r);
            } else if (typ == 20 || typ == 21) {
                const auto c = Fånga(f, "^Beloppet #(\\d+) kr# (ökar|minskar) till det nya beloppet #?(\\d+)");
                const long long A = H(c[1]), N = H(c[3]);
                // The divisions below cut off any remainder, so a percentage that is not whole has
                // to stop the test here. 9116 · 100 / 8600 is exactly 106, giving p = 6.
                ASSERT_EQ((N * 100) % A, 0);
                p = typ == 20 ? N * 100 / A - 100 : 100 - N * 100 / A;
                EXPECT_EQ(s, Txt("ÓSvar:Ò Beloppet har ", typ == 20 ? "ökat" : "minskat", " med #Ó", p, " %Ò.# ", NyRad()));
                EXPECT_TRUE(u.Lösningstext.contains(Txt("#Ff = ", N, "/", A, " = ")));
            } else if (typ == 22 || typ == 23) {
                const auto c = Fånga(f, "med #(\\d+) %,# har ett belopp (vuxit|sjunkit) till #(\\d+) kr\\.# ");
                p = H(c[1]);
                // The question gives the amount after the change and the answer the one before, so
                // here it is the answer that is multiplied by the factor.
                const long long N = H(c[3]), r = typ == 22 ? 100 + p : 100 - p;
                EXPECT_EQ(H(Fånga(s, "#Ó(\\d+) krÒ\\.#  \\n$")[1]) * r, N * 100);
            } else {
                const long long X = Hundradelar(Fånga(f, "förändringsfaktorn ([\\d,]+)\\. Med")[1]);
                EXPECT_TRUE(X >= 200 && X <= 499);
                EXPECT_EQ(s, Txt("ÓSvar:Ò Värdet har ökat med #Ó", X - 100, " %Ò.# ", NyRad()));
                // The increase here is 100 to 399 %, outside the range checked below, and p was
                // never set.
                continue;
            }
            EXPECT_TRUE(p >= 2 && p <= 49 && p % 10 != 0) << typ << ": " << p;
        }
    }
}

TEST_F(ProcentförändringTest, RäknadeExempel) {
    // The draw is the factor in hundredths: 300 shows as 3 without decimals, and the increase is
    // 300 - 100 = 200 %.
    const auto& u24 = GenereraMed(kFf, 24, {Drag(300, 200, 499)});
    EXPECT_EQ(u24.Uppgiftstext, QStringLiteral("Ett värde ökar med förändringsfaktorn 3. Med hur många procent har värdet ökat? "));
    EXPECT_TRUE(u24.Svarstext.contains(QStringLiteral("#Ó200 %Ò.# ")));
    const auto& u25 = GenereraMed(kFf, 24, {Drag(250, 200, 499)});
    EXPECT_TRUE(u25.Uppgiftstext.contains(QStringLiteral("förändringsfaktorn 2,5. ")));
    // 8600 kr up by 6 %: 9116 in the question and the solution.
    const auto& u20 = GenereraMed(kFf, 20, {Drag(6, 2, 49), Drag(86, 11, 99)});
    EXPECT_TRUE(u20.Uppgiftstext.contains(QStringLiteral("nya beloppet 9116. ")));
    EXPECT_TRUE(u20.Lösningstext.contains(QStringLiteral("#Ff = 9116/8600 = 1,06.# ")));
    // A multiple of 10 is drawn again.
    const auto& u15 = GenereraMed(kFf, 15, {Drag(20, 2, 49), Drag(49, 2, 49)});
    // The second draw, 49, is the one used: 100 - 49 = 51 hundredths.
    EXPECT_TRUE(u15.Svarstext.contains(QStringLiteral("Ó0,51Ò")));
}

}  // namespace
}  // namespace zok::test
