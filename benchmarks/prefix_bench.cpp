// The unit-prefix topic: generating each of its 57 exercise types once.
#include "moment_bench.h"

namespace {

void BM_PrefixAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 16, 57); }
BENCHMARK(BM_PrefixAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
