// The figures of the written set-ups read back from the recording surface:
// every text at its grid position, as a number (" 7 ") or as text ("7"),
// and every line, compared with what plain arithmetic on the numbers of the
// figure data says the set-up and its worked answer must show: the result
// digits, the carries, the borrowed tens, the remainders of short division.
// The expected pictures are built here from the numbers alone, not from the
// generator's column walk.

#include "naturligatal_fixtur.h"

#include "core/txt.h"

#include <algorithm>
#include <functional>
#include "tests/support/gcc12_falsklarm.h"

namespace zok::test {
namespace {

using Bild = std::vector<Plats3>;

std::string Nummer(long long v) { return " " + std::to_string(v) + " "; }
long long Tiopot(int k) {
    long long p = 1;
    while (k-- > 0) p *= 10;
    return p;
}
// Digit k (1 = ones) of v.
int Siffra(long long v, int k) { return static_cast<int>(v / Tiopot(k - 1) % 10); }
int Längd(long long v) { return static_cast<int>(std::to_string(v).size()); }

struct Förväntan {
    Bild fråga;      // the set-up (the question figure where there is one)
    Bild svar;       // the whole answer figure
    std::vector<Streck> frågelinjer, svarslinjer;   // besides the paper, in grid units; width checked apart
    double slutDy = 0;                               // answer figure's end, in widths below the top
    double frågeSlutDy = 0;
};

// --- Two-digit set-ups ---------------------------------------------------------------------------

Förväntan TvåSiffror(const QString& data, bool addition, double resultatY) {
    const QStringList f = Fält(data);
    const int a1 = f[0].toInt(), a2 = f[1].toInt(), b1 = f[2].toInt(), b2 = f[3].toInt();
    const long long T1 = 10 * a2 + a1, T2 = 10 * b2 + b1;
    Förväntan e;
    e.fråga = {{4.1, 3.1, Nummer(a2)}, {5.1, 3.1, Nummer(a1)}, {4.1, 4.05, Nummer(b2)}, {5.1, 4.05, Nummer(b1)},
               {3.3, 4, addition ? "+" : "-"}};
    e.frågelinjer = {{2, 5, 7, 5, 0}};
    e.svar = e.fråga;
    e.svarslinjer = e.frågelinjer;
    const long long R = addition ? T1 + T2 : T1 - T2;
    const int n = Längd(R);
    for (int k = 1; k <= n; ++k) e.svar.emplace_back(6.1 - k, resultatY, Nummer(Siffra(R, k)));
    if (addition && a1 + b1 >= 10) e.svar.emplace_back(4.3, 2.1, "1");
    if (!addition && a1 < b1) {
        e.svar.emplace_back(5, 2.3, Nummer(10));
        e.svarslinjer.push_back({4, 3, 4.8, 4, 0});
    }
    return e;
}

// --- Sums of different lengths --------------------------------------------------------------------

Förväntan OlikaLånga(const QString& data) {
    const QStringList f = Fält(data);
    long long T1 = 0, T2 = 0;
    for (int k = 4; k >= 1; --k) {
        T1 = 10 * T1 + f[k - 1].toInt();
        T2 = 10 * T2 + f[k + 3].toInt();
    }
    Förväntan e;
    for (int k = Längd(T1); k >= 1; --k) e.svar.emplace_back(7 - k + 0.1, 3.1, Nummer(Siffra(T1, k)));
    for (int k = Längd(T2); k >= 1; --k) e.svar.emplace_back(7 - k + 0.1, 4.05, Nummer(Siffra(T2, k)));
    e.svar.emplace_back(2.3, 4, "+");
    const long long S = T1 + T2;
    for (int k = Längd(S); k >= 1; --k) e.svar.emplace_back(7 - k + 0.1, 5.1, Nummer(Siffra(S, k)));
    // A carry into position k: the lower k - 1 positions of the terms add up past 10^(k-1).
    for (int k = 2; k <= 5; ++k)
        if (T1 % Tiopot(k - 1) + T2 % Tiopot(k - 1) >= Tiopot(k - 1)) e.svar.emplace_back(7 - k + 0.1, 2.1, Nummer(1));
    e.svarslinjer = {{2, 5, 7, 5, 0}};
    return e;
}

// --- Borrowing across zeros -------------------------------------------------------------------------

Förväntan LånÖverNollor(const QString& data, int n) {
    const QStringList f = Fält(data);
    long long M = 0, S = 0;
    for (int k = n; k >= 1; --k) {
        M = 10 * M + f[k - 1].toInt();
        S = 10 * S + f[n + k - 1].toInt();
    }
    Förväntan e;
    for (int k = n; k >= 1; --k) e.svar.emplace_back(7 - k + 0.1, 3.1, Nummer(Siffra(M, k)));
    for (int k = n; k >= 1; --k) e.svar.emplace_back(7 - k + 0.1, 4.05, Nummer(Siffra(S, k)));
    e.svar.emplace_back(6 - n + 0.3, 4, "-");
    const long long D = M - S;
    // The difference without leading zeros (205 - 128 shows 7 7, not 0 7 7).
    for (int k = Längd(D); k >= 1; --k) e.svar.emplace_back(7 - k + 0.1, 5.1, Nummer(Siffra(D, k)));
    e.svarslinjer = {{2, 5, 7, 5, 0}};
    // Position k gets a ten when the positions below it cannot pay on their own.
    const auto lånar = [&](int k) { return M % Tiopot(k) < S % Tiopot(k); };
    for (int k = n - 1; k >= 1; --k)
        if (lånar(k)) e.svar.emplace_back(7 - k, 2.3, Nummer(10));
    if (lånar(n - 1)) e.svarslinjer.push_back({7.0 - n, 3, 7.8 - n, 4, 0});
    for (int k = n - 1; k >= 2; --k)
        if (lånar(k - 1)) e.svarslinjer.push_back({7.0 - k, 2, 7.8 - k, 3, 0});
    return e;
}

// --- Multiplication by one digit ------------------------------------------------------------------

struct MultForm {
    int n;
    double siffraX, siffraY, faktorX, faktorY, linjeX2, linjeY, teckenY, frågeSlutDy;
    double svarSiffraX, svarFaktorX, svarFaktorY, svarLinjeX2, produktX, produktY, minnesY, minnesX, streckX;
};
const MultForm kMult41{2, 2.9, 2, 4, 3, 6, 4, 3.5, 0.1, 3.1, 4, 3, 5.5, 2.9, 4, 3.2, 5.3, 5.2};
const MultForm kMult42{3, 3, 3, 4.8, 4, 7.5, 5, 4.5, 0, 3, 4.9, 3.9, 7.5, 2.8, 5, 3.1, 6.2, 6.2};
const MultForm kMult43{4, 3, 3, 5.8, 4, 7.5, 5, 4.5, 0, 3.15, 6.02, 3.9, 7.5, 2.8, 5, 3.1, 7.2, 7.2};

Förväntan Multiplikation(const QString& data, const MultForm& m) {
    const QStringList f = Fält(data);
    const long long faktor = f[0].toInt();
    long long N = 0;
    for (int b = m.n; b >= 1; --b) N = 10 * N + f[b].toInt();
    Förväntan e;
    for (int i = 0; i < m.n; ++i) {
        e.fråga.emplace_back(m.siffraX + i, m.siffraY, Nummer(Siffra(N, m.n - i)));
        e.svar.emplace_back(m.svarSiffraX + i, m.siffraY, std::to_string(Siffra(N, m.n - i)));
    }
    e.fråga.emplace_back(m.faktorX, m.faktorY, Nummer(faktor));
    e.svar.emplace_back(m.svarFaktorX, m.svarFaktorY, Nummer(faktor));
    e.frågelinjer = {{2, m.linjeY, m.linjeX2, m.linjeY, 0}};
    e.svarslinjer = {{2, m.linjeY, m.svarLinjeX2, m.linjeY, 0}};
    e.frågeSlutDy = m.frågeSlutDy;

    const long long P = faktor * N;
    for (int i = 0; i < m.n; ++i) e.svar.emplace_back(m.produktX + i, m.produktY, Nummer(Siffra(P, m.n - i)));
    if (P >= Tiopot(m.n)) e.svar.emplace_back(2.1, m.produktY, std::to_string(P / Tiopot(m.n)));
    // The carry into place b + 1: what the lower b places of the product hold beyond 10^b.
    int k = 0;
    for (int b = 1; b < m.n; ++b) {
        const long long c = faktor * (N % Tiopot(b)) / Tiopot(b);
        if (c == 0) continue;
        ++k;
        e.svar.emplace_back(m.minnesX + k, m.minnesY, std::to_string(c));
        e.svarslinjer.push_back({m.streckX + k, 3.2, m.streckX + k + 0.6, 3.8, 0});
    }
    return e;
}

// --- Short division --------------------------------------------------------------------------------

struct DivForm {
    int n, kolumner;
    double täljareDx, täljareY, nämnareX, nämnareY, likaX, strekSlut, kvotDx, kvotY, strykBredd, slutDy;
};
const DivForm kDiv46{3, 11, 1, 4, 3, 6, 6.2, 5.5, 6, 5, 0.8, 0};
const DivForm kDiv47{3, 10, 1, 3.9, 3, 5.9, 6.2, 5.5, 6, 4.95, 0.8, 0.1};
const DivForm kDiv48{4, 13, 1, 3.9, 3.9, 5.9, 7.2, 6.5, 7, 4.95, 0.8, 0};
const DivForm kDiv50{5, 15, 0.9, 4, 3.9, 6, 8.2, 7.5, 7.9, 5, 1, 0};
const DivForm kDiv51{5, 15, 0.9, 3.9, 3.9, 5.9, 8.2, 7.5, 7.9, 4.95, 1, 0};

Förväntan Division(const QString& data, const DivForm& d) {
    const QStringList f = Fält(data);
    const long long T = f[0].toLongLong(), D = f[1].toInt();
    Förväntan e;
    for (int i = 1; i <= d.n; ++i) e.fråga.emplace_back(i + d.täljareDx, d.täljareY, Nummer(Siffra(T, d.n + 1 - i)));
    e.fråga.emplace_back(d.nämnareX, d.nämnareY, Nummer(D));
    e.fråga.emplace_back(d.likaX, 4.95, "=");
    e.frågelinjer = {{1.5, 5.5, d.strekSlut, 5.5, 0}};
    e.svar = e.fråga;
    const long long Q = T / D;
    for (int i = 1; i <= Längd(Q); ++i) e.svar.emplace_back(i + d.kvotDx, d.kvotY, Nummer(Siffra(Q, Längd(Q) + 1 - i)));
    // The remainder after digit i: the first i digits of the dividend modulo the divisor.
    for (int i = 1; i <= d.n; ++i) {
        const long long r = T / Tiopot(d.n - i) % D;
        if (r == 0) continue;
        e.svar.emplace_back(i + 1.45, 3.2, Nummer(r));
        e.svarslinjer.push_back({i + 1.0, 4, i + 1 + d.strykBredd, 5, 0});
    }
    e.svarslinjer.push_back(e.frågelinjer.front());
    e.slutDy = d.slutDy;
    e.frågeSlutDy = d.slutDy;
    return e;
}

// --- The types ----------------------------------------------------------------------------------------

struct Typ {
    int nr;
    int kolumner, rader;
    bool frågefigur;
    const char* frågebokstav;
    const char* svarsbokstav;
    std::function<Förväntan(const QString&)> förvänta;
    // The type size and line thickness (design units) a figure leaves: answer, question.
    std::pair<int, int> svarsläge, frågeläge;
};

std::vector<Typ> Typer() {
    return {
        {28, 9, 8, true, "f", "s", [](const QString& d) { return TvåSiffror(d, true, 5.1); }, {11, 3}, {11, 3}},
        {29, 9, 8, false, "", "s", [](const QString& d) { return TvåSiffror(d, true, 5.1); }, {11, 3}, {0, 0}},
        {30, 9, 8, true, "F", "s", [](const QString& d) { return TvåSiffror(d, true, 5.1); }, {11, 3}, {11, 3}},
        {31, 9, 8, false, "", "s", [](const QString& d) { return TvåSiffror(d, true, 5.05); }, {11, 3}, {0, 0}},
        {32, 9, 8, false, "", "s", OlikaLånga, {11, 3}, {0, 0}},
        {34, 9, 8, true, "F", "s", [](const QString& d) { return TvåSiffror(d, false, 5.1); }, {11, 3}, {11, 3}},
        {35, 9, 8, false, "", "s", [](const QString& d) { return TvåSiffror(d, false, 5.1); }, {11, 3}, {0, 0}},
        {36, 9, 8, true, "F", "S", [](const QString& d) { return TvåSiffror(d, false, 5.1); }, {8, 2}, {11, 3}},
        {37, 9, 8, false, "", "s", [](const QString& d) { return TvåSiffror(d, false, 5.1); }, {8, 2}, {0, 0}},
        {38, 9, 8, false, "", "s", [](const QString& d) { return LånÖverNollor(d, 3); }, {8, 2}, {0, 0}},
        {39, 9, 8, false, "", "s", [](const QString& d) { return LånÖverNollor(d, 4); }, {8, 2}, {0, 0}},
        {41, 9, 8, true, "F", "s", [](const QString& d) { return Multiplikation(d, kMult41); }, {8, 1}, {11, 4}},
        {42, 13, 10, true, "F", "s", [](const QString& d) { return Multiplikation(d, kMult42); }, {8, 1}, {11, 4}},
        {43, 13, 10, true, "F", "s", [](const QString& d) { return Multiplikation(d, kMult43); }, {8, 1}, {11, 4}},
        {46, 11, 12, true, "f", "s", [](const QString& d) { return Division(d, kDiv46); }, {10, 3}, {10, 3}},
        {47, 10, 12, false, "", "s", [](const QString& d) { return Division(d, kDiv47); }, {10, 3}, {0, 0}},
        {48, 13, 12, true, "F", "s", [](const QString& d) { return Division(d, kDiv48); }, {10, 3}, {10, 3}},
        {49, 13, 12, false, "", "s", [](const QString& d) { return Division(d, kDiv48); }, {10, 3}, {0, 0}},
        {50, 15, 12, true, "f", "s", [](const QString& d) { return Division(d, kDiv50); }, {10, 3}, {10, 3}},
        {51, 15, 12, false, "", "s", [](const QString& d) { return Division(d, kDiv51); }, {10, 3}, {0, 0}},
    };
}

std::string Visa(const Bild& b) {
    std::string s;
    for (const auto& [x, y, t] : b) s += "(" + std::to_string(x) + ", " + std::to_string(y) + ") «" + t + "»\n";
    return s;
}

class Figurer : public NaturligaTalTest {
protected:
    // The surface as a figure of width 9000 leaves it: type size, line width, transparent text.
    void Slutläge(std::pair<int, int> läge) {
        EXPECT_FLOAT_EQ(yta.FontSize(), Textstorlek(9000, läge.first));
        EXPECT_EQ(yta.DrawWidth(), Linjebredd(9000, läge.second));
        EXPECT_TRUE(yta.FontTransparent());
    }
    // Draws one figure and compares texts, lines and the end position.
    void Jämför(const Typ& t, const char* bild, const QString& data, const Bild& väntat,
                const std::vector<Streck>& linjer, double slutDy, float W = 9000, double x0 = 0, double y0 = 0) {
        Rita(t.nr, bild, data, W, x0, y0);
        const auto fått = Som(Celler(W, t.kolumner, t.rader, x0, y0));
        EXPECT_EQ(fått, Sorterad(väntat)) << "fått:\n" << Visa(fått) << "väntat:\n" << Visa(Sorterad(väntat));
        const auto l = Linjer(W, t.kolumner, t.rader, x0, y0);
        std::vector<std::tuple<double, double, double, double>> a, b;
        for (const Streck& s : l) a.emplace_back(s.x1, s.y1, s.x2, s.y2);
        for (const Streck& s : linjer) b.emplace_back(Hundradel(s.x1), Hundradel(s.y1), Hundradel(s.x2), Hundradel(s.y2));
        std::sort(a.begin(), a.end());
        std::sort(b.begin(), b.end());
        EXPECT_EQ(a, b) << "linjerna";
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x0));
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y0 + slutDy * Jämn(W)));
    }
};

