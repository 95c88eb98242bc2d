// A review sheet of the figures that write the y axis's caption of several
// curve names (88s, 89f, 89s, 91s, 92s), each drawn as the page writer draws
// it (through the dispatcher, with the figure's labels rule) at the three
// widths of the label sweep, kept as artefakter/funktioner-axeltext.png.

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/txt.h"

namespace zok::test::funktioner {
namespace {

class Axeltext : public Momentfixtur {};

TEST_F(Axeltext, Granskningsblad) {
    std::vector<granskning::Ruta> rutor;
    constexpr std::pair<int, const char*> kTyper[] = {{88, "s"}, {89, "f"}, {89, "s"}, {91, "s"}, {92, "s"}};
    for (const auto& [typ, bild] : kTyper)
        for (int frö = 1; frö <= 6; ++frö) {
            const Uppgiftsplats& u = GenereraMedFrö(23, typ, frö);
            const QString data = bild[0] == 's' ? u.FigurParameterSvar : u.FigurParameter;
            const char* b = bild;
            const int t = typ;
            // Drawn smaller and larger than the sheet's square, at its corner.
            const float bredd = frö % 3 == 0 ? 2700.f : 3300.f;
            rutor.push_back({typ, bild, data, Txt(typ, QString::fromLatin1(bild), " frö ", frö), [=](float) {
                                 KörUppgift(23, static_cast<Byte>(t), 1, false, QString::fromLatin1(b), data, data,
                                            bredd);
                             }});
        }
    granskning::RitaGranskningsblad(23, rutor, QStringLiteral("funktioner-axeltext.png"));
}

}  // namespace
}  // namespace zok::test::funktioner
