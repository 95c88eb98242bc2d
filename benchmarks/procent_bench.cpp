// Generating every exercise type of the percent topic once, in full: the
// cost of one variant of each of its 76 types for a worksheet.
#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "topics/moment.h"

#include <benchmark/benchmark.h>

using namespace zok;

namespace {

void BM_ProcentAllaTyper(benchmark::State& state) {
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(1);
    for (auto _ : state) {
        for (int nr = 1; nr <= 76; ++nr) KörUppgift(47, static_cast<Byte>(nr), static_cast<Byte>(nr), false);
        benchmark::DoNotOptimize(Plats(76).Lösningstext);
    }
    AvregistreraAllaMoment();
}
BENCHMARK(BM_ProcentAllaTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
