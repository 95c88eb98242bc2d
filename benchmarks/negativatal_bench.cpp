// Generating every exercise type of the negative-numbers topic once, in
// full: the cost of one variant of each of its 32 types for a worksheet.
#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "topics/moment.h"

#include <benchmark/benchmark.h>

using namespace zok;

namespace {

void BM_NegativaTalAllaTyper(benchmark::State& state) {
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(1);
    for (auto _ : state) {
        for (int nr = 1; nr <= 32; ++nr) KörUppgift(53, static_cast<Byte>(nr), static_cast<Byte>(nr), false);
        benchmark::DoNotOptimize(Plats(32).Lösningstext);
    }
    AvregistreraAllaMoment();
}
BENCHMARK(BM_NegativaTalAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
