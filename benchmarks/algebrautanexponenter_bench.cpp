// Generating every exercise type of topic 1 (types 1-31) once, in full: the
// cost of one variant of each type for a worksheet.
#include "moment_bench.h"

namespace {

void BM_AlgebraUtanExponenterAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 1, 31); }
BENCHMARK(BM_AlgebraUtanExponenterAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
