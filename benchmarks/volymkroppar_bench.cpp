// Each solid figure drawn once with all its labels on the recording surface.
#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "figures/utvolymkroppar.h"
#include "platform/inspelningsyta.h"

#include <benchmark/benchmark.h>

#include <functional>

using namespace zok;

namespace {

// Runs one solid in the timed loop. The run values and the layout are reset first, so the result
// does not depend on which benchmark ran before.
void Rita(benchmark::State& state, const std::function<void(frmUTVolymKroppar&)>& rita) {
    ÅterställKörvärden();
    // Must follow the reset above, which would otherwise overwrite it.
    Kör().FigurTextDelare = 350;
    ÅterställLayout();
    InspelningsYta yta;
    MedUt ut(yta);
    for (auto _ : state) {
        yta.TömLogg();
        // The position is put back in every round; otherwise a round would start wherever the
        // previous drawing left it.
        yta.SetCurrentX(500);
        yta.SetCurrentY(500);
        rita(UTVolymKroppar());
        benchmark::DoNotOptimize(yta.Logg().data());
    }
    // Takes back the 350 so that it does not reach later benchmarks.
    ÅterställKörvärden();
}

// Shared label texts. They are namespace variables, so the lambdas below can use them without a
// capture.
const QString A = QStringLiteral("A"), T = QStringLiteral(" 3 cm ");

void BM_Klot(benchmark::State& s) {
    Rita(s, [](frmUTVolymKroppar& k) { k.Klot(9000, T, true, true, T, true, T); });
}
// The eight texts match the eight corners of a box.
void BM_RitaRätblock(benchmark::State& s) {
    Rita(s, [](frmUTVolymKroppar& k) { k.RitaRätblock(9000, 7, 7, 7, true, 1, A, A, A, A, A, A, A, A); });
}
void BM_RutKloss(benchmark::State& s) {
    Rita(s, [](frmUTVolymKroppar& k) { k.RutKloss(9000, 10, 10, 10, 1, T, T, T); });
}
void BM_Kon(benchmark::State& s) {
    Rita(s, [](frmUTVolymKroppar& k) { k.Kon(9000, 10, 10, 0, 15, 80, 0, true, T, true, T, true, T, T, 1, T, T, true); });
}
void BM_PrismaStående(benchmark::State& s) {
    Rita(s, [](frmUTVolymKroppar& k) { k.PrismaStående(9000, 5, 6, 4, 30, 10, -15, 0, 50, true, 30); });
}
void BM_PrismaLiggande(benchmark::State& s) {
    Rita(s, [](frmUTVolymKroppar& k) { k.PrismaLiggande(9000, 5, 4, 6, 30, 20, 20, 50); });
}
// The call is purely positional: eight A for the corners, twelve T for the edges, six texts
// beginning with d, six beginning with r or v, and a last T. Adding or removing one argument moves
// every text after it to another place.
void BM_Rätblock(benchmark::State& s) {
    Rita(s, [](frmUTVolymKroppar& k) {
        k.Rätblock(9000, 5.5, 4, 3, 10, 20, 40, true, 30, A, A, A, A, A, A, A, A, T, T, T, T, T, T, T, T, T, T, T, T,
                   QStringLiteral("d17 y "), QStringLiteral("d28 x "), QStringLiteral("d35"), QStringLiteral("d46"),
                   QStringLiteral("d13"), QStringLiteral("d24"), QStringLiteral("r487 "), QStringLiteral("v123 v "),
                   QStringLiteral("r215 "), QStringLiteral("v567 w "), QStringLiteral("r348 "),
                   QStringLiteral("v678 u "), T);
    });
}
void BM_Cylinder(benchmark::State& s) {
    Rita(s, [](frmUTVolymKroppar& k) {
        k.Cylinder(9000, 4, 5, 15, 20, 80, 30, T, T, true, true, T, T, true, T, true, true, T, T, T, 1);
    });
}

// Each time covers one solid with the labels given above, not an exercise around it.
BENCHMARK(BM_Klot)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RitaRätblock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RutKloss)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Kon)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrismaStående)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PrismaLiggande)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Rätblock)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Cylinder)->Unit(benchmark::kMicrosecond);

}  // namespace
