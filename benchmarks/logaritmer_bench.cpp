// Generating the 37 types of base-10 logarithms (topic 41) and exponential
// equations (topic 13) once each, in full.
#include "moment_bench.h"

namespace {

void BM_TioLogaritmerAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 41, 24); }
BENCHMARK(BM_TioLogaritmerAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_EkvationerExponentialAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 13, 13); }
BENCHMARK(BM_EkvationerExponentialAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_TrettiosjuTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, {{41, 24}, {13, 13}}); }
BENCHMARK(BM_TrettiosjuTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
