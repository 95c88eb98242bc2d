// The coordinate figures on the recording surface: the scale step and the
// window, the worked cases, the overlay of curves, points, lines and
// tangents on the grid that Koordinatsystem draws, ink inside the square,
// the state each method leaves, and the windows and counters that could
// once loop for ever (under a watchdog).

#include "figures/utkoordinatsystem.h"

#include "core/fel.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include "../topics/vakthund.h"
#include "qt_utskrift.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

namespace zok {
namespace {

using Logg = std::vector<Ritning>;

// With the fixed metrics of the recording surface a character is
// size x 10 twips wide and a line size x 23 twips high.
class Koordinatfigur : public ::testing::Test {
protected:
    InspelningsYta yta;
    MedUt ut{yta};
    frmUtKoordinatsystem& k = UtKoordinatsystem();

    void SättLäge(double x, double y) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
    }
    Logg Av(Ritslag slag, const Logg& logg) const {
        Logg r;
        for (const Ritning& d : logg)
            if (d.slag == slag && (slag != Ritslag::Linje || d.form == Linjeform::Linje)) r.push_back(d);
        return r;
    }
    Logg Av(Ritslag slag) const { return Av(slag, yta.Logg()); }
    Logg Ta() {
        Logg l = yta.Logg();
        yta.TömLogg();
        return l;
    }
};

// --- Reading the grid back -----------------------------------------------------------------

// One axis as the recorded grid shows it: the twip places of its grid lines
// and the value of one of them, read from a scale number.
struct Axel {
    std::vector<double> linjer;  // ascending twips
    double steg = 0;             // value per grid step
    int ankare = -1;             // index of a line whose value is known
    double ankarvärde = 0;
    bool uppåt = false;          // values grow towards smaller twips (the y axis)

