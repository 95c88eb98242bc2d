#include "figures/utgeometri.h"

#include "core/fel.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zok {
namespace {

// With the fixed metrics of the recording surface a character is
// size x 10 twips wide and a line size x 23 twips high.
class Geometrifigur : public ::testing::Test {
protected:
    InspelningsYta yta;
    MedUt ut{yta};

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
    // Every line and box lies within the figure square of side w at (x0, y0).
    void InomKvadraten(double x0, double y0, double w) const {
        for (const Ritning& d : yta.Logg()) {
            if (d.slag != Ritslag::Linje) continue;
            for (double x : {d.x1, d.x2}) EXPECT_TRUE(x >= x0 && x <= x0 + w) << "x " << x;
            for (double y : {d.y1, d.y2}) EXPECT_TRUE(y >= y0 && y <= y0 + w) << "y " << y;
        }
    }
};

TEST_F(Geometrifigur, RutnätTioGångerTio) {
    SättLäge(0, 0);
    UTGeometri().Rutnät(9000, 10, 10);
    const auto linjer = Av(Ritslag::Linje);
    ASSERT_EQ(linjer.size(), 22u);
    for (int i = 0; i <= 10; ++i) {
        const Ritning& v = linjer[static_cast<std::size_t>(i)];  // horizontal lines first
        EXPECT_DOUBLE_EQ(v.x1, 450);
        EXPECT_DOUBLE_EQ(v.x2, 8550);
        EXPECT_DOUBLE_EQ(v.y1, 450 + 810 * i);
        EXPECT_DOUBLE_EQ(v.y2, v.y1);
        const Ritning& l = linjer[static_cast<std::size_t>(11 + i)];
        EXPECT_DOUBLE_EQ(l.x1, 450 + 810 * i);
        EXPECT_DOUBLE_EQ(l.y1, 450);
        EXPECT_DOUBLE_EQ(l.y2, 8550);
    }
    // The line width max(4, round(2 * 9000 / 2250)) and Arial at 9000 / 300.
    EXPECT_EQ(linjer.front().läge.linjebredd, 8);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(yta.FontSize(), 30);
}

TEST_F(Geometrifigur, RutnätCentrerasLängsDenKortareLedden) {
    SättLäge(0, 0);
    UTGeometri().Rutnät(9000, 3, 7);  // narrowed about the middle
    auto linjer = Av(Ritslag::Linje);
    ASSERT_EQ(linjer.size(), 12u);
    EXPECT_DOUBLE_EQ(linjer[0].x1, 2764);
    EXPECT_DOUBLE_EQ(linjer[0].x2, 6236);
    EXPECT_DOUBLE_EQ(linjer[0].y1, 450);
    EXPECT_NEAR(linjer[1].y1, 450 + 8100.0 / 7, 0.01);
    EXPECT_DOUBLE_EQ(linjer[7].y1, 8550);
    EXPECT_NEAR(linjer.back().x1, 6235.43, 0.01);  // within a twip of the ends of the rows
    EXPECT_DOUBLE_EQ(linjer.back().y2, 8550);

    yta.TömLogg();
    UTGeometri().Rutnät(9000, 8, 1);  // flattened about the middle
    linjer = Av(Ritslag::Linje);
    ASSERT_EQ(linjer.size(), 11u);
    EXPECT_DOUBLE_EQ(linjer[0].y1, 3994);
    EXPECT_DOUBLE_EQ(linjer[1].y1, 3994 + 1012.5);
    EXPECT_DOUBLE_EQ(linjer[2].y2, 5006);
    EXPECT_DOUBLE_EQ(linjer[3].x1, 450 + 1012.5);
}

TEST_F(Geometrifigur, RutnätetsKanttexterStårÖverKantlinjernasMitt) {
    SättLäge(0, 0);
    const QString t = QStringLiteral(" 1 m ");
    UTGeometri().Rutnät(9000, 10, 10, t, t, t, t);
    const auto texter = Av(Ritslag::Text);
    ASSERT_EQ(texter.size(), 4u);
    // 5 characters at 30 points: 1500 wide, 690 high.
    const double mitt[4][2] = {{4500, 450}, {8550, 4500}, {4500, 8550}, {450, 4500}};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(texter[i].x1, mitt[i][0] - 750) << i;
        EXPECT_DOUBLE_EQ(texter[i].y1, mitt[i][1] - 345) << i;
        EXPECT_FALSE(texter[i].läge.genomskinligText) << i;
    }
    // The background of each text hides the line beneath it.
    EXPECT_EQ(Av(Ritslag::Linje, Linjeform::FylldRuta).size(), 4u);
    EXPECT_TRUE(yta.FontTransparent());
}

