// Generating every exercise type of the percent topic once, in full: the
// cost of one variant of each of its 76 types for a worksheet.
#include "moment_bench.h"

namespace {

void BM_ProcentAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 47, 76); }
BENCHMARK(BM_ProcentAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
