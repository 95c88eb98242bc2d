// The complete written algorithms (33, 40, 44, 54) read back square by
// square from the recording surface: what the figure writes with the
// squared-paper operations is compared with plain arithmetic on the
// numbers of the exercise (sums, carries, borrows, partial products,
// remainders), worked here independently of the figure code. The borrowing
// rule of 40 is also run over every pair of numbers the exercise can draw.

#include "naturligatal_fixtur.h"

#include "topics/naturligatal/naturligatal_intern.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace zok::test {
namespace {

// A text written into a square: column and row from 1, small (IndexRB) or
// at the paper's digit size (SkrivRB).
struct Ruta {
    int c, r;
    std::string t;
    bool liten;
};
// A line between grid points (to 0.01) and its width.
struct Linje {
    double x1, y1, x2, y2;
    int bredd;
    // Width takes no part in either comparison, so a set keeps one line per position and the
    // worked cases can put 0 for the width. Exact comparison of doubles works here because Linjer
    // rounds the coordinates to hundredths first.
    bool operator<(const Linje& o) const { return std::tie(x1, y1, x2, y2) < std::tie(o.x1, o.y1, o.x2, o.y2); }
    bool operator==(const Linje& o) const { return std::tie(x1, y1, x2, y2) == std::tie(o.x1, o.y1, o.x2, o.y2); }
};

// Rita fills the log of yta, and Rutor and Linjer then translate that log from drawing units into
// squares and grid lines. The static helpers query the result. They are public because the free
// Kolla functions, which are not members, call them.
class Algoritmer : public NaturligaTalTest {
public:
    struct Papper {
        int C, R;
    };
    // Columns and rows of the squared paper for each exercise type, with 54 as the default. They
    // have to agree with the paper the figure draws, because positions are divided by these counts
    // to find the square.
    static Papper PapperFör(int typ) {
        switch (typ) {
        case 33: return {10, 10};
        case 40: return {8, 8};
        case 44: return {10, 10};
        default: return {13, 12};
        }
    }

    // W is the drawn width and (x0, y0) the paper's top left corner. A square is w wide and h
    // high, and these differ when C and R do, as on the 13 by 12 paper.
    std::vector<Ruta> Rutor(double W, int C, int R, double x0 = 0, double y0 = 0) const {
        const double B = std::nearbyint(W), w = B / C, h = B / R;
        // Small text is a fortieth of the square's height. With W = 9000 and 10 rows h is 900, so
        // small text has size 22, well below the 41 that h / 22 gives for full-size digits.
        const double liten = std::nearbyint(h / 40);
        std::vector<Ruta> v;
        // The 1e-6 keeps a text that starts a rounding error short of a grid line in the square to
        // the right of it. The added 1 makes squares count from 1: with w = 900, a text at x =
        // 4500 is in column 6.
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text)
                v.push_back({static_cast<int>(std::floor((d.x1 - x0) / w + 1e-6)) + 1,
                             static_cast<int>(std::floor((d.y1 - y0) / h + 1e-6)) + 1, d.text.toStdString(),
                             d.läge.storlek <= liten + 0.01});
        return v;
    }
    // Line coordinates count grid lines from 0 while Ruta counts squares from 1. Column c
    // therefore lies between x = c - 1 and x = c, and row r between y = r - 1 and y = r.
    std::vector<Linje> Linjer(double W, int C, int R, double x0 = 0, double y0 = 0) const {
        const double B = std::nearbyint(W), w = B / C, h = B / R;
        std::vector<Linje> v;
        int papper = 0;
        for (const Ritning& d : yta.Logg()) {
            if (d.slag != Ritslag::Linje) continue;
            // The paper itself takes C + 1 vertical and R + 1 horizontal lines, 22 for a 10 by 10
            // paper. Skipping that many leaves the figure's own lines, which requires the paper to
            // be drawn first.
            if (papper++ < C + R + 2) continue;
            v.push_back({Hundradel((d.x1 - x0) / w), Hundradel((d.y1 - y0) / h), Hundradel((d.x2 - x0) / w),
                         Hundradel((d.y2 - y0) / h), d.läge.linjebredd});
        }
        return v;
    }
    // The full-size texts of row r, left to right, joined; "" when none.
    static std::string Rad(const std::vector<Ruta>& v, int r, int frånKolumn = 1, int tillKolumn = 99) {
        // Sorting by column makes the result independent of drawing order, so a row written from
        // the ones leftwards still reads as a number. The default upper limit of 99 lies beyond
        // the widest paper, which has 13 columns.
        std::vector<std::pair<int, std::string>> x;
        for (const Ruta& a : v)
            if (!a.liten && a.r == r && a.c >= frånKolumn && a.c <= tillKolumn) x.emplace_back(a.c, a.t);
        std::sort(x.begin(), x.end());
        std::string s;
        for (auto& [c, t] : x) s += t;
        return s;
    }
    // The small texts as (column, row) -> text.
    static std::map<std::pair<int, int>, std::string> Små(const std::vector<Ruta>& v) {
        // Small texts in the same square are appended, not replaced. A "10" written twice becomes
        // "1010" and fails the comparison instead of passing unnoticed.
        std::map<std::pair<int, int>, std::string> m;
        for (const Ruta& a : v)
            if (a.liten) m[{a.c, a.r}] += a.t;
        return m;
    }
    // Returns the first full-size text logged in the square, or an empty string. Comparing with ""
    // is thus how the tests demand an empty square.
    static std::string Vid(const std::vector<Ruta>& v, int c, int r) {
        for (const Ruta& a : v)
            if (!a.liten && a.c == c && a.r == r) return a.t;
        return "";
    }
};

