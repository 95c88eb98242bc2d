// The page writer with the real fonts: a hundred exercises of typical size
// as question and answer sheets in a PDF file (about a dozen pages), and one
// page of the preview on an image.

#include "benchmarks/qtprogram.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "tests/sidskrivare/typiska.h"
#include "typeset/sidskrivare.h"

#include <QDir>
#include <benchmark/benchmark.h>

using namespace zok;

namespace {

void Förbered() {
    bench::SäkraQtProgram("sidskrivare_bench");
    ÅterställUppgiftsplatser();
    ÅterställLayout();
    ÅterställSidor();
    Utdata() = Utläge{};
    Layout().Huvudrubrik = QStringLiteral("Bråk");
    Layout().Underrubrik = QStringLiteral("Förkorta och skriv i blandad form");
    test::FyllTypiska(100);
}

void BM_HundraUppgifterTillPdf(benchmark::State& state) {
    Förbered();
    const QString fil = QDir::temp().filePath(QStringLiteral("zok_sidskrivare_bench.pdf"));
    int sidor = 0;
    for (auto _ : state) {
        PdfYta pdf(fil);
        MedUt med(pdf, true);
        sidor = SkrivAllaSidor(QStringLiteral("f"), 1, true);
        pdf.NewPage();
        sidor += SkrivAllaSidor(QStringLiteral("s"), 1, true);
        pdf.EndDoc();
    }
    state.counters["sidor"] = sidor;
    QFile::remove(fil);
}
BENCHMARK(BM_HundraUppgifterTillPdf)->Unit(benchmark::kMillisecond);

// The writer's own share: the same pages on the recording surface.
void BM_HundraUppgifterInspelade(benchmark::State& state) {
    Förbered();
    InspelningsYta ut;
    int sidor = 0;
    for (auto _ : state) {
        ut.TömLogg();
        MedUt med(ut, true);
        sidor = SkrivAllaSidor(QStringLiteral("f"), 1, true);
        ut.NewPage();
        sidor += SkrivAllaSidor(QStringLiteral("s"), 1, true);
    }
    state.counters["sidor"] = sidor;
}
BENCHMARK(BM_HundraUppgifterInspelade)->Unit(benchmark::kMillisecond);

void BM_EnSidaPåBild(benchmark::State& state) {
    Förbered();
    // The page window at 60 % of a 1080-dot screen.
    const double skala = 0.6 * 1080 * 15 / 16700.0;
    BildYta bild(11906 * skala, 16838 * skala);
    MedUt med(bild);
    Utdata().Blankett = QStringLiteral("f");
    for (auto _ : state) {
        Sidor().AllaUppgifterSkrivna = false;
        SkrivEnSida(1, skala, false);
        benchmark::DoNotOptimize(bild.BildRef().constBits());
    }
}
BENCHMARK(BM_EnSidaPåBild)->Unit(benchmark::kMillisecond);

}  // namespace
