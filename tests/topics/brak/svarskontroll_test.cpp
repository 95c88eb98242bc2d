// Every computing type of the fractions topic: the numbers are read back
// from the question (or from the figure data where the question is a
// picture), the answer is worked out again with exact fractions in the test
// and compared with the short answer, in value and in the form the exercise
// asks for.

#include "brak_fixtur.h"

#include "core/figurdata.h"

#include <algorithm>
#include <set>

namespace zok::test {
namespace {

// The last seed, included, that each type is tried with. The unnamed namespace keeps this constant
// and Visa apart from their namesakes in the other tests.
constexpr int kFrön = 300;

std::string Visa(const Uppgiftsplats& p) {
    return "fråga «" + p.Uppgiftstext.toStdString() + "» svar «" + p.Svarstext.toStdString() + "»";
}

// The short answer's fractions must be k, one by one.
void VäntaKvoter(const std::vector<Kvot>& svar, std::size_t antal, const Uppgiftsplats& p) {
    ASSERT_EQ(svar.size(), antal) << Visa(p);
}

TEST_F(Bråk, JämförelsernaSvararMedDetStörreBråketFörst) {
    for (int typ : {8, 9}) {
        for (int frö = 1; frö <= kFrön; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const auto fråga = Kvoter(p.Uppgiftstext), svar = Kvoter(p.Svarstext);
            ASSERT_EQ(fråga.size(), 2u) << Visa(p);
            VäntaKvoter(svar, 2, p);
            // The comparison is strict, so two equal fractions fail as well as two in the wrong
            // order.
            ASSERT_TRUE(Mindre(svar[1], svar[0])) << Visa(p);
            // The answer names the question's two fractions.
            const bool sammaOrdning = Lika(svar[0], fråga[0]) && Lika(svar[1], fråga[1]);
            // The question may give its fractions in either order, but the answer must use both of
            // them, not one of them twice.
            const bool bytt = Lika(svar[0], fråga[1]) && Lika(svar[1], fråga[0]);
            ASSERT_TRUE(sammaOrdning || bytt) << Visa(p);
        }
    }
}

TEST_F(Bråk, Typ10TvåBråkMellanEnHalvOchEtt) {
    // The bounds 1/2 and 1 as whole part, numerator and denominator. Both are compared strictly
    // below, so a fraction equal to a half or to one does not count as lying between.
    const Kvot halv{0, 1, 2}, hel{0, 1, 1};
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(10, frö);
        const auto fråga = Kvoter(p.Uppgiftstext), svar = Kvoter(p.Svarstext);
        ASSERT_EQ(fråga.size(), 5u) << Visa(p);
        VäntaKvoter(svar, 2, p);
        std::vector<Kvot> mellan;
        for (const Kvot& k : fråga)
            if (Mindre(halv, k) && Mindre(k, hel)) mellan.push_back(k);
        ASSERT_EQ(mellan.size(), 2u) << Visa(p);
        // Equal value and equal denominator together mean that the answer repeats the fraction as
        // the question writes it; 3/4 given as 6/8 would fail.
        for (const Kvot& s : svar)
            ASSERT_TRUE(std::any_of(mellan.begin(), mellan.end(), [&](const Kvot& k) { return Lika(k, s) && k.n == s.n; }))
                << Visa(p);
        // Makes sure the answer does not name the same fraction twice, and also requires the two
        // fitting fractions to have different denominators.
        ASSERT_NE(svar[0].n, svar[1].n) << Visa(p);
    }
}

TEST_F(Bråk, Typ11SvaretÄrFrågansBråkIStigandeOrdning) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(11, frö);
        auto fråga = Kvoter(p.Uppgiftstext);
        const auto svar = Kvoter(p.Svarstext);
        ASSERT_EQ(fråga.size(), 5u) << Visa(p);
        VäntaKvoter(svar, 5, p);
        // Strictly rising order also rules out two fractions of equal value, for which no order
        // would be right.
        for (std::size_t i = 1; i < svar.size(); ++i) ASSERT_TRUE(Mindre(svar[i - 1], svar[i])) << Visa(p);
        // The key is the written numerator and denominator, not the value, so 2/4 in the question
        // must not turn into 1/2 in the answer.
        const auto nyckel = [](const Kvot& k) { return std::make_pair(k.t, k.n); };
        std::set<std::pair<std::int64_t, std::int64_t>> a, b;
        for (const Kvot& k : fråga) a.insert(nyckel(k));
        for (const Kvot& k : svar) b.insert(nyckel(k));
        ASSERT_EQ(a, b) << Visa(p);
    }
}

