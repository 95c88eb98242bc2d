// The number-sequences topic: the next numbers, the n-th terms and the sums
// recomputed from the question's own numbers, the geometric numbers read
// back as exact decimals, the deposits' sum from exact whole numbers, the
// worked cases and the dispatcher.

#include "../momentfixtur.h"

#include "core/dispatcher.h"
#include "topics/talfoljder/talfoljder.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace zok::test::talfoljder {
namespace {

// Generates exercises by seed or with chosen draws, takes the numbers out of the question with
// regular expressions, computes the answer anew and compares it with the answer and solution
// texts. Decimals pass through Tusendelar and Text as whole thousandths and deposit sums through
// digit vectors, so no floating-point rounding enters those expected values. Insättningar gives
// the expected sum both to the exhaustive test of Insättningsbelopp and to the test that reads
// whole exercises. The last tests pin wording for chosen draws, the list row, and requests that
// must leave a slot as it was.
constexpr int kMoment = 25;

class Talföljder : public Momentfixtur {
protected:
    Uppgiftsplats& Frö(int typ, int frö) { return GenereraMedFrö(kMoment, typ, frö); }
    Uppgiftsplats& Med(int typ, const std::vector<double>& drag) { return GenereraMed(kMoment, typ, drag); }
};

// A decimal text with a comma as thousandths (exact: at most three decimals).
long long Tusendelar(const QString& t) {
    // The sign is taken off first because the whole part of "-0,5" would otherwise be read as 0
    // and lose its minus.
    const bool neg = t.startsWith(QLatin1Char('-'));
    const QString u = neg ? t.mid(1) : t;
    const int komma = static_cast<int>(u.indexOf(QLatin1Char(',')));
    QString hel = komma < 0 ? u : u.left(komma), dec = komma < 0 ? QString() : u.mid(komma + 1);
    EXPECT_LE(dec.size(), 3) << t.toStdString();
    // Padding on the right gives each decimal its place: "1,19" becomes 1000 + 190 = 1190. A
    // fourth decimal would not be cut off but would inflate the sum, which is why the length is
    // checked above.
    const long long v = hel.toLongLong() * 1000 + dec.leftJustified(3, QChar('0')).toLongLong();
    return neg ? -v : v;
}
// Thousandths written back with up to d decimals, trailing zeros dropped.
QString Text(long long tusendelar) {
    const bool neg = tusendelar < 0;
    const long long v = neg ? -tusendelar : tusendelar;
    // Padding on the left keeps zeros just after the comma: 50 gives "050", then "05", and so the
    // text "0,05". For a whole number all three zeros go and no comma is written.
    QString dec = QString::number(v % 1000).rightJustified(3, QChar('0'));
    while (dec.endsWith(QChar('0'))) dec.chop(1);
    const QString s = QString::number(v / 1000) + (dec.isEmpty() ? QString() : QStringLiteral(",") + dec);
    return neg ? QStringLiteral("-") + s : s;
}

TEST_F(Talföljder, AritmetiskaTalföljderRäknasOm) {
    for (int frö = 1; frö <= 150; ++frö) {
        SCOPED_TRACE(frö);
        const auto& p1 = Frö(1, frö);
        const auto f = Fånga(p1.Uppgiftstext, "#(-?\\d+)   (-?\\d+)   (-?\\d+)   (-?\\d+)   (-?\\d+)   \\?# ");
        // The step comes from the first two numbers; the loop then requires the same step between
        // all neighbours, so a single wrong number in the row is caught.
        const long long d = H(f[2]) - H(f[1]);
        for (int i = 2; i <= 5; ++i) EXPECT_EQ(H(f[i]) - H(f[i - 1]), d);
        EXPECT_TRUE(d <= -2 && d >= -6);
        EXPECT_EQ(p1.Svarstext, Txt("ÓSvar:Ò Talet bör vara Ó", H(f[5]) + d, "Ò ", NyRad()));
        // The minus sign is part of the expected text, so the step is negated to print as plain
        // digits.
        EXPECT_TRUE(p1.Lösningstext.contains(Txt("talet (-", -d, ").")));
        for (int typ : {3, 4}) {
            const auto& p = Frö(typ, frö);
            const auto g = Fånga(p.Uppgiftstext, "talet (\\d+)\\.# Andra talet i talföljden är talet (\\d+)\\. .*nummer (\\d+) ");
            // Number n lies n - 1 steps after the first, so a1 = 5, a2 = 8 and n = 10 give 5 + 9·3
            // = 32.
            const long long a1 = H(g[1]), a2 = H(g[2]), n = H(g[3]), dd = a2 - a1, an = a1 + (n - 1) * dd;
            EXPECT_EQ(typ == 3, dd > 0);
            // A negative step stands in parentheses after the multiplication dot, as in 2·(-3),
            // while a positive one is written bare.
            const QString D = dd > 0 ? Txt(dd) : Txt("(-", -dd, ")");
            EXPECT_TRUE(p.Lösningstext.contains(Txt("Tredje talet = #", a1, " + 2·", D, " = ", a1 + 2 * dd, "# ")));
            EXPECT_TRUE(p.Lösningstext.contains(Txt("Tal nr ", n, " = #", a1, " + ", n - 1, "·", D, " = ", an, "# ")))
                << p.Lösningstext.toStdString();
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Tal nummer ", n, " #är Ó", an, "Ò# ", NyRad()));
            EXPECT_TRUE(p.Lösningstext.endsWith(p.Svarstext));
        }
    }
}

TEST_F(Talföljder, SummorAvHeltalRäknasOm) {
    for (int frö = 1; frö <= 150; ++frö)
        for (int typ = 6; typ <= 9; ++typ) {
            SCOPED_TRACE(testing::Message() << typ << " frö " << frö);
            const auto& p = Frö(typ, frö);
            long long f = 1, l = 0;
            // Types 6 and 7 sum from 1, so the last number is enough; types 8 and 9 also need the
            // first number, read from the row in the question.
            if (typ <= 7) {
                l = H(Fånga(p.Uppgiftstext, "   (\\d+)# ")[1]);
            } else {
                const auto g = Fånga(p.Uppgiftstext, "#(\\d+), (\\d+), (\\d+), \\.\\.\\.,(\\d+), (\\d+)# ");
                f = H(g[1]);
                l = H(g[5]);
                EXPECT_EQ(H(g[4]), l - 1);
            }
            // The count includes both ends. Pairing the first with the last gives the pair sum s,
            // and c numbers make c/2 such pairs: 19 to 119 gives c = 101, s = 138 and S = 6969.
            const long long c = l - f + 1, s = f + l, S = c * s / 2;
            // An odd count means that both ends have the same parity, so s is even and the halving
            // above loses nothing.
            ASSERT_EQ(c * s % 2, 0);
            EXPECT_EQ(c % 2 == 0, typ == 6 || typ == 8);
            // Adding term by term checks the closed formula itself, independently of the pairing
            // that the solution text explains.
            long long summa = 0;
            for (long long x = f; x <= l; ++x) summa += x;
            EXPECT_EQ(S, summa);
            EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Summan av talen #är Ó", S, "Ò# ", NyRad()));
            EXPECT_TRUE(p.Lösningstext.contains(p.Svarstext));
            EXPECT_TRUE(p.Lösningstext.contains(Txt("Tredje talet plus näst, näst sista #blir också ", s, "#")));
            EXPECT_TRUE(p.Lösningstext.contains(Txt("sista talet blir #", f, typ <= 7 ? " +  " : " + ", l, " = ", s, "# ")));
            EXPECT_TRUE(p.Lösningstext.contains(Txt("näst sista talet blir #", f + 1, " + ", l - 1, " = ", s, "# ")));
            if (typ >= 8) { EXPECT_TRUE(p.Lösningstext.startsWith(Txt("Antalet tal är ", l, " - ", f - 1, " = ", c, " "))); }
            if (c % 2 == 0) {
                EXPECT_TRUE(p.Lösningstext.contains(Txt(" kan man bilda ", c / 2, " par med summan ", s, " ")));
                EXPECT_TRUE(p.Lösningstext.contains(Txt("#", c / 2, " · ", s, " = ", S, "# ")));
            } else {
                // For an odd count, whole-number division plus ",5" writes half the count: 101
                // gives "50,5". The unpaired middle number is s / 2, here 69, which is half a
                // pair.
                const QString halv = Txt(c / 2, ",5");
                EXPECT_TRUE(p.Lösningstext.contains(Txt((c - 1) / 2, " par med summan ", s, ". ")));
                EXPECT_TRUE(p.Lösningstext.contains(Txt("#", halv, " · ", s, " = ", S, "# ")));
                EXPECT_TRUE(p.Lösningstext.contains(typ == 7 ? Txt("Mittersta talet ", s / 2, " ")
                                                             : Txt("¶ = ", s / 2, ".# ")));
            }
        }
}

TEST_F(Talföljder, GeometriskaTalRäknasOmSomExaktaDecimaler) {
    for (int frö = 1; frö <= 150; ++frö) {
        SCOPED_TRACE(frö);
        const auto& p12 = Frö(12, frö);
        const auto f = Fånga(p12.Uppgiftstext, "#(\\d+)   (\\d+)   (\\d+)   (\\d+)   \\?# ");
        // Whole-number division could hide a remainder, but the loop below starts by multiplying
        // the first number by k and so fails if the second is not an exact multiple.
        const long long k = H(f[2]) / H(f[1]);
        for (int i = 2; i <= 4; ++i) EXPECT_EQ(H(f[i]), H(f[i - 1]) * k);
        EXPECT_TRUE(p12.Svarstext.contains(Txt("Ó", H(f[4]) * k, "Ò ")));
        for (int typ : {14, 15}) {
            const auto& p = Frö(typ, frö);
            const auto g = Fånga(p.Uppgiftstext, "#(-?[\\d,]+)   (-?[\\d,]+)   (-?[\\d,]+)# ");
            const long long t1 = Tusendelar(g[1]), t2 = Tusendelar(g[2]), t3 = Tusendelar(g[3]);
            // k = t2/t1 in tenths; t3 = k·t2, t4 = k·t3.
            ASSERT_EQ(t2 * 10 % t1, 0);
            const long long k10 = t2 * 10 / t1;
            EXPECT_EQ(t3 * 10, k10 * t2);
            // Type 14 has a ratio strictly between 0 and 1; type 15 must have one outside that
            // range, and negative ratios count there.
            EXPECT_EQ(typ == 14, k10 > 0 && k10 < 10);
            const long long t4 = k10 * t3 / 10;
            ASSERT_EQ(k10 * t3 % 10, 0);
            EXPECT_TRUE(p.Svarstext.contains(Txt("Ó", Text(t4), "Ò"))) << p.Svarstext.toStdString();
            // Text expects thousandths, so a ratio in tenths is multiplied by 100: 5 tenths
            // becomes 500 and prints as "0,5".
            EXPECT_TRUE(p.Lösningstext.contains(Txt(Text(k10 * 100), " · ", Text(t3), " = ", Text(t4), "# ")));
        }
        const auto& p16 = Frö(16, frö);
        const auto h = Fånga(p16.Uppgiftstext, "# \\.\\.\\. (-?[\\d,]+)   (-?[\\d,]+) \\.\\.\\. # ");
        const long long t2 = Tusendelar(h[1]), t3 = Tusendelar(h[2]);
        ASSERT_EQ(t3 * 10 % t2, 0);
        const long long k10 = t3 * 10 / t2;
        // Ratios 1, -1 and 0 are ruled out; the last would also make the next remainder divide by
        // zero.
        EXPECT_TRUE(k10 != 10 && k10 != -10 && k10 != 0);
        ASSERT_EQ(t2 * 10 % k10, 0);
        // Here the number before the two shown is sought, so the calculation goes backwards: t2
        // divided by the ratio, with the factor 10 cancelling the tenths.
        EXPECT_TRUE(p16.Svarstext.contains(Txt("Ó", Text(t2 * 10 / k10), "Ò# ")));
        const auto& p17 = Frö(17, frö);
        const auto j = Fånga(p17.Uppgiftstext, "är (\\d+) +\n.*talföljden är ([\\d,]+) +\n.*nummer (\\d+) ");
        const long long a = H(j[1]), s = Tusendelar(j[2]), n = H(j[3]);
        ASSERT_EQ(s % a, 0);
        // s is in thousandths and a is whole, so the quotient is the ratio in thousandths: 16660 /
        // 14 = 1190, that is 1,19. It must lie between 1 and 1,2 and may not be 1,1.
        EXPECT_TRUE(s / a > 1000 && s / a < 1200 && s / a != 1100);
        EXPECT_EQ(p17.Svarstext,
                  Txt("ÓSvar:Ò Tal nummer ", n, " beräknas med uttrycket #Ó", a, "·", Text(s / a), "^", n - 1, "»Ò# ",
                      NyRad()));
    }
}

// Decimal digits of a whole number, least significant first.
using Stort = std::vector<int>;
// Expects v >= 0. The do loop runs at least once, so zero becomes the single digit 0 and not an
// empty vector.
Stort Stor(long long v) {
    Stort s;
    do s.push_back(static_cast<int>(v % 10)), v /= 10;
    while (v);
    return s;
}
// Works on its own copy and carries upwards; a carry left after the top digit can be larger than 9
// and is therefore appended digit by digit. Expects m > 0, since a zero factor would leave leading
// zeros.
Stort Gånger(Stort a, long long m) {
    long long bär = 0;
    for (int& d : a) {
        const long long v = d * m + bär;
        d = static_cast<int>(v % 10);
        bär = v / 10;
    }
    while (bär) a.push_back(static_cast<int>(bär % 10)), bär /= 10;
    return a;
}
// One loop serves both signs, with bär as +1 for a carry and -1 for a borrow. 1000 - 1 gives the
// digits 9, 9, 9, 0, and the trimming then drops the top zero. A borrow beyond the top digit is
// discarded, so a must not be smaller than b when subtracting.
Stort Plus(Stort a, const Stort& b, int tecken) {   // tecken -1: a - b, a >= b
    a.resize(std::max(a.size(), b.size()), 0);
    int bär = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        int v = a[i] + tecken * (i < b.size() ? b[i] : 0) + bär;
        bär = 0;
        if (v < 0) v += 10, bär = -1;
        if (v > 9) v -= 10, bär = 1;
        a[i] = v;
    }
    if (bär > 0) a.push_back(bär);
    while (a.size() > 1 && a.back() == 0) a.pop_back();
    return a;
}
// Long division from the top digit down. The remainder stays below m, so rest * 10 plus a digit is
// below 10·m and each quotient digit fits in one place.
Stort Delat(const Stort& a, long long m) {   // floor
    Stort q(a.size(), 0);
    long long rest = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
        rest = rest * 10 + a[i];
        q[i] = static_cast<int>(rest / m);
        rest %= m;
    }
    while (q.size() > 1 && q.back() == 0) q.pop_back();
    return q;
}
// The value must fit in a long long; the deposit sums do, since the large powers have been divided
// away by then.
long long Värde(const Stort& a) {
    long long v = 0;
    for (std::size_t i = a.size(); i-- > 0;) v = v * 10 + a[i];
    return v;
}