    double Avstånd() const { return (linjer.back() - linjer.front()) / (linjer.size() - 1.0); }
    double Twips(double v) const {
        const double d = (v - ankarvärde) / steg * Avstånd();
        return linjer[static_cast<std::size_t>(ankare)] + (uppåt ? -d : d);
    }
    double Värde(double t) const {
        const double d = (t - linjer[static_cast<std::size_t>(ankare)]) / Avstånd() * steg;
        return ankarvärde + (uppåt ? -d : d);
    }
    double Min() const { return std::min(Värde(linjer.front()), Värde(linjer.back())); }
    double Max() const { return std::max(Värde(linjer.front()), Värde(linjer.back())); }
};

double LäsTal(const QString& t) {
    bool ok = false;
    const double v = QString(t).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    EXPECT_TRUE(ok) << t.toStdString();
    return v;
}

std::size_t Närmast(const std::vector<double>& v, double a) {
    std::size_t bäst = 0;
    for (std::size_t i = 1; i < v.size(); ++i)
        if (std::abs(v[i] - a) < std::abs(v[bäst] - a)) bäst = i;
    return bäst;
}

// The x and y axes of a coordinate system from its log: grid lines are the
// thin lines across the whole square; a short tick followed by a number
// gives the value of the grid line it stands on.
struct Rutnät {
    Axel x, y;
};

Rutnät LäsRutnät(const Logg& logg, double xL, double yT, double b, double stegX, double stegY) {
    Rutnät r;
    r.x.steg = stegX;
    r.y.steg = stegY;
    r.y.uppåt = true;
    for (const Ritning& d : logg) {
        if (d.slag != Ritslag::Linje || d.form != Linjeform::Linje || d.läge.linjebredd != 1) continue;
        if (d.x1 == d.x2 && d.y1 == yT && d.y2 == yT + b) r.x.linjer.push_back(d.x1);
        if (d.y1 == d.y2 && d.x1 == xL && d.x2 == xL + b) r.y.linjer.push_back(d.y1);
    }
    std::sort(r.x.linjer.begin(), r.x.linjer.end());
    std::sort(r.y.linjer.begin(), r.y.linjer.end());
    EXPECT_GE(r.x.linjer.size(), 2u);
    EXPECT_GE(r.y.linjer.size(), 2u);
    for (std::size_t i = 0; i + 1 < logg.size(); ++i) {
        const Ritning& t = logg[i];
        if (t.slag != Ritslag::Linje || t.form != Linjeform::Linje || t.läge.linjebredd == 1) continue;
        // The number follows its tick (after the background box of an opaque text).
        std::size_t j = i + 1;
        while (j < logg.size() && logg[j].slag == Ritslag::Linje && logg[j].form == Linjeform::FylldRuta) ++j;
        if (j >= logg.size() || logg[j].slag != Ritslag::Text) continue;
        const double längd = std::hypot(t.x2 - t.x1, t.y2 - t.y1);
        // A tick on an edge of the square is cut to its inner half.
        if (std::abs(längd - 0.02 * b) > 1 && std::abs(längd - 0.01 * b) > 1) continue;
        Axel& a = t.x1 == t.x2 ? r.x : r.y;
        const double plats = t.x1 == t.x2 ? t.x1 : t.y1;
        const std::size_t n = Närmast(a.linjer, plats);
        EXPECT_NEAR(a.linjer[n], plats, 1.0) << "tick off the grid";
        const double v = LäsTal(logg[j].text);
        if (a.ankare >= 0) {
            EXPECT_NEAR((v - a.ankarvärde) / (static_cast<double>(n) - a.ankare), a.uppåt ? -a.steg : a.steg,
                        1e-6 * a.steg)
                << "numbers disagree with the step";
        } else {
            a.ankare = static_cast<int>(n);
            a.ankarvärde = v;
        }
    }
    EXPECT_GE(r.x.ankare, 0) << "no x number";
    EXPECT_GE(r.y.ankare, 0) << "no y number";
    return r;
}

struct Fönster {
    const char* namn;
    double n, x1, x2, y1, y2;
    // By hand: step and widened window.
    double sx, xv, xh, sy, yn, yö;
};

const Fönster kFönster[] = {
    {"standard", 12, -6, 6, -6, 6, 1, -6, 6, 1, -6, 6},
    {"-2.5..7.3", 12, -2.5, 7.3, -2.5, 7.3, 1, -3, 8, 1, -3, 8},
    {"BMI", 12, 150, 210, 40, 130, 5, 150, 210, 10, 40, 130},
    {"integral", 7, -1, 6, -1, 6, 1, -1, 6, 1, -1, 6},
    {"-12..3", 20, -12, 3, -12, 3, 1, -12, 3, 1, -12, 3},
    {"grafverktyget", 14, -6, 6, -5, 22, 1, -6, 6, 2, -6, 22},
};

// --- Scale step and window -----------------------------------------------------------------

TEST(SkalSteg, ExempelOchGränser) {
    struct Fall {
        double lo, hi, n, steg;
    };
    const Fall fall[] = {
        {-6, 6, 12, 1}, {-6, 6, 10, 1},  {-6, 6, 8, 2},    {-6, 6, 4, 5},     {-6, 6, 1, 10},
        {0, 100, 12, 10}, {0, 1, 12, 0.1f}, {-2.5, 7.3, 12, 1}, {6, 16, 16, 0.5}, {-25, -1, 16, 2},
        {150, 210, 12, 5}, {40, 130, 12, 10}, {7.3, -2.5, 12, 1},  // reversed: the same step
        {3, 3, 12, 0}, {0, 0, 12, 0}, {-6, 6, 0, 0},
        // The mantissa's bounds belong to the step above: 2,5 gives 5 (a
        // range of 10 in 4 steps), 1,5 gives 2 and 7,5 gives 10; just
        // below them 2, 1 and 5.
        {0, 10, 4, 5}, {0, 6, 4, 2}, {0, 30, 4, 10}, {0, 9.96, 4, 2}, {0, 5.96, 4, 1},
        {0, 29.96, 4, 5},
    };
    for (const Fall& f : fall) EXPECT_FLOAT_EQ(SkalSteg(f.lo, f.hi, f.n), static_cast<float>(f.steg))
        << f.lo << ".." << f.hi << " in " << f.n;
    EXPECT_FLOAT_EQ(SkalSteg(-3e38, 3e38, 1), 0);  // not finite
}

TEST_F(Koordinatfigur, FönstretVidgasTillHelaSteg) {
    SättLäge(1000, 2000);
    for (const Fönster& f : kFönster) {
        const KoordinatFönster w = BeräknaKoordinatFönster(yta, 9000, f.n, f.x1, f.x2, f.y1, f.y2);
        ASSERT_FALSE(w.Tomt) << f.namn;
        EXPECT_DOUBLE_EQ(w.sx, f.sx) << f.namn;
        EXPECT_DOUBLE_EQ(w.xv, f.xv) << f.namn;
        EXPECT_DOUBLE_EQ(w.xh, f.xh) << f.namn;
        EXPECT_DOUBLE_EQ(w.sy, f.sy) << f.namn;
        EXPECT_DOUBLE_EQ(w.yn, f.yn) << f.namn;
        EXPECT_DOUBLE_EQ(w.yö, f.yö) << f.namn;
        EXPECT_EQ(w.StegX, std::lround((f.xh - f.xv) / f.sx)) << f.namn;
        EXPECT_EQ(w.StegY, std::lround((f.yö - f.yn) / f.sy)) << f.namn;
        EXPECT_NEAR(w.X(f.xv), 1000, 1e-3);
        EXPECT_NEAR(w.X(f.xh), 10000, 1e-3);
        EXPECT_NEAR(w.Y(f.yö), 2000, 1e-3);
        EXPECT_NEAR(w.Y(f.yn), 11000, 1e-3);
    }
    // -2.5..7.3 in 12 steps widens to -3..8 in 11.
    const KoordinatFönster w = BeräknaKoordinatFönster(yta, 9000, 12, -2.5, 7.3, -6, 6);
    EXPECT_EQ(w.StegX, 11);
    // A reversed range is swapped; 30000..30001 ends on the grid.
    const KoordinatFönster r = BeräknaKoordinatFönster(yta, 9000, 12, 6, -6, 30000, 30001);
    EXPECT_FLOAT_EQ(r.xv, -6);
    EXPECT_FLOAT_EQ(r.xh, 6);
    EXPECT_FLOAT_EQ(r.yn, 30000);
    EXPECT_FLOAT_EQ(r.yö, 30001);
    EXPECT_EQ(r.StegY, 10);
    // Empty ranges and no steps give an empty window.
    EXPECT_TRUE(BeräknaKoordinatFönster(yta, 9000, 12, 3, 3, -6, 6).Tomt);
    EXPECT_TRUE(BeräknaKoordinatFönster(yta, 9000, 12, 0, 0, 0, 0).Tomt);
    EXPECT_TRUE(BeräknaKoordinatFönster(yta, 9000, 0, -6, 6, -6, 6).Tomt);
}

// --- Koordinatsystem -----------------------------------------------------------------------

TEST_F(Koordinatfigur, StandardsystemetVid9000) {
    SättLäge(0, 0);
    k.Koordinatsystem(9000);
    const Logg l = Ta();
    const Rutnät r = LäsRutnät(l, 0, 0, 9000, 1, 1);
    EXPECT_EQ(r.x.linjer.size(), 13u);
    EXPECT_EQ(r.y.linjer.size(), 13u);
    // Numbers -4 and 4 on each axis only; "x" below the arrow, "y" right of the top.
    QStringList texter;
    for (const Ritning& d : Av(Ritslag::Text, l)) texter << d.text;
    EXPECT_EQ(texter, (QStringList{"x", "y", "-4", "4", "-4", "4"}));
    const Logg t = Av(Ritslag::Text, l);
    EXPECT_DOUBLE_EQ(t[0].y1, 4500);                   // below the x axis
    EXPECT_DOUBLE_EQ(t[0].x1, 9000 - 1.5 * 350);       // 35 points: 350 wide
    EXPECT_DOUBLE_EQ(t[1].x1, 4500 + 270);             // right of the y axis
    EXPECT_NEAR(t[1].y1, -72, 1e-3);                   // 0.008 b above the top
    EXPECT_FALSE(t[1].läge.genomskinligText);
    // The y numbers are measured at 24 points and printed at 16.
    EXPECT_DOUBLE_EQ(t[5].x1, 4500 + 135);
    EXPECT_DOUBLE_EQ(t[5].y1, 1500 - 0.5 * 24 * 23);
    EXPECT_FLOAT_EQ(t[5].läge.storlek, 16);
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_TRUE(yta.FontTransparent());
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
}

TEST_F(Koordinatfigur, AxelnsBokstavOchEtikett) {
    // y from 0: the x axis is the bottom edge, its letter above it.
    SättLäge(0, 0);
    k.Koordinatsystem(9000, 10, 0, 10, 0, 10, QStringLiteral("f(x)"));
    const Logg t = Av(Ritslag::Text, Ta());
    ASSERT_GE(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(t[0].y1, 9000 - 180 - 35 * 23);
    // The label is printed at 0.8 of the letter size, placed as "y" would be.
    EXPECT_EQ(t[1].text, QStringLiteral("f(x)"));
    EXPECT_FLOAT_EQ(t[1].läge.storlek, 28);
    EXPECT_DOUBLE_EQ(t[1].x1, 0 + 270);
    EXPECT_FLOAT_EQ(yta.FontSize(), 24);  // the size the y numbers are measured at
}

TEST_F(Koordinatfigur, Koordinatsystem3MedFönsterUtanOrigo) {
    SättLäge(200, 200);
    k.Koordinatsystem3(7000, 16, 6, 16, -25, -1);
    const Logg l = Ta();
    const Rutnät r = LäsRutnät(l, 200, 200, 7000, 0.5, 2);
    EXPECT_EQ(r.x.linjer.size(), 21u);   // sx 0.5, 20 steps
    EXPECT_EQ(r.y.linjer.size(), 14u);   // sy 2, -26..0, 13 rows
    EXPECT_NEAR(r.y.Värde(200), 0, 1e-6);
    EXPECT_NEAR(r.y.Värde(7200), -26, 1e-6);
    QStringList texter;
    for (const Ritning& d : Av(Ritslag::Text, l)) texter << d.text;
    // The x axis along the top edge with its letter below; no y axis.
    EXPECT_EQ(texter, (QStringList{"x", "8", "10", "12", "14", "-24", "-16", "-8"}));
    const Logg t = Av(Ritslag::Text, l);
    EXPECT_DOUBLE_EQ(t[0].y1, 200);
    EXPECT_DOUBLE_EQ(t[5].x1, 200);  // y numbers at the left edge

    // The BMI window: sx 5, sy 10, no axis, x numbers above the bottom edge.
    SättLäge(0, 0);
    yta.SetFontSize(5);  // the x numbers are written in the size in force
    k.Koordinatsystem3(4500, 12, 150, 210, 40, 130);
    const Logg b = Ta();
    texter.clear();
    for (const Ritning& d : Av(Ritslag::Text, b)) texter << d.text;
    EXPECT_EQ(texter, (QStringList{"160", "180", "200", "80", "120"}));
    EXPECT_DOUBLE_EQ(Av(Ritslag::Text, b)[0].y1, 4275 + 0.2 * 23 * 5);
    // In a larger size they would pass the bottom edge: they are held inside.
    yta.SetFontSize(10);
    k.Koordinatsystem3(4500, 12, 150, 210, 40, 130);
    EXPECT_DOUBLE_EQ(Av(Ritslag::Text, Ta())[0].y1, 4500 - 230);
    EXPECT_EQ(yta.DrawWidth(), 1);
}

TEST_F(Koordinatfigur, Koordinatsystem2OchRutnät) {
    Layout().Typsnitt = QStringLiteral("Arial");
    SättLäge(0, 0);
    k.Koordinatsystem2(1800);
    const Logg l = Ta();
    const Logg linjer = Av(Ritslag::Linje, l);
    EXPECT_EQ(linjer.size(), 26u + 2u + 4u + 4u);
    const Ritning& axel = linjer[26];
    EXPECT_EQ(axel.läge.linjebredd, 2);  // 4 s = 0.8 is below 2
    const Logg t = Av(Ritslag::Text, l);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_FLOAT_EQ(t[0].läge.storlek, 5);
    EXPECT_TRUE(t[0].läge.fet);
    EXPECT_FLOAT_EQ(t[2].läge.storlek, 4);
    EXPECT_DOUBLE_EQ(t[2].x1, 900 + 2.8 * 150);
    EXPECT_EQ(yta.FontName(), QStringLiteral("Arial"));
    EXPECT_TRUE(yta.FontTransparent());
    EXPECT_FALSE(yta.FontBold());
    ÅterställLayout();

    k.Rutnät(900, 1);
    EXPECT_EQ(Av(Ritslag::Linje).size(), 4u);
}

// --- Overlay on the grid ---------------------------------------------------------------------

double Sinus(double A, double B, double C, double x) { return A * std::sin(B * x) + C; }

TEST_F(Koordinatfigur, AlltHamnarDärRutnätetSätterVärdena) {
    constexpr double b = 6000, xL = 700, yT = 900;
    for (const Fönster& f : kFönster) {
        SCOPED_TRACE(f.namn);
        SättLäge(xL, yT);
        k.Koordinatsystem(b, f.n, f.x1, f.x2, f.y1, f.y2);
        const Rutnät r = LäsRutnät(Ta(), xL, yT, b, f.sx, f.sy);
        if (r.x.ankare < 0 || r.y.ankare < 0) continue;
        EXPECT_NEAR(r.x.Min(), f.xv, 1e-9);
        EXPECT_NEAR(r.x.Max(), f.xh, 1e-9);
        EXPECT_NEAR(r.y.Min(), f.yn, 1e-9);
        EXPECT_NEAR(r.y.Max(), f.yö, 1e-9);
        const double xmin = f.xv, xmax = f.xh, ymin = f.yn, ymax = f.yö;
        const double mx = (xmin + xmax) / 2, my = (ymin + ymax) / 2;

        // A sine wave across the window: every segment end on the curve.
        const double A = (ymax - ymin) / 3, B = 4 * 3.14159265358979 / (xmax - xmin), C = my;
        k.FunktionsKurva(QStringLiteral("S"), b, A, B, C, 0, 0, 0, f.n, f.x1, f.x2, f.y1, f.y2);
        Logg kurva = Av(Ritslag::Linje, Ta());
        EXPECT_GT(kurva.size(), 100u);
        const auto påKurvan = [&](double X, double Y, auto y) {
            EXPECT_NEAR(Y, r.y.Twips(y(r.x.Värde(X))), 1.0) << "at x " << r.x.Värde(X);
        };
        for (const Ritning& d : kurva) {
            påKurvan(d.x1, d.y1, [&](double x) { return Sinus(A, B, C, x); });
            påKurvan(d.x2, d.y2, [&](double x) { return Sinus(A, B, C, x); });
        }

        // The tangent at the middle, and a horizontal tangent at a top of the wave.
        const double t0 = mx + 0.1 * (xmax - xmin);
        k.Tangent(t0, QStringLiteral("S"), b, A, B, C, 0, 0, 0, f.n, f.x1, f.x2, f.y1, f.y2);
        const double kk = A * B * std::cos(B * t0), m = Sinus(A, B, C, t0) - kk * t0;
        const Logg tangent = Av(Ritslag::Linje, Ta());
        EXPECT_FALSE(tangent.empty());
        for (const Ritning& d : tangent) {
            påKurvan(d.x1, d.y1, [&](double x) { return kk * x + m; });
            påKurvan(d.x2, d.y2, [&](double x) { return kk * x + m; });
        }
        // y = (x - mx)^2 + my: the tangent at the vertex is horizontal.
        k.Tangent(mx, QStringLiteral("A"), b, 1, -2 * mx, my + mx * mx, 0, 0, 0, f.n, f.x1, f.x2, f.y1, f.y2);
        const Logg vågrät = Av(Ritslag::Linje, Ta());
        ASSERT_EQ(vågrät.size(), 1u);
        EXPECT_NEAR(vågrät[0].y1, r.y.Twips(my), 1.0);
        EXPECT_DOUBLE_EQ(vågrät[0].x1, xL);
        EXPECT_DOUBLE_EQ(vågrät[0].x2, xL + b);

        // "l" and horizontal "L" lines.
        k.FunktionsKurva(QStringLiteral("l"), b, mx, 0, 0, 0, 0, 0, f.n, f.x1, f.x2, f.y1, f.y2);
        k.FunktionsKurva(QStringLiteral("L"), b, 0, my, 0, 0, 0, 0, f.n, f.x1, f.x2, f.y1, f.y2);
        const Logg linjer = Av(Ritslag::Linje, Ta());
        ASSERT_EQ(linjer.size(), 2u);
        EXPECT_NEAR(linjer[0].x1, r.x.Twips(mx), 1.0);
        EXPECT_NEAR(linjer[1].y1, r.y.Twips(my), 1.0);

        // Points, the corners included: the centre of each cross.
        for (const auto& [px, py] : {std::pair{mx, my}, std::pair{xmin, ymin}, std::pair{xmax, ymax},
                                     std::pair{xmin, ymax}, std::pair{xmax, ymin}}) {
            k.PunktK(b, px, py, QString(), 0, 0, f.n, f.x1, f.x2, f.y1, f.y2);
            const Logg kryss = Av(Ritslag::Linje, Ta());
            ASSERT_FALSE(kryss.empty()) << px << ", " << py;
            // The first diagonal runs from lower left to upper right through the point.
            const Ritning& d = kryss[0];
            const double X = r.x.Twips(px), Y = r.y.Twips(py);
            const double t = (d.x2 == d.x1) ? 0 : (X - d.x1) / (d.x2 - d.x1);
            EXPECT_NEAR(d.y1 + t * (d.y2 - d.y1), Y, 1.0);
            EXPECT_TRUE(std::abs(d.x1 - X) < 1 || std::abs(d.x2 - X) < 1 || (d.x1 < X && X < d.x2));
        }
        k.PunktK(b, mx, my, QStringLiteral("O"), 0, 0, f.n, f.x1, f.x2, f.y1, f.y2);
        const Logg prick = Av(Ritslag::Cirkel, Ta());
        ASSERT_FALSE(prick.empty());
        EXPECT_NEAR(prick[0].x1, r.x.Twips(mx), 1.0);
        EXPECT_NEAR(prick[0].y1, r.y.Twips(my), 1.0);

        // A segment between two points of the window.
        const double ax = xmin + 0.25 * (xmax - xmin), ay = ymin + 0.7 * (ymax - ymin);
        const double bx = xmin + 0.8 * (xmax - xmin), by = ymin + 0.1 * (ymax - ymin);
        k.LinjeP1P2(b, f.n, f.x1, f.x2, f.y1, f.y2, ax, ay, bx, by);
        const Logg p1p2 = Av(Ritslag::Linje, Ta());
        ASSERT_EQ(p1p2.size(), 1u);
        EXPECT_NEAR(p1p2[0].x1, r.x.Twips(ax), 1.0);
        EXPECT_NEAR(p1p2[0].y1, r.y.Twips(ay), 1.0);
        EXPECT_NEAR(p1p2[0].x2, r.x.Twips(bx), 1.0);
        EXPECT_NEAR(p1p2[0].y2, r.y.Twips(by), 1.0);
    }
}

TEST_F(Koordinatfigur, VärdenISkalaUtanOmräkning) {
    // The overlay also holds where the caller's bounds are not whole steps:
    // the vertex of y = x^2 - 4 and the line y = 3 in the graph tool's window.
    SättLäge(0, 0);
    k.Koordinatsystem(9000, 14, -6, 6, -5, 22);
    const Rutnät r = LäsRutnät(Ta(), 0, 0, 9000, 1, 2);
    k.Tangent(0, QStringLiteral("A"), 9000, 1, 0, -4, 0, 0, 0, 14, -6, 6, -5, 22);
    k.FunktionsKurva(QStringLiteral("L"), 9000, 0, 3, 0, 0, 0, 0, 14, -6, 6, -5, 22);
    const Logg l = Av(Ritslag::Linje, Ta());
    ASSERT_EQ(l.size(), 2u);
    EXPECT_NEAR(r.y.Värde(l[0].y1), -4, 0.001);
    EXPECT_NEAR(r.y.Värde(l[1].y1), 3, 0.001);
    // 1 to 4 steps at +-6: the grid and the curve share the widened window.
    for (double n : {1, 2, 3, 4}) {
        k.Koordinatsystem(9000, n);
        k.FunktionsKurva(QStringLiteral("L"), 9000, 0, 5, 0, 0, 0, 0, n);
        const Logg m = Av(Ritslag::Linje, Ta());
        const double steg = n <= 2 ? 10 : 5;
        const double Y = 9000.0 * (10 - 5) / 20;  // -10..10 either way
        EXPECT_NEAR(m.back().y1, Y, 1.0) << n << " step " << steg;
    }
}

// --- Worked cases ------------------------------------------------------------------------------

TEST_F(Koordinatfigur, LinjeP1P2ExempletOchKlippning) {
    SättLäge(1500, 3000);
    k.LinjeP1P2(4500, 12, -6, 6, -6, 6, 2, 3, -6, 6);
    Logg l = Av(Ritslag::Linje, Ta());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].x1, 4500);
    EXPECT_DOUBLE_EQ(l[0].y1, 4125);
    EXPECT_DOUBLE_EQ(l[0].x2, 1500);  // (-6, 6) is the corner
    EXPECT_DOUBLE_EQ(l[0].y2, 3000);
    // (2, 3) to (2, 9) is cut at the top edge.
    k.LinjeP1P2(4500, 12, -6, 6, -6, 6, 2, 3, 2, 9);
    l = Av(Ritslag::Linje, Ta());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].y2, 3000);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1500);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 3000);
    // Wholly outside: nothing.
    k.LinjeP1P2(4500, 12, -6, 6, -6, 6, 7, 7, 9, 9);
    EXPECT_TRUE(Ta().empty());
}

