/*
 * Checks the texts that lead a reader through polynomials: coefficients found from points, terms
 * with a value put in, and the pq formula step by step in single precision, hundredths and
 * fractions. Expected strings fix the exact markup, and the formula steps also go through the
 * formula-code checker. The fraction steps get a second, independent check: the root lines are
 * parsed back and put into the equation with exact arithmetic, over a table and two exhaustive
 * loops.
 */
#include "core/polynom.h"
#include "core/fel.h"
#include "core/formelkontroll.h"
#include "core/taltext.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

using namespace zok;

namespace {

QString S(const char* utf8) { return QString::fromUtf8(utf8); }

// A solution line is placed as one unit: it must be well-formed as such.
void VälformadSomEnhet(const QString& rad) {
    // The checker returns nullopt for a well-formed formula, so a failure shows the fault it
    // reports next to the row.
    EXPECT_EQ(FormelkodFel(QStringLiteral("#") + rad + QStringLiteral("#")), std::nullopt)
        << rad.toStdString();
}

// Reads a coefficient list such as "-0.25£1.5£-2.25£1" back into numbers, highest power first. The
// comma is turned into a point before reading, so both spellings in the expected strings work.
std::vector<double> Tal(const QString& lista) {
    std::vector<double> v;
    for (const QString& f : lista.split(QChar(u'£'))) v.push_back(LäsTal(KommaTillpunkt(f)));
    return v;
}

}  // namespace

TEST(Polynom, Koefficientsökare) {
    // The arguments are the points (0, 1), (1, 0) and (2, 1), and x² - 2x + 1 passes through all
    // three. The leading blank and the missing zero in " .5" are part of the expected text.
    EXPECT_EQ(KoeffAndraGradTrePunkter(0, 1, 1, 0, 2, 1), S(" 1£-2£ 1"));
    EXPECT_EQ(KoeffAndraGradTrePunkter(0, 0, 1, 1.5f, 2, 4), S(" .5£ 1£ 0"));
    EXPECT_EQ(KoeffAndraGradTrePunkter(0, 1, 1, 1.5f, 2, 1), S("-.5£ 1£ 1"));
    EXPECT_EQ(KoeffAndraGradTopp(1, 0, 0, 1), S("1£-2£1"));
    // Top (2, 1) and the point (0, -1): a = (-1 - 1)/(0 - 2)² = -0.5, and -0.5(x - 2)² + 1 expands
    // to -0.5x² + 2x - 1.
    EXPECT_EQ(KoeffAndraGradTopp(2, 1, 0, -1), S("-0.5£2£-1"));
    // Extreme points (1, 0) and (3, 1): the derivative -0.75(x - 1)(x - 3) is zero at both, and
    // the cubic gives 0 at x = 1 and 1 at x = 3.
    EXPECT_EQ(KoeffTredjeGradExtrem(1, 0, 3, 1), S("-0.25£1.5£-2.25£1"));
    EXPECT_EQ(KoeffTredjeGradExtrem(1, 2, -1, -2), S("-1£0£3£0"));
    EXPECT_EQ(TredjegradsHjälp(1, 1, 2, 1), S("1£-3£3£1"));
    EXPECT_EQ(TredjegradsHjälp(0.5f, 1, 2, 1), S("0,5£-1,5£1,5£1,5"));  // comma kept

    // Top and point share x = 1, so the divisor (1 - 1)² is zero. The next two calls likewise give
    // two points with the same x.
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
        // The coefficients are judged by how the curve behaves, not by their digits, since they
        // have passed through text. That is also why the comparisons allow 1e-4.
        const std::vector<double> c = Tal(KoeffTredjeGradRötter(f.x1, f.x2, f.x3, f.k));
        ASSERT_EQ(c.size(), 4u);
        const auto y = [&](double x) { return ((c[0] * x + c[1]) * x + c[2]) * x + c[3]; };
        for (const float r : {f.x1, f.x2, f.x3}) EXPECT_NEAR(y(r), 0, 1e-4);
        // the larger of the two extreme values has size |k|
        const double d = c[1] * c[1] - 3 * c[0] * c[2];
        // The extreme points are the zeros of 3ax² + 2bx + c. For the zeros 0, 1 and 3 they lie
        // near 0.45 and 2.22, where x³ - 4x² + 3x is about 0.63 and -2.11; the second is the one
        // scaled to size |k|.
        const double e1 = (-c[1] + std::sqrt(d)) / (3 * c[0]);
        const double e2 = (-c[1] - std::sqrt(d)) / (3 * c[0]);
        EXPECT_NEAR(std::max(std::fabs(y(e1)), std::fabs(y(e2))), std::fabs(f.k), 1e-4);
    }
    EXPECT_THROW(KoeffTredjeGradRötter(1, 1, 1, 1), DivisionMedNoll);  // no extreme values
}

