// The cheat sheets: every row's conversion from every input box once (the
// tangent 10^6 of row 9 among them), as "Visa" computes them.
#include "tools/cheatsheets/lathundar.h"

#include <benchmark/benchmark.h>

namespace {

using namespace zok;

void BM_VarjeRadOchRuta(benchmark::State& state) {
    struct Fall {
        int rad, ruta;
        double v;
    };
    const Fall fall[] = {{2, 1, 100}, {2, 2, 3}, {2, 3, 7}, {2, 4, 1},  {3, 1, 10}, {3, 2, 90}, {3, 3, 60},
                         {3, 4, 12},  {4, 1, 180}, {4, 2, 1}, {4, 3, 0.5}, {5, 1, 2}, {5, 2, 9},  {5, 3, 3},
                         {5, 4, 2},   {5, 5, 1},  {6, 1, 100}, {6, 2, 98.6}, {6, 3, 0}, {7, 1, 100}, {7, 2, 3},
                         {7, 3, 2},   {7, 4, 1},  {7, 5, 1},  {9, 1, 1},  {9, 2, 0.5}, {9, 3, 0.5}, {9, 4, 1e6},
                         {9, 5, 2},   {10, 1, 30}, {10, 2, 0.5}, {10, 3, 0.5}, {10, 4, 1}, {10, 5, 1}};
    for (auto _ : state) {
        for (const Fall& f : fall) benchmark::DoNotOptimize(Omvandla(f.rad, f.ruta, f.v));
        benchmark::DoNotOptimize(Parallellkoppling(3, 6, 3, 0));
        benchmark::DoNotOptimize(BinärRuta(233));
    }
}
BENCHMARK(BM_VarjeRadOchRuta)->Unit(benchmark::kMicrosecond);

}  // namespace
