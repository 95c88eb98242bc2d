// The figures of types 18-22 on the recording surface: every tangent passes
// through its cross with the curve's slope there, the end points A and B
// lie on the tangent at the border of the square, the secants pass through
// P and their second points; all ink inside the square, the position as it
// was. And a review sheet of the nine figure methods drawn with the real
// fonts, kept as artefakter/derivata-2.png.

#include "derivata_fixtur.h"
#include "figurkoll.h"

#include "core/figurdata.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

using derivata::Kryss;
using derivata::Närmast;

class Tangentfigur : public Derivata {
protected:
    // Calls the figure method directly with the question's or the answer's data. It sets no
    // position: the caller must first place CurrentX and CurrentY at the upper left corner of the
    // square, whose side is b.
    static void Rita(int typ, char bild, const Uppgiftsplats& u, float b) {
        frmDerivata& g = Generator<frmDerivata>();
        const QString& f = u.FigurParameter;
        const QString& s = u.FigurParameterSvar;
        // The key is the type times ten, plus 1 for the answer figure: 21 with 's' gives 211.
        // Other keys fall to default and draw type 22 from the question data, so a new figure
        // needs its own case.
        switch (typ * 10 + (bild == 'f' ? 0 : 1)) {
        case 180: g.Nr18F(1, f, b); break;
        case 181: g.Nr18s(1, s, b); break;
        case 190: g.Nr19F(1, f, b); break;
        case 191: g.Nr19s(1, s, b); break;
        case 200: g.Nr20f(1, f, b); break;
        case 201: g.Nr20s(1, s, b); break;
        case 210: g.Nr21F(1, f, b); break;
        case 211: g.Nr21s(1, s, b); break;
        default: g.Nr22F(1, f, b); break;
        }
    }
};

// The window of a figure and the page position of a point in it.
struct Fönster {
    // The default window serves types 18-20; the test replaces the bounds for 21 and 22. Page y
    // grows downwards, so py measures from y2: with the defaults, x = 0 lands at 400 + 1800 = 2200
    // and y = 4 at 600 + 600 = 1200.
    double x1 = -6, x2 = 6, y1 = -6, y2 = 6;
    double X0 = 400, Y0 = 600, b = 3600;
    double px(double x) const { return X0 + (x - x1) / (x2 - x1) * b; }
    double py(double y) const { return Y0 + (y2 - y) / (y2 - y1) * b; }
    // A slope of the window as a slope on the page.
    double lutning(double k) const { return k * (x2 - x1) / (y2 - y1); }
};

