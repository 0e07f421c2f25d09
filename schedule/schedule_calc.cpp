#include "schedule_calc.h"

#include "batch_threads.h"
#include "calc_record.h"
#include "check_figures.h"
#include "schedule_text.h"
#include "sp61_text.h"

#include <algorithm>
#include <functional>
#include <map>
#include <utility>

LayerFigures LayerFiguresOf(int regime, const ThicknessCheck& check) {
    LayerFigures layer;
    layer.thicknessMm = check.thicknessMm;
    layer.sufficient = check.sufficient;
    layer.settled = check.settled;
    const auto figures = CheckFiguresOf(regime);
    for (std::size_t i = 0; i < figures.size() && i < layer.values.size(); ++i)
        layer.values[i] = check.*figures[i].figure->value;
    return layer;
}

RunFigures FiguresOfRun(const CaseInput& input, const CaseResult& result) {
    RunFigures figures;
    figures.regime = result.regime;
    figures.lengthM = input.lengthM.value_or(0.0);
    figures.pipes = input.regime == 5 ? 2 : 1;
    figures.normSet = result.norm.set;
    figures.sp61RegionEntered = Sp61RegionEntered(input.regime, result.sp61.value_or(Sp61Figures()));
    figures.thicknessM = result.record[Thickness];
    figures.inputs = InputsSummary(result);
    // A schedule keeps a million of these: no slack left over from building the texts.
    figures.inputs.shrink_to_fit();
    figures.messages = result.messages;
    figures.checkedThickness = CheckedThicknessText(result);
    // The cylinder the run's calculation chose and its amounts for the whole run.
    const CylinderChoice& choice = result.cylinder;
    // Every other outcome without a cylinder says why; a refusal has said it in its message box.
    figures.refused = !choice.found && choice.reason.empty();
    figures.hasCylinder = choice.found;
    figures.noCylinderReason = choice.reason;
    // A refused run has no cylinder; the refusal itself says why.
    if (!choice.found && figures.noCylinderReason.empty() && !result.messages.empty())
        figures.noCylinderReason = result.messages.front();
    figures.warnings = RunWarnings(result, figures.noCylinderReason);
    if (!choice.found)
        return figures;
    figures.innerDiameterMm = choice.innerDiameterMm;
    figures.cylinder = LayerFiguresOf(result.regime, choice.check);
    figures.cylinderMetres = figures.lengthM * figures.pipes;
    figures.volumeM3 = choice.check.volumeM3PerM * figures.cylinderMetres;
    figures.coverM2 = choice.check.coverM2PerM * figures.cylinderMetres;
    return figures;
}

// Each run is calculated in a state of its own, so the state in force is never touched.
RunFigures CalculateRun(const CaseInput& input) {
    return FiguresOfRun(input, RunCase(input));
}

std::vector<RunFigures> CalculateSchedule(const std::vector<ScheduleLine>& lines) {
    std::vector<RunFigures> figures;
    RecalculateSchedule(lines, figures);
    return figures;
}

void RecalculateSchedule(const std::vector<ScheduleLine>& lines, std::vector<RunFigures>& figures) {
    figures.resize(lines.size());
    const auto calculate = [&](std::size_t i) {
        figures[i] = lines[i].problem.empty() ? CalculateRun(lines[i].input) : RunFigures();
    };
    // A few runs are not worth the threads.
    constexpr std::size_t RunsPerThreadAtLeast = 64;
    const int jobs = static_cast<int>(std::min<std::size_t>(static_cast<std::size_t>(DefaultBatchJobs()),
                                                            lines.size() / RunsPerThreadAtLeast));
    if (jobs <= 1) {
        for (std::size_t i = 0; i < lines.size(); ++i)
            calculate(i);
        return;
    }
    BatchThreads threads(jobs);
    const std::function<void(std::size_t)> work = calculate;
    threads.Start(lines.size(), work);
    threads.Wait();
}

ScheduleTotals TotalSchedule(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures) {
    ScheduleTotals totals;
    // Thicknesses of one catalogue are a few whole or half millimetres: exact keys are safe.
    std::map<std::pair<int, double>, CylinderTotal> bySize;
    const std::size_t count = std::min(lines.size(), figures.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (!lines[i].problem.empty())
            continue;
        const RunFigures& run = figures[i];
        ++totals.runs;
        totals.lengthM += run.lengthM;
        if (!run.hasCylinder) {
            ++totals.runsWithoutCylinder;
            totals.lengthWithoutCylinderM += run.lengthM;
            continue;
        }
        CylinderTotal& size = bySize[{run.innerDiameterMm, run.cylinder.thicknessMm}];
        size.innerDiameterMm = run.innerDiameterMm;
        size.thicknessMm = run.cylinder.thicknessMm;
        size.metres += run.cylinderMetres;
        size.volumeM3 += run.volumeM3;
        size.coverM2 += run.coverM2;
    }
    for (const auto& [key, size] : bySize) {
        totals.bySize.push_back(size);
        totals.metres += size.metres;
        totals.volumeM3 += size.volumeM3;
        totals.coverM2 += size.coverM2;
    }
    return totals;
}
