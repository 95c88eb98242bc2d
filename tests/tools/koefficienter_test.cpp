// The coefficient service's computations: worked cases, refusals, the texts,
// and a seeded sweep over typed values from 0,00001 to 10 000 000 with 1 to
// 7 significant digits, in which every printed number is checked against
// the task's own conditions solved here apart from the program: exact
// fractions from the typed digits and a linear system for each function
// task, the sums of the roots' products for the equations, and for the
// cubic with given zeros its extremes found from the derivative in 150-digit
// floating point. A second sweep takes values made so that the exact
// coefficients lie at halves of their 7th digit, in every task.
#include "tools/coefficients/koefficienter.h"

#include <QRegularExpression>
#include <QStringList>

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <functional>
#include <map>
#include <random>
#include <string>

using namespace zok;

namespace {

using Q = mpq_class;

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
        {"line slope", LinjeMedLutning(2, "4,3", "2,1"), {2.1, 0.1}, 7},
        {"vertex (1,2) through (3,10)", ParabelMedExtrempunkt(1, 2, 3, 10), {2, -4, 4}, 1},
        {"zeros 1,3 min -2", ParabelMedNollställen(1, 3, -2), {2, -8, 6}, 1},
        {"zeros 0,1.5 max 2", ParabelMedNollställen(0, "1,5", 2), {-3.555556, 5.333333, 0}, 1},
        {"three points", ParabelGenomTrePunkter(0, 1, 1, 0, 2, 1), {1, -2, 1}, 1},
        {"three points residue", ParabelGenomTrePunkter(-2, 0, 0, 0, 1, -1), {-0.3333333, -0.6666667, 0}, 1},
        {"slope at a point", ParabelMedLutning(1, 0, 3, 2), {-1, 4, -3}, 1},
        {"slope residue", ParabelMedLutning(-3, 0, 0, -1), {0.3333333, 1, 0}, 1},
        {"cubic (1,5),(3,1)", TredjegradMedExtrempunkter(1, 5, 3, 1), {1, -6, 9, 1}, 10},
        {"cubic (0,0),(2,-4)", TredjegradMedExtrempunkter(0, 0, 2, -4), {1, -3, 0, 0}, 10},
        {"cubic flat", TredjegradMedExtrempunkter(1, 3, 2, 3), {0, 0, 0, 3}, 10},
        {"cubic zeros 1,1,4", TredjegradMedNollställen(1, 1, 4, 2), {-0.5, 3, -4.5, 2}, 10},
        {"cubic zeros 1,1,1", TredjegradMedNollställen(1, 1, 1, 2), {2e6, -6e6, 6e6, -2e6}, 10},
        {"cubic zeros 0.7 x3", TredjegradMedNollställen("0,7", "0,7", "0,7", 1), {1e6, -2.1e6, 1.47e6, -343000}, 10},
        {"cubic zeros 0.1 x3", TredjegradMedNollställen("0,1", "0,1", "0,1", 2), {2e6, -6e5, 6e4, -2000}, 10},
        {"cubic ym 0", TredjegradMedNollställen(0, 1, 3, 0), {0, 0, 0, 0}, 10},
        // x(x - 1)(x - 3) is -2,1126118 at (4 + sqrt 7) / 3, near 2,2153: a = 2 / -2,1126118.
        {"cubic zeros 0,1,3", TredjegradMedNollställen(0, 1, 3, 2), {-0.9466955, 3.786782, -2.840086, 0}, 10},
        {"cubic zeros -3,-1,0", TredjegradMedNollställen(-3, -1, 0, 2), {0.9466955, 3.786782, 2.840086, 0}, 10},
        {"equation 1..5", EkvationMedRötter({1, 2, 3, 4, 5}), {1, -15, 85, -225, 274, -120}, 0},
        {"equation -1.8, 2.7", EkvationMedRötter({"-1,8", "2,7"}), {1, -0.9, -4.86}, 0},
        {"equation 0.1, 0.2, -0.3", EkvationMedRötter({"0,1", "0,2", "-0,3"}), {1, 0, -0.07, 0.006}, 0},
        // Halves of the 7th digit go away from zero: 1000,0005 and 0,5.
        {"equation 1000, 0.0005", EkvationMedRötter({1000, "0,0005"}), {1, -1000.001, 0.5}, 0},
        {"line with halves", LinjeMedLutning(0, "-2,2345675", "1234,5675"), {1234.568, -2.234568}, 7},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.namn);
        ASSERT_TRUE(f.svar.ok());
        EXPECT_EQ(K(f.svar), f.väntat);
        EXPECT_EQ(f.svar.kurvtyp, f.kurvtyp);
    }
    const auto z = ParabelMedNollställen(-4, 4, "-0,8");
    EXPECT_EQ(Koefficienttext(z.koefficienter[0]), "0,05");
    EXPECT_EQ(Koefficienttext(z.koefficienter[2]), "-0,8");
}

