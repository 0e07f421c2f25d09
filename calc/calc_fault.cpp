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

void ShowCalcFault() {
    RefuseWithBoxFirst(CalcFaultMessage);
}
