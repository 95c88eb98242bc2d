// Topic 11, powers (11-13): the exact answer d^(1/n) from the question, the
// approximation recomputed, 13's r = B/A, and the contents-mode titles.

#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

#include "../algebrautanexponenter/algebra_fixtur.h"

#include <cmath>

namespace zok::test {

namespace {

class Potenser : public Momentfixtur {
protected:
    Uppgiftsplats& MedFrö(int typ, int frö) { return GenereraMedFrö(11, typ, frö); }
};

// An unreadable number records a failure that shows the offending text and yields 0.0, so the
// caller carries on instead of stopping.
double D(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    EXPECT_TRUE(v) << t.toStdString();
    return v ? static_cast<double>(v->t) / static_cast<double>(v->n) : 0.0;
}

}  // namespace

TEST_F(Potenser, SvarenUrFrågan) {
    for (int frö = 1; frö <= 200; ++frö) {
        for (int typ : {11, 12}) {
            const Uppgiftsplats& u = MedFrö(typ, frö);
            const QStringList q = Fånga(u.Uppgiftstext, " # [xyz]\\^(\\d)» = (\\d+) # ");
            const QStringList s = Fånga(u.Svarstext, "[xyz] = (\\d+)\\^1/(\\d)» # ");
            // The question writes exponent then right side, the answer base then root index, so
            // the captures cross: x^7 = 5000 must give 5000^1/7.
            EXPECT_EQ(s[1], q[2]);
            EXPECT_EQ(s[2], q[1]);
            const int n = static_cast<int>(H(q[1]));
            // Comparing two booleans tests both directions: the word must appear for odd n and be
            // absent for even n.
            EXPECT_EQ(u.Lösningstext.contains(QStringLiteral("INTE")), n % 2 == 1);
            if (typ == 12) {
                // The tolerance is half a unit of the third decimal, plus a sliver for
                // floating-point error.
                EXPECT_NEAR(D(Fånga(u.Svarstext, "Ã (\\d+,\\d{3})Ò")[1]), std::pow(D(q[2]), 1.0 / n), 0.0005 + 1e-9);
            }
        }
        const Uppgiftsplats& u = MedFrö(13, frö);
        const QStringList q = Fånga(u.Uppgiftstext, "#(\\d+)·[xyz]\\^ (\\d)» = (\\d+)# ");
        const double A = D(q[1]), B = D(q[3]);
        const int n = static_cast<int>(H(q[2]));
        // The root index is captured as exactly one digit because it stands directly against the
        // radicand: ®71,25 reads as index 7 and radicand 1,25.
        const QStringList s = Fånga(u.Svarstext, "= ([0-9,]+)\\^1/(\\d)»# # \\([xyz] =  ®(\\d)([0-9,]+)¤\\)[\\s\\S]*Ã (\\d+,\\d{3})#");
        const double r = D(s[1]);
        // Multiplying back shows that the quotient is written out in full and not rounded, as in
        // 1,25·4000 = 5000.
        EXPECT_NEAR(r * A, B, 1e-6) << u.Uppgiftstext.toStdString();
        EXPECT_EQ(H(s[2]), n);
        EXPECT_EQ(H(s[3]), n);
        EXPECT_EQ(s[4], s[1]);
        EXPECT_NEAR(D(s[5]), std::pow(r, 1.0 / n), 0.0005 + 1e-9);
    }
}

TEST_F(Potenser, ListrubrikerOchFall) {
    Flaggor().KortBeskrivning = true;
    GenereraMed(11, 13, {});
    EXPECT_EQ(Plats(1).Uppgiftsrubrik, QString::fromUtf8("Lös ekv  4000·x^7» = 5000 "));
    EXPECT_TRUE(Plats(1).Uppgiftstext.contains(QString::fromUtf8("x^7» = 5000"))) << Plats(1).Uppgiftstext.toStdString();
    Flaggor().KortBeskrivning = false;
    // 13 with x, A 4000, r 1,25, n 7.
    const auto& u = GenereraMed(11, 13, {Bokstavsdrag('x', 'x', 'z'), Drag(40, 11, 99), Drag(125, 102, 175), Drag(7, 3, 9)});
    // The draws 40 and 125 stand for A = 4000 and r = 1,25; 1,25^(1/7) is about 1,0324, hence
    // 1,032.
    EXPECT_EQ(u.Svarstext, QString::fromUtf8("ÓSvar: Ó#Óx = 1,25^1/7»# # (x =  ®71,25¤)Ò#  \n #Óx Ã 1,032#Ò  \n"));
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("#x^7» = ß5000÷ 4000¶# ")));
}

}  // namespace zok::test