// An empty row gives -1, so it cannot be mistaken for a written 0. std::stoll accepts a leading
// sign, which matters for rows that are read together with their plus or minus.
long long Tal(const std::string& s) { return s.empty() ? -1 : std::stoll(s); }
// Places count from the ones, so Siffra(1234, 3) is 1. Places above the top digit give 0, as when
// a two-digit term is asked for its hundreds.
int Siffra(long long v, int k) {
    for (int i = 0; i < k; ++i) v /= 10;
    return static_cast<int>(v % 10);
}
std::string S(long long v) { return std::to_string(v); }

// --- 33 ---------------------------------------------------------------------------------------------

// The carries of four terms into place k (1 tens, 2 hundreds, 3 thousands):
// what the lower places of the terms add up to, in whole units of place k.
int Minne(const std::vector<long long>& t, int k) {
    long long p = 1;
    for (int i = 0; i < k; ++i) p *= 10;
    long long s = 0;
    // Taking the lower places together includes carries that started further down. For 2379, 345,
    // 1234 and 49 with k = 2, the sum 79 + 45 + 34 + 49 = 207 gives a carry of 2 into the
    // hundreds.
    for (long long v : t) s += v % p;
    return static_cast<int>(s / p);
}

void KollaAddition(const std::vector<Ruta>& v, const std::vector<long long>& t) {
    // The terms stand in rows 3 to 6. The last row also holds the plus sign in column 2, and Tal
    // reads "+49" as 49.
    for (int j = 0; j < 4; ++j) EXPECT_EQ(Tal(Algoritmer::Rad(v, j + 3)), t[static_cast<std::size_t>(j)]);
    EXPECT_EQ(Algoritmer::Vid(v, 2, 6), "+");
    const long long summa = t[0] + t[1] + t[2] + t[3];
    EXPECT_EQ(Tal(Algoritmer::Rad(v, 7)), summa);
    // Right-aligned: the ones in column 6.
    EXPECT_EQ(Algoritmer::Vid(v, 6, 7), S(summa % 10));
    // The carry into place k belongs in column 6 - k of row 2. Zero carries are left out of the
    // expected map, so a figure that wrote a small "0" would fail.
    std::map<std::pair<int, int>, std::string> väntade;
    for (int k = 1; k <= 3; ++k)
        if (Minne(t, k) > 0) väntade[{6 - k, 2}] = S(Minne(t, k));
    EXPECT_EQ(Algoritmer::Små(v), väntade);
}

TEST_F(Algoritmer, AdditionenVisarSummanOchMinnessiffrorna) {
    for (int frö = 1; frö <= 400; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(33, frö);
        const auto q = Fånga(p.Uppgiftstext, "^Ställ upp och addera #(\\d+) \\+ (\\d+) \\+ # #(\\d+) \\+ (\\d+)# $");
        const std::vector<long long> t{H(q[1]), H(q[2]), H(q[3]), H(q[4])};
        // The four terms must include at least one each of two, three and four digits, in no fixed
        // order. The fourth length is left open.
        std::multiset<int> längder;
        for (long long x : t) längder.insert(static_cast<int>(S(x).size()));
        EXPECT_GE(längder.count(2), 1u);
        EXPECT_GE(längder.count(3), 1u);
        EXPECT_GE(längder.count(4), 1u);
        // 0xA3 is the pound sign, the same separator that the worked cases write out directly. The
        // terms must stand in the order of the question.
        EXPECT_EQ(p.FigurParameterSvar, Txt(t[0], QChar(0xA3), t[1], QChar(0xA3), t[2], QChar(0xA3), t[3]));
        const long long summa = t[0] + t[1] + t[2] + t[3];
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Summan blir #Ó", summa, "Ò.# "));
        EXPECT_EQ(p.Lösningstext, p.Svarstext);
        Rita(33, "s", p.FigurParameterSvar);
        KollaAddition(Rutor(9000, 10, 10), t);
        EXPECT_EQ(Linjer(9000, 10, 10).size(), 1u);
        // Stops at the first seed that fails, which SCOPED_TRACE names, so that one fault does not
        // repeat itself through the remaining seeds.
        if (HasFailure()) return;
    }
}

