/*
 * Holds the current surface as a borrowed pointer, never deleted here, beside the printer flag.
 * MedUt swaps both and its destructor restores the former pair, so nested objects must end in
 * reverse order.
 */
#include "core/utyta.h"

#include "core/fel.h"

namespace zok {

namespace {
Yta* g_ut = nullptr;
Utläge g_utläge;
}  // namespace

Yta& Ut() {
    if (!g_ut) throw ZokFel(QStringLiteral("Ingen utskriftsyta är vald"));
    return *g_ut;
}
bool HarUt() { return g_ut != nullptr; }
void SättUt(Yta* yta) { g_ut = yta; }
Utläge& Utdata() { return g_utläge; }

MedUt::MedUt(Yta& yta, bool påSkrivare) : m_förra(g_ut), m_förraSkrivare(g_utläge.UtPåSkrivare) {
    g_ut = &yta;
    g_utläge.UtPåSkrivare = påSkrivare;
}

MedUt::~MedUt() {
    g_ut = m_förra;
    g_utläge.UtPåSkrivare = m_förraSkrivare;
}

}  // namespace zok
