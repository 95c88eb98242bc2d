// The money topic: generating every one of its 17 exercise types once.
#include "moment_bench.h"

namespace {

void BM_PengarAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 46, 17); }
BENCHMARK(BM_PengarAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Money and unit prefixes together: their 74 types once.
void BM_PengarOchPrefix(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, {{46, 17}, {16, 57}}); }
BENCHMARK(BM_PengarOchPrefix)->Unit(benchmark::kMicrosecond);

}  // namespace
