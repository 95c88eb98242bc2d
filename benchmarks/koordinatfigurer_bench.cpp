// The coordinate figures on the recording surface: a graph-tool picture (five
// curves, each followed by its coordinate system as the graph tool draws
// them, and five tangents) and a 10 x 10 sheet of squared paper with 30
// characters written into it.
#include "core/utyta.h"
#include "figures/utkoordinatsystem.h"
#include "platform/inspelningsyta.h"

#include <benchmark/benchmark.h>

using namespace zok;

namespace {

void BM_Grafverktygsbild(benchmark::State& state) {
    InspelningsYta yta;
    MedUt ut(yta);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    const QString bokstav[] = {QStringLiteral("A"), QStringLiteral("T"), QStringLiteral("S"),
                               QStringLiteral("e"), QStringLiteral("t")};
    const double A[] = {1, 0.2, 3, 0.5, 1}, B[] = {0, 0, 1, 0.5, 1}, C[] = {-4, -2, 8, 0, 2};
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(1425);
        yta.SetCurrentY(1425);
        for (int i = 0; i < 5; ++i) {
            k.FunktionsKurva(bokstav[i], 8550, A[i], B[i], C[i], 0, 0, 0, 14, -6, 6, -5, 22);
            k.Koordinatsystem(8550, 14, -6, 6, -5, 22);
            k.Tangent(i - 1.5, bokstav[i], 8550, A[i], B[i], C[i], 0, 0, 0, 14, -6, 6, -5, 22);
        }
        benchmark::DoNotOptimize(yta.Logg().size());
    }
}
BENCHMARK(BM_Grafverktygsbild)->Unit(benchmark::kMicrosecond);

void BM_RutbladMed30Tecken(benchmark::State& state) {
    InspelningsYta yta;
    MedUt ut(yta);
    frmUtKoordinatsystem& k = UtKoordinatsystem();
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(500);
        yta.SetCurrentY(500);
        k.RutBlad(4500, 10, 10);
        for (int i = 0; i < 30; ++i)
            k.SkrivRB(4500, 10, 10, i % 5 == 0 ? QStringLiteral("10") : QString::number(i % 10), 1 + i % 10,
                      1 + i / 10);
        benchmark::DoNotOptimize(yta.Logg().size());
    }
}
BENCHMARK(BM_RutbladMed30Tecken)->Unit(benchmark::kMicrosecond);

}  // namespace
