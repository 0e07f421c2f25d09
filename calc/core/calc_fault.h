#pragma once

#include "trail_writer.h"

#include <initializer_list>

// The calculator's answer to arithmetic that has no meaningful result (an overflowing exponential,
// a division by zero, a heat balance without a root): a message and a thickness of 0, never inf or nan.

/// The text of the information box shown for such a fault.
extern const char* const CalcFaultMessage;

/// True when every value is a finite number.
bool AllFinite(std::initializer_list<double> values);

/// True when a thickness in metres can be shown: finite in the millimetres of the result line too.
bool ShowableThickness(double thickness);

/// Shows CalcFaultMessage, sets the current record's Thickness to 0 and shows the zero result line;
/// `why` tells the trail what failed.
void ShowCalcFault(const TrailCondition& why = {});

/// Why a fault is shown for the balance ln D = a − b/D: it has no root that can be shown.
TrailCondition NoRootCondition(double a, double b);
