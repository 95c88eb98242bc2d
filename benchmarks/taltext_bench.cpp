// The number texts and the integer draw run millions of times in a full
// catalogue sweep.
#include "core/delbarhet.h"
#include "core/slump.h"
#include "core/slumptal.h"
#include "core/taltext.h"

#include <benchmark/benchmark.h>

using namespace zok;

namespace {

// The count of eight is tied to the mask in the loops below: i++ & 7 walks the values in turn, and
// i = 8 gives 8 & 7 = 0, the first value again. Another length needs another mask.
const double kTal[] = {2.675, -1234.5678, 0.00012345, 99.96, 1.0 / 3, 150000, 0.5, -7.0};

void BM_TalTillSträng(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TalTillSträng(kTal[i++ & 7], 2, false));
    }
}
BENCHMARK(BM_TalTillSträng);

void BM_TalTillSträngNollor(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TalTillSträng(kTal[i++ & 7], 3, true));
    }
}
BENCHMARK(BM_TalTillSträngNollor);

void BM_TillGällande(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(TillGällande(kTal[i++ & 7], 3));
    }
}
BENCHMARK(BM_TillGällande);

void BM_Taltext(benchmark::State& state) {
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Taltext(kTal[i++ & 7]));
    }
}
BENCHMARK(BM_Taltext);

void BM_SH(benchmark::State& state) {
    // A fixed seed gives each run the same sequence of draws, so two measurements do equal work.
    StandardSlump().Frö(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SH(1, 100));
    }
}
BENCHMARK(BM_SH);

void BM_SHMedUndvikna(benchmark::State& state) {
    StandardSlump().Frö(1);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SH(-10, 10, 0, 1, -1));
    }
}
BENCHMARK(BM_SHMedUndvikna);

void BM_SGF(benchmark::State& state) {
    int a = 1;
    for (auto _ : state) {
        benchmark::DoNotOptimize(SGF(a, 360));
        // Steps a through 1 to 1000 and back: 1000 % 1000 + 1 = 1. It never becomes 0, and only a
        // = 1 takes the early return that SGF has for values below 2.
        a = a % 1000 + 1;
    }
}
BENCHMARK(BM_SGF);

}  // namespace
