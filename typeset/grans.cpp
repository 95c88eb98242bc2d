#include "typeset/grans.h"

namespace zok {

namespace {
Gränstabeller g_gränser;
}  // namespace

Gränstabeller& Gränser() { return g_gränser; }

void ÅterställGränser() { g_gränser = Gränstabeller{}; }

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
