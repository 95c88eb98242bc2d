// Generating every exercise type of topic 3 built so far (types 1-36) once,
// in full: the cost of one variant of each type for a worksheet.
#include "moment_bench.h"

namespace {

void BM_ParenteserAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 3, 36); }
BENCHMARK(BM_ParenteserAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