TEST_F(Koordinatfigur, PunktKMedKoordinaterOchTexter) {
    SättLäge(0, 0);
    k.PunktK(9000, 2, -1.5, QStringLiteral("k"), 1, 1);
    Logg t = Av(Ritslag::Text, Ta());
    ASSERT_EQ(t.size(), 1u);
    EXPECT_EQ(t[0].text, QStringLiteral("(2,0;-1,5)"));
    EXPECT_DOUBLE_EQ(t[0].x1, 6000 - 2400 - 45);  // 10 characters at 24 points: no room to the right
    EXPECT_FALSE(t[0].läge.genomskinligText);
    k.PunktK(9000, 2, 3, QStringLiteral("k"), 0, 0);
    EXPECT_EQ(Av(Ritslag::Text, Ta())[0].text, QStringLiteral("(2,3)"));
    // Near the right edge the text goes left, near the bottom above.
    k.PunktK(9000, 5.6, -5.6, QStringLiteral("A"), 0, 0);
    t = Av(Ritslag::Text, Ta());
    EXPECT_NEAR(t[0].x1, 8700 - 240 - 45, 0.01);
    EXPECT_NEAR(t[0].y1, 8700 - 1.2 * 24 * 23, 0.01);
    k.PunktK(9000, 5.5, -5.5, QStringLiteral("A"), 0, 0);  // 375 from the edge: room enough
    EXPECT_DOUBLE_EQ(Av(Ritslag::Text, Ta())[0].x1, 8625 + 24);
    // "X" is a text, not a cross; a hair outside draws nothing.
    k.PunktK(9000, 0, 0, QStringLiteral("X"), 0, 0);
    EXPECT_TRUE(Av(Ritslag::Linje, Ta()).empty());
    k.PunktK(9000, 6.001, 0, QString(), 0, 0);
    EXPECT_TRUE(Ta().empty());
    // "O" at width 3000: radius 30, width 1, filled by circles 29 .. 1.
    k.PunktK(3000, 0, 0, QStringLiteral("O"), 0, 0);
    const Logg c = Av(Ritslag::Cirkel, Ta());
    ASSERT_EQ(c.size(), 30u);
    EXPECT_DOUBLE_EQ(c.front().radie, 30);
    EXPECT_DOUBLE_EQ(c.back().radie, 1);
    EXPECT_EQ(yta.ForeColor(), RGB(0, 0, 0));
    EXPECT_EQ(yta.DrawWidth(), 1);
    // A circle on the edge is cut to the arcs inside the square.
    k.PunktK(9000, 6, 0, QStringLiteral("o"), 0, 0);
    const Logg bågar = Av(Ritslag::Cirkel, Ta());
    ASSERT_EQ(bågar.size(), 1u);
    EXPECT_NEAR(*bågar[0].start, 3.14159265358979 / 2, 1e-6);
    EXPECT_NEAR(*bågar[0].slut, 3 * 3.14159265358979 / 2, 1e-6);
}

