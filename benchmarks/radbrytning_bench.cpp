// Line breaking and row classes of a typical worked solution: ten rows with
// fractions, one column of a question sheet at 12 points.

#include "core/uppgiftsplatser.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "typeset/radbrytning.h"

#include <benchmark/benchmark.h>

using namespace zok;

namespace {

// Nine separators make ten rows. A fraction is ß, numerator, ÷, denominator, ¶: ß19÷12¶ is 19/12.
QString Lösning() {
    const QString n = NyRad();
    return QString::fromUtf8("Förläng bråken så att de får gemensam nämnare:") + n +
           QString::fromUtf8("#ß3÷4¶ + ß5÷6¶ = ß3·3÷4·3¶ + ß5·2÷6·2¶#") + n +
           QString::fromUtf8("#= ß9÷12¶ + ß10÷12¶ = ß19÷12¶#") + n +
           QString::fromUtf8("Skriv svaret i blandad form:") + n +
           QString::fromUtf8("#ß19÷12¶ = 1ß7÷12¶#") + n +
           QString::fromUtf8("Kontroll: #1ß7÷12¶ = ß12÷12¶ + ß7÷12¶ = ß19÷12¶#") + n +
           QString::fromUtf8("Förkorta genom att dela upp i faktorer:") + n +
           QString::fromUtf8("#ß2·3·x^2»÷3·5·x¶ = ß2x÷5¶#") + n +
           QString::fromUtf8("Lös ekvationen #ßx÷3¶ + ß1÷2¶ = ß5÷6¶# genom att multiplicera med 6.") + n +
           QString::fromUtf8("ÓSvar:Ò #x = ß1÷2¶# ");
}

void BM_DelaTextOchRadhöjd(benchmark::State& state) {
    InspelningsYta ut;
    ut.SetFontSize(12);
    // DelaText is given no surface, so ut must be the current output, with its font size set,
    // before the text is measured.
    MedUt med(ut);
    const QString text = Lösning();
    const Långt radlängd = 9000 - 2 * 150;
    for (auto _ : state) {
        DelaText(text, radlängd);
        // Takes no arguments: it works on the rows DelaText just left in Radbrytning(), so it must
        // come second.
        KollaMerPlatsRadHöjd();
        benchmark::DoNotOptimize(Radbrytning().RadExtraÖver[1]);
    }
    // Read after the loop: text and width are the same in every iteration, so the last break
    // stands for them all.
    state.counters["rader"] = Radbrytning().AntalRader();
}
BENCHMARK(BM_DelaTextOchRadhöjd);

}  // namespace
