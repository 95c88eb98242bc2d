// Complex numbers: every root squared with i² = -1 gives back the number of
// the question, type 8's roots satisfy the equation read back from the
// question, the value sets of the non-squares, and the worked cases.

#include "../momentfixtur.h"

#include "core/txt.h"
#include "topics/talkomplexa/talkomplexa.h"

#include <set>

namespace zok::test {
namespace {

// Reads the numbers of generated exercises back from their texts and checks the answers by
// whole-number arithmetic, treating real and imaginary parts separately so that no complex type or
// square root is needed. Many seeds are run to cover the possible draws; for two types the
// collected radicands must match the complete expected set. Chosen draws then pin full texts, the
// effect of two flags and the behaviour for numbers outside the topic.
constexpr int kKomplexa = 60;

class KomplexaTest : public Momentfixtur {};

// Tries whole roots from 0 upwards and compares exactly, so no rounding of a square root can
// misjudge a number. Zero counts as a square and a negative number does not.
bool Kvadrat(long long a) {
    for (long long r = 0; r * r <= a; ++r)
        if (r * r == a) return true;
    return false;
}

TEST_F(KomplexaTest, RötternaIKvadratGerRadikanden) {
    std::set<long long> tal5, tal7;
    for (int frö = 1; frö <= 600; ++frö) {
        // 2: ai · bi = ab · i² = -ab.
        const auto& p2 = GenereraMedFrö(kKomplexa, 2, frö);
        const auto c2 = Fånga(p2.Uppgiftstext, "^#Beräkna (\\d)i · (\\d)i #$");
        EXPECT_NE(c2[1], c2[2]);
        EXPECT_EQ(p2.Svarstext, Txt("ÓSvar: -", H(c2[1]) * H(c2[2]), " Ò ", NyRad()));
        // 4: (±di)² = -d² = -f.
        const auto& p4 = GenereraMedFrö(kKomplexa, 4, frö);
        const auto c4 = Fånga(p4.Uppgiftstext, "^Lös ekvationen ([xyz])² = -(\\d+) \\s*$");
        const auto s4 = Fånga(p4.Svarstext, "^ÓSvar: ([xyz]) = ±(\\d)iÒ \\s*$");
        // The variable must be the one in the question. The pattern takes a one-digit root, and
        // its square must equal the number after the minus sign.
        EXPECT_EQ(s4[1], c4[1]);
        EXPECT_EQ(H(s4[2]) * H(s4[2]), H(c4[2]));
        // 5 and 7: (i√a)² = -a with a not a square.
        const auto& p5 = GenereraMedFrö(kKomplexa, 5, frö);
        const auto c5 = Fånga(p5.Uppgiftstext, "^Lös ekvationen ([xyz])² = -(\\d+) ");
        EXPECT_EQ(p5.Svarstext, Txt("ÓSvar: ", c5[1], " = ±i® ", c5[2], "¤Ò ", NyRad()));
        // The values are collected over all seeds and compared after the loop, so there must be
        // enough seeds for every possible radicand to turn up.
        tal5.insert(H(c5[2]));
        const auto& p7 = GenereraMedFrö(kKomplexa, 7, frö);
        const auto c7 = Fånga(p7.Uppgiftstext, "^Skriv #® -(\\d+)¤# som ett komplext tal $");
        EXPECT_EQ(p7.Svarstext, Txt("#ÓSvar: ® -", c7[1], "¤ = i® ", c7[1], "¤#Ò", NyRad()));
        tal7.insert(H(c7[1]));
        // 6: (di)² = -d².
        const auto& p6 = GenereraMedFrö(kKomplexa, 6, frö);
        const auto c6 = Fånga(p6.Uppgiftstext, "^Skriv #® (-\\d+)¤# ");
        const auto s6 = Fånga(p6.Svarstext, "= (\\d+)i#Ò");
        // The captured radicand includes its minus sign, unlike in type 4, so the square is
        // negated: 5i belongs to -25.
        EXPECT_EQ(-H(s6[1]) * H(s6[1]), H(c6[1]));
        EXPECT_EQ(p6.Lösningstext, p6.Svarstext);
    }
    std::set<long long> väntat5, väntat7;
    for (long long a = 3; a <= 48; ++a)
        if (!Kvadrat(a)) {
            väntat5.insert(a);
            if (a <= 29) väntat7.insert(a);
        }
    // Set equality fails both for a square or out-of-range number that was drawn and for an
    // allowed one that was not.
    EXPECT_EQ(tal5, väntat5);
    EXPECT_EQ(tal7, väntat7);
    // 3 to 48 holds 46 numbers, of which 4, 9, 16, 25 and 36 are squares, leaving 41; 3 to 29
    // holds 27 with four squares, leaving 23.
    EXPECT_EQ(tal5.size(), 41u);
    EXPECT_EQ(tal7.size(), 23u);
}

TEST_F(KomplexaTest, PqFormelnsRötterLöserEkvationen) {
    for (int frö = 1; frö <= 400; ++frö) {
        const auto& p = GenereraMedFrö(kKomplexa, 8, frö);
        const auto c = Fånga(p.Uppgiftstext, "^Lös ekvationen \\n#([xyz])² ([+-]) (\\d+)([xyz]) \\+ (\\d+) = 0# \\n$");
        // The sign stands apart from the digits in the question and has to be put back on P; Q
        // follows a fixed plus sign.
        const long long P = (c[2] == "-" ? -1 : 1) * H(c[3]), Q = H(c[5]);
        EXPECT_EQ(c[4], c[1]);
        const auto s = Fånga(p.Svarstext, "^ÓSvar: #([xyz])¿1« = (-?\\d+) \\+ (\\d+)i# \\s*#([xyz])¿2« = (-?\\d+) - (\\d+)iÒ# \\s*$");
        const long long r = H(s[2]), m = H(s[3]);
        // Both roots must share real part and imaginary size. With real coefficients a conjugate
        // pair solves the equation together, so testing the first root is enough.
        EXPECT_EQ(s[5], s[2]);
        EXPECT_EQ(s[6], s[3]);
        // (r + mi)² + P(r + mi) + Q = 0: real and imaginary parts.
        EXPECT_EQ(r * r - m * m + P * r + Q, 0) << p.Uppgiftstext.toStdString();
        EXPECT_EQ(2 * r * m + P * m, 0);
        // Row 4 holds the radicand -m² under the root.
        EXPECT_TRUE(p.Lösningstext.contains(Txt(" ± ® -", m * m, "¤# \n"))) << p.Lösningstext.toStdString();
        EXPECT_TRUE(p.Lösningstext.endsWith(Txt(p.Svarstext, "[Ett komplext tal kan ha en reell del (här talet ", r,
                                                ").]", NyRad())));
    }
}

TEST_F(KomplexaTest, RäknadeExempelOchListrader) {
    const auto& p2 = GenereraMed(kKomplexa, 2, {Drag(4, 3, 9), Drag(7, 3, 9)});
    EXPECT_TRUE(p2.Lösningstext.startsWith(Txt("#(4i · 7i = # #4 · i · 7 · i = # #4·7 · i·i = # #28 · (-1) = -28)# ")));
    EXPECT_EQ(p2.Svarstext, Txt("ÓSvar: -28 Ò ", NyRad()));

    // p = 4 (d 2, t 2), q = 4 + 9 (m 3).
    const auto& p8 = GenereraMed(kKomplexa, 8, {Drag(1, 1, 3), Drag(2, 1, 5), Drag(2, 1, 2), Drag(2, 1, 5)});
    EXPECT_EQ(p8.Uppgiftstext, QStringLiteral("Lös ekvationen \n#x² + 4x + 13 = 0# \n"));
    EXPECT_TRUE(p8.Lösningstext.contains(QStringLiteral(" #x = -2 ± ® -9¤# \n")));
    EXPECT_EQ(p8.Svarstext, Txt("ÓSvar: #x¿1« = -2 + 3i# ", NyRad(), "#x¿2« = -2 - 3iÒ# ", NyRad()));
    // The first draw picks z, and the other three give real part 5 and imaginary part 2, so the
    // constant is 25 + 4 = 29.
    const auto& p8b = GenereraMed(kKomplexa, 8, {Drag(3, 1, 3), Drag(5, 1, 5), Drag(1, 1, 2), Drag(1, 1, 5)});
    EXPECT_TRUE(p8b.Uppgiftstext.contains(QStringLiteral("#z² - 10z + 29 = 0# ")));
    EXPECT_TRUE(p8b.Svarstext.contains(QStringLiteral("z¿1« = 5 + 2i")));
    // The same draws as before must now be written with x instead of z, so the flag overrides the
    // drawn letter.
    Flaggor().VanligaBeteckningar = true;
    const auto& p8c = GenereraMed(kKomplexa, 8, {Drag(3, 1, 3), Drag(5, 1, 5), Drag(1, 1, 2), Drag(1, 1, 5)});
    EXPECT_TRUE(p8c.Svarstext.contains(QStringLiteral("x¿1« = 5 + 2i")));
    Flaggor().VanligaBeteckningar = false;

    Flaggor().KortBeskrivning = true;
    KörUppgift(kKomplexa, 8, 3, false);
    // The row starts with the slot number, 3 here, and not with the exercise number 8.
    EXPECT_EQ(Plats(3).Uppgiftstext, QStringLiteral("#3. pq-formeln ger reell- och imaginär del # "));
    KörUppgift(kKomplexa, 1, 3, false);
    EXPECT_EQ(Plats(3).Uppgiftstext, QStringLiteral("3. Rotenur(-1) = i därför att ... "));
    Flaggor().KortBeskrivning = false;
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // 0 and 9 lie just outside the exercises 1 to 8 and must leave the marker text in place.
    for (int n : {0, 9}) {
        KörUppgift(kKomplexa, static_cast<Byte>(n), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

}  // namespace
}  // namespace zok::test