// The sum of n yearly deposits A at the rate j tenths of a per cent, in öre,
// halves up, from the closed form 100·A·(P - Q) / (j·1000^(n-1)) with
// P = (1000 + j)^n and Q = 1000^n.
long long Insättningar(long long A, long long j, int n, const Stort& PminusQ) {
    // Rounding N/D half up is floor((2N + D) / 2D). This is 2N, with the factor 200 made of 100
    // öre per krona and the doubling.
    const Stort X2 = Gånger(PminusQ, 200 * A);
    Stort D = Stor(j);
    for (int i = 1; i < n; ++i) D = Gånger(D, 1000);
    Stort q = Delat(Plus(X2, D, 1), 2 * j);
    // The full divisor grows too big for a long long, so it is applied in steps. Flooring after
    // each positive whole divisor gives the same result as one floor at the end, so the rounding
    // is still done once.
    for (int i = 1; i < n; ++i) q = Delat(q, 1000);
    return Värde(q);
}
// Builds both powers from scratch for a single case; the exhaustive test uses the other overload
// to reuse powers it already has.
long long Insättningar(long long A, long long j, int n) {
    Stort P = Stor(1), Q = Stor(1);
    for (int i = 0; i < n; ++i) P = Gånger(P, 1000 + j), Q = Gånger(Q, 1000);
    return Insättningar(A, j, n, Plus(P, Q, -1));
}
// Two digits are kept for the öre, so 610510 becomes "6105,10" and 5 öre becomes ",05" after the
// kronor.
QString Kronor(long long öre) {
    return Txt(öre / 100, ",", QString::number(öre % 100).rightJustified(2, QChar('0')));
}

