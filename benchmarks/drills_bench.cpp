// The arithmetic drills: drawing a sheet's items and writing their texts
// into the slots, as "Fortsätt" does.
#include "core/slump.h"
#include "drills/diagnosis/diagnosblad.h"
#include "drills/drillblad.h"
#include "drills/quick/snabbuppgifter.h"
#include "drills/tables/tabelluppgifter.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zok;

void Snabba(benchmark::State& state, std::array<bool, 5> räknesätt, int nivå, int n) {
    StandardSlump().Frö(1);
    for (auto _ : state) {
        const Snabbomgång g = SlumpaSnabbuppgifter(räknesätt, nivå, n);
        for (int k = 1; k <= static_cast<int>(g.uppgifter.size()); ++k) {
            const Snabbuppgift& u = g.uppgifter[static_cast<std::size_t>(k - 1)];
            SkrivDrilluppgift(k, Snabbfråga(u), Snabbsvar(u));
        }
        benchmark::DoNotOptimize(g.Dubletter);
    }
}

// 100 items at level 3, every operation.
void BM_SnabbaNivåTre(benchmark::State& state) { Snabba(state, {false, true, true, true, true}, 3, 100); }
BENCHMARK(BM_SnabbaNivåTre)->Unit(benchmark::kMillisecond);

// Every one of the 70 multiplications of level 1: the last ones come after
// many rejected duplicates.
void BM_SnabbaNivåEttMultiplikation(benchmark::State& state) { Snabba(state, {false, false, false, true, false}, 1, 70); }
BENCHMARK(BM_SnabbaNivåEttMultiplikation)->Unit(benchmark::kMillisecond);

void BM_Tabellövning(benchmark::State& state) {
    Tabellval val;
    val.familj = Tabellfamilj::MultiplikationDivision;
    val.former = {false, true, true, true, true, true, true};
    val.AMin = -12;
    val.AMax = 12;
    val.BMin = 1;
    val.BMax = 12;
    StandardSlump().Frö(1);
    for (auto _ : state) {
        const std::vector<Tabelluppgift> blad = SlumpaTabellUppgifter(val, 100);
        for (int j = 1; j <= 100; ++j) {
            const Tabelluppgift& u = blad[static_cast<std::size_t>(j - 1)];
            SkrivDrilluppgift(j, Tabellfråga(val.familj, u), Tabellsvar(val.familj, u));
        }
    }
}
BENCHMARK(BM_Tabellövning)->Unit(benchmark::kMillisecond);

// One diagnosis sheet as its button builds it (each under 1 ms, AG7 with its
// repeated pair lists under 3 ms).
void BM_Diagnosblad(benchmark::State& state) {
    using Blad = diagnos::Bladinställningar (*)();
    const Blad blad[] = {diagnos::AG1, diagnos::AG2, diagnos::AG3, diagnos::AG4, diagnos::AG5,
                         diagnos::AG6, diagnos::AG7, diagnos::AG8, diagnos::AG9};
    const Blad bygg = blad[state.range(0) - 1];
    StandardSlump().Frö(1);
    for (auto _ : state) benchmark::DoNotOptimize(bygg());
    state.SetLabel("AG" + std::to_string(state.range(0)));
}
BENCHMARK(BM_Diagnosblad)->DenseRange(1, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
