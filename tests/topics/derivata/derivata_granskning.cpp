// The figures of types 1-4 on the recording surface: the parabola through
// the three points it was built through, the secant through its two points
// (2-4) and the crosses of the answer figures of 3 and 4 on those points,
// all ink inside the square, the position and line width as they were; and
// a review sheet of the seven figure methods drawn with the real fonts,
// kept as artefakter/derivata-1.png.

#include "derivata_fixtur.h"
#include "figurkoll.h"

#include "../../figures/geometrigranskning.h"

#include "core/figurdata.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

#include <algorithm>
#include <cmath>

namespace zok::test {
using derivata::Närmast;
using derivata::Kryss;
namespace {

// The two tests share one way of drawing. Rita turns a type and a picture letter into a call of
// the generator's matching figure method, on whatever surface MedUt has made current, at the
// position the caller has set. KurvaSekantOchKryss draws on a recording surface and measures the
// logged strokes against points it recomputes from the slot's texts and figure data.
// Granskningsblad draws the same figures on an image for the eye. An exercise must be generated
// before Rita is called, since the figure data is taken from the slot passed in.
class Sekantfigur : public Derivata {
protected:
    // The figure method of type typ for the question ('f') or answer ('s').
    static void Rita(int typ, char bild, const Uppgiftsplats& u, float b) {
        frmDerivata& g = Generator<frmDerivata>();
        const QString& f = u.FigurParameter;
        const QString& s = u.FigurParameterSvar;
        // Type and picture make one key: the answer figure of type 3 is 3·10 + 1 = 31. Key 41 has
        // no case of its own and takes the default, and so would 21, so a caller must leave out
        // the answer figure of type 2.
        switch (typ * 10 + (bild == 'f' ? 0 : 1)) {
        case 10: g.Nr1F(1, f, b); break;
        case 11: g.Nr1s(1, s, b); break;
        case 20: g.Nr2f(1, f, b); break;
        case 30: g.Nr3f(1, f, b); break;
        case 31: g.Nr3s(1, s, b); break;
        case 40: g.Nr4F(1, f, b); break;
        default: g.Nr4s(1, s, b); break;
        }
    }
};

TEST_F(Sekantfigur, KurvaSekantOchKryss) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const int typ : {1, 2, 3, 4}) {
        for (int frö = 1; frö <= 25; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const Figurdata f(u.FigurParameter);
            const double A = f.Tal(1), B = f.Tal(2), C = f.Tal(3), k = f.Tal(4);
            for (const char bild : {'f', 's'}) {
                if (typ == 2 && bild == 's') continue;
                const bool sekant = typ == 1 || typ == 2 || bild == 's';
                const bool kryss = typ >= 3 && bild == 's';
                constexpr double X0 = 400, Y0 = 600, b = 3600;
                // The square of side b shows -6 to 6 on both axes, and page y grows downwards.
                // With b = 3600 a unit is 300 wide: x = 0 lands at 400 + 1800 = 2200, and y = 6 at
                // the top edge, 600.
                const auto px = [&](double x) { return X0 + (x + 6) / 12 * b; };
                const auto py = [&](double y) { return Y0 + (6 - y) / 12 * b; };
                // The log is emptied before each picture, so strokes of an earlier figure cannot
                // satisfy the distance checks for this one.
                yta.TömLogg();
                yta.SetDrawWidth(1);
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                Rita(typ, bild, u, static_cast<float>(b));
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b), "") << vem << bild;
                // The parabola's whole-number points: the three it was built
                // through (x = -5, -1, 4 or -4, 1, 5), or -6, 0, 6 for type 1.
                int hela = 0;
                for (int x = -6; x <= 6; ++x) {
                    const double y = A * x * x + B * x + C;
                    // The coefficients come from decimal text, so a whole y may be off by a little
                    // and is accepted within 1e-4. Points above 6 or below -6 lie outside the
                    // square and have no ink to look for.
                    if (std::fabs(y - std::round(y)) > 1e-4 || std::fabs(y) > 6) continue;
                    ++hela;
                    EXPECT_LE(Närmast(yta.Logg(), px(x), py(y), std::nullopt), 3.0) << vem << " x " << x;
                }
                // Without this count the loop above would pass when no x gave a whole y, and the
                // curve would go unchecked.
                EXPECT_GE(hela, 3) << vem;
                if (typ >= 2 && sekant) {
                    std::vector<std::pair<long, long>> punkter;
                    if (typ == 2) {
                        // Type 2 names its two points in the question text. Types 3 and 4 ask for
                        // them, so there they are read from fields 6 to 9 of the answer figure's
                        // data.
                        const auto c = Fånga(u.Uppgiftstext, "punkterna \\((-?\\d+),(-?\\d+)\\) och \\((-?\\d+),(-?\\d+)\\)");
                        punkter = {{H(c[1]), H(c[2])}, {H(c[3]), H(c[4])}};
                    } else {
                        const Figurdata l(u.FigurParameterSvar);
                        punkter = {{l.TalSomHeltal(6), l.TalSomHeltal(7)}, {l.TalSomHeltal(8), l.TalSomHeltal(9)}};
                    }
                    for (const auto& [x, y] : punkter) {
                        EXPECT_LE(Närmast(yta.Logg(), px(x), py(y), k), 3.0) << vem << " sekanten genom " << x;
                        // The comparison works both ways: the answer figures of 3 and 4 must have
                        // a cross at the point, and the figure of type 2 must have none.
                        EXPECT_EQ(Kryss(yta.Logg(), px(x), py(y)), kryss) << vem << " kryss " << x << bild;
                    }
                }
            }
        }
    }
}

TEST_F(Sekantfigur, Granskningsblad) {
    struct Fig { int typ; char bild; };
    const Fig figurer[] = {{1, 'f'}, {1, 's'}, {2, 'f'}, {3, 'f'}, {3, 's'}, {4, 'f'}, {4, 's'}};
    constexpr double ruta = 3000, mellan = 500, marg = 500, stor = 7000;
    BildYta yta(2 * marg + 4 * ruta + 3 * mellan, 2 * marg + 2 * (ruta + mellan) + stor + mellan, 96);
    MedUt ut(yta);
    int i = 0;
    for (const Fig& g : figurer) {
        // The same seed is used for both pictures of a type, so the question and answer figures of
        // 3 stand side by side for one and the same exercise.
        const Uppgiftsplats& u = GenereraMedFrö(g.typ, 4);
        // Four figures to a row: i = 5 gives column 1 and row 1, so x = y = 500 + 3500 = 4000. The
        // caption goes 40 below the square, inside the gap of 500.
        const double x = marg + (i % 4) * (ruta + mellan), y = marg + (i / 4) * (ruta + mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + ruta + 40);
        yta.Print(Txt(g.typ, QChar(g.bild), ": ", g.bild == 'f' ? u.FigurParameter : u.FigurParameterSvar));
        yta.SetFontSize(9);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        Rita(g.typ, g.bild, u, static_cast<float>(ruta));
        ++i;
    }
    // Below the two rows, at 500 + 2·3500 = 7500, the answer figure of type 4 comes once more at
    // side 7000, where details are easier to judge.
    const Uppgiftsplats& u = GenereraMedFrö(4, 4);
    yta.SetCurrentX(marg);
    yta.SetCurrentY(marg + 2 * (ruta + mellan));
    Rita(4, 's', u, static_cast<float>(stor));
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/derivata-1.png")));
}

}  // namespace
}  // namespace zok::test
