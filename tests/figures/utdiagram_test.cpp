// The diagram figures on the recording surface: values recomputed
// independently, the worked cases of the tables, scales, axes and charts,
// and what the charts do with empty or reversed ranges and no categories.

#include "figures/utdiagram.h"

#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "diagramyta.h"
#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <random>
#include <set>
#include <vector>

namespace zok {
namespace {

class Diagramfigur : public Diagramyta {
protected:
    static frmUtDiagram& D() { return UtDiagram(); }

    void SättLäge(double x, double y) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
    }
    std::vector<Ritning> Av(Ritslag slag, Linjeform form = Linjeform::Linje) const {
        std::vector<Ritning> r;
        for (const Ritning& d : yta.Logg())
            if (d.slag == slag && (slag != Ritslag::Linje || d.form == form)) r.push_back(d);
        return r;
    }
    std::vector<Ritning> Linjer() const { return Av(Ritslag::Linje); }
    std::vector<Ritning> Rutor() const { return Av(Ritslag::Linje, Linjeform::Ruta); }
    // Horizontal lines starting at x.
    std::vector<Ritning> VågrättFrån(double x) const {
        std::vector<Ritning> r;
        for (const Ritning& l : Linjer())
            if (l.y1 == l.y2 && std::abs(l.x1 - x) < 0.01) r.push_back(l);
        return r;
    }
    const Ritning* Text(const QString& t) const {
        for (const Ritning& d : yta.Logg())
            if (d.slag == Ritslag::Text && d.text == t) return &d;
        return nullptr;
    }
    void LägetÅter(double x, double y) const {
        EXPECT_DOUBLE_EQ(yta.CurrentX(), x);
        EXPECT_DOUBLE_EQ(yta.CurrentY(), y);
    }
};

// --- Median and quartile positions -------------------------------------------

// The median of the positions from..till: one position, or two neighbours.
std::pair<int, int> Mitten(int från, int till) {
    const int n = till - från + 1;
    if (n % 2 == 1) return {från + n / 2, från + n / 2};
    return {från + n / 2 - 1, från + n / 2};
}

TEST_F(Diagramfigur, MedianKvartilerMotMedianAvHalvorna) {
    // The median of all values, the quartiles the medians of the lower and
    // upper halves; for an odd count the median belongs to both halves.
    for (int N = 1; N <= 50; ++N) {
        const auto m = Mitten(1, N);
        const int lågSlut = N % 2 ? (N + 1) / 2 : N / 2;
        const int högStart = N % 2 ? (N + 1) / 2 : N / 2 + 1;
        const auto kn = Mitten(1, lågSlut);
        const auto kö = Mitten(högStart, N);
        const std::pair<const char*, int> väntat[] = {{"M1", m.first},   {"M2", m.second},
                                                      {"KN1", kn.first}, {"KN2", kn.second},
                                                      {"KÖ1", kö.first}, {"KÖ2", kö.second}};
        for (const auto& [nyckel, plats] : väntat)
            EXPECT_EQ(D().MedianKvartiler(N, QString::fromUtf8(nyckel)), plats) << N << " " << nyckel;
    }
    // No values: the first keys 0, the second 1.
    const int noll[] = {0, 1, 0, 1, 0, 1};
    int i = 0;
    for (const char* nyckel : {"M1", "M2", "KN1", "KN2", "KÖ1", "KÖ2"})
        EXPECT_EQ(D().MedianKvartiler(0, QString::fromUtf8(nyckel)), noll[i++]) << nyckel;
    // The test bench's twelve values, and keys compared exactly.
    EXPECT_EQ(D().MedianKvartiler(12, QString::fromUtf8("KÖ2")), 10);
    for (const char* nyckel : {"m1", "M3", "", "KO1", " M1"})
        EXPECT_EQ(D().MedianKvartiler(12, QString::fromUtf8(nyckel)), 0) << nyckel;
}

TEST_F(Diagramfigur, SorteraTalRadda) {
    EXPECT_EQ(D().SorteraTalRadda(QStringLiteral("7911842570606"), true), QStringLiteral("0011245667789"));
    EXPECT_EQ(D().SorteraTalRadda(QStringLiteral("7911842570606"), false), QStringLiteral("9877665421100"));
    EXPECT_EQ(D().SorteraTalRadda(QString(), true), QString());
    EXPECT_EQ(D().SorteraTalRadda(QString(30, u'x'), true), QString(30, u'x'));
    EXPECT_THROW(D().SorteraTalRadda(QString(31, u'x'), true), IndexFel);
}

// --- The axis scale ------------------------------------------------------------

TEST_F(Diagramfigur, GeSkalochModTabell) {
    struct Fall {
        double min, max;
        const char* skala;
    };
    const Fall fall[] = {
        {0, 100, "0£100£5£20"},      {0, 33, "0£34£2£10"},      {0, 10.3, "0£10,5£0,5£2"},
        {3, 47, "2£48£2£10"},        {-7, 12, "-7£12£1£5"},     {4000, 8200, "4000£8200£200£1000"},
        {0, 15, "0£15£1£5"},         {0, 30, "0£30£2£10"},      {0, 60, "0£60£5£20"},
        {0, 150, "0£150£10£50"},     {2.5, 20, "2£20£1£5"},     {-2.5, 15, "-3£15£1£5"},
    };
    for (const Fall& f : fall)
        EXPECT_EQ(D().GeSkalochMod(f.min, f.max), QString::fromUtf8(f.skala)) << f.min << ".." << f.max;
}

// The scale of a range read back as numbers.
struct Skala {
    double start, slut, steg, bold;
};
Skala LäsSkala(const QString& text) {
    const QStringList d = QString(text).replace(u',', u'.').split(QChar(u'£'));
    return {d[0].toDouble(), d[1].toDouble(), d[2].toDouble(), d[3].toDouble()};
}

TEST_F(Diagramfigur, GeSkalochModOmSlumpadeOmfång) {
    std::mt19937 slump(25);
    std::uniform_real_distribution<double> exponent(-4, 5), andel(0.01, 1);
    for (int i = 0; i < 3000; ++i) {
        const double storlek = std::pow(10.0, exponent(slump));
        const double min = std::nearbyint((andel(slump) * 2 - 1) * storlek * 1000) / 1000;
        const double max = min + andel(slump) * storlek + 1e-3;
        const float fmin = static_cast<float>(min), fmax = static_cast<float>(max);
        const Skala s = LäsSkala(D().GeSkalochMod(min, max));
        // The step is 1, 2 or 5 times a power of ten, the bold step 5 or 4 steps.
        const double potens = std::pow(10.0, std::floor(std::log10(s.steg) + 1e-9));
        const double m = s.steg / potens;
        EXPECT_TRUE(std::abs(m - 1) < 1e-5 || std::abs(m - 2) < 1e-5 || std::abs(m - 5) < 1e-5)
            << min << ".." << max << " steg " << s.steg;
        EXPECT_NEAR(s.bold / s.steg, std::abs(m - 5) < 1e-5 ? 4 : 5, 1e-4);
        // Whole steps from a start at or below Min to an end at or above Max.
        const double antal = (s.slut - s.start) / s.steg;
        EXPECT_NEAR(antal, std::nearbyint(antal), 1e-3) << min << ".." << max;
        EXPECT_GE(std::nearbyint(antal), 12) << min << ".." << max;
        EXPECT_LE(std::nearbyint(antal), 31) << min << ".." << max;
        EXPECT_NEAR(s.start / s.steg, std::nearbyint(s.start / s.steg), 1e-3) << min;
        EXPECT_LE(s.start, fmin + 1e-6 * std::abs(fmin)) << min << ".." << max;
        EXPECT_GE(s.slut, fmax - 1e-6 * std::abs(fmax) - 1e-4 * s.steg) << min << ".." << max;
    }
}

TEST_F(Diagramfigur, GeSkalochModTomtOmfångBreddasEnEnhet) {
    // Equal or reversed limits are taken as Min..Min + 1 (the bar tool with
    // both y boxes empty, the stick tool after clearing).
    EXPECT_EQ(D().GeSkalochMod(0, 0), QString::fromUtf8("0£1£0,05£0,2"));
    EXPECT_EQ(D().GeSkalochMod(5, 3), QString::fromUtf8("5£6£0,05£0,2"));
    EXPECT_EQ(D().GeSkalochMod(1e8, 1e8).count(QChar(u'£')), 3);
    EXPECT_THROW(D().GeSkalochMod(0, std::numeric_limits<double>::infinity()), Överflöde);
    // The scale procedure clears the trace surface.
    EXPECT_TRUE(D().Spår().Rader.isEmpty());
    EXPECT_EQ(D().Spår().CurrentY, 2000);
    EXPECT_EQ(D().Spår().FontName, QStringLiteral("arial"));
}

// --- Tables --------------------------------------------------------------------

TEST_F(Diagramfigur, TabellB6000R10) {
    SättLäge(100, 200);
    yta.SetFontSize(11.6);
    const std::vector<double> lägen{0, 30, 40, 50, 60, 85, 92, 95};
    D().Tabell(6000, 7, 10, true, 2, 5, QStringLiteral("Test"), lägen, 20);
    const auto l = Linjer();
    ASSERT_EQ(l.size(), 4u + 7u + 10u);
    // T = Y0 + 480, U = Y0 + 5400, V = X0 + 5880; the frame as one path at width 2.
    EXPECT_DOUBLE_EQ(l[0].x1, 100);
    EXPECT_DOUBLE_EQ(l[0].y1, 680);
    EXPECT_DOUBLE_EQ(l[0].y2, 5600);
    EXPECT_DOUBLE_EQ(l[1].x2, 5980);
    EXPECT_DOUBLE_EQ(l[3].x2, 100);
    EXPECT_DOUBLE_EQ(l[3].y2, 680);
    EXPECT_EQ(l[0].läge.linjebredd, 2);
    // Column rules at W * position / 100, not rounded; row rules h = 492 apart.
    EXPECT_DOUBLE_EQ(l[5].x1, 100 + 5880 * 0.30);
    EXPECT_EQ(l[5].läge.linjebredd, 1);
    for (int r = 1; r <= 10; ++r) EXPECT_DOUBLE_EQ(l[static_cast<std::size_t>(10 + r)].y1, 680 + 492 * r);
    EXPECT_DOUBLE_EQ(l.back().y1, 5600);
    // The text in column 2, row 5: its top one "H" height (20 * 6000 / 9000 points) above the rule.
    const Ritning* t = Text(QStringLiteral("Test"));
    ASSERT_NE(t, nullptr);
    const double storlek = 20 * 6000 / 9000.0;
    EXPECT_NEAR(t->x1, 100 + 5880 * 0.30 + 48, 1e-3);
    EXPECT_NEAR(t->y1, 680 + 5 * 492 - 23 * storlek, 1e-3);
    EXPECT_NEAR(t->läge.storlek, storlek, 1e-4);
    EXPECT_EQ(t->läge.typsnitt, QStringLiteral("Times new roman"));
    // The type size given back as a whole number, the position as it was.
    EXPECT_FLOAT_EQ(yta.FontSize(), 12);
    LägetÅter(100, 200);

    // Without the grid: only the cell, the line width untouched.
    yta.TömLogg();
    yta.SetDrawWidth(5);
    D().Tabell(6000, 7, 10, false, 4, 0, QStringLiteral("Prutt"), lägen, 20);
    EXPECT_TRUE(Linjer().empty());
    EXPECT_EQ(yta.DrawWidth(), 5);
    ASSERT_NE(Text(QStringLiteral("Prutt")), nullptr);
    EXPECT_NEAR(Text(QStringLiteral("Prutt"))->y1, 680 - 23 * storlek, 1e-3);   // row 0: above the table
}

TEST_F(Diagramfigur, TabellB9000SjuKolumner) {
    SättLäge(0, 0);
    D().Tabell(9000, 7, 5, true, 1, 1, QStringLiteral("x"), {0, 19, 29, 39, 49, 59, 75}, 20);
    const auto l = Linjer();
    ASSERT_EQ(l.size(), 4u + 7u + 5u);
    const double x[] = {0, 1675.8, 2557.8, 3439.8, 4321.8, 5203.8, 6615};
    for (std::size_t c = 0; c < 7; ++c) {
        EXPECT_NEAR(l[4 + c].x1, x[c], 1e-9);
        EXPECT_DOUBLE_EQ(l[4 + c].y1, 1260);
        EXPECT_DOUBLE_EQ(l[4 + c].y2, 7200);
    }
    EXPECT_DOUBLE_EQ(l[11].y1, 1260 + 1188);
    EXPECT_NEAR(Text(QStringLiteral("x"))->y1, 2448 - 460, 1e-3);
}

TEST_F(Diagramfigur, AvPrickning23) {
    SättLäge(300, 400);
    D().AvPrickning(9000, 23);
    // "H" at 18 points is 180 wide and 414 high: d = 99, marks from 441 to 731.
    const auto l = Linjer();
    ASSERT_EQ(l.size(), 23u);
    for (int i = 1; i <= 23; ++i) {
        const Ritning& m = l[static_cast<std::size_t>(i - 1)];
        EXPECT_DOUBLE_EQ(m.x2, 300 + 99 * i) << i;
        EXPECT_DOUBLE_EQ(m.y1, 441);
        EXPECT_DOUBLE_EQ(m.y2, 731);
        EXPECT_DOUBLE_EQ(m.x1, i % 5 ? 300 + 99 * i : 300 + (i - 4.5) * 99) << i;   // every fifth slants
    }
    EXPECT_EQ(l[0].läge.linjebredd, 2);
    EXPECT_EQ(D().Läge().Bredd, 9000);
    LägetÅter(300, 400);

    yta.TömLogg();
    D().AvPrickning(4000, 3);
    EXPECT_EQ(Linjer().front().läge.linjebredd, 1);
    yta.TömLogg();
    D().AvPrickning(4001, 3);
    EXPECT_EQ(Linjer().front().läge.linjebredd, 2);
    yta.TömLogg();
    D().AvPrickning(4001, 0);
    EXPECT_TRUE(yta.Logg().empty());
    LägetÅter(300, 400);
}

// Whole percent tenths and degrees of count / total, halves up (the numbers
// are positive), from integers only.
int Tiondelsprocent(int antal, int summa) { return (antal * 2000 + summa) / (2 * summa); }
int Grader(int antal, int summa) { return (antal * 720 + summa) / (2 * summa); }
QString Tiondelar(int t) {
    return t % 10 ? QString::number(t / 10) + u',' + QString::number(t % 10) : QString::number(t / 10);
}

TEST_F(Diagramfigur, AvPrickningsTabellProcentOchGrader) {
    SättLäge(0, 0);
    const QString namn = QString::fromUtf8("Ebbo£Tip£Per£Åse£Olivia");
    const int antal[] = {12, 7, 13, 4, 8};
    D().AvPrickningsTabell(6000, 5, "Namn", "Prickning", "Antal", "Procent", "Grader", "Summa", namn,
                           "12£7£13£4£8", 5, 5, "", "", "", "", 0.1, 0.2, 0.3, 0.4);
    // Grid: top 1500, bottom 4503, rows 429 high.
    const auto l = Linjer();
    ASSERT_GE(l.size(), 4u);
    EXPECT_DOUBLE_EQ(l[0].y1, 1500);
    EXPECT_DOUBLE_EQ(l[0].y2, 4503);
    // Texts in order: headings, bottom row, then per category the name (set
    // by the typesetter), the count, the percentage and the angle.
    const QStringList t = yta.Texter();
    int summa = 0;
    for (int a : antal) summa += a;
    QStringList tal;
    for (const QString& s : t)
        if (s.startsWith(u' ') && s.endsWith(u' ')) tal << s.trimmed();
    ASSERT_EQ(tal.size(), 15);
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(tal[3 * k], QString::number(antal[k]));
        EXPECT_EQ(tal[3 * k + 1], Tiondelar(Tiondelsprocent(antal[k], summa))) << k;
        EXPECT_EQ(tal[3 * k + 2], QString::number(Grader(antal[k], summa))) << k;
    }
    // Tally marks: one line per count.
    int streck = 0;
    for (const Ritning& r : l)
        if (r.y2 - r.y1 > 0 && r.y2 - r.y1 < 429) ++streck;
    EXPECT_EQ(streck, summa);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    LägetÅter(0, 0);
}

