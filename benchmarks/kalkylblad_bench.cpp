// The spreadsheet topic: generating its 32 exercise types once, and each of
// its 64 grids drawn on a recording surface.
#include "moment_bench.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/kalkylblad/kalkylblad.h"

namespace {

void BM_KalkylbladAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 38, 32); }
BENCHMARK(BM_KalkylbladAllaTyper)->Unit(benchmark::kMicrosecond);

// One grid per iteration: the question grid (range(1) 0) or the answer grid
// of type range(0), from a generated exercise's figure data.
void BM_KalkylbladRutnät(benchmark::State& state) {
    const int typ = static_cast<int>(state.range(0));
    zok::bench::RitaFigur(state, 38, typ, state.range(1) ? QStringLiteral("s") : QStringLiteral("f"), 2700.0f);
}
BENCHMARK(BM_KalkylbladRutnät)
    ->ArgsProduct({benchmark::CreateDenseRange(1, 32, 1), {0, 1}})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
