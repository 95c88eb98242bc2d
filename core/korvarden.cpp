#include "core/korvarden.h"

namespace zok {

namespace {
Körvärden g_värden;
}  // namespace

Körvärden& Kör() { return g_värden; }

void ÅterställKörvärden() { g_värden = Körvärden{}; }

}  // namespace zok
