// Whole calculations of three walls: the worked example, a tall two-zone wall, and the same
// wall made thinner so that the critical zone searches the whole catalogue in vain.
#include <benchmark/benchmark.h>

#include "calc/calculate.h"

namespace marvok {
namespace {

TUlaz TallWall(double bw, double g, double w, double mDod, double agR) {
    TUlaz u;
    FillExample(u);
    u.N = 40;
    u.Lw = 12;
    u.Bw = bw;
    for (TEtaza& e : u.Etaze) {
        e.H = 3.0;
        e.G = g;
        e.Q = 5;
        e.W = w;
        e.MDod = mDod;
    }
    u.AgR = agR;
    return u;
}

void Run(benchmark::State& state, const TUlaz& u) {
    TRez rez;
    for (auto _ : state) {
        Calculate(u, rez);
        benchmark::DoNotOptimize(rez.BrProv);
    }
}

void B1_WorkedExample(benchmark::State& state) {
    TUlaz u;
    FillExample(u);
    Run(state, u);
}

void B2_FortyStoreysTwoZones(benchmark::State& state) {
    Run(state, TallWall(0.50, 15, 8, 5, 0.08));
}

void B3_CriticalZoneNotFound(benchmark::State& state) {
    Run(state, TallWall(0.40, 20, 10, 10, 0.10));
}

BENCHMARK(B1_WorkedExample)->Unit(benchmark::kMillisecond);
BENCHMARK(B2_FortyStoreysTwoZones)->Unit(benchmark::kMillisecond);
BENCHMARK(B3_CriticalZoneNotFound)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace marvok