TEST_F(Koordinatfigur, KurvansFamiljer) {
    SättLäge(0, 0);
    // The parabola on the default window runs from x = -2.4 to 2.4.
    k.FunktionsKurva(QStringLiteral("A"), 9000, 1, 0, 0);
    Logg l = Av(Ritslag::Linje, Ta());
    ASSERT_EQ(l.size(), 80u);
    EXPECT_EQ(l.front().läge.linjebredd, 2);
    // A restricted domain -2..3: one piece from sample 67 to 150, starting with a point.
    k.FunktionsKurva(QStringLiteral("T"), 9000, 0.1, 0, -1, 0, 0, 0, 12, -6, 6, -6, 6, -2, 3);
    const Logg d = Ta();
    ASSERT_EQ(d.front().slag, Ritslag::Punkt);
    EXPECT_NEAR(d.front().x1, 4500 + 750 * (67 * 0.06 - 6), 1e-2);
    EXPECT_EQ(Av(Ritslag::Linje, d).size(), 150u - 67u);
    // The tangent wave: five pieces, never joined across a pole.
    k.FunktionsKurva(QStringLiteral("t"), 9000, 1, 1, 0, 0, 0, 0, 12, -6, 6, -100, 100);
    l = Av(Ritslag::Linje, Ta());
    for (const Ritning& s : l) {
        const double x1 = (s.x1 - 4500) / 750, x2 = (s.x2 - 4500) / 750;
        EXPECT_GT(std::cos(x1) * std::cos(x2), 0) << x1 << " " << x2;
    }
    // The oval: a circle of radius 2 in two passes, nothing outside it.
    k.FunktionsKurva(QStringLiteral("o"), 9000, 1, 4, 1, 0);
    l = Av(Ritslag::Linje, Ta());
    ASSERT_FALSE(l.empty());
    for (const Ritning& s : l) EXPECT_NEAR(std::hypot(s.x1 - 4500, s.y1 - 4500), 1500, 150);
    // An unknown letter draws nothing.
    k.FunktionsKurva(QStringLiteral("X"), 9000, 1, 1);
    k.FunktionsKurva(QString(), 9000, 1, 1);
    EXPECT_TRUE(Av(Ritslag::Linje, Ta()).empty());
    EXPECT_EQ(yta.DrawWidth(), 1);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 0);
}

