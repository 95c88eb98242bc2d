// The squared-paper figures read back from the recording surface and
// compared with what plain arithmetic on the figure data says they must
// show: the column set-ups' digits, result, carries, borrowed tens and
// strokes (worked out here from the numbers as whole numbers of
// thousandths, not by the generator's column walk), and the short
// divisions' digits, quotient, commas and running remainders.

#include "decimaltal_fixtur.h"

#include "core/figurskala.h"

#include <algorithm>
#include <cmath>
#include <set>
#include "tests/support/gcc12_falsklarm.h"

namespace zok::test {
namespace {

// Checks the drawn set-ups and short divisions by building the expected picture from the same data
// string that the figure gets. RitaDec empties the log and draws; Rutor, Celler and Linjer then
// turn the log into grid positions, so they must be called before the next drawing. Väntad and
// VäntadDivision work out the other side, with the grid's measures taken from a table row for the
// type. Each of the two fixtures has a Jämför that runs this chain, for worked examples first and
// then for seeded data. The remaining tests cover ink outside the square, data that must draw
// nothing, and the dispatcher's handling of figure letters.
long long Tiopot(int k) {
    // An exponent of zero leaves 1, which the last digit position needs: there K - k is 0.
    long long p = 1;
    while (k-- > 0) p *= 10;
    return p;
}

// Digits in the divisions are compared with a blank on each side, as " 8 ", while "=" and ","
// stand bare. The column set-ups compare bare digits and do not use this.
std::string Nummer(long long v) { return " " + std::to_string(v) + " "; }

// --- Column set-ups ------------------------------------------------------------------------------

struct Uppställningsmått {
    // C and R are the grid's columns and rows, K the number of digit positions, and cx the comma's
    // place in grid units. K less decimaler gives the positions before the comma: 1 for types 15
    // and 19, 2 for 16 and 20.
    int typ, C, R, K, decimaler, operatorRad, kommaRader;
    double cx;
    bool addition;
};
// The operator's row is that of the last term, since terms start in row 3: row 4 with two terms,
// row 5 with three. kommaRader is the number of terms plus one for the result.
constexpr Uppställningsmått kMått[] = {
    {15, 7, 7, 3, 2, 4, 3, 2.75, true},
    {16, 9, 8, 5, 3, 5, 4, 3.7, true},
    {19, 7, 7, 3, 2, 4, 3, 2.75, false},
    {20, 9, 7, 5, 3, 4, 3, 3.75, false},
};
// An unknown type throws, because there is no row to return a reference to.
const Uppställningsmått& Mått(int typ) {
    for (const auto& m : kMått)
        if (m.typ == typ) return m;
    throw std::logic_error("typ");
}

using Ruta = std::tuple<int, int, std::string>;   // column, row, text

// The squares written by SkrivRB: the square under each text's middle.
std::vector<Ruta> Rutor(const InspelningsYta& yta, double W, int C, int R, double x0, double y0) {
    std::vector<Ruta> r;
    const double w = W / C, h = W / R;
    for (const Ritning& d : yta.Logg()) {
        // Commas are left out here since they stand between digits and belong to no square; Jämför
        // checks them separately.
        if (d.slag != Ritslag::Text || d.text == QStringLiteral(",")) continue;
        // A character is taken as 10 twips wide and 23 high per point of type size. "10" at size
        // 12 is thus 240 wide, and its middle lies 120 to the right of x1. Using the middle keeps
        // a text that starts slightly outside its square from being counted in the neighbouring
        // one.
        const double mx = d.x1 + d.text.size() * d.läge.storlek * 10 / 2, my = d.y1 + d.läge.storlek * 23 / 2;
        // Squares are numbered from 1. With columns 1000 wide, a middle 2500 from the left edge
        // gives floor(2,5) + 1 = column 3.
        r.emplace_back(static_cast<int>(std::floor((mx - x0) / w)) + 1, static_cast<int>(std::floor((my - y0) / h)) + 1,
                       d.text.toStdString());
    }
    // Sorting makes the order of drawing irrelevant, and Väntad sorts its list too. Duplicates
    // stay in, so a digit printed twice still fails the comparison.
    std::sort(r.begin(), r.end());
    return r;
}

struct Uppställningsbild {
    std::vector<Ruta> rutor;
    std::vector<Streck> streck;   // diagonal strokes in grid units
};

// What the set-up must show, from the numbers alone.
Uppställningsbild Väntad(const Uppställningsmått& m, const QString& data) {
    std::vector<long long> v;
    for (const QString& t : data.split(QChar(0xA3))) {
        // Scaling to whole numbers gives all terms the same positions: with two decimals 4,7
        // becomes 470 and 3,56 becomes 356. A denominator other than 1 means a term has more
        // decimals than the grid has columns for.
        const DecKvot x = DecimalUrText(t) * DecKvot(Tiopot(m.decimaler));
        EXPECT_EQ(x.n, 1);
        v.push_back(static_cast<long long>(x.t));
    }
    long long R = v[0];
    for (std::size_t i = 1; i < v.size(); ++i) R += m.addition ? v[i] : -v[i];
    // The digits are taken with / and %, which would give negative digits for a negative result.
    EXPECT_GE(R, 0);
    // Position 1 is the most significant of the K positions. For 826 with K = 3, position 1 is 826
    // / 100 % 10 = 8 and position 3 is 6.
    const auto siffra = [&](long long x, int k) { return static_cast<int>(x / Tiopot(m.K - k) % 10); };
    Uppställningsbild b;
    std::vector<long long> rader = v;
    rader.push_back(R);
    // Terms fill the rows from 3 down and the result takes the next one. A zero is left out in the
    // first position alone, so 02,345 starts with 2, while 4,7 is expected as 4,70 with its
    // filled-in zero.
    for (std::size_t i = 0; i < rader.size(); ++i)
        for (int k = 1; k <= m.K; ++k)
            if (k > 1 || siffra(rader[i], k) != 0)
                b.rutor.emplace_back(k + 2, static_cast<int>(i) + 3, std::to_string(siffra(rader[i], k)));
    b.rutor.emplace_back(2, m.operatorRad, m.addition ? "+" : "-");
    if (m.addition) {
        // A carry into position k is what the parts below k add up to, divided by that position's
        // value. For 470 + 356 the parts below the units are 70 + 56 = 126, so 1 is carried; below
        // the tenths 0 + 6 gives no carry, and a zero carry is not written.
        for (int k = 1; k < m.K; ++k) {
            long long under = 0;
            for (long long x : v) under += x % Tiopot(m.K - k);
            if (under / Tiopot(m.K - k) != 0) b.rutor.emplace_back(k + 2, 2, std::to_string(under / Tiopot(m.K - k)));
        }
    } else {
        // Keeps the digit at position k and those after it, so comparing two such tails shows
        // whether the upper number must borrow from the left of k.
        const auto lägre = [&](long long x, int k) { return x % Tiopot(m.K - k + 1); };
        for (int k = 1; k <= m.K; ++k) {
            // In 50080 - 02345 the tails 0 < 5, 080 < 345 and 0080 < 2345 put a 10 above positions
            // 5, 3 and 2. Position 4 needs none, as 80 is not less than 45.
            if (lägre(v[0], k) < lägre(v[1], k)) b.rutor.emplace_back(k + 2, 2, "10");
            // Position k lends when the tail starting just right of it is too small. The last
            // position has nothing to its right and never lends.
            const bool lånarHit = k < m.K && lägre(v[0], k + 1) < lägre(v[1], k + 1);
            if (!lånarHit) continue;
            // A digit that lends is struck through in row 3. A zero has nothing to lend until it
            // has borrowed, so the stroke goes through the 10 above it in row 2. That 10 is bound
            // to be there: with a zero at k and a smaller tail after it, the tail from k is
            // smaller as well.
            if (siffra(v[0], k) == 0) b.streck.push_back({k + 1.0, 1, k + 1.8, 2, 0});
            else b.streck.push_back({k + 1.0, 2, k + 1.8, 3, 0});
        }
    }
    std::sort(b.rutor.begin(), b.rutor.end());
    return b;
}

// Both sides go through Hundradel, so they are compared in the same precision. The fifth member of
// Streck is dropped; the expected strokes just fill it with 0.
std::vector<std::tuple<double, double, double, double>> Som4(const std::vector<Streck>& s) {
    std::vector<std::tuple<double, double, double, double>> r;
    for (const Streck& x : s) r.emplace_back(Hundradel(x.x1), Hundradel(x.y1), Hundradel(x.x2), Hundradel(x.y2));
    std::sort(r.begin(), r.end());
    return r;
}

class Uppställningar : public DecimaltalTest {
protected:
    // The offsets x0 and y0 go both to the drawing and to the readers, which subtract them, so the
    // same expected picture holds wherever the figure is placed.
    void Jämför(int typ, const QString& data, double W = 9000, double x0 = 0, double y0 = 0) {
        const Uppställningsmått& m = Mått(typ);
        RitaDec(typ, "s", data, static_cast<float>(W), x0, y0);
        const Uppställningsbild väntad = Väntad(m, data);
        EXPECT_EQ(Rutor(yta, W, m.C, m.R, x0, y0), väntad.rutor) << data.toStdString();
        std::vector<Streck> diagonala;
        // Horizontal lines are sorted out here, leaving the strokes that mark borrowing. An
        // addition must therefore give an empty list.
        for (const Streck& s : Linjer(W, m.C, m.R, x0, y0))
            if (s.y1 != s.y2) diagonala.push_back(s);
        EXPECT_EQ(Som4(diagonala), Som4(väntad.streck)) << data.toStdString();
        // One comma per number and result, in the units column, just above each row.
        int kommor = 0;
        for (const Cell& c : Celler(W, m.C, m.R, x0, y0))
            if (c.text == QStringLiteral(",")) {
                ++kommor;
                EXPECT_NEAR(c.x, m.cx, 0.01);
            }
        EXPECT_EQ(kommor, m.kommaRader);
    }
};

TEST_F(Uppställningar, RäknadeExempel) {
    Jämför(15, QString::fromUtf8("4,7£3,56"));
    Jämför(19, QString::fromUtf8("6,3£4,87"));
    Jämför(20, QString::fromUtf8("50,08£2,345"));
    Jämför(16, QString::fromUtf8("7,8£45,67£3,456"));
    // The worked cases spelled out.
    RitaDec(15, "s", QString::fromUtf8("4,7£3,56"));
    auto r = Rutor(yta, 9000, 7, 7, 0, 0);
    // Row 5 reads 8,26, the 1 in row 2 is the carry into the units, and the 0 in row 3 is the one
    // filled in after 4,7.
    for (const Ruta& x : {Ruta{3, 5, "8"}, Ruta{4, 5, "2"}, Ruta{5, 5, "6"}, Ruta{3, 2, "1"}, Ruta{5, 3, "0"}})
        EXPECT_NE(std::find(r.begin(), r.end(), x), r.end());
    RitaDec(20, "s", QString::fromUtf8("50,08£2,345"));
    r = Rutor(yta, 9000, 9, 7, 0, 0);
    for (const Ruta& x : {Ruta{3, 5, "4"}, Ruta{4, 5, "7"}, Ruta{5, 5, "7"}, Ruta{6, 5, "3"}, Ruta{7, 5, "5"},
                          Ruta{4, 2, "10"}, Ruta{5, 2, "10"}, Ruta{7, 2, "10"}, Ruta{7, 3, "0"}})
        EXPECT_NE(std::find(r.begin(), r.end(), x), r.end());
    EXPECT_EQ(std::count_if(r.begin(), r.end(), [](const Ruta& x) { return std::get<1>(x) == 4 && std::get<0>(x) == 3; }),
              0) << "the filled-in leading zero of 02,345 is not written";
    RitaDec(16, "s", QString::fromUtf8("7,8£45,67£3,456"));
    r = Rutor(yta, 9000, 9, 8, 0, 0);
    // Indexing the string literal picks one digit at a time, so the result 56,926 is expected in
    // columns 3 to 7 of row 6.
    for (int k = 0; k < 5; ++k) EXPECT_NE(std::find(r.begin(), r.end(), Ruta{3 + k, 6, std::string(1, "56926"[k])}), r.end());
    // The carries come from 7800 + 5670 + 3456 = 16926, 800 + 670 + 456 = 1926 and 0 + 70 + 56 =
    // 126, each giving 1. The thousandths give 6 and carry nothing.
    for (int c : {3, 4, 5}) EXPECT_NE(std::find(r.begin(), r.end(), Ruta{c, 2, "1"}), r.end());
}

TEST_F(Uppställningar, GenereradeUppställningarStämmerMedKolumnräkning) {
    for (int typ : {15, 16, 19, 20})
        for (int frö = 1; frö <= 150; ++frö) {
            const QString data = GenereraMedFrö(kDecimaltal, typ, frö).FigurParameterSvar;
            Jämför(typ, data, 9000, 250, 400);
            // Stops at the first seed that fails, so that one fault does not fill the output with
            // hundreds of similar reports.
            if (HasFailure()) return;
        }
}

TEST_F(Uppställningar, BläckInomKvadratenOchSlutläge) {
    for (int typ : {15, 16, 19, 20})
        for (double W : {1500.0, 2700.0, 4500.0, 9000.0})
            for (int frö = 1; frö <= 20; ++frö) {
                const QString data = GenereraMedFrö(kDecimaltal, typ, frö).FigurParameterSvar;
                RitaDec(typ, "s", data, static_cast<float>(W), 700, 1100);
                BläckInom(700, 1100, W);
                // An addition ends at the corner; a subtraction's last stroke leaves the position at its end.
                if (Mått(typ).addition) {
                    EXPECT_FLOAT_EQ(yta.CurrentX(), 700);
                    EXPECT_FLOAT_EQ(yta.CurrentY(), 1100);
                }
                // The state left on the surface is pinned for two of the types: the line width
                // after 15, and bold switched off after 16.
                if (typ == 15) { EXPECT_EQ(yta.DrawWidth(), Linjebredd(W, 1)); }
                if (typ == 16) { EXPECT_FALSE(yta.FontBold()); }
            }
}

TEST_F(Uppställningar, DataAvAnnanFormRitarIngenting) {
    // In order: no data, one number, too many numbers, numbers without a comma, letters, and a
    // difference that would be negative. The log must stay empty, so a grid drawn before the data
    // is rejected would also fail.
    for (const char* data : {"", "4,7", "4,7£3,56£1£2£3", "47£356", "a,b£3,56", "1,5£9,99"}) {
        RitaDec(19, "s", QString::fromUtf8(data));
        EXPECT_TRUE(yta.Logg().empty()) << data;
    }
}

// --- Short divisions -------------------------------------------------------------------------------

struct Divisionsmått {
    // C is the number of columns, n the digits of the dividend and L the steps of the division.
    // For types 32 and 33 L is one more than n, which adds a step with a zero brought down after
    // the last digit.
    int typ, C, n, L;
    double ax, ay, dx, dy, qx, qy, qk, lx, p, r;
};
constexpr Divisionsmått kDiv[] = {
    {32, 11, 3, 4, 1, 4, 3, 6, 6, 5, 9.7, 6.2, 4.72, 5.5},
    {34, 13, 4, 4, 1, 3.9, 3.9, 5.9, 7, 4.95, 11.9, 7.2, 5.85, 6.5},
    {36, 15, 5, 5, 0.9, 3.9, 3.9, 5.9, 7.9, 4.95, 13.7, 8.2, 6.85, 7.5},
};
const Divisionsmått& DivMått(int typ) {
    // Each row serves two types, the even one and the odd one after it, so 33 finds the row of 32.
    for (const auto& m : kDiv)
        if (m.typ == typ || m.typ + 1 == typ) return m;
    throw std::logic_error("typ");
}

struct Divisionsbild {
    std::vector<Plats3> texter;
    std::vector<Streck> linjer;
};

// The question grid, or with svar the worked division, from the numbers.
Divisionsbild VäntadDivision(const Divisionsmått& m, const QString& data, bool svar) {
    // The fields are the dividend's digits without a comma, the divisor, the quotient's digits and
    // the number of decimals. The third is not used here; the quotient is worked out anew, so the
    // test does not lean on the generator's own division.
    const QStringList f = data.split(QChar(0xA3));
    const std::string N = f[0].toStdString();
    const long long d = f[1].toLongLong();
    const int k = f[3].toInt();
    Divisionsbild b;
    for (int i = 1; i <= m.n; ++i) b.texter.emplace_back(i + m.ax, m.ay, Nummer(N[static_cast<std::size_t>(i - 1)] - '0'));
    b.texter.emplace_back(m.dx, m.dy, Nummer(d));
    b.texter.emplace_back(m.lx, 4.95, "=");
    // Each decimal moves the comma one column to the left. For 267 with one decimal it stands at
    // 4,72 - 1 = 3,72, between the 6 at 3 and the 7 at 4, and reads 26,7.
    b.texter.emplace_back(m.p - k, 3.4, ",");
    b.linjer.push_back({1.5, 5.5, m.r, 5.5, 0});
    if (svar) {
        const std::string q = std::to_string(std::stoll(N) / d);
        for (std::size_t j = 0; j < q.size(); ++j) b.texter.emplace_back(m.qx + 1 + static_cast<double>(j), m.qy, Nummer(q[j] - '0'));
        // A quotient shorter than the dividend still starts in the same column, so its comma moves
        // left by the missing digits too. For 89 with one decimal that is 9,7 - 1 - 1 = 7,7,
        // between 8 and 9; for 423 with two decimals 9,7 - 0 - 2 gives 7,7 again, after the 4.
        const int kort = m.n - static_cast<int>(q.size());
        b.texter.emplace_back(m.qk - kort - k, 4.5, ",");
        long long prefix = 0;
        for (int i = 1; i <= m.L; ++i) {
            // The whole prefix is kept rather than the remainder, as both leave the same rest. For
            // 267 / 3 the prefixes 2, 26 and 267 leave 2, 2 and 0, so remainders follow the first
            // two digits, and a zero rest gets neither text nor stroke.
            prefix = 10 * prefix + (i <= m.n ? N[static_cast<std::size_t>(i - 1)] - '0' : 0);
            const long long rest = prefix % d;
            if (rest == 0) continue;
            b.texter.emplace_back(i + 1.45, 3.2, Nummer(rest));
            b.linjer.push_back({i + 1.0, 4, i + 1.8, 5, 0});
        }
    }
    b.texter = Sorterad(b.texter);
    return b;
}

class Kortdivisioner : public DecimaltalTest {
protected:
    void Jämför(int typ, const char* bild, const QString& data, double W = 9000, double x0 = 0, double y0 = 0) {
        const Divisionsmått& m = DivMått(typ);
        RitaDec(typ, bild, data, static_cast<float>(W), x0, y0);
        const Divisionsbild väntad = VäntadDivision(m, data, bild[0] == 's' || bild[0] == 'S');
        // A comma stands at its place, or, where the digit before it is
        // printed wider than that, right after it: never before its place
        // and never on the digit; everything else exactly at its place.
        const std::vector<Cell> celler = Celler(W, m.C, 12, x0, y0);
        std::vector<Plats3> utan, väntadUtan, komman, väntadeKomman;
        for (const Plats3& t : Som(celler)) (std::get<2>(t) == "," ? komman : utan).push_back(t);
        for (const Plats3& t : väntad.texter) (std::get<2>(t) == "," ? väntadeKomman : väntadUtan).push_back(t);
        EXPECT_EQ(utan, väntadUtan) << typ << bild << " " << data.toStdString();
        // This must be an ASSERT, because the loop below indexes both lists by the same i. It
        // leaves Jämför alone; the calling test goes on.
        ASSERT_EQ(komman.size(), väntadeKomman.size());
        // Rounds first the width and then the column to whole twips: 9000 over 11 columns gives
        // 818, not 818,18.
        const double kolumn = std::nearbyint(std::nearbyint(W) / m.C);
        for (std::size_t i = 0; i < komman.size(); ++i) {
            const auto [x, y, t] = komman[i];
            EXPECT_EQ(y, std::get<1>(väntadeKomman[i]));
            EXPECT_GE(x, std::get<0>(väntadeKomman[i]) - 1e-9) << typ << bild << " " << data.toStdString();
            EXPECT_LE(x, std::get<0>(väntadeKomman[i]) + 0.5) << typ << bild << " " << data.toStdString();
            // The digit before it on its row (the dividend's or the quotient's).
            const double rad = y == 4.5 ? m.qy : m.ay;
            const double plats = std::get<0>(väntadeKomman[i]);
            const Cell* före = nullptr;
            // Takes the rightmost text left of the comma's place. In the quotient's row the equals
            // sign may also match, but a digit nearer the comma wins over it.
            for (const Cell& c : celler)
                if (c.y == rad && c.text != QStringLiteral(",") && c.x < plats && (!före || c.x > före->x)) före = &c;
            if (!före) continue;
            // Measuring needs the digit's own type size on the shared surface. The old size must
            // be put back, as the end-state check below reads FontSize as the figure left it.
            const float storlek = yta.FontSize();
            yta.SetFontSize(före->storlek);
            const double slut = före->x + yta.TextWidth(QStringLiteral(" ") + före->text) / kolumn;
            yta.SetFontSize(storlek);
            EXPECT_GE(x, slut - 0.01) << typ << bild << " " << data.toStdString() << " komma på siffran";
        }
        EXPECT_EQ(Som4(Linjer(W, m.C, 12, x0, y0)), Som4(väntad.linjer)) << typ << bild << " " << data.toStdString();
        // The end state: below the top by a tenth of the width, the last size and width set.
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0));
        EXPECT_NEAR(yta.CurrentY(), y0 + 0.1 * std::nearbyint(W), 0.01);
        EXPECT_EQ(yta.FontSize(), Textstorlek(W, 14));
        EXPECT_EQ(yta.DrawWidth(), Linjebredd(W, 3));
    }
};

