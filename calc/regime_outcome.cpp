/*
 * Ends a calculation in one of three ways: a refusal with zero thickness, a calculation fault, or
 * a solved thickness. ShowThicknessOfBalance solves the balance and passes the root on to
 * ShowThicknessOfSolution, which writes the record only after its tests pass.
 */
#include "regime_outcome.h"

#include "calc_fault.h"
#include "calc_record.h"
#include "calc_state.h"
#include "field_exchange.h"
#include "solver.h"

void RefuseWithZeroLine(const char* message) {
    State().Refused[State().CurrentRegime] = 1;
    ShowThickness(0.0);
    CurrentRecord()[Thickness] = 0.0;
    ShowInfo(message);
}

// The message is taken by value, so a caller may pass MessageText itself although the result line
// overwrites that.
void RefuseWithBoxFirst(std::string message) {
    State().Refused[State().CurrentRegime] = 1;
    ShowInfo(message);
    CurrentRecord()[Thickness] = 0.0;
    ShowThickness(0.0);
}

void ShowThicknessOfBalance(double a, double b, LayerSign sign) {
    if (!AllFinite({a, b})) {
        ShowCalcFault();
        return;
    }
    ShowThicknessOfSolution(SolveLayer(a, b, CurrentRecord()[PipeDiameter]), sign);
}

void ShowThicknessOfSolution(const OuterDiameterSolution& solution, LayerSign sign) {
    double* record = CurrentRecord();
    const double thickness = (solution.diameter - record[PipeDiameter]) * 0.5;
    // A layer below zero where the balance forbids one comes of rounding at magnitudes beyond any pipe.
    const bool signFits = sign == LayerSign::Any || solution.diameter > record[PipeDiameter];
    if (!solution.foundRoot || !ShowableThickness(thickness) || !signFits) {
        ShowCalcFault();
        return;
    }
    record[Thickness] = thickness;
    ShowThickness(thickness);
}
