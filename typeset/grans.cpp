/*
 * Keeps one shared set of limit tables and feeds it from the slots. Setting sum limits stores them
 * with the slot and loads them at once; loading also restarts the count that NästaSumma steps
 * through while signs are drawn.
 */
#include "typeset/grans.h"

#include "core/uppgiftsplatser.h"

namespace zok {

namespace {
Gränstabeller g_gränser;
}  // namespace

Gränstabeller& Gränser() { return g_gränser; }

void ÅterställGränser() { g_gränser = Gränstabeller{}; }

void SättSummagränser(Byte Nr, Byte n, const QString* över, const QString* under) {
    EgnaSummagränser& s = Plats(Nr).Summor;
    s = {};
    s.satta = true;
    s.antal = n;
    for (int k = 1; k <= n && k <= 3; ++k) {
        s.över[k] = över[k - 1];
        s.under[k] = under[k - 1];
    }
    LäsInSummagränser(s);
}

void LäsInSummagränser(const EgnaSummagränser& s) {
    // A slot that set none has none: its sum signs draw no limits.
    g_gränser.AntalSummor = s.satta ? s.antal : 0;
    g_gränser.SummaRäknare = 0;
    for (int k = 1; k <= 3; ++k) {
        g_gränser.SummagränsÖver[k] = s.över[k];
        g_gränser.SummagränsUnder[k] = s.under[k];
    }
}

// With AntalSummor 2 the count runs 1, 2 and back to 0, so a third sign takes the first pair
// again.
void Gränstabeller::NästaSumma() {
    if (SummaRäknare < 255) ++SummaRäknare;
    const Byte c = SummaRäknare;
    if (c >= 1 && c <= 3) {
        SummagränsÖver[0] = SummagränsÖver[c];
        SummagränsUnder[0] = SummagränsUnder[c];
    }
    if (c == AntalSummor) SummaRäknare = 0;
}

}  // namespace zok
