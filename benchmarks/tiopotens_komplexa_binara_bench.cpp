// Generating the 52 types of powers of ten and standard form (topic 57,
// types 1-32), complex numbers (topic 60) and base two, bits and bytes
// (topic 61, types 30-41) once each, in full.
#include "moment_bench.h"

namespace {

struct Intervall {
    int moment, från, till;
};

void GenereraIntervall(benchmark::State& state, std::initializer_list<Intervall> delar) {
    using namespace zok;
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(1);
    for (auto _ : state) {
        for (const Intervall& d : delar)
            for (int nr = d.från; nr <= d.till; ++nr)
                KörUppgift(static_cast<Byte>(d.moment), static_cast<Byte>(nr), static_cast<Byte>(nr), false);
        benchmark::DoNotOptimize(Plats(1).Lösningstext);
    }
    AvregistreraAllaMoment();
}

void BM_TiopotensformAllaTyper(benchmark::State& state) { GenereraIntervall(state, {{57, 1, 32}}); }
BENCHMARK(BM_TiopotensformAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_KomplexaTalAllaTyper(benchmark::State& state) { GenereraIntervall(state, {{60, 1, 8}}); }
BENCHMARK(BM_KomplexaTalAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_BinäraTalTyp30Till41(benchmark::State& state) { GenereraIntervall(state, {{61, 30, 41}}); }
BENCHMARK(BM_BinäraTalTyp30Till41)->Unit(benchmark::kMicrosecond);

void BM_FemtiotvåTyper(benchmark::State& state) { GenereraIntervall(state, {{57, 1, 32}, {60, 1, 8}, {61, 30, 41}}); }
BENCHMARK(BM_FemtiotvåTyper)->Unit(benchmark::kMicrosecond);

}  // namespace
