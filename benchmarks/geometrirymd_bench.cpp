// The solids topics: generating all 26 types of topic 31 and all 6 of topic
// 32 once, in full, and drawing each figure method on the recording surface
// from a generated exercise.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

void BM_RymdOchKroppsArea32Typer(benchmark::State& state) { bench::GenereraAllaTyper(state, {{31, 26}, {32, 6}}); }
BENCHMARK(BM_RymdOchKroppsArea32Typer)->Unit(benchmark::kMicrosecond);

void Figur(benchmark::State& state, int moment, int typ, const char* bild) {
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, moment, typ, QString::fromLatin1(bild), 9000);
}

#define RYMDFIGUR(typ, bild) BENCHMARK_CAPTURE(Figur, Rymd##typ##bild, 31, typ, #bild)->Unit(benchmark::kMicrosecond)
#define AREAFIGUR(typ, bild) BENCHMARK_CAPTURE(Figur, Area##typ##bild, 32, typ, #bild)->Unit(benchmark::kMicrosecond)
RYMDFIGUR(1, f);
RYMDFIGUR(2, s);
RYMDFIGUR(3, s);
RYMDFIGUR(4, s);
RYMDFIGUR(5, f);
RYMDFIGUR(5, s);
RYMDFIGUR(6, f);
RYMDFIGUR(7, f);
RYMDFIGUR(8, f);
RYMDFIGUR(11, f);
RYMDFIGUR(11, s);
RYMDFIGUR(12, f);
RYMDFIGUR(16, f);
RYMDFIGUR(19, f);
RYMDFIGUR(20, f);
RYMDFIGUR(20, s);
RYMDFIGUR(23, f);
RYMDFIGUR(24, f);
RYMDFIGUR(25, f);
AREAFIGUR(1, f);
AREAFIGUR(2, f);
AREAFIGUR(2, s);
AREAFIGUR(3, f);
AREAFIGUR(3, s);
AREAFIGUR(4, f);
AREAFIGUR(6, f);

}  // namespace