TEST(Koefficienter, EqualXIsRefusedForEveryTaskThatDividesByIt) {
    const Koefficientsvar svar[] = {
        LinjeGenomTvåPunkter(2, 1, 2, 5),     ParabelMedExtrempunkt(2, 1, 2, 5),
        ParabelMedNollställen("1,5", "1.5", 2), ParabelGenomTrePunkter(0, 1, 2, 3, 2, 4),
        ParabelGenomTrePunkter(1, 1, 2, 3, 1, 4), ParabelMedLutning(3, 1, 3, 2),
        TredjegradMedExtrempunkter(-1, 2, -1, 0),
    };
    for (const auto& s : svar) {
        EXPECT_EQ(s.fel, Koefficientfel::LikaX);
        EXPECT_TRUE(s.koefficienter.empty());
        EXPECT_EQ(s.kurvtyp, 0);
    }
    EXPECT_EQ(Felmeddelande(Koefficientfel::LikaX), "x1 och x2 får inte ha samma värde");
    // x values apart in their 16th digit are apart.
    EXPECT_TRUE(LinjeGenomTvåPunkter("0,1", 0, "0,1000000000000001", 1).ok());
    // Beyond the single range: refused rather than handed on as infinity;
    // below a double's smallest: refused rather than handed on as 0.
    EXPECT_EQ(LinjeGenomTvåPunkter(0, 0, Q(1, mpz_class("1" + std::string(30, '0'))), Q(mpz_class("1" + std::string(10, '0')))).fel,
              Koefficientfel::Utanför);
    EXPECT_EQ(LinjeMedLutning(0, 0, Q(1, mpz_class("1" + std::string(400, '0')))).fel, Koefficientfel::FörLiten);
}

TEST(Koefficienter, TypedNumbersAndTheirTexts) {
    const struct {
        const char* text;
        Q värde;
    } läst[] = {
        {"2,5", Q(5, 2)},          {"2.5", Q(5, 2)},     {"-0,00001", Q(-1, 100000)}, {"1 000", Q(1000)},
        {" +7 ", Q(7)},            {"0,1", Q(1, 10)},    {"-12 345 678,25", Q(-49382713, 4)},
        {"10000000", Q(10000000)},
    };
    for (const auto& l : läst) {
        SCOPED_TRACE(l.text);
        const auto v = ExaktTal(QString::fromUtf8(l.text));
        ASSERT_TRUE(v);
        EXPECT_EQ(*v, l.värde);
    }
    EXPECT_FALSE(ExaktTal(QStringLiteral("1e5")));
    EXPECT_FALSE(ExaktTal(QStringLiteral("tre")));

    // Halves away from zero, from the exact value.
    const struct {
        Q v;
        const char* text;
    } texter[] = {
        {Q(1, 3), "0,3333333"},        {Q(2, 3), "0,6666667"},         {Q(12345665, 100000000), "0,1234567"},
        {Q(-12345665, 100000000), "-0,1234567"}, {Q(19999999, 2), "10000000"}, {Q(12345678), "12345680"},
        {Q(1, 100000), "0,00001"},     {Q(-12345678, 1000000000000), "-0,00001234568"},
        {Q(10000000), "10000000"},     {Q(0), "0"},                   {Q(-1), "-1"},
        {Q(123456789, 100), "1234568"},
    };
    for (const auto& t : texter) EXPECT_EQ(Koefficienttext(t.v), QString::fromUtf8(t.text)) << t.v.get_str();
}

