#pragma once

#include "case_runner.h"

#include <string>

/// What the window shows for `result`, one item after another, each ending with a line break: every
/// information box text, the result line, then for regime 1 the norm found and for regime 5 the heat
/// losses of both pipes, as the report prints them; after a blank line, the trail when it was asked for.
std::string PlainText(const CaseResult& result);

/// The trail of `result` as text, section after section, when the case asked for it; empty otherwise.
std::string CaseTrailText(const CaseResult& result);