TEST_F(Kortdivisioner, RäknadeExempel) {
    Jämför(32, "s", QString::fromUtf8("267£3£89£1"));
    Jämför(32, "s", QString::fromUtf8("846£2£423£2"));
    Jämför(36, "S", QString::fromUtf8("93273£3£31091£3"));
    // The worked cases spelled out.
    RitaDec(32, "s", QString::fromUtf8("267£3£89£1"));
    auto c = Som(Celler(9000, 11, 12));
    for (const Plats3& x : {Plats3{7, 5, " 8 "}, Plats3{8, 5, " 9 "}, Plats3{2.45, 3.2, " 2 "},
                            Plats3{3.45, 3.2, " 2 "}})
        EXPECT_NE(std::find(c.begin(), c.end(), x), c.end()) << std::get<0>(x) << "," << std::get<1>(x);
    RitaDec(36, "S", QString::fromUtf8("93273£3£31091£3"));
    c = Som(Celler(9000, 15, 12));
    // 932 leaves 2 when divided by 3, so a remainder follows the third digit, and the quotient
    // 31091 has its 0 as third digit, at 7,9 + 3 = 10,9.
    EXPECT_NE(std::find(c.begin(), c.end(), Plats3{4.45, 3.2, " 2 "}), c.end());
    EXPECT_NE(std::find(c.begin(), c.end(), Plats3{10.9, 4.95, " 0 "}), c.end());
    EXPECT_EQ(Linjer(9000, 15, 12).size(), 2u);   // one stroke and the bar
}

