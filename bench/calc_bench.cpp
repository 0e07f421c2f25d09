// Time per call of the solver, the table lookup and whole calculate commands.
#include "calc_record.h"
#include "calc_state.h"
#include "calculate_command.h"
#include "recording_page.h"
#include "thickness_check.h"
#include "solver.h"
#include "table_lookup.h"

#include <benchmark/benchmark.h>

#include <cmath>

namespace {

constexpr double LookupTable[3 * 4] = {
    0, 20, 100, 350, 0.018, 5, 11, 30, 0.108, 11, 35, 130,
};

void BM_SolveOuterDiameter(benchmark::State& state) {
    CalcState calcState;
    const CalcStateScope scope(calcState);
    State().CurrentRegime = 1;
    State().CalcRecord[1][PipeDiameter] = 0.108;
    for (auto _ : state)
        benchmark::DoNotOptimize(SolveOuterDiameter(std::log(0.108) + 0.9, 0.01));
}
BENCHMARK(BM_SolveOuterDiameter);

void BM_InterpolateNormTable(benchmark::State& state) {
    for (auto _ : state)
        benchmark::DoNotOptimize(InterpolateNormTable(LookupTable, 0.114, 115.0, 3, 4));
}
BENCHMARK(BM_InterpolateNormTable);

// Page texts that give each regime a full calculation rather than an early refusal; the rest are
// the page's default texts (for regime 5, the first worked channel case).
void SetCalculatedTexts(RecordingPage& page, int regime) {
    switch (regime) {
    case 2:
        page.SetFieldText(CoolantTemp, "-20");
        page.SetFieldText(RelHumidity, "60");
        break;
    case 3:
        page.SetFieldText(SurfaceTemp, "45");
        break;
    case 4:
        page.SetFieldText(AirTemp, "-20");
        break;
    default:
        break;
    }
}

void BM_CalculateCommand(benchmark::State& state) {
    const int regime = static_cast<int>(state.range(0));
    CalcState calcState;
    const CalcStateScope scope(calcState);
    RecordingPage page;
    AttachPage(&page);
    State().CurrentRegime = regime;
    SetCalculatedTexts(page, regime);
    for (auto _ : state) {
        page.ClearOutput();
        CalculateCurrentRegime();
    }
    if (page.ResultLine() == "Толщина тепловой изоляции = 0,0 мм")
        state.SkipWithError("the calculation was refused");
    AttachPage(nullptr);
}
BENCHMARK(BM_CalculateCommand)->DenseRange(1, 5);

// What an answer costs with its catalogue cylinder and a check of a thickness of one's own: the
// calculate command, the choice (one check) and a second check, with or without the trail's text.
void CalculateWithCylinderAndCheck(benchmark::State& state, bool keepTrail) {
    const int regime = static_cast<int>(state.range(0));
    CalcState calcState;
    calcState.KeepTrail = keepTrail;
    const CalcStateScope scope(calcState);
    RecordingPage page;
    AttachPage(&page);
    State().CurrentRegime = regime;
    SetCalculatedTexts(page, regime);
    double sink = 0.0;
    for (auto _ : state) {
        page.ClearOutput();
        CalculateCurrentRegime();
        const CylinderChoice choice = ChooseCylinder(State());
        const ThicknessCheck check = CheckThickness(State(), 50.0);
        sink += choice.check.volumeM3PerM + check.coverM2PerM;
    }
    benchmark::DoNotOptimize(sink);
    if (!ChooseCylinder(State()).found)
        state.SkipWithError("no cylinder was chosen");
    AttachPage(nullptr);
}

// Regime 5's checks iterate the channel balance; the figure to watch is the ratio to
// BM_CalculateCommand of the same regime (at most 2).
void BM_CalculateWithCylinderAndCheck(benchmark::State& state) {
    CalculateWithCylinderAndCheck(state, true);
}
BENCHMARK(BM_CalculateWithCylinderAndCheck)->DenseRange(1, 5);

// The same as a batch line without the trail calculates it: no trail text is written. The batch's cost
// per line over this is what reading the line and writing the answer add (bench/cli_batch_bench.sh).
void BM_CalculateWithCylinderAndCheckNoTrail(benchmark::State& state) {
    CalculateWithCylinderAndCheck(state, false);
}
BENCHMARK(BM_CalculateWithCylinderAndCheckNoTrail)->DenseRange(1, 5);

// The check alone, after one calculation.
void BM_CheckThickness(benchmark::State& state) {
    const int regime = static_cast<int>(state.range(0));
    CalcState calcState;
    const CalcStateScope scope(calcState);
    RecordingPage page;
    AttachPage(&page);
    State().CurrentRegime = regime;
    SetCalculatedTexts(page, regime);
    CalculateCurrentRegime();
    for (auto _ : state)
        benchmark::DoNotOptimize(CheckThickness(State(), 50.0));
    AttachPage(nullptr);
}
BENCHMARK(BM_CheckThickness)->DenseRange(1, 5);

} // namespace

BENCHMARK_MAIN();
