// Generating every exercise type of topic 61 (types 1-29) and topic 56
// (types 1-31, the three beyond the topic's count included) once, in full:
// the cost of one variant of each of the 60 types for a worksheet.
#include "moment_bench.h"

namespace {

void BM_TalAllmäntAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 61, 29); }
BENCHMARK(BM_TalAllmäntAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_PotenstalAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 56, 31); }
BENCHMARK(BM_PotenstalAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_TalOchPotenserSextioTyper(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{61, 29}, {56, 31}});
}
BENCHMARK(BM_TalOchPotenserSextioTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
