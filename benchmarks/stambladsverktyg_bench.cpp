// The stem-and-leaf tool on 50 values: sorting, the three worked steps and
// the preview, as the buttons run them (the window loaded hidden; the
// preview drawn into its picture box).
#include "core/ritverktygsval.h"
#include "tools/ritverktyg/frmstambladsdiagram.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <random>

namespace {

QApplication& Program() {
    static int argc = 1;
    static char namn[] = "stambladsverktyg_bench";
    static char* argv[] = {namn, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

void SorteringStegOchForhandsbild(benchmark::State& state) {
    Program();
    zok::RitVerktygsVal().Töm();
    zok::frmStambladsdiagram& f = zok::Fönster<zok::frmStambladsdiagram>();
    f.Load();
    std::mt19937 slump(50);
    QStringList osorterade;
    // Two decimals, within the 14 stems the figure draws.
    for (int i = 0; i < zok::kStambladsRutor; ++i) {
        const int v = 100 + static_cast<int>(slump() % 130);
        osorterade << QStringLiteral("%1,%2").arg(v / 100).arg(v % 100, 2, 10, QLatin1Char('0'));
    }
    for (auto _ : state) {
        state.PauseTiming();
        for (int i = 1; i <= zok::kStambladsRutor; ++i) f.Text1(i).SetText(osorterade.at(i - 1));
        state.ResumeTiming();
        f.cmdSortera.Klicka();
        f.cmdVisaMedian.Klicka();
        f.cmdNedreKv.Klicka();
        f.cmdVisaÖvreKv.Klicka();
        f.cmdFörhandsgranska.Klicka();
    }
    if (!f.cmdRitaLadagram.Enabled() || !f.lblMåtten.Visible()) state.SkipWithError("the steps did not run");
    f.Unload();
}
BENCHMARK(SorteringStegOchForhandsbild)->Unit(benchmark::kMillisecond);

}  // namespace
