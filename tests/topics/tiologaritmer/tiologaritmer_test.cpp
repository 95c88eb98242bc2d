// Base-10 logarithms (topic 41): every answer recomputed from the numbers
// read back out of the question, with the C library's logarithm or exact
// fractions; the law rows against each other; the worked cases.

#include "../talallmant/talallmant_fixtur.h"

#include "core/generator.h"
#include "core/taltext.h"
#include "core/txt.h"

#include <cmath>
#include <set>

namespace zok::test::tiolog {
namespace {

// Sweeps types 1 to 24 over seeds and judges the numbers found in the texts in two ways. Where a
// logarithm or a difference of logarithms is whole, Exakt and Tiopot compare exact fractions;
// where a logarithm is rounded, NäraLg or a similar bound allows half a unit in the last place.
// Several tests also gather the drawn values in sets and compare them after the loop, so they rely
// on enough seeds to meet every value. The last test fixes the draws and pins texts at the edges
// of rounding, sign and trailing zeros.
constexpr int kLg = 41;

class TioLogaritmer : public Momentfixtur {};

// A decimal text with a comma as a double ("-1,362" -> -1.362).
double Värde(const QString& s) { return LäsTal(KommaTillpunkt(s)); }
// Used where a tolerance could hide an error. An unreadable text records a failure, and the test
// goes on with a default fraction.
Bråktal Exakt(const QString& s) {
    const auto v = LäsDecimalBråk(s);
    EXPECT_TRUE(v.has_value()) << s.toStdString();
    return v.value_or(Bråktal{});
}
// Built by repeated multiplication, so that no floating error enters: k = 3 gives 1000/1, k = -3
// gives 1/1000, and k = 0 runs neither loop.
Bråktal Tiopot(int k) {
    Bråktal r{1, 1};
    for (int i = 0; i < k; ++i) r.t *= 10;
    for (int i = 0; i > k; --i) r.n *= 10;
    return r;
}
// Counts the characters after the comma, trailing zeros included, so "1,380" has three decimals; a
// text without a comma has none.
int Decimaler(const QString& s) {
    const auto i = s.indexOf(u',');
    return i < 0 ? 0 : static_cast<int>(s.size() - i - 1);
}
// The text v rounded to d decimals shows lg x: within half a unit of the last place.
void NäraLg(const QString& v, double x, int d) {
    // The number of decimals is part of the answer: 1,38 fails where 1,380 is asked for, although
    // the value is the same.
    EXPECT_EQ(Decimaler(v), d) << v.toStdString();
    // With d = 3 the limit is 0,0005. For lg 23 = 1,36173 the text 1,362 is 0,00027 away and
    // passes. The small extra term keeps floating error from failing a value right at the limit.
    EXPECT_LE(std::fabs(Värde(v) - std::log10(x)), 0.5 * std::pow(10.0, -d) + 1e-12) << v.toStdString() << " lg " << x;
}

TEST_F(TioLogaritmer, DefinitionenSvarFrånFrågansTal) {
    for (int frö = 1; frö <= 300; ++frö) {
        for (int typ : {1, 2}) {
            const auto& p = GenereraMedFrö(kLg, typ, frö * 3 + typ);
            const QString x = Fånga(p.Uppgiftstext, "^Ange #lg ([\\d,]+) # $")[1];
            const int e = static_cast<int>(H(Fånga(p.Svarstext, "lg [\\d,]+ = (-?\\d)Ò")[1]));
            EXPECT_EQ(Exakt(x), Tiopot(e)) << x.toStdString();
            // Type 1 covers the numbers 1 to 1000000, with lg 1 = 0 included, and type 2 covers
            // 0,00001 to 0,1.
            EXPECT_TRUE(typ == 1 ? e >= 0 && e <= 6 : e >= -5 && e <= -1);
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        }
        // The reverse question: the logarithm is given, and the number in the answer must be
        // exactly that power of ten.
        for (int typ : {3, 4}) {
            const auto& p = GenereraMedFrö(kLg, typ, frö * 5 + typ);
            const int d = static_cast<int>(H(Fånga(p.Uppgiftstext, "är (-?\\d)\\. Vilket")[1]));
            EXPECT_EQ(Exakt(Fånga(p.Svarstext, "Talet är Ó([\\d,]+)Ò")[1]), Tiopot(d));
        }
        {
            const auto& p = GenereraMedFrö(kLg, 5, frö);
            const QString T = Fånga(p.Uppgiftstext, "^Ange lg ([\\d,]+) med")[1];
            NäraLg(Fånga(p.Svarstext, "lg [\\d,]+ Ã (-?[\\d,]+)Ò")[1], Värde(T), 3);
            // Above 1 the number asked about is whole.
            if (Värde(T) > 1) {
                EXPECT_FALSE(T.contains(u','));
            }
        }
        {
            const auto& p = GenereraMedFrö(kLg, 6, frö);
            const QString t = Fånga(p.Uppgiftstext, "är (-?[\\d,]+)\\. Vilket")[1];
            const QString Y = Fånga(p.Svarstext, "ÓÃ ([\\d,]+)Ò")[1];
            const double y = std::pow(10.0, Värde(t));
            // Three significant digits: the last place of Y is 10^(floor(lg y) - 2).
            const double steg = std::pow(10.0, std::floor(std::log10(y)) - 2);
            // For the logarithm -2,32, y is 0,004786 and steg 0,00001, so 0,00479 lies 0,000004
            // away, inside the half step. The limit scales with y because the answer has a fixed
            // number of significant digits, not of decimals.
            EXPECT_LE(std::fabs(Värde(Y) - y), 0.5 * steg * (1 + 1e-9)) << t.toStdString() << " " << Y.toStdString();
            EXPECT_EQ(Decimaler(t), 2) << "lg multipel av 0,1: " << t.toStdString();
        }
        for (int typ : {7, 8}) {
            const auto& p = GenereraMedFrö(kLg, typ, frö * 7 + typ);
            const QString T = Fånga(p.Uppgiftstext, typ == 7 ? "10\\^lg ([\\d,]+)»# $" : "^Skriv talet ([\\d,]+) i")[1];
            const double x = Värde(T);
            EXPECT_TRUE(x >= 1.01 && x <= 9990) << x;
            if (typ == 7) {
                EXPECT_TRUE(p.Svarstext.contains(Txt("10^lg ", T, "» = ", T, "Ò")));
            } else {
                // NäraLg does not fit here, because this exponent drops its trailing zeros and so
                // has no fixed number of decimals. 9990 is shown with the exponent 4, which is
                // 0,00043 from 3,99957 and still within 0,0005.
                const QString L = Fånga(p.Svarstext, " Ã 10\\^([\\d,]+)»Ò")[1];
                EXPECT_LE(std::fabs(Värde(L) - std::log10(x)), 0.0005 + 1e-12) << L.toStdString();
            }
        }
    }
}

TEST_F(TioLogaritmer, LagarnaRadFörRad) {
    for (int frö = 1; frö <= 200; ++frö) {
        {
            const auto& p = GenereraMedFrö(kLg, 9, frö);
            const auto c = Fånga(p.Uppgiftstext, "#lg(\\d) \\+ lg(\\d) = lg(\\d+)# ");
            const long long a = H(c[1]), b = H(c[2]), ab = H(c[3]);
            // Type 9 does not use the same digit twice, so the two terms can be told apart in the
            // rows checked below.
            EXPECT_NE(a, b);
            EXPECT_EQ(a * b, ab);
            EXPECT_TRUE(p.Lösningstext.contains(Txt("#", a, " · ", b, " = ", ab, "#")));
            EXPECT_TRUE(p.Lösningstext.contains(Txt("#10^lg", a, " + lg", b, "» = 10^lg", ab, "»# ")));
            EXPECT_EQ(p.Svarstext, p.Lösningstext);
        }
        {
            const auto& p = GenereraMedFrö(kLg, 12, frö);
            const auto c = Fånga(p.Uppgiftstext, "#lg(\\d+) - lg(\\d) = lg(\\d)# ");
            EXPECT_EQ(H(c[1]), H(c[2]) * H(c[3]));
            EXPECT_TRUE(p.Lösningstext.contains(Txt("#", c[1], " / ", c[2], " = ", c[3], "#")));
            // Here the answer is the opening part of the solution, and the word "regel" may appear
            // only in what follows it; in type 9 the two texts are identical.
            EXPECT_TRUE(p.Lösningstext.startsWith(p.Svarstext));
            EXPECT_FALSE(p.Svarstext.contains(QStringLiteral("regel")));
        }
        {
            const auto& p = GenereraMedFrö(kLg, 15, frö);
            const auto c = Fånga(p.Uppgiftstext, "#(\\d)·lg(\\d) = lg(\\d+)# ");
            const long long n = H(c[1]), a = H(c[2]);
            // With different digits, swapping the factor and the base would show: 2·lg3 is lg9,
            // but 3·lg2 is lg8.
            EXPECT_NE(n, a);
            // std::pow returns a floating value, so it is rounded to the nearest whole number
            // before the exact comparison.
            EXPECT_EQ(H(c[3]), static_cast<long long>(std::llround(std::pow(a, n))));
            EXPECT_TRUE(p.Lösningstext.contains(Txt("#10^", n, "·lg", a, "» = 10^lg", c[3], "» # ")));
        }
        {
            // Types 10, 13 and 16 use the laws of 9, 12 and 15, but the question shows only the
            // left side, and the joined logarithm is worked out here.
            const auto& p = GenereraMedFrö(kLg, 10, frö);
            const auto c = Fånga(p.Uppgiftstext, "#lg(\\d) \\+ lg(\\d)#");
            EXPECT_EQ(p.Svarstext, Txt("#ÓSvar: lg", H(c[1]) * H(c[2]), "Ò# ", NyRad()));
        }
        {
            const auto& p = GenereraMedFrö(kLg, 13, frö);
            const auto c = Fånga(p.Uppgiftstext, "#lg(\\d+) - lg(\\d)#");
            // Divisibility is checked first, because the whole-number division in the next check
            // would silently drop a remainder.
            EXPECT_EQ(H(c[1]) % H(c[2]), 0);
            EXPECT_EQ(p.Svarstext, Txt("#ÓSvar: lg", H(c[1]) / H(c[2]), "Ò# ", NyRad()));
        }
        {
            const auto& p = GenereraMedFrö(kLg, 16, frö);
            const auto c = Fånga(p.Uppgiftstext, "^Skriv (\\d)·lg(\\d) som");
            EXPECT_EQ(p.Svarstext, Txt("#ÓSvar: lg", std::llround(std::pow(H(c[2]), H(c[1]))), "Ò# ", NyRad()));
        }
    }
}

TEST_F(TioLogaritmer, AvrundadeLogaritmerVarOchEnFrånSittEgetTal) {
    std::set<long long> potenser17, potenser18;
    for (int frö = 1; frö <= 300; ++frö) {
        for (int typ : {11, 14}) {
            const auto& p = GenereraMedFrö(kLg, typ, frö * 11 + typ);
            const auto c = Fånga(p.Uppgiftstext,
                                 "talet  (\\d+) är ungefär ([\\d,]+) och för talet  (\\d+) ungefär ([\\d,]+)\\. +Hur "
                                 "stor är ungefär logaritmen för talet (\\d+)\\? ");
            const long long x = H(c[1]), y = H(c[3]), z = H(c[5]);
            // Type 11 asks for the product, so x · y = z. Type 14 asks for the quotient, tested
            // without division as y · z = x.
            EXPECT_EQ(typ == 11 ? x * y : y * z, typ == 11 ? z : x);
            NäraLg(c[2], x, 4);
            NäraLg(c[4], y, 4);
            // The asked number is built into the pattern, so an answer that names another number
            // does not match. The temporary byte array lives until the full expression ends, which
            // keeps constData valid during the call.
            const QString svar = Fånga(p.Svarstext, Txt("talet ", z, " är ungefär ([\\d,]+)\\. ").toUtf8().constData())[1];
            NäraLg(svar, z, 4);
            // The row applies the law to the two shown logarithms and gives
            // their sum or difference, worked on the ten-thousandths; the
            // answer, lg z rounded, may differ from it in the last digit.
            const auto tiotusendelar = [](QString t) { return t.remove(u',').toLongLong(); };
            // Whole ten-thousandths make the sum exact: 0,6021 + 0,7782 becomes 6021 + 7782 =
            // 13803.
            const long long r = typ == 11 ? tiotusendelar(c[2]) + tiotusendelar(c[4])
                                          : tiotusendelar(c[2]) - tiotusendelar(c[4]);
            // Puts the comma back: 13803 gives 1 and 3803, hence 1,3803. The padding matters when
            // the remainder is short, since 10005 must become 1,0005 and not 1,5. It relies on r
            // not being negative.
            const QString rad = Txt(r / 10000, ",", QString::number(r % 10000).rightJustified(4, u'0'));
            EXPECT_TRUE(p.Lösningstext.contains(typ == 11 ? Txt("#", c[2], " + ", c[4], " = ", rad, ". # ")
                                                          : Txt("#", c[2], " - ", c[4], " = ", rad, ". # ")))
                << p.Lösningstext.toStdString();
            // The two shown logarithms and the answer are each off by at most half a unit, 1,5
            // units together, so the whole numbers differ by at most 1: 13803 against 13802.
            EXPECT_LE(std::abs(r - tiotusendelar(svar)), 1) << p.Lösningstext.toStdString();
            for (long long v : typ == 11 ? std::set<long long>{x, y} : std::set<long long>{y, z})
                EXPECT_TRUE(v >= 3 && v <= 13 && v != 5 && v != 10) << v;
        }
        for (int typ : {17, 18}) {
            const auto& p = GenereraMedFrö(kLg, typ, frö * 13 + typ);
            const auto c = Fånga(p.Uppgiftstext, "talet  (\\d+) är ungefär ([\\d,]+)\\. +Hur stor är ungefär "
                                                 "logaritmen för talet (\\d+) \\? ");
            // The base and the exponent come from the solution's opening row, since the question
            // shows only the numbers themselves.
            const auto r = Fånga(p.Lösningstext, "^(\\d+) kan skrivas (\\d)\\^(\\d)»");
            const long long b = H(r[2]), n = H(r[3]), pot = H(r[1]);
            EXPECT_EQ(pot, std::llround(std::pow(b, n)));
            // Base and exponent must differ, which keeps 2^2 = 4, 3^3 = 27 and 4^4 = 256 out of
            // the sets below.
            EXPECT_NE(b, n);
            NäraLg(c[2], H(c[1]), 4);
            const QString svar = Fånga(p.Svarstext, "är ungefär ([\\d,]+)\\. ")[1];
            NäraLg(svar, H(c[3]), typ == 17 ? 3 : 4);
            (typ == 17 ? potenser17 : potenser18).insert(pot);
        }
    }
    EXPECT_EQ(potenser17, (std::set<long long>{8, 16, 81, 125, 625}));
    // Bases 2 to 5 with exponents 3 to 5 make twelve powers; without 3^3, 4^4 and 5^5 these nine
    // remain. All must turn up within the 300 seeds.
    EXPECT_EQ(potenser18, (std::set<long long>{8, 16, 32, 64, 81, 125, 243, 625, 1024}));
}

TEST_F(TioLogaritmer, HuvudräkningGerHelaLogaritmer) {
    std::set<long long> svar19, svar20;
    for (int frö = 1; frö <= 400; ++frö) {
        for (int typ : {19, 20}) {
            const auto& p = GenereraMedFrö(kLg, typ, frö * 17 + typ);
            const auto c = Fånga(p.Uppgiftstext, typ == 19 ? "#lg(\\d+) \\+ lg(\\d+)# " : "#lg(\\d+) - lg(\\d+)# ");
            const long long A = H(c[1]), B = H(c[2]);
            const long long t = H(Fånga(p.Svarstext, "^#ÓSvar: (\\d)Ò# ")[1]);
            // The sum of logarithms belongs to the product and the difference to the quotient. The
            // quotient is reduced first, so 4000/4 becomes 1000/1 and matches Tiopot(3).
            const Bråktal v = typ == 19 ? Bråktal{A * B, 1} : Förkorta(Bråktal{A, B});
            EXPECT_EQ(v, Tiopot(static_cast<int>(t))) << A << " " << B;
            EXPECT_TRUE(p.Lösningstext.endsWith(Txt(" = ", t, ")# ", NyRad())));
            (typ == 19 ? svar19 : svar20).insert(t);
        }
    }
    EXPECT_EQ(svar19, (std::set<long long>{1, 2, 3, 4}));
    EXPECT_EQ(svar20, (std::set<long long>{1, 2, 3, 4}));
}

TEST_F(TioLogaritmer, ÄndringMedTiopotenser) {
    for (int frö = 1; frö <= 300; ++frö) {
        for (int typ : {21, 22}) {
            const auto& p = GenereraMedFrö(kLg, typ, frö * 19 + typ);
            const auto q = Fånga(p.Uppgiftstext, "talet (\\d+) är ungefär ([\\d,]+)\\. ");
            const QString A = q[1], a = q[2];
            // In both types group 1 is the new number and group 2 its logarithm. Only the marked
            // answer differs: the logarithm in type 21, the number in type 22.
            const auto s = typ == 21 ? Fånga(p.Svarstext, "talet ([\\d,]+) är ungefär Ó([\\d,]+)Ò")
                                     : Fånga(p.Svarstext, "Talet Ó([\\d,]+)Ò har ungefär logaritmen ([\\d,]+)\\. ");
            // Subtraction written as adding the negated fraction. A denominator of 1 means that
            // the logarithms differ by a whole number; the test stops otherwise, since dl.t is
            // used as an exponent below.
            const Bråktal dl = Exakt(s[2]) + -Exakt(a);
            ASSERT_EQ(dl.n, 1) << s[2].toStdString();
            EXPECT_TRUE(dl.t >= -3 && dl.t <= 2 && dl.t != 0);
            // A step of dl in the logarithm multiplies the number by 10^dl: from 4,32 to 6,32 is
            // 2, so 20900 becomes 2090000.
            EXPECT_EQ(Exakt(s[1]), Exakt(A) * Tiopot(static_cast<int>(dl.t)));
            // A is 10^a to three significant digits.
            const double A10 = std::pow(10.0, Värde(a));
            // A has five digits before the comma because its logarithm lies between 4 and 5, so
            // the third significant digit counts hundreds and the rounding error is at most 50.
            // For 4,32 the exact value 20893 is shown as 20900.
            EXPECT_LE(std::fabs(Värde(A) - A10), 50.0 * (1 + 1e-9)) << A.toStdString();
            EXPECT_TRUE(Värde(a) > 4 && Värde(a) < 5);
        }
        {
            const auto& p = GenereraMedFrö(kLg, 23, frö);
            const auto q = Fånga(p.Uppgiftstext, "talet ([\\d,]+) är ungefär (-?[\\d,]+)\\. Hur stor är ungefär "
                                                 "logaritmen för talet ([\\d,]+)\\? ");
            const QString l = Fånga(p.Svarstext, "är ungefär Ó(-?[\\d,]+)Ò")[1];
            const Bråktal kvot = Exakt(q[3]) / Exakt(q[1]);
            const Bråktal dl = Exakt(l) + -Exakt(q[2]);
            ASSERT_EQ(dl.n, 1);
            EXPECT_EQ(kvot, Tiopot(static_cast<int>(dl.t)));
            EXPECT_TRUE(std::abs(dl.t) == 1 || std::abs(dl.t) == 2);
            // One of the two numbers lies above 1 and the other below, so the logarithm must
            // change sign. From 1,23 to 0,0123 it goes from 0,09 to -1,91, a difference of -2.
            EXPECT_TRUE((Värde(l) < 0) != (Värde(q[2]) < 0));
            NäraLg(q[2], Värde(q[1]), 2);
        }
        {
            const auto& p = GenereraMedFrö(kLg, 24, frö);
            const auto q = Fånga(p.Uppgiftstext, "två tal är ungefär (-?[\\d,]+) och (-?[\\d,]+)\\. Ena talet är "
                                                 "([\\d,]+)\\. ");
            const QString Q = Fånga(p.Svarstext, "ungefär Ó([\\d,]+)Ò")[1];
            const Bråktal G = Exakt(q[3]), S = Exakt(Q);
            // The number above 1 has the positive logarithm.
            const bool gStörre = Värde(q[3]) > 1;
            // The question may list the logarithms in either order, so they are sorted by sign
            // rather than by place.
            const Bråktal lPos = Värde(q[1]) > 0 ? Exakt(q[1]) : Exakt(q[2]);
            const Bråktal lNeg = Värde(q[1]) > 0 ? Exakt(q[2]) : Exakt(q[1]);
            const Bråktal d = lPos + -lNeg;
            ASSERT_EQ(d.n, 1);
            // The larger number over the smaller is 10^d, with d the positive distance between the
            // logarithms. With 1,23 and 0,123 this is 0,09 - (-0,91) = 1 and a ratio of 10.
            EXPECT_EQ(gStörre ? G / S : S / G, Tiopot(static_cast<int>(d.t)));
            EXPECT_TRUE(p.Lösningstext.contains(Txt(") = ", d.t, ".# ")));
        }
    }
}

TEST_F(TioLogaritmer, RäknadeExempel) {
    // Nr5: 23,4 becomes 23; 22,5 becomes 22 (a half to the even neighbour); lg 99900 rounds to 5,000.
    EXPECT_EQ(GenereraMed(kLg, 5, {Drag(-1, -4, 2), Drag(234, 101, 999)}).Svarstext,
              Txt("ÓSvar:Ò #Ólg 23 Ã 1,362Ò# ", NyRad()));
    EXPECT_EQ(GenereraMed(kLg, 5, {Drag(-1, -4, 2), Drag(225, 101, 999)}).Svarstext,
              Txt("ÓSvar:Ò #Ólg 22 Ã 1,342Ò# ", NyRad()));
    // The other half case: 23,5 goes up to the even 24, so together with 22,5 it rules out both
    // cutting off and always rounding halves up.
    EXPECT_EQ(GenereraMed(kLg, 5, {Drag(-1, -4, 2), Drag(235, 101, 999)}).Svarstext,
              Txt("ÓSvar:Ò #Ólg 24 Ã 1,380Ò# ", NyRad()));
    EXPECT_EQ(GenereraMed(kLg, 5, {Drag(2, -4, 2), Drag(999, 101, 999)}).Svarstext,
              Txt("ÓSvar:Ò #Ólg 99900 Ã 5,000Ò# ", NyRad()));
    // The first draw is the power of ten that scales the second: 234 · 10^-4 = 0,0234. Below 1 the
    // decimals stay, while the 23,4 above became whole.
    EXPECT_EQ(GenereraMed(kLg, 5, {Drag(-4, -4, 2), Drag(234, 101, 999)}).Svarstext,
              Txt("ÓSvar:Ò #Ólg 0,0234 Ã -1,631Ò# ", NyRad()));
    // lg 0,999 = -0,000434 is written without a sign.
    EXPECT_EQ(GenereraMed(kLg, 5, {Drag(-3, -4, 2), Drag(999, 101, 999)}).Svarstext,
              Txt("ÓSvar:Ò #Ólg 0,999 Ã 0,000Ò# ", NyRad()));

    const auto& p6 = GenereraMed(kLg, 6, {Drag(-232, -300, 300)});
    EXPECT_EQ(p6.Uppgiftstext, QString::fromUtf8("Tiologaritmen för ett tal är -2,32. Vilket är talet? Ange svaret "
                                                 "med 3 gällande siffror. "));
    EXPECT_TRUE(p6.Lösningstext.startsWith(Txt("(10^-2,32» Ã 0,00479)", NyRad())));
    EXPECT_TRUE(p6.Lösningstext.endsWith(Txt("på miniräknaren.) ", NyRad(), NyRad())));
    // 10^0,69 is 4,898, and the zero in 4,90 must stay because three significant digits are asked
    // for.
    EXPECT_EQ(GenereraMed(kLg, 6, {Drag(69, -300, 300)}).Svarstext, Txt("ÓSvar:Ò #Talet är ÓÃ 4,90Ò.# ", NyRad()));

    // Nr8: 9990 gets the exponent 4 (3,99957 with trailing zeros dropped).
    EXPECT_EQ(GenereraMed(kLg, 8, {Drag(999, 101, 999), Drag(4, 1, 4)}).Svarstext,
              Txt("ÓSvar:Ò 9990 kan skrivas ", NyRad(), " #Ó10^lg 9990»  Ã 10^4»Ò# ", NyRad()));

    const auto& p11 = GenereraMed(kLg, 11, {Drag(4, 3, 13), Drag(6, 3, 13)});
    // The row adds the shown logarithms; the answer is lg 24 itself, a step
    // lower in the last digit, as the closing note warns.
    EXPECT_TRUE(p11.Lösningstext.contains(Txt("#0,6021 + 0,7782 = 1,3803. # ", NyRad())));
    EXPECT_EQ(p11.Svarstext, Txt("ÓSvar:Ò Logaritmen för talet 24 är ungefär 1,3802. ", NyRad()));

    // 4^5 = 1024, so the given logarithm 3,0103 is divided by the exponent 5, which gives 0,60206
    // and is shown as 0,6021.
    const auto& p18 = GenereraMed(kLg, 18, {Drag(4, 2, 5), Drag(5, 3, 5)});
    EXPECT_TRUE(p18.Lösningstext.contains(Txt("3,0103 / 5 Ã 0,6021 ", NyRad())));

    // lg 1000 computed as ln 1000 / ln 10 lies just below 3 and is rounded.
    EXPECT_EQ(GenereraMed(kLg, 19, {Drag(1, 1, 8), Drag(3, 1, 4), Drag(2, 1, 2)}).Svarstext,
              Txt("#ÓSvar: 3Ò# ", NyRad()));
    // Without a further factor from the middle draw, 4 and 4 · 10^3 differ only by the power of
    // ten, so the answer would be 3.
    EXPECT_EQ(GenereraMed(kLg, 20, {Drag(4, 2, 9), Drag(0, 0, 2), Drag(3, 1, 4)}).Uppgiftstext,
              Txt("Huvudräkna #lg4000 - lg4# ", NyRad()));

    const auto& p21 = GenereraMed(kLg, 21, {Drag(432, 401, 499), Drag(1, 1, 5)});
    EXPECT_EQ(p21.Svarstext, Txt("ÓSvar:Ò Logaritmen för talet 2090000 är ungefär Ó6,32Ò. ", NyRad()));
    EXPECT_TRUE(p21.Uppgiftstext.contains(QStringLiteral("talet 20900 är ungefär 4,32. ")));
    // The last draw chooses the step. Here it is -3, so the number falls from 20900 to 20,9 and
    // needs a decimal, while the logarithm drops to 1,32.
    EXPECT_EQ(GenereraMed(kLg, 21, {Drag(432, 401, 499), Drag(5, 1, 5)}).Svarstext,
              Txt("ÓSvar:Ò Logaritmen för talet 20,9 är ungefär Ó1,32Ò. ", NyRad()));
    // 10^4,08 is 12023, shown as 12000 to three digits; a thousandth of it is written 12, without
    // a comma or a trailing zero.
    EXPECT_EQ(GenereraMed(kLg, 21, {Drag(408, 401, 499), Drag(5, 1, 5)}).Svarstext,
              Txt("ÓSvar:Ò Logaritmen för talet 12 är ungefär Ó1,08Ò. ", NyRad()));

    const auto& p23 = GenereraMed(kLg, 23, {Drag(123, 111, 899), Drag(1, 1, 4)});
    EXPECT_TRUE(p23.Uppgiftstext.contains(QStringLiteral("talet 1,23 är ungefär 0,09. ")));
    EXPECT_EQ(p23.Svarstext, Txt("ÓSvar:Ò Logaritmen för talet 0,0123 är ungefär Ó-1,91Ò. ", NyRad()));
    EXPECT_TRUE(p23.Lösningstext.endsWith(
        Txt("(Det senare talet är  hundra gånger  mindre. Logaritmen  minskas med  två.) ", NyRad())));

    // The question gives the smaller number, 0,123, and the logarithms are one apart, so the
    // number sought is ten times larger, 1,23.
    const auto& p24 = GenereraMed(kLg, 24, {Drag(123, 111, 899), Drag(4, 1, 4), Drag(1, 1, 2)});
    EXPECT_TRUE(p24.Uppgiftstext.contains(QStringLiteral("ungefär 0,09 och -0,91. Ena talet är 0,123. ")));
    EXPECT_TRUE(p24.Lösningstext.contains(QStringLiteral("#0,09 - (-0,91) = 1.# ")));
    EXPECT_EQ(p24.Svarstext, Txt("ÓSvar:Ò Sökta talet är ungefär Ó1,23Ò. ", NyRad()));
}

}  // namespace
}  // namespace zok::test::tiolog