TEST(Koefficienter, Texts) {
    EXPECT_EQ(LinjeGenomTvåPunkter(1, 2, 3, 6).beskrivning, "går genom punkterna (1;2) och (3;6)");
    EXPECT_EQ(LinjeGenomTvåPunkter("0,5", 1, 2, 3).beskrivning, "går genom punkterna (0,5;1) och (2;3)");
    // A point's two numbers never read as one.
    EXPECT_EQ(Punktpar(1, "1,000001"), "(1;1,000001)");
    EXPECT_EQ(Punktpar(1, -2), "(1;-2)");
    EXPECT_EQ(Punktpar(-1, 2), "(-1;2)");
    EXPECT_EQ(Punktpar("1,5", -2), "(1,5;-2)");
    EXPECT_EQ(Punktpar(1, 10000000), "(1;10000000)");
    EXPECT_EQ(Punktpar(1, "0,00001"), "(1;0,00001)");
    EXPECT_EQ(LinjeMedLutning(1, 2, "2,5").beskrivning, "går genom punkten (1;2) och har lutningen, k = 2,5");
    EXPECT_EQ(ParabelMedExtrempunkt(1, 2, 3, 10).beskrivning,
              "har  minimipunkt  i (1;2) och går genom punkten (3;10)");
    EXPECT_EQ(ParabelMedNollställen(1, 3, -2).beskrivning, "har nollställena 1 och 3 samt  minvärdet = -2");
    EXPECT_EQ(ParabelGenomTrePunkter(0, 1, 1, 0, 2, 1).beskrivning, "går genom punkterna   (0;1),  (1;0)  (2;1)");
    EXPECT_EQ(ParabelMedLutning(1, 0, 3, 2).beskrivning,
              "har lutningen 2 i  (1;0), och går genom ´symmetripunkten´ (3;0)");
    EXPECT_EQ(TredjegradMedExtrempunkter(1, 5, 3, 1).beskrivning, "har maximipunkt i (1;5) och minimipunkt i (3;1)");
    EXPECT_EQ(TredjegradMedExtrempunkter(1, 3, 2, 3).beskrivning, "har minimipunkt i (1;3) och maximipunkt i (2;3)");
    // Every digit in its place, never an exponent.
    EXPECT_EQ(Koefficienttext(1e7), "10000000");
    EXPECT_EQ(Koefficienttext(-12345678.0), "-12345680");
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
    EXPECT_EQ(Funktionstext(noll), "y = 0");

    struct E {
        std::vector<Tal> r;
        const char* text;
        const char* rötter;
    };
    const E e[] = {
        {{2, 3}, " x^2» - 5x + 6 = 0 ", "Har rötterna 2 och 3"},
        {{1, -1}, " x^2» - 1 = 0 ", "Har rötterna 1 och -1"},
        {{0, 1}, " x^2» - x = 0 ", "Har rötterna 0 och 1"},
        {{0, 0}, " x^2» = 0 ", "Har rötterna 0 och 0"},
        {{1, 1, 1}, " x^3» - 3x^2» + 3x - 1 = 0 ", "Har rötterna 1, 1 och 1"},
        {{"0,5", 2}, " x^2» - 2,5x + 1 = 0 ", "Har rötterna 0,5 och 2"},
        {{"-1,8", "2,7"}, " x^2» - 0,9x - 4,86 = 0 ", "Har rötterna -1,8 och 2,7"},
        {{1, 2, 3, 4, 5}, " x^5» - 15x^4» + 85x^3» - 225x^2» + 274x - 120 = 0 ", "Har rötterna 1, 2, 3, 4 och 5"},
    };
    for (const E& f : e) {
        EXPECT_EQ(Ekvationstext(EkvationMedRötter(f.r).koefficienter), f.text);
        EXPECT_EQ(Rottext(f.r), f.rötter);
    }
}

// Values far apart in size: every term kept, every digit the exact value's
// (the texts worked out apart, in exact fractions).
TEST(Koefficienter, ValuesFarApartKeepEveryTermAndDigit) {
    const struct {
        const char* namn;
        Koefficientsvar svar;
        const char* text;
    } fall[] = {
        {"vertex far left", ParabelMedExtrempunkt(-9999999, -10000000, 0, 10000000), "y = 0,0000002x2 +4x +10000000"},
        {"slope at a far point", ParabelMedLutning(3835900, 2500000, 10000000, 2990000),
         "y = -0,4850668x2 +6711335x -18606670000000"},
        {"small slope", LinjeMedLutning(1, -2500000, "0,00002"), "y = 0,00002x -2500000"},
        {"steep line", LinjeGenomTvåPunkter(0, "0,01", "0,00002", -100000), "y = -5000001000x +0,01"},
        {"cubic, small constant", TredjegradMedExtrempunkter("0,0001", 0, 0, "0,00003"),
         "y = 60000000x3 -9000x2 +0,00003"},
        {"three points, cancelling", ParabelGenomTrePunkter(10000000, -2, "-0,01", 100000, "-0,00002", 1000),
         "y = 0,991984x2 -9919840x +801,6032"},
        {"three points, small constant", ParabelGenomTrePunkter(12345, 3, 0, "0,00001", "-0,5", "12,5"),
         "y = 0,002025047x2 -24,99897x +0,00001"},
        {"odd cubic, small", TredjegradMedExtrempunkter(9999999, "-0,001", -9999999, "0,001"),
         "y = 0,0000000000000000000000005000002x3 -0,00000000015x"},
        {"odd cubic, large", TredjegradMedExtrempunkter(-9999999, 10000000, 9999999, -10000000),
         "y = 0,000000000000005000002x3 -1,5x"},
        {"double zero", TredjegradMedNollställen("-0,00003", 0, 0, "1,5"), "y = 375000000000000x3 +11250000000x2"},
    };
    for (const auto& f : fall) {
        SCOPED_TRACE(f.namn);
        ASSERT_TRUE(f.svar.ok());
        double k[5];
        FemKoefficienter(f.svar, k);
        EXPECT_EQ(Funktionstext(k), QString::fromUtf8(f.text));
    }
    const struct {
        std::vector<Tal> rötter;
        const char* text;
    } ekv[] = {
        {{"-20,576", 75410, -50750, 554, 7380},
         " x^5» - 32573,42x^4» - 3627987000x^3» + 30188420000000x^2» - 15024310000000000x - 321952700000000000 = 0 "},
        {{9999999, 1, -9999999}, " x^3» - x^2» - 99999980000000x + 99999980000000 = 0 "},
        {{9999999, -10000000}, " x^2» + x - 99999990000000 = 0 "},
    };
    for (const auto& e : ekv) EXPECT_EQ(Ekvationstext(EkvationMedRötter(e.rötter).koefficienter), QString::fromUtf8(e.text));
}

// --- The independent check --------------------------------------------------

