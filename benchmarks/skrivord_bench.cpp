// The word typesetter on an image surface: one unit with two fractions and
// a root at 12 points, measured on a hidden image and drawn on the preview
// image (both 96 dpi), as the page preview draws every word.

#include "core/utyta.h"
#include "platform/qtyta.h"
#include "typeset/skrivord.h"

#include <QGuiApplication>
#include <benchmark/benchmark.h>

#include <memory>

using namespace zok;

namespace {

QGuiApplication& Program() {
    static int argc = 1;
    static char namn[] = "skrivord_bench";
    static char* argv[] = {namn, nullptr};
    static QGuiApplication app(argc, argv);
    return app;
}

void BM_SkrivOrdTvåBråkOchRot(benchmark::State& state) {
    Program();
    BildYta bild(9000, 3000);
    BildYta mät(1440, 1440);
    bild.SetFontName(QStringLiteral("Times New Roman"));
    bild.SetFontSize(12);
    MedUt med(bild);
    SättMätyta(&mät);
    const QString ord = QString::fromUtf8("ß3x+1÷2¶ + ß5÷x-1¶ = ® x^2»+1¤");
    for (auto _ : state) {
        bild.SetFontSize(12);
        SkrivOrd(600, 600, ord);
        benchmark::DoNotOptimize(bild.CurrentX());
    }
    SättMätyta(nullptr);
}
BENCHMARK(BM_SkrivOrdTvåBråkOchRot)->Unit(benchmark::kMicrosecond);

}  // namespace