TEST_F(Koordinatfigur, TangentensFall) {
    SättLäge(300, 400);
    // y = x^2 at 1: the line y = 2x - 1, between samples inside the square.
    k.Tangent(1, QStringLiteral("A"), 9000, 1, 0, 0);
    const Logg l = Av(Ritslag::Linje, Ta());
    ASSERT_FALSE(l.empty());
    for (const Ritning& s : l) {
        const double x = (s.x1 - 300 - 4500) / 750.0, y = -(s.y1 - 400 - 4500) / 750.0;
        EXPECT_NEAR(y, 2 * x - 1, 0.002);
    }
    EXPECT_FLOAT_EQ(yta.CurrentX(), 300);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 400);
    EXPECT_TRUE(yta.FontTransparent());
    // "L" gives the line itself; no rule, a pole or a negative base give nothing.
    k.Tangent(2, QStringLiteral("L"), 9000, 0.5, 1);
    EXPECT_FALSE(Av(Ritslag::Linje, Ta()).empty());
    k.Tangent(1, QStringLiteral("o"), 9000, 1, 4, 1);
    k.Tangent(0, QStringLiteral("c"), 9000, 1, 1);
    k.Tangent(1, QStringLiteral("E"), 9000, 1, -2, 1);
    k.Tangent(1, QStringLiteral("E"), 9000, 1, 0, 1);
    EXPECT_TRUE(Ta().empty());
}

TEST_F(Koordinatfigur, LodrätLinje) {
    // b = 2850, x = 6: the rounded square of 238 twips is held at the edge.
    SättLäge(0, 0);
    k.LodrätLinje(2850, 6);
    Logg l = Av(Ritslag::Linje, Ta());
    ASSERT_EQ(l.size(), 1u);
    EXPECT_DOUBLE_EQ(l[0].x1, 2850);
    EXPECT_DOUBLE_EQ(l[0].y1, 0);
    EXPECT_DOUBLE_EQ(l[0].y2, 2850);
    EXPECT_EQ(l[0].läge.linjebredd, 2);
    k.LodrätLinje(2850, 2);
    EXPECT_DOUBLE_EQ(Av(Ritslag::Linje, Ta())[0].x1, 1425 + 476);
    k.LodrätLinje(2850, 6.5);
    k.LodrätLinje(2850, -7, 0);
    EXPECT_TRUE(Ta().empty());
    EXPECT_EQ(yta.DrawWidth(), 1);
}

TEST_F(Koordinatfigur, FunktionsKurva4PåRutfönstret) {
    SättLäge(0, 0);
    k.FunktionsKurva4(QStringLiteral("L"), 1200, 1, 0);  // y = x from corner to corner
    const Logg l = Av(Ritslag::Linje, Ta());
    ASSERT_EQ(l.size(), 200u);
    EXPECT_DOUBLE_EQ(l.front().x1, 0);
    EXPECT_DOUBLE_EQ(l.front().y1, 1200);
    EXPECT_DOUBLE_EQ(l.back().x2, 1200);
    EXPECT_DOUBLE_EQ(l.back().y2, 0);
    // y is held within the window, and a jump across it is not joined.
    k.FunktionsKurva4(QStringLiteral("t"), 1200, 1, 1, 0, 0, 0, 0, 7);
    for (const Ritning& s : Av(Ritslag::Linje, Ta())) {
        EXPECT_GE(s.y1, -0.01);
        EXPECT_LE(s.y1, 1200.01);
        EXPECT_LT(std::abs(s.y2 - s.y1), 1200);
    }
}

TEST_F(Koordinatfigur, FunktionsKurva3SkriverFönstret) {
    InspelningsYta fönster;
    k.SättFönsteryta(&fönster);
    k.FunktionsKurva3(QStringLiteral("A"), 9000, 1, 1);
    EXPECT_EQ(fönster.Texter(), (QStringList{" 6 ", "Standard = True", "StegX = ", " 12 ", "StegY = ", " 12 "}));
    fönster.TömLogg();
    k.FunktionsKurva3(QStringLiteral("A"), 9000, 1, 1, 0, 0, 0, 0, 12, -2.5, 7.3, -6, 6);
    EXPECT_EQ(fönster.Texter().mid(2, 2), (QStringList{"xv = ", "-3 "}));
    k.SättFönsteryta(nullptr);
}

