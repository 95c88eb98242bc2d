// The diagram figures on the recording surface at the full width of 9000
// twips: each table, chart, curve, tree, clock and plot with the data of the
// developer test bench, and all of them once, as a worksheet of diagram
// exercises draws them.

#include "core/korvarden.h"
#include "core/layoutinstallningar.h"
#include "core/utyta.h"
#include "figures/utdiagram.h"
#include "platform/inspelningsyta.h"

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

using namespace zok;

namespace {

// At 1440 twips to the inch this is 6.25 inches.
constexpr double kBredd = 9000;

// Draws two tables from one list of positions, so the time is for the pair.
void Tabell() {
    const std::vector<double> lägen{0, 30, 40, 50, 60, 85, 92, 95};
    UtDiagram().Tabell(kBredd, 7, 10, true, 2, 5, "Test", lägen, 20);
    UtDiagram().Tabell(kBredd, 7, 10, false, 4, 2, "Prutt", lägen, 20);
}

// The two £-separated lists have five entries each and belong together by place: Ebbo 12, Tip 7,
// Per 13, Åse 4, Olivia 8. A name added to one needs a number in the other.
void AvPrickningsTabell() {
    UtDiagram().AvPrickningsTabell(kBredd, 5, "Namn", "Prickning", "Antal", "Procent", "Grader", "Summa",
                                   QString::fromUtf8("Ebbo£Tip£Per£Åse£Olivia"), "12£7£13£4£8", 5, 5, "", "",
                                   "", "", 0.1, 0.2, 0.3, 0.4);
}

void Axlar() {
    UtDiagram().DiagramAxlar(kBredd, "Test", "X-axel", "Y-axel", true, 6, 12, false, 0, 6, true, true, false);
}

// The ten frequencies are given as text, and each class gets the same second member, 1.
void Histogram() {
    std::vector<Klassdata> k;
    for (const char* f : {"8", "25", "38", "19", "14", "23", "40", "12", "33", "30"}) k.push_back({f, 1});
    UtDiagram().Histogram(kBredd, "Histogram", "Hopplängd ", "Antal hoppare ", false, 4000, 700, false, 0, 80,
                          false, false, k);
}

// Twelve bars with values from 6 to 84, all inside the 0 and 90 passed ahead of the list.
void Stapeldiagram() {
    UtDiagram().Stapeldiagram(kBredd, "Stolpdiagram", "Namn", "Poäng", true, true, 0, 90,
                              {{"Ida", 40, 1}, {"Bo", 73, 2}, {"Py", 61, 3}, {"Isa", 17, 4}, {"Al", 70, 5},
                               {"As", 6, 6}, {"Tor", 53, 1}, {"Tip", 84, 7}, {"Mon", 45, 1}, {"Kal", 28, 4},
                               {"Ole", 43, 4}, {"Per", 56, 1}});
}

// The same twelve values in the same order as in Stapeldiagram, here as text and with only the
// initials as labels. I, P, A and T therefore occur twice, so a label does not identify its bar.
void Stolpdiagram() {
    UtDiagram().Stolpdiagram(kBredd, "Stolpdiagram", "Bokstav", "Poäng", true, true, 0, 90, 3,
                             {{"I", "40"}, {"B", "73"}, {"P", "61"}, {"I", "17"}, {"A", "70"}, {"A", "6"},
                              {"T", "53"}, {"T", "84"}, {"M", "45"}, {"K", "28"}, {"O", "43"}, {"P", "56"}});
}

// Four drawings under one registration: the reported time is their sum, and a change in it does
// not tell which of them caused it.
void ÄldreDiagram() {
    UtDiagram().DiagramAxlarFunkar(kBredd, "Rubrik", "x", "y", false, 0, 10, 1, false, 0, 60, 5, true, false);
    UtDiagram().HistogramKasta(kBredd, "Histogram", "Längd", "Antal", false, 0, false, 0, 150, 5,
                               {{"3", 1}, {"7", 4}, {"12", 1}, {"4", 6}, {"9", 1}, {"2", 1}});
    UtDiagram().Stapeldiagramkasta(kBredd, "Rubrik", "Namn", "Poäng", false, 0, false, 0,
                                   {{"Ida", 3, 1}, {"Bo", 7, 4}, {"Py", 5, 6}});
    UtDiagram().StolpdiagramKasta(kBredd, "Rubrik", "Antal", "Poäng", false, 0, false, 0,
                                  {{"0", 3}, {"1", 7}, {"2", 5}, {"3", 2}});
}

// Each point is the text "x£y" with a label that may be empty; only the first point has one. The
// last point, "38,7£73.8", mixes a decimal comma with a decimal point, so both forms are in the
// data.
void Linjediagram() {
    UtDiagram().Linjediagram(kBredd, "Linjediagram", "Bokstav", QString::fromUtf8("Poäng"), false, "S", 0, 40, false, 0,
                             75, true, true, true,
                             {{"3.5£17.4", "Gry"}, {"6.4£11", ""}, {"11£21", ""}, {"17£27", ""}, {"23£40", ""},
                              {"31£51", ""}, {"38,7£73.8", ""}});
}

void LinjeDiagramText() {
    UtDiagram().LinjeDiagramText(kBredd, "Text", "Person ", QString::fromUtf8("Ålder "), false, 0, true, 0.2,
                                 {{"Jan", 0.6}, {"Feb", 0.9}, {"Mar", 0.531}, {"Apr", 0.578}, {"Maj ", 0.2}, {"Jun", 0.81},
                                  {"Jul", 0.7}});
}

// Every text holds seven fields with £ between them, and an empty field keeps its place:
// "Adam£1£££x£0£2" is Adam, 1, empty, empty, x, 0, 2. Dropping a £ would shift the fields after
// it. The four values add up to 131, so they are not percentages of a whole.
void CirkelDiagram() {
    UtDiagram().CirkelDiagram(kBredd, "Cirkeldiagram", 90,
                              {{44, QString::fromUtf8("Adam£1£££x£0£2")}, {19, QString::fromUtf8("Ola£0£0£0£x£0£1")},
                               {44, QString::fromUtf8("Bo£1£1£1£y°£0£1")}, {24, QString::fromUtf8("Sven£1££0£x°£0£1")}});
}

void GaussKurva() {
    UtDiagram().GaussKurva(kBredd, "1111111", "0000000", 2, "00000000", QString::fromUtf8("1a£s£d£f£fgh£34£7,3£51"),
                           "Prutt", 0.9, 1.1, -0.05);
}

// The first pattern has four fields, each ended by £, so 26 repeats give 104 fields; the second
// has one field and gives 25.
void Träddiagram() {
    UtDiagram().Träddiagram(kBredd, 4, QString::fromUtf8("ß1÷3¶£fl£ß1÷3¶£p£").repeated(26),
                            QString::fromUtf8("ß1÷16¶£").repeated(25), 2, 2, 2, 2);
}

// Both clocks are drawn in one round, the second from wherever the first leaves the surface.
void Klockor() {
    UtDiagram().KlockaD(kBredd, 7, 5);
    UtDiagram().KlockaA(kBredd, 9, 30);
}

// The eleven values are unsorted, from 1210 to 1297, and 1240 occurs twice.
void Stambladsdiagram() {
    UtDiagram().Stambladsdiagram(kBredd, "Stambladsdiagram", 0,
                                 {1232, 1271, 1253, 1297, 1280, 1210, 1290, 1270, 1240, 1220, 1240}, true);
}

// The five values rise from -0.094 to 0.02, so the diagram spans zero and has to handle small
// decimals of both signs.
void Lådagram() {
    UtDiagram().Lådagram(kBredd, "Test", -0.094, -0.07, -0.064, 0.002, 0.02, QString::fromUtf8("Poäng"), true, true, true,
                         true, true, true, true, true);
}

void ÄldreDiagram2() {
    bool x = false, y = false;
    UtDiagram().LinjediagramKasta(kBredd, "Rubrik", "x", "y", x, 0, y, 0, {{1, 3}, {2, 5}, {4, 4}, {6, 9}, {9, 7}});
    UtDiagram().CirkelDiagramKasta(kBredd, "Rubrik", {{"A", 3, QStringLiteral("v")}, {"B", 5, {}}, {"C", 2, {}}});
}

// Runs the figures above in one round. AvPrickning has no registration of its own and is measured
// only here. No position is set between the calls, so a new figure put in the middle can change
// where the later ones start.
void Alla() {
    Tabell();
    AvPrickningsTabell();
    UtDiagram().AvPrickning(kBredd, 23);
    Axlar();
    Histogram();
    Stapeldiagram();
    Stolpdiagram();
    ÄldreDiagram();
    Linjediagram();
    LinjeDiagramText();
    CirkelDiagram();
    GaussKurva();
    Träddiagram();
    Klockor();
    Stambladsdiagram();
    Lådagram();
    ÄldreDiagram2();
}

// The frame for every registration below: it sets up the layout and a recording surface, then
// times only the clearing of the log and the call of rita. Its name hides zok::Kör inside this
// namespace, which is why the run values need the zok:: prefix.
void Kör(benchmark::State& state, const std::function<void()>& rita) {
    Layout().Linjefaktor = 2;
    zok::Kör().FigurTextDelare = 350;
    InspelningsYta yta;
    // Declared after yta and so destroyed before it: the surface outlives its time as the current
    // output.
    MedUt med(yta);
    for (auto _ : state) {
        // Without the clearing the log would grow with the number of rounds, and the later rounds
        // would measure a larger log than the first.
        yta.TömLogg();
        rita();
        benchmark::DoNotOptimize(yta.Logg().size());
    }
    // Puts back the line factor, which is shared state, so that benchmarks run after this one in
    // the same program do not inherit the 2.
    Layout().Linjefaktor = 1;
}

// The second argument is the name in the report, the third the function handed to Kör as rita.
// They are mostly alike, but DiagramAxlar runs Axlar and AllaEnGång runs Alla.
BENCHMARK_CAPTURE(Kör, Tabell, Tabell)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, AvPrickningsTabell, AvPrickningsTabell)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, DiagramAxlar, Axlar)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Histogram, Histogram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Stapeldiagram, Stapeldiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Stolpdiagram, Stolpdiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, ÄldreDiagram, ÄldreDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Linjediagram, Linjediagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, LinjeDiagramText, LinjeDiagramText)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, CirkelDiagram, CirkelDiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, GaussKurva, GaussKurva)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Träddiagram, Träddiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Klockor, Klockor)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Stambladsdiagram, Stambladsdiagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, Lådagram, Lådagram)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, ÄldreDiagram2, ÄldreDiagram2)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Kör, AllaEnGång, Alla)->Unit(benchmark::kMicrosecond);

}  // namespace
