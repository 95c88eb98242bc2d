// 40: the height from BMI and weight, recomputed from the question's numbers.

#include "andragrad_fixtur.h"

#include "core/txt.h"

#include <cmath>

namespace zok::test {

// Seeds 1 to 300 check the stated BMI and weight against the answer and solution rows; three
// scripted draws then pin the extremes.
TEST_F(EkvationerAndraGraden, LängdUrBmi) {
    for (int frö = 1; frö <= 300; ++frö) {
        const Uppgiftsplats& u = GenereraMedFrö(40, frö);
        const QStringList q = Fånga(u.Uppgiftstext, "BMI är (\\d+) och han #väger (\\d+) kg");
        const double bmi = static_cast<double>(H(q[1])), w = static_cast<double>(H(q[2]));
        EXPECT_TRUE(bmi >= 11 && bmi <= 62) << bmi;
        const long long R = H(Fånga(u.Svarstext, "ungefär Ó(\\d+) cm")[1]);
        // The answer is in whole centimetres, so it may differ from the unrounded 100·√(W/BMI) by
        // half a unit; 1e-4 absorbs floating-point error.
        EXPECT_LE(std::fabs(static_cast<double>(R) - 100.0 * std::sqrt(w / bmi)), 0.5 + 1e-4) << frö;
        // The rows: BMI·x² = W, x² and x to two decimals.
        EXPECT_TRUE(u.Lösningstext.contains(Txt(q[1], "x² = ", q[2], " "))) << u.Lösningstext.toStdString();
        const auto x2 = LäsDecimalBråk(Fånga(u.Lösningstext, "#x² Ã ([0-9,]+)#")[1]);
        const auto x = LäsDecimalBråk(Fånga(u.Lösningstext, "#x Ã ([0-9,]+)#")[1]);
        ASSERT_TRUE(x2 && x);
        EXPECT_NEAR(static_cast<double>(x2->t) / x2->n, w / bmi, 0.005 + 1e-6);
        // Compared with the root of the unrounded quotient, not of the two-decimal x² above.
        EXPECT_NEAR(static_cast<double>(x->t) / x->n, std::sqrt(w / bmi), 0.005 + 1e-6);
    }
    struct Fall {
        int L, W;
        const char *bmi, *svar;
    };
    // Rounding the BMI can shift the height: 40/1.90² ≈ 11.08 becomes 11, and 100·√(40/11) ≈ 190.7
    // gives 191, not 190.
    for (const Fall& f : {Fall{145, 40, "19", "145"}, Fall{190, 40, "11", "191"}, Fall{145, 130, "62", nullptr}}) {
        const auto& u = Generera(40, {Drag(1, 1, 21), Drag(f.L, 145, 190), Drag(f.W, 40, 130)});
        EXPECT_EQ(Fånga(u.Uppgiftstext, "BMI är (\\d+) ")[1], QString::fromUtf8(f.bmi));
        // A null svar means only the BMI is checked.
        if (f.svar) {
            EXPECT_EQ(Fånga(u.Svarstext, "ungefär Ó(\\d+) cm")[1], QString::fromUtf8(f.svar));
        }
    }
}

}  // namespace zok::test
