// The coefficient service: its twelve computations once each, with the
// function text and the equation text they are shown with.
#include "tools/coefficients/koefficienter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zok;

void BM_TolvBeräkningar(benchmark::State& state) {
    const double v[6] = {1.5, -2.3, 3.1, 4.7, -0.4, 2.2};
    for (auto _ : state) {
        for (int t = 1; t <= 8; ++t) {
            const Koefficientsvar s = Funktionsuppgift(t, v);
            double k[5];
            FemKoefficienter(s, k);
            benchmark::DoNotOptimize(Funktionstext(k));
        }
        for (int t = 1; t <= 4; ++t)
            benchmark::DoNotOptimize(Ekvationstext(Ekvationsuppgift(t, v).koefficienter));
    }
}
BENCHMARK(BM_TolvBeräkningar)->Unit(benchmark::kMicrosecond);

}  // namespace
