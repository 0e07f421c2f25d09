#pragma once

#include "schedule_calc.h"

#include <string>
#include <vector>

// The schedule for a spreadsheet: the table's columns and then its totals, separated by semicolons
// with a decimal comma, in UTF-8 with a byte-order mark, so that a Russian spreadsheet opens it as
// it is.

std::string ScheduleCsv(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                        const ScheduleTotals& totals);