TEST(Polynom, VärdeOchTexter) {
    // 2x² - 3x + 1
    EXPECT_FLOAT_EQ(PolynomVärde(2, 1, -3, 2), 3);
    // The arguments are x and then the coefficients from the constant upward, so 32 belongs to x⁵:
    // 32·0.5⁵ = 1.
    EXPECT_FLOAT_EQ(PolynomVärde(0.5f, 0, 0, 0, 0, 0, 32), 1);
    EXPECT_EQ(PolynomBeräknatTermerKvar(2, 1, -3, 2), S("8 - 6 + 1"));
    // A term whose coefficient is not zero stays even when its value is 0. In the next case the
    // zero coefficients leave no term at all.
    EXPECT_EQ(PolynomBeräknatTermerKvar(0, 1, -3, 2), S("0 + 0 + 1"));
    EXPECT_EQ(PolynomBeräknatTermerKvar(-1, 0, 0, 0, 4, 0, 0.5f), S("-0,5 - 4"));
    // The coefficient's sign becomes the operator and the rest is worked out behind it: -3·(-2) is
    // shown as - (-6). The flag also puts the positive leading value in parentheses with its sign.
    EXPECT_EQ(PolynomBeräknatParenteserKvar(false, -2, 1, -3, 2), S("8 - (-6) + 1"));
    EXPECT_EQ(PolynomBeräknatParenteserKvar(true, -2, 1, -3, 2), S("(+8) - (-6) + 1"));
    EXPECT_EQ(PolynomBeräknatParenteserKvar(false, -2, -5, 0, 0, 1), S("(-8) - 5"));
    // Powers are written as repeated factors, and a negative x gets parentheses in each place.
    // With the flag set, products get square brackets but a lone factor or constant does not, as
    // in "[3·3] - 3".
    EXPECT_EQ(PolynomErsatt(false, -2, 1, -3, 2), S("2·(-2)·(-2) - 3·(-2) + 1"));
    EXPECT_EQ(PolynomErsatt(true, -2, 1, -3, 2), S("[2·(-2)·(-2)] - [3·(-2)] + 1"));
    EXPECT_EQ(PolynomErsatt(false, 3, 0, -1, 1), S("3·3 - 3"));
    EXPECT_EQ(PolynomErsatt(true, 3, 0, -1, 1), S("[3·3] - 3"));
    EXPECT_EQ(PolynomErsatt(false, 0.5f, -1, 0, -1), S("-0,5·0,5 - 1"));
}

TEST(Polynom, AndragradsRötter) {
    // The arguments run from x² down to the constant, the reverse of PolynomVärde. The
    // discriminant is 25 - 24 = 1, and (5 + 1)/2 = 3 comes before (5 - 1)/2 = 2.
    EXPECT_EQ(AndragradsRötter(1, -5, 6), S("3£2"));
    EXPECT_EQ(AndragradsRötter(0, 1, 1), S("Ingen andragradare"));
    EXPECT_EQ(AndragradsRötter(1, 0, 1), S("Inga reella rötter"));
    EXPECT_EQ(AndragradsRötter(1, 0, -2), S("1,4142135623731£-1,4142135623731"));
    EXPECT_EQ(AndragradsRötter(2, 3, 1), S("-0,5£-1"));
    // A double root: the discriminant is exactly 0, a real root given twice.
    EXPECT_EQ(AndragradsRötter(1, -2, 1), S("1£1"));
    EXPECT_EQ(AndragradsRötter(4, 4, 1), S("-0,5£-0,5"));
    EXPECT_EQ(AndragradsRötter(-3, 0, 0), S("0£0"));
}