TEST_F(Bråk, Typ12KvadratenVisarDetStörreBråket) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p = GenereraMedFrö(12, frö);
        const auto fråga = Kvoter(p.Uppgiftstext);
        ASSERT_EQ(fråga.size(), 2u) << Visa(p);
        const Kvot A = fråga[0], B = fråga[1];
        // With equal fractions neither rectangle would be larger and the question would have no
        // answer.
        ASSERT_FALSE(Lika(A, B)) << Visa(p);
        // The figure data is the question's two fractions.
        const Figurdata d(p.FigurParameter);
        // Rebuilds the figure data from the question, numerator before denominator and first
        // fraction before second, so that picture and text cannot drift apart.
        ASSERT_EQ(QStringList({QString::number(A.t), QString::number(A.n), QString::number(B.t), QString::number(B.n)})
                      .join(QString::fromUtf8("£")),
                  p.FigurParameter);
        ASSERT_EQ(p.FigurParameterSvar, p.FigurParameter);
        ASSERT_TRUE(B.EnklastForm()) << Visa(p);
        // The cells of the two rectangles and the winner.
        ASSERT_TRUE(p.Svarstext.contains(Txt(" Den upptar ", A.n * B.t, " smårutor #(", B.t, " · ", A.n, ").# ")));
        ASSERT_TRUE(p.Svarstext.contains(Txt(" Den upptar ", B.n * A.t, " smårutor #(", A.t, " · ", B.n, ").# ")));
        const auto svar = Kvoter(p.Svarstext);
        // The last fraction named in the answer is taken as the winner. The other one is then
        // found by value and denominator and must be strictly smaller.
        const Kvot vinnare = svar.back();
        const Kvot förlorare = Lika(vinnare, A) && vinnare.n == A.n ? B : A;
        ASSERT_TRUE(Mindre(förlorare, vinnare)) << Visa(p);
    }
}

TEST_F(Bråk, DelAvEnMängdOchDetHela) {
    static const QRegularExpression tal(QStringLiteral("(\\d+)"));
    for (int frö = 1; frö <= kFrön; ++frö) {
        // 13: 1/n of W things is q things.
        const Uppgiftsplats& p = GenereraMedFrö(13, frö);
        const auto F = Kvoter(p.Uppgiftstext).at(0);
        const QStringList f13 = Fånga(p.Uppgiftstext, "¶ av (\\d+) ");
        const QStringList s13 = Fånga(p.Svarstext, "#är (\\d+) ");
        // The division has to come out even before the result is compared, since integer division
        // would hide a remainder: 1/4 of 12 is 3, but 1/4 of 13 would also give 3.
        ASSERT_EQ(H(f13[1]) * F.t % F.n, 0) << Visa(p);
        ASSERT_EQ(H(s13[1]), H(f13[1]) * F.t / F.n) << Visa(p);

        // 14: t/n of W.
        const Uppgiftsplats& q = GenereraMedFrö(14, frö);
        const auto G = Kvoter(q.Uppgiftstext).at(0);
        // The pattern is tied to the end of the text, so the amount must be the last thing in the
        // question.
        const long long W = H(Fånga(q.Uppgiftstext, "¶ av (\\d+)$")[1]);
        ASSERT_EQ(W * G.t % G.n, 0) << Visa(q);
        ASSERT_EQ(H(Fånga(q.Svarstext, " är Ó(\\d+)Ò")[1]), W * G.t / G.n) << Visa(q);
        ASSERT_TRUE(G.EnklastForm() && G.t < G.n) << Visa(q);

        // 15: A pupils are t/n of the L asked.
        const Uppgiftsplats& r = GenereraMedFrö(15, frö);
        const auto P = Kvoter(r.Uppgiftstext).at(0);
        const long long A = H(Fånga(r.Uppgiftstext, " (\\d+) kamrater svarade")[1]);
        const long long L = H(Fånga(r.Svarstext, "#Ó(\\d+) kamrater")[1]);
        // Cross multiplied to avoid a division: 15 pupils are 3/5 of 25, as 25 · 3 = 75 = 15 · 5.
        ASSERT_EQ(L * P.t, A * P.n) << Visa(r);
    }
}

