#pragma once

#include "calc_trail.h"

#include <string>

// The calculation trail in a JSON answer: a list of steps, each {"kind", "what", "formula",
// "substituted", "value", "unit", "source"}; "kind" is "value", "equation" or "refusal", and "value"
// is the number at full precision, null for a refusal.

/// Appends `trail` as a JSON array.
void AppendTrailJson(std::string& out, const CalcTrail& trail);
