// Every kind of plane geometry figure drawn once on the recording surface:
// the samples of the geometry window's test buttons and the figures no
// button draws (the similar triangles among them).
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/utyta.h"
#include "figures/utgeometri.h"
#include "figures/utgeometriprov.h"
#include "platform/inspelningsyta.h"
#include "tests/figures/ovriga_geometrifigurer.h"

#include <benchmark/benchmark.h>

using namespace zok;

namespace {

// Draws the test buttons' samples from the first one given on, and the
// figures no button draws from the first one given on, each once per round.
void RitaAlla(benchmark::State& state, int förstaProv, int förstaÖvriga, unsigned frö) {
    ÅterställKörvärden();
    Kör().FigurTextDelare = 350;
    ÅterställLayout();
    InspelningsYta yta;
    MedUt ut(yta);
    for (auto _ : state) {
        StandardSlump().Frö(frö);
        for (int p = förstaProv; p < kAntalGeometriprov; ++p) {
            yta.TömLogg();
            UTGeometri().FigurBredd = 9000;
            KörGeometriprov(static_cast<Geometriprov>(p), yta);
        }
        for (int i = förstaÖvriga; i < kAntalÖvrigaGeometrifigurer; ++i) {
            yta.TömLogg();
            yta.SetCurrentX(0);
            yta.SetCurrentY(0);
            RitaÖvrigGeometrifigur(i);
        }
        benchmark::DoNotOptimize(yta.Logg().data());
    }
    ÅterställKörvärden();
}

void BM_GeometrifigurerAllaSorter(benchmark::State& state) { RitaAlla(state, 0, 0, 22); }
BENCHMARK(BM_GeometrifigurerAllaSorter)->Unit(benchmark::kMicrosecond);

// Only the figures of the angle, quadrilateral, ellipse, circle and
// similarity family: their test buttons and the samples no button draws.
void BM_GeometrifigurerII(benchmark::State& state) {
    RitaAlla(state, static_cast<int>(Geometriprov::Tangeringspunkter), 6, 23);
}
BENCHMARK(BM_GeometrifigurerII)->Unit(benchmark::kMicrosecond);

}  // namespace
