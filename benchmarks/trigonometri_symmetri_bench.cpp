// Trigonometry (topic 62, types 1-23) and symmetry (topic 27, types 1-4):
// generating every type once, and drawing each figure.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

// One iteration covers 23 + 4 = 27 types, so the reported time is for the whole round and not for
// one type.
void BM_TrigonometriOchSymmetri(benchmark::State& state) { bench::GenereraAllaTyper(state, {{62, 23}, {27, 4}}); }
BENCHMARK(BM_TrigonometriOchSymmetri)->Unit(benchmark::kMicrosecond);

void Figur(benchmark::State& state, int moment, int typ, const char* bild) {
    // Set once before RitaFigur gets the state, so it lies outside the timed rounds.
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, moment, typ, QString::fromLatin1(bild), 4500);
}

// The type and letter serve both as name and as argument: TRIG(18, s) registers T18s and passes
// 62, 18 and "s". The semicolon comes from the line that uses the macro.
#define TRIG(typ, bild) BENCHMARK_CAPTURE(Figur, T##typ##bild, 62, typ, #bild)->Unit(benchmark::kMicrosecond)
TRIG(1, f);
TRIG(2, f);
TRIG(3, f);
TRIG(4, f);
TRIG(5, f);
TRIG(6, f);
TRIG(8, f);
TRIG(9, f);
TRIG(10, f);
TRIG(11, f);
TRIG(12, f);
TRIG(13, f);
TRIG(15, f);
TRIG(16, f);
TRIG(17, f);
TRIG(18, f);
TRIG(18, s);
TRIG(19, f);
TRIG(19, s);
TRIG(20, f);
TRIG(20, s);
TRIG(21, f);
TRIG(21, s);
TRIG(22, f);
TRIG(23, f);
TRIG(23, s);
TRIG(24, f);
TRIG(25, f);
// As TRIG but for topic 27, with S in front of the name: SYM(4, f) becomes S4f.
#define SYM(typ, bild) BENCHMARK_CAPTURE(Figur, S##typ##bild, 27, typ, #bild)->Unit(benchmark::kMicrosecond)
SYM(1, f);
SYM(1, s);
SYM(2, f);
SYM(2, s);
SYM(4, f);
SYM(4, s);

}  // namespace
