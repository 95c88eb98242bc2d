// Per mille: every conversion and share read back from the question and
// checked in whole thousandths (ten-thousandths for type 5), worked cases,
// and the two exercises lent by the mixed-units topic.

#include "../momentfixtur.h"

#include "core/txt.h"
#include "topics/promille/promille.h"

namespace zok::test {
namespace {

// Generates exercises of topic 48, captures the numbers from the printed question, works out the
// answer in integers and compares it with the printed answer or solution. Decimals become whole
// numbers of a small unit first, so no comparison depends on floating-point rounding. The seeded
// test checks rules over many draws, the worked cases pin exact wording, and the last test covers
// routing, slots and the short list row.
constexpr int kPromille = 48;
const QString kTecken = QString(QChar(0x2030));

class PromilleTest : public Momentfixtur {};

// A decimal text as a whole number of 10^-d; fails on more decimals.
long long Enheter(const QString& s, int d) {
    // Works on the digits, not on a double: "0,06" with d = 3 gives "0" and "060", thus 0 · 1000 +
    // 60 = 60. A text without a comma gets only zeros as decimals.
    const QString heltal = s.section(u',', 0, 0);
    QString dec = s.section(u',', 1);
    // EXPECT does not stop the function, so after a failure here the returned number has the wrong
    // scale.
    EXPECT_LE(dec.size(), d) << s.toStdString();
    while (dec.size() < d) dec += u'0';
    long long p = 1;
    for (int i = 0; i < d; ++i) p *= 10;
    return heltal.toLongLong() * p + dec.toLongLong();
}

TEST_F(PromilleTest, OmvandlingarOchAndelarRäknasOmExakt) {
    const QString t = kTecken;
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p3 = GenereraMedFrö(kPromille, 3, frö);
        // The byte array behind constData() lives only to the end of this statement, so the
        // pattern must be built inside the call. Index 1 is the first bracketed group.
        const long long n3 = H(Fånga(p3.Uppgiftstext, QStringLiteral("^Skriv #(\\d) %1# i decimalform\\. $").arg(t).toUtf8().constData())[1]);
        EXPECT_EQ(p3.Svarstext, Txt("ÓSvar:Ò #", n3, " ", t, "# = Ó0,00", n3, "Ò ", QChar(10)));

        const auto& p4 = GenereraMedFrö(kPromille, 4, frö);
        const QString x4 = Fånga(p4.Uppgiftstext, "^Omvandla (0,00\\d) till promilleform\\. $")[1];
        EXPECT_EQ(p4.Svarstext, Txt("ÓSvar:Ò #", x4, " = Ó", Enheter(x4, 3), " ", t, "Ò#", QChar(10)));

        const auto& p5 = GenereraMedFrö(kPromille, 5, frö);
        const QString x5 = Fånga(p5.Uppgiftstext, "^Omvandla (0,0\\d\\d\\d) till promilleform\\. $")[1];
        const long long n5 = Enheter(x5, 4);
        EXPECT_NE(n5 % 10, 0) << x5.toStdString();
        EXPECT_TRUE(n5 >= 2 && n5 <= 255);
        // n5 counts tenths of a per mille: 0,0125 gives 125 and "12,5", while 0,0007 gives 7 and
        // needs the leading "0,".
        const QString p = n5 >= 10 ? Txt(n5 / 10, ",", n5 % 10) : Txt("0,", n5);
        EXPECT_EQ(p5.Svarstext, Txt("ÓSvar:Ò #", x5, " = Ó", p, " ", t, "Ò#", QChar(10)));

        for (int typ : {6, 7}) {
            const auto& q = GenereraMedFrö(kPromille, typ, frö * 7 + typ);
            const auto c = Fånga(q.Uppgiftstext, QStringLiteral("^Beräkna #(\\d+) %1# av #(\\d+) (\\w+)\\.# $").arg(t).toUtf8().constData());
            const long long d = H(c[1]), f = H(c[2]);
            EXPECT_NE(d, 10);
            const auto s = Fånga(q.Svarstext, "^ÓSvar:Ò #Ó([\\d,]+) (\\w+)# #\\( = (\\d+) (\\w+)\\)Ò# \\n$");
            // d ‰ of f large units is d · f thousandths of that unit, which is also the count of
            // small units in the bracket. "81 km" reads as 81000, matching "81000 m".
            EXPECT_EQ(Enheter(s[1], 3), d * f) << typ;   // the part in thousandths of the large unit
            EXPECT_EQ(H(s[3]), d * f);
            EXPECT_EQ(s[2], c[3]);
            if (typ == 6) { EXPECT_TRUE(f >= 20 && f <= 9000); }
        }
        for (int typ : {8, 9}) {
            const auto& q = GenereraMedFrö(kPromille, typ, frö * 11 + typ);
            const auto c = Fånga(q.Uppgiftstext, "^Hur många promille är #([\\d,]+) (\\w+)# av #(\\d+) (\\w+)\\?# $");
            const long long f = H(c[3]);
            // Type 9 gives the part in the small unit already, as whole thousandths; type 8 gives
            // a decimal in the large unit. 0,06 kg becomes 60, and 60 / 5 = 12 ‰.
            const long long del = typ == 9 ? H(c[1]) : Enheter(c[1], 3);   // thousandths of the large unit
            // A remainder would mean that the share is not a whole per mille, and the division
            // below would hide it by truncating.
            ASSERT_EQ(del % f, 0);
            const long long d = del / f;
            EXPECT_NE(d, 10);
            EXPECT_NE(f, 10);
            EXPECT_EQ(q.Svarstext, Txt("ÓSvar:Ò #Ó", d, " ", t, "Ò#", QChar(10)));
            EXPECT_TRUE(q.Lösningstext.endsWith(Txt("= ", d, " ", t, typ == 9 ? "# " : "#", NyRad(), q.Svarstext)));
        }
    }
}

TEST_F(PromilleTest, RäknadeExempel) {
    const auto& p8 = GenereraMed(kPromille, 8, {Drag(2, 1, 5), Drag(12, 2, 19), Drag(5, 2, 19)});
    EXPECT_EQ(p8.Uppgiftstext, QStringLiteral("Hur många promille är #0,06 kg# av #5 kg?# "));
    EXPECT_EQ(p8.Lösningstext, Txt("(´´Delen dividerad med hela´´) \n#0,06 / 5 = 0,012# \n#0,012 = 12 ", kTecken, "#",
                                   NyRad(), "ÓSvar:Ò #Ó12 ", kTecken, "Ò#\n"));
    const auto& p9 = GenereraMed(kPromille, 9, {Drag(1, 1, 5), Drag(2, 2, 19), Drag(19, 2, 19)});
    EXPECT_TRUE(p9.Lösningstext.contains(QStringLiteral("#38 m = 0,038 km# \n")));
    const auto& p6 = GenereraMed(kPromille, 6, {Drag(1, 1, 5), Drag(9, 2, 9), Drag(9, 2, 9), Drag(3, 1, 3)});
    EXPECT_EQ(p6.Svarstext, QStringLiteral("ÓSvar:Ò #Ó81 km# #( = 81000 m)Ò# \n"));
    const auto& p3 = GenereraMed(kPromille, 3, {Drag(2, 2, 9)});
    EXPECT_TRUE(p3.Lösningstext.startsWith(QStringLiteral("(Två promille betyder två tusendelar.) ")));
    const auto& p1 = GenereraMed(kPromille, 1, {Drag(2, 1, 2)});
    EXPECT_EQ(p1.Lösningstext, Txt(p1.Svarstext, "(Även ´´ÓmilliÒ´´ betyder tusendel.)"));
}

TEST_F(PromilleTest, LånadeUppgifterOchListrader) {
    // Running number 10 and calling Nr10 directly must give two different exercises, so each is
    // written to its own slot and identified by title and version.
    KörUppgift(kPromille, 10, 1, true);
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QStringLiteral("Hur många malmlass ger en guldtacka?  "));
    EXPECT_EQ(Plats(1).UppgiftVersion, 181117);
    Byte nr = 2;
    frmPromille g;
    g.Nr10(nr, true);
    EXPECT_EQ(Plats(2).Uppgiftsrubrik, QStringLiteral("Lättöl, promille och rattfylla  "));
    EXPECT_EQ(Plats(2).UppgiftVersion, 181121);

    // The flag is set back right after the run, so that the runs below are not made with short
    // descriptions.
    Flaggor().KortBeskrivning = true;
    KörUppgift(kPromille, 3, 7, false);
    Flaggor().KortBeskrivning = false;
    EXPECT_EQ(Plats(7).Uppgiftstext, QStringLiteral("#7. 2 promille till decimalform # "));
    // A marker text shows whether the slot was touched: numbers 0 and 11 must leave it as it is.
    Plats(1).Uppgiftstext = "orörd";
    for (int n : {0, 11}) {
        KörUppgift(kPromille, static_cast<Byte>(n), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd"));
    }
}

}  // namespace
}  // namespace zok::test
