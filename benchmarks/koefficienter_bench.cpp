// The coefficient service: its twelve computations once each in exact
// fractions, with the function text and the equation text they are shown
// with; and task 8 alone, whose extremes need a square root in many digits.
#include "tools/coefficients/koefficienter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zok;

void BM_TolvBeräkningar(benchmark::State& state) {
    const Exakt v[6] = {Exakt(3, 2), Exakt(-23, 10), Exakt(31, 10), Exakt(47, 10), Exakt(-4, 10), Exakt(22, 10)};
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

void BM_TredjegradMedNollställen(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(TredjegradMedNollställen("-0,00003", "1234,567", "9999999", "0,0001234567"));
}
BENCHMARK(BM_TredjegradMedNollställen)->Unit(benchmark::kMicrosecond);

}  // namespace
