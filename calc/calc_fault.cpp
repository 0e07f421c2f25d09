#include "calc_fault.h"

#include "calc_record.h"
#include "field_exchange.h"

#include <cmath>

const char* const CalcFaultMessage = "При заданных условиях расчет невозможен\n Проверьте исходные данные";

bool AllFinite(std::initializer_list<double> values) {
    for (double value : values)
        if (!std::isfinite(value))
            return false;
    return true;
}

void ShowCalcFault() {
    ShowInfo(CalcFaultMessage);
    CurrentRecord()[Thickness] = 0.0;
    ShowThickness(0.0);
}
