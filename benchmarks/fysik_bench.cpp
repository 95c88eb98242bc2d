// The physics topic: generating every one of its 29 offered exercise types
// once (the figure types not built yet leave their slots as they are).
#include "moment_bench.h"

namespace {

void BM_FysikAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 66, 29); }
BENCHMARK(BM_FysikAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
