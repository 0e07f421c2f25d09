#pragma once

#include "case_problem.h"

#include <string>

// The name of a schedule's pipe run. It stands in a narrow column of the printed schedule, where a row
// never parts across sheets; at most this many characters keep the row well within one sheet, however
// wide its letters.

constexpr int LongestRunName = 200;

/// What is wrong with `name` as a run's name (too many characters), or no problem.
CaseProblem RunNameProblem(const std::string& name);
