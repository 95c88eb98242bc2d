// Exponential functions (topic 24): e^x and ln a recomputed with the C
// library, the thermos model read back, and the population projections
// recomputed from the populations and years of the question.

#include "../momentfixtur.h"

#include "core/txt.h"

#include "core/taltext.h"

#include <cmath>

namespace zok::test::funkexp {
namespace {

// Checks generated exponential exercises by reading the numbers back out of their texts and
// redoing the arithmetic in floating point. Two kinds of case are mixed: fixed draws compared with
// known wording, and seeds 1 to 200 where regular expressions pull the givens from the question
// and the result from the answer. The fixture's two shortcuts return a reference to the generated
// exercise. Display flags are shared state, so a test that sets one clears it again before it
// ends.
constexpr int kExp = 24;

class FunktionerExponential : public Momentfixtur {
protected:
    static Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kExp, typ, drag); }
    static Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kExp, typ, frö); }
};

double Värde(const QString& s) { return LäsTal(KommaTillpunkt(s)); }
// Demands three digits after the comma and a value within half a unit of the third decimal. The
// extra 1e-9 absorbs rounding in the comparison itself.
void TreDecimaler(const QString& v, double x) {
    EXPECT_EQ(v.size() - v.indexOf(u',') - 1, 3) << v.toStdString();
    EXPECT_LE(std::fabs(Värde(v) - x), 0.0005 + 1e-9) << v.toStdString() << " mot " << x;
}

TEST_F(FunktionerExponential, EUpphöjtXOchLn) {
    EXPECT_TRUE(Med(1, {Drag(0, 0, 2), Drag(2, -5, 5)}).Svarstext.contains(QStringLiteral("f(2) Ã 7,389Ò")));
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& u = Frö(1, frö);
        const auto c = Fånga(u.Uppgiftstext, "Beräkna ([fgh])\\((-?\\d)\\) med");
        // Exponent zero must not be drawn.
        EXPECT_NE(H(c[2]), 0);
        TreDecimaler(Fånga(u.Svarstext, "\\) Ã (-?[\\d,]+)Ò#")[1], std::exp(static_cast<double>(H(c[2]))));
        const auto& v = Frö(2, frö);
        const QString a = Fånga(v.Uppgiftstext, "\\(x\\) = (\\d+)\\?# $")[1];
        // Groups 1 and 2 are the solution, stated and then put back into the function; group 3 is
        // the value it must give, so it has to equal the question's number.
        const auto w = Fånga(v.Svarstext, "#Ã([\\d,]+)#Ò gäller att #[fgh]\\(([\\d,]+)\\) Ã (\\d+)\\.# ");
        TreDecimaler(w[1], std::log(Värde(a)));
        EXPECT_EQ(w[2], w[1]);
        EXPECT_EQ(w[3], a);
        EXPECT_TRUE(v.Lösningstext.contains(Txt("#ln ", a, " Ã ", w[1], "#")));
    }
    // The draw 2 would otherwise pick another letter than f, as draw 0 gives f above; the flag
    // forces f.
    Flaggor().VanligaBeteckningar = true;
    EXPECT_TRUE(Med(2, {Drag(2, 0, 2), Drag(4, 2, 99)}).Uppgiftstext.contains(QStringLiteral("#f(x) = 4?#")));
    Flaggor().VanligaBeteckningar = false;
}

TEST_F(FunktionerExponential, TermosensStarttemperatur) {
    const auto& p = Med(3, {Drag(23, 13, 23), Drag(1, 1, 10), Drag(90, 88, 96)});
    EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#T(t) = 76 · 0,90^t» + 23# ")));
    EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("#T(0) = 99# ")));
    for (int frö = 1; frö <= 200; ++frö) {
        const auto& u = Frö(3, frö);
        const auto c = Fånga(u.Uppgiftstext, "#T\\(t\\) = (\\d+) · (0,\\d\\d)\\^t» \\+ (\\d+)# ");
        // At t = 0 the power is 1, so T(0) is the sum of both constants, as in 76 + 23 = 99.
        const long A = H(c[1]), R = H(c[3]);
        EXPECT_TRUE(A + R >= 90 && A + R <= 99);
        EXPECT_TRUE(u.Svarstext.contains(Txt("#T(0) = ", A + R, "# ")));
        EXPECT_TRUE(u.Svarstext.contains(Txt("B/ ", R, " är Óomgivningens")));
        EXPECT_TRUE(u.Svarstext.contains(Txt("C/ ", c[2], " är en")));
    }
}

TEST_F(FunktionerExponential, BefolkningenOmTrettonÅr) {
    // g 600, h 650, year 1985, 5 and 10 years.
    const std::vector<double> drag = {Drag(600, 510, 810), Drag(650, 620, 720), Drag(1985, 1980, 1990), Drag(5, 3, 11),
                                      Drag(10, 3, 19)};
    const auto& ö = Med(4, drag);
    EXPECT_TRUE(ö.Svarstext.contains(QStringLiteral("#Ó Ã 76300 invÒ.#"))) << ö.Svarstext.toStdString();
    EXPECT_TRUE(ö.Uppgiftstext.contains(QStringLiteral("ca 60000 personer år 1985 till ca 65000 personer år 1990")));
    // The same draws now run from 65000 down to 60000: 65000 · (60/65)^3 is about 51125, written
    // 51100.
    const auto& m = Med(5, drag);
    EXPECT_TRUE(m.Svarstext.contains(QStringLiteral("#ÓÃ 51100 invÒ.#"))) << m.Svarstext.toStdString();
    for (int typ : {4, 5}) {
        for (int frö = 1; frö <= 200; ++frö) {
            const auto& u = Frö(typ, frö);
            const auto c = Fånga(u.Uppgiftstext, "från ca (\\d+) personer år (\\d+) till ca (\\d+) personer år (\\d+)\\. "
                                                 "Hur .* år (\\d+) med");
            const double P1 = H(c[1]), Y1 = H(c[2]), P2 = H(c[3]), Y2 = H(c[4]), Y3 = H(c[5]);
            EXPECT_EQ(typ == 4, P2 > P1);
            // The yearly factor is the (Y2 - Y1)th root of P2/P1, raised to the years since Y1.
            // With 60000, 65000 and 15/5 = 3 periods this gives about 76285.
            const double N = P1 * std::pow(P2 / P1, (Y3 - Y1) / (Y2 - Y1));
            const double svar = Värde(Fånga(u.Svarstext, "Ã (\\d+) invÒ")[1]);
            // One unit in the third significant digit: N = 76285 has floor(log10 N) = 4, so the
            // step is 100 and the answer may be off by 50.
            const double steg = std::pow(10.0, std::floor(std::log10(N)) - 2);
            EXPECT_LE(std::fabs(svar - N), 0.5 * steg + 1e-6) << N << " " << svar;
            EXPECT_TRUE(u.Lösningstext.endsWith(u.Svarstext));
            // Svarstext, rows and display size of its own, never a left-over.
            EXPECT_EQ(u.Skrivrader, 6);
            EXPECT_EQ(u.SkärmFaktor, 95);
        }
    }
}

TEST_F(FunktionerExponential, Innehållsrader) {
    Flaggor().KortBeskrivning = true;
    EXPECT_EQ(Med(3, {}).Uppgiftstext, QStringLiteral("#1. Tolka Temp(t) = 80·0,94^t» + 18 # "));
    EXPECT_EQ(Med(4, {}).Uppgiftstext, QStringLiteral("#1. Ber. tillväxtkonst (pos) och sedan värde # "));
    Flaggor().KortBeskrivning = false;
}

}  // namespace
}  // namespace zok::test::funkexp
