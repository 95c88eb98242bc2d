// The exercise window's preview of a percent exercise with figures: from
// the click (a fresh exercise generated into slot 0) until the description,
// the question with its figure and the worked solution with its answer
// figure are drawn on the three pictures. The pictures have the window's
// sizes on a 1920 x 1080 screen. One screen frame is 16 ms.

#include "benchmarks/qtprogram.h"
#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/momenttabell.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/qtyta.h"
#include "start/forhandsvisning.h"
#include "topics/moment.h"

#include <benchmark/benchmark.h>

using namespace zok;

namespace {

void Förbered() {
    bench::SäkraQtProgram("forhandsvisning_bench");
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    FyllMomenttabell();
    StandardSlump().Frö(7);
}

// Exercise types of the percent topic: 6 (a grid with marked squares, and
// its answer grid) and 28 (the part-whole-percent triangle).
void BM_FörhandsvisningProcent(benchmark::State& state) {
    Förbered();
    const double W = 28800, H = 16200;
    const Förhandsmått mått{static_cast<float>(W / 15360.0), static_cast<float>(W * 0.93 / 15320.0)};
    BildYta beskrivning(0.38 * W, 0.083 * H), fråga(0.18 * W, 0.47 * H), svar(0.18 * W, 0.47 * H);
    const Byte nummer = static_cast<Byte>(state.range(0));
    for (auto _ : state) {
        GenereraFörhandsvisning(47, nummer);
        RitaFörhandsvisning(beskrivning, fråga, svar, false, mått);
        benchmark::DoNotOptimize(svar.BildRef().constBits());
    }
    SättUt(nullptr);
    state.counters["figur"] = Plats(0).HarFigur ? 1 : 0;
    AvregistreraAllaMoment();
}
BENCHMARK(BM_FörhandsvisningProcent)->Arg(6)->Arg(28)->Unit(benchmark::kMillisecond);

}  // namespace
