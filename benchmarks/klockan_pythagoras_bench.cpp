// The clock topic (1 to 43) and the Pythagoras topic (1 to 7): generating
// every type once, in full, and drawing each figure kind on the recording
// surface.
#include "moment_bench.h"

#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"

namespace {

using namespace zok;

void BM_KlockanOchPythagorasAllaTyper(benchmark::State& state) {
    bench::GenereraAllaTyper(state, {{39, 43}, {33, 7}});
}
BENCHMARK(BM_KlockanOchPythagorasAllaTyper)->Unit(benchmark::kMicrosecond);

void RitaFigur(benchmark::State& state, int moment, int typ, const char* bild, const char* data) {
    bench::RitaFigurUrData(state, moment, typ, bild, data, 4500);
}

BENCHMARK_CAPTURE(RitaFigur, Analog, 39, 6, "f", "7£25")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, AnalogTom, 39, 14, "f", "-1£-1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Digital, 39, 9, "f", "7£5")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, DigitalTom, 39, 19, "f", "-1£-1")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Sidnamn, 33, 1, "s", "73£70£101,1385£-57")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Sats, 33, 2, "f", "60£80£100£57")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Katet, 33, 5, "f", "3,3£4,4£5,5£-57")->Unit(benchmark::kMicrosecond);

}  // namespace
