// The coefficient service's computations: worked cases, refusals, the texts,
// and a seeded sweep that checks every coefficient text against the exact
// value recomputed in rationals from the typed texts.
#include "tools/coefficients/koefficienter.h"

#include "core/taltext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numeric>
#include <random>

using namespace zok;

namespace {

std::vector<double> K(const Koefficientsvar& s) { return s.koefficienter; }

TEST(Koefficienter, WorkedCases) {
    struct Fall {
        const char* namn;
        Koefficientsvar svar;
        std::vector<double> väntat;
        int kurvtyp;
    };
    const Fall fall[] = {
        {"line (1,2),(3,6)", LinjeGenomTvåPunkter(1, 2, 3, 6), {2, 0}, 7},
        {"line slope", LinjeMedLutning(2, 4.3, 2.1), {2.1, 0.1}, 7},
        {"vertex (1,2) through (3,10)", ParabelMedExtrempunkt(1, 2, 3, 10), {2, -4, 4}, 1},
        {"zeros 1,3 min -2", ParabelMedNollställen(1, 3, -2), {2, -8, 6}, 1},
        {"zeros 0,1.5 max 2", ParabelMedNollställen(0, 1.5, 2),
         {AvrundaGällande(-32.0 / 9, 7), AvrundaGällande(16.0 / 3, 7), 0}, 1},
        {"three points", ParabelGenomTrePunkter(0, 1, 1, 0, 2, 1), {1, -2, 1}, 1},
        {"three points residue", ParabelGenomTrePunkter(-2, 0, 0, 0, 1, -1),
         {AvrundaGällande(-1.0 / 3, 7), AvrundaGällande(-2.0 / 3, 7), 0}, 1},
        {"slope at a point", ParabelMedLutning(1, 0, 3, 2), {-1, 4, -3}, 1},
        {"slope residue", ParabelMedLutning(-3, 0, 0, -1),
         {AvrundaGällande(1.0 / 3, 7), 1, 0}, 1},
        {"cubic (1,5),(3,1)", TredjegradMedExtrempunkter(1, 5, 3, 1), {1, -6, 9, 1}, 10},
        {"cubic (0,0),(2,-4)", TredjegradMedExtrempunkter(0, 0, 2, -4), {1, -3, 0, 0}, 10},
        {"cubic flat", TredjegradMedExtrempunkter(1, 3, 2, 3), {0, 0, 0, 3}, 10},
        {"cubic zeros 1,1,4", TredjegradMedNollställen(1, 1, 4, 2), {-0.5, 3, -4.5, 2}, 10},
        {"cubic zeros 1,1,1", TredjegradMedNollställen(1, 1, 1, 2), {2e6, -6e6, 6e6, -2e6}, 10},
        {"cubic zeros 0.7 x3", TredjegradMedNollställen(0.7, 0.7, 0.7, 1),
         {1e6, -2.1e6, 1.47e6, -343000}, 10},
        {"cubic zeros 0.1 x3", TredjegradMedNollställen(0.1, 0.1, 0.1, 2),
         {2e6, -6e5, 6e4, -2000}, 10},
        {"cubic ym 0", TredjegradMedNollställen(0, 1, 3, 0), {0, 0, 0, 0}, 10},
        {"equation 1..5", EkvationMedRötter({1, 2, 3, 4, 5}), {1, -15, 85, -225, 274, -120}, 0},
        {"equation -1.8, 2.7", EkvationMedRötter({-1.8, 2.7}), {1, -0.9, -4.86}, 0},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        ASSERT_TRUE(f.svar.ok());
        EXPECT_EQ(K(f.svar), f.väntat);
        EXPECT_EQ(f.svar.kurvtyp, f.kurvtyp);
    }
    // Zeros 4.0 -4 and value -0.8: 0.2x^2 - 3.2, exact digits.
    const auto z = ParabelMedNollställen(-4, 4, -0.8);
    EXPECT_EQ(Koefficienttext(z.koefficienter[0]), "0,05");
    EXPECT_EQ(Koefficienttext(z.koefficienter[2]), "-0,8");
    // Zeros 0, 1, 3 with ym 2: the extreme near 2.2153 takes the value 2.
    const auto c = TredjegradMedNollställen(0, 1, 3, 2);
    EXPECT_NEAR(c.koefficienter[0], -0.9467, 1e-4);
    const auto c2 = TredjegradMedNollställen(-3, -1, 0, 2);
    EXPECT_NEAR(c2.koefficienter[0], 0.9467, 1e-4);
    EXPECT_NEAR(c2.koefficienter[1], 3.7868, 1e-4);
    EXPECT_EQ(c2.koefficienter[3], 0);
}

TEST(Koefficienter, EqualXIsRefusedForEveryTaskThatDividesByIt) {
    const Koefficientsvar svar[] = {
        LinjeGenomTvåPunkter(2, 1, 2, 5),     ParabelMedExtrempunkt(2, 1, 2, 5),
        ParabelMedNollställen(1.5, 1.5, 2),   ParabelGenomTrePunkter(0, 1, 2, 3, 2, 4),
        ParabelGenomTrePunkter(1, 1, 2, 3, 1, 4), ParabelMedLutning(3, 1, 3, 2),
        TredjegradMedExtrempunkter(-1, 2, -1, 0),
    };
    for (const auto& s : svar) {
        EXPECT_EQ(s.fel, Koefficientfel::LikaX);
        EXPECT_TRUE(s.koefficienter.empty());
        EXPECT_EQ(s.kurvtyp, 0);
    }
    EXPECT_EQ(Felmeddelande(Koefficientfel::LikaX), "x1 och x2 får inte ha samma värde");
    // Beyond the single range: refused rather than handed on as infinity.
    EXPECT_EQ(LinjeGenomTvåPunkter(0, 0, 1e-30, 1e10).fel, Koefficientfel::Utanför);
}

TEST(Koefficienter, Texts) {
    EXPECT_EQ(LinjeGenomTvåPunkter(1, 2, 3, 6).beskrivning, "går genom punkterna (1;2) och (3;6)");
    EXPECT_EQ(LinjeGenomTvåPunkter(0.5, 1, 2, 3).beskrivning,
              "går genom punkterna (0,5;1) och (2;3)");
    // A point's two numbers never read as one.
    EXPECT_EQ(Punktpar(1, 1.000001), "(1;1,000001)");
    EXPECT_EQ(Punktpar(1, -2), "(1;-2)");
    EXPECT_EQ(Punktpar(-1, 2), "(-1;2)");
    EXPECT_EQ(Punktpar(1.5, -2), "(1,5;-2)");
    EXPECT_EQ(Punktpar(1, 1e7), "(1;10000000)");
    EXPECT_EQ(Punktpar(1, 1e-5), "(1;0,00001)");
    EXPECT_EQ(LinjeMedLutning(1, 2, 2.5).beskrivning,
              "går genom punkten (1;2) och har lutningen, k = 2,5");
    EXPECT_EQ(ParabelMedExtrempunkt(1, 2, 3, 10).beskrivning,
              "har  minimipunkt  i (1;2) och går genom punkten (3;10)");
    EXPECT_EQ(ParabelMedNollställen(1, 3, -2).beskrivning,
              "har nollställena 1 och 3 samt  minvärdet = -2");
    EXPECT_EQ(ParabelGenomTrePunkter(0, 1, 1, 0, 2, 1).beskrivning,
              "går genom punkterna   (0;1),  (1;0)  (2;1)");
    EXPECT_EQ(ParabelMedLutning(1, 0, 3, 2).beskrivning,
              "har lutningen 2 i  (1;0), och går genom ´symmetripunkten´ (3;0)");
    EXPECT_EQ(TredjegradMedExtrempunkter(1, 5, 3, 1).beskrivning,
              "har maximipunkt i (1;5) och minimipunkt i (3;1)");
    EXPECT_EQ(TredjegradMedExtrempunkter(1, 3, 2, 3).beskrivning,
              "har minimipunkt i (1;3) och maximipunkt i (2;3)");
    EXPECT_EQ(Koefficienttext(1.0 / 3), "0,3333333");
    // Every digit in its place, never an exponent.
    EXPECT_EQ(Koefficienttext(1e7), "10000000");
    EXPECT_EQ(Koefficienttext(-12345678), "-12345680");
    EXPECT_EQ(Koefficienttext(1e-5), "0,00001");
    EXPECT_EQ(Koefficienttext(-0.000012345678), "-0,00001234568");

    double k[5];
    FemKoefficienter(ParabelMedExtrempunkt(1, 2, 3, 10), k);
    EXPECT_EQ(Funktionstext(k), "y = 2x2 -4x +4");
    FemKoefficienter(LinjeGenomTvåPunkter(1, 2, 3, 6), k);
    EXPECT_EQ(Funktionstext(k), "y = 2x");
    FemKoefficienter(TredjegradMedExtrempunkter(0, 0, 2, 4), k);
    EXPECT_EQ(Funktionstext(k), "y = -1x3 +3x2");
    const double noll[5] = {0, 0, 0, 0, 0};
    EXPECT_EQ(Funktionstext(noll), "y = ");

    struct E {
        std::vector<double> r;
        const char* text;
        const char* rötter;
    };
    const E e[] = {
        {{2, 3}, " x^2» - 5x + 6 = 0 ", "Har rötterna 2 och 3"},
        {{1, -1}, " x^2» - 1 = 0 ", "Har rötterna 1 och -1"},
        {{0, 1}, " x^2» - x = 0 ", "Har rötterna 0 och 1"},
        {{0, 0}, " x^2» = 0 ", "Har rötterna 0 och 0"},
        {{1, 1, 1}, " x^3» - 3x^2» + 3x - 1 = 0 ", "Har rötterna 1, 1 och 1"},
        {{0.5, 2}, " x^2» - 2,5x + 1 = 0 ", "Har rötterna 0,5 och 2"},
        {{-1.8, 2.7}, " x^2» - 0,9x - 4,86 = 0 ", "Har rötterna -1,8 och 2,7"},
        {{1, 2, 3, 4, 5}, " x^5» - 15x^4» + 85x^3» - 225x^2» + 274x - 120 = 0 ",
         "Har rötterna 1, 2, 3, 4 och 5"},
    };
    for (const E& f : e) {
        EXPECT_EQ(Ekvationstext(EkvationMedRötter(f.r).koefficienter), f.text);
        EXPECT_EQ(Rottext(f.r), f.rötter);
    }
}

// --- Exact check ------------------------------------------------------------

__extension__ typedef __int128 I;
struct Q {
    I n = 0, d = 1;
    Q() = default;
    Q(I a, I b = 1) : n(a), d(b) {
        if (d < 0) n = -n, d = -d;
        I g = Gcd(n < 0 ? -n : n, d);
        if (g > 1) n /= g, d /= g;
    }
    static I Gcd(I a, I b) { while (b) { I t = a % b; a = b; b = t; } return a ? a : 1; }
    friend Q operator+(Q a, Q b) { return Q(a.n * b.d + b.n * a.d, a.d * b.d); }
    friend Q operator-(Q a, Q b) { return Q(a.n * b.d - b.n * a.d, a.d * b.d); }
    friend Q operator*(Q a, Q b) { return Q(a.n * b.n, a.d * b.d); }
    friend Q operator/(Q a, Q b) { return Q(a.n * b.d, a.d * b.n); }
    bool noll() const { return n == 0; }
    long double ld() const { return static_cast<long double>(n) / static_cast<long double>(d); }
};

// The rational value of a general number text ("-0,3333333", "2E+10").
Q Läs(const QString& t) {
    QString s = t;
    int exp = 0;
    if (const qsizetype e = s.indexOf('E'); e >= 0) {
        exp = s.mid(e + 1).toInt();
        s = s.left(e);
    }
    const bool neg = s.startsWith('-');
    if (neg) s = s.mid(1);
    int dec = 0;
    if (const qsizetype c = s.indexOf(','); c >= 0) {
        dec = static_cast<int>(s.size() - c - 1);
        s.remove(c, 1);
    }
    I v = 0;
    for (QChar ch : s) v = v * 10 + (ch.unicode() - '0');
    if (neg) v = -v;
    I p = 1;
    for (int i = 0; i < std::abs(exp - dec); ++i) p *= 10;
    return exp - dec >= 0 ? Q(v * p) : Q(v, p);
}

// The text has at most 7 significant digits and lies within half a unit of
// the 7th digit of the exact value.
::testing::AssertionResult Sju(double koef, Q exakt) {
    if (exakt.noll())
        return koef == 0 ? ::testing::AssertionSuccess()
                         : ::testing::AssertionFailure() << "residue " << koef;
    const QString text = Koefficienttext(koef);
    const Q t = Läs(text);
    const long double ae = std::fabs(exakt.ld());
    int E = static_cast<int>(std::floor(std::log10(ae)));
    Q abs = exakt.n < 0 ? Q(-exakt.n, exakt.d) : exakt;
    // Settle E exactly: 10^E <= |exact| < 10^(E+1).
    const auto Pot = [](int e) { I p = 1; for (int i = 0; i < std::abs(e); ++i) p *= 10; return e >= 0 ? Q(p) : Q(1, p); };
    while ((abs - Pot(E)).n < 0) --E;
    while ((abs - Pot(E + 1)).n >= 0) ++E;
    Q diff = t - exakt;
    if (diff.n < 0) diff = Q(-diff.n, diff.d);
    if ((diff * Q(2) - Pot(E - 6)).n > 0)
        return ::testing::AssertionFailure() << text.toStdString() << " vs " << static_cast<double>(exakt.ld());
    return ::testing::AssertionSuccess();
}

struct Inmatning {
    QString text;
    double värde;   // as the window reads the text
    Q exakt;
};

Inmatning Slumpa(std::mt19937& g, bool decimal) {
    std::uniform_int_distribution<int> d(decimal ? -100 : -10, decimal ? 100 : 10);
    const int v = d(g);
    const QString text = decimal ? TalTillSträng(v / 10.0, 1) : QString::number(v);
    return {text, LäsTal(KommaTillpunkt(text)), decimal ? Q(v, 10) : Q(v)};
}

double Värde(const std::vector<double>& k, double x) {
    double s = 0;
    for (const double c : k) s = s * x + c;
    return s;
}
double Storlek(const std::vector<double>& k, double x) {
    double s = 0;
    for (const double c : k) s = s * std::fabs(x) + std::fabs(c);
    return s;
}

TEST(Koefficienter, ExactSweepOverTypedValues) {
    for (int seed = 1; seed <= 400; ++seed) {
        std::mt19937 g(static_cast<unsigned>(seed));
        const bool decimal = seed % 2 == 0;
        Inmatning in[6];
        for (auto& i : in) i = Slumpa(g, decimal);
        const double v[6] = {in[0].värde, in[1].värde, in[2].värde,
                             in[3].värde, in[4].värde, in[5].värde};
        const Q x1 = in[0].exakt, y1 = in[1].exakt, x2 = in[2].exakt, y2 = in[3].exakt,
                x3 = in[4].exakt, y3 = in[5].exakt;
        SCOPED_TRACE(seed);
        for (int t = 1; t <= 8; ++t) {
            SCOPED_TRACE(t);
            const Koefficientsvar s = Funktionsuppgift(t, v);
            const bool lika = (t == 1 || t == 3 || t == 6 || t == 7) ? x1.n * x2.d == x2.n * x1.d
                            : t == 4 ? x1.n * y1.d == y1.n * x1.d
                            : t == 5 ? (v[0] == v[2] || v[0] == v[4] || v[2] == v[4])
                                     : false;
            if (lika) {
                EXPECT_EQ(s.fel, Koefficientfel::LikaX);
                continue;
            }
            ASSERT_TRUE(s.ok());
            std::vector<Q> e;
            std::vector<std::pair<double, double>> punkter;
            switch (t) {
            case 1: {
                const Q k = (y2 - y1) / (x2 - x1);
                e = {k, y1 - k * x1};
                punkter = {{v[0], v[1]}, {v[2], v[3]}};
                break;
            }
            case 2: e = {x2, y1 - x2 * x1}; punkter = {{v[0], v[1]}}; break;
            case 3: {
                const Q a = (y2 - y1) / ((x2 - x1) * (x2 - x1));
                e = {a, Q(-2) * a * x1, a * x1 * x1 + y1};
                punkter = {{v[0], v[1]}, {v[2], v[3]}};
                break;
            }
            case 4: {
                const Q a = Q(-4) * x2 / ((x1 - y1) * (x1 - y1));
                e = {a, Q(0) - a * (x1 + y1), a * x1 * y1};
                punkter = {{v[0], 0}, {v[1], 0}};
                break;
            }
            case 5: {
                const Q xs[3] = {x1, x2, x3}, ys[3] = {y1, y2, y3};
                Q a, b, c;
                for (int i = 0; i < 3; ++i) {
                    const Q p = xs[(i + 1) % 3], q = xs[(i + 2) % 3];
                    const Q w = ys[i] / ((xs[i] - p) * (xs[i] - q));
                    a = a + w;
                    b = b - w * (p + q);
                    c = c + w * p * q;
                }
                e = {a, b, c};
                punkter = {{v[0], v[1]}, {v[2], v[3]}, {v[4], v[5]}};
                break;
            }
            case 6: {
                const Q a = x3 / (x1 - x2);
                e = {a, Q(0) - a * (x1 + x2), a * x1 * x2 + y1};
                punkter = {{v[0], v[1]}, {v[2], v[1]}};
                break;
            }
            case 7: {
                const auto G = [&](Q x) { return x * x * x - Q(3, 2) * (x1 + x2) * x * x + Q(3) * x1 * x2 * x; };
                const Q a = (y1 - y2) / (G(x1) - G(x2));
                e = {a, Q(-3, 2) * (x1 + x2) * a, Q(3) * x1 * x2 * a, y1 - a * G(x1)};
                punkter = {{v[0], v[1]}, {v[2], v[3]}};
                break;
            }
            case 8: break;
            }
            const auto& k = s.koefficienter;
            if (t == 8) {
                // Passes its zeros; the larger extreme has the size |ym|.
                ASSERT_EQ(k.size(), 4u);
                if (v[3] == 0) {
                    for (double c : k) EXPECT_EQ(c, 0);
                    continue;
                }
                for (const double z : {v[0], v[1], v[2]})
                    EXPECT_LE(std::fabs(Värde(k, z)), 1e-5 * Storlek(k, z));
                // The extremes of (x - x1)(x - x2)(x - x3) in product form,
                // scaled by the leading coefficient: the larger is |ym|.
                const double B = -(v[0] + v[1] + v[2]), C = v[0] * v[1] + v[0] * v[2] + v[1] * v[2];
                const double disk = B * B - 3 * C;
                if (disk <= 1e-9 * (B * B + 1)) continue;   // triple zero: no extreme
                const auto P = [&](double x) { return k[0] * (x - v[0]) * (x - v[1]) * (x - v[2]); };
                const double r1 = (-B + std::sqrt(disk)) / 3, r2 = (-B - std::sqrt(disk)) / 3;
                const double störst = std::max(std::fabs(P(r1)), std::fabs(P(r2)));
                EXPECT_NEAR(störst, std::fabs(v[3]), 1e-6 * std::fabs(v[3]));
                continue;
            }
            ASSERT_EQ(k.size(), e.size());
            for (std::size_t i = 0; i < e.size(); ++i) EXPECT_TRUE(Sju(k[i], e[i])) << "coefficient " << i;
            for (const auto& [px, py] : punkter)
                EXPECT_LE(std::fabs(Värde(k, px) - py), 1e-6 * (Storlek(k, px) + std::fabs(py)));
        }
        // Equations of degree 2..5 from the first n typed roots.
        for (int t = 1; t <= 4; ++t) {
            const Koefficientsvar s = Ekvationsuppgift(t, v);
            const int n = t + 1;
            std::vector<Q> e(static_cast<std::size_t>(n) + 1);
            for (int mask = 0; mask < (1 << n); ++mask) {
                Q p(1);
                int antal = 0;
                for (int i = 0; i < n; ++i)
                    if (mask & (1 << i)) p = p * in[i].exakt, ++antal;
                e[static_cast<std::size_t>(antal)] = e[static_cast<std::size_t>(antal)] + (antal % 2 ? Q(0) - p : p);
            }
            ASSERT_EQ(s.koefficienter.size(), e.size());
            for (std::size_t i = 0; i < e.size(); ++i) EXPECT_TRUE(Sju(s.koefficienter[i], e[i])) << t << " " << i;
        }
    }
}

}  // namespace
