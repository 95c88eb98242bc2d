// Generating the exercise types 1-27 and 28-56 of topic 21 once, in full,
// and each figure kind once (squared paper or coordinate system, the lines
// and their points).
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

void BM_FunktionerLinjaraTyper1Till27(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 21, 27); }
BENCHMARK(BM_FunktionerLinjaraTyper1Till27)->Unit(benchmark::kMicrosecond);

void BM_FunktionerLinjaraTyper28Till56(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{21, 56, 28}});
}
BENCHMARK(BM_FunktionerLinjaraTyper28Till56)->Unit(benchmark::kMicrosecond);

void BM_FunktionerLinjaraFigur(benchmark::State& state) {
    static constexpr struct {
        int typ;
        const char* bild;
    } slag[] = {{9, "s"},  {10, "s"}, {11, "s"}, {17, "f"}, {17, "s"}, {18, "f"},
                {18, "s"}, {19, "s"}, {20, "s"}, {21, "s"}, {22, "s"}, {26, "s"},
                {33, "s"}, {40, "f"}, {40, "s"}, {52, "s"}};
    const auto& s = slag[state.range(0)];
    zok::Kör().FigurTextDelare = 350;   // as the start menu sets it
    zok::bench::RitaFigur(state, 21, s.typ, QString::fromUtf8(s.bild), 3000);
    zok::ÅterställKörvärden();
}
BENCHMARK(BM_FunktionerLinjaraFigur)->DenseRange(0, 15)->Unit(benchmark::kMicrosecond);

}  // namespace