TEST_F(Kortdivisioner, GenereradeDivisionerOchFrågerutnät) {
    for (int typ = 32; typ <= 37; ++typ)
        for (int frö = 1; frö <= 100; ++frö) {
            const Uppgiftsplats& p = GenereraMedFrö(kDecimaltal, typ, frö);
            const QString data = p.FigurParameterSvar;
            Jämför(typ, "s", data, 9000, 300, 450);
            // The even types alone have a question grid to compare; the odd ones are checked by
            // their answer figure.
            if (typ % 2 == 0) Jämför(typ, "f", p.FigurParameter, 9000, 300, 450);
            if (HasFailure()) return;
        }
}

TEST_F(Kortdivisioner, BläckInomKvadraten) {
    for (int typ = 32; typ <= 37; ++typ)
        for (double W : {1500.0, 2700.0, 4500.0, 9000.0})
            for (int frö = 1; frö <= 20; ++frö) {
                const Uppgiftsplats& p = GenereraMedFrö(kDecimaltal, typ, frö);
                RitaDec(typ, "s", p.FigurParameterSvar, static_cast<float>(W), 700, 1100);
                BläckInom(700, 1100, W);
                if (typ % 2 == 1) continue;
                RitaDec(typ, "F", p.FigurParameter, static_cast<float>(W), 700, 1100);
                BläckInom(700, 1100, W);
            }
}

