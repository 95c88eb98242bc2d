/*
 * Keeps one shared set of layout flags and one of mode options. The options are a copy:
 * StartvärdenLayout leaves them alone, and LayoutKnapparFrånFlaggor must run before they follow
 * changed flags.
 */
#include "core/layoutinstallningar.h"

namespace zok {

namespace {
Layoutinställningar g_layout;
Layoutknappar g_knappar;
}  // namespace

Layoutinställningar& Layout() { return g_layout; }
Layoutknappar& LayoutKnappar() { return g_knappar; }

void StartvärdenLayout() {
    Layoutinställningar ny;
    ny.LayoutVal = g_layout.LayoutVal;
    ny.AktuellSida = g_layout.AktuellSida;
    ny.FacitEndastSvar = g_layout.FacitEndastSvar;
    ny.FacitLösningFörsta = g_layout.FacitLösningFörsta;
    ny.FacitLösningAlla = g_layout.FacitLösningAlla;
    // Assigned in place, so references from Layout() stay valid.
    g_layout = ny;
}

void LayoutKnapparFrånFlaggor() {
    g_knappar.OptKolumner = g_layout.KolumnLäge;
    g_knappar.OptRutig = g_layout.Rutig;
    g_knappar.OptRandig = g_layout.Randig;
    g_knappar.OptOmönstrat = g_layout.Omönstrat;
}

void ÅterställLayout() {
    g_layout = Layoutinställningar{};
    g_knappar = Layoutknappar{};
}

}  // namespace zok
