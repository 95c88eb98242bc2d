// Topic 29's types 1-40 and test exercises 46-54 (angles and polygons) and topic 28's triangle types
// 47-59 generated once each, and each of their figures drawn once.
#include "moment_bench.h"

#include "core/korvarden.h"

namespace {

using namespace zok;

// The last type stands before the first: {29, 54, 46} means types 46 to 54. One round makes 40 + 9
// + 13 = 62 types, and topic 29's types 41 to 45 are left out.
void BM_VinklarOchTrianglar(benchmark::State& state) {
    bench::GenereraAllaTyper(state, {{29, 40}, {29, 54, 46}, {28, 59, 47}});
}
BENCHMARK(BM_VinklarOchTrianglar)->Unit(benchmark::kMicrosecond);

// Draws one picture of one exercise type. The letter chooses the picture, "f" for the question and
// "s" for the answer, as RitaFigurUtanNummer in core/dispatcher.cpp reads them. The width is 9000,
// twice that of the trigonometry figures, so the times of the two groups are not directly
// comparable.
void Figur(benchmark::State& state, int moment, int typ, const char* bild) {
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, moment, typ, QString::fromLatin1(bild), 9000);
}

// The name is only a label in the report; the topic, type and letter after it decide what is
// drawn. The case of the letter in the name has no effect: Nr4F and Nr46f both pass "f". When a
// line is copied, the name and the arguments must be changed together.
BENCHMARK_CAPTURE(Figur, Nr1F, 29, 1, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr4F, 29, 4, "f")->Unit(benchmark::kMicrosecond);
// Type 4 has a picture for the question and one for the answer, and each needs its own line since
// a run draws a single picture. Types 26, 36 and 38 are registered twice in the same way.
BENCHMARK_CAPTURE(Figur, Nr4s, 29, 4, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr5F, 29, 5, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr6F, 29, 6, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr7F, 29, 7, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr8F, 29, 8, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr9F, 29, 9, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr10F, 29, 10, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr11F, 29, 11, "f")->Unit(benchmark::kMicrosecond);
// Registered with the answer's picture alone, as are 13, 15 and several later types.
BENCHMARK_CAPTURE(Figur, Nr12S, 29, 12, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr13s, 29, 13, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr14F, 29, 14, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr15s, 29, 15, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr16F, 29, 16, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr17F, 29, 17, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr18F, 29, 18, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr19F, 29, 19, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr22S, 29, 22, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr23s, 29, 23, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr24s, 29, 24, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr25s, 29, 25, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr26F, 29, 26, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr26S, 29, 26, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr30F, 29, 30, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr32F, 29, 32, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr33F, 29, 33, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr34F, 29, 34, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr35s, 29, 35, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr36F, 29, 36, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr36S, 29, 36, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr38F, 29, 38, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr38s, 29, 38, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr39s, 29, 39, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr40s, 29, 40, "s")->Unit(benchmark::kMicrosecond);
// The test exercises of topic 29 start here; 47, 50 and 54 have no line under this topic.
BENCHMARK_CAPTURE(Figur, Nr46f, 29, 46, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr48F, 29, 48, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr49F, 29, 49, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr51f, 29, 51, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr52f, 29, 52, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr53f, 29, 53, "f")->Unit(benchmark::kMicrosecond);
// Topic 28 from here on. Its type numbers overlap those of topic 29: 48, 49, 51, 52 and 53 occur
// in both, and the names do not show the topic. Nr48F is topic 29's question picture while Nr48s
// is topic 28's answer picture, so a filter on Nr48 picks up both.
BENCHMARK_CAPTURE(Figur, Nr47F, 28, 47, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr48s, 28, 48, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr49s, 28, 49, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr50s, 28, 50, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr51s, 28, 51, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr52s, 28, 52, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr53s, 28, 53, "s")->Unit(benchmark::kMicrosecond);
// Types 54 and 55 are drawn both as question and as answer, type 56 only as question.
BENCHMARK_CAPTURE(Figur, Nr54f, 28, 54, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr54s, 28, 54, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr55f, 28, 55, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr55s, 28, 55, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Figur, Nr56f, 28, 56, "f")->Unit(benchmark::kMicrosecond);

}  // namespace
