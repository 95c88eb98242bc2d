// A review sheet of every figure method of topic 34, question and answer
// side by side, drawn with the real fonts onto an image kept in the build
// directory (artefakter/similarity.png): 12 to 17 from generated exercises,
// then 13's question figure at the rotations -180, -30, 30 and 180 with
// the mirror. The test checks that each figure put ink in its own square.

#include "topics/likformighet/likformighet.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/korvarden.h"
#include "core/txt.h"
#include "core/utyta.h"
#include "platform/qtyta.h"

#include <QDir>
#include <QImage>

namespace zok::test {
namespace {

class Likformighetsgranskning : public Momentfixtur {};

TEST_F(Likformighetsgranskning, GranskningsbladAvAllaFigurer) {
    std::vector<granskning::Ruta> rutor;
    for (int typ = 12; typ <= 17; ++typ)
        for (int frö : {3, 8}) {
            GenereraMedFrö(34, typ, frö + typ);
            const Uppgiftsplats& p = Plats(1);
            rutor.push_back({typ, "f", p.FigurParameter, Txt(typ, "f ", p.Uppgiftstext.left(28))});
            rutor.push_back({typ, "s", p.FigurParameterSvar, Txt(typ, "s ", p.Svarstext.left(28))});
        }
    for (int rot : {-180, -30, 30, 180})
        rutor.push_back({13, "f", Txt("6£8£4£1,4£6££4£30£40££ cm£", rot), Txt("13f vridning ", rot)});
    rutor.push_back({13, "s", QString::fromUtf8("6£8£4£1,4£6££4£30£40££ cm£180"), QStringLiteral("13s (180 läses ej)")});
    granskning::RitaGranskningsblad(34, rutor, QStringLiteral("similarity.png"));
}

}  // namespace
}  // namespace zok::test
