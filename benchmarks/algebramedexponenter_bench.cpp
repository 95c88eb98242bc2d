// Generating every exercise type of topic 2 (types 1-42) once, in full: the
// cost of one variant of each type for a worksheet.
#include "moment_bench.h"

namespace {

void BM_AlgebraMedExponenterAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 2, 42); }
BENCHMARK(BM_AlgebraMedExponenterAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
