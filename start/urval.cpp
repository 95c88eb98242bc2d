#include "start/urval.h"

#include "core/uppgiftsplatser.h"

namespace zok {

namespace {
Urvalsminne g_minne;
}  // namespace

Urvalsminne& Urvalet() { return g_minne; }

void TömUrvalet() {
    for (int i = 1; i <= Valda().AntalValda; ++i) {
        Uppgiftsplats& p = Plats(i);
        p.Uppgiftsrubrik.clear();
        p.Uppgiftsbeskrivning.clear();
        p.Uppgiftstext.clear();
        p.Lösningstext.clear();
        p.HarFigur = false;
        p.HarSvarsfigur = false;
        p.FigurParameter.clear();
        p.FigurParameterSvar.clear();
        p.Uppgiftsnummer = 0;
    }
    Valda().AntalValda = 0;
    g_minne.Kompletterar = false;
}

void ÅterställUrvalsminne() { g_minne = Urvalsminne{}; }

}  // namespace zok
