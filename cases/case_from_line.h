#pragma once

#include "case_runner.h"

#include <string>

/// Reads the case of one JSON line, {"regime": 5, "fields": {"SupplyTemp": "90"}, "flags": {...}}, with
/// a schedule run's "name" (a text) and "length_m" (metres from 0.01 to 100000) when it gives them. Returns
/// what is wrong, or no problem; nothing the JSON reader throws escapes.
CaseProblem CaseFromLine(const std::string& line, CaseInput& input);