// Low on the projector's page (down to 20,000 twips) the grid's top and
// bottom edge add up past 32,767: the side texts still stand at the middle
// of their sides, 13,350 and 19,650 apart by 0.05 and 0.95 of the width.
TEST_F(Geometrifigur, RutnätetsKanttexterLångtNerPåSidan) {
    SättLäge(0, 13000);
    const QString t = QStringLiteral(" 1 m ");
    ASSERT_NO_THROW(UTGeometri().Rutnät(7000, 10, 10, t, t, t, t));
    const auto texter = Av(Ritslag::Text);
    ASSERT_EQ(texter.size(), 4u);
    const double storlek = 7000 / 300.0, höjd = 23 * storlek, bredd = 5 * 10 * storlek;
    EXPECT_NEAR(texter[1].y1 + höjd / 2, 16500, 1) << "höger";
    EXPECT_NEAR(texter[3].y1 + höjd / 2, 16500, 1) << "vänster";
    EXPECT_NEAR(texter[0].x1 + bredd / 2, 3500, 1) << "uppe";
}

TEST_F(Geometrifigur, RutnätLämnarLägetSomDetVar) {
    SättLäge(1350.4, 2500.6);
    UTGeometri().Rutnät(2700, 5, 2, QStringLiteral("x"));
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1350);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 2501);
    InomKvadraten(1350, 2501, 2700);
}

TEST_F(Geometrifigur, FyllRutaTräffarRutnätetsRuta) {
    yta.SetDrawWidth(3);
    SättLäge(1000, 2000);
    UTGeometri().FyllRutaIRutnät(9000, 10, 10, 1, 1, 7);
    UTGeometri().FyllRutaIRutnät(9000, 5, 10, 1, 1, 0);   // a tall grid: columns centred
    UTGeometri().FyllRutaIRutnät(9000, 8, 1, 8, 1, 7);    // a wide grid: the row centred
    const auto rutor = Av(Ritslag::Linje, Linjeform::Ruta);
    ASSERT_EQ(rutor.size(), 3u);
    EXPECT_DOUBLE_EQ(rutor[0].x1, 1450);
    EXPECT_DOUBLE_EQ(rutor[0].x2, 2260);
    EXPECT_DOUBLE_EQ(rutor[0].y1, 2450);
    EXPECT_DOUBLE_EQ(rutor[0].y2, 3260);
    EXPECT_EQ(rutor[0].läge.fyllning, Fyllning::DiagonalKors);
    EXPECT_EQ(rutor[0].färg, QBColor(0));
    EXPECT_EQ(rutor[0].läge.linjebredd, 3);

    EXPECT_DOUBLE_EQ(rutor[1].x1, 1450 + 2025);
    EXPECT_EQ(rutor[1].läge.fyllning, Fyllning::Hel);

    EXPECT_DOUBLE_EQ(rutor[2].y1, 2000 + 3994);
    EXPECT_DOUBLE_EQ(rutor[2].y2, 2000 + 3994 + 1012.5);
    EXPECT_DOUBLE_EQ(rutor[2].x2, 1000 + 8550);

    EXPECT_EQ(yta.FillStyle(), Fyllning::Ingen);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1000);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 2000);
}

