// The figures of the sign types 25-29: ink inside the figure's square on
// the recording surface, the position and pen given back, the cross of 25
// and the vertical lines of 26, 28 and 29 where the figure data puts them;
// and a review sheet of every figure at 9000 and 2700 twips, drawn with the
// real fonts and kept as artefakter/funktioner-1.png.

#include "topics/funktionerpolynom/funktionerpolynom.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/dispatcher.h"
#include "core/figurdata.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace zok::test::funktioner {
namespace {

struct Figurfall {
    int typ;
    char bild;   // 'f' question figure, 's' answer figure
};
constexpr Figurfall kFigurer[] = {{25, 'f'}, {25, 's'}, {26, 'f'}, {26, 's'}, {27, 's'},
                                  {28, 'f'}, {28, 's'}, {29, 's'}};

class FunktionerTeckenfigur : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
    static void Rita(const Figurfall& f, const Uppgiftsplats& u, float b) {
        Generator<frmFunktionerPolynom>().KörFrånFormuläret(f.typ, 1, false, QString(QLatin1Char(f.bild)),
                                                            u.FigurParameter, u.FigurParameterSvar, b);
    }
};

// The x positions of the vertical lines a drawing holds (long enough to
// cross most of the square).
std::vector<double> Lodräta(const std::vector<Ritning>& logg, double b) {
    std::vector<double> x;
    for (const Ritning& d : logg)
        if (d.slag == Ritslag::Linje && std::fabs(d.x2 - d.x1) < 0.5 && std::fabs(d.y2 - d.y1) > 0.9 * b)
            x.push_back(d.x1);
    return x;
}

TEST_F(FunktionerTeckenfigur, BläckInomRutanOchLägetTillbaka) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const Figurfall& f : kFigurer) {
        for (int frö = 1; frö <= 30; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(23, f.typ, frö);
            const std::string vem = "typ " + std::to_string(f.typ) + f.bild + " frö " + std::to_string(frö);
            const QString data = f.bild == 'f' ? u.FigurParameter : u.FigurParameterSvar;
            const Figurdata fd(data);
            for (const float b : {9000.f, 2700.f}) {
                constexpr double X0 = 400, Y0 = 600;
                yta.TömLogg();
                yta.SetDrawWidth(3);
                yta.SetFontSize(11);
                yta.SetFontName(QStringLiteral("Arial"));
                yta.SetCurrentX(X0);
                yta.SetCurrentY(Y0);
                Rita(f, u, b);
                EXPECT_FALSE(yta.Logg().empty()) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentX(), float(X0)) << vem;
                EXPECT_FLOAT_EQ(yta.CurrentY(), float(Y0)) << vem;
                EXPECT_EQ(yta.DrawWidth(), 3) << vem;
                EXPECT_FLOAT_EQ(yta.FontSize(), 11.f) << vem;
                EXPECT_EQ(yta.FontName(), QStringLiteral("Arial")) << vem;
                EXPECT_EQ(granskning::Utanför(yta.Logg(), X0, Y0, X0 + b, Y0 + b), "") << vem << " " << b;
                // Vertical lines at the grid positions the data gives.
                const double steg = std::round(b / 12.0);
                const auto X = [&](double x) { return X0 + b / 2 + x * steg; };
                std::vector<double> väntade;
                if (f.bild == 's' && f.typ != 25) {
                    const int n = fd.TalSomHeltal(1);
                    if (f.typ == 27) väntade = {X(fd.Tal(2))};
                    else if (n <= 2) väntade = {X(fd.Tal(5)), X(fd.Tal(6))};
                    else if (f.typ == 26) väntade = {X(fd.Tal(7)), X(fd.Tal(n <= 4 ? 6 : 8))};
                    else väntade = {X(fd.Tal(7)), X(fd.Tal(6)), X(fd.Tal(8))};
                }
                const std::vector<double> lodräta = Lodräta(yta.Logg(), b);
                for (double v : väntade) {
                    const bool finns = std::any_of(lodräta.begin(), lodräta.end(),
                                                   [&](double x) { return std::fabs(x - v) <= 1.0; });
                    EXPECT_TRUE(finns) << vem << " bredd " << b << " linje vid " << v;
                }
            }
        }
    }
}

TEST_F(FunktionerTeckenfigur, Granskningsblad) {
    // A 3 x 3 grid of 9000-twip cells (the sheet must stay within 16-bit
    // twips): the eight figures at 9000 with their data below, and in the
    // last cell the same eight at 2700, in the same order.
    constexpr double stora = 9000, små = 2700, mellan = 400, marg = 400, rubrik = 450;
    constexpr double cell = stora + mellan, rad = stora + rubrik + mellan;
    BildYta yta(2 * marg + 3 * cell, 2 * marg + 3 * rad, 48);
    MedUt ut(yta);
    int i = 0;
    for (const Figurfall& f : kFigurer) {
        const Uppgiftsplats& u = GenereraMedFrö(23, f.typ, 3 + i);
        const QString data = f.bild == 'f' ? u.FigurParameter : u.FigurParameterSvar;
        const double x = marg + (i % 3) * cell, y = marg + (i / 3) * rad;
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(9);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + stora + 60);
        yta.Print(Txt(f.typ, QString(QLatin1Char(f.bild)), ": ", data));
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        Rita(f, u, static_cast<float>(stora));
        const double xs = marg + 2 * cell + (i % 3) * (små + 150), ys = marg + 2 * rad + (i / 3) * (små + 150);
        yta.SetCurrentX(xs);
        yta.SetCurrentY(ys);
        Rita(f, u, static_cast<float>(små));
        ++i;
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/funktioner-1.png")));
}

}  // namespace
}  // namespace zok::test::funktioner