TEST_F(Diagramfigur, AvPrickningsTabellSaknadeAntalOchNollsumma) {
    // Seven names and six counts: the seventh row gets no marks and the count 0.
    SättLäge(0, 0);
    D().AvPrickningsTabell(6000, 3, "", "Prickning", "Antal", "", "", "", "0£1£2£3£4£5£6",
                           "1£2£0£3£1£2", 3, 3, "", "", "", "", 0.4, 0.75, 0, 0);
    QStringList tal;
    for (const QString& s : yta.Texter())
        if (s.startsWith(u' ') && s.endsWith(u' ')) tal << s.trimmed();
    EXPECT_EQ(tal, (QStringList{"1", "2", "0", "3", "1", "2", "0"}));
    // Total 0: 0 % and 0 degrees, no division by zero.
    yta.TömLogg();
    D().AvPrickningsTabell(6000, 5, "", "", "", "", "", "", "a£b£c", "0£0£0", 5, 5, "", "", "", "",
                           0.3, 0.55, 0.66, 0.81);
    tal.clear();
    for (const QString& s : yta.Texter())
        if (s.startsWith(u' ') && s.endsWith(u' ')) tal << s.trimmed();
    EXPECT_EQ(tal, QStringList(9, QStringLiteral("0")));
    // With three columns the shares are not computed: 0 at the positions of Lod4 and Lod5.
    yta.TömLogg();
    D().AvPrickningsTabell(9000, 3, "", "", "", "", "", "", "a£b£c", "2£2£4", 5, 5, "", "", "", "",
                           0.3, 0.5, 0.6, 0.8);
    int nollor = 0;
    for (const Ritning& r : Av(Ritslag::Text))
        if (r.text == QStringLiteral(" 0 ")) {
            ++nollor;
            EXPECT_TRUE(std::abs(r.x1 - 5442) < 1e-6 || std::abs(r.x1 - 7242) < 1e-6) << r.x1;
        }
    EXPECT_EQ(nollor, 6);
}