TEST_F(Algoritmer, FallAddition) {
    Rita(33, "s", QString::fromUtf8("2379£345£1234£49"));
    auto v = Rutor(9000, 10, 10);
    // The ones add to 27 and carry 2, the tens to 18 + 2 = 20 and carry 2, and the hundreds to 8 +
    // 2 = 10 and carry 1. The thousands then make 3 + 1 = 4, which gives 4007.
    EXPECT_EQ(Små(v), (std::map<std::pair<int, int>, std::string>{{{5, 2}, "2"}, {{4, 2}, "2"}, {{3, 2}, "1"}}));
    EXPECT_EQ(Rad(v, 7, 3, 6), "4007");
    const auto l = Linjer(9000, 10, 10);
    ASSERT_EQ(l.size(), 1u);
    EXPECT_EQ(std::tie(l[0].x1, l[0].y1, l[0].x2, l[0].y2), std::make_tuple(1.0, 6.0, 6.0, 6.0));
    // Five digits: the thousands add to 21, "2" at full size under the plus sign.
    Rita(33, "s", QString::fromUtf8("99£999£9999£9998"));
    v = Rutor(9000, 10, 10);
    EXPECT_EQ(Vid(v, 2, 7), "2");
    EXPECT_EQ(Vid(v, 3, 7), "1");
    EXPECT_EQ(Rad(v, 7), "21095");
    // The thousands are the last column with terms, so their overflow goes straight into the sum
    // row and must not also appear as a small carry.
    EXPECT_EQ(Små(v).count({2, 2}), 0u);
    // Two-digit terms leave columns 3 and 4 of their row empty.
    EXPECT_EQ(Vid(v, 3, 3), "");
    EXPECT_EQ(Vid(v, 4, 3), "");
    EXPECT_EQ(Vid(v, 3, 4), "");
}

// --- 40 ---------------------------------------------------------------------------------------------

// The marks plain column subtraction gives: place k (0 the ones) receives a
// ten when its digit less what it lent falls short; a place lends when the
// place below it receives. A lending place strikes its digit when the digit
// is not 0, and passes the "10" it received on (struck) when it is.
struct Märken {
    std::set<int> struckna, tior, strukna10;  // columns 3..6
};
// The same as bits of the columns (bit c for column c).
struct Märkesbitar {
    unsigned struckna = 0, tior = 0, strukna10 = 0;
};
Märkesbitar VäntadeBitar(int M, int N) {
    Märkesbitar m;
    bool lån = false;
    std::array<bool, 5> får{};
    // Borrowing runs from the ones upwards. For 4005 - 1379 the ones give 5 - 9 < 0, the tens 0 -
    // 7 - 1 < 0 and the hundreds 0 - 3 - 1 < 0, so these three receive. The thousands give 4 - 1 -
    // 1 = 2 and only lend.
    for (int k = 0; k < 4; ++k) {
        const int d = Siffra(M, k) - Siffra(N, k) - (lån ? 1 : 0);
        får[static_cast<std::size_t>(k)] = d < 0;
        lån = d < 0;
    }
    // Marks need a second pass because a place's lending depends on the place below it. In 4005 -
    // 1379 this puts a "10" in columns 4, 5 and 6, strikes the one in 4 and 5 because their digits
    // are 0, and strikes the digit 4 in column 3.
    for (int k = 0; k < 4; ++k) {
        const unsigned bit = 1u << (6 - k);
        const bool lånar = k > 0 && får[static_cast<std::size_t>(k - 1)];
        if (får[static_cast<std::size_t>(k)]) m.tior |= bit;
        if (lånar && Siffra(M, k) > 0) m.struckna |= bit;
        if (lånar && Siffra(M, k) == 0) m.strukna10 |= bit;
    }
    return m;
}
// Unpacks the bits into sets of columns, so that a failed comparison names the columns. The run
// over every pair compares the bits directly instead.
Märken VäntadeMärken(int M, int N) {
    const Märkesbitar b = VäntadeBitar(M, N);
    Märken m;
    for (int c = 3; c <= 6; ++c) {
        if (b.struckna >> c & 1u) m.struckna.insert(c);
        if (b.tior >> c & 1u) m.tior.insert(c);
        if (b.strukna10 >> c & 1u) m.strukna10.insert(c);
    }
    return m;
}