Q Pot10(long e) {
    mpz_class p = 1;
    for (long i = 0; i < (e < 0 ? -e : e); ++i) p *= 10;
    return e < 0 ? Q(1, p) : Q(p);
}

// A number as the teacher types it, with its value from its own digits.
struct Typat {
    QString text;
    Q värde;
};

// The decimal text of siffror x 10^e ("-0,0000123", "4500").
Typat Skriv(bool negativ, const std::string& siffror, long e, bool punkt = false) {
    std::string s;
    if (e >= 0) s = siffror + std::string(static_cast<std::size_t>(e), '0');
    else {
        const long hel = static_cast<long>(siffror.size()) + e;
        s = hel > 0 ? siffror.substr(0, static_cast<std::size_t>(hel)) + (punkt ? "." : ",") +
                          siffror.substr(static_cast<std::size_t>(hel))
                    : std::string("0") + (punkt ? "." : ",") + std::string(static_cast<std::size_t>(-hel), '0') + siffror;
    }
    Q v = Q(mpz_class(siffror, 10)) * Pot10(e);
    if (negativ) v = -v;
    return {QString::fromStdString((negativ ? "-" : "") + s), v};
}

// 0,00001 to 10 000 000, either sign, 1 to 7 significant digits, now and
// then 0 or a value drawn before (equal x values, double roots, level
// points).
Typat Slumpa(std::mt19937& g, const std::vector<Typat>& förra) {
    std::uniform_int_distribution<int> procent(0, 99);
    const int p = procent(g);
    if (p < 4) return {QStringLiteral("0"), Q(0)};
    if (p < 14 && !förra.empty())
        return förra[std::uniform_int_distribution<std::size_t>(0, förra.size() - 1)(g)];
    const int n = std::uniform_int_distribution<int>(1, 7)(g);
    const int E = std::uniform_int_distribution<int>(-5, 7)(g);
    std::string siffror(1, static_cast<char>('1' + std::uniform_int_distribution<int>(0, 8)(g)));
    for (int i = 1; i < n; ++i) siffror.push_back(static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(g)));
    if (E == 7) siffror = "1";   // at most 10 000 000
    return Skriv(procent(g) < 50, siffror, E - static_cast<long>(siffror.size()) + 1, procent(g) < 10);
}

// The numbers of a text as a person reads them: a minus sign, digits and a
// decimal comma.
std::vector<Q> TalITexten(const QString& text) {
    static const QRegularExpression tal(QStringLiteral("(-?)(\\d+)(?:,(\\d+))?"));
    std::vector<Q> ut;
    for (auto m = tal.globalMatch(text); m.hasNext();) {
        const auto t = m.next();
        const std::string hel = t.captured(2).toStdString(), del = t.captured(3).toStdString();
        Q v = Q(mpz_class(hel + del, 10)) * Pot10(-static_cast<long>(del.size()));
        ut.push_back(t.captured(1).isEmpty() ? v : Q(-v));
    }
    return ut;
}

// The exact value's 7-digit neighbour: within half a unit of its 7th
// significant digit, and at a half exactly the one away from zero.
bool NäraSju(const Q& tryckt, const Q& exakt) {
    const Q a = abs(exakt);
    long E = 0;
    while (a >= Pot10(E + 1)) ++E;
    while (a < Pot10(E)) --E;
    const Q dubbel = 2 * abs(tryckt - exakt), enhet = Pot10(E - 6);
    return dubbel < enhet || (dubbel == enhet && abs(tryckt) > a);
}

// Whether the exact value lies at a half of its 7th significant digit.
bool PåHalv(const Q& exakt) {
    if (sgn(exakt) == 0) return false;
    const Q a = abs(exakt);
    long E = 0;
    while (a >= Pot10(E + 1)) ++E;
    while (a < Pot10(E)) --E;
    const Q skalat = 2 * a * Pot10(6 - E);
    return skalat.get_den() == 1 && skalat.get_num() % 2 != 0;
}