TEST_F(Diagramfigur, AvPrickningsTabellRaderOchNamn) {
    // Twelve names: only ten rows; a name list ending in "£" has an empty last name.
    SättLäge(0, 0);
    D().AvPrickningsTabell(9000, 2, "", "", "", "", "", "", "a£b£c£d£e£f£g£h£i£j£k£l", "", 1, 1, "",
                           "", "", "", 0.4, 0, 0, 0);
    // Rules: the frame (4), the two bold rules, n - 1 between categories, the column border.
    EXPECT_EQ(Linjer().size(), 4u + 2u + 9u + 1u);
    yta.TömLogg();
    D().AvPrickningsTabell(9000, 2, "", "", "", "", "", "", "A£B£C£", "1£1£1", 1, 1, "", "", "", "",
                           0.4, 0, 0, 0);
    EXPECT_EQ(Linjer().size(), 4u + 2u + 3u + 1u);
    // One or two categories are laid out in the height of three, inside the square.
    yta.TömLogg();
    D().AvPrickningsTabell(9000, 2, "", "", "", "", "", "", "A", "3", 1, 2, "", "", "", "", 0.4, 0, 0, 0);
    for (const Ritning& r : Linjer()) {
        EXPECT_GE(std::min(r.y1, r.y2), 0);
        EXPECT_LE(std::max(r.y1, r.y2), 9000);
    }
    EXPECT_LT(Linjer()[0].y1, Linjer()[0].y2);
}

// --- Axes ------------------------------------------------------------------------