void KollaSubtraktion(const std::vector<Ruta>& v, const std::vector<Linje>& l, int M, int N) {
    EXPECT_EQ(Tal(Algoritmer::Rad(v, 3)), M);
    // Reading starts at column 3 to leave out the minus sign in column 2, which Tal would
    // otherwise take as part of the number, giving -1379 for 1379.
    EXPECT_EQ(Tal(Algoritmer::Rad(v, 4, 3)), N);
    EXPECT_EQ(Algoritmer::Vid(v, 2, 4), "-");
    const std::string rad = Algoritmer::Rad(v, 5);
    EXPECT_EQ(rad, S(M - N)) << "ledande nollor lämnas tomma";
    EXPECT_EQ(Algoritmer::Vid(v, 6, 5), S((M - N) % 10));
    const Märken m = VäntadeMärken(M, N);
    Märken sett;
    for (const auto& [plats, t] : Algoritmer::Små(v)) {
        EXPECT_EQ(plats.second, 2);
        EXPECT_EQ(t, "10");
        sett.tior.insert(plats.first);
    }
    int regler = 0;
    // Sorts the lines by position into three kinds: the rule above the difference, strokes through
    // a digit in row 3 and shorter strokes through a "10" in row 2. A stroke spans one column, so
    // its right end x2 equals the column number.
    for (const Linje& x : l) {
        if (x.bredd > 1 || (x.y1 == 4 && x.y2 == 4)) {
            ++regler;
            EXPECT_EQ(std::make_tuple(x.x1, x.y1, x.x2, x.y2), std::make_tuple(1.0, 4.0, 6.0, 4.0));
        } else if (x.y1 == 2 && x.y2 == 3) {
            EXPECT_EQ(x.x2 - x.x1, 1);
            // The insertion reports false when the column is already in the set, which exposes a
            // digit struck twice. The set comparison at the end could not show that.
            EXPECT_TRUE(sett.struckna.insert(static_cast<int>(x.x2)).second) << "en siffra struken två gånger";
        } else {
            EXPECT_EQ(std::make_tuple(x.y1, x.y2, x.x2 - x.x1), std::make_tuple(1.4, 2.0, 1.0));
            EXPECT_TRUE(sett.strukna10.insert(static_cast<int>(x.x2)).second);
        }
    }
    EXPECT_EQ(regler, 1);
    EXPECT_EQ(sett.struckna, m.struckna);
    EXPECT_EQ(sett.tior, m.tior);
    EXPECT_EQ(sett.strukna10, m.strukna10);
}

TEST_F(Algoritmer, SubtraktionenVisarDifferensenOchLånen) {
    int medNolla = 0;
    for (int frö = 1; frö <= 400; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(40, frö);
        const auto q = Fånga(p.Uppgiftstext, "^Ställ upp och subtrahera #(\\d{4}) - (\\d{4})# $");
        const int M = static_cast<int>(H(q[1])), N = static_cast<int>(H(q[2]));
        // A larger thousands digit in M leaves at least 0 after a loan, so the top place never has
        // to borrow and the difference stays positive.
        EXPECT_GT(Siffra(M, 3), Siffra(N, 3));
        EXPECT_NE(Siffra(M, 0), 0);
        for (int k = 0; k < 4; ++k) EXPECT_NE(Siffra(N, k), 0);
        if (Siffra(M, 1) == 0 || Siffra(M, 2) == 0) ++medNolla;
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Differensen #blir Ó", M - N, "Ò.# "));
        EXPECT_EQ(p.FigurParameterSvar, Txt(M, QChar(0xA3), N));
        Rita(40, "s", p.FigurParameterSvar);
        KollaSubtraktion(Rutor(9000, 8, 8), Linjer(9000, 8, 8), M, N);
        if (HasFailure()) return;
    }
    // Three quarters of 400 seeds would be about 300 with a zero in the tens or hundreds, so 250
    // leaves room for chance variation.
    EXPECT_GT(medNolla, 250);  // three draws in four
}

TEST_F(Algoritmer, FallSubtraktion) {
    struct Fall {
        int M, N;
        const char* rad;
    };
    // The cases cover loans passed through two zeros, differences that lose one or two leading
    // digits (626 and 26), a pair without loans (9876 - 1234), and a zero in the tens that
    // receives without lending (3405 - 1263).
    for (const Fall f : {Fall{4005, 1379, "2626"}, {4312, 1258, "3054"}, {2005, 1379, "626"}, {2005, 1979, "26"},
                         {9876, 1234, "8642"}, {3405, 1263, "2142"}, {3005, 1263, "1742"}}) {
        SCOPED_TRACE(f.M);
        Rita(40, "s", Txt(f.M, QChar(0xA3), f.N));
        const auto v = Rutor(9000, 8, 8);
        const auto l = Linjer(9000, 8, 8);
        EXPECT_EQ(Rad(v, 5), f.rad);
        KollaSubtraktion(v, l, f.M, f.N);
    }
    // 4005 - 1379: the 4 struck, "10" over the hundreds and the tens struck, "10" over the ones.
    Rita(40, "s", QString::fromUtf8("4005£1379"));
    std::set<Linje> l;
    for (const Linje& x : Linjer(9000, 8, 8)) l.insert({x.x1, x.y1, x.x2, x.y2, 0});
    EXPECT_EQ(l, (std::set<Linje>{{1, 4, 6, 4, 0}, {2, 2, 3, 3, 0}, {3, 1.4, 4, 2, 0}, {4, 1.4, 5, 2, 0}}));
    EXPECT_EQ(Små(Rutor(9000, 8, 8)).size(), 3u);
    // 4312 - 1258: the tens digit is struck and has a "10" above it.
    Rita(40, "s", QString::fromUtf8("4312£1258"));
    const auto v = Rutor(9000, 8, 8);
    EXPECT_EQ(Små(v), (std::map<std::pair<int, int>, std::string>{{{6, 2}, "10"}, {{5, 2}, "10"}}));
}

