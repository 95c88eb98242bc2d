// The area topic: generating types 1-36 once, drawing each figure method
// and the grid figure Rutnät.
#include "moment_bench.h"

#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/area/area.h"

namespace {

using namespace zok;

void BM_AreaTyper1Till36(benchmark::State& state) { bench::GenereraAllaTyper(state, 28, 36); }
BENCHMARK(BM_AreaTyper1Till36)->Unit(benchmark::kMicrosecond);

// One figure of exercise typ with figure letter bild and data, at width 9000.
void RitaFigur(benchmark::State& state, int typ, const char* bild, const char* data) {
    bench::RitaFigurUrData(state, 28, typ, bild, data);
}

BENCHMARK_CAPTURE(RitaFigur, Nr1F, 1, "f", " .75£ 4.712389")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr2f, 2, "f", "12£7£7£-52£-17")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr3f, 3, "f", "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr5F, 5, "f", "")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr8F, 8, "f", "mm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr9F, 9, "f", "7£m")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr10s, 10, "s", "9£dm£4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr11s, 11, "s", "9£cm£2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr31F, 31, "f", "7£5£112")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr35s, 35, "s", "6£8£70£-35")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr36S, 36, "s", "3£12£135")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr12S, 12, "s", "7£10")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr13F, 13, "f", " 13£ 12")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr14s, 14, "s", "12£10")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr15F, 15, "f", "dm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr24F, 24, "f", "8£5£dm")->Unit(benchmark::kMicrosecond);

// The grid figure as the triangle figures of later types call it: a 10 x 10
// grid, eight texts, three sides and a dashed height.
void BM_AreaRutnät(benchmark::State& state) {
    Kör().FigurTextDelare = 350;
    InspelningsYta yta;
    MedUt ut(yta);
    frmArea a;
    const QString A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C"), D = QStringLiteral("D");
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(1350);
        yta.SetCurrentY(2500);
        a.Rutnät(9000, 10, 10, A, B, D, C, QStringLiteral("E"), {}, {}, QStringLiteral("F"), 4, 0, 0, 4,
                 QStringLiteral("VHN"), QStringLiteral("VNN"), QStringLiteral("HNN"), {}, QStringLiteral("XUJ"), 4, 10,
                 QStringLiteral("F"));
        benchmark::DoNotOptimize(yta.Logg().data());
    }
}
BENCHMARK(BM_AreaRutnät)->Unit(benchmark::kMicrosecond);

}  // namespace