TEST(Polynom, PqFormeln) {
    // Collects the steps 0 to 7 so that an index in the list equals the step number. Steps 0 and 7
    // lie outside the solution and give empty text.
    const auto rader = [](float p, float q, bool exakt) {
        QStringList r;
        for (int i = 0; i <= 7; ++i) r << PqFormeln(i, "x", p, q, exakt);
        return r;
    };
    EXPECT_EQ(rader(-6, 5, true),
              (QStringList{"", S("x = - (- ß6÷2¶) ± ® (ß-6÷2¶)^2» - 5¤"), S("x = 3 ± ® 9 - 5¤"),
                           S("x = 3 ± ® 4¤"), S("x = 3 ± 2"), S("x¿1«  = 5"), S("x¿2«  = 1"), ""}));
    const QStringList ungefär = rader(-6, 5, false);
    // Without the exact flag the equals sign turns into ~ from step 4 on, and the roots are
    // written with three significant figures.
    EXPECT_EQ(ungefär[4], S("x ~ 3 ± 2"));
    EXPECT_EQ(ungefär[5], S("x¿1«  ~ 5,00"));
    EXPECT_EQ(ungefär[6], S("x¿2«  ~ 1,00"));
    const QStringList ingaRötter = rader(-6, 10, true);
    EXPECT_EQ(ingaRötter[3], S("x = 3 ± ® -1¤"));
    // The negative radicand 9 - 10 is still shown in step 3; step 4 gives the message, and the two
    // root steps are empty so that it is not repeated.
    EXPECT_EQ(ingaRötter[4], S("Inga reella rötter"));
    EXPECT_EQ(ingaRötter[5], QString());
    EXPECT_EQ(ingaRötter[6], QString());
    // p > 0, q < 0, inexact roots: x² + 2x - 1 = 0
    EXPECT_EQ(rader(2, -1, false),
              (QStringList{"", S("x = - ß2÷2¶ ± ® (ß2÷2¶)^2» - (- 1)¤"), S("x = - 1 ± ® 1 + 1¤"),
                           S("x = - 1 ± ® 2¤"), S("x ~ - 1 ± 1,414"), S("x¿1«  ~ 0,414"),
                           S("x¿2«  ~ -2,41"), ""}));
    // The exact flag decides the sign, not the figures: √(0.0625 + 0.3) = 0.60208… is still shown
    // as 0,6021 after an equals sign.
    EXPECT_EQ(PqFormeln(4, "t", 0.5f, -0.3f, true), S("t = - 0,25 ± 0,6021"));
    for (const QStringList& l : {rader(-6, 5, true), rader(-6, 10, true), rader(2, -1, false)})
        for (const QString& r : l) VälformadSomEnhet(r);
}

// The exact entry: zeros 12 and 5,7 (p = -17,7, q = 68,4) show D = 9,9225
// where single precision writes 9,92251; 1,3 and 31 (D = 220,5225) round
// half up at the seventh figure; the roots come out exactly; a discriminant
// that is no square of thousandths still gets its nearest root.
TEST(Polynom, PqFormelnExakt) {
    // p and q come in as whole hundredths, so -1770 means -17,7. Half of p squared, 8,85² =
    // 78,3225, then needs no rounding.
    const auto rad = [](int n, long long pH, long long qH) { return PqFormelnExakt(n, "x", pH, qH); };
    EXPECT_EQ(PqFormeln(3, "x", -17.7f, 68.4f, true), S("x = 8,85 ± ® 9,92251¤"));  // the residue mended
    EXPECT_EQ(rad(2, -1770, 6840), S("x = 8,85 ± ® 78,3225 - 68,4¤"));
    EXPECT_EQ(rad(3, -1770, 6840), S("x = 8,85 ± ® 9,9225¤"));
    EXPECT_EQ(rad(4, -1770, 6840), S("x = 8,85 ± 3,15"));
    EXPECT_EQ(rad(5, -1770, 6840), S("x¿1«  = 12"));
    EXPECT_EQ(rad(6, -1770, 6840), S("x¿2«  = 5,7"));
    // 16,15² - 40,3 = 260,8225 - 40,3 = 220,5225, whose root is 14,85. The shown radicand is
    // rounded, yet the root 16,15 - 14,85 = 1,3 in the next line must come from the exact value.
    EXPECT_EQ(rad(3, -3230, 4030), S("x = 16,15 ± ® 220,523¤"));
    EXPECT_EQ(rad(6, -3230, 4030), S("x¿2«  = 1,3"));
    EXPECT_EQ(rad(1, 200, -100), PqFormeln(1, "x", 2, -1, true));
    EXPECT_EQ(rad(4, 200, -100), S("x = - 1 ± 1,414"));
    EXPECT_EQ(rad(4, -600, 1000), S("Inga reella rötter"));
}

