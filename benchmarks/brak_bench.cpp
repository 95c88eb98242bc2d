// The fractions topic: generating types 1 to 37 and 38 to 64 once each, in
// full, and drawing each of its figures on the recording surface.
#include "moment_bench.h"

#include "core/korvarden.h"
#include "core/slump.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/brak/brak.h"

namespace {

using namespace zok;

void BM_BråkTyper1Till37(benchmark::State& state) { bench::GenereraAllaTyper(state, 54, 37); }
BENCHMARK(BM_BråkTyper1Till37)->Unit(benchmark::kMicrosecond);

// The arithmetic types 38 to 64, all in one iteration.
void BM_BråkTyper38Till64(benchmark::State& state) {
    // Slots and registrations are emptied before the generators are registered afresh, so nothing
    // left by an earlier benchmark enters this run.
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    // Seeded once, outside the loop: each call starts from the same sequence, while later
    // iterations go on drawing new numbers.
    StandardSlump().Frö(1);
    for (auto _ : state) {
        // Type and slot share the number: type 38 fills slot 38 and type 64 slot 64, so no type
        // overwrites another's texts.
        for (int nr = 38; nr <= 64; ++nr) KörUppgift(54, static_cast<Byte>(nr), static_cast<Byte>(nr), false);
        benchmark::DoNotOptimize(Plats(38).Lösningstext);
    }
    AvregistreraAllaMoment();
}
BENCHMARK(BM_BråkTyper38Till64)->Unit(benchmark::kMicrosecond);

// One figure of exercise typ with figure letter bild and data, at width 9000.
void RitaFigur(benchmark::State& state, int typ, const char* bild, const char* data) {
    ÅterställUppgiftsplatser();
    AvregistreraAllaMoment();
    RegistreraMomentgeneratorer();
    Kör().FigurTextDelare = 350;   // as the start menu sets it
    InspelningsYta yta;
    // Directs the drawing to yta for as long as it lives. Declared after yta, it is destroyed
    // before the surface it refers to.
    MedUt ut(yta);
    // The separator £ takes two bytes in UTF-8, so the data must be decoded as UTF-8 for it to
    // come out as one character.
    const QString d = QString::fromUtf8(data), b = QString::fromUtf8(bild);
    for (auto _ : state) {
        // Emptying the log keeps it from growing over the iterations, and returning to the origin
        // makes each drawing start from the same point.
        yta.TömLogg();
        yta.SetCurrentX(0);
        yta.SetCurrentY(0);
        // Types 15, 96 and 11 are called straight on the generator, while the rest go through
        // KörUppgift with slot 1. Type 96 lies outside the 1 to 64 generated above.
        if (typ == 15)
            Generator<frmBråk>().Nr15F(1, d, 9000);
        else if (typ == 96)
            Generator<frmBråk>().Nr96s(1, d, 9000);
        else if (typ == 11)
            Generator<frmBråk>().Nr11s(1, d, 9000);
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
BENCHMARK_CAPTURE(RitaFigur, Nr56f, 56, "f", "2£9£2£3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr56s, 56, "s", "2£9£2£3")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr61s, 61, "s", "Jugoslavien£Afrika£6")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr96s, 96, "s", "7£4£3£2")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(RitaFigur, Nr11s, 11, "s", "7£4£3£2")->Unit(benchmark::kMicrosecond);

}  // namespace
