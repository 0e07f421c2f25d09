#include "calc_fault.h"

#include "regime_outcome.h"

#include <cmath>

const char* const CalcFaultMessage = "При заданных условиях расчет невозможен\n Проверьте исходные данные";

bool AllFinite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

bool ShowableThickness(double thickness) {
    return std::isfinite(thickness) && std::isfinite(thickness * 1000.0);
}

void ShowCalcFault(const TrailCondition& why) {
    RefuseWithBoxFirst(CalcFaultMessage, why);
}

TrailCondition NoRootCondition(double a, double b) {
    return Condition("уравнение ln D = a − b/D не имеет корня, дающего толщину", "ln D = # − #/D", {a, b});
}
