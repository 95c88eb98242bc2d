// Vector arrows, the spreadsheet grid, the mechanics pictures and the logo.
#include "figures/utgeometri.h"
#include "figures/utgeometri_intern.h"

#include "core/falt.h"
#include "core/geometri.h"
#include "core/layoutinstallningar.h"
#include "core/taltext.h"
#include "core/utyta.h"

#include <algorithm>
#include <cmath>

namespace zok {

using namespace geometri_intern;

// Draws an arrow on a grid of 20 by 20 units centred in a square that is BreddIn wide and has its
// corner at the cursor. The foot lies at (xin, yIn) with y counted upwards, hence the minus signs
// on the page's y. TextIn goes just past the tip and NollTextIn beside the foot. With a width of
// 4500 one unit is 225, so length 5 gives a shaft of 1125.
void frmUTGeometri::Vektor(double BreddIn, double xin, double yIn, double VinkelIn, double LängdIn,
                           bool StreckadIn, const QString& TextIn, const QString& NollTextIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX()), y0 = CInt(ut.CurrentY());
    const Heltal W = CInt(BreddIn);
    const double u = W / 20.0;
    const double cx = CInt(x0 + W / 2.0), cy = CInt(y0 + W / 2.0);
    float längd = CSng(LängdIn);
    float grader = CSng(VinkelIn);
    // A negative length points the other way; a length of 0 has no head.
    if (längd < 0) {
        // Turning by 180 degrees keeps Len non-negative, which the head and label distances below
        // build on: length -3 at 20 degrees is drawn as 3 at 200.
        längd = -längd;
        grader += 180;
    }
    const double V = GraderTillRad(grader);
    const double a = W / 50.0;
    const double Len = u * längd;
    const Heltal Fx = CInt(cx + u * CSng(xin)), Fy = CInt(cy - u * CSng(yIn));
    // Half the angle that a spans at distance Len, so the head keeps roughly the same width on
    // long and short arrows. Width 4500 and Len 1125 give a = 90 and fi = atan(0.08)/2, about 0.04
    // radians. The test avoids dividing by zero for an arrow without length.
    const double fi = Len > 0 ? std::atan(a / Len) / 2 : 0.0;
    const double s = Len - a, t = Len + W / 60.0;
    const Heltal Ex = CInt(Fx + Len * std::cos(V)), Ey = CInt(Fy - Len * std::sin(V));
    const Heltal B1x = CInt(Fx + s * std::cos(V - fi)), B1y = CInt(Fy - s * std::sin(V - fi));
    const Heltal B2x = CInt(Fx + s * std::cos(V + fi)), B2y = CInt(Fy - s * std::sin(V + fi));
    // The label sits W/60 beyond the tip, turned by fi to the same side as B2.
    const Heltal Px = CInt(Fx + t * std::cos(V + fi)), Py = CInt(Fy - t * std::sin(V + fi));
    const Heltal Zx = CInt(Fx - (W / 500.0) * std::cos(V)), Zy = CInt(Fy + W / 500.0);