TEST_F(Diagramfigur, DiagramAxlarB4500Y0Till33) {
    SättLäge(0, 0);
    D().DiagramAxlar(4500, "Rubrik", "x", "y", false, 0, 1, false, 0, 33, false, false, true);
    const Diagramläge& L = D().Läge();
    EXPECT_EQ(L.yStartPix, 3825);
    EXPECT_EQ(L.yslutpix, 450);
    EXPECT_EQ(L.ydiffpix, 3375);
    EXPECT_EQ(L.ySkalsteglängdpix, 199);
    EXPECT_EQ(L.AntalSkalStegy, 17);
    EXPECT_FLOAT_EQ(L.NySkalsluty, 34);
    EXPECT_FLOAT_EQ(L.Skalsteglängdy, 2);
    EXPECT_FLOAT_EQ(L.Boldy, 10);
    // The y axis from (675, 3825) up to (675, 135), at width 3.
    const auto l = Linjer();
    EXPECT_DOUBLE_EQ(l[0].x1, 675);
    EXPECT_DOUBLE_EQ(l[0].y1, 3825);
    EXPECT_DOUBLE_EQ(l[0].y2, 135);
    EXPECT_EQ(l[0].läge.linjebredd, 3);
    // 18 ticks 199 apart, the top one at 442; 0, 10, 20 and 30 bold and numbered at 10 points.
    const auto ticks = VågrättFrån(585);
    ASSERT_EQ(ticks.size(), 18u);
    for (int i = 0; i <= 17; ++i) {
        EXPECT_DOUBLE_EQ(ticks[static_cast<std::size_t>(i)].y1, 3825 - 199 * i);
        EXPECT_EQ(ticks[static_cast<std::size_t>(i)].läge.linjebredd, i % 5 == 0 ? 2 : 1) << i;
    }
    EXPECT_DOUBLE_EQ(ticks.back().y1, 442);
    for (const char* tal : {"0", "10", "20", "30"}) {
        const Ritning* t = Text(QString::fromUtf8(tal));
        ASSERT_NE(t, nullptr) << tal;
        EXPECT_FLOAT_EQ(t->läge.storlek, 10);
        EXPECT_NEAR(t->x1 + t->text.size() * 100, 540, 1e-3);   // right edge at 0.12 B
    }
    EXPECT_EQ(Text(QStringLiteral("2")), nullptr);
    // Axis texts and heading at 12.5 points Arial; the position given back.
    EXPECT_FLOAT_EQ(Text(QStringLiteral("x"))->läge.storlek, 12.5f);
    EXPECT_EQ(Text(QStringLiteral("Rubrik"))->läge.typsnitt, QStringLiteral("Arial"));
    EXPECT_NEAR(Text(QStringLiteral("Rubrik"))->x1, 0.95 * 4500 - 6 * 125, 1e-3);
    LägetÅter(0, 0);
    EXPECT_FALSE(yta.FontBold());
}

TEST_F(Diagramfigur, DiagramAxlarBrutnaAxlarOchFlaggor) {
    SättLäge(100, 100);
    D().DiagramAxlar(0, "", "", "", true, 6, 12, true, 3, 47, false, false, false, false, true, true);
    const Diagramläge& L = D().Läge();
    EXPECT_EQ(L.Bredd, 4500);
    EXPECT_EQ(L.yStartPix, 100 + 3600);    // the scale starts at the top of the zigzag
    EXPECT_EQ(L.XStartPix, 100 + 990);     // 0.22 B after the x zigzag
    EXPECT_FLOAT_EQ(L.Nyskalstarty, 2);
    EXPECT_FLOAT_EQ(L.NySkalsluty, 48);
    // No y numbers; every line thin.
    for (const Ritning& r : Av(Ritslag::Text)) {
        EXPECT_GT(std::abs(r.x1 + r.text.size() * 100 - (100 + 540)), 1) << r.text.toStdString();
    }
    for (const Ritning& r : VågrättFrån(100 + 585)) EXPECT_EQ(r.läge.linjebredd, 1);
    // The x axis starts after the zigzag.
    bool xaxel = false;
    for (const Ritning& r : Linjer())
        if (r.y1 == 100 + 3825 && r.x1 == 100 + 900 && std::abs(r.x2 - (100 + 0.97 * 4500)) < 1e-6) xaxel = true;
    EXPECT_TRUE(xaxel);

    // No x scale: no vertical lines below the axis, but the x members are set.
    yta.TömLogg();
    SättLäge(0, 0);
    D().DiagramAxlar(9000, "", "X", "", false, 0, 7, false, 0, 10, true, true, true);
    for (const Ritning& r : Linjer())
        if (r.x1 == r.x2 && r.x1 > 1350 + 1) {
            EXPECT_FALSE(std::abs(r.y2 - 0.87 * 9000) < 1) << r.x1;
        }
    EXPECT_NE(Text(QStringLiteral("X")), nullptr);
    EXPECT_EQ(D().Läge().AntalSkalStegx, 14);
}

// The y text at the top of its axis beside the arrowhead, read off the
// recording (a character is size x 10 twips wide, a row size x 23 high): on
// the heading's row where the two stand far apart; under a heading it
// cannot share the row with, the axis's tip and top scale line coming down
// with it; broken onto two rows where one row would not hold it even in
// smaller type, the x text in the same size. The x axis stays at 0.85 B.
TEST_F(Diagramfigur, DiagramAxlarnasYTextVidSinAxel) {
    struct Fall {
        const char* rubrik;
        const char* y;
        int yRader;
        bool underRubriken;
    };
    const Fall fall[] = {
        {"Rubrik", "Antal", 1, false},
        {"Elevernas längd i år 9", "Antal elever", 1, true},
        {"", "Antal elever som svarade ja på frågan om läxor", 2, false},
        {"Läxor", "Antal elever som svarade ja på frågan om läxor", 2, true},
    };
    for (const Fall& f : fall) {
        SCOPED_TRACE(f.y);
        yta.TömLogg();
        SättLäge(0, 0);
        const QString yText = QString::fromUtf8(f.y), rubrik = QString::fromUtf8(f.rubrik);
        D().DiagramAxlar(9000, rubrik, "x", yText, false, 0, 1, false, 0, 40, false, false, false);
        // The y text's rows: the texts beside the arrowhead, left at 0.19 B.
        std::vector<Ritning> rader;
        QStringList ord;
        for (const Ritning& r : Av(Ritslag::Text))
            if (std::abs(r.x1 - 1710) < 1e-6 && !r.text.isEmpty()) {
                rader.push_back(r);
                ord << r.text;
            }
        ASSERT_EQ(static_cast<int>(rader.size()), f.yRader);
        EXPECT_EQ(ord.join(u' '), yText);
        const float storlek = rader.front().läge.storlek;
        const double rad = static_cast<double>(storlek) * 23;
        const double botten = rader.back().y1 + rad;
        for (const Ritning& r : rader) {
            EXPECT_FLOAT_EQ(r.läge.storlek, storlek);
            EXPECT_LE(r.x1 + static_cast<double>(r.text.size()) * rad / 2.3, 0.98 * 9000);
        }
        EXPECT_GE(storlek, 6);
        EXPECT_FLOAT_EQ(Text(QStringLiteral("x"))->läge.storlek, storlek);
        // The y axis from the x axis up to its tip: the tip beside the first row.
        const Ritning axel = Linjer().front();
        EXPECT_DOUBLE_EQ(axel.y1, 0.85 * 9000);
        EXPECT_GE(axel.y2, rader.front().y1);
        EXPECT_LE(axel.y2, rader.front().y1 + rad);
        // The top scale line below the y text.
        EXPECT_GT(D().Läge().yslutpix, botten);
        if (!rubrik.isEmpty()) {
            const Ritning* r = Text(rubrik);
            ASSERT_NE(r, nullptr);
            if (f.underRubriken) EXPECT_GE(rader.front().y1, r->y1 + static_cast<double>(r->läge.storlek) * 23);
            else EXPECT_DOUBLE_EQ(rader.front().y1, r->y1);
        }
    }
}