// Every answer figure, and every question figure, of many generated
// exercises of each type shows what plain arithmetic on its numbers says.
TEST_F(Figurer, VisarVadAritmetikenPåTalenSäger) {
    for (const Typ& t : Typer()) {
        for (int frö = 1; frö <= 150; ++frö) {
            SCOPED_TRACE(testing::Message() << "uppgift " << t.nr << " frö " << frö);
            const Uppgiftsplats& p = MedFrö(t.nr, frö);
            const QString svar = p.FigurParameterSvar;
            const QString fråga = p.FigurParameter;
            const Förväntan e = t.förvänta(svar);
            Jämför(t, t.svarsbokstav, svar, e.svar, e.svarslinjer, e.slutDy);
            Slutläge(t.svarsläge);
            if (t.frågefigur) {
                EXPECT_EQ(fråga, svar);
                Jämför(t, t.frågebokstav, fråga, e.fråga.empty() ? e.svar : e.fråga, e.frågelinjer, e.frågeSlutDy);
                Slutläge(t.frågeläge);
            }
            if (HasFailure()) return;
        }
    }
}

// The digit cells of the answer rows hold one digit 0 to 9 each, also for
// figure data that no exercise writes (a carry where the figure expects
// none, a difference that needs a borrow the figure does not show).
TEST_F(Figurer, SiffercellerHållerEnSiffraÄvenFörFrämmandeData) {
    struct Fall { int typ; const char* data; };
    for (const Fall f : {Fall{28, "9£9£9£9"}, {34, "3£1£8£2"}, {36, "5£4£2£1"}, {30, "1£1£1£1"}, {38, "9£0£2£1£0£1"},
                         {39, "0£0£0£1£1£0£0£2£0"}, {32, "9£9£9£9£9£9£9£9£4£4"}, {43, "9£9£9£9£9£4£0"}}) {
        SCOPED_TRACE(f.typ);
        Rita(f.typ, "s", QString::fromUtf8(f.data));
        for (const Ritning& r : yta.Logg()) {
            if (r.slag != Ritslag::Text) continue;
            const QString t = r.text.trimmed();
            const bool siffror = !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c.isDigit(); });
            if (siffror && t != QStringLiteral("10")) { EXPECT_EQ(t.size(), 1) << t.toStdString(); }
            EXPECT_FALSE(t.startsWith(u'-') && t.size() > 1) << t.toStdString();
        }
    }
    // 99 + 99 in the no-carry figure: the whole sum 198, digit by digit.
    Rita(28, "s", QStringLiteral("9£9£9£9"));
    const auto c = Celler(9000, 9, 8);
    std::vector<std::string> rad;
    for (const Cell& x : c)
        if (x.y == 5.1) rad.push_back(x.text.toStdString());
    EXPECT_EQ(rad, (std::vector<std::string>{"8", "9", "1"}));
}

