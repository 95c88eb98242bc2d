// The fractions topic: generating every built type (1 to 37) once, in full,
// and drawing each of its figures on the recording surface.
#include "moment_bench.h"

#include "core/korvarden.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/brak/brak.h"

namespace {

using namespace zok;

void BM_BråkTyper1Till37(benchmark::State& state) { bench::GenereraAllaTyper(state, 54, 37); }
BENCHMARK(BM_BråkTyper1Till37)->Unit(benchmark::kMicrosecond);

// One figure of exercise typ with figure letter bild and data, at width 9000.
void RitaFigur(benchmark::State& state, int typ, const char* bild, const char* data) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    InspelningsYta yta;
    MedUt ut(yta);
    const QString d = QString::fromUtf8(data), b = QString::fromUtf8(bild);
    for (auto _ : state) {
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        if (typ == 15)
            Generator<frmBråk>().Nr15F(1, d, 9000);
        else
            KörUppgift(54, static_cast<Byte>(typ), 1, false, b, d, d, 9000);
        benchmark::DoNotOptimize(yta.Logg().data());
    }
    AvregistreraAllaMoment();
}

BENCHMARK_CAPTURE(RitaFigur, Nr5F, 5, "f", "7£6£3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr12F, 12, "f", "13£15£7£11")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr12S, 12, "s", "13£15£7£11")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr15F, 15, "f", "9£9")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr25f, 25, "f", "10£5£48£1£2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr29f, 29, "f", "5£8£1")->Unit(benchmark::kMicrosecond);

}  // namespace
