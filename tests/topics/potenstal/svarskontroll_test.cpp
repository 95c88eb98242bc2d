// The answers of topic 56 checked against the mathematics, independently of
// the generator: values of powers computed from the base and exponent read
// back from the question (a minus sign before a power applies after it), and
// the exponent of every answer in power form computed by the law.

#include "potenstal_fixtur.h"

#include "../talallmant/talallmant_fixtur.h"

#include <map>

namespace zok::test {
namespace {

constexpr int kFrön = 200;

long long Tal(const QString& s) { return s.trimmed().toLongLong(); }

class PotenstalSvar : public Potenstal {};

TEST_F(PotenstalSvar, VärdenUrBasOchExponent) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto vem = [&](int typ) { return "typ " + std::to_string(typ) + " frö " + std::to_string(frö); };

        const Uppgiftsplats& p2 = GenereraMedFrö(2, frö);
        const Pot q2 = Potenser(p2.Uppgiftstext).at(0);
        EXPECT_EQ(Tal(Fånga(p2.Svarstext, "Värdet är Ó(\\d+)Ò")[1]), Upph(q2.b, q2.e)) << vem(2);

        const Uppgiftsplats& p7 = GenereraMedFrö(7, frö);
        const QStringList q7 = Fånga(p7.Uppgiftstext, "# \\(-(\\d)\\)\\^(\\d)» # ");
        EXPECT_EQ(Tal(Fånga(p7.Svarstext, "ÓSvar: (-?\\d+)Ò")[1]), Upph(-Tal(q7[1]), Tal(q7[2]))) << vem(7);

        // A: the negative base in brackets; B: the minus sign before the power.
        const Uppgiftsplats& p8 = GenereraMedFrö(8, frö);
        const QStringList a8 = Fånga(p8.Uppgiftstext, "A/ Beräkna värdet av # \\(-(\\d)\\)\\^(\\d)» # ");
        const QStringList b8 = Fånga(p8.Uppgiftstext, "B/ Beräkna värdet av  #- (\\d)\\^(\\d)» # ");
        EXPECT_EQ(Tal(Fånga(p8.Svarstext, "ÓA/ (-?\\d+)Ò")[1]), Upph(-Tal(a8[1]), Tal(a8[2]))) << vem(8);
        const QStringList svarB = Fånga(p8.Svarstext, "ÓB/ (-?) ?(\\d+)Ò");
        EXPECT_EQ((svarB[1].isEmpty() ? 1 : -1) * Tal(svarB[2]), -Upph(Tal(b8[1]), Tal(b8[2]))) << vem(8);

        const Uppgiftsplats& p9 = GenereraMedFrö(9, frö);
        const QStringList q9 = Fånga(p9.Uppgiftstext, "Skriv talet (\\d+) i potensform med talet (\\d+) som bas");
        const Pot s9 = Potenser(p9.Svarstext).at(0);
        EXPECT_EQ(s9.b, Tal(q9[2])) << vem(9);
        EXPECT_EQ(Upph(s9.b, s9.e), Tal(q9[1])) << vem(9);

        const Uppgiftsplats& p10 = GenereraMedFrö(10, frö);
        const Pot q10 = Potenser(p10.Uppgiftstext).at(0);
        EXPECT_EQ(q10.e, 1);
        EXPECT_EQ(Tal(Fånga(p10.Svarstext, "= Ó(\\d+)Ò#")[1]), Upph(q10.b, q10.e)) << vem(10);

        const Uppgiftsplats& p15 = GenereraMedFrö(15, frö);
        const auto q15 = Potenser(p15.Uppgiftstext);
        ASSERT_EQ(q15.size(), 2u);
        EXPECT_EQ(Tal(Fånga(p15.Svarstext, "ÓSvar: (\\d+)Ò")[1]), Upph(q15[0].b, q15[0].e) * Upph(q15[1].b, q15[1].e))
            << vem(15);