TEST_F(Bråk, FörlängningBehållerVärdet) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p16 = GenereraMedFrö(16, frö);
        const auto f16 = Kvoter(p16.Uppgiftstext);
        ASSERT_EQ(f16.size(), 2u);
        ASSERT_TRUE(Lika(f16[0], f16[1])) << Visa(p16);
        ASSERT_TRUE(p16.Svarstext.contains(QString::fromUtf8("Ólika storaÒ")));

        const Uppgiftsplats& p17 = GenereraMedFrö(17, frö);
        const Kvot F = Kvoter(p17.Uppgiftstext).at(0);
        const auto s17 = Kvoter(p17.Svarstext);
        ASSERT_EQ(s17.size(), 6u) << Visa(p17);
        // The first five fractions are the question's expanded by 2, 3, 4, 5 and 6 in that order,
        // hence i + 2. The sixth is only counted.
        for (std::size_t i = 0; i < 5; ++i) {
            ASSERT_TRUE(Lika(s17[i], F)) << Visa(p17);
            ASSERT_EQ(s17[i].n, F.n * static_cast<std::int64_t>(i + 2)) << Visa(p17);
        }

        const Uppgiftsplats& p18 = GenereraMedFrö(18, frö);
        const Kvot G = Kvoter(p18.Uppgiftstext).at(0);
        const long long k = H(Fånga(p18.Uppgiftstext, " med (\\d+) $")[1]);
        const Kvot S = Kvoter(p18.Svarstext).at(0);
        // Equal value together with the denominator k · G.n settles the numerator too: 2/3
        // expanded with 4 can only be 8/12.
        ASSERT_TRUE(Lika(S, G) && S.n == k * G.n) << Visa(p18);

        const Uppgiftsplats& p19 = GenereraMedFrö(19, frö);
        const Kvot I = Kvoter(p19.Uppgiftstext).at(0);
        const long long d = H(Fånga(p19.Uppgiftstext, "nämnaren blir (\\d+)\\. ")[1]);
        const Kvot T = Kvoter(p19.Svarstext).at(0);
        // Here the question gives the new denominator instead of the factor, so the answer must
        // hit that number exactly while keeping the value.
        ASSERT_TRUE(Lika(T, I) && T.n == d) << Visa(p19);

        // 21: the expanded fraction traced back by the number it was expanded with.
        const Uppgiftsplats& p21 = GenereraMedFrö(21, frö);
        const Kvot U = Kvoter(p21.Uppgiftstext).at(0);
        const long long k21 = H(Fånga(p21.Svarstext, "Ótalet (\\d+)Ò")[1]);
        const Kvot V = Kvoter(p21.Svarstext).at(0);
        // The answer is the simplest form, and multiplying both its parts by the number it names
        // must give back the question's fraction: 2/3 with 4 leads to 8/12.
        ASSERT_TRUE(V.EnklastForm() && V.t * k21 == U.t && V.n * k21 == U.n) << Visa(p21);
    }
}

TEST_F(Bråk, FörkortningGerEnklastForm) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        const Uppgiftsplats& p22 = GenereraMedFrö(22, frö);
        const Kvot F = Kvoter(p22.Uppgiftstext).at(0);
        const long long k = H(Fånga(p22.Uppgiftstext, "med # (\\d+)\\. ")[1]);
        const Kvot S = Kvoter(p22.Svarstext).at(0);
        // The numerator check and the equal value together fix the denominator: 12/18 reduced by 6
        // must be 2/3. The result must also be fully reduced, so the given number has to be the
        // greatest common factor.
        ASSERT_TRUE(Lika(S, F) && S.t * k == F.t && S.EnklastForm()) << Visa(p22);

        const Uppgiftsplats& p24 = GenereraMedFrö(24, frö);
        const Kvot G = Kvoter(p24.Uppgiftstext).at(0);
        const Kvot T = Kvoter(p24.Svarstext).at(0);
        // No factor is given here, so any route to the simplest form is accepted. The question's
        // own fraction must be reducible, or there would be nothing to do.
        ASSERT_TRUE(Lika(T, G) && T.EnklastForm() && !G.EnklastForm()) << Visa(p24);

        // 25: the marked squares of the figure data, reduced.
        const Uppgiftsplats& p25 = GenereraMedFrö(25, frö);
        const Figurdata d(p25.FigurParameter);
        // Marked squares over the product of the two side counts. A 3 by 4 grid with 6 marked
        // gives 6/12, and the answer must be 1/2.
        const Kvot markerat{0, static_cast<std::int64_t>(d.Tal(3)),
                            static_cast<std::int64_t>(d.Tal(1)) * static_cast<std::int64_t>(d.Tal(2))};
        const Kvot U = Kvoter(p25.Svarstext).at(0);
        ASSERT_TRUE(Lika(U, markerat) && U.EnklastForm() && !markerat.EnklastForm()) << Visa(p25);

        // 26: the missing number put in place of "?" makes the two equal.
        const Uppgiftsplats& p26 = GenereraMedFrö(26, frö);
        const long long x = H(Fånga(p26.Svarstext, "vara Ó(\\d+)Ò")[1]);
        QString ifylld = p26.Uppgiftstext;
        // The space before the question mark is removed first, so that the number put in stands
        // tight against the fraction markup and is read as part of the fraction.
        ifylld.replace(QStringLiteral(" ?"), QStringLiteral("?")).replace(QStringLiteral("?"), QString::number(x));
        const auto par = Kvoter(ifylld);
        ASSERT_EQ(par.size(), 2u) << Visa(p26);
        ASSERT_TRUE(Lika(par[0], par[1])) << Visa(p26);
    }
}

