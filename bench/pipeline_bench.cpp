// The stages after the calculation, each alone and all together: the bar model, the drawing
// sheet, each writer (DXF, metafile, report RTF, IFC) and the whole pipeline in memory, for
// the worked example (B1) and the forty-storey wall of two zones (B2).
#include <benchmark/benchmark.h>

#include "bench_walls.h"
#include "calc/calculate.h"
#include "detailing/model_arm.h"
#include "drawing/dxf.h"
#include "drawing/sheet.h"
#include "drawing/wmf.h"
#include "ifc/ifc_model.h"
#include "report/report.h"
#include "report/report_pdf.h"

namespace marvok {
namespace {

// The records of one calculated wall.
struct TZid {
    TUlaz Ulaz;
    TRez Rez;
    TModelArm Arm;
};

TZid Calculated(const TUlaz& u) {
    TZid z{u, {}, {}};
    Calculate(z.Ulaz, z.Rez);
    GradiModelArm(z.Ulaz, z.Rez, z.Arm);
    return z;
}

TUlaz Wall(const benchmark::State& state) {
    if (state.range(0) == 2) return test::FortyStoreysTwoZones();
    TUlaz u;
    FillExample(u);
    return u;
}

void BarModel(benchmark::State& state) {
    const TZid z = Calculated(Wall(state));
    TModelArm arm;
    for (auto _ : state) {
        GradiModelArm(z.Ulaz, z.Rez, arm);
        benchmark::DoNotOptimize(arm.BrSipki);
    }
    state.counters["sipke"] = z.Arm.BrSipki;
}

void Sheet(benchmark::State& state) {
    const TZid z = Calculated(Wall(state));
    for (auto _ : state) benchmark::DoNotOptimize(NacrtArmature(z.Ulaz, z.Rez, z.Arm));
}

void Dxf(benchmark::State& state) {
    const TZid z = Calculated(Wall(state));
    const TCrtez sheet = NacrtArmature(z.Ulaz, z.Rez, z.Arm);
    for (auto _ : state) benchmark::DoNotOptimize(DxfBytes(sheet));
}

void Metafile(benchmark::State& state) {
    const TZid z = Calculated(Wall(state));
    const TCrtez sheet = NacrtArmature(z.Ulaz, z.Rez, z.Arm);
    for (auto _ : state) benchmark::DoNotOptimize(ToWmf(sheet));
}

void ReportRtf(benchmark::State& state) {
    const TZid z = Calculated(Wall(state));
    for (auto _ : state) benchmark::DoNotOptimize(ReportText(z.Ulaz, z.Rez, z.Arm, "16.12.2026."));
}

void ReportPdfWriter(benchmark::State& state) {
    const TZid z = Calculated(Wall(state));
    for (auto _ : state) benchmark::DoNotOptimize(ReportPdf(z.Ulaz, z.Rez, z.Arm, "16.12.2026."));
}

void Ifc(benchmark::State& state) {
    const TZid z = Calculated(Wall(state));
    for (auto _ : state) benchmark::DoNotOptimize(IfcBytes(z.Ulaz, z.Rez, z.Arm, TIfcVrijeme{}));
}

// Calculation, bar model, sheet and every output in memory.
void Pipeline(benchmark::State& state) {
    const TUlaz u = Wall(state);
    for (auto _ : state) {
        const TZid z = Calculated(u);
        const TCrtez sheet = NacrtArmature(z.Ulaz, z.Rez, z.Arm);
        benchmark::DoNotOptimize(DxfBytes(sheet));
        benchmark::DoNotOptimize(ToWmf(sheet));
        benchmark::DoNotOptimize(ReportText(z.Ulaz, z.Rez, z.Arm, "16.12.2026."));
        benchmark::DoNotOptimize(IfcBytes(z.Ulaz, z.Rez, z.Arm, TIfcVrijeme{}));
    }
}

void Walls(benchmark::internal::Benchmark* b) {
    b->ArgName("B")->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);
}
BENCHMARK(BarModel)->Apply(Walls);
BENCHMARK(Sheet)->Apply(Walls);
BENCHMARK(Dxf)->Apply(Walls);
BENCHMARK(Metafile)->Apply(Walls);
BENCHMARK(ReportRtf)->Apply(Walls);
BENCHMARK(ReportPdfWriter)->Apply(Walls);
BENCHMARK(Ifc)->Apply(Walls);
BENCHMARK(Pipeline)->Apply(Walls);

} // namespace
} // namespace marvok