TEST_F(Diagramfigur, SkaltalUtanResterOchUpprepningar) {
    // y -0.5..1 in steps of 0.1: the zero line reads 0.
    SättLäge(0, 0);
    D().DiagramAxlar(9000, "", "", "", false, 0, 0.0025, false, -0.5, 1, false, false, false);
    const QStringList t = yta.Texter();
    for (const char* tal : {"-0,5", "0", "0,5", "1"}) EXPECT_TRUE(t.contains(QString::fromUtf8(tal))) << tal;
    for (const QString& s : t) EXPECT_FALSE(s.contains(u'E')) << s.toStdString();
    // x 0..0.0025 in steps of 0.0001: six different numbers, every 0.0005.
    QStringList x;
    for (const Ritning& r : Av(Ritslag::Text))
        if (std::abs(r.y1 - 0.87 * 9000) < 1) x << r.text;
    EXPECT_EQ(x, (QStringList{"0", "0,0005", "0,001", "0,0015", "0,002", "0,0025"}));
    // x 0..1.5: numbers at 0, 0,5, 1 and 1,5.
    yta.TömLogg();
    D().DiagramAxlar(9000, "", "", "", false, 0, 1.5, false, 0, 10.3, false, false, false);
    x.clear();
    for (const Ritning& r : Av(Ritslag::Text))
        if (std::abs(r.y1 - 0.87 * 9000) < 1) x << r.text;
    EXPECT_EQ(x, (QStringList{"0", "0,5", "1", "1,5"}));
    EXPECT_FLOAT_EQ(D().Läge().NySkalsluty, 10.5f);
}

TEST_F(Diagramfigur, Linjefaktor2) {
    Layout().Linjefaktor = 2;
    SättLäge(0, 0);
    D().DiagramAxlar(9000, "", "", "", false, 0, 10, false, 0, 10, false, false, false);
    std::set<int> bredder;
    for (const Ritning& r : Linjer()) bredder.insert(r.läge.linjebredd);
    EXPECT_EQ(bredder, (std::set<int>{2, 4, 6}));
}

// --- Charts ------------------------------------------------------------------------

TEST_F(Diagramfigur, HistogramFyllerSkalan) {
    SättLäge(0, 0);
    std::vector<Klassdata> k;
    for (const char* f : {"8", "25", "38", "19", "14", "23"}) k.push_back({QString::fromUtf8(f), 1});
    D().Histogram(4999, "Histogram", "Hopplängd ", "Antal hoppare ", false, 4000, 700, false, 0, 40,
                  false, false, k);
    const Diagramläge& L = D().Läge();
    EXPECT_FLOAT_EQ(L.Nyskalstartx, 4000);
    EXPECT_FLOAT_EQ(L.NySkalslutx, 8200);
    EXPECT_FLOAT_EQ(L.Skalsteglängdx, 200);
    QStringList x;
    for (const Ritning& r : Av(Ritslag::Text))
        if (std::abs(r.y1 - 0.87 * 4999) < 1) x << r.text;
    EXPECT_EQ(x, (QStringList{"4000", "5000", "6000", "7000", "8000"}));
    // Six bars side by side from the scale's start to its end (r = 1).
    const auto b = Rutor();
    ASSERT_EQ(b.size(), 6u);
    EXPECT_NEAR(b.front().x1, L.XStartPix, 1e-3);
    EXPECT_NEAR(b.back().x2, L.xslutpix, 1e-2);
    for (std::size_t i = 1; i < 6; ++i) EXPECT_NEAR(b[i].x1, b[i - 1].x2, 1e-3);
    // Heights on the drawn y scale (0..40), feet on the x axis.
    const double fot = CInt(0.85 * 4999);
    EXPECT_NEAR(b[2].y2, L.yStartPix - 38.0 / 40 * L.ydiffpix, 0.01);
    EXPECT_NEAR(b[2].y1, fot, 0.5);
    EXPECT_EQ(yta.FillStyle(), Fyllning::Ingen);
    LägetÅter(0, 0);
}

// No redrawn scale line crosses a bar: a line over a bar's span lies above its top.
void IngenLinjeGenomStaplar(const std::vector<Ritning>& logg) {
    std::vector<Ritning> staplar;
    for (const Ritning& r : logg)
        if (r.slag == Ritslag::Linje && r.form == Linjeform::Ruta) staplar.push_back(r);
    for (const Ritning& l : logg) {
        if (l.slag != Ritslag::Linje || l.form != Linjeform::Linje || l.y1 != l.y2) continue;
        for (const Ritning& s : staplar) {
            const double v = std::min(s.x1, s.x2), h = std::max(s.x1, s.x2);
            const double topp = std::min(s.y1, s.y2), fot = std::max(s.y1, s.y2);
            const bool över = std::min(l.x1, l.x2) < h - 0.5 && std::max(l.x1, l.x2) > v + 0.5;
            if (över) {
                EXPECT_FALSE(l.y1 > topp + 0.5 && l.y1 < fot - 0.5) << "y " << l.y1 << " stapel " << v;
            }
        }
    }
}

TEST_F(Diagramfigur, HistogramKlasserOchLinjer) {
    SättLäge(0, 0);
    // Pair 3 empty: three bars, pair 4 in the third place; a decimal comma reads as a point.
    D().Histogram(9000, "", "", "", false, 0, 1.3, false, 0, 10, false, false,
                  {{"3,5", 1}, {"7", 4}, {"", 6}, {"3.5", 0}});
    const auto b = Rutor();
    ASSERT_EQ(b.size(), 3u);
    EXPECT_FLOAT_EQ(D().Läge().Skalslutx, 3.9f);
    EXPECT_DOUBLE_EQ(b[0].y2, b[2].y2);
    EXPECT_EQ(b[1].läge.fyllning, Fyllning::UppåtDiagonal);
    EXPECT_EQ(b[2].läge.fyllning, Fyllning::Hel);
    IngenLinjeGenomStaplar(yta.Logg());

    // Six classes of 1.3: the scale ends at 8, the bars fill 7.8 / 8 of it.
    yta.TömLogg();
    D().Histogram(9000, "", "", "", false, 0, 1.3, false, 0, 10, false, false,
                  {{"1", 1}, {"2", 1}, {"3", 1}, {"4", 1}, {"5", 1}, {"6", 1}});
    const Diagramläge& L = D().Läge();
    EXPECT_FLOAT_EQ(L.NySkalslutx, 8);
    EXPECT_NEAR(Rutor().back().x2 - L.XStartPix, 7.8 / 8 * L.xdiffpix, 0.01);
    IngenLinjeGenomStaplar(yta.Logg());
}

