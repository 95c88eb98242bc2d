// The decimal-numbers topic: generating every one of its 40 exercise types
// once, and each of its squared-paper figures drawn once on the recording
// surface at the width of a figure in one of three columns.
#include "moment_bench.h"

namespace {

void BM_DecimaltalAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 55, 40); }
BENCHMARK(BM_DecimaltalAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_DecimaltalFigur(benchmark::State& state) {
    zok::bench::RitaFigur(state, 55, static_cast<int>(state.range(0)),
                          state.range(1) ? QStringLiteral("s") : QStringLiteral("f"), 2700);
}
void Figurer(benchmark::internal::Benchmark* b) {
    for (int typ : {15, 16, 19, 20, 32, 33, 34, 35, 36, 37}) b->Args({typ, 1});
    for (int typ : {32, 34, 36}) b->Args({typ, 0});
}
BENCHMARK(BM_DecimaltalFigur)->Apply(Figurer)->Unit(benchmark::kMicrosecond);

}  // namespace
