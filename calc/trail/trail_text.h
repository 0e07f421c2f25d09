#pragma once

#include "calc_trail.h"

#include <optional>
#include <string>
#include <vector>

struct CalcState;

// The trail as text to read: the window, the report's pages and the command line's plain answer
// all write a step in these same lines.

/// The lines of step number `number` (from 1): what it finds, the formula, the formula with the
/// numbers and the value with its unit, and where a constant or table value comes from.
std::vector<std::string> TrailStepLines(const TrailStep& step, int number);

/// The whole trail, a step after another, each line ending with a line break.
std::string TrailText(const CalcTrail& trail);

/// A titled part of what a calculation shows: the thickness, the cylinder, a check.
struct TrailSection {
    std::string title;
    CalcTrail steps;
};

/// The sections of a calculation's trail, its cylinder's (left out when empty) and, when `checkMm`
/// is given, its check's (left out when empty); none when the calculation's trail is empty.
std::vector<TrailSection> MakeTrailSections(const CalcTrail& calculation, const CalcTrail& cylinder,
                                            const std::optional<double>& checkMm, const CalcTrail& check);

/// The trail of the last calculation of `state`'s current regime, then of its cylinder and, when
/// `checkMm` is given and the calculation was not refused, of that check. Empty before the regime's
/// first calculation.
std::vector<TrailSection> CurrentTrailSections(const CalcState& state, const std::optional<double>& checkMm);

/// The sections as text: each title on a line of its own before its steps, a blank line between.
std::string TrailSectionsText(const std::vector<TrailSection>& sections);

/// TrailSectionsText(MakeTrailSections(…)) without copying the steps.
std::string TrailSectionsText(const CalcTrail& calculation, const CalcTrail& cylinder,
                              const std::optional<double>& checkMm, const CalcTrail& check);
