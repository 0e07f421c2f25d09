#pragma once

#include "schedule_calc.h"

#include <QStringList>

#include <vector>

// The lines under a schedule's totals, the same on paper and in the window: how many runs and how long,
// the lines of the file that could not be read and so are in no total, the runs without a cylinder, and
// that regime 5 counts both pipes of its channel.
QStringList ScheduleNotes(const std::vector<ScheduleLine>& lines, const ScheduleTotals& totals);
