// Each chart tool's preview drawing of its worked example on a recording
// surface (the window loaded hidden, as the page window's printing does).
#include "core/korvarden.h"
#include "core/ritverktygsval.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritastapeldiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"
#include "tools/ritverktyg/frmritatriangel.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

QApplication& Program() {
    static int argc = 1;
    static char namn[] = "diagramverktyg_bench";
    static char* argv[] = {namn, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

template <class F>
void Förhandsbild(benchmark::State& state, int verktyg) {
    Program();
    zok::RitVerktygsVal().Töm();
    zok::SkrivRitexempel(verktyg);
    F& f = zok::Fönster<F>();
    f.Load();
    zok::InspelningsYta yta;
    zok::SättUt(&yta);
    for (auto _ : state) {
        yta.TömLogg();
        f.RitaFiguren(1);
    }
    zok::SättUt(nullptr);
    f.Unload();
}

void Histogram(benchmark::State& s) { Förhandsbild<zok::frmRitaHistogram>(s, 3); }
void Stapeldiagram(benchmark::State& s) { Förhandsbild<zok::frmRitaStapeldiagram>(s, 4); }
void Stolpdiagram(benchmark::State& s) { Förhandsbild<zok::frmRitaStolpDiagram>(s, 5); }
BENCHMARK(Histogram)->Unit(benchmark::kMillisecond);
BENCHMARK(Stapeldiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(Stolpdiagram)->Unit(benchmark::kMillisecond);

// The triangle tool's preview of its worked example; its labels are sized
// by the figure text divisor the start menu sets.
void Triangel(benchmark::State& s) {
    zok::Kör().FigurTextDelare = 350;
    Förhandsbild<zok::frmRitaTriangel>(s, 2);
}
BENCHMARK(Triangel)->Unit(benchmark::kMillisecond);

}  // namespace
