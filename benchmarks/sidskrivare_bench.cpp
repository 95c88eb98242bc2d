// The page writer with the real fonts: a hundred exercises of typical size
// as question and answer sheets in a PDF file (about a dozen pages), and one
// page of the preview on an image; and the PDF file against the recording
// surface.

#include "benchmarks/qtprogram.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "platform/inspelningsyta.h"
#include "platform/qtyta.h"
#include "platform/teckensnitt.h"
#include "tests/sidskrivare/typiska.h"
#include "typeset/sidskrivare.h"

#include <QDir>
#include <benchmark/benchmark.h>

#include <chrono>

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

// The same hundred exercises on the recording surface (with the real
// metrics, so the pages are the same) and in a PDF file, one after the
// other in each round: the ratio is the cost of drawing on paper over the
// cost of setting the pages.
void BM_InspelningMotPdf(benchmark::State& state) {
    using Klocka = std::chrono::steady_clock;
    Förbered();
    const QString fil = QDir::temp().filePath(QStringLiteral("zok_sidskrivare_kvot.pdf"));
    InspelningsYta ut(210.0 / 25.4 * 1440.0, 297.0 / 25.4 * 1440.0, 1440.0 / 600.0);
    ut.SättMätare([](const QString& text, const Ritläge& l) {
        const Typsnittsmått m = MätText(l.typsnitt, static_cast<double>(l.storlek), l.fet, text);
        return Textmått{m.bredd, m.höjd()};
    });
    const auto Skriv = [](Yta& yta) {
        MedUt med(yta, true);
        int sidor = SkrivAllaSidor(QStringLiteral("f"), 1, true);
        yta.NewPage();
        sidor += SkrivAllaSidor(QStringLiteral("s"), 1, true);
        yta.EndDoc();
        return sidor;
    };
    Klocka::duration inspelning{}, pdf{};
    int sidorInspelade = 0, sidorPdf = 0;
    for (auto _ : state) {
        const auto t0 = Klocka::now();
        ut.TömLogg();
        sidorInspelade = Skriv(ut);
        const auto t1 = Klocka::now();
        {
            PdfYta yta(fil);
            sidorPdf = Skriv(yta);
        }
        const auto t2 = Klocka::now();
        inspelning += t1 - t0;
        pdf += t2 - t1;
    }
    const double n = static_cast<double>(state.iterations());
    const double msInspelning = std::chrono::duration<double, std::milli>(inspelning).count() / n;
    const double msPdf = std::chrono::duration<double, std::milli>(pdf).count() / n;
    state.counters["inspelning_ms"] = msInspelning;
    state.counters["pdf_ms"] = msPdf;
    state.counters["kvot"] = msPdf / msInspelning;
    state.counters["sidor"] = sidorPdf;
    if (sidorPdf != sidorInspelade) state.SkipWithError("olika många sidor på ytorna");
    QFile::remove(fil);
}
BENCHMARK(BM_InspelningMotPdf)->Unit(benchmark::kMillisecond);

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
