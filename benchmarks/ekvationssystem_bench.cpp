// Generating the 17 exercise types of topic 15 once, in full, and the
// figure of the graphical types (the coordinate system and two lines).
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

void BM_EkvationssystemTyper1Till17(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 15, 17); }
BENCHMARK(BM_EkvationssystemTyper1Till17)->Unit(benchmark::kMicrosecond);

void BM_EkvationssystemLinjefigur(benchmark::State& state) {
    zok::Kör().FigurTextDelare = 350;   // as the start menu sets it
    zok::bench::RitaFigur(state, 15, 12, QStringLiteral("f"), 3000);
    zok::ÅterställKörvärden();
}
BENCHMARK(BM_EkvationssystemLinjefigur)->Unit(benchmark::kMicrosecond);

}  // namespace
