// The diagram figures on the recording surface at the full width of 9000
// twips: each table and chart with the data of the developer test bench,
// and all of them once, as a worksheet of diagram exercises draws them.

#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "figures/utdiagram.h"
#include "platform/inspelningsyta.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

using namespace zok;

namespace {

constexpr double kBredd = 9000;

void Tabell() {
    const std::vector<double> lägen{0, 30, 40, 50, 60, 85, 92, 95};
    UtDiagram().Tabell(kBredd, 7, 10, true, 2, 5, "Test", lägen, 20);
    UtDiagram().Tabell(kBredd, 7, 10, false, 4, 2, "Prutt", lägen, 20);
}

void AvPrickningsTabell() {
    UtDiagram().AvPrickningsTabell(kBredd, 5, "Namn", "Prickning", "Antal", "Procent", "Grader", "Summa",
                                   QString::fromUtf8("Ebbo£Tip£Per£Åse£Olivia"), "12£7£13£4£8", 5, 5, "", "",
                                   "", "", 0.1, 0.2, 0.3, 0.4);
}

void Axlar() {
    UtDiagram().DiagramAxlar(kBredd, "Test", "X-axel", "Y-axel", true, 6, 12, false, 0, 6, true, true, false);
}

void Histogram() {
    std::vector<Klassdata> k;
    for (const char* f : {"8", "25", "38", "19", "14", "23", "40", "12", "33", "30"}) k.push_back({f, 1});
    UtDiagram().Histogram(kBredd, "Histogram", "Hopplängd ", "Antal hoppare ", false, 4000, 700, false, 0, 80,
                          false, false, k);
}

void Stapeldiagram() {
    UtDiagram().Stapeldiagram(kBredd, "Stolpdiagram", "Namn", "Poäng", true, true, 0, 90,
                              {{"Ida", 40, 1}, {"Bo", 73, 2}, {"Py", 61, 3}, {"Isa", 17, 4}, {"Al", 70, 5},
                               {"As", 6, 6}, {"Tor", 53, 1}, {"Tip", 84, 7}, {"Mon", 45, 1}, {"Kal", 28, 4},
                               {"Ole", 43, 4}, {"Per", 56, 1}});
}

void Stolpdiagram() {
    UtDiagram().Stolpdiagram(kBredd, "Stolpdiagram", "Bokstav", "Poäng", true, true, 0, 90, 3,
                             {{"I", "40"}, {"B", "73"}, {"P", "61"}, {"I", "17"}, {"A", "70"}, {"A", "6"},
                              {"T", "53"}, {"T", "84"}, {"M", "45"}, {"K", "28"}, {"O", "43"}, {"P", "56"}});
}

void ÄldreDiagram() {
    UtDiagram().DiagramAxlarFunkar(kBredd, "Rubrik", "x", "y", false, 0, 10, 1, false, 0, 60, 5, true, false);
    UtDiagram().HistogramKasta(kBredd, "Histogram", "Längd", "Antal", false, 0, false, 0, 150, 5,
                               {{"3", 1}, {"7", 4}, {"12", 1}, {"4", 6}, {"9", 1}, {"2", 1}});
    UtDiagram().Stapeldiagramkasta(kBredd, "Rubrik", "Namn", "Poäng", false, 0, false, 0,
                                   {{"Ida", 3, 1}, {"Bo", 7, 4}, {"Py", 5, 6}});
    UtDiagram().StolpdiagramKasta(kBredd, "Rubrik", "Antal", "Poäng", false, 0, false, 0,
                                  {{"0", 3}, {"1", 7}, {"2", 5}, {"3", 2}});
}

void Alla() {
    Tabell();
    AvPrickningsTabell();
    UtDiagram().AvPrickning(kBredd, 23);
    Axlar();
    Histogram();
    Stapeldiagram();
    Stolpdiagram();
    ÄldreDiagram();
}

void Kör(benchmark::State& state, const std::function<void()>& rita) {
    Layout().Linjefaktor = 2;
    InspelningsYta yta;
    MedUt med(yta);
    for (auto _ : state) {
        yta.TömLogg();
        rita();
        benchmark::DoNotOptimize(yta.Logg().size());
    }
    Layout().Linjefaktor = 1;
}

BENCHMARK_CAPTURE(Kör, Tabell, Tabell)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, AvPrickningsTabell, AvPrickningsTabell)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, DiagramAxlar, Axlar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Histogram, Histogram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Stapeldiagram, Stapeldiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Stolpdiagram, Stolpdiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, ÄldreDiagram, ÄldreDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, AllaEnGång, Alla)->Unit(benchmark::kMicrosecond);

}  // namespace