TEST_F(Geometrifigur, FyllRutaFallerPåRutnätetsLinjer) {
    // Every corner of every filled square of a 5 x 4 grid lies on a grid line.
    SättLäge(300, 700);
    UTGeometri().Rutnät(2700, 5, 4);
    const auto linjer = Av(Ritslag::Linje);
    std::vector<double> xs, ys;
    for (const Ritning& l : linjer) (l.y1 == l.y2 ? ys : xs).push_back(l.y1 == l.y2 ? l.y1 : l.x1);
    yta.TömLogg();
    for (int x = 1; x <= 5; ++x)
        for (int y = 1; y <= 4; ++y) UTGeometri().FyllRutaIRutnät(2700, 5, 4, x, y, 0);
    const auto närmast = [](const std::vector<double>& v, double a) {
        double bäst = 1e9;
        for (double b : v) bäst = std::min(bäst, std::abs(a - b));
        return bäst;
    };
    for (const Ritning& r : Av(Ritslag::Linje, Linjeform::Ruta)) {
        EXPECT_LT(närmast(xs, r.x1), 0.01);
        EXPECT_LT(närmast(xs, r.x2), 0.01);
        EXPECT_LT(närmast(ys, r.y1), 0.01);
        EXPECT_LT(närmast(ys, r.y2), 0.01);
    }
    InomKvadraten(300, 700, 2700);
}

TEST_F(Geometrifigur, RutnätUtanRaderDelarMedNoll) {
    SättLäge(0, 0);
    EXPECT_THROW(UTGeometri().Rutnät(9000, 3, 0), DivisionMedNoll);
    EXPECT_THROW(UTGeometri().FyllRutaIRutnät(9000, 0, 0, 1, 1, 0), DivisionMedNoll);
}

TEST_F(Geometrifigur, RutnätKvadratMedTexterOchRektanglar) {
    SättLäge(0, 0);
    UTGeometri().RutnätKvadrat(9000, 7, 2, QStringLiteral("ab"), 0, QStringLiteral("h"), 1,
                               QStringLiteral("n"), 3.5, QStringLiteral("v"), 1,
                               /*R1*/ true, 2, 1, 2, 1, 0, /*R2*/ false, 0, 0, 0, 0, 5);
    const auto linjer = Av(Ritslag::Linje);
    // Frame, 6 column lines, 1 row line, then 4 sides of each rectangle.
    ASSERT_EQ(linjer.size(), 4u + 6u + 1u + 4u + 4u);
    EXPECT_DOUBLE_EQ(linjer[0].x1, 900);
    EXPECT_DOUBLE_EQ(linjer[0].y2, 8100);
    for (int j = 1; j <= 6; ++j) EXPECT_DOUBLE_EQ(linjer[static_cast<std::size_t>(3 + j)].x1, 900 + 1029 * j);
    EXPECT_DOUBLE_EQ(linjer[10].y1, 900 + 3600);

    // Texts at 30 points: 300 twips a character, 690 high.
    const auto texter = Av(Ritslag::Text);
    ASSERT_EQ(texter.size(), 4u);
    EXPECT_DOUBLE_EQ(texter[0].x1, 900 - 300);            // centred on the left corner
    EXPECT_NEAR(texter[0].y1, 900 - 1.1 * 690, 0.01);
    EXPECT_NEAR(texter[1].x1, 8100 + 45, 0.01);
    EXPECT_DOUBLE_EQ(texter[1].y1, 900 + 3600 - 345);
    EXPECT_NEAR(texter[2].x1, 900 + 1029 * 3.5 - 150, 0.01);
    EXPECT_NEAR(texter[2].y1, 8100 + 0.005 * 690, 0.01);
    EXPECT_DOUBLE_EQ(texter[3].x1, 900 - 45 - 300);         // right-aligned 45 twips left of the frame

    // Rectangle 1 covers cell (2, 1) and, framed without a pattern, is filled solid;
    // rectangle 2 has a pattern and no coordinates: the square just outside the top left.
    const auto rutor = Av(Ritslag::Linje, Linjeform::Ruta);
    ASSERT_EQ(rutor.size(), 2u);
    EXPECT_DOUBLE_EQ(rutor[0].x1, 900 + 1029);
    EXPECT_DOUBLE_EQ(rutor[0].x2, 900 + 2058);
    EXPECT_DOUBLE_EQ(rutor[0].y1, 900);
    EXPECT_DOUBLE_EQ(rutor[0].y2, 900 + 3600);
    EXPECT_EQ(rutor[0].läge.fyllning, Fyllning::Hel);
    EXPECT_DOUBLE_EQ(rutor[1].x1, 900 - 1029);
    EXPECT_DOUBLE_EQ(rutor[1].x2, 900);
    EXPECT_DOUBLE_EQ(rutor[1].y1, 900 - 3600);
    EXPECT_EQ(rutor[1].läge.fyllning, Fyllning::NedåtDiagonal);

    EXPECT_EQ(yta.FillStyle(), Fyllning::Ingen);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 0);
}

