// Every computing type of topic 12, over many seeds: the answer solves the
// question's equation, every equation row of the worked solution has that
// same solution, and the decimal form stands exactly where each type
// promises it and equals the fraction.

#include "mednamnare_fixtur.h"

#include <numeric>

namespace zok::test {
namespace {

bool I(long long v, std::initializer_list<long long> lista) {
    for (long long x : lista)
        if (x == v) return true;
    return false;
}

// Whether type typ promises the decimal form for the answer x of question fråga.
bool DecimalformVäntas(int typ, Bråktal x, const QString& fråga) {
    const long long n = Nämnaren(x);
    const auto tal = [&](const char* mönster) {
        const QStringList c = Fånga(fråga, mönster);
        return c.size() > 2 ? std::pair{H(c[1]), H(c[2])} : std::pair{0LL, 0LL};
    };
    switch (typ) {
        case 4: return I(n, {4, 5, 8});
        case 5: {
            const auto [D, B] = tal("ß(\\d+)[xyz]÷(\\d+)¶");
            const auto [A, C] = tal("ß(\\d+)÷(\\d+)¶");
            (void)B;
            return I(D * C / std::gcd(D, A), {2, 4, 5, 8, 10, 20, 25, 50});
        }
        case 6: case 16: return I(n, {2, 4, 5, 8, 10, 20, 25, 50});
        case 13: case 15: return tal("ß(\\d+)÷(\\d+)¶").second == 5;
        case 14: return I(n, {4, 5, 8, 10, 20, 25, 40, 50});
        case 20: return I(n, {2, 4, 5, 8, 10, 20, 25});
        case 22: return x.t != 0 && I(n, {2, 4, 5, 8, 10, 20, 25, 40, 50});
        case 23: return n != 1 && 1000 % n == 0;
        default: return false;
    }
}

class MedNämnareSvar : public EkvationerMedNämnare, public ::testing::WithParamInterface<int> {};

TEST_P(MedNämnareSvar, SvaretLöserEkvationenOchVarjeRadHarSammaLösning) {
    const int typ = GetParam();
    for (int frö = 1; frö <= 150; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
        const QChar L = Obekanta(u.Uppgiftstext);
        const QString ekvation = u.Uppgiftstext.mid(u.Uppgiftstext.indexOf(u'\n') + 1);
        const auto x = LinjärLösning(ekvation, L);
        ASSERT_TRUE(x) << typ << ": " << u.Uppgiftstext.toStdString();
        const auto svar = SvarsvärdeMedNämnare(u.Svarstext);
        ASSERT_TRUE(svar) << typ << ": " << u.Svarstext.toStdString();
        EXPECT_EQ(*svar, *x) << typ << ": " << u.Uppgiftstext.toStdString() << " | " << u.Svarstext.toStdString();
        EXPECT_TRUE(u.Lösningstext.contains(u.Svarstext)) << typ;
        for (const QString& rad : Ekvationsrader(u.Lösningstext)) {
            const auto r = LinjärLösning(rad, L);
            ASSERT_TRUE(r) << typ << ": «" << rad.toStdString() << "»";
            EXPECT_EQ(*r, *x) << typ << ": «" << rad.toStdString() << "» in " << u.Lösningstext.toStdString();
        }
        const auto decimal = Decimalform(u.Svarstext);
        EXPECT_EQ(decimal.has_value(), DecimalformVäntas(typ, *x, u.Uppgiftstext))
            << typ << ": " << u.Uppgiftstext.toStdString() << " | " << u.Svarstext.toStdString();
        if (decimal) { EXPECT_EQ(*decimal, *x) << typ << ": " << u.Svarstext.toStdString(); }
        if (typ == 21) {
            // At most three decimals: the answer itself is decimal; otherwise
            // a fraction with the value to three decimals after "Ã".
            const bool exakt = 1000 % Nämnaren(*x) == 0;
            EXPECT_EQ(u.Svarstext.contains(u'ß'), !exakt) << u.Svarstext.toStdString();
            if (!exakt) {
                const QStringList c = Fånga(u.Svarstext, "Ã (-?[0-9,]+)Ò");
                const auto v = LäsDecimalBråk(c.value(1).remove(u'-'));
                ASSERT_TRUE(v);
                const double d = static_cast<double>(x->t) / static_cast<double>(x->n);
                EXPECT_NEAR(std::fabs(d), static_cast<double>(v->t) / static_cast<double>(v->n), 0.0005 + 1e-12);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Typer, MedNämnareSvar,
                         ::testing::Values(1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 20, 21, 22, 23, 24));

// 17-19: the MGN named is the least common multiple of the denominators,
// and multiplying by it leaves whole numbers.
TEST_F(EkvationerMedNämnare, MgnÄrMinstaGemensammaMultipeln) {
    for (int typ : {17, 18, 19})
        for (int frö = 1; frö <= 60; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const QStringList c = Fånga(u.Uppgiftstext, "ß(\\d+)÷(\\d+)¶ och ß(\\d+)÷(\\d+)¶");
            const long long n1 = H(c.value(2)), n2 = H(c.value(4));
            ASSERT_NE(n1, n2);
            const long long mgn = std::lcm(n1, n2);
            EXPECT_EQ(H(Fånga(u.Lösningstext, "MGN = (\\d+)").value(1)), mgn) << u.Uppgiftstext.toStdString();
            if (typ == 19) {
                const QStringList r = Fånga(u.Lösningstext, "÷1¶ = (\\d+)#.*÷1¶ = (\\d+)#");
                EXPECT_EQ(H(r.value(1)), mgn * H(c.value(1)) / n1);
                EXPECT_EQ(H(r.value(2)), mgn * H(c.value(3)) / n2);
            }
        }
}

}  // namespace
}  // namespace zok::test
