// Generating the 20 exercise types of topic 22 once, in full, and each
// figure kind once at 3000 twips.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

void BM_AndragradskurvanTyper1Till20(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 22, 20); }
BENCHMARK(BM_AndragradskurvanTyper1Till20)->Unit(benchmark::kMicrosecond);

void BM_AndragradskurvanFigur(benchmark::State& state) {
    static constexpr struct {
        int typ;
        const char* bild;
    } slag[] = {{1, "s"}, {2, "s"}, {3, "s"}, {4, "f"}, {4, "s"}, {16, "f"}, {17, "f"}, {18, "f"}, {19, "f"}, {20, "f"}};
    const auto& s = slag[state.range(0)];
    zok::Kör().FigurTextDelare = 350;
    zok::bench::RitaFigur(state, 22, s.typ, QString::fromLatin1(s.bild), 3000);
    zok::ÅterställKörvärden();
    state.SetLabel(std::to_string(s.typ) + s.bild);
}
BENCHMARK(BM_AndragradskurvanFigur)->DenseRange(0, 9)->Unit(benchmark::kMicrosecond);

}  // namespace
