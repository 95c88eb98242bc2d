// Change factor, index numbers, per mille and ppm: their 50 own offered types once each.
#include "moment_bench.h"

namespace {

void BM_FörändringsfaktorOchIndex(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{26, 32}, {36, 2}, {48, 9}, {49, 7}});
}
BENCHMARK(BM_FörändringsfaktorOchIndex)->Unit(benchmark::kMicrosecond);

}  // namespace
