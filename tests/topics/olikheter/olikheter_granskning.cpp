// The review sheet of the graphical inequality types 20-30: every figure
// kind drawn with the real fonts at 3000 twips, kept as
// artefakter/olikheter.png; and every figure's ink, labels included,
// inside its square.

#include "topics/olikheter/olikheter.h"

#include "../momentfixtur.h"

#include "../../figures/geometrigranskning.h"

#include "core/dispatcher.h"
#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

#include <utility>
#include <vector>

namespace zok::test {
namespace {

// Draws a fixed list of figures from topic 45 in a grid on one bitmap surface, with a caption
// under each, and saves the sheet as a PNG. For each square a seeded task supplies the parameter
// strings, which go both into the caption and into the drawing call. The checks cover the drawing
// position and line width after each figure and the saving of the file; the picture itself is
// compared with nothing.
class OlikheterGranskning : public Momentfixtur {
protected:
    void SetUp() override {
        Momentfixtur::SetUp();
        Kör().FigurTextDelare = 350;
    }
    void TearDown() override {
        ÅterställKörvärden();
        Momentfixtur::TearDown();
    }
};

TEST_F(OlikheterGranskning, Granskningsblad) {
    const std::vector<std::pair<int, const char*>> figurer{
        {20, "s"}, {21, "f"}, {21, "s"}, {22, "f"}, {22, "s"}, {23, "f"}, {23, "s"}, {24, "f"}, {24, "s"},
        {25, "s"}, {26, "s"}, {27, "s"}, {28, "f"}, {28, "s"}, {29, "f"}, {29, "s"}, {30, "f"}, {30, "s"}};
    constexpr double b = 3000, mellan = 700, marg = 500;
    constexpr int perRad = 6;
    // Rounds up so that a partly filled last row still gets its height: 18 figures give (18 + 5) /
    // 6 = 3 rows.
    const int rader = (static_cast<int>(figurer.size()) + perRad - 1) / perRad;
    BildYta yta(2 * marg + perRad * (b + mellan), 2 * marg + rader * (b + mellan), 96);
    MedUt ut(yta);
    for (std::size_t i = 0; i < figurer.size(); ++i) {
        const auto [typ, bild] = figurer[i];
        // Seeds that show both sides: a negative bound for 20, y < a for 21.
        const Uppgiftsplats& p = GenereraMedFrö(45, typ, typ == 20 || typ == 21 ? 3 : static_cast<int>(i) + 1);
        // Index 7 falls in column 1 of row 1, so its square starts at 500 + 3700 = 4200 both ways.
        const double x = marg + static_cast<double>(i % perRad) * (b + mellan);
        const double y = marg + static_cast<double>(i / perRad) * (b + mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(7);
        yta.SetFontTransparent(true);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + b + 40);
        yta.Print(Txt(typ, bild, ": ", bild[0] == 'f' ? p.FigurParameter : p.FigurParameterSvar));
        // The caption was placed below the square, so the position must return to its top left
        // corner before the figure is drawn.
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        KörUppgift(45, static_cast<Byte>(typ), 1, false, QString::fromLatin1(bild), p.FigurParameter,
                   p.FigurParameterSvar, static_cast<float>(b));
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x)) << typ << bild;
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y)) << typ << bild;
        // The loop never sets the line width itself, so a width left behind by one figure would
        // carry into the next.
        EXPECT_EQ(yta.DrawWidth(), 1) << typ << bild;
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    // QImage::save does not create missing directories.
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/olikheter.png")));
}

}  // namespace
}  // namespace zok::test
