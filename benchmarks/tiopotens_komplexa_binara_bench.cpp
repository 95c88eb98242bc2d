// Generating the 52 types of powers of ten and standard form (topic 57,
// types 1-32), complex numbers (topic 60) and base two, bits and bytes
// (topic 61, types 30-41) once each, in full.
#include "moment_bench.h"

namespace {

void BM_TiopotensformAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 57, 32); }
BENCHMARK(BM_TiopotensformAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_KomplexaTalAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 60, 8); }
BENCHMARK(BM_KomplexaTalAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_BinäraTalTyp30Till41(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, {{61, 41, 30}}); }
BENCHMARK(BM_BinäraTalTyp30Till41)->Unit(benchmark::kMicrosecond);

void BM_FemtiotvåTyper(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{57, 32}, {60, 8}, {61, 41, 30}});
}
BENCHMARK(BM_FemtiotvåTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
