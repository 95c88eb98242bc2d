// The figures of the graph types 12-24, 32, 33, 41 and 71-95: ink inside the
// figure's square on the recording surface with the position and pen given
// back, and review sheets of every figure at 9000 and 2700 twips, drawn
// with the real fonts and kept as artefakter/funktioner-2.png,
// funktioner-2b.png, funktioner-2c.png, funktioner-4.png and
// funktioner-5.png to funktioner-5c.png.

#include "topics/funktionerpolynom/funktionerpolynom.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"

#include <QDir>

#include <span>
#include <string>

namespace zok::test::funktioner {
namespace {

struct Graffigur {
    int typ;
    char bild;   // 'f' question figure, 's' answer figure
};
constexpr Graffigur kGraffigurer[] = {{12, 'f'}, {13, 's'}, {14, 's'}, {15, 'f'}, {15, 's'}, {16, 'f'},
                                      {17, 'f'}, {18, 'f'}, {19, 'f'}, {19, 's'}, {20, 'f'}, {20, 's'},
                                      {21, 'f'}, {21, 's'}, {22, 'f'}, {22, 's'}, {23, 'f'}, {23, 's'},
                                      {24, 'f'}, {24, 's'}, {32, 'f'}, {33, 'f'}, {33, 's'}, {41, 'f'},
                                      {41, 's'}};

class FunktionerGraffigur : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
    static void Rita(const Graffigur& f, const Uppgiftsplats& u, float b) {
        Generator<frmFunktionerPolynom>().KörFrånFormuläret(f.typ, 1, false, QString(QLatin1Char(f.bild)),
                                                            u.FigurParameter, u.FigurParameterSvar, b);
    }
    void Blad(std::span<const Graffigur> figurer, const char* fil);
};

TEST_F(FunktionerGraffigur, BläckInomRutanOchLägetTillbaka) {
    InspelningsYta yta;
    MedUt ut(yta);
    for (const Graffigur& f : kGraffigurer) {
        for (int frö = 1; frö <= 30; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(23, f.typ, frö);
            const std::string vem = "typ " + std::to_string(f.typ) + f.bild + " frö " + std::to_string(frö);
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
            }
        }
    }
}

// A 3 x 3 grid of 9000-twip cells (a sheet stays within 16-bit twips): up
// to eight figures at 9000 with their data below, and in the last cell the
// same figures at 2700, in the same order.
void FunktionerGraffigur::Blad(std::span<const Graffigur> figurer, const char* fil) {
    constexpr double stora = 9000, små = 2700, mellan = 400, marg = 400, rubrik = 450;
    constexpr double cell = stora + mellan, rad = stora + rubrik + mellan;
    BildYta yta(2 * marg + 3 * cell, 2 * marg + 3 * rad, 48);
    MedUt ut(yta);
    int i = 0;
    for (const Graffigur& f : figurer) {
        const Uppgiftsplats& u = GenereraMedFrö(23, f.typ, 3 + i);
        const QString data = f.bild == 'f' ? u.FigurParameter : u.FigurParameterSvar;
        const double x = marg + (i % 3) * cell, y = marg + (i / 3) * rad;
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(9);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + stora + 60);
        yta.Print(Txt(f.typ, QString(QLatin1Char(f.bild)), ": ", data.left(110)));
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        Generator<frmFunktionerPolynom>().KörFrånFormuläret(f.typ, 1, false, QString(QLatin1Char(f.bild)),
                                                            u.FigurParameter, u.FigurParameterSvar, stora);
        const double xs = marg + 2 * cell + (i % 3) * (små + 150), ys = marg + 2 * rad + (i / 3) * (små + 150);
        yta.SetCurrentX(xs);
        yta.SetCurrentY(ys);
        Generator<frmFunktionerPolynom>().KörFrånFormuläret(f.typ, 1, false, QString(QLatin1Char(f.bild)),
                                                            u.FigurParameter, u.FigurParameterSvar, små);
        ++i;
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/") + QString::fromUtf8(fil)));
}

TEST_F(FunktionerGraffigur, Granskningsblad) {
    // Every kind once: the two figures that only repeat 19F and 22F are left out.
    static constexpr Graffigur blad1[] = {{12, 'f'}, {13, 's'}, {14, 's'}, {15, 'f'},
                                          {15, 's'}, {16, 'f'}, {17, 'f'}, {18, 'f'}};
    static constexpr Graffigur blad2[] = {{19, 'f'}, {19, 's'}, {20, 's'}, {21, 's'},
                                          {22, 'f'}, {22, 's'}, {23, 's'}, {24, 's'}};
    static constexpr Graffigur blad3[] = {{32, 'f'}, {33, 'f'}, {33, 's'}, {41, 'f'}, {41, 's'}};
    Blad(blad1, "funktioner-2.png");
    Blad(blad2, "funktioner-2b.png");
    Blad(blad3, "funktioner-2c.png");
    // The sign study's quartic (71, drawn only on a direct request) and the
    // bounded domains with their rings and dots (72-77).
    static constexpr Graffigur blad4[] = {{71, 'f'}, {72, 'f'}, {74, 'f'}, {75, 'f'}, {76, 'f'}, {77, 's'}};
    Blad(blad4, "funktioner-4.png");
    // The ranges on a given domain (78, 79), concavity and the graphs of
    // f, f ' and f '' (86-89), the graphs of f ' (90-92) and the sketched
    // cubics (94, 95).
    static constexpr Graffigur blad5[] = {{78, 's'}, {79, 's'}, {86, 's'}, {87, 'f'},
                                          {88, 's'}, {89, 'f'}, {89, 's'}, {94, 's'}};
    static constexpr Graffigur blad5b[] = {{95, 's'}, {90, 'f'}, {90, 's'}, {91, 'f'},
                                           {91, 's'}, {92, 'f'}, {92, 's'}, {80, 's'}};
    static constexpr Graffigur blad5c[] = {{81, 's'}};
    Blad(blad5, "funktioner-5.png");
    Blad(blad5b, "funktioner-5b.png");
    Blad(blad5c, "funktioner-5c.png");
}

// The figures that no number reaches (100f's test figure, 102f's line),
// drawn directly at 9000 and 2700: funktioner-5d.png.
TEST_F(FunktionerGraffigur, GranskningsbladUtanRutt) {
    frmFunktionerPolynom& g = Generator<frmFunktionerPolynom>();
    Byte nr = 1;
    g.Nr100(nr, false);
    const QString data100 = Plats(1).FigurParameter;
    BildYta yta(2 * 400 + 2 * 9400 + 2700, 2 * 400 + 9000, 48);
    MedUt ut(yta);
    const auto rita = [&](int fig, double x, double y, float b) {
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        if (fig == 100) g.Nr100f(1, data100, b);
        else g.Nr102f(1, QStringLiteral("0,5£-2"), b);
    };
    rita(100, 400, 400, 9000);
    rita(102, 400 + 9400, 400, 9000);
    rita(100, 400 + 2 * 9400, 400, 2700);
    rita(102, 400 + 2 * 9400, 400 + 2850, 2700);
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/funktioner-5d.png")));
}

}  // namespace
}  // namespace zok::test::funktioner
