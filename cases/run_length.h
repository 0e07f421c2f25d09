#pragma once

#include <string>

// The length of a schedule's pipe run. At least 1 cm, the least length the schedule's sheets and table
// show (to 0,01 m), since a run without metres adds nothing to the totals and a negative one would
// subtract; at most 100 km, longer than any run of one network, so that the totals of any schedule stay
// finite numbers.

constexpr double ShortestRunM = 0.01;
constexpr double LongestRunM = 100000.0;

inline bool IsRunLength(double metres) {
    return metres >= ShortestRunM && metres <= LongestRunM;
}

/// What a run's length is, in the words every place that refuses one says it with: the schedule's
/// table and run dialog, and the answers of the command line («число метров от 0,01 до 100 000»).
std::string RunLengthRule();

/// The same for the command line's English diagnostics and help («a number of metres from 0.01 to
/// 100000»).
std::string RunLengthRuleEnglish();
