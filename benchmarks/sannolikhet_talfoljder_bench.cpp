// Probability (topic 50) and number sequences (topic 25): generating every
// type once, in full, and drawing each figure of the probability topic on
// the recording surface.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

void BM_SannolikhetAllaTyper(benchmark::State& state) { bench::GenereraAllaTyper(state, 50, 22); }
BENCHMARK(BM_SannolikhetAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_TalföljderAllaTyper(benchmark::State& state) { bench::GenereraAllaTyper(state, 25, 21); }
BENCHMARK(BM_TalföljderAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_SannolikhetFigur(benchmark::State& state, int typ, const char* bild) {
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, 50, typ, QString::fromUtf8(bild), 4500);
    ÅterställKörvärden();
}
BENCHMARK_CAPTURE(BM_SannolikhetFigur, Träd8, 3, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SannolikhetFigur, Träd6, 4, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SannolikhetFigur, Summor, 14, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SannolikhetFigur, SummorSvar, 14, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SannolikhetFigur, HögstMinst, 15, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SannolikhetFigur, Lika, 16, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SannolikhetFigur, Differens, 17, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_SannolikhetFigur, Lyckohjul, 22, "f")->Unit(benchmark::kMicrosecond);

}  // namespace
