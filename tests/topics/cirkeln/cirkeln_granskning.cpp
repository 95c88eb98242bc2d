// A review sheet of every figure method of topic 30, question and answer
// side by side (artefakter/cirkeln.png), from one generated exercise of
// each type with a figure.

#include "topics/cirkeln/cirkeln.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/txt.h"

#include <algorithm>
#include <iterator>

namespace zok::test::cirkeln {
namespace {

class Cirkelgranskning : public Momentfixtur {};

TEST_F(Cirkelgranskning, GranskningsbladAvAllaFigurer) {
    std::vector<granskning::Ruta> rutor;
    const int medFigur[] = {1, 2, 4, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
    const int utanSvarsfigur[] = {12, 13, 14, 15, 27};
    for (int typ : medFigur) {
        GenereraMedFrö(30, typ, 5 + typ);
        const Uppgiftsplats& p = Plats(1);
        rutor.push_back({typ, "f", p.FigurParameter, Txt(typ, "f ", p.Uppgiftstext.left(30))});
        if (std::find(std::begin(utanSvarsfigur), std::end(utanSvarsfigur), typ) == std::end(utanSvarsfigur))
            rutor.push_back({typ, "s", p.FigurParameterSvar, Txt(typ, "s ", p.Svarstext.left(30))});
    }
    granskning::RitaGranskningsblad(30, rutor, QStringLiteral("cirkeln.png"));
}

}  // namespace
}  // namespace zok::test::cirkeln
