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

void BM_GeometrifigurerAllaSorter(benchmark::State& state) {
    ÅterställKörvärden();
    Kör().FigurTextDelare = 350;
    ÅterställLayout();
    InspelningsYta yta;
    MedUt ut(yta);
    for (auto _ : state) {
        StandardSlump().Frö(22);
        for (int p = 0; p < kAntalGeometriprov; ++p) {
            yta.TömLogg();
            UTGeometri().FigurBredd = 9000;
            KörGeometriprov(static_cast<Geometriprov>(p), yta);
        }
        for (int i = 0; i < kAntalÖvrigaGeometrifigurer; ++i) {
            yta.TömLogg();
            yta.SetCurrentX(0);
            yta.SetCurrentY(0);
            RitaÖvrigGeometrifigur(i);
        }
        benchmark::DoNotOptimize(yta.Logg().data());
    }
    ÅterställKörvärden();
}
BENCHMARK(BM_GeometrifigurerAllaSorter)->Unit(benchmark::kMicrosecond);

// Only the figures of the angle, quadrilateral, ellipse, circle and
// similarity family: their test buttons and the samples no button draws.
void BM_GeometrifigurerII(benchmark::State& state) {
    ÅterställKörvärden();
    Kör().FigurTextDelare = 350;
    ÅterställLayout();
    InspelningsYta yta;
    MedUt ut(yta);
    for (auto _ : state) {
        StandardSlump().Frö(23);
        for (int p = static_cast<int>(Geometriprov::Tangeringspunkter); p < kAntalGeometriprov; ++p) {
            yta.TömLogg();
            UTGeometri().FigurBredd = 9000;
            KörGeometriprov(static_cast<Geometriprov>(p), yta);
        }
        for (int i = 6; i < kAntalÖvrigaGeometrifigurer; ++i) {
            yta.TömLogg();
            yta.SetCurrentX(0);
            yta.SetCurrentY(0);
            RitaÖvrigGeometrifigur(i);
        }
        benchmark::DoNotOptimize(yta.Logg().data());
    }
    ÅterställKörvärden();
}
BENCHMARK(BM_GeometrifigurerII)->Unit(benchmark::kMicrosecond);

}  // namespace
