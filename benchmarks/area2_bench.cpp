// The area topic's parallelogram, trapezoid and square types: generating
// 37-46 and 60-80 once, and drawing each of their figure kinds
// from generated data.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

// The inner braces hold topic, last type and first type in that order, so 28, 46, 37 runs types 37
// to 46. The last type stands before the first.
void BM_AreaTyper37Till46(benchmark::State& state) { bench::GenereraAllaTyper(state, {{28, 46, 37}}); }
BENCHMARK(BM_AreaTyper37Till46)->Unit(benchmark::kMicrosecond);

// Twenty-one types per iteration against ten in the benchmark above, so the two times compare only
// after dividing by the number of types.
void BM_AreaTyper60Till80(benchmark::State& state) {
    bench::GenereraAllaTyper(state, {{28, 80, 60}});
}
BENCHMARK(BM_AreaTyper60Till80)->Unit(benchmark::kMicrosecond);

void BM_AreaFigur(benchmark::State& state, int typ, const char* bild) {
    // The divisor lives in the shared run values and is not an argument of the drawing, so it has
    // to be set first. A label sized as width over divisor gets 9000 / 350, about 25.7.
    Kör().FigurTextDelare = 350;
    bench::RitaFigur(state, 28, typ, QString::fromUtf8(bild), 9000);
}
// The second argument is only the name shown in the results; the type and the letter after it
// choose the figure. The letter passed is lower-case even where the name has a capital, as in
// Nr39F.
BENCHMARK_CAPTURE(BM_AreaFigur, Nr37f, 37, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr37s, 37, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr38s, 38, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr39F, 39, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr44F, 44, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr45F, 45, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr46f, 46, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr61F, 61, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr62F, 62, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr63F, 63, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr64F, 64, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr65s, 65, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr66F, 66, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr68s, 68, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr70s, 70, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr71s, 71, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr72f, 72, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr77f, 77, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AreaFigur, Nr80s, 80, "s")->Unit(benchmark::kMicrosecond);

}  // namespace
