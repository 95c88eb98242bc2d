// Generating the exercise types of topic 7 once, in full, and each figure
// of types 1-4 and 18-22 (curves, tangents, secants, coordinate systems,
// crosses and labels).
#include "moment_bench.h"

namespace {

void BM_DerivataTyper1Till17(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 7, 17); }
BENCHMARK(BM_DerivataTyper1Till17)->Unit(benchmark::kMicrosecond);

void BM_DerivataTyper18Till41(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{.moment = 7, .antal = 41, .första = 18}});
}
BENCHMARK(BM_DerivataTyper18Till41)->Unit(benchmark::kMicrosecond);

void BM_DerivataTyper42Till87(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{.moment = 7, .antal = 87, .första = 42}});
}
BENCHMARK(BM_DerivataTyper42Till87)->Unit(benchmark::kMicrosecond);

// One type at a time: the value tables (55 measures its columns blank by
// blank), the four mixed terms and the exponential families.
void BM_DerivataTyp(benchmark::State& state) {
    const int typ = static_cast<int>(state.range(0));
    zok::bench::GenereraAllaTyper(state, {{.moment = 7, .antal = typ, .första = typ}});
}
BENCHMARK(BM_DerivataTyp)->Arg(48)->Arg(55)->Arg(78)->Arg(83)->Arg(87)->Unit(benchmark::kMicrosecond);

void BM_DerivataFigur(benchmark::State& state) {
    const int typ = static_cast<int>(state.range(0));
    const bool svar = state.range(1) != 0;
    zok::bench::RitaFigur(state, 7, typ, svar ? QStringLiteral("s") : QStringLiteral("f"), 3000);
}
BENCHMARK(BM_DerivataFigur)
    ->Args({1, 0})->Args({1, 1})->Args({2, 0})->Args({3, 0})->Args({3, 1})->Args({4, 0})->Args({4, 1})
    ->Args({18, 0})->Args({19, 0})->Args({19, 1})->Args({20, 0})->Args({20, 1})->Args({21, 0})->Args({21, 1})
    ->Args({22, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
