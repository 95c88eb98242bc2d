#include "core/polynom.h"
#include "core/fel.h"
#include "core/formelkontroll.h"
#include "core/taltext.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>

using namespace zok;

namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// A solution line is placed as one unit: it must be well-formed as such.
void VälformadSomEnhet(const QString& rad) {
    EXPECT_EQ(FormelkodFel(QStringLiteral("#") + rad + QStringLiteral("#")), std::nullopt)
        << rad.toStdString();
}

std::vector<double> Tal(const QString& lista) {
    std::vector<double> v;
    for (const QString& f : lista.split(QChar(u'£'))) v.push_back(LäsTal(KommaTillpunkt(f)));
    return v;
}

}  // namespace

TEST(Polynom, Koefficientsökare) {
    EXPECT_EQ(KoeffAndraGradTrePunkter(0, 1, 1, 0, 2, 1), S(" 1£-2£ 1"));
    EXPECT_EQ(KoeffAndraGradTrePunkter(0, 0, 1, 1.5f, 2, 4), S(" .5£ 1£ 0"));
    EXPECT_EQ(KoeffAndraGradTrePunkter(0, 1, 1, 1.5f, 2, 1), S("-.5£ 1£ 1"));
    EXPECT_EQ(KoeffAndraGradTopp(1, 0, 0, 1), S("1£-2£1"));
    EXPECT_EQ(KoeffAndraGradTopp(2, 1, 0, -1), S("-0.5£2£-1"));
    EXPECT_EQ(KoeffTredjeGradExtrem(1, 0, 3, 1), S("-0.25£1.5£-2.25£1"));
    EXPECT_EQ(KoeffTredjeGradExtrem(1, 2, -1, -2), S("-1£0£3£0"));
    EXPECT_EQ(TredjegradsHjälp(1, 1, 2, 1), S("1£-3£3£1"));
    EXPECT_EQ(TredjegradsHjälp(0.5f, 1, 2, 1), S("0,5£-1,5£1,5£1,5"));  // comma kept

    EXPECT_THROW(KoeffAndraGradTopp(1, 0, 1, 2), DivisionMedNoll);
    EXPECT_THROW(KoeffAndraGradTrePunkter(0, 1, 0, 2, 1, 1), DivisionMedNoll);
    EXPECT_THROW(KoeffTredjeGradExtrem(2, 0, 2, 1), DivisionMedNoll);
    EXPECT_THROW(TredjegradsHjälp(0, 1, 1, 1), DivisionMedNoll);
}

TEST(Polynom, TredjegradsfunktionMedRötterOchExtremvärde) {
    struct Fall {
        float x1, x2, x3, k;
    };
    for (const Fall& f : {Fall{0, 1, 3, 1}, Fall{-2, 1, 4, 5}, Fall{-1, 0, 2, -3}}) {
        const std::vector<double> c = Tal(KoeffTredjeGradRötter(f.x1, f.x2, f.x3, f.k));
        ASSERT_EQ(c.size(), 4u);
        const auto y = [&](double x) { return ((c[0] * x + c[1]) * x + c[2]) * x + c[3]; };
        for (const float r : {f.x1, f.x2, f.x3}) EXPECT_NEAR(y(r), 0, 1e-4);
        // the larger of the two extreme values has size |k|
        const double d = c[1] * c[1] - 3 * c[0] * c[2];
        const double e1 = (-c[1] + std::sqrt(d)) / (3 * c[0]);
        const double e2 = (-c[1] - std::sqrt(d)) / (3 * c[0]);
        EXPECT_NEAR(std::max(std::fabs(y(e1)), std::fabs(y(e2))), std::fabs(f.k), 1e-4);
    }
    EXPECT_THROW(KoeffTredjeGradRötter(1, 1, 1, 1), DivisionMedNoll);  // no extreme values
}

