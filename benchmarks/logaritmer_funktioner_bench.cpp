// Generating the 43 types of natural logarithms (42), rational exponents
// (59), exponential functions (24), functions in general (20) and variables
// (63) once each, in full; and each of their coordinate figures once.
#include "moment_bench.h"

namespace {

void BM_FyrtiotreTyper(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{42, 8}, {59, 6}, {24, 5}, {20, 5}, {63, 19}});
}
BENCHMARK(BM_FyrtiotreTyper)->Unit(benchmark::kMicrosecond);

// Topic, type and figure: 42's 1s, 2f, 3f and 20's 4F, 4s, 5F.
void BM_LogaritmerFunktionerFigur(benchmark::State& state) {
    const int moment = static_cast<int>(state.range(0));
    const int typ = static_cast<int>(state.range(1));
    const bool svar = state.range(2) != 0;
    zok::bench::RitaFigur(state, moment, typ, svar ? QStringLiteral("s") : QStringLiteral("f"), 3000);
}
BENCHMARK(BM_LogaritmerFunktionerFigur)
    ->Args({42, 1, 1})
    ->Args({42, 2, 0})
    ->Args({42, 3, 0})
    ->Args({20, 4, 0})
    ->Args({20, 4, 1})
    ->Args({20, 5, 0})
    ->Unit(benchmark::kMicrosecond);

}  // namespace
