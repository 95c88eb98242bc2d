// Generating every exercise type of topic 10 once (types 1-30, and 31-41 on
// their own), in full, each row of the worked pq-formula solution, the
// answer figure of type 39, topic 11's 16 types, and topic 10's 31-41 with
// topic 11 together.
#include "moment_bench.h"

#include "core/korvarden.h"

#include "topics/ekvationerandragraden/ekvationerandragraden.h"

namespace {

void BM_EkvationerAndraGradenTyper1Till30(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 10, 30); }
BENCHMARK(BM_EkvationerAndraGradenTyper1Till30)->Unit(benchmark::kMicrosecond);

void BM_EkvationerAndraGradenTyper31Till41(benchmark::State& state) {
    using namespace zok;
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(1);
    for (auto _ : state) {
        // Every type writes to slot 1 and replaces the one before, so the slot read below holds
        // the solution of type 41.
        for (int nr = 31; nr <= 41; ++nr) KörUppgift(10, static_cast<Byte>(nr), 1, false);
        benchmark::DoNotOptimize(Plats(1).Lösningstext);
    }
    AvregistreraAllaMoment();
}
BENCHMARK(BM_EkvationerAndraGradenTyper31Till41)->Unit(benchmark::kMicrosecond);

void BM_EkvationerHögreGradTyper1Till16(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 11, 16); }
BENCHMARK(BM_EkvationerHögreGradTyper1Till16)->Unit(benchmark::kMicrosecond);

// Topic 10's 31-41 and topic 11's 1-16, each once.
void BM_AndraGrad31Till41OchHögreGrad(benchmark::State& state) {
    using namespace zok;
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    StandardSlump().Frö(1);
    for (auto _ : state) {
        for (int nr = 31; nr <= 41; ++nr) KörUppgift(10, static_cast<Byte>(nr), 1, false);
        // Runs after the eleven types of topic 10, which makes 27 exercises per iteration. Slot 1
        // ends up with type 16 of topic 11.
        for (int nr = 1; nr <= 16; ++nr) KörUppgift(11, static_cast<Byte>(nr), 1, false);
        benchmark::DoNotOptimize(Plats(1).Lösningstext);
    }
    AvregistreraAllaMoment();
}
BENCHMARK(BM_AndraGrad31Till41OchHögreGrad)->Unit(benchmark::kMicrosecond);

void BM_RektangelfigurNr39s(benchmark::State& state) {
    zok::Kör().FigurTextDelare = 350;   // as the start menu sets it
    zok::bench::RitaFigur(state, 10, 39, QStringLiteral("s"), 3000);
    // Puts the run values back after the timed loop, so the divisor does not reach later
    // benchmarks.
    zok::ÅterställKörvärden();
}
BENCHMARK(BM_RektangelfigurNr39s)->Unit(benchmark::kMicrosecond);

void BM_PqFormeln(benchmark::State& state) {
    // The row methods are called directly on this object, so no registration, slot or seed is
    // needed.
    zok::frmEkvationerAndraGraden g;
    const QString L = QStringLiteral("x");
    const int rad = static_cast<int>(state.range(0));
    // For x² + px + q = 0 these values give 2.75² - 4 = 3.5625 under the root, which is positive,
    // so there are two real roots, about 4.64 and 0.86.
    double p = -5.5, q = 4;
    for (auto _ : state) {
        // Made anew in each iteration, so the time includes building and releasing the string.
        QString s;
        switch (rad) {
        case 1: s = g.pqFormeln1(L, p, q); break;
        case 2: s = g.pqFormeln2(L, p, q); break;
        case 3: s = g.pqFormeln3(L, p, q); break;
        case 4: s = g.pqFormeln4(L, p, q); break;
        case 5: s = g.pqFormeln5(L, p, q); break;
        // Reached only for row 6, since the range below is 1 to 6. That row also takes a sign, and
        // only the plus case is timed.
        default: s = g.pqFormeln6(L, p, q, QStringLiteral("+")); break;
        }
        benchmark::DoNotOptimize(s);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PqFormeln)->DenseRange(1, 6)->Unit(benchmark::kNanosecond);

}  // namespace
