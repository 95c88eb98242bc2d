// Generating topic 9's types 1-22 and 23-33 once, in full.
#include "moment_bench.h"

namespace {

void BM_EkvationerFörstaGradenTyper1Till22(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 9, 22); }
BENCHMARK(BM_EkvationerFörstaGradenTyper1Till22)->Unit(benchmark::kMicrosecond);

// Topic 9, last type 33, first type 23: eleven types per iteration against twenty-two above, so
// the two times are not directly comparable.
void BM_EkvationerFörstaGradenTyper23Till33(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{9, 33, 23}});
}
BENCHMARK(BM_EkvationerFörstaGradenTyper23Till33)->Unit(benchmark::kMicrosecond);

}  // namespace
