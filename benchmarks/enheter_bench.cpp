// Generating every exercise type of the mixed-units topic (15 types) and the
// other-units topic (6 types) once, in full: the cost of one variant of each.
#include "moment_bench.h"

namespace {

void BM_EnheterAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, {{17, 15}, {18, 6}}); }
BENCHMARK(BM_EnheterAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace

// Each polygon figure of the mixed-units topic drawn once on a recording surface.
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/enheterblandade/enheterblandade.h"

namespace {

void BM_EnheterPolygonfigurer(benchmark::State& state) {
    using E = zok::frmEnheterBlandade;
    zok::AvregistreraAllaMoment();
    zok::RegistreraMomentgeneratorer();
    zok::InspelningsYta yta;
    zok::MedUt ut(yta);
    E& g = zok::Generator<E>();
    const auto figur = static_cast<int>(state.range(0));
    void (E::*m[])(zok::Byte, const QString&, float) = {&E::Nr94F, &E::Nr95F, &E::Nr95s, &E::Nr96F,
                                                         &E::Nr96s, &E::Nr97F, &E::Nr97s, &E::Nr98F, &E::Nr98s};
    const QString data = figur >= 5 ? QStringLiteral("a£b£2£4") : QStringLiteral("9£cm£4");
    for (auto _ : state) {
        yta.Cls();
        (g.*m[figur])(1, data, 2430.0f);
    }
    zok::AvregistreraAllaMoment();
}
BENCHMARK(BM_EnheterPolygonfigurer)->DenseRange(0, 8)->Unit(benchmark::kMicrosecond);

}  // namespace