TEST_F(Tangentfigur, TangenterSekanterOchKryss) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const int typ : {18, 19, 20, 21, 22}) {
        for (int frö = 1; frö <= 20; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            for (const char bild : {'f', 's'}) {
                // Type 22 is checked only in its question figure; Rita has no answer case for it.
                if (typ == 22 && bild == 's') continue;
                const std::string vem = "typ " + std::to_string(typ) + bild + " frö " + std::to_string(frö);
                const Figurdata f(bild == 'f' ? u.FigurParameter : u.FigurParameterSvar);
                Fönster w;
                // Type 21 carries its window in fields 4-7, which moves its marked point from
                // field 4 to field 8.
                if (typ == 21) w.x1 = f.Tal(4), w.x2 = f.Tal(5), w.y1 = f.Tal(6), w.y2 = f.Tal(7);
                if (typ == 22) {
                    // Cases 1 and 2 extend to the right of P, the others to the left. The window
                    // is then 16 wide but 12 high, so a slope of 0.75 becomes 1 on the page.
                    const bool höger = f.TalSomHeltal(5) <= 2;
                    w.x1 = höger ? -2 : -14, w.x2 = höger ? 14 : 2;
                }
                // Without emptying the log, ink from the previous figure could satisfy the checks.
                // Width and position get known values here so that the drawing can be shown to
                // restore them.
                yta.TömLogg();
                yta.SetDrawWidth(1);
                yta.SetCurrentX(w.X0);
                yta.SetCurrentY(w.Y0);
                Rita(typ, bild, u, static_cast<float>(w.b));
                const auto& logg = yta.Logg();
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(w.X0)) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(w.Y0)) << vem;
                EXPECT_EQ(yta.DrawWidth(), 1) << vem;
                EXPECT_EQ(granskning::Utanför(logg, w.X0, w.Y0, w.X0 + w.b, w.Y0 + w.b), "") << vem;
                // A tangent through (x, y) with the slope the test computes.
                const auto tangent = [&](double x, double y, double k) {
                    EXPECT_TRUE(Kryss(logg, w.px(x), w.py(y))) << vem << " kryss " << x;
                    EXPECT_LE(Närmast(logg, w.px(x), w.py(y), w.lutning(k)), 2.0) << vem << " tangent " << x;
                };
                if (typ == 18) {
                    const double a = f.Tal(1), b = f.Tal(2), c = f.Tal(3), d = f.Tal(4);
                    // The two points are fields 5-6 and 7-8. The slope comes from the derivative
                    // 3ax² + 2bx + c, not from the slopes stored in the data, so the drawn line is
                    // tested independently of them.
                    for (const int i : {5, 7}) {
                        const double x = f.Tal(i);
                        EXPECT_NEAR(f.Tal(i + 1), a * x * x * x + b * x * x + c * x + d, 1e-4) << vem;
                        tangent(x, f.Tal(i + 1), 3 * a * x * x + 2 * b * x + c);
                    }
                } else if (typ <= 21 && bild == 's') {
                    const double a = f.Tal(1), b = f.Tal(2), c = f.Tal(3);
                    // p is the field of x0. Its y follows in p + 1, and the end points A and B
                    // start at p + 4 and p + 6.
                    const int p = typ == 21 ? 8 : 4;
                    const double x0 = f.Tal(p), k = 2 * a * x0 + b;
                    EXPECT_NEAR(f.Tal(p + 1), a * x0 * x0 + b * x0 + c, 1e-4) << vem;
                    tangent(x0, f.Tal(p + 1), k);
                    const double m = f.Tal(p + 1) - k * x0;
                    // A and B on the tangent, at the border of -5..5 (19, 20)
                    // or just beyond the end bounds (21: ×1,0001).
                    for (const int i : {p + 4, p + 6}) {
                        const double x = f.Tal(i), y = f.Tal(i + 1);
                        const double tol = typ == 21 ? 1e-5 * std::max(std::fabs(x), std::fabs(y)) : 1e-4;
                        // Type 21 multiplies both coordinates by 1.0001, which moves the point off
                        // the line by 0.0001·m; hence the wider tolerance. With k = 2.8 and m =
                        // 7.2, x = -4.357579 gives -5.00122 against the stored -5.0005.
                        EXPECT_NEAR(k * x + m, y, typ == 21 ? 5e-3 * std::fabs(k * x) + 5e-3 : 1e-4) << vem;
                        if (typ == 21) {
                            // The end bounds of the window, reached and passed by 0,01 %.
                            const double xe = w.x2 > 20 ? 55 : 9;
                            // The bounds follow the window: one reaching above 20 ends at -5 and
                            // 55, one reaching below -20 at -55 and 5, and otherwise they are -9
                            // and 9.
                            const double yl = w.y1 < -20 ? -55 : w.y2 > 20 ? -5 : -9;
                            const double yh = w.y2 > 20 ? 55 : w.y1 < -20 ? 5 : 9;
                            // An end point needs to meet only one bound, since the tangent may
                            // leave through a side, the top or the bottom. The absolute value
                            // covers both sides in x.
                            const bool kant = std::fabs(std::fabs(x) - 1.0001 * xe) < tol ||
                                              std::fabs(y - 1.0001 * yl) < tol || std::fabs(y - 1.0001 * yh) < tol;
                            EXPECT_TRUE(kant) << vem << " " << x << ";" << y;
                        } else {
                            // On the border of the square the larger of |x| and |y| is 5, as for
                            // (-5; 2.7) and (1.7; -5).
                            EXPECT_NEAR(std::max(std::fabs(x), std::fabs(y)), 5, 1e-4) << vem;
                        }
                        EXPECT_TRUE(Kryss(logg, w.px(x), w.py(y))) << vem << " ände " << x;
                    }
                } else if (typ <= 21) {
                    const int p = typ == 21 ? 8 : 4;
                    // In the question figures of 19-21 only the cross at the marked point is
                    // required; the tangent belongs to the answer.
                    EXPECT_TRUE(Kryss(logg, w.px(f.Tal(p)), w.py(f.Tal(p + 1)))) << vem;
                } else {
                    const double a = f.Tal(1), b = f.Tal(2), c = f.Tal(3), x0 = f.Tal(4);
                    const double d = f.TalSomHeltal(5) <= 2 ? 1 : -1;
                    const auto y = [&](double x) { return a * x * x + b * x + c; };
                    EXPECT_TRUE(Kryss(logg, w.px(x0), w.py(y(x0)))) << vem;
                    // The second points of secants A, B and C lie 1, 3 and 6 from P, in the
                    // direction d. The line is sought at both ends, so a stroke with the right
                    // slope through only one of the points fails.
                    for (const double s : {1.0, 3.0, 6.0}) {
                        const double x = x0 + d * s, k = (y(x) - y(x0)) / (x - x0);
                        EXPECT_TRUE(Kryss(logg, w.px(x), w.py(y(x)))) << vem << " " << s;
                        EXPECT_LE(Närmast(logg, w.px(x0), w.py(y(x0)), w.lutning(k)), 2.0) << vem << " " << s;
                        EXPECT_LE(Närmast(logg, w.px(x), w.py(y(x)), w.lutning(k)), 2.0) << vem << " " << s;
                    }
                }
            }
        }
    }
}