// Every pair the exercise can draw (minuend digits m1 2..9 and the others
// 1..9 all different, zeros put into the hundreds and/or tens; subtrahend
// s1 below m1, s2 and s3 different from it and each other, s4 any): each
// result digit is 0 to 9, the row reads M - N, no mark is made twice, and
// the struck digits, the "10"s and the struck "10"s are those plain column
// subtraction gives.
TEST_F(Algoritmer, SubtraktionsregelnFörVarjeDragbartPar) {
    // A set is needed because zeroing a digit makes different draws coincide: 5127 and 5327 both
    // become 5027 when the hundreds are cleared. Without it the same minuend would be tested
    // repeatedly.
    std::set<int> minuender;
    for (int m1 = 2; m1 <= 9; ++m1)
        for (int m2 = 1; m2 <= 9; ++m2)
            for (int m3 = 1; m3 <= 9; ++m3)
                for (int m4 = 1; m4 <= 9; ++m4) {
                    if (m2 == m1 || m3 == m1 || m3 == m2 || m4 == m1 || m4 == m2 || m4 == m3) continue;
                    for (int z = 1; z <= 4; ++z) {
                        // z = 1 clears the hundreds, 2 the tens, 3 both and 4 neither.
                        const int a = (z == 1 || z == 3) ? 0 : m2, b = (z == 2 || z == 3) ? 0 : m3;
                        minuender.insert(1000 * m1 + 100 * a + 10 * b + m4);
                    }
                }
    long long par = 0;
    for (int M : minuender) {
        const int m1 = M / 1000;
        for (int s1 = 1; s1 < m1; ++s1)
            for (int s2 = 1; s2 <= 9; ++s2)
                for (int s3 = 1; s3 <= 9; ++s3)
                    for (int s4 = 1; s4 <= 9; ++s4) {
                        if (s2 == s1 || s3 == s1 || s3 == s2) continue;
                        const int N = 1000 * s1 + 100 * s2 + 10 * s3 + s4;
                        // Calls the borrowing rule directly, without drawing, which keeps the full
                        // run feasible. The digits come with the thousands first, as the build-up
                        // of värde below shows.
                        const naturligatal::Subtraktionsalgoritm a = naturligatal::Subtraktionsuppställning(M, N);
                        int värde = 0;
                        for (int k = 0; k < 4; ++k) {
                            ASSERT_TRUE(a.siffror[k] >= 0 && a.siffror[k] <= 9) << M << " - " << N;
                            värde = 10 * värde + a.siffror[k];
                        }
                        // Each mark at most once, and the marks column arithmetic gives.
                        Märkesbitar sett;
                        for (int i = 0; i < a.antal; ++i) {
                            const unsigned bit = 1u << a.steg[i].kolumn;
                            unsigned* mål = nullptr;
                            switch (a.steg[i].slag) {
                            case naturligatal::Subtraktionssteg::StrykSiffra: mål = &sett.struckna; break;
                            case naturligatal::Subtraktionssteg::Tio: mål = &sett.tior; break;
                            case naturligatal::Subtraktionssteg::StrykTio: mål = &sett.strukna10; break;
                            // This continue belongs to the for loop: steps that are not marks are
                            // passed over, and mål is therefore set whenever the lines below the
                            // switch run.
                            default: continue;
                            }
                            // The bit is tested before it is set, since setting it a second time
                            // would leave no trace.
                            ASSERT_EQ(*mål & bit, 0u) << M << " - " << N;
                            *mål |= bit;
                        }
                        const Märkesbitar v = VäntadeBitar(M, N);
                        ASSERT_EQ(värde, M - N) << M << " - " << N;
                        ASSERT_TRUE(sett.struckna == v.struckna && sett.tior == v.tior && sett.strukna10 == v.strukna10)
                            << M << " - " << N;
                        ++par;
                    }
    }
    // Guards against loops that silently skip their work. Each m1 has 456 minuends and each s1 has
    // 504 subtrahends, and there are 36 choices of s1 below m1, so the full count is 456 x 504 x
    // 36 = 8273664.
    EXPECT_GT(par, 1000000);
    RecordProperty("par", std::to_string(par));
}

// --- 44 ---------------------------------------------------------------------------------------------