TEST_F(Koordinatfigur, Tallinjen) {
    SättLäge(0, 0);
    k.Tallinje(9000, 0, 10, 1, 3, 2, 4.0, QString(), -1.0, QStringLiteral("a"), 10.5, QString(), 11.0,
               QString());
    const Logg l = Ta();
    QStringList tal;
    for (const Ritning& d : Av(Ritslag::Text, l)) tal << d.text;
    EXPECT_EQ(tal, (QStringList{"1", "3", "5", "7", "9"}));
    // Line from 270 to 8730 at 3600; ticks at 450 + i * 783.
    const Logg linjer = Av(Ritslag::Linje, l);
    EXPECT_DOUBLE_EQ(linjer[0].x1, 270);
    EXPECT_DOUBLE_EQ(linjer[0].x2, 8730);
    EXPECT_DOUBLE_EQ(linjer[0].y1, 3600);
    // Arrows at 4 and 10.5 (beyond H, still inside the figure); -1 is below L, 11 outside.
    int pilar = 0;
    for (const Ritning& d : linjer)
        if (d.y1 == 0.32 * 9000 && d.y2 == 0.39 * 9000) {
            ++pilar;
            EXPECT_TRUE(d.x1 == CInt(450 + 4 * 783.0) || d.x1 == CInt(450 + 10.5 * 783.0)) << d.x1;
        }
    EXPECT_EQ(pilar, 2);
    EXPECT_EQ(yta.FontName(), QStringLiteral("times new roman"));
    EXPECT_FLOAT_EQ(yta.FontSize(), 20);
    EXPECT_EQ(yta.DrawWidth(), 1);
    // -5..5 with numbers every 5 from 0.
    k.Tallinje(9000, -5, 5, 1, 0, 5);
    tal.clear();
    for (const Ritning& d : Av(Ritslag::Text, Ta())) tal << d.text;
    EXPECT_EQ(tal, (QStringList{"-5", "0", "5"}));
    // An arrow label is typeset centred over its arrow.
    k.Tallinje(9000, 0, 10, 1, 0, 5, 5.0, QStringLiteral("ab"));
    const Logg t = Av(Ritslag::Text, Ta());
    ASSERT_FALSE(t.empty());
    EXPECT_EQ(t.back().y1, CInt(0.25 * 9000));
}

// Two arrows a third of a unit apart on a narrow line: their fraction labels
// would meet, so the second goes up a row of labels, wholly above the first,
// with its arrow's shaft drawn up to it; the arrows themselves stay where
// they point. Labels far apart stay on the row over the arrows.
TEST_F(Koordinatfigur, TallinjensEtiketterSomMötsStaplas) {
    struct Fall {
        double a, b;
        bool staplas;
    };
    for (const Fall f : {Fall{-5.0 / 6, -7.0 / 6, true}, Fall{-5.0 / 6, -13.0 / 6, false}}) {
        SCOPED_TRACE(f.b);
        SättLäge(0, 0);
        k.Tallinje(2700, -3, 3, 1.0 / 6, -3, 1, f.a, QStringLiteral("-ß5÷6¶"), f.b,
                   f.b < -2 ? QStringLiteral("-2ß1÷6¶") : QStringLiteral("-1ß1÷6¶"));
        const Logg l = Ta();
        // The pieces of the first label are printed before the second arrow.
        std::size_t andraPilen = 0;
        int pilar = 0;
        for (std::size_t i = 0; i < l.size(); ++i)
            if (l[i].slag == Ritslag::Linje && l[i].y1 == CInt(0.32 * 2700) && l[i].y2 == CInt(0.39 * 2700) &&
                ++pilar == 2)
                andraPilen = i;
        ASSERT_EQ(pilar, 2);
        double förstaTopp = 1e9, andraBotten = -1e9, andraTopp = 1e9;
        for (std::size_t i = 0; i < l.size(); ++i) {
            if (l[i].slag != Ritslag::Text || l[i].text.trimmed().isEmpty()) continue;
            if (l[i].y1 > 0.3 * 2700) continue;   // the scale numbers
            yta.SetFontSize(l[i].läge.storlek);
            if (i < andraPilen) {
                förstaTopp = std::min(förstaTopp, l[i].y1);
            } else {
                andraTopp = std::min(andraTopp, l[i].y1);
                andraBotten = std::max(andraBotten, l[i].y1 + yta.TextHeight(l[i].text));
            }
        }
        const double xB = l[andraPilen].x1;
        const bool skaft = std::any_of(l.begin(), l.end(), [&](const Ritning& d) {
            return d.slag == Ritslag::Linje && d.x1 == xB && d.x2 == xB && d.y2 == CInt(0.32 * 2700) &&
                   d.y1 < andraBotten + 20 && d.y1 > andraTopp;
        });
        if (f.staplas) {
            EXPECT_LE(andraBotten, förstaTopp);
            EXPECT_TRUE(skaft);
        } else {
            EXPECT_GT(andraBotten, förstaTopp);
            EXPECT_FALSE(skaft);
        }
    }
}

// A tick that should be 0 is reached in single precision as a hair below
// or above it (10 * 0.01 - 0.1 is about -7e-9; 12 * 0.1 - 1.2 is below 0
// where the multiply and the add are fused); its scale number reads 0,
// never -0.
TEST_F(Koordinatfigur, TallinjensNollaUtanMinustecken) {
    struct Fall {
        double L, H, D, S1, SD;
        QStringList tal;
    };
    const Fall fall[] = {
        {-1.2, 1.2, 0.1, -1, 1, {"-1", "0", "1"}},
        {-1.2, 1.2, 0.2, -1, 1, {"-1", "0", "1"}},
        {-0.1, 0.1, 0.01, 0, 0.05, {"-0,1", "-0,05", "0", "0,05", "0,1"}},   // 10 * 0.01 - 0.1 < 0
        {-0.3, 0.3, 0.01, 0, 0.1, {"-0,3", "-0,2", "-0,1", "0", "0,1", "0,2", "0,3"}},
        {-0.022, 0.002, 0.001, 0, 0.01, {"-0,02", "-0,01", "0"}},
    };
    for (const Fall& f : fall) {
        // The values as the number-line exercises store and read them: singles.
        SättLäge(0, 0);
        k.Tallinje(9000, CSng(f.L), CSng(f.H), CSng(f.D), CSng(f.S1), CSng(f.SD));
        QStringList tal;
        for (const Ritning& d : Av(Ritslag::Text, Ta())) tal << d.text;
        EXPECT_EQ(tal, f.tal) << f.L << ".." << f.H << " / " << f.D;
    }
}

TEST_F(Koordinatfigur, PunktK2OchPunkt) {
    SättLäge(1000, 1000);
    k.PunktK2(2, 3, 9000, QStringLiteral("k"));
    k.PunktK2(2.5, 3, 9000, QStringLiteral("k"));
    k.PunktK2(2, 3, 9000);  // no text: nothing written
    const Logg t = Av(Ritslag::Text, Ta());
    ASSERT_EQ(t.size(), 2u);
    EXPECT_EQ(t[0].text, QStringLiteral("(2,3)"));
    EXPECT_EQ(t[1].text, QStringLiteral("(2,5;3)"));
    EXPECT_TRUE(t[0].läge.fet);
    EXPECT_FALSE(t[0].läge.genomskinligText);
    EXPECT_DOUBLE_EQ(t[0].x1, 1090);
    EXPECT_FALSE(yta.FontBold());
    EXPECT_TRUE(yta.FontTransparent());
    EXPECT_EQ(yta.DrawWidth(), 4);
    // A dot at (S round(x), S y) on the surface; width and position kept.
    yta.SetDrawWidth(3);
    k.Punkt(2.5, 3, 2, 100);
    const Logg p = Av(Ritslag::Punkt, Ta());
    ASSERT_EQ(p.size(), 1u);
    EXPECT_DOUBLE_EQ(p[0].x1, 200);
    EXPECT_DOUBLE_EQ(p[0].y1, 300);
    EXPECT_EQ(p[0].läge.linjebredd, 200);
    EXPECT_EQ(yta.DrawWidth(), 3);
    EXPECT_FLOAT_EQ(yta.CurrentX(), 1000);
}

