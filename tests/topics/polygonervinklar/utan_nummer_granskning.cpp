// A review sheet of topic 29's own exterior-angle type 37, which no exercise
// number reaches: question and answer figures of six generated exercises
// (artefakter/polygonervinklar_utan_nummer.png).

#include "topics/polygonervinklar/polygonervinklar.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/slump.h"
#include "core/txt.h"

#include <cstdint>

namespace zok::test::polygoner29 {
namespace {

class Yttervinkel37Granskning : public Momentfixtur {};

TEST_F(Yttervinkel37Granskning, Granskningsblad) {
    std::vector<granskning::Ruta> rutor;
    Byte nr = 1;
    for (int frö = 1; frö <= 6; ++frö) {
        StandardSlump().Frö(static_cast<std::uint64_t>(frö));
        Generator<frmPolygonerVinklar>().Nr37(nr, false);
        const QString data = Plats(1).FigurParameter;
        rutor.push_back({37, "f", data, Txt("37f ", data),
                         [data](float b) { Generator<frmPolygonerVinklar>().Nr37f(1, data, b); }});
        rutor.push_back({37, "s", data, Txt("37s ", Plats(1).Svarstext.left(24)),
                         [data](float b) { Generator<frmPolygonerVinklar>().Nr37s(1, data, b); }});
    }
    granskning::RitaGranskningsblad(29, rutor, QStringLiteral("polygonervinklar_utan_nummer.png"));
}

}  // namespace
}  // namespace zok::test::polygoner29
