// Generating every exercise type of the rounding topic (30, the three empty
// templates included) and of the estimation topic (5) once, in full: the
// cost of one variant of each of the 35 types for a worksheet.
#include "moment_bench.h"

namespace {

void BM_AvrundningAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 6, 30); }
BENCHMARK(BM_AvrundningAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_ÖverslagAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 64, 5); }
BENCHMARK(BM_ÖverslagAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
