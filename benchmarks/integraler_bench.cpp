// Generating every exercise type of topic 37 once, in full (1-23 and the
// saved-selection numbers 25-28, 30, 31), and each figure kind once at 3000
// twips.
#include "moment_bench.h"

namespace {

void BM_IntegralerAllaTyper(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{37, 23}, {37, 28, 25}, {37, 31, 30}});
}
BENCHMARK(BM_IntegralerAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_IntegralerFigur(benchmark::State& state) {
    static constexpr struct {
        int typ;
        const char* bild;
    } slag[] = {{3, "f"},  {9, "f"},  {10, "f"}, {11, "f"}, {12, "f"}, {13, "f"}, {14, "f"},
                {16, "f"}, {17, "f"}, {17, "s"}, {18, "f"}, {20, "f"}, {21, "f"}, {23, "f"},
                {25, "f"}, {27, "s"}, {31, "f"}};
    const auto& s = slag[state.range(0)];
    zok::bench::RitaFigur(state, 37, s.typ, QString::fromLatin1(s.bild), 3000);
    state.SetLabel(std::to_string(s.typ) + s.bild);
}
BENCHMARK(BM_IntegralerFigur)->DenseRange(0, 16)->Unit(benchmark::kMicrosecond);

}  // namespace
