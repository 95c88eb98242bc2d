// Generating topic 12's types once each, in full (type 24 draws about sixty
// passes before its coefficient divides 100; type 31 redraws until the MGN
// is 60 at most and the answer has three decimals at most), and drawing
// the circuit of types 32 and 33.
#include "moment_bench.h"

namespace {

void BM_EkvationerMedNämnareTyper1Till24(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 12, 24); }
BENCHMARK(BM_EkvationerMedNämnareTyper1Till24)->Unit(benchmark::kMicrosecond);

void BM_EkvationerMedNämnareTyper25Till33(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{12, 33, 25}});
}
BENCHMARK(BM_EkvationerMedNämnareTyper25Till33)->Unit(benchmark::kMicrosecond);

void BM_EkvationerMedNämnareKrets(benchmark::State& state) {
    zok::bench::RitaFigur(state, 12, 32, QStringLiteral("f"), 4500);
}
BENCHMARK(BM_EkvationerMedNämnareKrets)->Unit(benchmark::kMicrosecond);

}  // namespace
