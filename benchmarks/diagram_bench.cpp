// The diagram topic: generating types 1-12 and 13-27 once each, in full, and drawing each figure kind on the recording surface.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

// Only topic and last type are given, so the first type keeps its default and the run covers 1 to
// 12.
void BM_DiagramAllaByggdaTyper(benchmark::State& state) {
    bench::GenereraAllaTyper(state, {{8, 12}});
}
BENCHMARK(BM_DiagramAllaByggdaTyper)->Unit(benchmark::kMicrosecond);

// Topic 8, last type 27, first type 13: fifteen types per iteration.
void BM_DiagramTyper13Till27(benchmark::State& state) { bench::GenereraAllaTyper(state, {{8, 27, 13}}); }
BENCHMARK(BM_DiagramTyper13Till27)->Unit(benchmark::kMicrosecond);

// The timed loop is inside RitaFigur, so setting the divisor and restoring the run values are not
// part of the time. The library may call this function several times while it settles the number
// of iterations, which is why both are done on each call.
void BM_DiagramFigur(benchmark::State& state, int typ, const char* bild) {
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, 8, typ, QString::fromUtf8(bild), 4500);
    // Without this the divisor 350 would carry over to whatever benchmark runs next in the same
    // process.
    ÅterställKörvärden();
}
// The letter matters as much as the type: 9, 10 and 12 each appear twice, once with f and once
// with s, under names for different figures. Types 2, 4, 22, 24 and 25 have no entry, so a change
// in the cost of their figures does not show here.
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
BENCHMARK_CAPTURE(BM_DiagramFigur, Stolpe, 13, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Stolplista, 14, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Låda, 15, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, LådaSvar, 16, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Fartabell, 17, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, StapelTillCirkel, 18, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, Gauss, 19, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, GaussSymboler, 20, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, GaussEgnaVärden, 21, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, GaussProcent, 23, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, GaussTvåKurvor, 26, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_DiagramFigur, BMI, 27, "f")->Unit(benchmark::kMicrosecond);

}  // namespace
