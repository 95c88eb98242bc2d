// The other-subjects topic: generating every one of its 14 offered exercise
// types once (types 1 and 2, not built yet, leave their slots as they are).
#include "moment_bench.h"

namespace {

void BM_ÖvrigaÄmnenAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 65, 14); }
BENCHMARK(BM_ÖvrigaÄmnenAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