TEST(Polynom, PqFormelnBråk) {
    // Takes p = pT/pN and q = qT/qN and collects the steps 0 to 9. Step 0 is the equation itself,
    // steps 7 and 8 are the roots and step 9 is empty.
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
    // Half of 3/2 is 3/4, squared 9/16. Then 1/2 is extended to 8/16, which leaves 1/16 and the
    // root 1/4, so x = -3/4 ± 1/4.
    EXPECT_EQ(b, (QStringList{
                     S("x^2» + ß3÷2¶x + ß1÷2¶ = 0"), S("x = - ß3÷2¶/2 ± ® (ß3÷2¶/2)^2»  - ß1÷2¶¤"),
                     S("x = - ß3÷4¶ ± ® ß9÷16¶ - ß1÷2¶¤"), S("x = - ß3÷4¶ ± ® ß9÷16¶ - ß8÷16¶¤"),
                     S("x = - ß3÷4¶ ± ® ß1÷16¶¤"), S("x = - ß3÷4¶ ± ß® 1¤÷® 16¤¶"),
                     S("x = - ß3÷4¶ ± ß1÷ 4¶"), S("x¿1« = -ß1÷2¶"), S("x¿2« = - 1"), ""}));
    // x² + x - 1 = 0: √5 is rounded to 2, the roots only approximate
    const QStringList c = rader(1, 1, -1, 1);
    EXPECT_EQ(c[0], S("x^2» + x - 1 = 0"));
    EXPECT_EQ(c[5], S("x = - ß1÷2¶ ± ß® 5¤÷® 4¤¶"));
    // With 2 for √5 the root of 5/4 becomes 2/2, kept unreduced here, so the roots read -1/2 + 1 =
    // 1/2 and -1/2 - 1 = -3/2.
    EXPECT_EQ(c[6], S("x = - ß1÷2¶ ± ß2÷ 2¶"));
    EXPECT_EQ(c[7], S("x¿1« = ß1÷2¶"));
    EXPECT_EQ(c[8], S("x¿2« = - ß3÷2¶"));
    // x² + 4 = 0
    const QStringList d = rader(0, 1, 4, 1);
    EXPECT_EQ(d[4], S("x = - 0 ± ® -4¤"));
    // Unlike PqFormeln, each step after the negative radicand repeats the message instead of
    // staying empty.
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
    // -32768 fits in 16 bits, but its size 32768 does not.
    EXPECT_THROW(PqFormelnBråk(0, "x", -32768, 1, 1, 1), Överflöde);
    EXPECT_THROW(PqFormelnBråk(3, "x", 1, 1, 1, 0), DivisionMedNoll);
}

