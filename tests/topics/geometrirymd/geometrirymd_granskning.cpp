// A review sheet of every figure method of topic 31, question and answer
// side by side (artefakter/rymd.png), from one generated exercise of each
// type with a figure.

#include "topics/geometrirymd/geometrirymd.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/txt.h"

namespace zok::test::geometrirymd {
namespace {

class Rymdgranskning : public Momentfixtur {};

TEST_F(Rymdgranskning, GranskningsbladAvAllaFigurer) {
    std::vector<granskning::Ruta> rutor;
    struct Typ { int typ; bool f, s; } typer[] = {{1, true, false}, {2, false, true}, {3, false, true},
                                                  {4, false, true}, {5, true, true},
                                                  {6, true, false}, {7, true, false}, {8, true, false},
                                                  {11, true, true}, {12, true, false}, {16, true, false},
                                                  {19, true, false}, {20, true, true}, {23, true, false},
                                                  {24, true, false}, {25, true, false}};
    for (const Typ& t : typer) {
        GenereraMedFrö(31, t.typ, 5 + t.typ);
        const Uppgiftsplats& p = Plats(1);
        if (t.f) rutor.push_back({t.typ, "f", p.FigurParameter, Txt(t.typ, "f ", p.Uppgiftstext.left(30))});
        if (t.s) rutor.push_back({t.typ, "s", p.FigurParameterSvar, Txt(t.typ, "s ", p.Lösningstext.left(30))});
    }
    granskning::RitaGranskningsblad(31, rutor, QStringLiteral("rymd.png"));
}

}  // namespace
}  // namespace zok::test::geometrirymd
