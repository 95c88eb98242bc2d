// A review sheet of the answer figure 189s, which no exercise number
// reaches: the ten fixed parabolas of Nr189 with their secants and points,
// drawn with the real fonts and kept as artefakter/derivata-189s.png.

#include "derivata_fixtur.h"

#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

TEST_F(Derivata, Granskningsblad189s) {
    frmDerivata g;
    constexpr double ruta = 3000, mellan = 500, marg = 500;
    BildYta yta(2 * marg + 5 * ruta + 4 * mellan, 2 * marg + 2 * (ruta + mellan), 96);
    MedUt ut(yta);
    for (int rad = 1; rad <= 10; ++rad) {
        SkriptadSlump skript{Drag(rad, 1, 10), derivata::FDrag()};
        {
            MedSlump med(skript);
            Byte nr = 1;
            g.Nr189(nr, false);
        }
        const QString data = Plats(1).FigurParameterSvar;
        const double x = marg + ((rad - 1) % 5) * (ruta + mellan), y = marg + ((rad - 1) / 5) * (ruta + mellan);
        yta.SetFontName(QStringLiteral("Arial"));
        yta.SetFontSize(6);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y + ruta + 40);
        yta.Print(Txt("189s rad ", rad, ": ", data));
        yta.SetFontSize(9);
        yta.SetCurrentX(x);
        yta.SetCurrentY(y);
        g.Nr189s(1, data, static_cast<float>(ruta));
    }
    yta.EndDoc();
    const QString mapp = QStringLiteral(ZOK_ARTEFAKTER);
    QDir().mkpath(mapp);
    EXPECT_TRUE(yta.Bild().save(mapp + QStringLiteral("/derivata-189s.png")));
}

}  // namespace
}  // namespace zok::test