// --- Squared paper ---------------------------------------------------------------------------

TEST_F(Koordinatfigur, RutbladetsStorlekar) {
    SättLäge(500, 500);
    k.RutBlad(4500, 10, 10);
    EXPECT_EQ(Av(Ritslag::Linje, Ta()).size(), 22u);
    k.SkrivRB(4500, 10, 10, QStringLiteral("7"), 3, 2);
    Logg t = Av(Ritslag::Text, Ta());
    EXPECT_FLOAT_EQ(t[0].läge.storlek, 20);
    EXPECT_DOUBLE_EQ(t[0].x1, 500 + 2.5 * 450 - 100);
    EXPECT_DOUBLE_EQ(t[0].y1, 500 + 450);
    k.IndexRB(4500, 10, 10, 3, 2, 6, QStringLiteral("1"));
    t = Av(Ritslag::Text, Ta());
    EXPECT_FLOAT_EQ(t[0].läge.storlek, 11);
    EXPECT_DOUBLE_EQ(t[0].x1, 500 + 2.5 * 450 - 55);
    EXPECT_DOUBLE_EQ(t[0].y1, 500 + 900 - 11 * 23);
    // "10" shrinks below 0.8 of the square (360 twips): 17 points is 340 wide.
    k.SkrivRB(4500, 10, 10, QStringLiteral("10"), 1, 1);
    EXPECT_FLOAT_EQ(Av(Ritslag::Text, Ta())[0].läge.storlek, 17);
    // 7 by 5: sizes follow the height of 900.
    k.SkrivRB(4500, 7, 5, QStringLiteral("3"), 4, 2);
    k.IndexRB(4500, 7, 5, 4, 3, 9, QStringLiteral("8"));
    t = Av(Ritslag::Text, Ta());
    EXPECT_FLOAT_EQ(t[0].läge.storlek, 41);
    EXPECT_FLOAT_EQ(t[1].läge.storlek, 22);
    EXPECT_DOUBLE_EQ(t[1].x1, 500);  // place 9: the sheet's corner
    EXPECT_FLOAT_EQ(yta.CurrentX(), 500);
    EXPECT_FLOAT_EQ(yta.CurrentY(), 500);
}

TEST_F(Koordinatfigur, LinjeRBOchRamen) {
    SättLäge(0, 0);
    struct Fall {
        double tjock;
        bool skrivare;
        int bredd;
    };
    for (const Fall& f : {Fall{10, false, 5}, Fall{10, true, 15}, Fall{2, false, 2}, Fall{2, true, 6},
                          Fall{0, false, 2}, Fall{1, false, 1}, Fall{1, true, 1}}) {
        Utdata().UtPåSkrivare = f.skrivare;
        k.LinjeRB(4500, 10, 10, 1, 2.95, 4, 2.95, f.tjock);
        const Logg l = Av(Ritslag::Linje, Ta());
        EXPECT_EQ(l[0].läge.linjebredd, f.bredd) << f.tjock << " " << f.skrivare;
        EXPECT_NEAR(l[0].y1, 2.95 * 450, 1e-3);
    }
    Utdata().UtPåSkrivare = false;
    k.RamaInRutaRB(4500, 10, 10, 1, 1);
    Logg l = Av(Ritslag::Linje, Ta());
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[0].läge.linjebredd, 2);
    EXPECT_DOUBLE_EQ(l[0].x1, 45);
    EXPECT_DOUBLE_EQ(l[0].x2, 405);
    k.RamaInRutaRB(900, 10, 10, 1, 1);
    EXPECT_EQ(Av(Ritslag::Linje, Ta())[0].läge.linjebredd, 1);
}

TEST_F(Koordinatfigur, SkalData) {
    InspelningsYta fönster;
    k.SättFönsteryta(&fönster);
    EXPECT_EQ(k.SkalData(-0.26, 0.26, 10), QString());
    const Logg t = Av(Ritslag::Text, fönster.Logg());
    QStringList värden, feta;
    for (std::size_t i = t.size() - 13; i < t.size(); ++i) {
        värden << t[i].text;
        if (t[i].läge.fet) feta << t[i].text;
    }
    EXPECT_EQ(värden, (QStringList{"-0,3", "-0,25", "-0,2", "-0,15", "-0,1", "-0,05", "0", "0,05", "0,1",
                                   "0,15", "0,2", "0,25", "0,3"}));
    EXPECT_EQ(feta, (QStringList{"-0,2", "0,2"}));
    EXPECT_TRUE(fönster.Texter().contains(QStringLiteral("Ny steglängd = ")));
    k.SättFönsteryta(nullptr);
}

// --- Ink inside the square ------------------------------------------------------------------------

// Every line, point and circle lies in the square (edges included, within
// half a twip); texts too, except the y axis label that stands just above
// the top edge.
void InomKvadraten(const Logg& logg, double x0, double y0, double w, bool texter) {
    const double tol = 0.5;
    const auto inne = [&](double x, double y) {
        return x >= x0 - tol && x <= x0 + w + tol && y >= y0 - tol && y <= y0 + w + tol;
    };
    for (const Ritning& d : logg) {
        switch (d.slag) {
        case Ritslag::Linje:
            if (d.form == Linjeform::FylldRuta) break;  // a text's background, with its text
            EXPECT_TRUE(inne(d.x1, d.y1) && inne(d.x2, d.y2))
                << "line " << d.x1 << "," << d.y1 << " - " << d.x2 << "," << d.y2;
            break;
        case Ritslag::Punkt:
            EXPECT_TRUE(inne(d.x1, d.y1)) << "point " << d.x1 << "," << d.y1;
            break;
        case Ritslag::Cirkel: {
            const double a = d.start.value_or(0), e = d.slut.value_or(2 * 3.14159265358979);
            for (int i = 0; i <= 16; ++i) {
                const double v = a + (e - a) * i / 16;
                EXPECT_TRUE(inne(d.x1 + d.radie * std::cos(v), d.y1 - d.radie * std::sin(v)))
                    << "circle at " << d.x1 << "," << d.y1;
            }
            break;
        }
        case Ritslag::Text: {
            if (!texter) break;
            const double bredd = d.text.size() * d.läge.storlek * 10, höjd = d.läge.storlek * 23;
            const bool yEtikett = std::abs(d.y1 - (y0 - 0.008 * w)) < 0.5 || std::abs(d.y1 - (y0 - 0.02 * w)) < 0.5;
            EXPECT_TRUE(inne(d.x1, d.y1) || yEtikett) << d.text.toStdString() << " at " << d.x1 << "," << d.y1;
            EXPECT_TRUE(inne(d.x1 + bredd, d.y1 + höjd))
                << d.text.toStdString() << " at " << d.x1 - x0 << "," << d.y1 - y0 << " to " << d.x1 + bredd - x0 - w
                << "," << d.y1 + höjd - y0 - w << " past the right and bottom edges";
            break;
        }
        default: break;
        }
    }
}

