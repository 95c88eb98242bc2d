// Generating every exercise type of topic 10 built so far (types 1-30, and
// 31-41 on their own) once, in full, each row of the worked pq-formula
// solution, the answer figure of type 39, and topic 11's types 1-4.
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
        for (int nr = 31; nr <= 41; ++nr) KörUppgift(10, static_cast<Byte>(nr), 1, false);
        benchmark::DoNotOptimize(Plats(1).Lösningstext);
    }
    AvregistreraAllaMoment();
}
BENCHMARK(BM_EkvationerAndraGradenTyper31Till41)->Unit(benchmark::kMicrosecond);

// Topic 11's types built so far (1-4 and 11-13; 5-10 run nothing yet).
void BM_EkvationerHögreGradTyper1Till13(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 11, 13); }
BENCHMARK(BM_EkvationerHögreGradTyper1Till13)->Unit(benchmark::kMicrosecond);

void BM_RektangelfigurNr39s(benchmark::State& state) {
    zok::Kör().FigurTextDelare = 350;   // as the start menu sets it
    zok::bench::RitaFigur(state, 10, 39, QStringLiteral("s"), 3000);
    zok::ÅterställKörvärden();
}
BENCHMARK(BM_RektangelfigurNr39s)->Unit(benchmark::kMicrosecond);

void BM_PqFormeln(benchmark::State& state) {
    zok::frmEkvationerAndraGraden g;
    const QString L = QStringLiteral("x");
    const int rad = static_cast<int>(state.range(0));
    double p = -5.5, q = 4;
    for (auto _ : state) {
        QString s;
        switch (rad) {
        case 1: s = g.pqFormeln1(L, p, q); break;
        case 2: s = g.pqFormeln2(L, p, q); break;
        case 3: s = g.pqFormeln3(L, p, q); break;
        case 4: s = g.pqFormeln4(L, p, q); break;
        case 5: s = g.pqFormeln5(L, p, q); break;
        default: s = g.pqFormeln6(L, p, q, QStringLiteral("+")); break;
        }
        benchmark::DoNotOptimize(s);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PqFormeln)->DenseRange(1, 6)->Unit(benchmark::kNanosecond);

}  // namespace
