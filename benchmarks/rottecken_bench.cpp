// Generating the 17 exercise types of topics 58 (numbers with a root sign)
// and 14 (radical equations) once, in full, and each topic on its own.
#include "moment_bench.h"

namespace {

void BM_RotteckenOchRotekvationer(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{58, 8}, {14, 9}});
}
BENCHMARK(BM_RotteckenOchRotekvationer)->Unit(benchmark::kMicrosecond);

void BM_TalMedRottecken(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 58, 8); }
BENCHMARK(BM_TalMedRottecken)->Unit(benchmark::kMicrosecond);

void BM_EkvationerMedRottecken(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 14, 9); }
BENCHMARK(BM_EkvationerMedRottecken)->Unit(benchmark::kMicrosecond);

}  // namespace
