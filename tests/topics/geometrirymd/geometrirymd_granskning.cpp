// A review sheet of every figure method of topic 31 (artefakter/rymd.png),
// from one generated exercise of each type with a figure. The blocks of
// unit cubes (7, 8, 11s) come first: the block procedure takes positions as
// 16-bit whole twips and overflows far right on this wide sheet.

#include "topics/geometrirymd/geometrirymd.h"

#include "../granskningsblad.h"
#include "../momentfixtur.h"

#include "core/txt.h"

namespace zok::test::geometrirymd {
namespace {

class Rymdgranskning : public Momentfixtur {};

TEST_F(Rymdgranskning, GranskningsbladAvAllaFigurer) {
    std::vector<granskning::Ruta> rutor;
    struct Figur { int typ; const char* bild; } figurer[] = {
        {7, "f"},  {8, "f"},  {11, "s"}, {1, "f"},  {2, "s"},  {3, "s"},  {4, "s"},  {5, "f"},
        {5, "s"},  {6, "f"},  {11, "f"}, {12, "f"}, {16, "f"}, {19, "f"}, {20, "f"}, {20, "s"},
        {23, "f"}, {24, "f"}, {25, "f"}};
    for (const Figur& f : figurer) {
        GenereraMedFrö(31, f.typ, 5 + f.typ);
        const Uppgiftsplats& p = Plats(1);
        const bool fråga = f.bild[0] == 'f';
        rutor.push_back({f.typ, f.bild, fråga ? p.FigurParameter : p.FigurParameterSvar,
                         Txt(f.typ, f.bild, " ", (fråga ? p.Uppgiftstext : p.Lösningstext).left(30))});
    }
    granskning::RitaGranskningsblad(31, rutor, QStringLiteral("rymd.png"));
}

}  // namespace
}  // namespace zok::test::geometrirymd
