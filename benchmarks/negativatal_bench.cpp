// Generating every exercise type of the negative-numbers topic once, in
// full: the cost of one variant of each of its 32 types for a worksheet.
#include "moment_bench.h"

namespace {

void BM_NegativaTalAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 53, 32); }
BENCHMARK(BM_NegativaTalAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
