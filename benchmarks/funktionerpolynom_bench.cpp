// Generating the built exercise types of topic 23 (1-11 and 25-29) once, in
// full, and each figure of the sign types (coordinate system and curve).
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

void BM_FunktionerPolynomTyper(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{23, 11}, {23, 29, 25}});
}
BENCHMARK(BM_FunktionerPolynomTyper)->Unit(benchmark::kMicrosecond);

void BM_FunktionerPolynomFigur(benchmark::State& state, int typ, const char* bild) {
    zok::Kör().FigurTextDelare = 350;   // as the start menu sets it
    zok::bench::RitaFigur(state, 23, typ, QString::fromLatin1(bild), 3000);
    zok::ÅterställKörvärden();
}
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr25f, 25, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr25s, 25, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr26F, 26, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr26S, 26, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr27s, 27, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr28f, 28, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr28s, 28, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr29s, 29, "s")->Unit(benchmark::kMicrosecond);

}  // namespace
