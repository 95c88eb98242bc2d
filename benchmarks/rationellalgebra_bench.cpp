// Topic 4, rational expressions: the 46 types once each, in full.

#include "moment_bench.h"

namespace zok::bench {
namespace {

void BM_RationellAlgebraAllaTyper(benchmark::State& state) { GenereraAllaTyper(state, 4, 46); }
BENCHMARK(BM_RationellAlgebraAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zok::bench