// --- Worked cases ---------------------------------------------------------------------------------

[[maybe_unused]] const Typ& TypNr(int nr) {
    static const std::vector<Typ> typer = Typer();
    for (const Typ& t : typer)
        if (t.nr == nr) return t;
    throw std::out_of_range("typ");
}

// The result row (y) of a figure, left to right.
std::vector<std::string> Rad(const std::vector<Cell>& c, double y) {
    std::vector<std::pair<double, std::string>> r;
    for (const Cell& x : c)
        if (x.y == y) r.emplace_back(x.x, x.text.toStdString());
    std::sort(r.begin(), r.end());
    std::vector<std::string> s;
    for (auto& [x, t] : r) s.push_back(t);
    return s;
}

TEST_F(Figurer, FallMedMinnessiffraOchLån) {
    // 58 + 67 in the grid with carrying: 1 2 5 and the carry mark over the tens.
    Rita(30, "s", QStringLiteral("8£5£7£6"));
    auto c = Celler(9000, 9, 8);
    EXPECT_EQ(Rad(c, 5.1), (std::vector<std::string>{"1", "2", "5"}));
    EXPECT_EQ(Rad(c, 2.1), (std::vector<std::string>{"1"}));
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const Cell& x) { return x.x == 4.3 && x.tryckt == "1"; }));
    for (const Cell& x : c) EXPECT_FLOAT_EQ(x.storlek, 44);   // 11 * 9000 / 2250

    // 40 - 28: 1 2, the borrowed 10 over the ones at 8 * 4 points and the stroke through the 4.
    Rita(36, "S", QStringLiteral("0£4£8£2"));
    c = Celler(9000, 9, 8);
    EXPECT_EQ(Rad(c, 5.1), (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(Rad(c, 3.1), (std::vector<std::string>{"4", "0"}));
    const auto tio = std::find_if(c.begin(), c.end(), [](const Cell& x) { return x.text == "10"; });
    ASSERT_NE(tio, c.end());
    EXPECT_EQ(tio->x, 5);
    EXPECT_EQ(tio->y, 2.3);
    EXPECT_FLOAT_EQ(tio->storlek, 32);
    const auto l = Linjer(9000, 9, 8);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[1].x1, 4);
    EXPECT_EQ(l[1].y1, 3);
    EXPECT_EQ(l[1].x2, 4.8);
    EXPECT_EQ(l[1].y2, 4);
    EXPECT_EQ(l[1].bredd, 2);
    EXPECT_EQ(l[0].bredd, 3);
    // The surface as the figure leaves it: the borrowed ten's size, the stroke's width.
    EXPECT_FLOAT_EQ(yta.FontSize(), 32);
    EXPECT_EQ(yta.DrawWidth(), 2);
    EXPECT_TRUE(yta.FontTransparent());
}

