// Generating the built exercise types of topic 23 once, in full (1-29 and,
// apart, the graph readings 12-24, 32, 33, 41, the text types 30-61, the
// sign studies 62-71 and the domain types 72-77), a sign table of each layout, and each figure.
#include "moment_bench.h"

#include "core/korvarden.h"
#include "topics/funktionerpolynom/teckentabell.h"

#include <array>

namespace {

// Times topic 23 in two ways: generating its exercises, and drawing what goes with them. Five
// benchmarks pass number ranges to GenereraAllaTyper, where {23, 29, 25} means types 25 to 29 of
// topic 23 and a pair such as {23, 11} starts at type 1. The sign-table benchmark needs no
// exercise, since it builds both layouts from fixed cells. The figure benchmark is one function
// registered once per figure, and it alone changes the shared run values, which it resets before
// it returns.
void BM_FunktionerPolynomTyper(benchmark::State& state) {
    // 11 + 5 = 16 types a round; the gap from 12 to 24 belongs to the graph benchmark below.
    zok::bench::GenereraAllaTyper(state, {{23, 11}, {23, 29, 25}});
}
BENCHMARK(BM_FunktionerPolynomTyper)->Unit(benchmark::kMicrosecond);

// The sixteen graph types once each.
void BM_FunktionerPolynomGraftyper(benchmark::State& state) {
    // 13 + 2 + 1 = 16 types; a single type is written with the same last and first number, as in
    // {23, 41, 41}.
    zok::bench::GenereraAllaTyper(state, {{23, 24, 12}, {23, 33, 32}, {23, 41, 41}});
}
BENCHMARK(BM_FunktionerPolynomGraftyper)->Unit(benchmark::kMicrosecond);

// The 29 text types 30, 31, 34-40 and 42-61 once each (concepts, zeros,
// derivatives, slopes, tangents).
void BM_FunktionerPolynomNollställenDerivata(benchmark::State& state) {
    // 2 + 7 + 20 = 29 types; the ranges step around 32, 33 and 41, which the graph benchmark
    // already generates.
    zok::bench::GenereraAllaTyper(state, {{23, 31, 30}, {23, 40, 34}, {23, 61, 42}});
}
BENCHMARK(BM_FunktionerPolynomNollställenDerivata)->Unit(benchmark::kMicrosecond);

// The sign-study and domain types 62-77 once each.
void BM_FunktionerPolynomTeckenstudier(benchmark::State& state) {
    zok::bench::GenereraAllaTyper(state, {{23, 77, 62}});
}
BENCHMARK(BM_FunktionerPolynomTeckenstudier)->Unit(benchmark::kMicrosecond);

// The types 78-95 once each.
void BM_FunktionerPolynomAndraderivatan(benchmark::State& state) {
    // 18 types. With these the five generating benchmarks cover 1 to 95 with no type counted
    // twice: 16 + 16 + 29 + 16 + 18 = 95. A type moved from one range to another must leave the
    // first, or it is timed twice.
    zok::bench::GenereraAllaTyper(state, {{23, 95, 78}});
}
BENCHMARK(BM_FunktionerPolynomAndraderivatan)->Unit(benchmark::kMicrosecond);

// One sign table of each layout (five columns estimated, seven measured).
void BM_FunktionerPolynomTeckentabell(benchmark::State& state) {
    using namespace zok::funktionerpolynom;
    // Value-initialised, so row 0 and column 0, which the loop below skips, hold defaults. All of
    // this setup stands before the state loop and is not timed.
    Tabellceller c{};
    const std::array<QString, 7> x{"-4", "-3", "-2", "0", "1", "2", "3"};
    const std::array<QString, 7> d{"-14", "0", "5", "0", "-2", "0", "11"};
    std::array<QString, 7> p;
    // The marks follow the signs in d: odd columns have derivative 0 and get kPlant, columns 0 and
    // 4 (-14 and -2) get kNer, columns 2 and 6 (5 and 11) get kUpp. If d changes sign somewhere,
    // this rule must change with it.
    for (std::size_t i = 0; i < 7; ++i) p[i] = QString(QChar(i % 2 == 1 ? kPlant : i % 4 == 0 ? kNer : kUpp));
    // Takes only the middle five of the seven columns, x = -3 to 2, with x, derivative and mark in
    // rows 1 to 3.
    for (std::size_t i = 1; i <= 5; ++i) {
        c[1][i] = x[i];
        c[2][i] = d[i];
        c[3][i] = p[i];
    }
    for (auto _ : state) {
        // The 3 and 5 match the rows and columns filled above. Both layouts are built in each
        // round, so the reported time is their sum.
        benchmark::DoNotOptimize(UppskattadTeckentabell(c, 3, 5, true));
        benchmark::DoNotOptimize(MättTeckentabell(x, d, p, QStringLiteral("g")));
    }
}
BENCHMARK(BM_FunktionerPolynomTeckentabell)->Unit(benchmark::kMicrosecond);

void BM_FunktionerPolynomFigur(benchmark::State& state, int typ, const char* bild) {
    // Set on every call, because the library may call the function several times while it settles
    // the iteration count, and the reset below undoes it each time.
    zok::Kör().FigurTextDelare = 350;   // as the start menu sets it
    zok::bench::RitaFigur(state, 23, typ, QString::fromLatin1(bild), 3000);
    // Keeps the 350 from reaching benchmarks that run later in the same process.
    zok::ÅterställKörvärden();
}
// The second argument is only a label in the reported name, here BM_FunktionerPolynomFigur/Nr12F;
// the type and letter after it decide what is drawn, "f" for the question's figure and "s" for the
// answer's.
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr12F, 12, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr13s, 13, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr14s, 14, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr15F, 15, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr15s, 15, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr16F, 16, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr17F, 17, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr18F, 18, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr19F, 19, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr19s, 19, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr20s, 20, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr21s, 21, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr22F, 22, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr22S, 22, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr23s, 23, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr24s, 24, "s")->Unit(benchmark::kMicrosecond);
// Types 32, 33 and 41 belong with 12 to 24, as in the graph benchmark's ranges.
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr32F, 32, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr33F, 33, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr33s, 33, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr41F, 41, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr41s, 41, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr25f, 25, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr25s, 25, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr26F, 26, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr26S, 26, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr27s, 27, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr28f, 28, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr28s, 28, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr29s, 29, "s")->Unit(benchmark::kMicrosecond);
// From the sign-study and domain range, 62 to 77.
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr71f, 71, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr72f, 72, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr75f, 75, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr76f, 76, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr77f, 77, "s")->Unit(benchmark::kMicrosecond);
// From here on, figures of the types 78 to 95.
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr78s, 78, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr79s, 79, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr80s, 80, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr81s, 81, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr86s, 86, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr87f, 87, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr88s, 88, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr89f, 89, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr89s, 89, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr90f, 90, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr90s, 90, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr91f, 91, "f")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr91s, 91, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr92s, 92, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr94s, 94, "s")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_FunktionerPolynomFigur, Nr95s, 95, "s")->Unit(benchmark::kMicrosecond);

}  // namespace
