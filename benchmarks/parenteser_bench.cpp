// Generating every exercise type of topic 3 (types 1-52) once, in full: the
// cost of one variant of each type for a worksheet; and the squared
// binomials, factorising, trinomials and cube rule (37-52) with topic 5.
#include "moment_bench.h"

namespace {

void BM_ParenteserAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 3, 52); }
BENCHMARK(BM_ParenteserAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_ParenteserII_NegExp(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{3, 52, 37}, {5, 15}});
}
BENCHMARK(BM_ParenteserII_NegExp)->Unit(benchmark::kMicrosecond);

}  // namespace