TEST_F(Figurer, FallOlikaLångaTermer) {
    // 27 + 4049: 4 0 7 6 and one carry, over column 5.
    Rita(32, "s", QStringLiteral("7£2£0£0£9£4£0£4£2£4"));
    auto c = Celler(9000, 9, 8);
    EXPECT_EQ(Rad(c, 5.1), (std::vector<std::string>{"4", "0", "7", "6"}));
    EXPECT_EQ(Rad(c, 3.1), (std::vector<std::string>{"2", "7"}));
    ASSERT_EQ(Rad(c, 2.1).size(), 1u);
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const Cell& x) { return x.y == 2.1 && x.x == 5.1; }));

    // 9999 + 999 = 10998: five digits, the 1 under the "+", carries over columns 2 to 5.
    Rita(32, "s", QStringLiteral("9£9£9£9£9£9£9£0£4£3"));
    c = Celler(9000, 9, 8);
    EXPECT_EQ(Rad(c, 5.1), (std::vector<std::string>{"1", "0", "9", "9", "8"}));
    std::vector<double> minnen;
    for (const Cell& x : c)
        if (x.y == 2.1) minnen.push_back(x.x);
    std::sort(minnen.begin(), minnen.end());
    EXPECT_EQ(minnen, (std::vector<double>{2.1, 3.1, 4.1, 5.1}));
}

