// The physics topic: generating every one of its 29 offered exercise types
// once and every
// figure kind drawn once on a recording surface.
#include "moment_bench.h"

#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "topics/fysik/fysik.h"

namespace {

// Times the physics topic as a whole: one benchmark generates its types, the other calls the
// figure methods directly with fixed data, so no exercise has to be generated first.
void BM_FysikAllaTyper(benchmark::State& state) { zok::bench::GenereraAllaTyper(state, 66, 29); }
BENCHMARK(BM_FysikAllaTyper)->Unit(benchmark::kMicrosecond);

void BM_FysikAllaFigurer(benchmark::State& state) {
    using F = zok::frmFysik;
    // The registry is emptied and filled again before Generator is asked for the topic's object.
    zok::AvregistreraAllaMoment();
    zok::RegistreraMomentgeneratorer();
    zok::InspelningsYta yta;
    // The figure methods take no surface argument, so ut must stay in scope for as long as they
    // draw.
    zok::MedUt ut(yta);
    F& g = zok::Generator<F>();
    for (auto _ : state) {
        // Cleared once a round, not between figures; the time covers all sixteen calls.
        yta.Cls();
        g.Nr6F(1, QString(), 2700.0f);
        g.Nr7F(1, QString(), 2700.0f);
        g.Nr8F(1, QString(), 2700.0f);
        g.Nr12F(1, QString(), 2700.0f);
        g.Nr12S(1, QStringLiteral("47,0"), 2700.0f);
        // Question and answer figures of a type share one data string, with fields split by £ and
        // decimal commas.
        g.Nr13F(1, QStringLiteral("11£8£0£53"), 2700.0f);
        g.Nr13s(1, QStringLiteral("11£8£0£53"), 2700.0f);
        g.Nr14F(1, QStringLiteral("13£20£60"), 2700.0f);
        g.Nr14s(1, QStringLiteral("13£20£60"), 2700.0f);
        g.Nr15F(1, QStringLiteral("12£13,2£40£-38£1"), 2700.0f);
        g.Nr15s(1, QStringLiteral("12£13,2£40£-38£1"), 2700.0f);
        g.Nr16F(1, QStringLiteral("9£9,9£37£70"), 2700.0f);
        g.Nr16s(1, QStringLiteral("9£9,9£37£70"), 2700.0f);
        g.Nr30s(1, QStringLiteral("40,0"), 2700.0f);
        g.Nr31F(1, QStringLiteral("40£30"), 2700.0f);
        g.Nr31s(1, QStringLiteral("40£30"), 2700.0f);
    }
    zok::AvregistreraAllaMoment();
}
BENCHMARK(BM_FysikAllaFigurer)->Unit(benchmark::kMicrosecond);

}  // namespace
