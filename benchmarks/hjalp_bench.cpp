// The help window: listing all 44 sections ("All hjälp" builds every
// section's heading and text) and choosing each row once (the section built
// again, its marks replaced and the text box filled and fitted). Each should
// stay under 5 ms, since the teacher waits for it.

#include "help/frmhjalp.h"
#include "help/hjalpavsnitt.h"
#include "platform/fonstermatt.h"

#include <QApplication>
#include <QByteArray>
#include <QElapsedTimer>

#include <algorithm>

#include <benchmark/benchmark.h>

using namespace zok;

namespace {

frmHjälp& Hjälpfönstret() {
    static int argc = 1;
    static QByteArray namn = "hjalp_bench";
    static char* argv[] = {namn.data(), nullptr};
    if (!QApplication::instance()) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    }
    BeräknaFönstermått();
    frmHjälp& h = Fönster<frmHjälp>();
    h.Load();
    h.Show();
    return h;
}

void BM_AllHjälp(benchmark::State& state) {
    frmHjälp& h = Hjälpfönstret();
    for (auto _ : state) {
        HjälpAvsnitt() = QStringLiteral("A");
        h.LäsInRubriker();
        benchmark::DoNotOptimize(h.lstLista.ListCount());
    }
}
BENCHMARK(BM_AllHjälp)->Unit(benchmark::kMillisecond);

// Time: all 44 choices; ms_per_rad the mean of one choice, ms_max the
// slowest single choice seen.
void BM_VäljVarjeRad(benchmark::State& state) {
    frmHjälp& h = Hjälpfönstret();
    HjälpAvsnitt() = QStringLiteral("A");
    h.LäsInRubriker();
    double längst = 0, summa = 0;
    QElapsedTimer klocka;
    for (auto _ : state) {
        for (int i = 0; i < 44; ++i) {
            klocka.start();
            h.lstLista.SetListIndex(i);
            const double ms = static_cast<double>(klocka.nsecsElapsed()) / 1e6;
            summa += ms;
            längst = std::max(längst, ms);
        }
        h.lstLista.SetListIndex(-1);
        benchmark::DoNotOptimize(h.txtTextruta.Text().size());
    }
    state.counters["ms_per_rad"] = summa / (44.0 * static_cast<double>(state.iterations()));
    state.counters["ms_max"] = längst;
}
BENCHMARK(BM_VäljVarjeRad)->Unit(benchmark::kMillisecond);

}  // namespace
