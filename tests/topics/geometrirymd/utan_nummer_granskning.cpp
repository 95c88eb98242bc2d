// A review sheet of the solids topic's developer test figures Nr51f-Nr55f,
// which no exercise number reaches, three drawings of each
// (artefakter/geometrirymd_utan_nummer.png).

#include "topics/geometrirymd/geometrirymd.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/slump.h"
#include "core/txt.h"

#include <cstdint>

namespace zok::test::geometrirymd {
namespace {

class RymdUtanNummerGranskning : public Momentfixtur {};

TEST_F(RymdUtanNummerGranskning, Granskningsblad) {
    using F = void (frmGeometriRymd::*)(Byte, const QString&, float);
    std::vector<granskning::Ruta> rutor;
    int n = 50;
    for (F f : {&frmGeometriRymd::Nr51f, &frmGeometriRymd::Nr52f, &frmGeometriRymd::Nr53f, &frmGeometriRymd::Nr54f,
                &frmGeometriRymd::Nr55f}) {
        ++n;
        for (int frö = 1; frö <= 3; ++frö)
            rutor.push_back({n, "f", QString(), Txt(n, "f frö ", frö), [f, frö](float b) {
                                 StandardSlump().Frö(static_cast<std::uint64_t>(frö));
                                 (Generator<frmGeometriRymd>().*f)(1, QString(), b);
                             }});
    }
    granskning::RitaGranskningsblad(31, rutor, QStringLiteral("geometrirymd_utan_nummer.png"));
}

}  // namespace
}  // namespace zok::test::geometrirymd
