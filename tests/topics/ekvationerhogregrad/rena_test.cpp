// Topic 11, pure cubics (1-4): the answers recomputed from the question's
// numbers, the set of right sides the cube-root draw keeps, the routing.

#include "topics/ekvationerhogregrad/ekvationerhogregrad.h"

#include "../algebrautanexponenter/algebra_fixtur.h"

#include "core/dispatcher.h"

#include <cmath>
#include <set>

namespace zok::test {

namespace {

class EkvationerHögreGrad : public Momentfixtur {
protected:
    static constexpr int kMoment = 11;
    // The base class must be named here: this two-argument function hides the inherited one, so an
    // unqualified call with three arguments would not compile.
    Uppgiftsplats& GenereraMedFrö(int typ, int frö) { return Momentfixtur::GenereraMedFrö(kMoment, typ, frö); }
    Uppgiftsplats& Generera(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
};

// Keeps the number as an exact fraction, so that equalities below need no tolerance; unreadable
// text records a failure and gives the default fraction.
Bråktal Tal(const QString& t) {
    const auto v = LäsDecimalBråk(t);
    EXPECT_TRUE(v) << t.toStdString();
    return v.value_or(Bråktal{});
}
double D(Bråktal b) { return static_cast<double>(b.t) / static_cast<double>(b.n); }

}  // namespace

TEST_F(EkvationerHögreGrad, RenaTredjegradareSvar) {
    for (int frö = 1; frö <= 200; ++frö) {
        const Uppgiftsplats& u1 = GenereraMedFrö(1, frö);
        const long long c = H(Fånga(u1.Uppgiftstext, "\\^3» = (\\d+)#")[1]);
        const long long r = H(Fånga(u1.Svarstext, " = (\\d+)Ò")[1]);
        // Cubing the answer in integers avoids a floating-point cube root and demands an exact
        // whole root.
        EXPECT_EQ(r * r * r, c);
        for (int typ = 2; typ <= 4; ++typ) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = std::to_string(typ) + " frö " + std::to_string(frö);
            // The index 3 is matched literally before the capture, so ®312,5¤ yields the radicand
            // 12,5 and not 312,5.
            const QStringList s = Fånga(u.Svarstext, "=  ®3([0-9,]+)¤#[\\s\\S]*Ã ([0-9]+,[0-9]{2})Ò#");
            const Bråktal a = Tal(s[1]);
            // Half a unit of the second decimal is allowed: the cube root of 12,5 is about 2,3208
            // and is shown as 2,32.
            EXPECT_NEAR(D(Tal(s[2])), std::cbrt(D(a)), 0.005 + 1e-9) << vem;
            if (typ == 2) {
                EXPECT_EQ(Tal(Fånga(u.Uppgiftstext, "\\^3» = ([0-9,]+)#")[1]), a) << vem;
                continue;
            }
            // k·L³ = b with b = a·k exactly, and b with one decimal at most.
            const QStringList e = Fånga(u.Lösningstext, "\\(dvs (\\d+)\\)[\\s\\S]*#[xyz]\\^3» = ([0-9,]+)# ");
            EXPECT_EQ(Tal(e[2]), a) << vem;
            // In type 4 the constant may stand before or after the cubic term, so the pattern has
            // two alternative groups. The one that did not take part is empty; dropping the full
            // match and joining the rest leaves the number that was found.
            const QString b = Fånga(u.Uppgiftstext, typ == 3 ? "#\\d+[xyz]\\^3» = ([0-9,]+)#"
                                                             : "(?:= |# )(\\d+(?:,\\d)?) - \\d+[xyz]|  - (\\d+(?:,\\d)?)")
                                  .mid(1)
                                  .join(QString());
            // Compared as fractions, so a rounded b would fail: 34,3·3 must be exactly 102,9.
            EXPECT_EQ(Tal(b), a * (Bråktal{H(e[1]), 1})) << vem << " " << u.Uppgiftstext.toStdString();
        }
    }
}

// The right sides the draw keeps: 442 values from 11,6 to 98,5, 12,5 in and
// 12,7, 27 and 64 out.
TEST_F(EkvationerHögreGrad, KubrotsdragetsVärden) {
    std::set<long long> tiondelar;
    for (int frö = 1; frö <= 12000; ++frö) {
        const Bråktal a = Tal(Fånga(GenereraMedFrö(2, frö).Uppgiftstext, "\\^3» = ([0-9,]+)#")[1]);
        // Tenths as integers make exact set keys, whatever form the fraction has: both 25/2 and
        // 125/10 give 125.
        tiondelar.insert(a.t * 10 / a.n);
    }
    // The exact size fails both if the draw lets in an extra value and if the seeds no longer
    // reach one of the expected values.
    EXPECT_EQ(tiondelar.size(), 442u);
    EXPECT_EQ(*tiondelar.begin(), 116);
    EXPECT_EQ(*tiondelar.rbegin(), 985);
    EXPECT_TRUE(tiondelar.count(125));
    EXPECT_FALSE(tiondelar.count(127));
    EXPECT_FALSE(tiondelar.count(270));
    EXPECT_FALSE(tiondelar.count(640));
}

TEST_F(EkvationerHögreGrad, FallOchDispatcher) {
    // 4: y, a 34,3, k 3, arrangement 4.
    const auto& u = Generera(4, {Bokstavsdrag('y', 'x', 'z'), (343 - 111 + 0.5) / 879, Drag(3, 3, 17), Drag(4, 1, 4)});
    // The raw draw aims at the middle of step 232 out of 879, counted from 111 tenths, so rounding
    // cannot tip it into a neighbour: 343 tenths, and 34,3·3 = 102,9.
    EXPECT_TRUE(u.Uppgiftstext.contains(QString::fromUtf8("# 102,9 - 3y^3» = 0 # "))) << u.Uppgiftstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8(" #-3y^3» = -102,9# "))) << u.Lösningstext.toStdString();
    EXPECT_TRUE(u.Lösningstext.contains(QString::fromUtf8("#(dvs 3)]#")));
    EXPECT_TRUE(u.Svarstext.contains(QString::fromUtf8("#y Ã 3,25Ò#")));
    // 3: a 12,5, k 12 writes b as 150.
    const auto& v = Generera(3, {Bokstavsdrag('x', 'x', 'z'), (125 - 111 + 0.5) / 879, Drag(12, 3, 17)});
    EXPECT_TRUE(v.Uppgiftstext.contains(QString::fromUtf8("#12x^3» = 150#"))) << v.Uppgiftstext.toStdString();
    EXPECT_TRUE(v.Svarstext.startsWith(QString::fromUtf8("ÓSvar:Ò #Óx =  ®312,5¤#  \n#x Ã 2,32Ò# \n")));
    // Numbers outside 1-16 leave the slot alone; a figure letter generates.
    Plats(1).Uppgiftstext = QStringLiteral("orörd");
    // 0 and 17 lie just outside each end of the valid range; the marker text set above shows
    // whether anything was written.
    for (int nr : {0, 17}) {
        KörUppgift(kMoment, static_cast<Byte>(nr), 1, false);
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("orörd")) << nr;
    }
    // The slot still holds the marker text here, so the new opening words prove that this call
    // generated a question.
    KörUppgift(kMoment, 3, 1, false, QStringLiteral("f"));
    EXPECT_TRUE(Plats(1).Uppgiftstext.startsWith(QStringLiteral("Ge en lösning")));
}

}  // namespace zok::test
