// A review sheet of every kind of coordinate figure drawn with the real
// fonts onto an image, kept in the build directory (artefakter/) for a
// person to look at. The test itself checks that each figure put ink in its
// own square and none in the gaps beside and below it.

#include "figures/utkoordinatsystem.h"

#include "core/formelkod.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace zok {
namespace {

// One cell of the sheet. rita draws through Ut() from the current position with width b, and must
// leave the current position where it found it, since the test compares it afterwards.
struct Ruta {
    const char* rubrik;
    std::function<void(double b)> rita;
};

// Counts pixels with a grey value under 160 in a rectangle given in twips, so paler ink such as a
// light grid does not count. Division by tpp truncates and the far edge is exclusive: at 15 twips
// a pixel, 600 to 4200 covers columns 40 to 279.
int MörkaPunkter(const QImage& bild, double tpp, double x0, double y0, double x1, double y1) {
    int n = 0;
    // Clamping keeps pixel() inside the image. The strip left of the first column starts at 600 -
    // 900 + 60 = -240 twips and is cut to column 0.
    for (int y = std::max(0, int(y0 / tpp)); y < std::min(bild.height(), int(y1 / tpp)); ++y)
        for (int x = std::max(0, int(x0 / tpp)); x < std::min(bild.width(), int(x1 / tpp)); ++x)
            if (qGray(bild.pixel(x, y)) < 160) ++n;
    return n;
}

TEST(Koordinatgranskning, GranskningsbladAvAllaFigurslag) {
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    const QString bråk = Txt(fk::BråkStart, "1", fk::BråkStreck, "2", fk::BråkSlut);
    const std::vector<Ruta> rutor = {
        {"Standard, parabel, tangent, punkter", [&](double b) {
             k.Koordinatsystem(b);
             k.FunktionsKurva(QStringLiteral("A"), b, 0.5, -1, -3);
             k.Tangent(3, QStringLiteral("A"), b, 0.5, -1, -3);
             // The three points lie on the parabola 0.5x² - x - 3: x = 3 gives -1.5, x = -2 gives
             // 1 and x = 1 gives -3.5. A mark off the curve on the sheet means that the two calls
             // scale differently.
             k.PunktK(b, 3, -1.5, QStringLiteral("k"), 1, 0);
             k.PunktK(b, -2, 1, QStringLiteral("A"), 0, 0);
             k.PunktK(b, 1, -3.5, QStringLiteral("O"), 0, 0);
         }},
        {"-2,5..7,3 (12), sinus, kant", [&](double b) {
             k.Koordinatsystem(b, 12, -2.5, 7.3, -2.5, 7.3, QStringLiteral("f(x)"));
             k.FunktionsKurva(QStringLiteral("S"), b, 3, 1, 2, 0, 0, 0, 12, -2.5, 7.3, -2.5, 7.3);
             // Both points lie outside the range -2.5 to 7.3, and the gap checks below still hold
             // for whatever is drawn of them.
             k.PunktK(b, 8, 2, QStringLiteral("o"), 0, 0, 12, -2.5, 7.3, -2.5, 7.3);
             k.PunktK(b, -3, -3, QStringLiteral("O"), 0, 0, 12, -2.5, 7.3, -2.5, 7.3);
         }},
        {"Koordinatsystem3 150..210 x 40..130", [&](double b) {
             k.Koordinatsystem3(b, 12, 150, 210, 40, 130);
             k.FunktionsKurva(QStringLiteral("L"), b, 1, -90, 0, 0, 0, 0, 12, 150, 210, 40, 130);
         }},
        {"Koordinatsystem3 6..16 x -25..-1 (16)", [&](double b) {
             k.Koordinatsystem3(b, 16, 6, 16, -25, -1);
         }},
        {"Grafverktyget -6..6 x -5..22 (14)", [&](double b) {
             const char* bokstav[] = {"A", "T", "S", "e", "L"};
             const double A[] = {1, 0.2, 3, 0.5, 0}, B[] = {0, 0, 1, 0.5, 3}, C[] = {-4, -2, 8, 0, 0};
             // Five curves share one square, each followed by the same axes and a tangent at its
             // own x, from -1.5 to 2.5. The layers coincide only if each call starts from the same
             // position and gets the same ranges.
             for (int i = 0; i < 5; ++i) {
                 k.FunktionsKurva(QString::fromLatin1(bokstav[i]), b, A[i], B[i], C[i], 0, 0, 0, 14, -6, 6, -5, 22);
                 k.Koordinatsystem(b, 14, -6, 6, -5, 22);
                 k.Tangent(i - 1.5, QString::fromLatin1(bokstav[i]), b, A[i], B[i], C[i], 0, 0, 0, 14, -6, 6, -5, 22);
             }
             // At x = 0 the parabola x² - 4 has slope 0, so this tangent should look level.
             k.Tangent(0, QStringLiteral("A"), b, 1, 0, -4, 0, 0, 0, 14, -6, 6, -5, 22);
         }},
        {"Integral -1..6 (7), LinjeP1P2", [&](double b) {
             k.Koordinatsystem(b, 7, -1, 6, -1, 6);
             k.FunktionsKurva(QStringLiteral("A"), b, -0.25, 1.5, 2, 0, 0, 0, 7, -1, 6, -1, 6, 0, 5);
             // Not put back here; the loop below sets width 1 before each figure.
             Ut().SetDrawWidth(2);
             for (double x : {1.0, 4.0}) {
                 // The curve's own formula, so that the uprights end on it: 3.25 at x = 1 and 4 at
                 // x = 4.
                 const double y = -0.25 * x * x + 1.5 * x + 2;
                 k.LinjeP1P2(b, 7, -1, 6, -1, 6, x, 0, x, y);
             }
             k.LinjeP1P2(b, 7, -1, 6, -1, 6, 1, 0, 4, 0);
             // Both ends lie outside -1 to 6, which tries a line that must not run out into the
             // gaps.
             k.LinjeP1P2(b, 7, -1, 6, -1, 6, -3, -3, 9, 9);
         }},
        {"Tangens och cotangens, oval, domän", [&](double b) {
             k.Koordinatsystem(b);
             k.FunktionsKurva(QStringLiteral("t"), b, 1, 1);
             k.FunktionsKurva(QStringLiteral("o"), b, 1, 4, 1, 0);
             k.FunktionsKurva(QStringLiteral("c"), b, 1, 0.5, 3, 0, 0, 0, 12, -6, 6, -6, 6, -5, 5);
             k.FunktionsKurva(QStringLiteral("l"), b, 3, 0);
         }},
        {"Koordinatsystem2, kurva 4, lodrät linje", [&](double b) {
             k.Koordinatsystem2(b);
             k.FunktionsKurva4(QStringLiteral("a"), b, 0.5, 0, -4);
             k.LodrätLinje(b, 0);
             k.LodrätLinje(b, 6);
         }},
        {"Punkter: x k o O text centrerad", [&](double b) {
             k.Rutnät(b);
             k.PunktK(b, -4, 4, QStringLiteral("x"), 0, 0);
             k.PunktK(b, 2.5, 4, QStringLiteral("k"), 1, 1);
             k.PunktK(b, -4, 0, QStringLiteral("o"), 0, 0);
             k.PunktK(b, 0, 0, QStringLiteral("O"), 0, 0);
             k.PunktK(b, 3, -3, QStringLiteral("P"), 0, 0, 12, -6, 6, -6, 6, false, true);
             k.PunktK(b, -3, -4, QStringLiteral("M"), 0, 0, 12, -6, 6, -6, 6, true);
             k.PunktK(b, 6, -6, QStringLiteral("o"), 0, 0);
         }},
        {"Tallinje med pilar", [&](double b) {
             k.Tallinje(b, 0, 10, 0.5, 0, 2, 1.5, QStringLiteral("A"), 7.0, bråk, 3.25);
             Ut().SetCurrentY(Ut().CurrentY() + 0.4 * b);
             k.Tallinje(b, -5, 5, 1, 0, 5, -2.0, QStringLiteral("B"));
             Ut().SetCurrentY(Ut().CurrentY() - 0.4 * b);
         }},
        {"Rutblad 7 x 5", [&](double b) {
             k.RutBlad(b, 7, 5);
             k.SkrivRB(b, 7, 5, QStringLiteral("10"), 3, 2);
             k.SkrivRB(b, 7, 5, QStringLiteral("3"), 4, 2);
             k.SkrivRB(b, 7, 5, QStringLiteral("4"), 3, 3);
             k.SkrivRB(b, 7, 5, QStringLiteral("2"), 4, 3);
             k.SkrivRB(b, 7, 5, QStringLiteral("+"), 2, 3);
             k.LinjeRB(b, 7, 5, 1, 2.95, 4, 2.95, 10);
             // Writes each position number at its own place around one cell, so that all eight can
             // be compared by eye.
             for (int p = 1; p <= 8; ++p) k.IndexRB(b, 7, 5, 4, 3, p, QString::number(p));
             k.RamaInRutaRB(b, 7, 5, 1, 1);
         }},
        {"Uppställning 10 x 10", [&](double b) {
             k.RutBlad(b, 10, 10);
             const char* rader[] = {"  1 4 7", "+   8 5", "  2 3 2"};
             for (int r = 0; r < 3; ++r)
                 for (int c = 0; c < 7; ++c) {
                     const QChar t = QLatin1Char(rader[r][c]);
                     // Column first, then row. The strings must hold seven characters each, and
                     // blanks are skipped. The sum 147 + 85 = 232 takes rows 3, 4 and 6; the extra
                     // step for the answer leaves row 5 free for the rule.
                     if (t != QLatin1Char(' ')) k.SkrivRB(b, 10, 10, QString(t), 2 + c, 3 + r + (r == 2));
                 }
             // The carry from 7 + 5 = 12, one row above the tens digits in column 6 (2 + 4).
             k.IndexRB(b, 10, 10, 6, 2, 6, QStringLiteral("1"));
             k.LinjeRB(b, 10, 10, 2, 5, 9, 5, 10);
             k.LinjeRB(b, 10, 10, 7, 3, 8, 4, 1);
         }},
    };

    constexpr double b = 3600, mellan = 900, marg = 600;
    constexpr int kolumner = 4;
    // Rounds up so that a part-filled last row gets its space: 12 figures give 3 rows, 13 would
    // give 4.
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    const double bredd = 2 * marg + kolumner * b + (kolumner - 1) * mellan;
    const double höjd = 2 * marg + rader * (b + mellan);
    BildYta yta(bredd, höjd, 96);
    // Makes the image the surface that Ut() returns, so it must stay in scope while the figures
    // draw.
    MedUt ut(yta);
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const double x = marg + (i % kolumner) * (b + mellan), y = marg + (i / kolumner) * (b + mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetFontBold(false);
        yta.SetCurrentX(x);
        // Starts below the strip that is checked for ink, which ends at b + 190.
        yta.SetCurrentY(y + b + 200);
        yta.Print(QString::fromUtf8(rutor[i].rubrik));
        yta.SetFontName(QStringLiteral("Times New Roman"));
        // Width and position are set again for each figure, because the one before may have
        // changed the width and the caption was printed elsewhere.
        yta.SetDrawWidth(1);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        rutor[i].rita(b);
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x)) << rutor[i].rubrik;
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y)) << rutor[i].rubrik;
    }
    yta.EndDoc();
    const QImage bild = yta.Bild();
    const double tpp = yta.TwipsPerPunkt();
    // A second pass, after all figures are drawn, so that ink a later figure spills into an
    // earlier one's gap is also found.
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const double x = marg + (i % kolumner) * (b + mellan), y = marg + (i / kolumner) * (b + mellan);
        EXPECT_GT(MörkaPunkter(bild, tpp, x, y, x + b, y + b), 50) << rutor[i].rubrik;
        // Nothing left or right of the square (a dot for the line's own width).
        EXPECT_EQ(MörkaPunkter(bild, tpp, x - mellan + 60, y, x - 60, y + b), 0) << rutor[i].rubrik;
        // Stops 60 twips short of the next square. In the last column the strip would reach 18540
        // on a sheet 18300 wide, and the clamping cuts it.
        EXPECT_EQ(MörkaPunkter(bild, tpp, x + b + 60, y, x + b + mellan - 60, y + b), 0) << rutor[i].rubrik;
        // Below it only its caption.
        EXPECT_EQ(MörkaPunkter(bild, tpp, x, y + b + 45, x + b, y + b + 190), 0) << rutor[i].rubrik;
    }
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    // The checks above are EXPECTs, which do not end the test, so the sheet is saved even when one
    // fails. A folder that could not be made shows up here as a failed save.
    EXPECT_TRUE(bild.save(mapp + QStringLiteral("/koordinatfigurer.png")));
}

}  // namespace
}  // namespace zok
