// The figure of the graphical types 12-15: the coordinate system and the two
// lines inside their square on the recording surface, both lines passing
// through the grid position of the point the answer reads, the position
// given back; and a review sheet of the four types at 1500 and 9000 twips,
// drawn with the real fonts and kept as artefakter/ekvationssystem.png.

#include "topics/ekvationssystem/ekvationssystem.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/figurdata.h"
#include "core/taltext.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>

#include <cmath>

namespace zok::test {
namespace {

class Linjefigur : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        // Set after the base class has made its own preparations; TearDown restores the run values
        // first and lets the base class finish, in the reverse order.
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
    // The figure of type typ drawn from the slot's figure string.
    static void Rita(int typ, const Uppgiftsplats& u, float b) {
        frmEkvationssystem& g = Generator<frmEkvationssystem>();
        // Types 12 and 13 have their figure with the question and types 14 and 15 with the answer,
        // so the data come from different fields of the slot.
        switch (typ) {
        case 12: g.Nr12F(1, u.FigurParameter, b); break;
        case 13: g.Nr13F(1, u.FigurParameter, b); break;
        case 14: g.Nr14s(1, u.FigurParameterSvar, b); break;
        default: g.Nr15s(1, u.FigurParameterSvar, b); break;
        }
    }
};

TEST_F(Linjefigur, LinjernaGenomSvaretsPunkt) {
    InspelningsYta yta;
    MedUt ut(yta);
    const QRegularExpression svar(QStringLiteral("x Ã (-?[\\d,]+)Ò# och #Óy Ã (-?[\\d,]+)Ò#"));
    for (int typ = 12; typ <= 15; ++typ) {
        for (int frö = 1; frö <= 40; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(15, typ, frö);
            const std::string vem = "typ " + std::to_string(typ) + " frö " + std::to_string(frö);
            const Figurdata f(typ <= 13 ? u.FigurParameter : u.FigurParameterSvar);
            const double k1 = f.Tal(1), m1 = f.Tal(2), k2 = f.Tal(3), m2 = f.Tal(4);
            // Setting k1·x + m1 equal to k2·x + m2 gives x, which requires the slopes to differ.
            // With 2x - 1 and -x + 2 it is 3/3 = 1, and y = 1.
            const double x = (m2 - m1) / (k1 - k2), y = k1 * x + m1;
            const auto m = svar.match(u.Svarstext);
            ASSERT_TRUE(m.hasMatch()) << vem;
            // Half a unit of the first decimal is allowed for rounding in the answer, plus a
            // little for the floating-point arithmetic.
            EXPECT_NEAR(m.captured(1).replace(u',', u'.').toDouble(), x, 0.05 + 1e-6) << vem;
            EXPECT_NEAR(m.captured(2).replace(u',', u'.').toDouble(), y, 0.05 + 1e-6) << vem;
            for (const float b : {1500.f, 9000.f}) {
                // The start is away from the origin and differs between the axes, so a figure that
                // ignored the current position or swapped x and y would show up.
                constexpr double X0 = 400, Y0 = 600;
                // The log is emptied for each width, otherwise lines from the previous drawing
                // would be measured as well.
                yta.TömLogg();
                yta.SetDrawWidth(1);
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                Rita(typ, u, b);
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
                EXPECT_EQ(yta.DrawWidth(), 1) << vem;
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b), "") << vem << " " << b;
                // The grid position of the point: the window -6..6 on both axes.
                const double px = X0 + (x + 6) / 12 * b, py = Y0 + (6 - y) / 12 * b;
                for (const double k : {k1, k2}) {
                    // The start value is far above the limit, so a line that was never drawn fails
                    // the check below.
                    double bäst = 1e9;
                    for (const Ritning& d : yta.Logg()) {
                        // Vertical lines are skipped, as their slope would mean a division by
                        // zero.
                        if (d.slag != Ritslag::Linje || std::fabs(d.x2 - d.x1) < 1e-9) continue;
                        // The minus sign turns the slope on the surface, where y points down, into
                        // the slope of the function.
                        const double s = -(d.y2 - d.y1) / (d.x2 - d.x1);
                        // The slope may differ by 2 percent, but by at least 0,02 so that flat
                        // lines aren't held to almost nothing: k = 3 allows 0,06 and k = 0,5
                        // allows 0,02.
                        if (std::fabs(s - k) > 0.02 * std::max(1.0, std::fabs(k))) continue;
                        bäst = std::min(bäst, granskning::AvståndTillLinje(d, px, py));
                    }
                    EXPECT_LE(bäst, 2.0) << vem << " bredd " << b << " k " << k;
                }
            }
        }
    }
}

TEST_F(Linjefigur, Granskningsblad) {
    constexpr double små = 1500, stora = 9000, mellan = 500, marg = 600;
    // The height is the two margins, the row of small figures, two rows of large ones and the
    // gaps: 1200 + 1500 + 19000 + 500 = 22200.
    BildYta yta(2 * marg + 2 * stora + mellan, 2 * marg + små + 2 * (stora + mellan) + mellan, 96);
    MedUt ut(yta);
    for (int typ = 12; typ <= 15; ++typ) {
        const Uppgiftsplats& u = GenereraMedFrö(15, typ, typ);
        const QString data = typ <= 13 ? u.FigurParameter : u.FigurParameterSvar;
        const int i = typ - 12;
        // The caption moves the current position, so the callers set it again before drawing the
        // figure, and the font size is changed to 9 for the figure's own text.
        const auto rubrik = [&](double x, double y) {
            yta.SetFontName(QStringLiteral("Arial"));
            yta.SetFontSize(8);
            yta.SetCurrentX(x);
            yta.SetCurrentY(y);
            yta.Print(Txt(typ, ": ", data));
            yta.SetFontSize(9);
            yta.SetFontTransparent(true);
        };
        // The small figures stand in one row, 3000 apart. The large ones form two rows of two: 12
        // and 13 above, 14 and 15 below.
        double x = marg + i * (små + 3 * mellan), y = marg;
        rubrik(x, y + små + 60);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        Rita(typ, u, static_cast<float>(små));
        x = marg + (i % 2) * (stora + mellan);
        y = marg + små + 2 * mellan + (i / 2) * (stora + mellan);
        rubrik(x, y + stora + 60);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        Rita(typ, u, static_cast<float>(stora));
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    // The folder is made first because saving an image doesn't create it. The test itself checks
    // just that the image could be written; the look of it is for a person to judge.
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/ekvationssystem.png")));
}

}  // namespace
}  // namespace zok::test