TEST_F(Koordinatfigur, BläckInomKvadraten) {
    std::mt19937 slump(21);
    std::uniform_real_distribution<double> tal(-50, 50), andel(0, 1);
    const QString familjer = QStringLiteral("AaTFLlSsCcteEOoX");
    for (int varv = 0; varv < 300; ++varv) {
        const double b = 900 + std::floor(andel(slump) * 8100);
        const double x0 = 100 + std::floor(andel(slump) * 3000), y0 = 100 + std::floor(andel(slump) * 3000);
        double x1 = tal(slump), x2 = x1 + 0.5 + andel(slump) * 60;
        double y1 = tal(slump), y2 = y1 + 0.5 + andel(slump) * 60;
        const double n = 4 + std::floor(andel(slump) * 20);
        SCOPED_TRACE(testing::Message() << "b " << b << " n " << n << " x " << x1 << ".." << x2 << " y " << y1
                                        << ".." << y2);
        SättLäge(x0, y0);
        const QString sort(familjer[static_cast<qsizetype>(andel(slump) * familjer.size())]);
        const double A = tal(slump) / 10, B = tal(slump) / 10, C = tal(slump), D = tal(slump) / 10;
        k.FunktionsKurva(sort, b, A, B, C, D, 0, 0, n, x1, x2, y1, y2);
        k.FunktionsKurva(sort, b, A, B, C, D, 0, 0, n, x1, x2, y1, y2, x1 - 5, x2 + 5);
        k.FunktionsKurva(QStringLiteral("l"), b, tal(slump), 0, 0, 0, 0, 0, n, x1, x2, y1, y2);
        k.FunktionsKurva(QStringLiteral("L"), b, 0, tal(slump), 0, 0, 0, 0, n, x1, x2, y1, y2);
        k.Tangent(x1 + andel(slump) * (x2 - x1), sort, b, A, B, C, D, 0, 0, n, x1, x2, y1, y2);
        k.LinjeP1P2(b, n, x1, x2, y1, y2, tal(slump), tal(slump), tal(slump), tal(slump));
        for (const char* m : {"", "o", "O", "k"})
            k.PunktK(b, x1 + andel(slump) * (x2 - x1), y1 + andel(slump) * (y2 - y1), QString::fromLatin1(m), 1,
                     0, n, x1, x2, y1, y2, false, true);
        for (double x : {x1, x2})
            for (double y : {y1, y2})
                k.PunktK(b, x, y, QStringLiteral("o"), 0, 0, n, x1, x2, y1, y2);
        k.LodrätLinje(b, tal(slump) / 5);
        k.FunktionsKurva4(sort, b, A, B, C, D, 0, 0, 12);
        k.Koordinatsystem(b, n, x1, x2, y1, y2);
        k.Koordinatsystem3(b, n, x1, x2, y1, y2);
        InomKvadraten(Ta(), x0, y0, b, true);
        EXPECT_DOUBLE_EQ(yta.CurrentX(), x0);
        EXPECT_DOUBLE_EQ(yta.CurrentY(), y0);
    }
}

TEST_F(Koordinatfigur, TexternaInomKvadraten) {
    for (const Fönster& f : kFönster)
        for (double b : {2000.0, 4500.0, 9000.0}) {
            SCOPED_TRACE(testing::Message() << f.namn << " " << b);
            SättLäge(500, 500);
            k.Koordinatsystem(b, f.n, f.x1, f.x2, f.y1, f.y2);
            k.Koordinatsystem3(b, f.n, f.x1, f.x2, f.y1, f.y2);
            InomKvadraten(Ta(), 500, 500, b, true);
        }
    SättLäge(500, 500);
    k.Koordinatsystem2(4500);
    k.RutBlad(4500, 7, 5);
    for (int p = 1; p <= 8; ++p) k.IndexRB(4500, 7, 5, 4, 3, p, QString::number(p));
    k.SkrivRB(4500, 7, 5, QStringLiteral("10"), 3, 2);
    k.Tallinje(4500, -5, 5, 1, 0, 5, 4.0, QStringLiteral("x"));
    InomKvadraten(Ta(), 500, 500, 4500, true);
}

// --- Traps ----------------------------------------------------------------------------------

TEST_F(Koordinatfigur, FällorEndarSnabbt) {
    test::Vakthund vakt("fällorna", std::chrono::seconds(20));
    SättLäge(0, 0);
    // Empty and reversed windows.
    k.Koordinatsystem(9000, 12, 3, 3, -6, 6);
    k.Koordinatsystem(9000, 12, 0, 0, 0, 0);
    k.Koordinatsystem3(9000, 12, 3, 3, 0, 0);
    k.FunktionsKurva(QStringLiteral("A"), 9000, 1, 0, 0, 0, 0, 0, 12, 3, 3, 0, 0);
    k.PunktK(9000, 0, 0, QString(), 0, 0, 12, 3, 3, 0, 0);
    k.LinjeP1P2(9000, 0, -6, 6, -6, 6, 0, 0, 1, 1);
    EXPECT_TRUE(Ta().empty());
    k.Koordinatsystem(9000, 14, 6, -6, 6, -6);
    EXPECT_EQ(LäsRutnät(Ta(), 0, 0, 9000, 1, 1).x.linjer.size(), 13u);
    k.Koordinatsystem(9000, 14, -6, 6, 30000, 30001);
    EXPECT_FALSE(Ta().empty());
    // Non-finite samples: a pole hit exactly, a negative base.
    k.FunktionsKurva(QStringLiteral("c"), 9000, 1, 1);
    k.FunktionsKurva(QStringLiteral("E"), 9000, 1, -2, 1, 0, 0, 0, 12, -6, 6, -6, 6, -3, 3);
    for (const Ritning& d : Ta()) {
        EXPECT_TRUE(std::isfinite(d.x1) && std::isfinite(d.y1) && std::isfinite(d.x2) && std::isfinite(d.y2));
    }
    // Counters and divisions.
    EXPECT_THROW(k.Tallinje(9000, 0, 10, 0, 0, 1), DivisionMedNoll);
    EXPECT_THROW(k.Tallinje(9000, 0, 0, 1, 0, 1), DivisionMedNoll);
    k.Tallinje(9000, 0, 255, 1, 0, 0);   // 255 divisions, numbers only at S1
    QStringList tal;
    for (const Ritning& d : Av(Ritslag::Text, Ta())) tal << d.text;
    EXPECT_EQ(tal, QStringList{"0"});
    EXPECT_THROW(k.Tallinje(9000, 0, 256, 1, 0, 1), Överflöde);
    k.SkrivRB(90, 10, 10, QStringLiteral("12345"), 1, 1);   // squares of 9 twips
    EXPECT_FLOAT_EQ(Av(Ritslag::Text, Ta())[0].läge.storlek, 1);
    k.IndexRB(90, 10, 10, 1, 1, 1, QStringLiteral("1"));
    EXPECT_EQ(k.SkalData(0, 1, 0), QString());
    EXPECT_EQ(k.SkalData(1, 1, 10), QString());
    EXPECT_THROW(k.RutBlad(900, 0, 10), DivisionMedNoll);
    EXPECT_THROW(k.FunktionsKurva4(QStringLiteral("A"), 900, 1, 0, 0, 0, 0, 0, 0), DivisionMedNoll);
}

}  // namespace
}  // namespace zok
