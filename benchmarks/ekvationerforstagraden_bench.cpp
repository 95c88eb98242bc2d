// Generating topic 9's types 1-22 once, in full.
#include "moment_bench.h"

namespace {

void BM_EkvationerFörstaGradenTyper1Till22(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 9, 22); }
BENCHMARK(BM_EkvationerFörstaGradenTyper1Till22)->Unit(benchmark::kMicrosecond);

}  // namespace
