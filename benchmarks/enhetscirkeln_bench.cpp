// The unit-circle tool's preview drawing on a recording surface (the window
// loaded hidden): the example every load starts from, and four radii of two
// full turns each with their arcs, rim labels and both segments.
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "tools/ritverktyg/frmenhetscirkeln.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

QApplication& Program() {
    static int argc = 1;
    static char namn[] = "enhetscirkeln_bench";
    static char* argv[] = {namn, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void Förhandsbild(benchmark::State& state, bool fyraHelaVarv) {
    Program();
    zok::frmEnhetscirkeln& f = zok::Fönster<zok::frmEnhetscirkeln>();
    f.Load();
    if (fyraHelaVarv) {
        for (int n = 1; n <= 4; ++n) {
            zok::frmEnhetscirkeln::Kolumn& k = f.K(n);
            k.txtGrad.SetText(n % 2 ? QStringLiteral("720") : QStringLiteral("-720"));
            k.txtBågStart.SetText(QStringLiteral("0,9"));
            k.optPerPi.SetValue(true);
            k.chkVåg.SetValue(1);
            k.chkLod.SetValue(1);
            k.txtVåg.SetText(QStringLiteral("cos v"));
            k.txtLod.SetText(QStringLiteral("sin v"));
        }
    }
    zok::InspelningsYta yta;
    zok::SättUt(&yta);
    for (auto _ : state) {
        yta.TömLogg();
        f.RitaFiguren(1);
    }
    zok::SättUt(nullptr);
    f.Unload();
}

void EnhetscirkelnsExempel(benchmark::State& s) { Förhandsbild(s, false); }
void FyraRadierTvåVarv(benchmark::State& s) { Förhandsbild(s, true); }
BENCHMARK(EnhetscirkelnsExempel)->Unit(benchmark::kMillisecond);
BENCHMARK(FyraRadierTvåVarv)->Unit(benchmark::kMillisecond);

}  // namespace
