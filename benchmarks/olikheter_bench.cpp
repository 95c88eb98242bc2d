// Generating the inequality topic's types 1-19 once, in full: the cost of
// one variant of each type without a figure for a worksheet; the graphical
// types 20-30 once, and each of their figure kinds.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

void BM_OlikheterTyper1Till19(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 45, 19); }
BENCHMARK(BM_OlikheterTyper1Till19)->Unit(benchmark::kMicrosecond);

void BM_OlikheterTyper20Till30(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{45, 30, 20}});
}
BENCHMARK(BM_OlikheterTyper20Till30)->Unit(benchmark::kMicrosecond);

void BM_OlikheterFigur(benchmark::State& state) {
    static const char* const bild[] = {"s", "s", "s", "s", "s", "s", "S", "s", "f", "s", "s"};
    const int typ = static_cast<int>(state.range(0));
    zok::Kör().FigurTextDelare = 350;   // as the start menu sets it
    zok::bench::RitaFigur(state, 45, typ, QString::fromLatin1(bild[typ - 20]), 3000);
    zok::ÅterställKörvärden();
}
BENCHMARK(BM_OlikheterFigur)->DenseRange(20, 30)->Unit(benchmark::kMicrosecond);

}  // namespace
