// Review sheets of topics 62 and 27: every figure of a generated exercise,
// question and answer, with the real fonts (artefakter/trigonometri.png and
// symmetri.png). Each figure must put ink in its own square.

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/txt.h"
#include "core/uppgiftsplatser.h"

namespace zok::test::trigonometri {
namespace {

class Trigonometrigranskning : public Momentfixtur {};

TEST_F(Trigonometrigranskning, Granskningsblad) {
    std::vector<granskning::Ruta> rutor;
    for (int typ = 1; typ <= 25; ++typ) {
        if (typ == 7 || typ == 14) continue;
        GenereraMedFrö(62, typ, 5 + typ);
        const Uppgiftsplats& p = Plats(1);
        rutor.push_back({typ, "f", p.FigurParameter, Txt(typ, "f ", p.FigurParameter.left(30))});
        if (p.HarSvarsfigur) rutor.push_back({typ, "s", p.FigurParameterSvar, Txt(typ, "s ", p.Svarstext.left(30))});
    }
    rutor.push_back({25, "f", QString::fromUtf8("0,6£5"), QStringLiteral("25f 0,6£5")});
    granskning::RitaGranskningsblad(62, rutor, QStringLiteral("trigonometri.png"));
}

TEST_F(Trigonometrigranskning, Symmetriblad) {
    std::vector<granskning::Ruta> rutor;
    for (int typ : {1, 2, 4})
        for (int frö : {2, 5}) {
            GenereraMedFrö(27, typ, frö);
            const Uppgiftsplats& p = Plats(1);
            rutor.push_back({typ, "f", p.FigurParameter, Txt(typ, "f ", p.FigurParameter)});
            rutor.push_back({typ, "s", p.FigurParameterSvar, Txt(typ, "s ", p.FigurParameterSvar)});
        }
    granskning::RitaGranskningsblad(27, rutor, QStringLiteral("symmetri.png"));
}

}  // namespace
}  // namespace zok::test::trigonometri
