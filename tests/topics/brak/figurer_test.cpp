// The figures of the fractions topic on the recording surface: which squares
// are filled and how, the divided square and its two rectangles, the pizzas
// with their arc and slice lines, the state each figure leaves, and figure
// data no exercise writes.

#include "brak_fixtur.h"

#include "../konformitet.h"

#include "core/figurskala.h"

#include <cmath>
#include <numbers>

namespace zok::test {
namespace {

using Rutor = std::vector<std::pair<int, int>>;

// The fill styles of the filled squares.
std::set<Fyllning> Fyllningar(const InspelningsYta& yta) {
    // A set drops duplicates, so comparing it with a one-element set demands that the filled
    // squares all share that style. No filled squares give an empty set.
    std::set<Fyllning> f;
    for (const Ritning& r : yta.Logg())
        if (r.slag == Ritslag::Linje && r.form == Linjeform::Ruta) f.insert(r.läge.fyllning);
    return f;
}

// The first primitive with ink outside the square itself (no margin).
std::optional<std::string> UtanförRutan(const InspelningsYta& yta, double x0, double y0, double W) {
    for (const Ritning& r : yta.Logg()) {
        // The end points may come in either order, so they are sorted into a bounding box first.
        double minX = std::min(r.x1, r.x2), maxX = std::max(r.x1, r.x2);
        double minY = std::min(r.y1, r.y2), maxY = std::max(r.y1, r.y2);
        // A circle's end points do not give its extent, so the box becomes centre plus or minus
        // radius. An arc counts as its full circle, which is stricter than the ink needs.
        if (r.slag == Ritslag::Cirkel) minX = r.x1 - r.radie, maxX = r.x1 + r.radie, minY = r.y1 - r.radie,
                                        maxY = r.y1 + r.radie;
        // Touching the edge is allowed. The box comes from coordinates alone, so half the line
        // width may still reach outside.
        if (minX < x0 || maxX > x0 + W || minY < y0 || maxY > y0 + W)
            return "(" + std::to_string(minX) + ", " + std::to_string(minY) + ") - (" + std::to_string(maxX) + ", " +
                   std::to_string(maxY) + ")";
    }
    return std::nullopt;
}

TEST_F(Bråk, Nr5FRadAvRutorDeMarkeradeFörst) {
    // Cleared first, so that the 11 checked below must have been set by the drawing itself.
    Plats(1).SkärmFaktor = 0;
    Rita(5, "f", QString::fromUtf8("4£3£2"));
    EXPECT_EQ(FylldaRutor(9000, 4, 1), (Rutor{{1, 1}, {2, 1}, {3, 1}}));
    // Four squares in a row take two horizontal lines and five vertical ones.
    EXPECT_EQ(Rutnätslinjer(), 2 + 5);
    EXPECT_EQ(Fyllningar(yta), (std::set<Fyllning>{Fyllning::DiagonalKors}));
    EXPECT_EQ(Plats(1).SkärmFaktor, 11);
    // The case decides the row: 7 squares whatever field 1 says.
    Rita(5, "f", QString::fromUtf8("9£1£3"), 1400);
    EXPECT_EQ(FylldaRutor(1400, 7, 1), (Rutor{{1, 1}}));
    EXPECT_EQ(Fyllningar(yta), (std::set<Fyllning>{Fyllning::Hel}));
    // Width 1400 gives solid squares and 1500 cross-hatched ones, so the two calls enclose the
    // width where the style changes.
    Rita(5, "f", QString::fromUtf8("5£2£1"), 1500);
    EXPECT_EQ(Fyllningar(yta), (std::set<Fyllning>{Fyllning::DiagonalKors}));
}

TEST_F(Bråk, Nr25fFyllerRadVisEllerKolumnVis) {
    Rita(25, "f", QString::fromUtf8("10£5£35£1£1"));
    Rutor väntat;
    for (int y = 1; y <= 3; ++y)
        for (int x = 1; x <= 10; ++x) väntat.emplace_back(x, y);
    // Three full rows of ten hold 30 of the 35 squares; the last five start row 4.
    for (int x = 1; x <= 5; ++x) väntat.emplace_back(x, 4);
    EXPECT_EQ(FylldaRutor(9000, 10, 5), väntat);
    EXPECT_EQ(Fyllningar(yta), (std::set<Fyllning>{Fyllning::DiagonalKors}));

    Rita(25, "f", QString::fromUtf8("5£2£5£4£2"), 1400);
    // Five squares in columns of two: columns 1 and 2 take four, and the fifth lands at the top of
    // column 3.
    EXPECT_EQ(FylldaRutor(1400, 5, 2), (Rutor{{1, 1}, {1, 2}, {2, 1}, {2, 2}, {3, 1}}));
    EXPECT_EQ(Fyllningar(yta), (std::set<Fyllning>{Fyllning::Hel}));
}

TEST_F(Bråk, Nr12KvadratenOchDessTvåRektanglar) {
    Rita(12, "f", QString::fromUtf8("3£7£5£11"));
    // 7 columns and 11 rows: four frame lines, 6 inner column lines and 10 inner row lines.
    EXPECT_EQ(yta.Logg().size(), 4u + 6u + 10u);
    EXPECT_TRUE(yta.Texter().isEmpty());
    Rita(12, "s", QString::fromUtf8("3£7£5£11"));
    EXPECT_EQ(yta.Texter(), (QStringList{QStringLiteral("3/7"), QStringLiteral("5/11")}));
    // The top 5 rows and the left 3 columns, hatched each its own way.
    const double X1 = 900, cw = std::nearbyint(7200.0 / 7), ch = std::nearbyint(7200.0 / 11);
    // The cells are rounded to whole twips before they are multiplied: cw = 1029 and ch = 655. The
    // sides therefore become 7203 and 7205, not 7200, and the expected corners must be built from
    // the rounded cells.
    std::vector<std::pair<Fyllning, std::array<double, 4>>> rutor;
    for (const Ritning& r : yta.Logg())
        if (r.form == Linjeform::Ruta) rutor.push_back({r.läge.fyllning, {r.x1, r.y1, r.x2, r.y2}});
    // Must stop the test on failure, since the lines below index both elements.
    ASSERT_EQ(rutor.size(), 2u);
    EXPECT_EQ(rutor[0].first, Fyllning::UppåtDiagonal);
    EXPECT_EQ(rutor[0].second, (std::array<double, 4>{X1, X1, X1 + 7 * cw, X1 + 5 * ch}));
    EXPECT_EQ(rutor[1].first, Fyllning::NedåtDiagonal);
    EXPECT_EQ(rutor[1].second, (std::array<double, 4>{X1, X1, X1 + 3 * cw, X1 + 11 * ch}));
}

TEST_F(Bråk, Nr15FRutadKvadratOchPositionenTillbaka) {
    Rita(15, "f", QString());   // exercise 15 itself has no figure route
    EXPECT_TRUE(yta.Logg().empty());
    // Two different non-zero values, so that neither a reset to the origin nor swapped coordinates
    // can pass as a restored position.
    yta.SetCurrentX(1234);
    yta.SetCurrentY(567);
    Generatorn().Nr15F(1, QString::fromUtf8("4£3"), 9000);
    EXPECT_EQ(yta.CurrentX(), 1234.0f);
    EXPECT_EQ(yta.CurrentY(), 567.0f);
    int linjer = 0;
    for (const Ritning& r : yta.Logg()) linjer += r.slag == Ritslag::Linje && r.form == Linjeform::Linje;
    EXPECT_EQ(linjer, (3 + 1) + (4 + 1));
    EXPECT_TRUE(yta.Texter().isEmpty());
}

TEST_F(Bråk, Nr29fPizzornaInnanförRutan) {
    constexpr double x0 = 1350, y0 = 2500, W = 2700;
    for (int a = 1; a <= 5; ++a)
        for (int n = 2; n <= 8; ++n)
            for (int t = 1; t < n; ++t) {
                yta.SetDrawWidth(7);
                // The offsets separate rounding from truncation: 2499.8 must become 2500, where
                // cutting off the decimals would give 2499.
                Rita(29, "f", Txt(a, "£", n, "£", t), static_cast<float>(W), x0 + 0.3, y0 - 0.2);
                int cirklar = 0, linjer = 0;
                for (const Ritning& r : yta.Logg()) {
                    cirklar += r.slag == Ritslag::Cirkel;
                    linjer += r.slag == Ritslag::Linje;
                    ASSERT_EQ(r.läge.linjebredd, Linjebredd(W, 2));
                }
                // One full circle per whole pizza, plus the arc of the partly eaten one.
                ASSERT_EQ(cirklar, a + 1);
                // The n - t slices left are bounded by one more radius than there are slices: 8
                // slices with 3 missing leave 5, drawn with 6 lines.
                ASSERT_EQ(linjer, n - t + 1);
                if (auto fel = UtanförRutan(yta, x0, y0, W)) ADD_FAILURE() << a << " " << n << " " << t << ": " << *fel;
                // The position back, rounded to whole twips, and the thin line.
                ASSERT_EQ(yta.CurrentX(), 1350.0f);
                ASSERT_EQ(yta.CurrentY(), 2500.0f);
                ASSERT_EQ(yta.DrawWidth(), Linjebredd(W, 1));
            }
}

TEST_F(Bråk, Nr29fÅttondelarUtanTre) {
    Rita(29, "f", QString::fromUtf8("3£8£3"));
    // a = 3: four pizzas of radius W/5, the extra one at the bottom right.
    const auto& logg = yta.Logg();
    ASSERT_EQ(logg.size(), 4u + 6u);
    // The three whole pizzas come first in the log, then the arc at index 3, and its slice lines
    // from index 4.
    const Ritning& båge = logg[3];
    EXPECT_EQ(båge.slag, Ritslag::Cirkel);
    EXPECT_EQ(båge.x1, 6750);
    EXPECT_EQ(båge.y1, 6750);
    EXPECT_EQ(båge.radie, 1800);
    ASSERT_TRUE(båge.start && båge.slut);
    EXPECT_EQ(*båge.start, 0.0);
    // Five of eight slices remain, so the arc ends at 5/8 of a turn, 5π/4.
    EXPECT_NEAR(*båge.slut, 5 * std::numbers::pi / 4, 1e-12);
    for (int j = 0; j <= 5; ++j) {
        const Ritning& l = logg[4 + static_cast<std::size_t>(j)];
        const double v = j * std::numbers::pi / 4;
        EXPECT_EQ(l.x1, 6750);
        EXPECT_EQ(l.y1, 6750);
        EXPECT_NEAR(l.x2, 6750 + 1800 * std::cos(v), 1e-6) << j;
        EXPECT_NEAR(l.y2, 6750 - 1800 * std::sin(v), 1e-6) << j;   // y grows downwards
    }
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(logg[static_cast<std::size_t>(i)].start.has_value());
}

TEST_F(Bråk, FigurdataSomIngenUppgiftSkriverRitarIngenting) {
    // Among the cases are zero columns or rows, zero or six wholes, all slices missing and an
    // empty string.
    for (const auto& [typ, bild, data] : std::vector<std::tuple<int, const char*, const char*>>{
             {5, "f", "0£1£9"},   {12, "f", "3£0£5£7"}, {12, "s", "3£7£5£0"}, {25, "f", "0£5£3£9£1"},
             {25, "f", "5£0£3£7£2"}, {29, "f", "0£4£1"}, {29, "f", "6£4£1"}, {29, "f", "3£4£4"}, {29, "f", "3£0£0"},
             {29, "f", ""}}) {
        // An unchanged 3 afterwards shows that rejected data leaves the line width alone, whereas
        // a drawn pizza figure sets it.
        yta.SetDrawWidth(3);
        ASSERT_NO_THROW(Rita(typ, bild, QString::fromUtf8(data))) << typ << " " << data;
        EXPECT_TRUE(yta.Logg().empty()) << typ << " " << data;
        EXPECT_EQ(yta.DrawWidth(), 3) << typ << " " << data;
    }
    yta.TömLogg();
    ASSERT_NO_THROW(Generatorn().Nr15F(1, QString::fromUtf8("0£3"), 9000));
    EXPECT_TRUE(yta.Logg().empty());
}

TEST_F(Bråk, VarjeFigurMedBläcketIRutan) {
    constexpr double x0 = 1350, y0 = 2500, W = 2700;
    for (int frö = 1; frö <= 60; ++frö)
        for (const auto& [typ, bild] : std::vector<std::pair<int, const char*>>{{5, "f"}, {12, "f"}, {12, "s"},
                                                                               {25, "f"}, {29, "f"}}) {
            const Uppgiftsplats& p = GenereraMedFrö(typ, frö);
            Rita(typ, bild, *bild == 's' ? p.FigurParameterSvar : p.FigurParameter, static_cast<float>(W), x0, y0);
            // An empty log would pass both ink checks below without testing anything.
            ASSERT_FALSE(yta.Logg().empty());
            if (auto fel = FigurbläckFel(yta.Logg(), x0, y0, W)) ADD_FAILURE() << typ << bild << ": " << *fel;
            // The grids, the square and the pizzas keep their lines in the square itself.
            for (const Ritning& r : yta.Logg())
                if (r.slag == Ritslag::Linje) {
                    ASSERT_TRUE(std::min(r.x1, r.x2) >= x0 && std::max(r.x1, r.x2) <= x0 + W &&
                                std::min(r.y1, r.y2) >= y0 && std::max(r.y1, r.y2) <= y0 + W)
                        << typ << bild;
                }
            EXPECT_EQ(yta.CurrentX(), x0) << typ << bild;
            EXPECT_EQ(yta.CurrentY(), y0) << typ << bild;
        }
}

}  // namespace
}  // namespace zok::test