// Every amount, rate and count the type can draw: the generator's sum is the
// exact one to the öre (some sums lie within a millionth of a half öre).
TEST(TalföljderInsättningar, VarjeMöjligSummaÄrExakt) {
    for (long long j = 41; j <= 158; ++j) {
        Stort P = Stor(1), Q = Stor(1);
        for (int n = 1; n <= 20; ++n) {
            P = Gånger(P, 1000 + j);
            Q = Gånger(Q, 1000);
            // The skip must come after the multiplications, since every n builds on the powers of
            // the one before.
            if (n < 5) continue;
            const Stort skillnad = Plus(P, Q, -1);
            for (long long A = 1000; A <= 5000; A += 100)
                ASSERT_EQ(zok::talfoljder::Insättningsbelopp(static_cast<int>(A), static_cast<int>(j), n),
                          Kronor(Insättningar(A, j, n, skillnad)))
                    << A << " kr, " << j << " promille, " << n << " gånger";
        }
    }
}

TEST_F(Talföljder, InsättningarnasSummaExakt) {
    // Fixed values check the helper before it judges the generator: 1000 kr at 10,0% five times
    // gives 6105,10 kr.
    EXPECT_EQ(Insättningar(1000, 100, 5), 610510);
    EXPECT_EQ(Insättningar(1000, 41, 5), 542716);
    for (int frö = 1; frö <= 300; ++frö) {
        const auto& p = Frö(20, frö);
        const auto f = Fånga(p.Uppgiftstext, "#(\\d+)#kr .*före (\\d+)-årsdagen.*efter den (\\S+) insättningen.*tiden #(\\d+),(\\d)%\\.#");
        // Whole per cent and one decimal join into tenths: "4,1" gives 4 * 10 + 1 = 41.
        const long long A = H(f[1]), N = H(f[2]), j = H(f[4]) * 10 + H(f[5]);
        const QStringList ord = {"femte", "sjätte", "sjunde", "åttonde", "nionde", "tionde", "elfte", "tolfte",
                                 "trettonde", "fjortonde", "femtonde", "sextonde", "sjuttonde", "artonde", "nittonde",
                                 "tjugonde"};
        // The list starts at the fifth deposit, so the index plus 5 is the count. An unknown word
        // gives -1 and thus 4, which the next check stops.
        const int n = static_cast<int>(ord.indexOf(f[3])) + 5;
        ASSERT_GE(n, 5) << f[3].toStdString();
        EXPECT_LT(n, N);
        const long long öre = Insättningar(A, j, n);
        const QString S = Kronor(öre);
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Beloppet är #Ó", S, " krÒ.# ", NyRad())) << frö;
        EXPECT_TRUE(p.Lösningstext.contains(Txt("#s = ß", A, "·(")));
        EXPECT_TRUE(p.Lösningstext.contains(Txt("^", n, "» - 1)÷")));
        EXPECT_TRUE(p.Lösningstext.contains(Txt("^", n - 2, "» kr# ")));
    }
}