TEST_F(Diagramfigur, HistogramUtanKlasserRitarBaraAxlar) {
    // No bar, or a class width of 0 (the histogram tool): the frame only, and the call ends.
    for (double klassbredd : {5.0, 0.0, -2.0}) {
        yta.TömLogg();
        SättLäge(10, 20);
        D().Histogram(6000, "", "", "", false, 0, klassbredd, false, 0, 0, false, false,
                      klassbredd == 5.0 ? std::vector<Klassdata>{} : std::vector<Klassdata>{{"3", 1}});
        EXPECT_TRUE(Rutor().empty()) << klassbredd;
        EXPECT_FALSE(Linjer().empty());
        LägetÅter(10, 20);
    }
}

TEST_F(Diagramfigur, StapeldiagramStaplarOchText) {
    SättLäge(0, 0);
    D().Stapeldiagram(9000, "", "", "Poäng", false, false, 0, 33,
                      {{"Ida", 30, 1}, {"Bo", 10, 2}, {"Py", 20, 3}, {"", 25, 4}, {"Ulla-Britt Karlsson", 5, 5}});
    const Diagramläge& L = D().Läge();
    // Four bars; the fifth triple in the fourth slot; w = xdiffpix / 4.
    const auto b = Rutor();
    ASSERT_EQ(b.size(), 4u);
    EXPECT_EQ(L.XStartPix, 1350);
    const double w = CInt((8100 - 1350) / 4.0);
    EXPECT_DOUBLE_EQ(b[0].x1, 1350 + 0.36 * w);
    EXPECT_DOUBLE_EQ(b[3].x2, 1350 + 4 * w);
    EXPECT_EQ(b[3].läge.fyllning, Fyllning::NedåtDiagonal);
    // A value of 30 stands at 30 / 34 of the drawn scale, not 30 / 33: on
    // the scale line of 30, the fifteenth step.
    EXPECT_NEAR(b[0].y2, L.yStartPix - 30.0 / 34 * L.ydiffpix, 5);
    EXPECT_DOUBLE_EQ(b[0].y2, L.yStartPix - 15 * L.ySkalsteglängdpix);
    EXPECT_DOUBLE_EQ(b[0].y1, L.yStartPix);
    // Texts centred 0.64 into the slot; a long one cut to its longest
    // beginning no wider than the slot (eight characters of 200 twips in
    // 1688).
    const Ritning* ida = Text(QStringLiteral("Ida"));
    ASSERT_NE(ida, nullptr);
    const double storlek = 20;   // Textstorlek(9000, 5)
    EXPECT_NEAR(ida->x1, 1350 + 0.64 * w - 3 * storlek * 10 / 2, 1e-3);
    EXPECT_NEAR(ida->y1, L.yStartPix + 90, 1e-3);
    QString kapad;
    for (const Ritning& r : Av(Ritslag::Text))
        if (r.text.startsWith(QStringLiteral("Ulla"))) kapad = r.text;
    EXPECT_EQ(kapad, QStringLiteral("Ulla-Bri"));
    IngenLinjeGenomStaplar(yta.Logg());
    // The trace of the frame: 25 lines, the x positions before the bars moved them.
    const QStringList& spår = D().Spår().Rader;
    ASSERT_EQ(spår.size(), 25);
    EXPECT_EQ(spår[0], QStringLiteral("Skalstartx = 0"));
    EXPECT_EQ(spår[6], QString());
    EXPECT_EQ(spår[12], QStringLiteral("AntalSkalStegy  = 17"));
    EXPECT_EQ(spår[14], QStringLiteral("Skrynklax = False"));
    EXPECT_EQ(spår[15], QStringLiteral("XStartPix  = 1350"));
    EXPECT_EQ(spår[24], QStringLiteral("ySkalsteglängdpix = 397"));
    // The surface as the chart leaves it: no fill, the last scale line's
    // width (34 is not bold), the category texts' size in Arial.
    EXPECT_EQ(yta.FillStyle(), Fyllning::Ingen);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_FLOAT_EQ(yta.FontSize(), 20);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    LägetÅter(0, 0);
}

TEST_F(Diagramfigur, StapeldiagramFetaLinjerOchKanter) {
    // 5..95 in steps of 5: the bold lines at 20, 40, 60 and 80.
    SättLäge(0, 0);
    D().Stapeldiagram(9000, "", "", "", false, false, 5, 95, {{"a", 50, 1}, {"b", 70, 1}, {"c", 20, 1}});
    const Diagramläge& L = D().Läge();
    std::set<double> feta;
    for (const Ritning& r : VågrättFrån(1350))
        if (r.läge.linjebredd == 2) feta.insert(std::round((L.yStartPix - r.y1) / L.ySkalsteglängdpix));
    EXPECT_EQ(feta, (std::set<double>{3, 7, 11, 15}));
    // Three bars: the lines after the last gap stop at the arrowhead, 0.97 B.
    for (const Ritning& r : Linjer())
        if (r.y1 == r.y2) {
            EXPECT_LE(std::max(r.x1, r.x2), 0.97 * 9000 + 1e-6);
        }

    // One bar: its slot is the whole plotting width, the bar its right 64 %;
    // no scale line reaches beyond 0.97 B.
    yta.TömLogg();
    D().Stapeldiagram(9000, "", "", "", false, false, 0, 10, {{"a", 5, 0}});
    ASSERT_EQ(Rutor().size(), 1u);
    EXPECT_DOUBLE_EQ(Rutor()[0].x1, 1350 + 0.36 * 6750);
    EXPECT_DOUBLE_EQ(Rutor()[0].x2, 8100);
    for (const Ritning& r : Linjer()) EXPECT_LE(std::max(r.x1, r.x2), 0.97 * 9000 + 1e-6);
}

