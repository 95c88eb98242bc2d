/*
 * Keeps one shared set of run values; only BackaVäg survives StartvärdenKörvärden, nothing
 * survives ÅterställKörvärden.
 */
#include "core/korvarden.h"

namespace zok {

namespace {
Körvärden g_värden;
}  // namespace

Körvärden& Kör() { return g_värden; }

void StartvärdenKörvärden() {
    Körvärden ny;
    ny.BackaVäg = g_värden.BackaVäg;
    g_värden = ny;
}

void ÅterställKörvärden() { g_värden = Körvärden{}; }

}  // namespace zok
