// The review sheet of the area topic's figures, drawn with the real fonts and
// kept as artefakter/area-1.png: the question and answer figures of types 1-8,
// 12-15 and 24 with both leanings of type 2's trapezoid, and the grid figure
// Rutnät with texts, sides, a dashed height and an extra point.

#include "topics/area/area.h"

#include "../momentfixtur.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test::area {
namespace {

// Lays out figures in a grid of framed, captioned cells on one bitmap per test and saves it as a
// picture to be judged by eye. The automatic check is just that saving succeeds. For each cell the
// code works out the top left corner, prints the caption and frame, and puts the drawing position
// back on that corner, since the figure starts from the current position. The surface must stay
// installed through its MedUt object until the last figure is drawn.
class Areagranskning : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        // Set after the base class has done its own set-up. The grid test in area_test.cpp expects
        // a font size of width / 350, the same divisor.
        Kör().FigurTextDelare = 350;
    }
};

TEST_F(Areagranskning, Granskningsblad) {
    struct Fig {
        int typ;
        const char* bild;
        const char* data;
    };
    const Fig figurer[] = {
        {1, "f", " .75£ 4.712389"}, {2, "f", "12£7£7£-52£-17"}, {2, "f", "8£15£12£75£40"}, {3, "f", ""},
        {4, "f", "x"},   {5, "f", ""},  {7, "f", "m"}, {8, "f", "mm"},
        {12, "s", "5£12"}, {13, "f", " 13£ 5"}, {14, "s", "7£10"}, {15, "f", "dm"},
        {24, "f", "12£5£cm"}, {24, "f", "5£12£m"},
    };
    constexpr double b = 2700, mellan = 500, marg = 600;
    constexpr int perRad = 4;
    // The 2 stands for the two Rutnät cells drawn after the loop. With 14 listed figures that
    // makes 16 cells, and (16 + 3) / 4 rounds up to 4 rows. Add to it when adding a cell by hand,
    // or the sheet may be too short.
    const int antal = static_cast<int>(std::size(figurer)) + 2;
    const int rader = (antal + perRad - 1) / perRad;
    BildYta yta(2 * marg + perRad * b + (perRad - 1) * mellan, 2 * marg + rader * (b + mellan), 144);
    MedUt ut(yta);
    int i = 0;
    // Claims the next cell, so it must be called once before each figure. Cell 5, counted from 0,
    // is column 1 of row 1, at x = y = 600 + 3200 = 3800.
    const auto ruta = [&](const QString& rubrik) {
        const double x = marg + (i % perRad) * (b + mellan), y = marg + (i / perRad) * (b + mellan);
        ++i;
        yta.SetFontName(QStringLiteral("Arial"));
        // Set again for each caption, because drawing a figure leaves its own font size behind.
        yta.SetFontSize(7);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 40);
        yta.Print(rubrik);
        yta.Line(x, y, x + b, y, Färg{200, 200, 200});
        yta.Line(x + b, y, x + b, y + b, Färg{200, 200, 200});
        // LineTill continues from the end of the previous line, so the right edge must come just
        // before this bottom edge, and the left edge last.
        yta.LineTill(x, y + b, Färg{200, 200, 200});
        yta.LineTill(x, y, Färg{200, 200, 200});
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
    };
    for (const Fig& f : figurer) {
        const QString d = QString::fromUtf8(f.data);
        ruta(Txt(f.typ, f.bild, " ", d));
        // The same data goes in as question and answer data, so the call suits both figure
        // letters.
        KörUppgift(28, static_cast<Byte>(f.typ), 1, false, QString::fromUtf8(f.bild), d, d, b);
    }
    frmArea a;
    ruta(QStringLiteral("Rutnät 7 x 9, 1HN 4HN 14N VHJ at 3.5"));
    a.Rutnät(b, 7, 9, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("C"), {},
             QStringLiteral("E"), QStringLiteral("F"), {}, 0, 3.5, 3.5, 0, QStringLiteral("14N"), QStringLiteral("1HN"),
             QStringLiteral("4HN"), QStringLiteral("VHJ"), {});
    ruta(QStringLiteral("Rutnät 10 x 10, XUJ (4, 10)"));
    a.Rutnät(b, 10, 10, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("C"),
             QStringLiteral("E"), QStringLiteral("G"), QStringLiteral("H"), {}, 4, 3, 7, 0, QStringLiteral("VHN"),
             QStringLiteral("VUN"), QStringLiteral("UHN"), {}, QStringLiteral("XUJ"), 4, 10, QStringLiteral("F"));
    // The page is ended before its picture is taken and saved.
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/area-1.png")));
}


// artefakter/area-2.png: the grid polygons, 9 once, 10 and 11 in all four
// orientations, each as question and answer figure, and parallelograms of
// types 31-36 leaning either way, with their heights.
TEST_F(Areagranskning, Rutpolygoner) {
    // Holds QString rather than char pointers, as many entries are built at run time and must own
    // their text.
    struct Fig {
        int typ;
        QString bild, data;
    };
    std::vector<Fig> figurer{{9, QStringLiteral("f"), QStringLiteral("7£m")}};
    for (int typ : {10, 11})
        for (int o = 1; o <= 4; ++o)
            for (const char* bild : {"f", "s"})
                figurer.push_back({typ, QString::fromUtf8(bild), Txt(typ == 10 ? 8 : 9, "£dm£", o)});
    figurer.push_back({31, QStringLiteral("f"), QStringLiteral("7£5£112")});
    figurer.push_back({32, QStringLiteral("f"), QStringLiteral("5£9£120")});
    figurer.push_back({32, QStringLiteral("f"), QStringLiteral("9£5£60")});
    for (const char* bild : {"f", "s"}) {
        figurer.push_back({33, QString::fromUtf8(bild), QStringLiteral("7£5£112")});
        figurer.push_back({34, QString::fromUtf8(bild), QStringLiteral("9£5£60")});
        figurer.push_back({35, QString::fromUtf8(bild), QStringLiteral("6£8£70£-35")});
        figurer.push_back({36, QString::fromUtf8(bild), QStringLiteral("4£8£60")});
        figurer.push_back({36, QString::fromUtf8(bild), QStringLiteral("3£12£135")});
    }
    constexpr double b = 2000, mellan = 400, marg = 500;
    constexpr int perRad = 6;
    // Rounds up: the 30 figures fill 5 rows of 6, and the sheet height follows from the list's
    // length.
    const int rader = (static_cast<int>(figurer.size()) + perRad - 1) / perRad;
    BildYta yta(2 * marg + perRad * b + (perRad - 1) * mellan, 2 * marg + rader * (b + mellan), 144);
    MedUt ut(yta);
    int i = 0;
    for (const Fig& f : figurer) {
        const double x = marg + (i % perRad) * (b + mellan), y = marg + (i / perRad) * (b + mellan);
        ++i;
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(7);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 40);
        yta.Print(Txt(f.typ, f.bild, " ", f.data));
        yta.Line(x, y, x + b, y, Färg{200, 200, 200});
        yta.Line(x + b, y, x + b, y + b, Färg{200, 200, 200});
        yta.LineTill(x, y + b, Färg{200, 200, 200});
        yta.LineTill(x, y, Färg{200, 200, 200});
        // The caption and frame moved the position, so it goes back to the cell's corner before
        // the figure is drawn.
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        KörUppgift(28, static_cast<Byte>(f.typ), 1, false, f.bild, f.data, f.data, b);
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/area-2.png")));
}

}  // namespace
}  // namespace zok::test::area