    if (StreckadIn)
        StreckaLinje(Fx, Fy, Ex, Ey, 1);
    else
        ut.Line(Fx, Fy, Ex, Ey);
    if (Len > 0) {
        ut.Line(B1x, B1y, Ex, Ey);
        ut.Line(B2x, B2y, Ex, Ey);
    }
    ut.SetFontName(QStringLiteral("Arial"));
    ut.SetFontSize(W / 800.0);
    // Narrow figures would get tiny text: width 3200 gives size 4, which is raised to 5.
    if (ut.FontSize() < 5) ut.SetFontSize(5);
    Centrera(ut, TextIn, Px, Py);
    ut.Print(TextIn);
    ut.SetCurrentX(Zx);
    ut.SetCurrentY(Zy);
    ut.Print(NollTextIn);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// Differs from Vektor in that the length is first made a whole number of units, the head has a
// fixed opening of 0.025 radians each way, and there is no special case for negative or zero
// length. At length 0 the head strokes shrink to a point at the foot.
void frmUTGeometri::RitaVektor3(double BreddIn, double xin, double yIn, double VinkelIn,
                                double LängdIn, bool StreckadIn, const QString& TextIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Heltal W = CInt(BreddIn);
    const double u = W / 20.0;
    const double Len = CInt(u * CInt(LängdIn));
    const double V = GraderTillRad(VinkelIn);
    // All points from the foot, so that the head sits on the shaft wherever
    // the figure is drawn.
    const Heltal Fx = Plus16(CInt(x0 + W / 2.0), CInt(u * CSng(xin)));
    const Heltal Fy = Minus16(CInt(y0 + W / 2.0), CInt(u * CSng(yIn)));
    const Heltal Ex = CInt(Fx + Len * std::cos(V)), Ey = CInt(Fy - Len * std::sin(V));
    const double r = CInt(0.93 * Len);
    // The head starts at 93 % of the shaft. For Len 1000 that is 930 out and about 23 to either
    // side, so the head grows with the arrow.
    const Heltal B1x = CInt(Fx + r * std::cos(V + 0.025)), B1y = CInt(Fy - r * std::sin(V + 0.025));
    const Heltal B2x = CInt(Fx + r * std::cos(V - 0.025)), B2y = CInt(Fy - r * std::sin(V - 0.025));
    // Must come before TextHeight, since the measured height depends on the font size and decides
    // how far past the tip the label lands.
    ut.SetFontSize(W / 800.0);
    const double t = CInt(ut.TextHeight(QStringLiteral("H")) + Len);
    const Heltal Px = CInt(Fx + t * std::cos(V - 0.025)), Py = CInt(Fy - t * std::sin(V - 0.025));

    // A dashed stroke along the middle of the head.
    StreckaLinje(Ex, Ey, (B1x + B2x) / 2.0, (B1y + B2y) / 2.0, 1);
    if (StreckadIn)
        StreckaLinje(Fx, Fy, Ex, Ey, 1);
    else
        ut.Line(Fx, Fy, Ex, Ey);
    ut.Line(B1x, B1y, Ex, Ey);
    ut.Line(B2x, B2y, Ex, Ey);
    Centrera(ut, TextIn, Px, Py);
    ut.Print(TextIn);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// Keeps fractional lengths and coordinates all the way to the drawing calls, unlike RitaVektor3.
// Angles stay in degrees here because PolärX and PolärY are given degrees; the head opens 4
// degrees each way and starts at 92 % of the length.
void frmUTGeometri::RitaVektor2(double BreddIn, double xin, double yIn, double VinkelIn,
                                double LängdIn, bool StreckadIn, const QString& TextIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    const Heltal W = CInt(BreddIn);
    const double u = W / 20.0;
    const double Len = u * CSng(LängdIn);
    const double Vg = CSng(VinkelIn);
    const double Fx = x0 + W / 2.0 + u * CSng(xin), Fy = y0 + W / 2.0 - u * CSng(yIn);
    const double Ex = PolärX(Vg, Len, Fx, 0), Ey = PolärY(Vg, Len, 0, Fy);
    const double B1x = PolärX(Vg - 4, 0.92 * Len, Fx, 0), B1y = PolärY(Vg - 4, 0.92 * Len, 0, Fy);
    const double B2x = PolärX(Vg + 4, 0.92 * Len, Fx, 0), B2y = PolärY(Vg + 4, 0.92 * Len, 0, Fy);
    const double Px = PolärX(Vg, 1.1 * Len, Fx, 0), Py = PolärY(Vg, 1.1 * Len, 0, Fy);
    if (StreckadIn) {
        StreckaLinje(Fx, Fy, Ex, Ey, 1);
        StreckaLinje(B1x, B1y, Ex, Ey, 1);
        StreckaLinje(B2x, B2y, Ex, Ey, 1);
    } else {
        ut.Line(Fx, Fy, Ex, Ey);
        ut.Line(B1x, B1y, Ex, Ey);
        ut.Line(B2x, B2y, Ex, Ey);
    }
    // Drawn for both styles, so a dashed arrow still ends in a solid head.
    ut.Line(B1x, B1y, Ex, Ey);
    ut.Line(B2x, B2y, Ex, Ey);
    ut.SetFontSize(W / 1000.0);
    // The limit and the replacement differ: width 4500 gives 4.5 and becomes 8, while width 7000
    // gives 7 and is kept.
    if (ut.FontSize() < 6) ut.SetFontSize(8);
    Centrera(ut, TextIn, Px, Py, 0.5, 0.4);
    ut.Print(TextIn);
    // A small cross marks the foot. Its arms are 4 long whatever the figure's width.
    ut.Line(Fx + 4, Fy, Fx - 4, Fy);
    ut.Line(Fx, Fy - 4, Fx, Fy + 4);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// Draws a sheet with a title, lettered columns, numbered rows, an optional marked range and up to
// 20 cell texts. KolBred holds column widths as shares of the space right of the row numbers; 0
// means no column. Positive widths must come first, because the letters go to columns 1 to n,
// where n only counts the positive ones.
void frmUTGeometri::Kalkylblad(double BreddIn, double /*AntalRaderIn*/, const QString& RubrikIn,
                               const std::array<double, 10>& KolBred,
                               const std::array<QString, 20>& Tx, const QString& MarkeraIn) {
    Yta& ut = Ut();
    const Heltal x0 = CInt(ut.CurrentX()), y0 = CInt(ut.CurrentY());
    const Heltal W = CInt(BreddIn);
    const Heltal h = CInt(W / 30.0);
    const Heltal L = CInt(x0 + 0.01 * W), R = CInt(x0 + 0.99 * W);
    const Heltal T = CInt(y0 + 0.05 * W), B = CInt(y0 + 0.99 * W);
    // Width left for columns once the 7 % strip for row numbers is taken off. For W = 4500 it is
    // 4410 - 315 = 4095, so a share of 0.25 makes a column about 1024 wide.
    const Heltal A = CInt((R - L) - 0.07 * W);
    Fält<Heltal, 0, 10> colX;
    // colX[0] is the left edge of the first column and colX[k] the right edge of column k, so
    // column k spans colX[k - 1] to colX[k].
    colX[0] = CInt(L + 0.07 * W);
    int n = 0;
    for (int k = 1; k <= 10; ++k) {
        const float w = CSng(KolBred[static_cast<std::size_t>(k - 1)]);
        colX[k] = CInt(colX[k - 1] + (w > 0 ? static_cast<double>(w * static_cast<float>(A)) : w));
        if (w > 0) ++n;
    }
    // The title takes the first band of height radH and the letters the second, so sheet row r
    // starts at T + (r + 1) * radH. The row offsets further down all follow from this.
    const Heltal radH = CInt(W / 11.0), m = CInt(W / 90.0);
    // The sheet looks cut out of a larger one: the top and row lines run on
    // past the right frame and the column lines below the last row, up to
    // the edge of the figure square.
    const double högerSlut = std::min<double>(R + h, x0 + W);
    const double nedreSlut = std::min<double>(B + h, y0 + W);

    ut.SetDrawWidth(2);
    ut.Line(L, T, högerSlut, T);
    ut.Line(L, T, L, std::min<double>(B + 0.8 * h, y0 + W));
    ut.SetDrawWidth(1);
    ut.Line(R, T, R, B);
    for (int k = 0; k <= 10; ++k) ut.Line(colX[k], T + radH, colX[k], nedreSlut);
    for (int M = 1; M <= 10; ++M) ut.Line(L, T + M * radH, högerSlut, T + M * radH);

    // A digit's value; any other character counts 0.
    const auto siffra = [](const QString& t, int plats) {
        const QString c = TeckenPå(t, plats);
        return (c.size() == 1 && c[0] >= u'0' && c[0] <= u'9') ? c[0].unicode() - u'0' : 0;
    };
    // MarkeraIn is four digits: first column, first row, last column, last row. "1234" gives c1 =
    // 0, r1 = 3, c2 = 3, r2 = 6, which frames A2 to C4. Requiring a first digit of at least 1
    // keeps c1 from going below colX's first index.
    if (!MarkeraIn.isEmpty() && siffra(MarkeraIn, 1) >= 1) {
        const int c1 = siffra(MarkeraIn, 1) - 1, r1 = siffra(MarkeraIn, 2) + 1;
        const int c2 = siffra(MarkeraIn, 3), r2 = siffra(MarkeraIn, 4) + 2;
        ut.SetDrawWidth(2);
        const double xc = colX[c2], yc = T + r2 * radH;
        // The small square of side 2m at the lower right corner of the marked range.
        ut.Line(xc - m, yc - m, xc + m, yc - m);
        ut.Line(xc - m, yc + m, xc + m, yc + m);
        ut.Line(xc + m, yc - m, xc + m, yc + m);
        ut.Line(xc - m, yc + m, xc - m, yc - m);
        const double xl = colX[c1], yt = T + r1 * radH, xr = colX[c2], yb = T + r2 * radH;
        ut.Line(xl, yt, xr, yt);
        ut.Line(xl, yb, xr, yb);
        ut.Line(xr, yt, xr, yb);
        ut.Line(xl, yb, xl, yt);
        ut.SetDrawWidth(1);
    }

    ut.SetFontName(Layout().Typsnitt);
    ut.SetFontSize(6.0 * W / 2250);
    for (int i = 1; i <= 8; ++i) {
        ut.SetCurrentX(L + W / 100.0);
        ut.SetCurrentY(T + (i + 1) * radH);
        PrintTal(ut, i, false);
    }
    ut.SetCurrentX(L);
    ut.SetCurrentY(T);
    ut.Print(RubrikIn);
    for (int i = 1; i <= n; ++i) {
        // The terms add up to 3 % of W left of the column's middle, since printing starts at the
        // cursor.
        ut.SetCurrentX((colX[i] + colX[i - 1]) / 2.0 + 0.07 * W - W / 10.0);
        ut.SetCurrentY(T + radH);
        ut.Print(QString(QChar(64 + i)));
    }
    for (const QString& kod : Tx) {
        if (kod.isEmpty()) continue;
        // Each text carries its cell in its first two characters: "23Sum" writes "Sum" in column
        // 2, row 3. Row 0 would land in the band with the letters.
        const int c = siffra(kod, 1), r = siffra(kod, 2);
        if (c < 1) continue;  // no column to put the text in
        ut.SetCurrentX(colX[c - 1] + 0.02 * W);
        ut.SetCurrentY(T + (r + 1) * radH + 0.01 * W);
        SkrivOpak(ut, kod.mid(2));
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
    ut.SetDrawWidth(1);
}

void frmUTGeometri::LutandePlan(double BreddIn, double, const QString&, bool, bool, bool, bool) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    CirkelTom(CInt(BreddIn), 50, 50, 4);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

namespace {

// The outline points of the mechanics pictures: units about a reference
// point, turned clockwise on the page.
struct Kontur {
    double R0x, R0y, u, V;
    // Goes through polar form so that the turn is a plain subtraction of V, in radians. With u =
    // 45 and V a quarter turn, (10, 0) ends up 450 straight below the reference point. X and Y
    // must use the same angle, or the outline is skewed.
    double X(double x, double y) const {
        const double r = std::hypot(x, y), a = std::atan2(y, x);
        return R0x + u * r * std::cos(a - V);
    }
    double Y(double x, double y) const {
        const double r = std::hypot(x, y), a = std::atan2(y, x);
        return R0y - u * r * std::sin(a - V);
    }
};

}  // namespace

// The reference point is given in percent of the width from the surface's origin, not from the
// cursor, which is only saved and put back. SkalaIn is the size of one outline unit in percent of
// the width: scale 1 at width 4500 gives 45, and a body 18 units or 810 wide.
void frmUTGeometri::RitaVagn(double BreddIn, double xin, double yIn, double SkalaIn, double VinkelIn,
                             double /*ViktIn*/, bool /*TextIn*/) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    FigurBredd = CInt(BreddIn);
    // Width 0 falls back to 4500. The value is stored in the member FigurBredd and so outlives the
    // call.
    if (FigurBredd == 0) FigurBredd = 4500;
    const double W = FigurBredd;
    const Kontur k{CSng(xin) / 100.0 * W, CSng(yIn) / 100.0 * W, CSng(SkalaIn) * W / 100,
                   GraderTillRad(VinkelIn)};
    // Points 1 to 4 are the corners of the body and 7 to 11 the hook. The linje calls pick points
    // by index, so reordering the table changes the picture.
    const double pkt[12][2] = {{0, 0}, {9, 5}, {9, 1}, {-9, 1}, {-9, 5}, {0, 0},
                               {0, 0}, {10, 2}, {11, 1}, {12, 2}, {11, 3}, {9, 2}};
    const auto linje = [&](int i, int j) {
        ut.Line(k.X(pkt[i][0], pkt[i][1]), k.Y(pkt[i][0], pkt[i][1]), k.X(pkt[j][0], pkt[j][1]),
                k.Y(pkt[j][0], pkt[j][1]));
    };
    linje(1, 2);
    linje(2, 3);
    linje(3, 4);
    linje(4, 1);
    CirkelTom(FigurBredd, -30, 7, 3);
    CirkelTom(FigurBredd, -6, 7, 3);
    ut.SetDrawWidth(2);
    // The hook starts on the body's right edge at (9, 2) and runs round to (11, 3), where it is
    // left open.
    linje(11, 7);
    linje(7, 8);
    linje(8, 9);
    linje(9, 10);
    ut.SetDrawWidth(1);
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// Gives the same picture as RitaVagn, so any change there shows here too.
void frmUTGeometri::RitaÖga(double BreddIn, double xin, double yIn, double SkalaIn, double VinkelIn,
                            double ViktIn, bool TextIn) {
    RitaVagn(BreddIn, xin, yIn, SkalaIn, VinkelIn, ViktIn, TextIn);
}

// Draws a block with a hook on top, standing on the reference point. Only weights that CInt turns
// into 100, 50 or 20 have a shape; others draw nothing, though FigurBredd is still updated.
void frmUTGeometri::RitaVikt(double BreddIn, double xin, double yIn, double SkalaIn, double VinkelIn,
                             double ViktIn, bool TextIn) {
    Yta& ut = Ut();
    const float x0 = ut.CurrentX(), y0 = ut.CurrentY();
    FigurBredd = CInt(BreddIn);
    if (FigurBredd == 0) FigurBredd = 4500;
    const double W = FigurBredd;
    const Kontur k{CSng(xin) / 100.0 * W, CSng(yIn) / 100.0 * W, CSng(SkalaIn) * W / 100,
                   GraderTillRad(VinkelIn)};
    const Heltal vikt = CInt(ViktIn);
    struct Form {
        Heltal vikt;
        double höjd;
    };
    // Heights follow the weights at a tenth of their value, while the width is 6 units for all.
    const Form former[] = {{100, 10}, {50, 5}, {20, 2}};
    const auto linje = [&](double xa, double ya, double xb, double yb) {
        ut.Line(k.X(xa, ya), k.Y(xa, ya), k.X(xb, yb), k.Y(xb, yb));
    };
    for (const Form& f : former) {
        if (f.vikt != vikt) continue;
        const double H = f.höjd;
        linje(3, 0, -3, 0);
        linje(-3, 0, -3, H);
        linje(-3, H, 3, H);
        linje(3, H, 3, 0);
        ut.SetDrawWidth(2);
        // Three sides of a diamond above the top edge; the fourth is left out so that it reads as
        // a hook.
        linje(0, H, -1, H + 1);
        linje(-1, H + 1, 0, H + 2);
        linje(0, H + 2, 1, H + 1);
        ut.SetDrawWidth(1);
        if (TextIn) {
            const QString etikett = QString::number(vikt);
            ut.SetFontName(QStringLiteral("Arial"));
            ut.SetFontSize(7 * CSng(SkalaIn));
            // Only the label's position goes through k, at half the block's height, so it stays in
            // the middle when the block is turned.
            Centrera(ut, etikett, k.X(0, H / 2), k.Y(0, H / 2));
            ut.Print(etikett);
        }
    }
    ut.SetCurrentX(x0);
    ut.SetCurrentY(y0);
}

// Works on a grid where HöjdIn is 8 units, with y growing downwards. Position comes from the
// arguments instead of the cursor. Neither the cursor nor the line width is put back, so later
// drawing starts from what is left here.
void frmUTGeometri::RitaLogo(double xin, double yIn, double HöjdIn) {
    Yta& ut = Ut();
    const Heltal x = CInt(xin), y = CInt(yIn), H = CInt(HöjdIn);
    const Heltal u = CInt(H / 8.0);
    const double s = H / 9000.0;
    // Line width follows the height, 5 at 9000, and never goes below 1, which is reached at 1800.
    ut.SetDrawWidth(5 * s >= 1 ? 5 * s : 1);
    const auto linje = [&](double xa, double ya, double xb, double yb) {
        ut.Line(x + xa * u, y + ya * u, x + xb * u, y + yb * u);
    };
    const auto båge = [&](double mx, double my, double r, double från, double till) {
        ut.Circle(x + mx * u, y + my * u, r * u, QBColor(0), från, till);
    };
    // "Z", "O" of four rings and "K" above a ruler with eleven marks and six
    // small arcs.
    linje(0.5, 1, 2.8, 1);
    linje(2.8, 1, 0.5, 5);
    linje(0.5, 5, 2.8, 5);
    // The largest ring reaches from x = 3 to 7 and y = 1 to 5, which fits between the "Z" and the
    // "K" at their height. Each ring is four arcs laid end to end.
    for (double r : {2.0, 1.5, 1.0, 0.5})
        for (int q = 0; q < 4; ++q) båge(5, 3, r, q * kHalvPi15, (q + 1) * kHalvPi15);
    linje(7.2, 1, 7.2, 5);
    linje(7.2, 3, 9.5, 1);
    linje(7.2, 3, 9.5, 5);
    linje(0.5, 6, 10.5, 6);
    linje(10.5, 6, 10.5, 7.5);
    linje(10.5, 7.5, 0.5, 7.5);
    linje(0.5, 7.5, 0.5, 6);
    // Marks stand one unit apart from end to end of the ruler, with the even ones longer.
    for (int i = 0; i <= 10; ++i) linje(0.5 + i, 6, 0.5 + i, i % 2 == 0 ? 6.6 : 6.35);
    for (int i = 0; i < 6; ++i) båge(1.5 + 1.6 * i, 7.2, 0.25, 0, kPi15);
}

}  // namespace zok
