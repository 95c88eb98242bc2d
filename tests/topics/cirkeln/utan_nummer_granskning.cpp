// A review sheet of the circle topic's developer test figure Nr41F, which no
// exercise number reaches (artefakter/cirkeln_utan_nummer.png).

#include "topics/cirkeln/cirkeln.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

namespace zok::test::cirkeln {
namespace {

class CirkelnUtanNummerGranskning : public Momentfixtur {};

TEST_F(CirkelnUtanNummerGranskning, Granskningsblad) {
    const QString data = QString::fromUtf8("Cirkeleländet£££££");
    std::vector<granskning::Ruta> rutor{
        {41, "f", data, QStringLiteral("41F"), [data](float b) { Generator<frmCirkeln>().Nr41F(1, data, b); }}};
    granskning::RitaGranskningsblad(30, rutor, QStringLiteral("cirkeln_utan_nummer.png"));
}

}  // namespace
}  // namespace zok::test::cirkeln
