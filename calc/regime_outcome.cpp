#include "regime_outcome.h"

#include "calc_fault.h"
#include "calc_record.h"
#include "field_exchange.h"
#include "solver.h"

void RefuseWithZeroLine(const char* message) {
    ShowThickness(0.0);
    CurrentRecord()[Thickness] = 0.0;
    ShowInfo(message);
}

void RefuseWithBoxFirst(std::string message) {
    ShowInfo(message);
    CurrentRecord()[Thickness] = 0.0;
    ShowThickness(0.0);
}

void ShowThicknessOfBalance(double a, double b) {
    if (!AllFinite({a, b})) {
        ShowCalcFault();
        return;
    }
    double* record = CurrentRecord();
    const double outerDiameter = SolveOuterDiameter(a, b);
    const double thickness = (outerDiameter - record[PipeDiameter]) * 0.5;
    if (!SolverFoundRoot || !AllFinite({thickness})) {
        ShowCalcFault();
        return;
    }
    record[Thickness] = thickness;
    ShowThickness(thickness);
}
