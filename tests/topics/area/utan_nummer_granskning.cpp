// A review sheet of topic 28's figures that no exercise number reaches
// (artefakter/area_utan_nummer.png): 66's answer figure beside its question
// figure, and the question and answer figures of 178 and 179 in both
// outlines and all four placements.

#include "topics/area/area.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/slump.h"
#include "core/txt.h"

#include <cstdint>

namespace zok::test::area {
namespace {

class AreaUtanNummerGranskning : public Momentfixtur {};

TEST_F(AreaUtanNummerGranskning, Granskningsblad) {
    std::vector<granskning::Ruta> rutor;
    using F = void (frmArea::*)(Byte, const QString&, float);
    const auto ruta = [&](F f, const QString& data, const QString& rubrik) {
        rutor.push_back({0, "f", data, rubrik, [f, data](float b) { (Generator<frmArea>().*f)(1, data, b); }});
    };
    for (const char* d : {"15£7£9£65", "17£9£12£110"}) {
        ruta(&frmArea::Nr66F, QString::fromUtf8(d), Txt("66F ", d));
        ruta(&frmArea::Nr66s, QString::fromUtf8(d), Txt("66s ", d));
    }
    Byte nr = 1;
    for (int läge = 1; läge <= 2; ++läge)
        for (int spegling = 1; spegling <= 4; ++spegling) {
            const bool area = spegling % 2 == 1;
            StandardSlump().Frö(static_cast<std::uint64_t>(10 * läge + spegling));
            if (area) Generator<frmArea>().Nr178(nr, false);
            else Generator<frmArea>().Nr179(nr, false);
            QStringList f = Plats(1).FigurParameter.split(u'£');
            f[2] = QString::number(läge);
            f[3] = QString::number(spegling);
            const QString data = f.join(u'£');
            ruta(area ? &frmArea::Nr178F : &frmArea::Nr179F, data, Txt(area ? "178F " : "179F ", data));
            ruta(area ? &frmArea::Nr178s : &frmArea::Nr179s, data, Txt(area ? "178s " : "179s ", data));
        }
    granskning::RitaGranskningsblad(28, rutor, QStringLiteral("area_utan_nummer.png"));
}

}  // namespace
}  // namespace zok::test::area
