// The statistics topic: generating every type once, in full, and drawing
// each of its figures on the recording surface.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

void BM_StatistikTyper1Till20(benchmark::State& state) {
    bench::GenereraAllaTyper(state, {{51, 16}, {51, 20, 18}});
}
BENCHMARK(BM_StatistikTyper1Till20)->Unit(benchmark::kMicrosecond);

void BM_StatistikFigur(benchmark::State& state, int typ, const char* bild) {
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, 51, typ, QString::fromUtf8(bild), 4500);
    ÅterställKörvärden();
}
BENCHMARK_CAPTURE(BM_StatistikFigur, Stolpdiagram, 14, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StatistikFigur, Stamblad, 15, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StatistikFigur, StambladSorterat, 15, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StatistikFigur, Avprickning, 16, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StatistikFigur, Histogram, 18, "f")->Unit(benchmark::kMicrosecond);

}  // namespace