        const Uppgiftsplats& p23 = GenereraMedFrö(23, frö);
        const auto q23 = Potenser(p23.Uppgiftstext);
        ASSERT_EQ(q23.size(), 2u);
        const bool plus = p23.Uppgiftstext.startsWith(QStringLiteral("Addera"));
        const long long M = Upph(q23[0].b, q23[0].e), N = Upph(q23[1].b, q23[1].e);
        EXPECT_EQ(Tal(Fånga(p23.Svarstext, "ÓSvar: (\\d+)Ò")[1]), plus ? M + N : M - N) << vem(23);
    }
}

// Types 29-31: the numerator over 10^100 is 10^(E-100) plus or minus c.
TEST_F(PotenstalSvar, TiopotenserMedStoraExponenter) {
    for (int typ = 29; typ <= 31; ++typ)
        for (int frö = 1; frö <= kFrön; ++frö) {
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QString bråk = Fånga(p.Uppgiftstext, "#(ß.*¶)# ")[1];
            const QStringList t = Fånga(bråk, "ß(?:(\\d+) ?· ?)?10\\^(\\d+)» ([+-]) (?:(\\d+)·)?10\\^(\\d+)» ÷ 10\\^100»¶");
            const long long c1 = t[1].isEmpty() ? 1 : Tal(t[1]), c2 = t[4].isEmpty() ? 1 : Tal(t[4]);
            const long long v1 = c1 * Upph(10, Tal(t[2]) - 100), v2 = c2 * Upph(10, Tal(t[5]) - 100);
            const long long R = t[3] == QStringLiteral("+") ? v1 + v2 : v1 - v2;
            const QString svar = Fånga(p.Svarstext, "ÓSvar: (.*)Ò ")[1];
            if (typ == 30) {
                const QStringList g = Fånga(svar, "#(\\d),(\\d+)·10\\^(\\d)»#");
                const auto mantissa = LäsDecimalBråk(g[1] + QStringLiteral(",") + g[2]);
                ASSERT_TRUE(mantissa);
                const Bråktal värde = *mantissa * Bråktal{Upph(10, Tal(g[3])), 1};
                EXPECT_EQ(värde, (Bråktal{R, 1})) << vem << ": " << svar.toStdString();
            } else {
                EXPECT_EQ(Tal(svar), R) << vem;
            }
        }
}

