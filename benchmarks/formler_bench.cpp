// Generating topic 19's 20 types once each, in full, and drawing the
// polygon of types 5 and 6 (question and answer) and the circuit of 17.
#include "moment_bench.h"

namespace {

void BM_FormlerTyper1Till20(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 19, 20); }
BENCHMARK(BM_FormlerTyper1Till20)->Unit(benchmark::kMicrosecond);

void BM_FormlerPolygon(benchmark::State& state) { zok::bench::RitaFigur(state, 19, 6, QStringLiteral("f"), 4500); }
BENCHMARK(BM_FormlerPolygon)->Unit(benchmark::kMicrosecond);

void BM_FormlerPolygonSvar(benchmark::State& state) {
    zok::bench::RitaFigur(state, 19, 5, QStringLiteral("s"), 4500);
}
BENCHMARK(BM_FormlerPolygonSvar)->Unit(benchmark::kMicrosecond);

void BM_FormlerKrets(benchmark::State& state) { zok::bench::RitaFigur(state, 19, 17, QStringLiteral("f"), 9000); }
BENCHMARK(BM_FormlerKrets)->Unit(benchmark::kMicrosecond);

}  // namespace
