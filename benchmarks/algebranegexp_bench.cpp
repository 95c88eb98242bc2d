// Generating every exercise type of topic 5 (types 1-15) once, in full: the
// cost of one variant of each type for a worksheet.
#include "moment_bench.h"

namespace {

void BM_AlgebraNegExpAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 5, 15); }
BENCHMARK(BM_AlgebraNegExpAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