// The sheet is meant for the eye: the only expectation is that the image can be saved. Fixed seeds
// keep the chosen questions the same between runs.
TEST_F(Tangentfigur, Granskningsblad) {
    struct Fig { int typ; char bild; };
    const Fig figurer[] = {{18, 'f'}, {19, 'f'}, {19, 's'}, {20, 'f'}, {20, 's'},
                           {21, 'f'}, {21, 's'}, {22, 'f'}};
    constexpr double ruta = 3000, mellan = 500, marg = 500, stor = 7000;
    // Room for four columns and two rows of small figures with a large row below: 14500 wide and
    // 15500 high.
    BildYta yta(2 * marg + 4 * ruta + 3 * mellan, 2 * marg + 2 * (ruta + mellan) + stor + mellan, 96);
    MedUt ut(yta);
    int i = 0;
    for (const Fig& g : figurer) {
        const Uppgiftsplats& u = GenereraMedFrö(g.typ, 4);
        // Integer division gives the row and the remainder the column: i = 5 lands in column 1,
        // row 1, at (4000, 4000).
        const double x = marg + (i % 4) * (ruta + mellan), y = marg + (i / 4) * (ruta + mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(6);
        yta.SetCurrentX(x);
        // The caption goes 40 below the square in size 6. Size and position are then set anew, as
        // Rita starts from the current position.
        yta.SetCurrentY(y + ruta + 40);
        yta.Print(Txt(g.typ, QChar(g.bild)));
        yta.SetFontSize(9);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        Rita(g.typ, g.bild, u, static_cast<float>(ruta));
        ++i;
    }
    // Type 22 with x0 3: label C moved along its line.
    Uppgiftsplats u22;
    // Filled by hand, since Rita reads nothing but FigurParameter for this figure: three
    // coefficients, x0 and the case. P is at (3; -4.69) and the second points are at x = 4, 6 and
    // 9.
    u22.FigurParameter = QStringLiteral("0,1388889£-0,2777778£-5,111111£3£1");
    yta.SetCurrentX(marg);
    yta.SetCurrentY(marg + 2 * (ruta + mellan));
    Rita(22, 'f', u22, static_cast<float>(stor));
    const Uppgiftsplats& u21 = GenereraMedFrö(21, 2);
    yta.SetCurrentX(marg + stor + mellan);
    yta.SetCurrentY(marg + 2 * (ruta + mellan));
    // Starts at x = 8000 with the side 4900, so it ends at 12900, inside the sheet's width.
    Rita(21, 's', u21, static_cast<float>(stor * 0.7));
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    // Saving does not create missing folders, so the path must exist first.
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/derivata-2.png")));
}

}  // namespace
}  // namespace zok::test