void KollaMultiplikation(const std::vector<Ruta>& v, const std::vector<Linje>& l, int A, int B) {
    const int b1 = B / 10, b2 = B % 10, a2 = A % 10;
    EXPECT_EQ(Tal(Algoritmer::Rad(v, 2)), A);
    // Columns 5 and 6 hold the second factor. The multiplication sign in column 4 and the carries
    // in columns 7 and 8 share the row and must be kept out of the number.
    EXPECT_EQ(Tal(Algoritmer::Rad(v, 3, 5, 6)), B);
    EXPECT_EQ(Algoritmer::Vid(v, 4, 3), "·");
    EXPECT_EQ(Tal(Algoritmer::Rad(v, 4)), b2 * A);
    EXPECT_EQ(Algoritmer::Vid(v, 6, 4), S(b2 * A % 10));
    // The plus sign stands just left of the partial product, so its column varies with the length:
    // column 2 before 1610 but column 3 before 110. It is therefore checked as the first character
    // of the row.
    const std::string rad5 = Algoritmer::Rad(v, 5);
    ASSERT_FALSE(rad5.empty());
    EXPECT_EQ(rad5.substr(0, 1), "+");
    EXPECT_EQ(Tal(rad5.substr(1)), 10 * b1 * A);
    EXPECT_EQ(Tal(Algoritmer::Rad(v, 6)), A * B);
    EXPECT_EQ(Algoritmer::Vid(v, 6, 6), S(A * B % 10));
    // The multiplication carries beside the second factor, each struck once.
    std::vector<std::string> minne;
    // The ones of A times the ones of B come first, then times the tens of B. For 23 x 79 these
    // are 27 and 21, so the carries are 2 and 2. A product below 10 leaves no carry.
    for (int x : {a2 * b2, a2 * b1})
        if (x > 9) minne.push_back(S(x / 10));
    std::vector<std::string> sett;
    for (int c = 7; c <= 8; ++c)
        if (!Algoritmer::Vid(v, c, 3).empty()) sett.push_back(Algoritmer::Vid(v, c, 3));
    EXPECT_EQ(sett, minne);
    std::size_t streck = 0;
    // These strokes run from upper right to lower left, so here it is the starting x1 that equals
    // the column number. The test on y keeps the horizontal rules out of the count.
    for (const Linje& x : l)
        if (x.bredd <= 2 && x.y1 == 2 && x.y2 == 3) {
            EXPECT_EQ(x.x1 - x.x2, 1);
            EXPECT_FALSE(Algoritmer::Vid(v, static_cast<int>(x.x1), 3).empty());
            ++streck;
        }
    EXPECT_EQ(streck, minne.size());
    // The carries of the addition of the two partial products.
    const long long Q1 = b2 * A, Q2 = 10LL * b1 * A;
    std::map<std::pair<int, int>, std::string> små;
    // The second product ends in 0, so the ones cannot carry and the count starts with the
    // hundreds. For 99 x 98 the products are 792 and 8910: 92 + 10 = 102 carries 1, and 792 + 910
    // = 1702 carries 1.
    for (int k = 2; k <= 3; ++k) {
        const long long p = k == 2 ? 100 : 1000;
        const long long c = (Q1 % p + Q2 % p) / p;
        if (c > 0) små[{6 - k, 4}] = S(c);
    }
    EXPECT_EQ(Algoritmer::Små(v), små);
}

TEST_F(Algoritmer, MultiplikationenVisarDelprodukterOchProdukt) {
    for (int frö = 1; frö <= 400; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(44, frö);
        const auto q = Fånga(p.Uppgiftstext, "^Ställ upp och multiplicera (\\d\\d) med (\\d\\d) $");
        const int A = static_cast<int>(H(q[1])), B = static_cast<int>(H(q[2]));
        EXPECT_NE(A % 10, 0);
        EXPECT_NE(B % 10, 0);
        EXPECT_NE(A, B);
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Produkten #blir Ó", A * B, "Ò.# "));
        EXPECT_EQ(p.FigurParameterSvar, Txt(A, QChar(0xA3), B, QChar(0xA3), A * B));
        Rita(44, "s", p.FigurParameterSvar);
        KollaMultiplikation(Rutor(9000, 10, 10), Linjer(9000, 10, 10), A, B);
        if (HasFailure()) return;
    }
}