namespace {

// An exact fraction in lowest terms with a positive denominator.
struct Bråk {
    long long t = 0, n = 1;
    // The sign moves to the numerator before reducing, so equal values get equal fields and == can
    // compare them one by one. Zero becomes 0/1, because gcd(0, n) is n. The denominator must not
    // be 0.
    Bråk(long long täljare = 0, long long nämnare = 1) {
        if (nämnare < 0) täljare = -täljare, nämnare = -nämnare;
        const long long g = std::gcd(std::llabs(täljare), nämnare);
        t = täljare / g;
        n = nämnare / g;
    }
    // The braces go through the constructor, so each result is reduced: 1/2 + 1/2 is 4/4 and
    // becomes 1/1.
    friend Bråk operator+(Bråk a, Bråk b) { return {a.t * b.n + b.t * a.n, a.n * b.n}; }
    friend Bråk operator*(Bråk a, Bråk b) { return {a.t * b.t, a.n * b.n}; }
    friend Bråk operator-(Bråk a) { return {-a.t, a.n}; }
    friend bool operator==(Bråk a, Bråk b) { return a.t == b.t && a.n == b.n; }
};
// GoogleTest finds this by argument lookup and prints a failed comparison as t/n instead of raw
// bytes.
void PrintTo(const Bråk& b, std::ostream* os) { *os << b.t << "/" << b.n; }

// The root of a line 7 or 8 ("x¿1« = -ß1÷2¶", "x¿2« = - 3") read back.
std::optional<Bråk> LäsRot(const QString& rad) {
    // The message for no real roots has no "= ", so it ends here as nullopt instead of being read
    // as a number.
    const qsizetype lika = rad.indexOf(QStringLiteral("= "));
    if (lika < 0) return std::nullopt;
    QString r = rad.mid(lika + 2);
    const bool negativ = r.startsWith(QLatin1Char('-'));
    // The minus may stand with or without a blank after it, "-ß1÷2¶" or "- 3"; both are cut away
    // and the sign is kept in negativ.
    if (negativ) r = r.mid(r.startsWith(QStringLiteral("- ")) ? 2 : 1);
    bool ok1 = false, ok2 = true;
    long long t = 0, n = 1;
    if (r.startsWith(S("ß")) && r.endsWith(S("¶"))) {
        const QStringList delar = r.mid(1, r.size() - 2).split(S("÷"));
        if (delar.size() != 2) return std::nullopt;
        t = delar[0].toLongLong(&ok1);
        n = delar[1].toLongLong(&ok2);
        // Judges the notation as well as the value: ß4÷2¶, ß3÷1¶ and ß0÷5¶ are all refused.
        if (n <= 1 || std::gcd(t, n) != 1) return std::nullopt;   // written reduced
    } else {
        t = r.toLongLong(&ok1);
    }
    // A negative t here means a second minus after the one removed, as in "- -3", which is no
    // valid root text.
    if (!ok1 || !ok2 || t < 0) return std::nullopt;
    return Bråk(negativ ? -t : t, n);
}

// Lines 7 and 8 for p = pT/pN and q = qT/qN are the two roots: each makes
// x² + px + q exactly 0, their sum is -p and their product q.
void RöttersKontroll(long long pT, long long pN, long long qT, long long qN) {
    const std::string vem = "p = " + std::to_string(pT) + "/" + std::to_string(pN) + ", q = " +
                            std::to_string(qT) + "/" + std::to_string(qN);
    const auto x1 = LäsRot(PqFormelnBråk(7, "x", pT, pN, qT, qN));
    const auto x2 = LäsRot(PqFormelnBråk(8, "x", pT, pN, qT, qN));
    // A failed ASSERT leaves only this function, so a caller that loops must ask HasFatalFailure
    // itself.
    ASSERT_TRUE(x1 && x2) << vem << ": " << PqFormelnBråk(7, "x", pT, pN, qT, qN).toStdString() << " / "
                          << PqFormelnBråk(8, "x", pT, pN, qT, qN).toStdString();
    const Bråk p(pT, pN), q(qT, qN);
    for (const Bråk& x : {*x1, *x2}) ASSERT_EQ(x * x + p * x + q, Bråk(0)) << vem;
    // Putting each root into the equation would also pass if both lines named the same one. For x²
    // - x - 6, 3 twice gives the sum 6 instead of 1.
    ASSERT_EQ(*x1 + *x2, -p) << vem;
    ASSERT_EQ(*x1 * *x2, q) << vem;
}

}  // namespace

