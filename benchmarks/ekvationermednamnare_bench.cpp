// Generating topic 12's types 1-24 once each, in full (type 24 draws about
// sixty passes before its coefficient divides 100).
#include "moment_bench.h"

namespace {

void BM_EkvationerMedNämnareTyper1Till24(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 12, 24); }
BENCHMARK(BM_EkvationerMedNämnareTyper1Till24)->Unit(benchmark::kMicrosecond);

}  // namespace