TEST_F(Algoritmer, FallMultiplikation) {
    Rita(44, "s", QString::fromUtf8("23£79£1817"));
    auto v = Rutor(9000, 10, 10);
    auto l = Linjer(9000, 10, 10);
    KollaMultiplikation(v, l, 23, 79);
    EXPECT_EQ(Rad(v, 4), "207");
    EXPECT_EQ(Rad(v, 5, 3), "1610");
    EXPECT_EQ(Vid(v, 7, 3), "2");
    EXPECT_EQ(Vid(v, 8, 3), "2");
    EXPECT_EQ(Vid(v, 2, 5), "+");
    EXPECT_EQ(Rad(v, 6), "1817");
    EXPECT_TRUE(Små(v).empty());
    std::set<Linje> streck;
    for (const Linje& x : l) streck.insert({x.x1, x.y1, x.x2, x.y2, 0});
    EXPECT_EQ(streck, (std::set<Linje>{{3, 3, 6, 3, 0}, {7, 2, 6, 3, 0}, {8, 2, 7, 3, 0}, {1, 5, 6, 5, 0}}));

    Rita(44, "s", QString::fromUtf8("99£98£9702"));
    v = Rutor(9000, 10, 10);
    KollaMultiplikation(v, Linjer(9000, 10, 10), 99, 98);
    EXPECT_EQ(Små(v), (std::map<std::pair<int, int>, std::string>{{{4, 4}, "1"}, {{3, 4}, "1"}}));
    EXPECT_EQ(Rad(v, 6), "9702");

    Rita(44, "s", QString::fromUtf8("11£12£132"));
    v = Rutor(9000, 10, 10);
    // 1 x 2 and 1 x 1 stay below 10 and 22 + 110 carries nothing, so this case demands a figure
    // without any carries or strokes through them.
    KollaMultiplikation(v, Linjer(9000, 10, 10), 11, 12);
    EXPECT_EQ(Vid(v, 3, 5), "+");
    EXPECT_EQ(Vid(v, 3, 6), "");
}

// --- 54 ---------------------------------------------------------------------------------------------

void KollaDivision(const std::vector<Ruta>& v, const std::vector<Linje>& l, int N, int D) {
    // The division must come out even and Q must have four digits, because the loop below expects
    // one step per digit of N. Step k writes its product in row 2k + 2 and what remains in row 2k
    // + 3.
    const int Q = N / D;
    ASSERT_EQ(Q * D, N);
    EXPECT_EQ(Algoritmer::Rad(v, 2), S(Q));
    EXPECT_EQ(Algoritmer::Rad(v, 3, 4, 7), S(N));
    EXPECT_EQ(Algoritmer::Vid(v, 9, 3), S(D));
    for (int k = 1; k <= 4; ++k) {
        SCOPED_TRACE(k);
        const int q = Siffra(Q, 4 - k);
        const std::string produkt = Algoritmer::Rad(v, 2 * k + 2);
        ASSERT_FALSE(produkt.empty());
        EXPECT_EQ(produkt.substr(0, 1), "-");
        EXPECT_EQ(Tal(produkt.substr(1)), q * D);
        EXPECT_EQ(Algoritmer::Vid(v, k + 3, 2 * k + 2), S(q * D % 10)) << "högerställd";
        // What is left of the first k + 1 digits of N after k quotient digits.
        if (k < 4) {
            long long p = 1;
            for (int i = 0; i < 3 - k; ++i) p *= 10;
            // N / p is the first k + 1 digits of N, and the part already divided out is
            // subtracted. For 3702 / 3 with k = 2, p is 10, and 370 - 10 x 3 x 12 = 10 is what row
            // 7 must show.
            const long long rest = N / p - 10LL * D * (Q / (p * 10));
            EXPECT_EQ(Tal(Algoritmer::Rad(v, 2 * k + 3)), rest);
            // The lowest digit of the remainder row is the next digit of N brought down in its own
            // column. The row may begin with a zero, as "07" does in 3702 / 3, which is why the
            // remainder is compared as a number.
            EXPECT_EQ(Algoritmer::Vid(v, k + 4, 2 * k + 3), S(Siffra(N, 3 - k))) << "nedflyttad siffra";
        }
    }
    EXPECT_EQ(Algoritmer::Rad(v, 11), "0");
    EXPECT_EQ(Algoritmer::Vid(v, 7, 11), "0");
    // Three lines frame the dividend and divisor, and each of the four subtractions has its own
    // rule.
    EXPECT_EQ(l.size(), 7u);
}

TEST_F(Algoritmer, DivisionenVisarVarjeSteg) {
    for (int frö = 1; frö <= 400; ++frö) {
        SCOPED_TRACE(frö);
        const Uppgiftsplats& p = MedFrö(54, frö);
        const auto q = Fånga(p.Uppgiftstext, "^Ställ upp och dividera (\\d{4}) med (\\d) $");
        const int N = static_cast<int>(H(q[1])), D = static_cast<int>(H(q[2]));
        ASSERT_EQ(N % D, 0);
        const int Q = N / D;
        EXPECT_TRUE(Q >= 1001 && Q <= 3639 && Q % 10 != 0) << Q;
        EXPECT_EQ(p.Svarstext, Txt("ÓSvar:Ò Kvoten blir #Ó", Q, "Ò.# "));
        EXPECT_EQ(p.FigurParameterSvar, Txt(N, QChar(0xA3), D, QChar(0xA3), Q));
        Rita(54, "s", p.FigurParameterSvar);
        KollaDivision(Rutor(9000, 13, 12), Linjer(9000, 13, 12), N, D);
        if (HasFailure()) return;
    }
}

