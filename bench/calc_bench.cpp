// Whole calculations of three walls: the worked example, a tall two-zone wall, and the same
// wall made thinner so that the critical zone searches the whole catalogue in vain; each with
// one and with two threads for the candidate search (wall-clock time).
#include <benchmark/benchmark.h>

#include "bench_walls.h"
#include "calc/calculate.h"

namespace marvok {
namespace {

void Run(benchmark::State& state, const TUlaz& u) {
    TNacinProracuna nacin;
    nacin.Niti = static_cast<int>(state.range(0));
    TRez rez;
    for (auto _ : state) {
        Calculate(u, rez, nacin);
        benchmark::DoNotOptimize(rez.BrProv);
    }
}

void B1_WorkedExample(benchmark::State& state) {
    TUlaz u;
    FillExample(u);
    Run(state, u);
}

void B2_FortyStoreysTwoZones(benchmark::State& state) {
    Run(state, test::FortyStoreysTwoZones());
}

void B3_CriticalZoneNotFound(benchmark::State& state) {
    Run(state, test::CriticalZoneNotFound());
}

// Wall-clock time, since the second thread's work is not the benchmark thread's CPU time.
void Threads(benchmark::internal::Benchmark* b) {
    b->ArgName("niti")->Arg(1)->Arg(2)->UseRealTime()->Unit(benchmark::kMillisecond);
}
BENCHMARK(B1_WorkedExample)->Apply(Threads);
BENCHMARK(B2_FortyStoreysTwoZones)->Apply(Threads);
BENCHMARK(B3_CriticalZoneNotFound)->Apply(Threads);

} // namespace
} // namespace marvok
