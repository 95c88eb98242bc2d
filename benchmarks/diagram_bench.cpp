// The diagram topic (types 1-12 so far): generating every built
// type once, in full, and drawing each figure kind on the recording surface.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

void BM_DiagramAllaByggdaTyper(benchmark::State& state) {
    bench::GenereraAllaTyper(state, {{8, 12}});
}
BENCHMARK(BM_DiagramAllaByggdaTyper)->Unit(benchmark::kMicrosecond);

void BM_DiagramFigur(benchmark::State& state, int typ, const char* bild) {
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, 8, typ, QString::fromUtf8(bild), 4500);
    ÅterställKörvärden();
}
BENCHMARK_CAPTURE(BM_DiagramFigur, Stapel, 1, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Linje, 3, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Stamblad, 5, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, StambladSvar, 6, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Histogram, 7, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, HistogramTabell, 8, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, DecimalTabell, 9, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, DecimalHistogram, 9, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, TomtRutnät, 10, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, MätHistogram, 10, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Cirkel, 11, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Avprickning, 12, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, CirkelSvar, 12, "s")->Unit(benchmark::kMicrosecond);

}  // namespace
