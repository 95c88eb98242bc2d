// Generating the inequality topic's types 1-19 once, in full: the cost of
// one variant of each type without a figure for a worksheet.
#include "moment_bench.h"

namespace {

void BM_OlikheterTyper1Till19(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 45, 19); }
BENCHMARK(BM_OlikheterTyper1Till19)->Unit(benchmark::kMicrosecond);

}  // namespace
