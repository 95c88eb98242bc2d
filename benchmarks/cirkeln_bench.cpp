// The circle topic: generating all 27 types once, in full, and drawing each
// figure method on the recording surface from a generated exercise.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

void BM_CirkelnTyper1Till27(benchmark::State& state) { bench::GenereraAllaTyper(state, 30, 27); }
BENCHMARK(BM_CirkelnTyper1Till27)->Unit(benchmark::kMicrosecond);

void Figur(benchmark::State& state, int typ, const char* bild) {
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, 30, typ, QString::fromLatin1(bild), 9000);
}

#define CIRKELFIGUR(typ, bild) BENCHMARK_CAPTURE(Figur, Nr##typ##bild, typ, #bild)->Unit(benchmark::kMicrosecond)
CIRKELFIGUR(1, f);
CIRKELFIGUR(1, s);
CIRKELFIGUR(2, s);
CIRKELFIGUR(4, f);
CIRKELFIGUR(4, s);
CIRKELFIGUR(12, f);
CIRKELFIGUR(13, f);
CIRKELFIGUR(14, f);
CIRKELFIGUR(15, f);
CIRKELFIGUR(16, f);
CIRKELFIGUR(16, s);
CIRKELFIGUR(17, f);
CIRKELFIGUR(17, s);
CIRKELFIGUR(18, f);
CIRKELFIGUR(18, s);
CIRKELFIGUR(19, f);
CIRKELFIGUR(19, s);
CIRKELFIGUR(20, f);
CIRKELFIGUR(20, s);
CIRKELFIGUR(21, f);
CIRKELFIGUR(21, s);
CIRKELFIGUR(22, f);
CIRKELFIGUR(22, s);
CIRKELFIGUR(23, f);
CIRKELFIGUR(23, s);
CIRKELFIGUR(24, f);
CIRKELFIGUR(24, s);
CIRKELFIGUR(25, f);
CIRKELFIGUR(25, s);
CIRKELFIGUR(26, f);
CIRKELFIGUR(26, s);
CIRKELFIGUR(27, f);

}  // namespace
