// The other-subjects topic: generating every one of its 14 exercise types
// once, and drawing one height-weight diagram with its cross.
#include "moment_bench.h"

namespace {

void BM_ÖvrigaÄmnenAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 65, 14); }
BENCHMARK(BM_ÖvrigaÄmnenAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_ÖvrigaÄmnenBmiDiagram(benchmark::State& state) {
    zok::bench::RitaFigur(state, 65, 1, QStringLiteral("s"), 9000.0F);
}
BENCHMARK(BM_ÖvrigaÄmnenBmiDiagram)->Unit(benchmark::kMicrosecond);

}  // namespace