TEST_F(Figurer, FallLånÖverNollor) {
    // 3005 - 1248: 1 7 5 7, tens over columns 4 to 6, the 3 and the tens over 4 and 5 struck.
    Rita(39, "s", QStringLiteral("5£0£0£3£8£4£2£1£1757"));
    auto c = Celler(9000, 9, 8);
    EXPECT_EQ(Rad(c, 5.1), (std::vector<std::string>{"1", "7", "5", "7"}));
    EXPECT_EQ(Rad(c, 2.3), (std::vector<std::string>{"10", "10", "10"}));
    std::vector<double> tior;
    for (const Cell& x : c)
        if (x.y == 2.3) tior.push_back(x.x);
    std::sort(tior.begin(), tior.end());
    EXPECT_EQ(tior, (std::vector<double>{4, 5, 6}));
    const auto minus = std::find_if(c.begin(), c.end(), [](const Cell& x) { return x.text == "-"; });
    ASSERT_NE(minus, c.end());
    EXPECT_EQ(minus->x, 2.3);
    const auto l = Linjer(9000, 9, 8);
    ASSERT_EQ(l.size(), 4u);   // the rule, the stroke through the 3, the strokes through two tens
    EXPECT_EQ(l[1].x1, 3);
    EXPECT_EQ(l[2].x1, 4);
    EXPECT_EQ(l[3].x1, 5);

    // Leading zeros of the difference stay blank: 205 - 128 shows 7 7, 2001 - 1999 shows 2.
    Rita(38, "s", QStringLiteral("5£0£2£8£2£1"));
    EXPECT_EQ(Rad(Celler(9000, 9, 8), 5.1), (std::vector<std::string>{"7", "7"}));
    Rita(39, "s", QStringLiteral("1£0£0£2£9£9£9£1£2"));
    EXPECT_EQ(Rad(Celler(9000, 9, 8), 5.1), (std::vector<std::string>{"2"}));
}