// The exponent of each answer in power form, by the laws.
TEST_F(PotenstalSvar, ExponenternaEnligtLagarna) {
    const std::map<QString, std::pair<int, bool>> ord{
        {QString::fromUtf8(" dubbelt så stort som "), {2, true}},  {QString::fromUtf8(" hälften så stort som "), {2, false}},
        {QString::fromUtf8(" tre gånger så stort som "), {3, true}}, {QString::fromUtf8(" en tredjedel av  "), {3, false}},
        {QString::fromUtf8(" fyra gånger så stort som "), {4, true}}, {QString::fromUtf8(" en fjärdedel av "), {4, false}},
        {QString::fromUtf8(" fem gånger så stort som "), {5, true}}, {QString::fromUtf8(" en femtedel av "), {5, false}},
        {QString::fromUtf8(" sex gånger så stort som "), {6, true}}, {QString::fromUtf8(" en sjättedel av "), {6, false}}};
    for (int frö = 1; frö <= kFrön; ++frö) {
        const auto svarspotens = [&](int typ, const QString& text) {
            const auto s = Potenser(text);
            EXPECT_FALSE(s.empty()) << "typ " << typ << ": " << text.toStdString();
            return s.empty() ? Pot{0, 0} : s.back();
        };
        // Products: every factor's exponent (1 where none is written) added.
        for (int typ : {12, 13, 14}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QString produkt = Fånga(p.Uppgiftstext, "#([^#]*·[^#]*)#")[1];
            long long b = 0, e = 0;
            for (QString f : produkt.split(QString::fromUtf8("·"))) {
                f = f.trimmed();
                const auto pot = Potenser(f);
                b = pot.empty() ? Tal(f) : pot[0].b;
                e += pot.empty() ? 1 : pot[0].e;
            }
            EXPECT_EQ(svarspotens(typ, p.Svarstext), (Pot{b, e})) << "typ " << typ << ": " << produkt.toStdString();
        }
        // Quotients: numerator exponent minus denominator exponent.
        for (int typ : {17, 18}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "Dividera #(\\d+)\\^(\\d+)» / (\\d+)(?:\\^(\\d+)»)?# ");
            const long long n = q[4].isEmpty() ? 1 : Tal(q[4]);
            EXPECT_EQ(Tal(q[1]), Tal(q[3]));
            EXPECT_EQ(svarspotens(typ, p.Svarstext), (Pot{Tal(q[1]), Tal(q[2]) - n})) << "typ " << typ;
        }
        // Type 19: the phrase's factor is the base; larger adds one, smaller takes one.
        const Uppgiftsplats& p19 = GenereraMedFrö(19, frö);
        const QStringList q19 = Fånga(p19.Uppgiftstext, "Vilket tal är (.*) talet (\\d+)\\^(\\d+)»\\? ");
        const auto fras = ord.find(q19[1]);
        ASSERT_NE(fras, ord.end()) << q19[1].toStdString();
        EXPECT_EQ(fras->second.first, Tal(q19[2]));
        EXPECT_EQ(svarspotens(19, p19.Svarstext), (Pot{Tal(q19[2]), Tal(q19[3]) + (fras->second.second ? 1 : -1)}));
        // Types 21 and 22: b^-d is 1 over b^d.
        const Uppgiftsplats& p21 = GenereraMedFrö(21, frö);
        const Pot q21 = Potenser(p21.Uppgiftstext).at(0);
        EXPECT_LT(q21.e, 0);
        EXPECT_TRUE(p21.Svarstext.contains(Txt("ß1÷", q21.b, "^", -q21.e, "»¶"))) << p21.Svarstext.toStdString();
        const Uppgiftsplats& p22 = GenereraMedFrö(22, frö);
        const Pot q22 = Potenser(Fånga(p22.Uppgiftstext, "#ß1÷(.*)¶#")[1]).at(0);
        EXPECT_EQ(svarspotens(22, p22.Svarstext), (Pot{q22.b, -q22.e}));
        // Types 27 and 28: (b^m)^n is b^(m·n), signs included.
        for (int typ : {27, 28}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "#\\((\\d+)\\^(-?\\d+)»\\)\\^(-?\\d+)»# ");
            EXPECT_EQ(svarspotens(typ, p.Svarstext), (Pot{Tal(q[1]), Tal(q[2]) * Tal(q[3])})) << "typ " << typ;
            if (typ == 28) { EXPECT_TRUE(Tal(q[2]) < 0 || Tal(q[3]) < 0); }
        }
        // Types 11 and 16: the result in the question and the factors written out.
        const Uppgiftsplats& p11 = GenereraMedFrö(11, frö);
        const auto q11 = Potenser(p11.Uppgiftstext);
        const long long summa = q11[0].e + q11[1].e;
        EXPECT_EQ(q11.back(), (Pot{q11[0].b, summa}));
        const QStringList faktorer = Fånga(p11.Svarstext, "#([0-9·]+)  ·  ([0-9·]+) = ");
        EXPECT_EQ(faktorer[1].count(QString::fromUtf8("·")) + faktorer[2].count(QString::fromUtf8("·")) + 2, summa);
        EXPECT_EQ(LäsTalord(Fånga(p11.Svarstext, " dvs ([a-zåäö]+) st ")[1]), summa);
        const Uppgiftsplats& p16 = GenereraMedFrö(16, frö);
        const QStringList q16 = Fånga(p16.Uppgiftstext, "#(\\d)\\^(\\d)» / (\\d)\\^(\\d)»#");
        EXPECT_EQ(svarspotens(16, p16.Svarstext), (Pot{Tal(q16[1]), Tal(q16[2]) - Tal(q16[4])}));
        // Type 20: the example's exponents give the negative exponent.
        const Uppgiftsplats& p20 = GenereraMedFrö(20, frö);
        const Pot q20 = Potenser(p20.Uppgiftstext).at(0);
        const QStringList ex = Fånga(p20.Svarstext, "uttrycket #ß(\\d)\\^(\\d)»÷(\\d)\\^(\\d)»¶#");
        EXPECT_EQ(q20, (Pot{Tal(ex[1]), Tal(ex[2]) - Tal(ex[4])}));
        EXPECT_TRUE(p20.Svarstext.contains(Txt("#Óß1÷", q20.b, "^", -q20.e, "»¶Ò# ")));
    }
}

