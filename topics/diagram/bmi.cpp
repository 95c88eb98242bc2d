// Reading a chart of adults' weight against length (27): the weights
// between which a man of a given length belongs to a class.

#include "topics/diagram/diagram.h"
#include "topics/diagram/diagram_intern.h"

#include "core/namn.h"
#include "core/slumptal.h"
#include "core/txt.h"
#include "core/uppgiftsplatser.h"
#include "figures/bmidiagram.h"

#include <cmath>

namespace zok {

using diagram::Diagramhuvud;

namespace {

constexpr const char* kKlassfraser[] = {"ha normalvikt", "ha övervikt ", "ha kraftig övervikt", "lida av fetma"};

// The weight of limit line `linje` at a length in cm, in whole kilograms
// (a half to the even neighbour).
int BMIGräns(int linje, int längd) {
    const BmiGränslinje& g = kBmiGränslinjer[linje - 1];
    const int t = g.a * längd + g.b;   // thousandths of a kilogram, positive in the chart
    int kg = t / 1000;
    const int rest = t % 1000;
    if (rest > 500 || (rest == 500 && kg % 2 == 1)) ++kg;
    return kg;
}

}  // namespace

void frmDiagram::Nr27(Byte& Nr, bool Kort) {
    if (!Diagramhuvud(Nr, Kort, 27)) return;
    const QString namn = Namn(SH(1, 21), false, false);
    const int L = 155 + 5 * SH(0, 4);
    const int c = SH(1, 4);
    const int låg = BMIGräns(c, L), hög = BMIGräns(c + 1, L);
    const QString fråga = Txt("# #", NyRad(), "Diagrammet visar sambandet mellan vuxna människors längd och vikt. ",
                              NyRad(), namn, " är #", L,
                              " cm# lång. Vilka viktgränser gäller ungefär för att han skall anses #",
                              kKlassfraser[c - 1], "?# ", NyRad(), NyRad());
    const QString lösning = Txt("ÓSvar:Ò ", "# #", NyRad(), "Hans vikt skall ligga ungefär mellan #", låg,
                                " kg# och #", hög, " kg.#  ", NyRad());
    const QString svar =
        Txt("ÓSvar:Ò Hans vikt skall ligga ungefär mellan #", låg, " kg# och #", hög, " kg.#    ", NyRad());
    SkrivUppgift(Nr, fråga, lösning, svar, 4, 18);
}

void frmDiagram::Nr27f(Byte, const QString&, float BreddIn) { BmiDiagram(std::nearbyint(BreddIn)); }

}  // namespace zok