TEST_F(Figurer, FallMultiplikation) {
    // 7 * 4507: 3 as text at 2.1, then 1 5 4 9; the carries 4 and 3 packed at 8.2 and 9.2.
    Rita(43, "s", QStringLiteral("7£7£0£5£4£4£31549"));
    auto c = Celler(9000, 13, 10);
    EXPECT_EQ(Rad(c, 5), (std::vector<std::string>{"3", "1", "5", "4", "9"}));
    std::vector<Plats3> minnen;
    for (const Cell& x : c)
        if (x.y == 3.1 && x.x > 7) minnen.emplace_back(x.x, x.y, x.tryckt.toStdString());
    std::sort(minnen.begin(), minnen.end());
    EXPECT_EQ(minnen, (std::vector<Plats3>{{8.2, 3.1, "4"}, {9.2, 3.1, "3"}}));
    for (const Cell& x : c)
        if (x.y == 3.1 && x.x > 7) { EXPECT_FLOAT_EQ(x.storlek, 32); }
    const auto l = Linjer(9000, 13, 10);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[1].x1, 8.2);
    EXPECT_EQ(l[1].y2, 3.8);
    EXPECT_EQ(l[2].x1, 9.2);
    EXPECT_EQ(l[2].x2, 9.8);
    // The sign is one point of width 4.
    int punkter = 0;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Punkt) {
            ++punkter;
            EXPECT_EQ(r.läge.linjebredd, 4);
        }
    EXPECT_EQ(punkter, 1);

    // 3 * 101: no carry, no stroke, no leading digit.
    Rita(42, "s", QStringLiteral("3£1£0£1££3£303"));
    c = Celler(9000, 13, 10);
    EXPECT_EQ(Rad(c, 5), (std::vector<std::string>{"3", "0", "3"}));
    EXPECT_EQ(Linjer(9000, 13, 10).size(), 1u);

    // 3 * 45: the carry 1 at x 6.3, y 3.2; the question figure ends a tenth of the width lower.
    Rita(41, "s", QStringLiteral("3£5£4£2£135"));
    c = Celler(9000, 9, 8);
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const Cell& x) { return x.x == 6.3 && x.y == 3.2 && x.tryckt == "1"; }));
    Rita(41, "F", QStringLiteral("3£5£4£2£135"));
    EXPECT_FLOAT_EQ(yta.CurrentY(), 900);
}