// The printed number is the exact value rounded to 7 significant digits
// (at a half, away from zero), and never more than 7 digits; 0 only for an
// exact 0.
::testing::AssertionResult Sju(const QString& text, const Q& exakt, const mpf_class* nära = nullptr) {
    const std::vector<Q> l = TalITexten(text);
    if (l.size() != 1 || text.contains(QLatin1Char('E')) || text.contains(QLatin1Char('e')))
        return ::testing::AssertionFailure() << "not one plain number: " << text.toStdString();
    const Q t = l[0];
    QString siffror = text;
    siffror.remove(QRegularExpression(QStringLiteral("[^0-9]")));
    siffror.remove(QRegularExpression(QStringLiteral("^0+")));
    siffror.remove(QRegularExpression(QStringLiteral("0+$")));
    if (siffror.size() > 7) return ::testing::AssertionFailure() << "more than 7 digits: " << text.toStdString();
    const bool nollVäntad = nära ? false : sgn(exakt) == 0;
    if (nollVäntad || sgn(t) == 0)
        return nollVäntad && sgn(t) == 0 ? ::testing::AssertionSuccess()
                                         : ::testing::AssertionFailure() << text.toStdString() << " for "
                                                                          << (nära ? nära->get_d() : exakt.get_d());
    if (nära) {
        // A value known in 150 digits: the unit of its 7th digit from its size.
        const mpf_class a = abs(*nära);
        long E = 0;
        mp_exp_t e10;
        (void)a.get_str(e10, 10, 60);
        E = static_cast<long>(e10) - 1;
        const mpf_class enhet(Pot10(E - 6), 512);
        const mpf_class dubbel(abs(mpf_class(mpf_class(t, 512) - *nära, 512)) * 2, 512);
        // Within the value's last bits of a half it is a half: away from
        // zero. Otherwise the nearer neighbour.
        const mpf_class marginal(enhet * mpf_class(Pot10(-40), 512), 512);
        const bool halv = abs(mpf_class(dubbel - enhet, 512)) <= marginal;
        if (halv ? !(abs(mpf_class(t, 512)) > a) : dubbel > enhet)
            return ::testing::AssertionFailure() << text.toStdString() << " for " << nära->get_str(e10, 10, 20)
                                                 << "e" << e10;
        return ::testing::AssertionSuccess();
    }
    if (!NäraSju(t, exakt)) return ::testing::AssertionFailure() << text.toStdString() << " for " << exakt.get_str();
    return ::testing::AssertionSuccess();
}

// The numbers of a description: the typed ones, each rounded to 7
// significant digits.
::testing::AssertionResult Beskriver(const QString& text, const std::vector<Q>& typade) {
    const std::vector<Q> l = TalITexten(text);
    if (l.size() != typade.size())
        return ::testing::AssertionFailure() << l.size() << " numbers in " << text.toStdString();
    for (std::size_t i = 0; i < l.size(); ++i)
        if (sgn(typade[i]) == 0 ? sgn(l[i]) != 0 : !NäraSju(l[i], typade[i]))
            return ::testing::AssertionFailure() << "number " << i + 1 << " of " << text.toStdString();
    return ::testing::AssertionSuccess();
}

// Solves A x = b exactly by elimination.
std::vector<Q> Lös(std::vector<std::vector<Q>> A, std::vector<Q> b) {
    const std::size_t n = b.size();
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t p = k;
        while (sgn(A[p][k]) == 0) ++p;
        std::swap(A[p], A[k]);
        std::swap(b[p], b[k]);
        for (std::size_t i = 0; i < n; ++i) {
            if (i == k || sgn(A[i][k]) == 0) continue;
            const Q f = A[i][k] / A[k][k];
            for (std::size_t j = k; j < n; ++j) A[i][j] -= f * A[k][j];
            b[i] -= f * b[k];
        }
    }
    for (std::size_t i = 0; i < n; ++i) b[i] /= A[i][i];
    return b;
}

// The row of the condition f(x) = ... for a polynomial of degree g (highest
// power first), and of f'(x) = ...
std::vector<Q> Värderad(const Q& x, int g) {
    std::vector<Q> r;
    for (int p = g; p >= 0; --p) {
        Q v = 1;
        for (int i = 0; i < p; ++i) v *= x;
        r.push_back(v);
    }
    return r;
}
std::vector<Q> Derivatarad(const Q& x, int g) {
    std::vector<Q> r;
    for (int p = g; p >= 0; --p) {
        Q v = p;
        for (int i = 0; i < p - 1; ++i) v *= x;
        r.push_back(p == 0 ? Q(0) : v);
    }
    return r;
}

// The terms of a printed function text ("y = -1,5x3 +2x -7"): power to text.
// The zero function ("y = 0") has none.
std::map<int, QString> Termer(const QString& rad) {
    std::map<int, QString> t;
    if (rad == QStringLiteral("y = 0")) return t;
    static const QRegularExpression term(QStringLiteral("(?:^y = |\\s)([-+]?)(\\d+(?:,\\d+)?)(x(\\d)?)?"));
    for (auto m = term.globalMatch(rad); m.hasNext();) {
        const auto s = m.next();
        const int p = s.captured(3).isEmpty() ? 0 : s.captured(4).isEmpty() ? 1 : s.captured(4).toInt();
        t[p] = (s.captured(1) == QStringLiteral("-") ? QStringLiteral("-") : QString()) + s.captured(2);
    }
    return t;
}

// The terms of a printed equation (" x^3» - 2,5x^2» + x - 7 = 0 "); a term
// without a number has the coefficient 1.
std::map<int, QString> Ekvationstermer(const QString& rad) {
    std::map<int, QString> t;
    static const QRegularExpression term(QStringLiteral("(?:^ |\\s([-+])\\s)(\\d+(?:,\\d+)?)?(x(?:\\^(\\d)»)?)?"));
    for (auto m = term.globalMatch(rad.left(rad.indexOf(QStringLiteral(" = 0")))); m.hasNext();) {
        const auto s = m.next();
        if (s.captured(2).isEmpty() && s.captured(3).isEmpty()) continue;
        const int p = s.captured(3).isEmpty() ? 0 : s.captured(4).isEmpty() ? 1 : s.captured(4).toInt();
        t[p] = (s.captured(1) == QStringLiteral("-") ? QStringLiteral("-") : QString()) +
               (s.captured(2).isEmpty() ? QStringLiteral("1") : s.captured(2));
    }
    return t;
}