TEST_F(Talföljder, RäknadeFall) {
    {   // 1 with t1 5, d -6
        const auto& p = Med(1, {Drag(5, 5, 10), Drag(-6, -6, -2)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("#5   -1   -7   -13   -19   ?# ")));
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Talet bör vara Ó-25Ò ", NyRad()));
    }
    {   // 7 with h 25: 1..49
        const auto& p = Med(7, {Drag(25, 25, 49)});
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#24,5 · 50 = 1225# ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("Mittersta talet 25 ")));
    }
    {   // 9 with f 19, l 119: 101 numbers
        const auto& p = Med(9, {Drag(19, 19, 41), Drag(119, 86, 119)});
        EXPECT_TRUE(p.Lösningstext.startsWith(QStringLiteral("Antalet tal är 119 - 18 = 101 ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("De 101 talen kan bilda 50 par med summan 138. ")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#50,5 · 138 = 6969# ")));
    }
    {   // 20 with A 1000, p 10, n 5, and p 4,1
        // These six draws are shared by both runs; the three appended later set the rate in tenths
        // of a per cent, the birthday and the number of deposits.
        const std::vector<double> början = {Drag(1, 1, 10), Drag(2, 1, 2), Drag(1, 1, 5), Drag(10, 10, 50),
                                            Drag(1, 1, 21), Drag(1, 1, 2)};
        auto drag = början;
        for (double d : {Drag(100, 41, 158), Drag(18, 18, 21), Drag(5, 5, 17)}) drag.push_back(d);
        const auto& p = Med(20, drag);
        EXPECT_TRUE(p.Uppgiftstext.startsWith(QStringLiteral("Givmilda farfar Alf sätter  varje år, den första januari, "
                                                             "in #1000#kr åt Ada, på ett konto")));
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("efter den femte insättningen? Räntesatsen är hela tiden #10,0%.#")));
        EXPECT_TRUE(p.Lösningstext.contains(QStringLiteral("#s = ß1000·(1,1^5» - 1)÷1,1 - 1¶ #")));
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Beloppet är #Ó6105,10 krÒ.# ", NyRad()));
        drag = början;
        for (double d : {Drag(41, 41, 158), Drag(18, 18, 21), Drag(5, 5, 17)}) drag.push_back(d);
        EXPECT_EQ(Med(20, drag).Svarstext, Txt("ÓSvar:Ò Beloppet är #Ó5427,16 krÒ.# ", NyRad()));
    }
    {   // 17 with a 14 and k 1,19
        const auto& p = Med(17, {Drag(14, 3, 14), Drag(119, 101, 119), Drag(5, 5, 15)});
        EXPECT_TRUE(p.Uppgiftstext.contains(QStringLiteral("Andra talet i talföljden är 16,66 ")));
        EXPECT_TRUE(p.Svarstext.contains(QStringLiteral("#Ó14·1,19^4»Ò# ")));
    }
    {   // 21 writes one fixed line, with a decimal comma
        const auto& p = Med(21, {});
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("0,046875 = 0,046875"));
        EXPECT_EQ(p.Lösningstext, p.Uppgiftstext);
        EXPECT_TRUE(p.Svarstext.isEmpty());
        EXPECT_TRUE(p.Sökmärken.isEmpty());
    }
}

