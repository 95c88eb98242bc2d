/*
 * Holds the shared selection memory; its codes, list positions and heading topic survive
 * TömUrvalet.
 */
#include "start/urval.h"

#include "core/uppgiftsplatser.h"

namespace zok {

namespace {
Urvalsminne g_minne;
}  // namespace

Urvalsminne& Urvalet() { return g_minne; }

void TömUrvalet() {
    TömValdaPlatser();
    g_minne.Kompletterar = false;
}

void ÅterställUrvalsminne() { g_minne = Urvalsminne{}; }

}  // namespace zok
