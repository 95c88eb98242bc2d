// The formula editor's check and preview of its fifth demonstration (two
// rows of nested fractions) on a recording surface.
#include "platform/inspelningsyta.h"
#include "tools/formula/formelrader.h"

#include <benchmark/benchmark.h>

namespace {

const QString kDemo5 = QStringLiteral(
    "ßß a² - 2ab + b² ÷ a² - b² ¶ ÷  ß a + b ÷ a² + 2ab + b² ¶ ¶ = ß a² - 2ab + b² ÷ a² - b² ¶  · "
    "ßa² + 2ab + b² ÷ a + b ¶ = §§ ß(a - b) ·(a - b)·(a + b)·(a + b)÷(a + b)·(a - b)·(a + b)¶ = a - b ");

void KontrollOchFörhandsvisning(benchmark::State& state) {
    zok::InspelningsYta yta;
    yta.SetFontSize(22);
    for (auto _ : state) {
        benchmark::DoNotOptimize(zok::Formelfel(kDemo5));
        yta.TömLogg();
        zok::RitaFormel(yta, kDemo5, 100, 100);
    }
}
BENCHMARK(KontrollOchFörhandsvisning)->Unit(benchmark::kMillisecond);

}  // namespace
