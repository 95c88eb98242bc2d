// The statistics topic: generating every type once, in full, and drawing
// each of its figures on the recording surface.
#include "moment_bench.h"

#include "core/korvarden.h"
#include "topics/statistik/statistik.h"

namespace {

using namespace zok;

void BM_StatistikTyper1Till20(benchmark::State& state) {
    bench::GenereraAllaTyper(state, {{51, 16}, {51, 20, 18}});
}
BENCHMARK(BM_StatistikTyper1Till20)->Unit(benchmark::kMicrosecond);

void BM_StatistikTyper17Och21Till32(benchmark::State& state) {
    bench::GenereraAllaTyper(state, {{51, 17, 17}, {51, 32, 21}});
}
BENCHMARK(BM_StatistikTyper17Och21Till32)->Unit(benchmark::kMicrosecond);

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
BENCHMARK_CAPTURE(BM_StatistikFigur, Betygstabell, 17, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_StatistikFigur, Röstningstabell, 21, "s")->Unit(benchmark::kMicrosecond);

// The developer's test curve, called directly (no exercise number leads to it).
void BM_StatistikTestkurva(benchmark::State& state) {
    Kör().FigurTextDelare = 350;
    frmStatistik g;
    InspelningsYta yta;
    MedUt ut(yta);
    QString parameter;
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(1350);
        yta.SetCurrentY(2500);
        g.Nr98F(1, parameter, 4500);
        benchmark::DoNotOptimize(yta.Logg().size());
    }
    ÅterställKörvärden();
}
BENCHMARK(BM_StatistikTestkurva)->Unit(benchmark::kMicrosecond);

}  // namespace
