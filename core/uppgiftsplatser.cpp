/*
 * Keeps the exercise slots, the selection, the run flags and the scratch values as single objects
 * for the whole program, handed out by reference. Whoever changes one through its accessor changes
 * it for every other caller.
 */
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

// Copies field by field, so a field added to Uppgiftsplats is carried over only if it is also
// listed here.
void KopieraUppgift(const Uppgiftsplats& från, Uppgiftsplats& till) {
    till.Uppgiftsrubrik = från.Uppgiftsrubrik;
    till.Uppgiftsbeskrivning = från.Uppgiftsbeskrivning;
    till.Uppgiftstext = från.Uppgiftstext;
    till.Lösningstext = från.Lösningstext;
    till.Svarstext = från.Svarstext;
    till.HarFigur = från.HarFigur;
    till.HarSvarsfigur = från.HarSvarsfigur;
    till.FigurParameter = från.FigurParameter;
    till.FigurParameterSvar = från.FigurParameterSvar;
    till.Skrivrader = från.Skrivrader;
    till.SkärmFaktor = från.SkärmFaktor;
    till.Uppgiftsnummer = från.Uppgiftsnummer;
    till.Uppgiftsmoment = från.Uppgiftsmoment;
    till.Summor = från.Summor;
}

void TömValdaPlatser() {
    // Starts at 1, which leaves the preview's slot 0 alone.
    for (int i = 1; i <= g_urval.AntalValda; ++i) {
        Uppgiftsplats& p = Plats(i);
        p.Uppgiftsrubrik.clear();
        p.Uppgiftsbeskrivning.clear();
        p.Uppgiftstext.clear();
        p.Lösningstext.clear();
        p.FigurParameter.clear();
        p.FigurParameterSvar.clear();
        p.HarFigur = false;
        p.HarSvarsfigur = false;
        p.Uppgiftsnummer = 0;
    }
    // Set last, because the loop above takes its limit from it.
    g_urval.AntalValda = 0;
}

// Unlike TömValdaPlatser this resets whole slots, slot 0 included.
void ÅterställUppgiftsplatser() {
    g_platser.Fyll(Uppgiftsplats{});
    g_urval = Urval{};
    g_flaggor = Körflaggor{};
    g_hjälp = Hjälpvärden{};
}

}  // namespace zok