// Task 8 apart from the program: the extremes of (x - r1)(x - r2)(x - r3)
// from its derivative 3x^2 - 2 e1 x + e2 in 512 bits; the one whose value
// is larger in size takes ym, the larger x where the roots lie symmetric
// (both alike), and three equal roots have no extreme (the factor
// ym / 0,000001).
std::vector<mpf_class> Uppgift8(const Q& r1, const Q& r2, const Q& r3, const Q& ym) {
    constexpr unsigned bitar = 512;
    const Q e1 = r1 + r2 + r3, e2 = r1 * r2 + r1 * r3 + r2 * r3, e3 = r1 * r2 * r3;
    const std::vector<mpf_class> ut = {mpf_class(1, bitar), mpf_class(Q(-e1), bitar), mpf_class(e2, bitar),
                                       mpf_class(Q(-e3), bitar)};
    mpf_class k(0, bitar);
    if (r1 == r2 && r2 == r3) {
        k = mpf_class(Q(ym * 1000000), bitar);
    } else {
        const mpf_class disk(Q(4 * e1 * e1 - 12 * e2), bitar);
        const mpf_class rot(sqrt(disk), bitar);
        const mpf_class xs[2] = {mpf_class((mpf_class(Q(2 * e1), bitar) + rot) / 6, bitar),
                                 mpf_class((mpf_class(Q(2 * e1), bitar) - rot) / 6, bitar)};
        const auto P = [&](const mpf_class& x) {
            return mpf_class((x - mpf_class(r1, bitar)) * (x - mpf_class(r2, bitar)) * (x - mpf_class(r3, bitar)), bitar);
        };
        const mpf_class pa = P(xs[0]), pb = P(xs[1]);
        // Symmetric roots: the middle one is their mean.
        Q mitt[3] = {r1, r2, r3};
        std::sort(std::begin(mitt), std::end(mitt));
        const bool lika = mitt[1] * 3 == e1;
        const mpf_class& störst = lika || abs(pa) >= abs(pb) ? pa : pb;
        k = mpf_class(mpf_class(ym, bitar) / störst, bitar);
    }
    std::vector<mpf_class> v;
    for (const mpf_class& c : ut) v.emplace_back(k * c, bitar);
    return v;
}

// The check of one set of typed values (x1, y1, x2, y2, x3, y3) through
// every function task and every equation: wrong printed numbers, lost terms
// and residues (a term printed where the exact coefficient is 0) counted,
// the first few reported; and, task by task, how many exact coefficients
// lay at a half of their 7th digit.
class Svep {
public:
    int uppgifter = 0, tal = 0;
    int fel[3] = {0, 0, 0};
    int halvor[12] = {};   // function tasks 1..8, then equations 1..4