TEST_F(Geometrifigur, BråkMultKvadrat) {
    struct Ord { Heltal x, y; QString ord; };
    std::vector<Ord> ord;
    SättOrdskrivare([&ord](Heltal x, Heltal y, const QString& o) { ord.push_back({x, y, o}); });
    SättLäge(0, 0);
    UTGeometri().BråkMultKvadrat(9000, 3, 4, 2, 3, true, true, true);
    SättOrdskrivare({});

    // The outline and the hatched block of 2 x 3 cells (S = 7650, cx = 2550, cy = 1912.5 -> 1912).
    const auto rutor = Av(Ritslag::Linje, Linjeform::Ruta);
    ASSERT_EQ(rutor.size(), 2u);
    EXPECT_DOUBLE_EQ(rutor[0].x2, 8550);
    EXPECT_DOUBLE_EQ(rutor[1].x2, 900 + 2 * 2550);
    EXPECT_DOUBLE_EQ(rutor[1].y2, 900 + 3 * 1912);
    EXPECT_EQ(rutor[1].läge.fyllning, Fyllning::UppåtDiagonal);
    EXPECT_EQ(Av(Ritslag::Linje).size(), 5u + 4u);  // ny + 1 row lines, nx + 1 column lines

    ASSERT_EQ(ord.size(), 3u + 4u + 12u);
    const QString tredjedel = QString::fromUtf8(" ß1÷3¶ ");
    EXPECT_EQ(ord[0].ord, tredjedel);
    EXPECT_EQ(ord[3].ord, QString::fromUtf8(" ß1÷4¶ "));
    EXPECT_EQ(ord[7].ord, QString::fromUtf8(" ß1÷12¶ "));
    // Arial at 1.2 x 24 points: "H" is 288 wide and 662.4 high.
    EXPECT_FLOAT_EQ(yta.FontSize(), 28.8f);
    // The column fractions above the square at 20.16 points ("H" 201.6 wide,
    // 463.68 high), the rows and cells at the full size (four rows leave room).
    EXPECT_EQ(ord[0].x, 2074);   // 1275 + 900 - 100.8
    EXPECT_EQ(ord[0].y, 242);    // 900 - 1.42 x 463.68
    EXPECT_EQ(ord[3].x, CInt(900 - 1.3 * 288));
    EXPECT_EQ(ord[3].y, CInt(0.5 * 1912 + 900 - 331.2));
}

TEST_F(Geometrifigur, BråkMultKvadratSmalFigurMedTypsättaren) {
    SättLäge(0, 0);
    UTGeometri().BråkMultKvadrat(1400, 2, 2, 1, 1, false, false, false);
    EXPECT_FLOAT_EQ(yta.FontSize(), 4);
    // Without a replacement the labels go to the word typesetter.
    EXPECT_NO_THROW(UTGeometri().BråkMultKvadrat(1400, 2, 2, 1, 1, true, false, false));
}

}  // namespace
}  // namespace zok
