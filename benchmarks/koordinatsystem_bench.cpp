// Topic 40, number lines and coordinates: generating every one of its 27
// types once, in full, and drawing each type's question and answer figure
// on the recording surface.
#include "moment_bench.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"

namespace {

using namespace zok;

void BM_KoordinatsystemAllaTyper(benchmark::State& state) { bench::GenereraAllaTyper(state, 40, 27); }
BENCHMARK(BM_KoordinatsystemAllaTyper)->Unit(benchmark::kMicrosecond);

// One figure of one type (the argument: type * 2 + 1 for the answer figure).
void BM_KoordinatsystemFigur(benchmark::State& state) {
    const int typ = static_cast<int>(state.range(0) / 2);
    const QString bild = state.range(0) % 2 ? QStringLiteral("s") : QStringLiteral("f");
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(3);
    KörUppgift(40, static_cast<Byte>(typ), 1, false);
    const Uppgiftsplats& p = Plats(1);
    InspelningsYta yta;
    MedUt ut(yta);
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(600);
        yta.SetCurrentY(600);
        KörUppgift(40, static_cast<Byte>(typ), 1, false, bild, p.FigurParameter, p.FigurParameterSvar, 9000);
        benchmark::DoNotOptimize(yta.Logg().size());
    }
    state.SetLabel(QStringLiteral("%1%2").arg(typ).arg(bild).toStdString());
    AvregistreraAllaMoment();
}
BENCHMARK(BM_KoordinatsystemFigur)->DenseRange(2, 55)->Unit(benchmark::kMicrosecond);

}  // namespace
