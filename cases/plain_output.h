#pragma once

#include "case_runner.h"

#include <string>

/// What the window shows for `result`, one item after another, each ending with a line break: every
/// information box text, the result line, then for regime 1 the norm found and for regime 5 the heat
/// losses of both pipes, as the report prints them.
std::string PlainText(const CaseResult& result);
