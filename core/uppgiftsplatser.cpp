#include "core/uppgiftsplatser.h"

namespace zok {

namespace {
Fält<Uppgiftsplats, 0, HögstaPlats> g_platser;
Urval g_urval;
Körflaggor g_flaggor;
Hjälpvärden g_hjälp;
}  // namespace

Uppgiftsplats& Plats(long nr) { return g_platser[nr]; }
Urval& Valda() { return g_urval; }
Körflaggor& Flaggor() { return g_flaggor; }
Hjälpvärden& Hjälp() { return g_hjälp; }

QString NyRad() { return QStringLiteral(" \n"); }

void ÅterställUppgiftsplatser() {
    g_platser.Fyll(Uppgiftsplats{});
    g_urval = Urval{};
    g_flaggor = Körflaggor{};
    g_hjälp = Hjälpvärden{};
}

}  // namespace zok