// Types 25 and 26: the law's result from the two powers of the question, in
// the rule row and at the end of the confirmation.
TEST_F(PotenstalSvar, RegelnsSvarBekräftas) {
    for (int typ : {25, 26})
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const auto q = Potenser(p.Uppgiftstext.split(QLatin1Char('\n')).at(1));
            ASSERT_EQ(q.size(), 2u);
            EXPECT_TRUE(q[0].e < 0 || q[1].e < 0);
            const long long s = typ == 25 ? q[0].e + q[1].e : q[0].e - q[1].e;
            const QString fet = s > 0 ? Txt("Ó", q[0].b, "^", s, "»Ò") : Txt("Óß1÷", q[0].b, "^", -s, "»¶Ò");
            const QString regelrad = p.Uppgiftstext.split(QLatin1Char('\n')).at(3);
            EXPECT_TRUE(regelrad.contains(fet)) << "typ " << typ << ": " << regelrad.toStdString();
            // The confirmation ends with the same result (bold marks may stand inside the fraction).
            QString utanFet = p.Svarstext;
            utanFet.remove(QRegularExpression(QString::fromUtf8("[ÓÒ]")));
            const QString resultat = s > 0 ? Txt(q[0].b, "^", s, "»#") : Txt("ß1÷", q[0].b, "^", -s, "»¶#");
            const qsizetype var = utanFet.lastIndexOf(resultat);
            EXPECT_GE(var, 0) << "typ " << typ << ": " << p.Svarstext.toStdString();
            EXPECT_TRUE(Potenser(utanFet.mid(var + resultat.size())).empty()) << p.Svarstext.toStdString();
            EXPECT_EQ(p.Svarstext, p.Lösningstext);
        }
}

// What no answer check sees: the draws of the quotient types 16 and 17 keep
// the answer's exponent at least 2 (the denominator's at most m - 2), the
// base 2..9 without 8 and neither exponent equal to the base; the answer
// m - n agrees with any exponents, so only the drawn numbers show it.
TEST_F(PotenstalSvar, KvotensExponentMinstTvå) {
    for (int typ : {16, 17})
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const QStringList q = Fånga(p.Uppgiftstext, "#(\\d+)\\^(\\d+)» / (\\d+)\\^(\\d+)»#");
            const long long b = Tal(q[1]), m = Tal(q[2]), n = Tal(q[4]);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            EXPECT_EQ(Tal(q[3]), b) << vem;
            EXPECT_TRUE(b >= 2 && b <= 9 && b != 8) << vem << ": " << b;
            EXPECT_TRUE(typ == 16 ? m >= 5 && m <= 7 : m >= 6 && m <= 15) << vem << ": " << m;
            EXPECT_TRUE(n >= 2 && m - n >= 2) << vem << ": " << m << " " << n;
            EXPECT_TRUE(m != b && n != b) << vem;
        }
}

}  // namespace
}  // namespace zok::test