TEST_F(Bråk, BlandadFormOchBråkform) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        for (int typ : {30, 32}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            const Kvot F = Kvoter(p.Uppgiftstext).at(0);
            const Kvot S = Kvoter(p.Svarstext).at(0);
            // The question must be a true mixed number, with a whole part and a fraction part
            // below one.
            ASSERT_TRUE(F.h > 0 && F.t < F.n) << Visa(p);
            // Fraction form: no whole part, the same parts.
            ASSERT_TRUE(Lika(S, F) && S.h == 0 && S.n == F.n && S.t > S.n) << Visa(p);
        }
        const Uppgiftsplats& p31 = GenereraMedFrö(31, frö);
        const Kvot G = Kvoter(p31.Uppgiftstext).at(0);
        const Kvot T = Kvoter(p31.Svarstext).at(0);
        ASSERT_TRUE(G.h == 0 && G.t > G.n) << Visa(p31);
        // Mixed form: a whole part and a proper fraction.
        ASSERT_TRUE(Lika(T, G) && T.h > 0 && T.t < T.n && T.n == G.n) << Visa(p31);

        const Uppgiftsplats& p36 = GenereraMedFrö(36, frö);
        const Kvot I = Kvoter(p36.Uppgiftstext).at(0);
        const Kvot U = Kvoter(p36.Svarstext).at(0);
        // Only the fraction part may change: 2 4/6 becomes 2 2/3. The separate check of the whole
        // part keeps 8/3, which has the same value, from passing.
        ASSERT_TRUE(Lika(U, I) && U.h == I.h && U.EnklastForm() && !I.EnklastForm()) << Visa(p36);

        const Uppgiftsplats& p37 = GenereraMedFrö(37, frö);
        const Kvot J = Kvoter(p37.Uppgiftstext).at(0);
        const long long delar = H(Fånga(p37.Uppgiftstext, "med (\\d+)-delar")[1]);
        const Kvot V = Kvoter(p37.Svarstext).at(0);
        // The whole part stays and the fraction part is expanded to the asked denominator: 2 1/3
        // in twelfths is 2 4/12.
        ASSERT_TRUE(Lika(V, J) && V.h == J.h && V.n == delar) << Visa(p37);
    }
}

TEST_F(Bråk, FigurtypernasSvarFrånFigurdatan) {
    for (int frö = 1; frö <= kFrön; ++frö) {
        // 5: m of r squares.
        const Uppgiftsplats& p = GenereraMedFrö(5, frö);
        const Figurdata d(p.FigurParameter);
        // The answer must keep the number of squares as its denominator, so 4 marked out of 6 is
        // 4/6 and not 2/3.
        const Kvot S = Kvoter(p.Svarstext).at(0);
        ASSERT_TRUE(Lika(S, Kvot{0, static_cast<std::int64_t>(d.Tal(2)), static_cast<std::int64_t>(d.Tal(1))}) &&
                    S.n == static_cast<std::int64_t>(d.Tal(1)))
            << Visa(p);
        // 29: a wholes and n - t of n slices, as seen.
        const Uppgiftsplats& q = GenereraMedFrö(29, frö);
        const Figurdata e(q.FigurParameter);
        const Kvot T = Kvoter(q.Svarstext).at(0);
        // The three parts are compared one by one and not by value, because the answer should
        // describe the picture unreduced. Figure data 2, 8, 3 means 2 wholes and 8 - 3 = 5 slices
        // of 8, so 2 5/8.
        ASSERT_EQ(T.h, static_cast<std::int64_t>(e.Tal(1))) << Visa(q);
        ASSERT_EQ(T.n, static_cast<std::int64_t>(e.Tal(2))) << Visa(q);
        ASSERT_EQ(T.t, static_cast<std::int64_t>(e.Tal(2) - e.Tal(3))) << Visa(q);
    }
}

}  // namespace
}  // namespace zok::test
