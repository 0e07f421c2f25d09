/*
 * Ends a regime's calculation with a thickness or a refusal and records it in the trail, the
 * record and on the page. Coefficients a and b go through SolveLayer first, a ready solution skips
 * that step, and both must pass ShowableLayer before ShowLayer stores the result. The refusals
 * index the state by CurrentRegime, so it must already name the regime being refused.
 */
#include "regime_outcome.h"

#include "calc_fault.h"
#include "calc_record.h"
#include "calc_state.h"
#include "field_exchange.h"
#include "solver.h"
#include "units.h"

void RefuseWithZeroLine(const char* message, const TrailCondition& why) {
    TrailWriter(TrailToWrite()).Refusal(message, why);
    State().Refused[State().CurrentRegime] = 1;
    State().RefusalMessage[State().CurrentRegime] = message;
    ShowThickness(0.0);
    CurrentRecord()[Thickness] = 0.0;
    ShowInfo(message);
}

// Differs from RefuseWithZeroLine in order: the box is shown before the zero result line, not
// after it.
void RefuseWithBoxFirst(std::string message, const TrailCondition& why) {
    TrailWriter(TrailToWrite()).Refusal(message, why);
    State().Refused[State().CurrentRegime] = 1;
    State().RefusalMessage[State().CurrentRegime] = message;
    ShowInfo(message);
    CurrentRecord()[Thickness] = 0.0;
    ShowThickness(0.0);
}

// A layer below zero where the balance forbids one comes of rounding at magnitudes beyond any pipe.
bool ShowableLayer(const OuterDiameterSolution& solution, double pipeDiameter, LayerSign sign) {
    // The layer counts twice in the diameter: 0.157 m around a 0.057 m pipe is a layer of 0.05 m.
    const double thickness = (solution.diameter - pipeDiameter) * 0.5;
    // Unless the sign is Any, a layer of exactly zero fails too.
    const bool signFits = sign == LayerSign::Any || solution.diameter > pipeDiameter;
    return solution.foundRoot && ShowableThickness(thickness) && signFits;
}

namespace {

void ShowLayer(const OuterDiameterSolution& solution) {
    double* record = CurrentRecord();
    const double pipeDiameter = record[PipeDiameter];
    const double thickness = (solution.diameter - pipeDiameter) * 0.5;
    TrailWriter(TrailToWrite()).Thickness(solution.diameter, pipeDiameter, thickness * MillimetresPerMetre);
    record[Thickness] = thickness;
    ShowThickness(thickness);
}

} // namespace

void ShowThicknessOfBalance(double a, double b, LayerSign sign) {
    // Tested before solving, so that an infinite or NaN coefficient does not reach SolveLayer.
    if (!AllFinite({a, b})) {
        ShowCalcFault(Condition("a, b — не конечные числа", "a = #, b = #", {a, b}));
        return;
    }
    const double pipeDiameter = CurrentRecord()[PipeDiameter];
    const OuterDiameterSolution solution = SolveLayer(a, b, pipeDiameter);
    if (!ShowableLayer(solution, pipeDiameter, sign)) {
        ShowCalcFault(NoRootCondition(a, b));
        return;
    }
    // Written only after the layer is accepted, so a balance without a showable root adds no
    // solution step here.
    TrailWriter(TrailToWrite()).Solution(a, b, pipeDiameter, solution);
    ShowLayer(solution);
}

void ShowThicknessOfSolution(const OuterDiameterSolution& solution, LayerSign sign,
                             const TrailCondition& noRoot) {
    if (!ShowableLayer(solution, CurrentRecord()[PipeDiameter], sign)) {
        ShowCalcFault(noRoot);
        return;
    }
    ShowLayer(solution);
}