TEST(Polynom, VärdeOchTexter) {
    // 2x² - 3x + 1
    EXPECT_FLOAT_EQ(PolynomVärde(2, 1, -3, 2), 3);
    EXPECT_FLOAT_EQ(PolynomVärde(0.5f, 0, 0, 0, 0, 0, 32), 1);
    EXPECT_EQ(PolynomBeräknatTermerKvar(2, 1, -3, 2), S("8 - 6 + 1"));
    EXPECT_EQ(PolynomBeräknatTermerKvar(0, 1, -3, 2), S("0 + 0 + 1"));
    EXPECT_EQ(PolynomBeräknatTermerKvar(-1, 0, 0, 0, 4, 0, 0.5f), S("-0,5 - 4"));
    EXPECT_EQ(PolynomBeräknatParenteserKvar(false, -2, 1, -3, 2), S("8 - (-6) + 1"));
    EXPECT_EQ(PolynomBeräknatParenteserKvar(true, -2, 1, -3, 2), S("(+8) - (-6) + 1"));
    EXPECT_EQ(PolynomBeräknatParenteserKvar(false, -2, -5, 0, 0, 1), S("(-8) - 5"));
    EXPECT_EQ(PolynomErsatt(false, -2, 1, -3, 2), S("2·(-2)·(-2) - 3·(-2) + 1"));
    EXPECT_EQ(PolynomErsatt(true, -2, 1, -3, 2), S("[2·(-2)·(-2)] - [3·(-2)] + 1"));
    EXPECT_EQ(PolynomErsatt(false, 3, 0, -1, 1), S("3·3 - 3"));
    EXPECT_EQ(PolynomErsatt(true, 3, 0, -1, 1), S("[3·3] - 3"));
    EXPECT_EQ(PolynomErsatt(false, 0.5f, -1, 0, -1), S("-0,5·0,5 - 1"));
}

TEST(Polynom, AndragradsRötter) {
    EXPECT_EQ(AndragradsRötter(1, -5, 6), S("3£2"));
    EXPECT_EQ(AndragradsRötter(0, 1, 1), S("Ingen andragradare"));
    EXPECT_EQ(AndragradsRötter(1, 0, 1), S("Inga reella rötter"));
    EXPECT_EQ(AndragradsRötter(1, 0, -2), S("1,4142135623731£-1,4142135623731"));
    EXPECT_EQ(AndragradsRötter(2, 3, 1), S("-0,5£-1"));
}

TEST(Polynom, PqFormeln) {
    const auto rader = [](float p, float q, bool exakt) {
        QStringList r;
        for (int i = 0; i <= 7; ++i) r << PqFormeln(i, "x", p, q, exakt);
        return r;
    };
    EXPECT_EQ(rader(-6, 5, true),
              (QStringList{"", S("x = - (- ß6÷2¶) ± ® (ß-6÷2¶)^2» - 5¤"), S("x = 3 ± ® 9 - 5¤"),
                           S("x = 3 ± ® 4¤"), S("x = 3 ± 2"), S("x¿1«  = 5"), S("x¿2«  = 1"), ""}));
    const QStringList ungefär = rader(-6, 5, false);
    EXPECT_EQ(ungefär[4], S("x ~ 3 ± 2"));
    EXPECT_EQ(ungefär[5], S("x¿1«  ~ 5,00"));
    EXPECT_EQ(ungefär[6], S("x¿2«  ~ 1,00"));
    const QStringList ingaRötter = rader(-6, 10, true);
    EXPECT_EQ(ingaRötter[3], S("x = 3 ± ® -1¤"));
    EXPECT_EQ(ingaRötter[4], S("Inga reella rötter"));
    EXPECT_EQ(ingaRötter[5], QString());
    EXPECT_EQ(ingaRötter[6], QString());
    // p > 0, q < 0, inexact roots: x² + 2x - 1 = 0
    EXPECT_EQ(rader(2, -1, false),
              (QStringList{"", S("x = - ß2÷2¶ ± ® (ß2÷2¶)^2» - (- 1)¤"), S("x = - 1 ± ® 1 + 1¤"),
                           S("x = - 1 ± ® 2¤"), S("x ~ - 1 ± 1,414"), S("x¿1«  ~ 0,414"),
                           S("x¿2«  ~ -2,41"), ""}));
    EXPECT_EQ(PqFormeln(4, "t", 0.5f, -0.3f, true), S("t = - 0,25 ± 0,6021"));
    for (const QStringList& l : {rader(-6, 5, true), rader(-6, 10, true), rader(2, -1, false)})
        for (const QString& r : l) VälformadSomEnhet(r);
}