TEST_F(Figurer, FallKortDivision) {
    // 2268 / 3: 7 5 6 after "=", the fourth place empty; small 2, 1, 1 in front of digits 2 to 4.
    Rita(48, "s", QStringLiteral("2268£3£756£0"));
    auto c = Celler(9000, 13, 12);
    EXPECT_EQ(Rad(c, 4.95), (std::vector<std::string>{"=", "7", "5", "6"}));
    EXPECT_EQ(Rad(c, 3.2), (std::vector<std::string>{"2", "1", "1"}));
    for (const Cell& x : c)
        if (x.y == 3.2) { EXPECT_FLOAT_EQ(x.storlek, 24); }   // 6 * 9000 / 2250
    EXPECT_EQ(Linjer(9000, 13, 12).size(), 4u);          // three strokes and the bar

    // 39270 / 3: all five quotient digits, one small 2 in front of the 7, one stroke.
    Rita(50, "s", QStringLiteral("39270£3£13090"));
    c = Celler(9000, 15, 12);
    EXPECT_EQ(Rad(c, 5), (std::vector<std::string>{"1", "3", "0", "9", "0"}));
    EXPECT_EQ(Rad(c, 3.2), (std::vector<std::string>{"2"}));
    const auto l = Linjer(9000, 15, 12);
    ASSERT_EQ(l.size(), 2u);
    EXPECT_EQ(l[0].x1, 4);
    EXPECT_EQ(l[0].x2, 5);

    // 8484 / 4: no remainder, no stroke; the answer figure of 47 ends a tenth of the width lower.
    Rita(48, "s", QStringLiteral("8484£4£2121£0"));
    EXPECT_EQ(Rad(Celler(9000, 13, 12), 3.2).size(), 0u);
    Rita(47, "s", QStringLiteral("267£3£89£0"), 2700, 100, 200);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 470);
    EXPECT_EQ(Rad(Celler(2700, 10, 12, 100, 200), 4.95), (std::vector<std::string>{"=", "8", "9"}));
}

