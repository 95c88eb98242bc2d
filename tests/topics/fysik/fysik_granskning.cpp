// A review sheet of the physics figures: the three circuit diagrams, the ball
// on the table as question and as answer with the lightest and the heaviest
// ball, an answer figure whose parameter is no number, and the resultant
// figures of 13-16, 30's and 31's with the parameters that reach furthest out. Drawn with the
// real fonts and kept as artefakter/fysik-figurer.png; each figure puts ink
// in its own square only and gives the position back.

#include "topics/fysik/fysik.h"

#include "../momentfixtur.h"

#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

// The sheet takes two passes over one list of squares: the first draws each figure with its
// caption and checks the position, the second counts dark pixels in the finished image. Both
// passes take their corners from the same lambda, so what is measured is what was drawn.
class Fysikgranskning : public Momentfixtur {};

TEST_F(Fysikgranskning, GranskningsbladAvFigurerna) {
    using F = frmFysik;
    // One square: the figure method, called through a member pointer, the parameter text handed to
    // it, and a name that serves as caption and as trace on failure.
    struct Ruta {
        void (F::*figur)(Byte, const QString&, float);
        QString data;
        QString namn;
    };
    // The place in the list decides the place on the sheet, row by row. Parameters are joined by £
    // and use a decimal comma.
    const std::vector<Ruta> rutor{
        {&F::Nr6F, QString(), QStringLiteral("6F")},          {&F::Nr7F, QString(), QStringLiteral("7F")},
        {&F::Nr8F, QString(), QStringLiteral("8F")},
        {&F::Nr12F, QString(), QStringLiteral("12F")},        {&F::Nr12S, QStringLiteral("31,0"), QStringLiteral("12S 31")},
        {&F::Nr12S, QStringLiteral("47,0"), QStringLiteral("12S 47")}, {&F::Nr12S, QStringLiteral("x"), QStringLiteral("12S x")},
        {&F::Nr13F, QStringLiteral("11£8£0£53"), QStringLiteral("13F 11 8 0 53")},
        {&F::Nr13s, QStringLiteral("11£8£0£53"), QStringLiteral("13s 11 8 0 53")},
        {&F::Nr13s, QStringLiteral("8£3£6£-80"), QStringLiteral("13s 8 3 6 -80")},
        {&F::Nr14F, QStringLiteral("13£20£60"), QStringLiteral("14F 13 20 60")},
        {&F::Nr14s, QStringLiteral("13£20£60"), QStringLiteral("14s 13 20 60")},
        {&F::Nr14s, QStringLiteral("9,7£28£-20"), QStringLiteral("14s 9,7 28 -20")},
        {&F::Nr15F, QStringLiteral("12£13,2£40£-38£1"), QStringLiteral("15F 12 13,2 w1")},
        {&F::Nr15F, QStringLiteral("9,7£8,15£37£-25£2"), QStringLiteral("15F 9,7 8,15 w2")},
        {&F::Nr15s, QStringLiteral("12£13,2£40£-38£1"), QStringLiteral("15s 12 13,2 -38")},
        {&F::Nr16F, QStringLiteral("9£9,9£37£70"), QStringLiteral("16F 9 9,9 70")},
        {&F::Nr16s, QStringLiteral("9£9,9£37£70"), QStringLiteral("16s 9 9,9 70")},
        {&F::Nr16s, QStringLiteral("7£4,9£37£-70"), QStringLiteral("16s 7 4,9 -70")},
        {&F::Nr30s, QStringLiteral("40,0"), QStringLiteral("30s 40")},
        {&F::Nr31F, QStringLiteral("40£30"), QStringLiteral("31F 40 30")},
        {&F::Nr31s, QStringLiteral("40£30"), QStringLiteral("31s 40 30")},
        {&F::Nr31s, QStringLiteral("35£45"), QStringLiteral("31s 35 45")},
        {&F::Nr31s, QStringLiteral("31£70"), QStringLiteral("31s 31 70")},
    };
    constexpr double b = 2700, mellan = 500, marg = 600;
    constexpr int kolumner = 5;
    // Rounded up so that a last row partly filled still gets its height: 24 squares in 5 columns
    // give (24 + 4) / 5 = 5 rows.
    const int rader = (static_cast<int>(rutor.size()) + kolumner - 1) / kolumner;
    // The height counts the gap once per row, the last one too, since the captions stand below the
    // squares.
    BildYta yta(2 * marg + kolumner * b + (kolumner - 1) * mellan, 2 * marg + rader * (b + mellan), 144);
    MedUt ut(yta);
    F& g = Generator<F>();
    // Square 7 is column 2, row 1, so its corner is 600 + 2 · 3200 = 7000 across and 600 + 3200 =
    // 3800 down.
    const auto hörn = [&](std::size_t i) {
        return std::pair{marg + static_cast<double>(i % kolumner) * (b + mellan),
                         marg + static_cast<double>(i / kolumner) * (b + mellan)};
    };
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const auto [x, y] = hörn(i);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(8);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 150);
        yta.Print(rutor[i].namn);
        // Pen and position are set anew after the caption, which has its own font and position;
        // the figure starts from the current position.
        yta.SetFontTransparent(true);
        yta.SetDrawWidth(1);
        yta.SetForeColor(QBColor(0));
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        (g.*rutor[i].figur)(1, rutor[i].data, static_cast<float>(b));
        SCOPED_TRACE(rutor[i].namn.toStdString());
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x));
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y));
    }
    yta.EndDoc();
    const QImage bild = yta.Bild();
    const double tpp = yta.TwipsPerPunkt();
    // Counts pixels darker than grey 160. The rectangle comes in twips, is turned into pixels and
    // is clipped to the image, so a strip at the edge reads no pixel outside it.
    const auto mörka = [&](double x0, double y0, double x1, double y1) {
        int n = 0;
        for (int py = std::max(0, int(y0 / tpp)); py < std::min(bild.height(), int(y1 / tpp)); ++py)
            for (int px = std::max(0, int(x0 / tpp)); px < std::min(bild.width(), int(x1 / tpp)); ++px)
                n += qGray(bild.pixel(px, py)) < 160;
        return n;
    };
    for (std::size_t i = 0; i < rutor.size(); ++i) {
        const auto [x, y] = hörn(i);
        SCOPED_TRACE(rutor[i].namn.toStdString());
        EXPECT_GT(mörka(x, y, x + b, y + b), 50);
        // The strip to the right must be blank. It keeps 60 from both squares, so a line on a
        // border does not count.
        EXPECT_EQ(mörka(x + b + 60, y, x + b + mellan - 60, y + b), 0);
        // The blank strip below ends at 140, just above the caption at 150.
        EXPECT_EQ(mörka(x, y + b + 30, x + b, y + b + 140), 0);
    }
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    // Saving an image does not create its folder.
    QDir().mkpath(mapp);
    EXPECT_TRUE(bild.save(mapp + QStringLiteral("/fysik-figurer.png")));
}

}  // namespace
}  // namespace zok::test
