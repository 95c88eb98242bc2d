// A review sheet of the figures of topic 32 (artefakter/kropparsarea.png):
// the solids with their measures and the unrolled nets.

#include "topics/kropparsarea/kropparsarea.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/txt.h"

namespace zok::test::kropparsarea {
namespace {

class KroppsAreaGranskning : public Momentfixtur {};

TEST_F(KroppsAreaGranskning, GranskningsbladAvAllaFigurer) {
    std::vector<granskning::Ruta> rutor;
    struct Typ { int typ; bool s; } typer[] = {{1, false}, {2, true}, {3, true}, {4, false}, {6, false}};
    for (const Typ& t : typer) {
        GenereraMedFrö(32, t.typ, 3 + t.typ);
        const Uppgiftsplats& p = Plats(1);
        rutor.push_back({t.typ, "f", p.FigurParameter, Txt(t.typ, "f ", p.Uppgiftstext.left(30))});
        if (t.s) rutor.push_back({t.typ, "s", p.FigurParameterSvar, Txt(t.typ, "s ", p.Svarstext.left(30))});
    }
    granskning::RitaGranskningsblad(32, rutor, QStringLiteral("kropparsarea.png"));
}

}  // namespace
}  // namespace zok::test::kropparsarea