// Width 2700 in the 13-column grid: m 208, v 225; digits 11 points, remainders 7, "=" 12.
TEST_F(Figurer, MåttVidSmalFigur) {
    Rita(48, "s", QStringLiteral("2268£3£756£0"), 2700);
    for (const Ritning& r : yta.Logg()) {
        if (r.slag != Ritslag::Text) continue;
        const QString t = r.text.trimmed();
        const float väntad = t == QStringLiteral("=") ? 12.f : std::abs(r.y1 - 3.2 * 225) < 1 ? 7.f : 11.f;
        EXPECT_FLOAT_EQ(r.läge.storlek, väntad) << t.toStdString();
    }
    const auto c = Celler(2700, 13, 12);
    EXPECT_TRUE(std::any_of(c.begin(), c.end(), [](const Cell& x) { return x.text == "2" && x.x == 2 && x.y == 3.9; }));
    // Width 2706 in 12 rows: v = 225.5 rounds to 226 (halves to even).
    Rita(46, "f", QStringLiteral("267£3£89£0"), 2706);
    bool sett = false;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Text && r.text.trimmed() == QStringLiteral("3") && r.y1 == 6 * 226) sett = true;
    EXPECT_TRUE(sett);
}

// --- Ink inside the square --------------------------------------------------------------------------

// Every line, point and text of every figure lies in its square, at widths
// 1500 to 9000.
TEST_F(Figurer, BläckInomKvadraten) {
    const auto InomKvadraten = [&](double x0, double y0, double w) { BläckInom(x0, y0, w); };
    for (const Typ& t : Typer())
        for (const float W : {1500.f, 2700.f, 4200.f, 6000.f, 9000.f})
            for (int frö = 1; frö <= 10; ++frö) {
                SCOPED_TRACE(testing::Message() << "uppgift " << t.nr << " bredd " << W);
                const Uppgiftsplats& p = MedFrö(t.nr, frö);
                const QString data = p.FigurParameterSvar;
                Rita(t.nr, t.svarsbokstav, data, W, 1350, 2500);
                InomKvadraten(1350, 2500, W);
                if (t.frågefigur) {
                    Rita(t.nr, t.frågebokstav, data, W, 1350, 2500);
                    InomKvadraten(1350, 2500, W);
                }
                if (HasFailure()) return;
            }
}

}  // namespace
}  // namespace zok::test