TEST(Polynom, PqFormelnBråk) {
    const auto rader = [](int pT, int pN, int qT, int qN) {
        QStringList r;
        for (int i = 0; i <= 9; ++i) r << PqFormelnBråk(i, "x", pT, pN, qT, qN);
        return r;
    };
    // x² - x - 6 = 0
    const QStringList a = rader(-1, 1, -6, 1);
    EXPECT_EQ(a, (QStringList{S("x^2» - x - 6 = 0"), S("x = - (- 1/2) ± ® (- 1/2)^2»  -(- 6)¤"),
                              S("x = ß1÷2¶ ± ® ß1÷4¶ + 6¤"), S("x = ß1÷2¶ ± ® ß1÷4¶ + ß24÷4¶¤"),
                              S("x = ß1÷2¶ ± ® ß25÷4¶¤"), S("x = ß1÷2¶ ± ß® 25¤÷® 4¤¶"),
                              S("x = ß1÷2¶ ± ß5÷ 2¶"), S("x¿1« = 3"), S("x¿2« = - 2"), ""}));
    // x² + 3/2 x + 1/2 = 0: roots -1/2 and -1, reduced
    const QStringList b = rader(3, 2, 1, 2);
    EXPECT_EQ(b, (QStringList{
                     S("x^2» + ß3÷2¶x + ß1÷2¶ = 0"), S("x = - ß3÷2¶/2 ± ® (ß3÷2¶/2)^2»  - ß1÷2¶¤"),
                     S("x = - ß3÷4¶ ± ® ß9÷16¶ - ß1÷2¶¤"), S("x = - ß3÷4¶ ± ® ß9÷16¶ - ß8÷16¶¤"),
                     S("x = - ß3÷4¶ ± ® ß1÷16¶¤"), S("x = - ß3÷4¶ ± ß® 1¤÷® 16¤¶"),
                     S("x = - ß3÷4¶ ± ß1÷ 4¶"), S("x¿1« = -ß1÷2¶"), S("x¿2« = - 1"), ""}));
    // x² + x - 1 = 0: √5 is rounded to 2, the roots only approximate
    const QStringList c = rader(1, 1, -1, 1);
    EXPECT_EQ(c[0], S("x^2» + x - 1 = 0"));
    EXPECT_EQ(c[5], S("x = - ß1÷2¶ ± ß® 5¤÷® 4¤¶"));
    EXPECT_EQ(c[6], S("x = - ß1÷2¶ ± ß2÷ 2¶"));
    EXPECT_EQ(c[7], S("x¿1« = ß1÷2¶"));
    EXPECT_EQ(c[8], S("x¿2« = - ß3÷2¶"));
    // x² + 4 = 0
    const QStringList d = rader(0, 1, 4, 1);
    EXPECT_EQ(d[4], S("x = - 0 ± ® -4¤"));
    for (int i = 5; i <= 8; ++i) EXPECT_EQ(d[i], S("Inga reella rötter"));
    // p, q whole numbers: the denominator 1 gives bare numerators
    const QStringList e = rader(-4, 1, 3, 1);
    EXPECT_EQ(e[3], S("x = 2 ± ® 4 - 3¤"));
    EXPECT_EQ(e[5], S("x = 2 ± ® 1¤"));
    EXPECT_EQ(e[7], S("x¿1« = 3"));
    EXPECT_EQ(e[8], S("x¿2« = 1"));
    for (const QStringList& l : {a, b, c, d, e})
        for (const QString& r : l) VälformadSomEnhet(r);

    // Out of the 16-bit range: a typed error, never a wrapped value.
    EXPECT_THROW(PqFormelnBråk(0, "x", 300, 200, 1, 1), Överflöde);   // pT·pN
    EXPECT_THROW(PqFormelnBråk(2, "x", 400, 1, 1, 1), Överflöde);     // (400/2)²
    EXPECT_THROW(PqFormelnBråk(3, "x", 1, 90, 1, 7), Överflöde);      // lcm(180², 7)
    EXPECT_THROW(PqFormelnBråk(4, "x", 2, 1, -32767, 1), Överflöde);  // 1 + 32767
    EXPECT_THROW(PqFormelnBråk(0, "x", -32768, 1, 1, 1), Överflöde);
    EXPECT_THROW(PqFormelnBråk(3, "x", 1, 1, 1, 0), DivisionMedNoll);
}

TEST(Polynom, RotOchLogaritm) {
    EXPECT_TRUE(RotÄrJämn(2.25));
    EXPECT_FALSE(RotÄrJämn(2));
    EXPECT_TRUE(RotÄrJämn(0));
    EXPECT_TRUE(RotÄrJämn(1522756));     // 1234²
    EXPECT_FALSE(RotÄrJämn(152399025));  // 12345²: five figures
    EXPECT_TRUE(RotÄrJämn(0.0144));
    EXPECT_THROW(RotÄrJämn(-1), OgiltigtArgument);

    EXPECT_NEAR(zok::log10(1000), 3, 1e-15);
    EXPECT_NEAR(zok::log10(0.01), -2, 1e-15);
    EXPECT_THROW(zok::log10(0), OgiltigtArgument);
    EXPECT_THROW(zok::log10(-5), OgiltigtArgument);
}
