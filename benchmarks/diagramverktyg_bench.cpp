// Each chart tool's preview drawing of its worked example on a recording
// surface (the window loaded hidden, as the page window's printing does).
#include "core/korvarden.h"
#include "core/ritverktygsval.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "tools/ritverktyg/frmritahistogram.h"
#include "tools/ritverktyg/frmritaratblock.h"
#include "tools/ritverktyg/frmritalinjediagram.h"
#include "tools/ritverktyg/frmritastapeldiagram.h"
#include "tools/ritverktyg/frmritastolpdiagram.h"
#include "tools/ritverktyg/frmenhetscirkeln.h"
#include "tools/ritverktyg/frmritacirkeldiagram.h"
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

// The preview drawing of a loaded tool, timed; the tool unloaded afterwards.
// bild: the preview box's own picture (text and fills drawn) instead of a
// recording surface.
void TidaFörhandsbild(benchmark::State& state, zok::Ritverktygsfönster& f, zok::Yta* bild = nullptr) {
    zok::InspelningsYta yta;
    zok::SättUt(bild ? bild : &yta);
    for (auto _ : state) {
        yta.TömLogg();
        f.RitaFiguren(1);
    }
    zok::SättUt(nullptr);
    f.Unload();
}

template <class F>
void Förhandsbild(benchmark::State& state, int verktyg, bool påBildytan = false) {
    Program();
    zok::RitVerktygsVal().Töm();
    zok::SkrivRitexempel(verktyg);
    F& f = zok::Fönster<F>();
    f.Load();
    TidaFörhandsbild(state, f, påBildytan ? &f.pctRuta.Bild() : nullptr);
}

void Histogram(benchmark::State& s) { Förhandsbild<zok::frmRitaHistogram>(s, 3); }
void Stapeldiagram(benchmark::State& s) { Förhandsbild<zok::frmRitaStapeldiagram>(s, 4); }
void Stolpdiagram(benchmark::State& s) { Förhandsbild<zok::frmRitaStolpDiagram>(s, 5); }
BENCHMARK(Histogram)->Unit(benchmark::kMillisecond);
BENCHMARK(Stapeldiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(Stolpdiagram)->Unit(benchmark::kMillisecond);
// The pie's labels divide the width by the figure text divisor, which the
// start menu sets.
void Cirkeldiagram(benchmark::State& s) {
    zok::Kör().FigurTextDelare = 350;
    Förhandsbild<zok::frmRitaCirkelDiagram>(s, 8);
}
void CirkeldiagramPaBildytan(benchmark::State& s) {
    zok::Kör().FigurTextDelare = 350;
    Förhandsbild<zok::frmRitaCirkelDiagram>(s, 8, true);
}
BENCHMARK(Cirkeldiagram)->Unit(benchmark::kMillisecond);
BENCHMARK(CirkeldiagramPaBildytan)->Unit(benchmark::kMillisecond);

// The unit-circle tool's example, and four radii of two full turns each with
// their arcs, rim labels and both segments.
void Enhetscirkeln(benchmark::State& state, bool fyraHelaVarv) {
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
    TidaFörhandsbild(state, f);
}

void EnhetscirkelnsExempel(benchmark::State& s) { Enhetscirkeln(s, false); }
void EnhetscirkelnFyraRadierTvåVarv(benchmark::State& s) { Enhetscirkeln(s, true); }
BENCHMARK(EnhetscirkelnsExempel)->Unit(benchmark::kMillisecond);
BENCHMARK(EnhetscirkelnFyraRadierTvåVarv)->Unit(benchmark::kMillisecond);

// The cuboid tool's worked example.
void Ratblock(benchmark::State& s) {
    zok::Kör().FigurTextDelare = 350;   // as the start menu leaves it
    Förhandsbild<zok::frmRitaRätblock>(s, 1);
}
BENCHMARK(Ratblock)->Unit(benchmark::kMillisecond);
void Linjediagram(benchmark::State& s) { Förhandsbild<zok::frmRitaLinjeDiagram>(s, 6); }
void Plottningsdiagram(benchmark::State& s) { Förhandsbild<zok::frmRitaLinjeDiagram>(s, 7); }
BENCHMARK(Linjediagram)->Unit(benchmark::kMillisecond);
BENCHMARK(Plottningsdiagram)->Unit(benchmark::kMillisecond);

// The triangle tool's preview of its worked example; its labels are sized
// by the figure text divisor the start menu sets.
void Triangel(benchmark::State& s) {
    zok::Kör().FigurTextDelare = 350;
    Förhandsbild<zok::frmRitaTriangel>(s, 2);
}
BENCHMARK(Triangel)->Unit(benchmark::kMillisecond);

}  // namespace
