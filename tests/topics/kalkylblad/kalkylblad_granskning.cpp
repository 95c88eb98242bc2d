// Review sheets of the 64 grids of topic 38, question and answer side by
// side, from one generated exercise of each type: types 1-16 in
// artefakter/kalkylblad.png, 17-32 in artefakter/kalkylblad2.png (one
// image holds at most eight rows of figures).

#include "topics/kalkylblad/kalkylblad.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/txt.h"

namespace zok::test::kalkylbladet {
namespace {

class Kalkylbladsgranskning : public Momentfixtur {};

TEST_F(Kalkylbladsgranskning, GranskningsbladAvAllaRutnät) {
    for (int del = 0; del < 2; ++del) {
        std::vector<granskning::Ruta> rutor;
        for (int typ = 1 + 16 * del; typ <= 16 + 16 * del; ++typ) {
            GenereraMedFrö(38, typ, 3 + typ);
            const Uppgiftsplats& p = Plats(1);
            rutor.push_back({typ, "f", p.FigurParameter, Txt(typ, "f ", p.FigurParameter)});
            rutor.push_back({typ, "s", p.FigurParameterSvar, Txt(typ, "s ", p.FigurParameterSvar)});
        }
        granskning::RitaGranskningsblad(38, rutor, del == 0 ? QStringLiteral("kalkylblad.png") : QStringLiteral("kalkylblad2.png"));
    }
}

}  // namespace
}  // namespace zok::test::kalkylbladet
