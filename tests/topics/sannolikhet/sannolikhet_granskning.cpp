// The review sheet of the probability topic: the trees with eight and six
// leaves, the question and answer grids of the two dice and the wheel of
// fortune, drawn with the real fonts onto build/artefakter/sannolikhet.png.

#include "../granskningsblad.h"

#include "core/uppgiftsplatser.h"
#include "topics/moment.h"

namespace zok {
namespace {

TEST(Sannolikhetgranskning, Granskningsblad) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    using test::granskning::Ruta;
    const std::vector<Ruta> rutor = {
        {3, "f", QStringLiteral("kr£kl"), QStringLiteral("3f kr/kl")},
        {4, "s", QString::fromUtf8("2£2£3@£träff££bom££sax££sten££påse££sax££sten££påse£"), QStringLiteral("4s 2x3")},
        {4, "s", QString::fromUtf8("2£3£2@£1££x££2££träff££bom££träff££bom££träff££bom£"), QStringLiteral("4s 3x2")},
        {14, "f", QString(), QStringLiteral("14F")},
        {14, "s", QStringLiteral("7"), QStringLiteral("14s 7")},
        {15, "s", QStringLiteral("1£5"), QString::fromUtf8("15s högst 5")},
        {15, "s", QStringLiteral("0£9"), QStringLiteral("15s minst 9")},
        {16, "s", QStringLiteral("1£4"), QStringLiteral("16s en fyra")},
        {16, "s", QStringLiteral("2£0"), QStringLiteral("16s lika")},
        {17, "s", QStringLiteral("2"), QStringLiteral("17s 2")},
        {22, "f", QStringLiteral("10£20£15"), QStringLiteral("22F 45")},
        {22, "f", QStringLiteral("25£40£34"), QStringLiteral("22F 99")},
    };
    test::granskning::RitaGranskningsblad(50, rutor, QStringLiteral("sannolikhet.png"));
    AvregistreraAllaMoment();
    ÅterställKörvärden();
}

}  // namespace
}  // namespace zok