TEST_F(Kortdivisioner, DivisorNollRitarIngetSvar) {
    // A divisor of zero and one that is no number must both stop the figure before anything is
    // drawn, the dividend's digits included.
    RitaDec(32, "s", QString::fromUtf8("267£0£89£1"));
    EXPECT_TRUE(yta.Logg().empty());
    RitaDec(32, "s", QString::fromUtf8("267£x£89£1"));
    EXPECT_TRUE(yta.Logg().empty());
}

// --- The dispatcher ---------------------------------------------------------------------------------

TEST_F(DecimaltalTest, DispatcherFöljerFigurbokstaven) {
    const QString data = QString::fromUtf8("267£3£89£1");
    // Puts a known text in the slot, so that a call which generates a new exercise instead of
    // drawing can be told apart: it would overwrite the text.
    const auto märk = [] {
        Plats(1).Uppgiftstext = QStringLiteral("gammal");
    };
    // 15 has no question figure: "f" does nothing at all.
    märk();
    RitaDec(15, "f", QString::fromUtf8("4,7£3,56"));
    EXPECT_TRUE(yta.Logg().empty());
    EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("gammal"));
    // 32 draws its question grid for "F" and "f", the answer grid for "S"; "x" does nothing.
    for (const char* b : {"F", "f", "S", "s"}) {
        märk();
        RitaDec(32, b, data);
        EXPECT_FALSE(yta.Logg().empty()) << b;
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("gammal")) << b;
    }
    RitaDec(32, "x", data);
    EXPECT_TRUE(yta.Logg().empty());
    // A type without figures generates anew for any letter; numbers 0 and 41 do nothing.
    märk();
    // A new exercise shows here as a changed text, the opposite of the figure types above, whose
    // text must survive the call.
    RitaDec(1, "s", {});
    EXPECT_NE(Plats(1).Uppgiftstext, QStringLiteral("gammal"));
    for (int nr : {0, 41}) {
        märk();
        RitaDec(nr, "", {});
        EXPECT_EQ(Plats(1).Uppgiftstext, QStringLiteral("gammal"));
    }
}

}  // namespace
}  // namespace zok::test