// A bar whose value is a scale line's stands level with that line, as a
// reader lays a ruler from the number across to the bar: at every width
// the topic's charts are drawn at and every height of scale, each bar of a
// whole value on a line has its top on the line the axes drew for it.
TEST_F(Diagramfigur, StapelPåSkallinjeNårLinjen) {
    int prövade = 0;
    for (const double bredd : {2700.0, 4200.0, 4500.0, 8700.0, 9000.0})
        for (int högsta = 4; högsta <= 16; ++högsta) {
            yta.TömLogg();
            SättLäge(0, 0);
            std::vector<Stapeldata> staplar;
            for (int v = 1; v <= 6; ++v) staplar.push_back({QStringLiteral("s"), static_cast<double>(högsta - v + 1), 1});
            D().Stapeldiagram(bredd, "", "", "", false, false, 0, högsta + 2, staplar);
            const Diagramläge& L = D().Läge();
            const auto rutor = Rutor();
            ASSERT_EQ(rutor.size(), staplar.size());
            // The heights the axes drew their scale ticks at, by value.
            std::map<long, double> linje;
            for (const Ritning& r : VågrättFrån(0.13 * bredd)) {
                const double v = L.Nyskalstarty + (L.yStartPix - r.y1) / L.ySkalsteglängdpix * L.Skalsteglängdy;
                linje[std::lround(v * 1000)] = r.y1;
            }
            for (std::size_t i = 0; i < staplar.size(); ++i) {
                const auto it = linje.find(std::lround(staplar[i].Värde * 1000));
                if (it == linje.end()) continue;
                ++prövade;
                EXPECT_DOUBLE_EQ(std::min(rutor[i].y1, rutor[i].y2), it->second)
                    << "bredd " << bredd << ", värdet " << staplar[i].Värde;
            }
        }
    EXPECT_GT(prövade, 100);
}

TEST_F(Diagramfigur, StapeldiagramUtanStaplarOchTomtOmfång) {
    // Both y boxes of the bar tool empty and no bar: the frame on 0..1, no division by 0.
    SättLäge(0, 0);
    D().Stapeldiagram(4500, "", "", "", false, false, 0, 0, {{"", 3, 1}});
    EXPECT_TRUE(Rutor().empty());
    EXPECT_FLOAT_EQ(D().Läge().NySkalsluty, 1);
    EXPECT_EQ(D().Spår().Rader.size(), 25);
    LägetÅter(0, 0);
}

TEST_F(Diagramfigur, Stolpdiagram) {
    SättLäge(0, 0);
    D().Stolpdiagram(9000, "", "Antal ", "Antal kamrater ", false, false, 0, 9, 3,
                     {{"0", "2,5"}, {"1", ""}, {"2", "2.5"}, {"", "4"}, {"3", "8"}});
    const Diagramläge& L = D().Läge();
    const auto s = Rutor();
    ASSERT_EQ(s.size(), 3u);   // pairs with an empty text or value skipped
    const double w = CInt(6750 / 3.0);
    const double c = 1350 + 0.5 * w;
    EXPECT_NEAR(s[0].x1, c - 0.06 * w, 1e-3);   // 0.12 w wide
    EXPECT_NEAR(s[0].x2, c + 0.06 * w, 1e-3);
    EXPECT_DOUBLE_EQ(s[0].y2, s[1].y2);          // "2,5" as "2.5"
    EXPECT_EQ(s[0].läge.fyllning, Fyllning::Hel);
    QList<double> texterX;   // the category texts under the axis
    for (const Ritning& r : Av(Ritslag::Text))
        if (std::abs(r.y1 - (L.yStartPix + 90)) < 1e-3) texterX << r.x1 + r.text.size() * 100;
    EXPECT_EQ(texterX.size(), 3);
    EXPECT_NEAR(texterX.value(1), 1350 + 1.5 * w, 1e-3);   // centred on its stick
    // Scale lines across the sticks, to 0.25 w beyond the last slot.
    int linjer = 0;
    for (const Ritning& r : VågrättFrån(1350))
        if (std::abs(r.x2 - (1350 + 3.25 * w)) < 1e-3) ++linjer;
    EXPECT_EQ(linjer, L.AntalSkalStegy + 1);
    EXPECT_EQ(yta.FillStyle(), Fyllning::Ingen);
    LägetÅter(0, 0);

    // Width 1 draws lines; one stick's scale lines stop at 0.97 B.
    yta.TömLogg();
    D().Stolpdiagram(9000, "", "", "", false, false, 0, 9, 1, {{"a", "4"}});
    ASSERT_EQ(Rutor().size(), 1u);
    EXPECT_DOUBLE_EQ(Rutor()[0].x1, Rutor()[0].x2);
    for (const Ritning& r : Linjer()) EXPECT_LE(std::max(r.x1, r.x2), 0.97 * 9000 + 1e-6);

    // Twenty sticks at 2850: every text in B * 20 / 9000 points, 6.33, and
    // cut to the slot (107 twips), which takes one character of 63.3 twips
    // but not two.
    yta.TömLogg();
    std::vector<Stolpdata> tjugo;
    for (int i = 0; i < 20; ++i) tjugo.push_back({QStringLiteral("Namn"), QString::number(i)});
    D().Stolpdiagram(2850, "", "", "", false, false, 0, 20, 3, tjugo);
    EXPECT_EQ(Rutor().size(), 20u);
    const double slot = CInt(CInt(0.75 * 2850) / 20.0);
    int namn = 0;
    for (const Ritning& r : Av(Ritslag::Text)) {
        if (r.text != QStringLiteral("N")) continue;
        ++namn;
        EXPECT_NEAR(r.läge.storlek, 2850 * 20 / 9000.0, 1e-4);
        EXPECT_LE(r.läge.storlek * 10, slot);
        EXPECT_GT(2 * r.läge.storlek * 10, slot);
    }
    EXPECT_EQ(namn, 20);
    EXPECT_NEAR(yta.FontSize(), 2850 * 20 / 9000.0, 1e-4);
    // At the design size two characters fit and the type stays.
    yta.TömLogg();
    std::vector<Stolpdata> sex;
    for (int i = 0; i < 6; ++i) sex.push_back({QStringLiteral("Mg"), QString::number(i)});
    D().Stolpdiagram(9000, "", "", "", false, false, 0, 9, 3, sex);
    int mg = 0;
    for (const Ritning& r : Av(Ritslag::Text))
        if (r.text == QStringLiteral("Mg")) {
            ++mg;
            EXPECT_FLOAT_EQ(r.läge.storlek, 20.0F);
        }
    EXPECT_EQ(mg, 6);
}

// --- Older variants ------------------------------------------------------------------