    void Kör(std::vector<Typat> in) {
        Exakt v[6];
        for (int i = 0; i < 6; ++i) {
            const auto läst = ExaktTal(in[static_cast<std::size_t>(i)].text);
            ASSERT_TRUE(läst) << in[static_cast<std::size_t>(i)].text.toStdString();
            ASSERT_EQ(*läst, in[static_cast<std::size_t>(i)].värde) << in[static_cast<std::size_t>(i)].text.toStdString();
            v[i] = *läst;
        }
        const Q &x1 = in[0].värde, &y1 = in[1].värde, &x2 = in[2].värde, &y2 = in[3].värde, &x3 = in[4].värde,
                &y3 = in[5].värde;
        QStringList texter;
        for (const Typat& t : in) texter << t.text;
        SCOPED_TRACE(texter.join(QStringLiteral(" | ")).toStdString());
        for (int t = 1; t <= 8; ++t) {
            SCOPED_TRACE(t);
            ++uppgifter;
            const Koefficientsvar s = Funktionsuppgift(t, v);
            const bool lika = (t == 1 || t == 3 || t == 6 || t == 7) ? x1 == x2
                            : t == 4 ? x1 == y1
                            : t == 5 ? (x1 == x2 || x1 == x3 || x2 == x3)
                                     : false;
            if (lika) {
                EXPECT_EQ(s.fel, Koefficientfel::LikaX);
                continue;
            }
            ASSERT_TRUE(s.ok()) << Felmeddelande(s.fel).toStdString();
            // The conditions of each task, a polynomial of degree g.
            std::vector<std::vector<Q>> A;
            std::vector<Q> b;
            std::vector<Q> beskrivna;   // the typed numbers its description names
            int g = 0;
            const auto Villkor = [&](std::vector<Q> rad, const Q& värde) {
                A.push_back(std::move(rad));
                b.push_back(värde);
            };
            switch (t) {
            case 1:
                g = 1;
                Villkor(Värderad(x1, g), y1);
                Villkor(Värderad(x2, g), y2);
                beskrivna = {x1, y1, x2, y2};
                break;
            case 2:
                g = 1;
                Villkor(Derivatarad(x1, g), x2);
                Villkor(Värderad(x1, g), y1);
                beskrivna = {x1, y1, x2};
                break;
            case 3:
                g = 2;
                Villkor(Värderad(x1, g), y1);
                Villkor(Derivatarad(x1, g), 0);
                Villkor(Värderad(x2, g), y2);
                beskrivna = {x1, y1, x2, y2};
                break;
            case 4:
                // Zeros x1 and x2 (the boxes x1 and y1), the value y (box
                // x2) midway between them.
                g = 2;
                Villkor(Värderad(x1, g), 0);
                Villkor(Värderad(y1, g), 0);
                Villkor(Värderad((x1 + y1) / 2, g), x2);
                beskrivna = {x1, y1, x2};
                break;
            case 5:
                g = 2;
                Villkor(Värderad(x1, g), y1);
                Villkor(Värderad(x2, g), y2);
                Villkor(Värderad(x3, g), y3);
                beskrivna = {x1, y1, x2, y2, x3, y3};
                break;
            case 6:
                // Slope k (box x3) at (x1, y1), through (x2, y1).
                g = 2;
                Villkor(Derivatarad(x1, g), x3);
                Villkor(Värderad(x1, g), y1);
                Villkor(Värderad(x2, g), y1);
                beskrivna = {x3, x1, y1, x2, y1};
                break;
            case 7:
                g = 3;
                Villkor(Värderad(x1, g), y1);
                Villkor(Värderad(x2, g), y2);
                Villkor(Derivatarad(x1, g), 0);
                Villkor(Derivatarad(x2, g), 0);
                beskrivna = {x1, y1, x2, y2};
                break;
            case 8: g = 3; break;
            }
            double k[5];
            FemKoefficienter(s, k);
            const std::map<int, QString> termer = Termer(Funktionstext(k));
            if (t == 8) {
                // Zeros x1, x2, x3 in the boxes x1, y1, x2; ym in the box y2.
                const std::vector<mpf_class> e = Uppgift8(x1, y1, x2, y2);
                const Q exakta[4] = {1, -(x1 + y1 + x2), x1 * y1 + x1 * x2 + y1 * x2, -(x1 * y1 * x2)};
                // Three equal roots: the coefficients are exact, ym / 0,000001
                // times those of (x - r)^3.
                const bool lika3 = x1 == y1 && y1 == x2;
                for (int p = 3; p >= 0; --p) {
                    if (lika3) Räkna(7, Q(y2 * 1000000 * exakta[3 - p]));
                    Prova(termer, p, sgn(y2) == 0 || sgn(exakta[3 - p]) == 0,
                          [&](const QString& t) { return Sju(t, 0, &e[static_cast<std::size_t>(3 - p)]); });
                }
                continue;
            }
            const std::vector<Q> exakt = Lös(A, b);
            for (int p = g; p >= 0; --p) {
                const Q& c = exakt[static_cast<std::size_t>(g - p)];
                Räkna(t - 1, c);
                Prova(termer, p, sgn(c) == 0, [&](const QString& t) { return Sju(t, c); });
            }
            // The description names the typed numbers as they were typed.
            EXPECT_TRUE(Beskriver(s.beskrivning, beskrivna));
        }
        // Equations of degree 2..5 from the first n typed roots: the
        // coefficient of x^(n - j) is (-1)^j times the sum of the products of
        // j different roots.
        for (int t = 1; t <= 4; ++t) {
            SCOPED_TRACE(t + 100);
            ++uppgifter;
            const Koefficientsvar s = Ekvationsuppgift(t, v);
            ASSERT_TRUE(s.ok());
            const int n = t + 1;
            std::vector<Q> e(static_cast<std::size_t>(n) + 1);
            for (int mask = 0; mask < (1 << n); ++mask) {
                Q p(1);
                int antal = 0;
                for (int i = 0; i < n; ++i)
                    if (mask & (1 << i)) p *= in[static_cast<std::size_t>(i)].värde, ++antal;
                e[static_cast<std::size_t>(antal)] += antal % 2 ? Q(-p) : p;
            }
            const std::map<int, QString> termer = Ekvationstermer(Ekvationstext(s.koefficienter));
            for (int j = 0; j <= n; ++j) {
                const Q& c = e[static_cast<std::size_t>(j)];
                Räkna(7 + t, c);
                Prova(termer, n - j, sgn(c) == 0, [&](const QString& t) { return Sju(t, c); });
            }
            std::vector<Tal> rötter;
            std::vector<Q> väntade;
            for (int i = 0; i < n; ++i) {
                rötter.emplace_back(v[i]);
                väntade.push_back(in[static_cast<std::size_t>(i)].värde);
            }
            EXPECT_TRUE(Beskriver(Rottext(rötter), väntade));
        }
    }

