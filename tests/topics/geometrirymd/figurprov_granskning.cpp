// A review sheet of the solids' test figures Nr51f, Nr52f, Nr54f and Nr55f
// drawn as the label sweep draws them: under the labels' rule, from a seed,
// each at the sweep's width for that seed (8700 is drawn at 4200), its
// square framed (artefakter/moment31-figurprov.png). The seeds are those
// whose labels once crossed a rim, an edge or a grid line.

#include "topics/geometrirymd/geometrirymd.h"

#include "../momentfixtur.h"

#include "core/dispatcher.h"
#include "core/figurtexter.h"
#include "core/korvarden.h"
#include "core/slump.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

#include <cstdint>
#include <vector>

namespace zok::test::geometrirymd {
namespace {

// Draws 24 seeded test figures in a grid on one picture surface and saves the sheet as a PNG. For
// each case the test prints a caption and a frame, seeds the shared random generator, runs the
// exercise method and then draws its figure through RitaFigurUtanNummer from the slot's figure
// string. The surface's current position is shared state: it places the caption, the frame and the
// figure, and must be back at the square's corner after each drawing.
class RymdFigurprovGranskning : public Momentfixtur {};

TEST_F(RymdFigurprovGranskning, Granskningsblad) {
    struct Fall {
        int nr, frö;
        double bredd;
    };
    const std::vector<Fall> fall = {
        {51, 180, 2700}, {51, 219, 2700}, {51, 1, 4200},  {51, 2, 4200},  {51, 3, 2700},  {51, 4, 4200},
        {52, 1, 4200},   {52, 3, 2700},   {52, 4, 4200},  {52, 6, 2700},  {52, 7, 4200},  {52, 10, 4200},
        {54, 12, 2700},  {54, 46, 4200},  {54, 54, 2700}, {54, 63, 2700}, {54, 66, 2700}, {54, 82, 4200},
        {55, 9, 2700},   {55, 33, 2700},  {55, 58, 4200}, {55, 69, 2700}, {55, 72, 2700}, {55, 96, 2700},
    };
    Kör().FigurTextDelare = 350;
    constexpr double ruta = 4400, marg = 600, rubrik = 400;
    constexpr int kolumner = 6;
    // Division rounded up, so a last row that is not full still gets space: 24 cases give (24 + 5)
    // / 6 = 4 rows, 25 would give 5.
    const int rader = (static_cast<int>(fall.size()) + kolumner - 1) / kolumner;
    BildYta yta(2 * marg + kolumner * ruta, 2 * marg + rader * (ruta + rubrik), 144);
    MedUt ut(yta);
    frmGeometriRymd& g = Generator<frmGeometriRymd>();
    using Uppgift = void (frmGeometriRymd::*)(Byte&, bool);
    // Indexed by f.nr - 51, so the order must follow the numbers. Nr53 keeps its place although no
    // case uses it; without it 54 would run Nr55.
    const Uppgift uppgift[] = {&frmGeometriRymd::Nr51, &frmGeometriRymd::Nr52, &frmGeometriRymd::Nr53,
                               &frmGeometriRymd::Nr54, &frmGeometriRymd::Nr55};
    for (std::size_t i = 0; i < fall.size(); ++i) {
        const Fall& f = fall[i];
        const double x = marg + static_cast<double>(i % kolumner) * ruta;
        const double y = marg + static_cast<double>(i / kolumner) * (ruta + rubrik);
        const double W = f.bredd > 4200 ? 4200 : f.bredd;
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(7);
        yta.SetFontBold(false);
        yta.SetDrawWidth(1);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + W + 60);
        yta.Print(Txt(f.nr, "f frö ", f.frö, " bredd ", static_cast<int>(f.bredd)));
        yta.Line(x, y, x + W, y);
        yta.LineTill(x + W, y + W);
        yta.LineTill(x, y + W);
        yta.LineTill(x, y);
        StandardSlump().Frö(static_cast<std::uint64_t>(f.frö));
        Byte nr = 1;
        (g.*uppgift[f.nr - 51])(nr, false);
        // The frame and caption have moved the position, and the figure is drawn from wherever it
        // stands.
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        // Emptied first, so that the check after the drawing concerns this figure's labels alone:
        // none may be left in the list when the call returns.
        OplaceradeEtiketter().clear();
        ASSERT_TRUE(RitaFigurUtanNummer(31, f.nr, 'f', 1, Plats(1).FigurParameter, static_cast<float>(W)));
        EXPECT_TRUE(OplaceradeEtiketter().empty()) << f.nr << "f frö " << f.frö;
        EXPECT_FLOAT_EQ(yta.CurrentX(), static_cast<float>(x));
        EXPECT_FLOAT_EQ(yta.CurrentY(), static_cast<float>(y));
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/moment31-figurprov.png")));
}

}  // namespace
}  // namespace zok::test::geometrirymd