TEST_F(Diagramfigur, StapeldiagramkastaSkala) {
    SättLäge(0, 0);
    D().Stapeldiagramkasta(9000, "", "", "", false, 0, false, 0, {{"a", 3, 1}, {"b", 7, 2}, {"c", 5, 3}});
    // 14 ticks half a unit apart, numbered 0, 2, 4 and 6 at ticks 0, 4, 8 and 12.
    const auto ticks = VågrättFrån(0.16 * 9000);
    ASSERT_EQ(ticks.size(), 15u);
    for (std::size_t i = 0; i < 15; ++i) EXPECT_EQ(ticks[i].läge.linjebredd, i % 4 == 0 ? 4 : 2) << i;
    QStringList tal;
    for (const Ritning& r : Av(Ritslag::Text))
        if (r.x1 + r.text.size() * 200 <= 0.13 * 9000 + 1e-6) tal << r.text;
    EXPECT_EQ(tal, (QStringList{"0", "2", "4", "6"}));
    EXPECT_EQ(Rutor().size(), 3u);
    IngenLinjeGenomStaplar(yta.Logg());

    // Values up to 250: 25 ticks numbered every 50; a second empty text drops out.
    yta.TömLogg();
    D().Stapeldiagramkasta(9000, "", "", "", false, 0, false, 0, {{"a", 250, 1}, {"", 3, 1}, {"c", 100, 1}});
    tal.clear();
    for (const Ritning& r : Av(Ritslag::Text))
        if (r.x1 + r.text.size() * 200 <= 0.13 * 9000 + 1e-6) tal << r.text;
    EXPECT_EQ(tal, (QStringList{"0", "50", "100", "150", "200", "250"}));
    EXPECT_EQ(Rutor().size(), 2u);

    // Every value 0: the range is widened and the call ends.
    yta.TömLogg();
    D().Stapeldiagramkasta(3000, "", "", "", false, 0, false, 0, {{"a", 0, 1}, {"b", 0, 1}});
    EXPECT_EQ(Rutor().size(), 2u);
    LägetÅter(0, 0);
    // A range lost in the precision of its values ends in a typed error, not a hang.
    EXPECT_THROW(D().Stapeldiagramkasta(3000, "", "", "", false, 0, true, 1e17, {{"a", 1e17 + 4e9, 1}}),
                 ZokFel);
}

TEST_F(Diagramfigur, StolpdiagramKasta) {
    SättLäge(0, 0);
    D().StolpdiagramKasta(9000, "", "", "", false, 0, false, 0, {{"a", 3}, {"b", 4}, {"c", 5}, {"d", 6}});
    const auto s = Av(Ritslag::Linje, Linjeform::FylldRuta);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_NEAR(s[0].x1, 0.22 * 9000, 1);   // w = 0.2125 B, rounded to whole twips
    EXPECT_NEAR(s[0].x2, 0.2625 * 9000, 1);
    EXPECT_EQ(s[0].färg, RGB(4, 0, 0));
    for (const Ritning& r : Av(Ritslag::Text))
        if (r.text.size() == 1 && r.text[0].isLetter()) {
            EXPECT_TRUE(r.läge.fet);
        }
    EXPECT_FALSE(yta.FontBold());
    // A broken y axis from 10: the stick for 10 rises to the scale's start.
    yta.TömLogg();
    D().StolpdiagramKasta(9000, "", "", "", false, 0, true, 10, {{"a", 10}, {"b", 30}});
    EXPECT_DOUBLE_EQ(Av(Ritslag::Linje, Linjeform::FylldRuta)[0].y2, 0.73 * 9000);
}

TEST_F(Diagramfigur, HistogramKasta) {
    const auto skaltal = [this](double B) {
        QStringList t;
        for (const Ritning& r : Av(Ritslag::Text))
            if (std::abs(r.x1 + r.text.size() * r.läge.storlek * 10 - 0.13 * B) < 1e-3) t << r.text;
        return t;
    };
    SättLäge(0, 0);
    D().HistogramKasta(9000, "", "", "", false, 0, false, 0, 0, 5, {{"3", 1}, {"7", 1}, {"12", 1}, {"4", 1}});
    EXPECT_EQ(skaltal(9000), (QStringList{"0", "5", "10"}));
    EXPECT_EQ(Rutor().size(), 4u);
    yta.TömLogg();
    D().HistogramKasta(9000, "", "", "", false, 0, false, 0, 0, 5, {{"0.8", 1}, {"0.3", 1}});
    EXPECT_EQ(skaltal(9000), (QStringList{"0", "0,2", "0,4", "0,6", "0,8"}));
    // Seven classes: bounds 0, 2, 4 and 6 written, not 7.
    yta.TömLogg();
    std::vector<Klassdata> sju(7, {QStringLiteral("2"), 1});
    D().HistogramKasta(9000, "", "", "", false, 0, false, 0, 0, 1, sju);
    for (const char* g : {"2", "4", "6"}) EXPECT_NE(Text(QString::fromUtf8(g)), nullptr);
    EXPECT_EQ(Text(QStringLiteral("7")), nullptr);
    // Every frequency 0: widened, and the call ends.
    yta.TömLogg();
    D().HistogramKasta(4500, "", "", "", false, 0, false, 0, 0, 1, {{"0", 1}});
    EXPECT_EQ(Rutor().size(), 1u);
    LägetÅter(0, 0);
}

TEST_F(Diagramfigur, DiagramAxlarFunkar) {
    const auto ytal = [this] {
        QStringList t;
        for (const Ritning& r : Av(Ritslag::Text))
            if (std::abs(r.x1 + r.text.size() * 200 - 0.12 * 9000) < 1e-3) t << r.text;
        return t;
    };
    SättLäge(0, 0);
    D().DiagramAxlarFunkar(9000, "R", "X", "Y", false, 0, 1, 1, false, 0, 60, 5, false, false);
    EXPECT_EQ(ytal(), (QStringList{"0", "10", "20", "30", "40", "50", "60"}));
    for (const Ritning& r : Linjer())   // no x scale for 0..1 in steps of 1
        EXPECT_FALSE(r.x1 == r.x2 && std::abs(r.y2 - 0.87 * 9000) < 1e-6);
    yta.TömLogg();
    D().DiagramAxlarFunkar(9000, "", "", "", false, 0, 10, 1, true, 0, 30, 1, true, true);
    QStringList väntat;
    for (int v = 4; v <= 28; v += 4) väntat << QString::number(v);   // the broken axis drops the first
    EXPECT_EQ(ytal(), väntat);
    // A zero step draws no scale and ends.
    yta.TömLogg();
    D().DiagramAxlarFunkar(9000, "", "", "", false, 0, 10, 0, false, 0, 10, 0, true, true);
    EXPECT_TRUE(ytal().isEmpty());
    LägetÅter(0, 0);
}

TEST_F(Diagramfigur, MetoderUtanVerkan) {
    SättLäge(5, 6);
    D().BMI(9000, 150, 210, 40, 130);
    D().GraderaAxlar(9000, 3, 4, true);
    EXPECT_TRUE(yta.Logg().empty());
    D().cmdTabell_Click();
    EXPECT_NE(Text(QStringLiteral("Test")), nullptr);
    EXPECT_NE(Text(QStringLiteral("Prutt")), nullptr);
    LägetÅter(5, 6);
}

}  // namespace
}  // namespace zok