TEST_F(Algoritmer, FallDivision) {
    Rita(54, "s", QString::fromUtf8("3702£3£1234"));
    auto v = Rutor(9000, 13, 12);
    KollaDivision(v, Linjer(9000, 13, 12), 3702, 3);
    EXPECT_EQ(Rad(v, 2), "1234");
    EXPECT_EQ(Rad(v, 5), "07");
    EXPECT_EQ(Rad(v, 7), "10");
    EXPECT_EQ(Rad(v, 9), "12");
    EXPECT_EQ(Rad(v, 10), "-12");
    EXPECT_EQ(Vid(v, 7, 11), "0");
    std::set<Linje> regler;
    for (const Linje& x : Linjer(9000, 13, 12)) regler.insert({x.x1, x.y1, x.x2, x.y2, 0});
    EXPECT_EQ(regler, (std::set<Linje>{{3, 2, 10, 2, 0}, {8, 2, 8, 3, 0}, {8, 3, 10, 3, 0}, {2, 4, 5, 4, 0},
                                       {2, 6, 5, 6, 0}, {3, 8, 6, 8, 0}, {4, 10, 7, 10, 0}}));
    // 3015 / 3 = 1005: two steps with the quotient digit 0 write a product 0.
    Rita(54, "s", QString::fromUtf8("3015£3£1005"));
    v = Rutor(9000, 13, 12);
    KollaDivision(v, Linjer(9000, 13, 12), 3015, 3);
    EXPECT_EQ(Rad(v, 2), "1005");
    EXPECT_EQ(Rad(v, 6), "-0");
    EXPECT_EQ(Rad(v, 8), "-0");
}

// --- Shared ---------------------------------------------------------------------------------------------

// Ink inside the square at widths 1500 to 9000; the position back at the
// paper's top left corner; the same slot drawn twice draws the same.
TEST_F(Algoritmer, BläckInomKvadratenOchSammaBildVarjeGång) {
    for (int typ : {33, 40, 44, 54})
        for (const float W : {1500.f, 2700.f, 4200.f, 6000.f, 9000.f})
            for (int frö = 1; frö <= 10; ++frö) {
                SCOPED_TRACE(testing::Message() << "uppgift " << typ << " bredd " << W);
                const QString data = MedFrö(typ, frö).FigurParameterSvar;
                // Leaves a font size that is not the paper's, so the size check below fails if the
                // figure relies on what was set before it.
                yta.SetFontSize(48);
                Rita(typ, "s", data, W, 1350, 2500);
                BläckInom(1350, 2500, W);
                EXPECT_DOUBLE_EQ(yta.CurrentX(), 1350);
                EXPECT_DOUBLE_EQ(yta.CurrentY(), 2500);
                EXPECT_TRUE(yta.FontTransparent());
                // Digits at the paper's own sizes, whatever size the page left.
                const double h = std::nearbyint(W) / PapperFör(typ).R;
                for (const Ritning& r : yta.Logg())
                    if (r.slag == Ritslag::Text) {
                        // A "10" is expected small whatever its size, so one written at full size
                        // fails. Other texts are classed by size, and must then match the exact
                        // small or full size.
                        const bool liten = r.text == QStringLiteral("10") || r.läge.storlek < std::nearbyint(h / 22) - 0.5;
                        EXPECT_FLOAT_EQ(r.läge.storlek, static_cast<float>(std::nearbyint(h / (liten ? 40 : 22))))
                            << r.text.toStdString();
                    }
                const auto första = yta.Logg().size();
                const auto c = Rutor(W, PapperFör(typ).C, PapperFör(typ).R, 1350, 2500);
                Rita(typ, "s", data, W, 1350, 2500);
                // Equal counts require Rita to begin with an empty log; otherwise the second
                // drawing would be added to the first.
                EXPECT_EQ(yta.Logg().size(), första);
                const auto d = Rutor(W, PapperFör(typ).C, PapperFör(typ).R, 1350, 2500);
                ASSERT_EQ(c.size(), d.size());
                for (std::size_t i = 0; i < c.size(); ++i) EXPECT_EQ(std::tie(c[i].c, c[i].r, c[i].t), std::tie(d[i].c, d[i].r, d[i].t));
                // No question figure.
                yta.TömLogg();
                // The data is passed for both figures, so an empty log shows that the type draws
                // nothing for the question, not that it lacked data. The log has to be cleared
                // first, or the answer figure would still be in it.
                KörUppgift(52, static_cast<Byte>(typ), 1, false, QStringLiteral("f"), data, data, W);
                EXPECT_TRUE(yta.Logg().empty());
                if (HasFailure()) return;
            }
}

}  // namespace
}  // namespace zok::test
