// The unit-prefix topic: generating each of its built exercise types once.
#include "moment_bench.h"

namespace {

void BM_PrefixAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 16, 17); }
BENCHMARK(BM_PrefixAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