TEST(Polynom, PqFormelnBråkGerRättaRötter) {
    const struct {
        int pT, pN, qT, qN;
        const char* x1;
        const char* x2;
    } fall[] = {
        {-1, 1, -6, 1, "x¿1« = 3", "x¿2« = - 2"},               // x² - x - 6
        {-3, 1, 20, 9, "x¿1« = ß5÷3¶", "x¿2« = ß4÷3¶"},          // x² - 3x + 20/9
        {3, 2, 1, 2, "x¿1« = -ß1÷2¶", "x¿2« = - 1"},            // x² + 3/2 x + 1/2
        {3, -1, -20, -9, "x¿1« = ß5÷3¶", "x¿2« = ß4÷3¶"},        // signs on the denominators
        {23, 4, 15, 4, "x¿1« = -ß3÷4¶", "x¿2« = - 5"},          // x² + 23/4 x + 15/4
        {0, 1, -4, 9, "x¿1« = ß2÷3¶", "x¿2« = - ß2÷3¶"},         // x² - 4/9
        {1, 1, 0, 1, "x¿1« = 0", "x¿2« = - 1"},                 // x² + x
    };
    for (const auto& f : fall) {
        EXPECT_EQ(PqFormelnBråk(7, "x", f.pT, f.pN, f.qT, f.qN), S(f.x1)) << f.x1;
        EXPECT_EQ(PqFormelnBråk(8, "x", f.pT, f.pN, f.qT, f.qN), S(f.x2)) << f.x2;
        RöttersKontroll(f.pT, f.pN, f.qT, f.qN);
    }

    // Every equation the rational-equation exercise draws: 1/x + 1/(x + b)
    // + c/d = 0 with the root a, turned into x² + px + q = 0.
    int ekvationer = 0;
    for (int a = -5; a <= 5; ++a) {
        for (int b = -5; b <= 5; ++b) {
            // Putting x = a into the equation gives c/d = -(1/a + 1/(a + b)) = -(2a + b)/(a(a +
            // b)), so c0 is the numerator and d below the denominator.
            const int c0 = -(2 * a + b);
            // a = 0 or b = -a would put a zero under a fraction line, and c0 = 0 would make c a
            // zero divisor in p and q.
            if (a == 0 || b == 0 || b == a || b == -a || c0 == 0 || std::abs(c0) <= 1) continue;
            if (std::lcm(std::abs(a + b), std::abs(a)) > 20) continue;
            long long c = c0, d = static_cast<long long>(a) * b + static_cast<long long>(a) * a;
            const long long g = std::gcd(c, d);
            c /= g, d /= g;
            if (d < 0) c = -c, d = -d;
            // Multiplying out gives cx² + (2d + bc)x + db = 0, divided here by c. For a = 1, b =
            // 2: c = -4, d = 3, p = 1/2, q = -3/2, and the roots are 1 and -3/2.
            const Bråk p(2 * d + b * c, c), q(d * b, c);
            SCOPED_TRACE("a = " + std::to_string(a) + ", b = " + std::to_string(b));
            RöttersKontroll(p.t, p.n, q.t, q.n);
            const auto x1 = LäsRot(PqFormelnBråk(7, "x", p.t, p.n, q.t, q.n));
            const auto x2 = LäsRot(PqFormelnBråk(8, "x", p.t, p.n, q.t, q.n));
            ASSERT_TRUE(x1 && x2);
            // a can be the larger or the smaller root, so either line may hold it.
            EXPECT_TRUE(*x1 == Bråk(a) || *x2 == Bråk(a));
            ++ekvationer;
        }
    }
    // Keeps the test from passing empty if the conditions above should come to skip nearly all
    // pairs.
    EXPECT_GT(ekvationer, 20);

    // Every pair of rational roots m1/n1, m2/n2 with |m| <= 20 and n <= 10,
    // p and q in lowest terms, the sign on either side of the fraction line;
    // pairs whose working numbers leave the 16-bit range (line 6 throws)
    // are outside what a caller may pass.
    int kontrollerade = 0, utanför = 0;
    for (int m1 = -20; m1 <= 20; ++m1)
        for (int n1 = 1; n1 <= 10; ++n1)
            for (int m2 = -20; m2 <= 20; ++m2)
                for (int n2 = 1; n2 <= 10; ++n2) {
                    const Bråk x1(m1, n1), x2(m2, n2);
                    if (x1.t != m1 || x2.t != m2) continue;   // each fraction once
                    const Bråk p = -(x1 + x2), q = x1 * x2;
                    // The factor goes on both parts of p, so its value stays the same. An odd m1 +
                    // m2 puts the minus on the denominator's side: 1/6 is passed as -1/-6.
                    const int tecken = (m1 + m2) % 2 == 0 ? 1 : -1;
                    try {
                        // Step 6 serves as a probe: its text is thrown away, and only whether it
                        // overflows decides if the pair is checked.
                        PqFormelnBråk(6, "x", tecken * p.t, tecken * p.n, q.t, q.n);
                    } catch (const Överflöde&) {
                        ++utanför;
                        continue;
                    }
                    RöttersKontroll(tecken * p.t, tecken * p.n, q.t, q.n);
                    // Stops at the first bad pair; otherwise the four loops would go on and report
                    // one failure after another.
                    if (HasFatalFailure()) return;
                    ++kontrollerade;
                }
    // The skipped pairs must stay a small share, or a function that overflowed too readily would
    // pass almost unchecked.
    EXPECT_GT(kontrollerade, 10 * utanför);
}

TEST(Polynom, RotOchLogaritm) {
    // True when the root is short enough to be written out: √2.25 = 1.5 and √0.0144 = 0.12, while
    // √2 never ends.
    EXPECT_TRUE(RotÄrJämn(2.25));
    EXPECT_FALSE(RotÄrJämn(2));
    EXPECT_TRUE(RotÄrJämn(0));
    EXPECT_TRUE(RotÄrJämn(1522756));     // 1234²
    EXPECT_FALSE(RotÄrJämn(152399025));  // 12345²: five figures
    EXPECT_TRUE(RotÄrJämn(0.0144));
    EXPECT_THROW(RotÄrJämn(-1), OgiltigtArgument);

    // The namespace is written out because <cmath> can also put a log10 in the global one.
    EXPECT_NEAR(zok::log10(1000), 3, 1e-15);
    EXPECT_NEAR(zok::log10(0.01), -2, 1e-15);
    EXPECT_THROW(zok::log10(0), OgiltigtArgument);
    EXPECT_THROW(zok::log10(-5), OgiltigtArgument);
}
