// The similarity and scale topic: generating all 17 types once, in full,
// and drawing each figure method on the recording surface.
#include "moment_bench.h"

#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

namespace {

using namespace zok;

// The seed is set once before the timed loop, so later iterations continue the random sequence
// instead of repeating the first.
void BM_LikformighetTyper1Till17(benchmark::State& state) { bench::GenereraAllaTyper(state, 34, 17); }
BENCHMARK(BM_LikformighetTyper1Till17)->Unit(benchmark::kMicrosecond);

// One figure of exercise typ with figure letter bild and data, at width 9000.
void RitaFigur(benchmark::State& state, int typ, const char* bild, const char* data) {
    // No exercise is generated first: the string serves as both question and answer data, so only
    // bild tells the two figures apart.
    bench::RitaFigurUrData(state, 34, typ, bild, data);
}

// Fields are split by £ and use decimal commas; an empty field, as in 6££4, keeps the later ones
// in their places. Types 12 to 15 and 17 draw both figures from one string.
BENCHMARK_CAPTURE(RitaFigur, Nr12F, 12, "f", "6£8£4£1,5£6££4£30£40££ cm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr12S, 12, "s", "6£8£4£1,5£6££4£30£40££ cm")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr13F, 13, "f", "6£8£4£1,4£6££4£30£40££ cm£-120")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr13s, 13, "s", "6£8£4£1,4£6££4£30£40££ cm£-120")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr14F, 14, "f", "9£6£7,5£0,6666667£ cm £1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr14s, 14, "s", "9£6£7,5£0,6666667£ cm £1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr15F, 15, "f", "9,6£8£6,4£0,625£ m £4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr15s, 15, "s", "9,6£8£6,4£0,625£ m £4")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr16F, 16, "f", "18£20£25£18£20£25£11,3£15,6£12,5£4,4£12,5£ cm £1£0,78125£0,5")
    ->Unit(benchmark::kMicrosecond);
// The answer figure has its own field order: the unit comes fourth here but twelfth in the
// question's string, so the two are not interchangeable.
BENCHMARK_CAPTURE(RitaFigur, Nr16s, 16, "s", "18£20£25£ cm £1£18£20£25£11,3£15,6£12,5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr17F, 17, "f", "3,9£5,2£6,5£3,9£5,2£6,5£3,1£5,2£4,2£0£2,3£ cm £1£1£0,64")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr17s, 17, "s", "3,9£5,2£6,5£3,9£5,2£6,5£3,1£5,2£4,2£0£2,3£ cm £1£1£0,64")
    ->Unit(benchmark::kMicrosecond);

}  // namespace
