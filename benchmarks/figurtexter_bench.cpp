// The label rule's cost: a synthetic figure of 1,000, 4,000 and 16,000
// strokes (eight curves drawn in short chords, a grid, axes with ticks and
// scale numbers, triangles with their sides' lengths and corners' names,
// some 30 labels) drawn and placed on the recording surface, whose time
// should grow with the strokes, not their square. The figure is the same
// at every size but for how finely its curves and grid are drawn, so its
// labels find the same places. Then the figures of the exercise types with
// the most strokes, drawn from a generated exercise.
#include "moment_bench.h"

#include "core/figurtexter.h"
#include "core/korvarden.h"

#include <cmath>
#include <numbers>

namespace {

using namespace zok;

constexpr double kSida = 9000;

void Skriv(InspelningsYta& yta, const QString& text, double x, double y) {
    yta.SetCurrentX(x);
    yta.SetCurrentY(y);
    yta.Print(text, true);
}

// A figure of about n strokes in the square of side kSida at (0, 0).
void RitaSyntetisk(InspelningsYta& yta, int n) {
    const double mitt = kSida / 2;
    yta.SetFontSize(10);
    // A grid, a twentieth of the strokes, thin.
    yta.SetDrawWidth(1);
    const int rutor = std::max(5, n / 40);
    for (int i = 0; i <= rutor; ++i) {
        const double p = kSida * i / rutor;
        yta.Line(p, 0, p, kSida);
        yta.Line(0, p, kSida, p);
    }
    // The axes, with ticks and a number at every tenth of the side.
    yta.SetDrawWidth(2);
    yta.Line(0, mitt, kSida, mitt);
    yta.Line(mitt, 0, mitt, kSida);
    constexpr int streck = 40;
    for (int i = 1; i < streck; ++i) {
        const double p = kSida * i / streck;
        yta.Line(p, mitt - 40, p, mitt + 40);
        yta.Line(mitt - 40, p, mitt + 40, p);
    }
    for (int i = 1; i < 10; ++i) {
        if (i == 5) continue;
        const QString tal = QString::number(i - 5);
        Skriv(yta, tal, kSida * i / 10 - 60, mitt + 60);
        Skriv(yta, tal, mitt + 70, kSida - kSida * i / 10 - 110);
    }
    // Two triangles, each side's length on it and each corner named.
    const double hörn[2][3][2] = {{{1200, 1500}, {3600, 1300}, {2100, 3400}},
                                  {{5600, 6200}, {8200, 6900}, {6300, 8400}}};
    const char* namn[2][3] = {{"A", "B", "C"}, {"D", "E", "F"}};
    for (int t = 0; t < 2; ++t)
        for (int i = 0; i < 3; ++i) {
            const double* a = hörn[t][i];
            const double* b = hörn[t][(i + 1) % 3];
            yta.Line(a[0], a[1], b[0], b[1]);
            Skriv(yta, QStringLiteral("%1,5 cm").arg(3 + i + t), (a[0] + b[0]) / 2 - 250, (a[1] + b[1]) / 2 - 110);
            Skriv(yta, QString::fromLatin1(namn[t][i]), a[0] - 60, a[1] - 260);
        }
    // The rest as eight curves in short chords, each across the square.
    yta.SetDrawWidth(1);
    const int kvar = std::max(100, n - 2 * (rutor + 1) - 2 * streck - 6);
    constexpr int kurvor = 8;
    const int bitar = kvar / kurvor;
    for (int k = 0; k < kurvor; ++k) {
        const double amplitud = 1500 + 2500.0 * k / kurvor, fas = 2 * std::numbers::pi * k / kurvor;
        const auto y = [&](double x) { return mitt - amplitud * std::sin(2 * std::numbers::pi * x / kSida + fas); };
        double px = 0, py = y(0);
        for (int i = 1; i <= bitar; ++i) {
            const double x = kSida * i / bitar;
            yta.Line(px, py, x, y(x));
            px = x;
            py = y(x);
        }
        if (k < 4) Skriv(yta, QStringLiteral("%1(x)").arg(QChar(u'f' + k)), 600 + 2000 * k, y(600 + 2000 * k) - 300);
    }
}

void Syntetisk(benchmark::State& state) {
    InspelningsYta yta;
    yta.SättTwipsPerPunkt(kPapperTwipsPerPunkt);
    // About the widths and heights of a sans-serif type.
    yta.SättMätare([](const QString& t, const Ritläge& l) {
        const double pt = static_cast<double>(l.storlek) * 20;
        return Textmått{0.55 * pt * static_cast<double>(t.size()), 1.2 * pt};
    });
    const int n = static_cast<int>(state.range(0));
    std::size_t streck = 0;
    for (auto _ : state) {
        yta.TömLogg();
        MedFigurtexter figur(yta, 0, 0, kSida);
        RitaSyntetisk(yta, n);
        figur.Avsluta();
        benchmark::DoNotOptimize(yta.Logg().data());
    }
    for (const Ritning& r : yta.Logg()) streck += r.slag == Ritslag::Linje;
    state.counters["streck"] = static_cast<double>(streck);
}
BENCHMARK(Syntetisk)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMillisecond);

void Figur(benchmark::State& state, int moment, int typ, const char* bild) {
    Kör().FigurTextDelare = 350;   // as the start menu leaves it
    bench::RitaFigur(state, moment, typ, QString::fromLatin1(bild), 9000);
}

#define FIGUR(moment, typ, bild) \
    BENCHMARK_CAPTURE(Figur, Moment##moment##_##typ##bild, moment, typ, #bild)->Unit(benchmark::kMillisecond)
FIGUR(23, 75, f);
FIGUR(23, 76, f);
FIGUR(23, 77, s);
FIGUR(23, 78, s);
FIGUR(31, 19, f);
FIGUR(32, 2, f);
FIGUR(32, 4, f);

}  // namespace
