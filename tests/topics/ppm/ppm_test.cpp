// ppm: every conversion and share read back from the question and checked
// in whole millionths (ten-millionths for type 4), worked cases, the micro
// sign and the lent exercises.

#include "../momentfixtur.h"

#include "core/txt.h"
#include "topics/ppm/ppm.h"

#include <map>

namespace zok::test {
namespace {

constexpr int kPpm = 49;
// Built from the code point U+00B5. The Greek letter mu, U+03BC, looks the same but would make
// every comparison with the exercise text fail.
const QString kMy = QString(QChar(0x00B5));

class PpmTest : public Momentfixtur {};

// Reads a decimal text with a comma as a whole number of units of 10^-d, so that shares are
// compared without floating point. The decimals are padded with zeros to d places: "0,00006" with
// d = 6 becomes 0 · 1000000 + 60 = 60. A text without a comma gets d zeros.
long long Enheter(const QString& s, int d) {
    const QString heltal = s.section(u',', 0, 0);
    QString dec = s.section(u',', 1);
    // EXPECT and not ASSERT, because the fatal form needs a function that returns void. With too
    // many decimals the test is marked as failed but a value still comes back.
    EXPECT_LE(dec.size(), d) << s.toStdString();
    while (dec.size() < d) dec += u'0';
    long long p = 1;
    for (int i = 0; i < d; ++i) p *= 10;
    return heltal.toLongLong() * p + dec.toLongLong();
}

TEST_F(PpmTest, OmvandlingarOchAndelarRäknasOmExakt) {
    // Maps a unit to the one a million times smaller. Lookups use at(), so a unit outside the
    // table throws instead of passing unnoticed.
    const std::map<QString, QString> liten = {{"km", "mm"}, {"kg", "mg"}, {"meter", kMy + "m"},
                                              {"liter", kMy + "l (mikroliter)"}, {"gram", kMy + "g"}};
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p2 = GenereraMedFrö(kPpm, 2, frö);
        const long long n2 = H(Fånga(p2.Uppgiftstext, "^Skriv #(\\d) ppm # i decimalform\\. $")[1]);
        EXPECT_EQ(p2.Svarstext, Txt("ÓSvar:Ò #Ó", n2, " ppm# = 0,00000", n2, "Ò ", QChar(10)));

        const auto& p3 = GenereraMedFrö(kPpm, 3, frö);
        const QString x3 = Fånga(p3.Uppgiftstext, "^Omvandla (0,00000\\d) till ppmform\\. $")[1];
        EXPECT_EQ(p3.Svarstext, Txt("ÓSvar:Ò #Ó", x3, " = ", Enheter(x3, 6), " ppmÒ#", QChar(10)));

        const auto& p4 = GenereraMedFrö(kPpm, 4, frö);
        const QString x4 = Fånga(p4.Uppgiftstext, "^Omvandla (0,0000\\d\\d\\d) till ppmform\\. $")[1];
        // Seven decimals here, so the unit is a ten-millionth and the last digit is a tenth of a
        // ppm: 0,0000123 gives 123, written 12,3. Below 10 the integer part has to be written as
        // 0, so 4 gives 0,4.
        const long long n4 = Enheter(x4, 7);
        EXPECT_NE(n4 % 10, 0) << x4.toStdString();
        const QString p = n4 >= 10 ? Txt(n4 / 10, ",", n4 % 10) : Txt("0,", n4);
        EXPECT_EQ(p4.Svarstext, Txt("ÓSvar:Ò #Ó", x4, " = ", p, " ppmÒ#", QChar(10)));

        const auto& p5 = GenereraMedFrö(kPpm, 5, frö);
        const auto c5 = Fånga(p5.Uppgiftstext, "^Beräkna #(\\d+) ppm# av #(\\d+) (\\w+)\\.# $");
        const long long d5 = H(c5[1]), f5 = H(c5[2]);
        // The amount stands twice, in the question's unit and in the small one. Both must give ppm
        // times whole, as one ppm of a unit is one small unit. Bold closes before a square bracket
        // but after a round one, hence the two endings in the pattern.
        const auto s5 = Fånga(p5.Svarstext, "^ÓSvar:Ò #Ó([\\d,]+) (\\w+)# #([\\[(]) = (\\d+) (.+)(Ò\\]|\\)Ò)# \\n$");
        EXPECT_EQ(Enheter(s5[1], 6), d5 * f5);
        EXPECT_EQ(H(s5[4]), d5 * f5);
        EXPECT_EQ(s5[5], liten.at(c5[3]));
        // The small unit for liter carries a parenthesis of its own, so that case has square
        // brackets around it.
        EXPECT_EQ(s5[3] == "[", c5[3] == "liter");

        for (int typ : {6, 7}) {
            const auto& q = GenereraMedFrö(kPpm, typ, frö * 13 + typ);
            const auto c = Fånga(q.Uppgiftstext, "^Hur många ppm är #([\\d,]+) (.+)# av #(\\d+) (\\w+)\\?# $");
            const long long f = H(c[3]);
            // In type 7 the part is already given in the small unit, thus in whole millionths. In
            // type 6 it shares the whole's unit: 0,00006 kg gives 60, and 60 / 5 = 12 ppm.
            const long long del = typ == 7 ? H(c[1]) : Enheter(c[1], 6);
            EXPECT_EQ(c[2], typ == 7 ? liten.at(c[4]) : c[4]);
            ASSERT_EQ(del % f, 0);
            const long long d = del / f;
            EXPECT_NE(d, 10);
            EXPECT_NE(f, 10);
            EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #Ó", d, typ == 7 ? " ppm Ò#" : " ppmÒ#", QChar(10)));
            EXPECT_TRUE(q.Lösningstext.endsWith(Txt(" = ", d, typ == 7 ? " ppm# " : " ppm #", NyRad(), q.Svarstext)));
        }
    }
}

TEST_F(PpmTest, RäknadeExempel) {
    // The draws pick kg, 12 ppm and a whole of 5, so the part shown is 12 · 5 = 60 millionths of a
    // kilogram.
    const auto& p6 = GenereraMed(kPpm, 6, {Drag(2, 1, 5), Drag(12, 2, 19), Drag(5, 2, 19)});
    EXPECT_EQ(p6.Uppgiftstext, QStringLiteral("Hur många ppm är #0,00006 kg# av #5 kg?# "));
    EXPECT_EQ(p6.Lösningstext, Txt("(´´Delen dividerad med hela´´) \n#0,00006 / 5 = 0,000012# \n#0,000012 = 12 ppm #",
                                   NyRad(), "ÓSvar:Ò #Ó12 ppmÒ#\n"));
    const auto& p5 = GenereraMed(kPpm, 5, {Drag(4, 1, 5), Drag(3, 2, 19), Drag(2, 2, 19)});
    // Bold ends before the closing bracket: after it, the switch would be
    // printed as the evaluation bracket's limit.
    EXPECT_EQ(p5.Svarstext, Txt("ÓSvar:Ò #Ó0,000006 liter# #[ = 6 ", kMy, "l (mikroliter)Ò]# \n"));
    const auto& p2 = GenereraMed(kPpm, 2, {Drag(3, 2, 9)});
    EXPECT_TRUE(p2.Lösningstext.endsWith(Txt("(Tre ppm betyder tre milliondelar. ", NyRad(), "´´Flytta kommat sex steg´´.) ")));
    const auto& p1 = GenereraMed(kPpm, 1, {Drag(1, 1, 2)});
    EXPECT_EQ(p1.Lösningstext, p1.Svarstext);
}

TEST_F(PpmTest, LånadeOchTommaUppgifter) {
    KörUppgift(kPpm, 8, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Simhallen: Vem vann verkligen?  "));
    frmppm g;
    Byte nr = 2;
    g.Nr8(nr, true);
    EXPECT_EQ(Plats(2).Uppgiftsrubrik, QStringLiteral("Hur många malmlass ger en guldtacka?  "));
    Plats(3).MiniräknareTillåten = true;
    Plats(3).Svarstext = "kvar";
    Byte tre = 3;
    // Called directly, Nr9 sets the version and empties the heading and the question, but the
    // calculator permission and the answer set just above must survive. Through KörUppgift, number
    // 9 leaves the slot as it was, like number 0 in the loop below.
    g.Nr9(tre, false);
    EXPECT_EQ(Plats(3).UppgiftVersion, 70);
    EXPECT_TRUE(Plats(3).Uppgiftsrubrik.isEmpty());
    EXPECT_TRUE(Plats(3).Uppgiftstext.isEmpty());
    EXPECT_TRUE(Plats(3).MiniräknareTillåten);
    EXPECT_EQ(Plats(3).Svarstext, QStringLiteral("kvar"));
    Plats(1).Uppgiftstext = "orörd";
    for (int n : {0, 9}) {
        KörUppgift(kPpm, static_cast<Byte>(n), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

}  // namespace
}  // namespace zok::test