    void Slut() const {
        EXPECT_EQ(fel[0], 0) << "wrong numbers of " << tal;
        EXPECT_EQ(fel[1], 0) << "lost terms of " << tal;
        EXPECT_EQ(fel[2], 0) << "residues of " << tal;
    }

private:
    void Räkna(int uppgift, const Q& c) {
        if (PåHalv(c)) ++halvor[uppgift];
    }
    void Prova(const std::map<int, QString>& termer, int p, bool noll,
               const std::function<::testing::AssertionResult(const QString&)>& rätt) {
        static const char* felslag[3] = {"wrong number", "lost term", "residue"};
        ++tal;
        const auto term = termer.find(p);
        int slag = -1;
        QString visat = term == termer.end() ? QStringLiteral("(none)") : term->second;
        if (noll) slag = term == termer.end() ? -1 : 2;
        else if (term == termer.end()) slag = 1;
        else if (!rätt(term->second)) slag = 0;
        if (slag < 0) return;
        if (fel[slag]++ < 8) ADD_FAILURE() << felslag[slag] << " in power " << p << ": " << visat.toStdString();
    }
};

// An exact terminating decimal as the teacher would type it.
Typat Decimaltext(Q v) {
    long e = 0;
    while (v.get_den() != 1) v *= 10, --e;
    if (sgn(v) == 0) return {QStringLiteral("0"), Q(0)};
    return Skriv(sgn(v) < 0, mpz_class(abs(v.get_num())).get_str(), e);
}

TEST(Koefficienter, ExactSweepOverTypedValues) {
    Svep svep;
    for (int seed = 1; seed <= 3000; ++seed) {
        std::mt19937 g(static_cast<unsigned>(seed));
        std::vector<Typat> in;
        for (int i = 0; i < 6; ++i) in.push_back(Slumpa(g, in));
        // Now and then roots that lie symmetric: r3 = 2 r2 - r1, its text
        // the exact decimal written out.
        if (seed % 7 == 0) in[2] = Decimaltext(2 * in[1].värde - in[0].värde);
        svep.Kör(in);
    }
    EXPECT_EQ(svep.uppgifter, 36000);
    EXPECT_GT(svep.tal, 100000);
    svep.Slut();
}

// Values made so that the exact coefficients lie at a half of their 7th
// digit, where only the neighbour away from zero is right: each task
// from the coefficients it should have, its boxes worked out from them.
TEST(Koefficienter, HalvorSvepsIVarjeUppgift) {
    std::mt19937 g(151);
    // 8 significant digits ending in 5, between 0,001 and 100 000, either sign.
    const auto Halv = [&] {
        std::string siffror(1, static_cast<char>('1' + std::uniform_int_distribution<int>(0, 8)(g)));
        for (int i = 1; i < 7; ++i) siffror.push_back(static_cast<char>('0' + std::uniform_int_distribution<int>(0, 9)(g)));
        siffror.push_back('5');
        const int E = std::uniform_int_distribution<int>(-3, 4)(g);
        return Skriv(std::uniform_int_distribution<int>(0, 1)(g) == 1, siffror, E - 7).värde;
    };
    const auto T = [](const Q& v) { return Decimaltext(v); };
    const Typat noll = T(0), ett = T(1);
    Svep svep;
    for (int i = 0; i < 400; ++i) {
        const Q a = Halv(), b = Halv(), c = Halv();
        // Line y = a x + c through (0; c) and (1; a + c); with the slope a.
        svep.Kör({noll, T(c), ett, T(a + c), noll, noll});
        svep.Kör({noll, T(c), T(a), noll, noll, noll});
        // Parabola a x² - a x + c: the vertex (0,5; c - a/4) through (1,5; c + 3a/4).
        svep.Kör({T(Q(1, 2)), T(c - a / 4), T(Q(3, 2)), T(c + 3 * a / 4), noll, noll});
        // Zeros -1 and 1 and the value -a: a x² - a.
        svep.Kör({T(-1), ett, T(-a), noll, noll, noll});
        // Through (0; c), (1; a + b + c), (2; 4a + 2b + c).
        svep.Kör({noll, T(c), ett, T(a + b + c), T(2), T(4 * a + 2 * b + c)});
        // Slope a at (0; c), through (1; c): -a x² + a x + c.
        svep.Kör({noll, T(c), ett, T(c), T(a), noll});
        // The cubic with extreme points (0; c) and (1; c - a/2): a x³ - 1,5a x² + c.
        svep.Kör({noll, T(c), ett, T(c - a / 2), noll, noll});
        // Three equal roots 1 and ym = a / 1 000 000: a x³ - 3a x² + 3a x - a.
        svep.Kör({ett, ett, ett, T(a / 1000000), noll, noll});
        // The roots a 7-digit whole number and ±0,5 (sum and product at
        // halves), then small whole numbers.
        const Q r = std::uniform_int_distribution<int>(1000000, 9999999)(g) * (i % 2 ? 1 : -1);
        svep.Kör({T(r), T(Q(i % 3 ? 1 : -1, 2)), T(2), T(-3), T(1), noll});
    }
    svep.Slut();
    for (int t = 0; t < 12; ++t)
        EXPECT_GT(svep.halvor[t], 100) << (t < 8 ? "function task " : "equation ") << (t < 8 ? t + 1 : t - 7);
}

}  // namespace
