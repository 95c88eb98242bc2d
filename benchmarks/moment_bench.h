#pragma once
// Generating every exercise type of one topic once per iteration, in full,
// from a fresh registration and a fixed seed: the cost of one variant of
// each type for a worksheet.

#include "core/dispatcher.h"
#include "core/layoutinstallningar.h"
#include "core/slump.h"
#include "core/uppgiftsplatser.h"
#include "topics/moment.h"

#include <benchmark/benchmark.h>

namespace zok::bench {

inline void GenereraAllaTyper(benchmark::State& state, int moment, int antal) {
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(1);
    for (auto _ : state) {
        for (int nr = 1; nr <= antal; ++nr)
            KörUppgift(static_cast<Byte>(moment), static_cast<Byte>(nr), static_cast<Byte>(nr), false);
        benchmark::DoNotOptimize(Plats(antal).Lösningstext);
    }
    AvregistreraAllaMoment();
}

}  // namespace zok::bench
