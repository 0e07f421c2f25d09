#pragma once

#include "case_runner.h"
#include "rare_text.h"
#include "schedule_file.h"
#include "thickness_check.h"

#include <array>
#include <string>
#include <vector>

// A schedule calculated: each run's result and chosen cylinder with its amounts for the run's
// length, and the amounts to order, by cylinder size and overall.

/// The most figures of its own that a regime's layer gives (CheckFiguresOf).
constexpr std::size_t MostLayerFigures = 3;

/// What a layer of insulation gives, as a run's row says it: the part of a ThicknessCheck that a schedule
/// shows, since a schedule keeps one for each of a million runs.
struct LayerFigures {
    /// The regime's own figures (CheckFiguresOf), in their order; unset beyond them.
    std::array<double, MostLayerFigures> values{};
    double thicknessMm = 0;
    /// See ThicknessCheck: the layer is not thinner than the computed one; its heat balance settled.
    bool sufficient = false;
    bool settled = true;
};

/// What `check`, a layer's check in regime `regime`, gives as a row says it.
LayerFigures LayerFiguresOf(int regime, const ThicknessCheck& check);

struct RunFigures {
    double lengthM = 0;
    /// The computed thickness, m, as the regime's record holds it.
    double thicknessM = 0;
    /// The chosen cylinder's thickness and what it gives; `sufficient` is false when even the largest
    /// cylinder made for the pipe is thinner than the computed layer.
    LayerFigures cylinder;
    double cylinderMetres = 0; ///< length × pipes
    double volumeM3 = 0;       ///< insulation for the whole run
    double coverM2 = 0;        ///< cover for the whole run
    /// The run's inputs in short, as the calculation left its fields and toggles (InputsSummary).
    std::string inputs;
    /// The information boxes the calculation showed, in the order they were shown.
    RareTexts messages;
    /// The thickness the run asked to check and what it gives (CheckedThicknessText); empty when the
    /// run asked for none or was refused.
    RareText checkedThickness;
    /// Why there is no cylinder, when there is none.
    RareText noCylinderReason;
    /// What the calculation warned of, as the run's row says it (RunWarnings).
    RareTexts warnings;
    /// The regime the run was calculated in; 0 for a line that is not a run.
    int regime = 0;
    /// Regime 5 insulates the supply and the return pipe of its channel alike: 2; else 1.
    int pipes = 1;
    int innerDiameterMm = 0;
    /// The norm set the run was calculated under, and whether SP 61's region entered its figures.
    NormSet normSet = NormSet::Snip88;
    bool sp61RegionEntered = false;
    /// The calculation refused the run's inputs: it has no thickness, only the refusal.
    bool refused = false;
    bool hasCylinder = false;
};

/// What a schedule keeps of the calculation `result` of the run `input`: its texts and figures, not the
/// calculation's fields and trails.
RunFigures FiguresOfRun(const CaseInput& input, const CaseResult& result);

/// Calculates one run (its input must have passed ReadScheduleRun's checks) in a calculation state of
/// its own: the state in force, if any, is not touched.
RunFigures CalculateRun(const CaseInput& input);

/// The figures of every line; lines that are not runs get empty figures. The runs are calculated on
/// every processor core, each in a state of its own.
std::vector<RunFigures> CalculateSchedule(const std::vector<ScheduleLine>& lines);

/// CalculateSchedule into `figures`, which ends with one entry per line: each run's figures replace the
/// old ones in their place, so that a large schedule is never held twice.
void RecalculateSchedule(const std::vector<ScheduleLine>& lines, std::vector<RunFigures>& figures);

struct CylinderTotal {
    int innerDiameterMm = 0;
    double thicknessMm = 0;
    double metres = 0;
    double volumeM3 = 0;
    double coverM2 = 0;
};

struct ScheduleTotals {
    /// By inner diameter, then thickness, both rising.
    std::vector<CylinderTotal> bySize;
    long runs = 0;
    double lengthM = 0;  ///< every run's length
    double metres = 0;   ///< cylinder metres
    double volumeM3 = 0; ///< over every cylinder
    double coverM2 = 0;
    long runsWithoutCylinder = 0;
    double lengthWithoutCylinderM = 0;
};

/// The totals of the runs among `lines` with their `figures` (the two run in parallel).
ScheduleTotals TotalSchedule(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures);