TEST_F(Talföljder, Innehållsraden) {
    Flaggor().KortBeskrivning = true;
    const auto& p = Med(20, {});
    // EXPECT continues after a failure, so the flag is still reset below.
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("#1. Upprepade insättningar - Ett års mellanrum  # "));
    Flaggor().KortBeskrivning = false;
}

TEST_F(Talföljder, FigurbegäranGörIngenting) {
    // A reference, so that texts written into slot 1 by the calls below show up here.
    Uppgiftsplats& p = Plats(1);
    for (const char* bild : {"f", "s", "F"}) {
        p.Uppgiftstext = QStringLiteral("orörd");
        KörUppgift(kMoment, 3, 1, false, QString::fromUtf8(bild), QString(), QString(), 3000);
        EXPECT_EQ(p.Uppgiftstext, QStringLiteral("orörd")) << bild;
    }
    // The marker from the last turn of the loop is still in place, so this shows that number 22
    // writes nothing either.
    KörUppgift(kMoment, 22, 1, false);
    EXPECT_EQ(p.Uppgiftstext, QStringLiteral("orörd"));
    // The same slot is now filled by a valid request, which shows that the unchanged text above
    // was not due to the slot or the call.
    StandardSlump().Frö(2);
    KörUppgift(kMoment, 21, 1, false);
    EXPECT_EQ(p.Uppgiftsrubrik, QStringLiteral("Kollar funktionen Likamedtecken "));
}

}  // namespace
}  // namespace zok::test::talfoljder
