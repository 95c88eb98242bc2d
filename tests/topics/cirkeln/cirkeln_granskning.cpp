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

// The figures whose labels are hardest to place: the seeds at which the
// labels once crowded (a diameter's name on a chord, an angle's text edge to
// edge with a radius's length, the centre's "M" beside an angle's "z") and
// the test figure with two angles on one arc, each at the width it failed at
// where that fits the sheet's square (artefakter/cirkeln_trangsel.png).
TEST_F(Cirkelgranskning, GranskningsbladAvTrångaEtiketter) {
    struct Fall {
        int typ;
        const char* bild;
        int frö;
        float bredd;
    };
    const Fall fall[] = {{2, "s", 132, 2700}, {2, "s", 180, 2700}, {2, "s", 327, 2700}, {2, "s", 245, 3300},
                         {2, "s", 320, 3300}, {15, "f", 352, 3300}, {16, "s", 228, 2700}, {16, "s", 385, 3300},
                         {41, "f", 1, 2700}, {41, "f", 1, 3300}};
    std::vector<granskning::Ruta> rutor;
    for (const Fall& f : fall) {
        QString data;
        if (f.typ == 41) {
            data = QString::fromUtf8("Cirkeleländet£££££");
        } else {
            GenereraMedFrö(30, f.typ, f.frö);
            data = *f.bild == 's' ? Plats(1).FigurParameterSvar : Plats(1).FigurParameter;
        }
        const Fall g = f;
        rutor.push_back({f.typ, f.bild, data, Txt(f.typ, f.bild, " frö ", f.frö, " bredd ", static_cast<int>(f.bredd)),
                         [g, data](float) {
                             if (g.typ == 41)
                                 RitaFigurUtanNummer(30, 41, 'f', 1, data, g.bredd);
                             else
                                 KörUppgift(30, static_cast<Byte>(g.typ), 1, false, QString::fromLatin1(g.bild), data,
                                            data, g.bredd);
                         }});
    }
    granskning::RitaGranskningsblad(30, rutor, QStringLiteral("cirkeln_trangsel.png"));
}

}  // namespace
}  // namespace zok::test::cirkeln
