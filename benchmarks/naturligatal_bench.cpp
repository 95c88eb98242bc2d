// The natural-numbers topic: generating every exercise type once, and the
// text types 1 to 27 alone, and each answer and question figure of the
// written set-ups and algorithms drawn once on the recording surface.
#include "moment_bench.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"

#include <QString>

#include <utility>
#include <vector>

namespace {

using namespace zok;

void BM_NaturligaTalAllaTyper(benchmark::State& state) { bench::GenereraAllaTyper(state, 52, 54); }
BENCHMARK(BM_NaturligaTalAllaTyper)->Unit(benchmark::kMicrosecond);

// The names, the mental arithmetic and the order of operations (1 to 27).
void BM_NaturligaTalTyper1Till27(benchmark::State& state) { bench::GenereraAllaTyper(state, 52, 27); }
BENCHMARK(BM_NaturligaTalTyper1Till27)->Unit(benchmark::kMicrosecond);

// One figure: the figure data of a generated exercise of the type, drawn at width 4200.
void BM_NaturligaTalFigur(benchmark::State& state) {
    const int typ = static_cast<int>(state.range(0));
    const QString bild = state.range(1) ? QStringLiteral("s") : QStringLiteral("f");
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(3);
    KörUppgift(52, static_cast<Byte>(typ), 1, false);
    const QString data = bild == QStringLiteral("s") ? Plats(1).FigurParameterSvar : Plats(1).FigurParameter;
    InspelningsYta yta;
    MedUt ut(yta);
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(1350);
        yta.SetCurrentY(2500);
        KörUppgift(52, static_cast<Byte>(typ), 1, false, bild, data, data, 4200);
        benchmark::DoNotOptimize(yta.Logg().size());
    }
    state.SetLabel((QString::number(typ) + bild).toStdString());
    AvregistreraAllaMoment();
}

void Figurer(benchmark::internal::Benchmark* b) {
    for (int typ : {28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 46, 47, 48, 49, 50, 51, 54})
        b->Args({typ, 1});
    for (int typ : {28, 30, 34, 36, 41, 42, 43, 46, 48, 50}) b->Args({typ, 0});
}
BENCHMARK(BM_NaturligaTalFigur)->Apply(Figurer)->Unit(benchmark::kMicrosecond);

}  // namespace
