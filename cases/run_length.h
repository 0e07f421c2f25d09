#pragma once

// The length of a schedule's pipe run. At least 1 cm, the least length the schedule's sheets and table
// show (to 0,01 m), since a run without metres adds nothing to the totals and a negative one would
// subtract; at most 100 km, longer than any run of one network, so that the totals of any schedule stay
// finite numbers.

constexpr double ShortestRunM = 0.01;
constexpr double LongestRunM = 100000.0;

inline bool IsRunLength(double metres) {
    return metres >= ShortestRunM && metres <= LongestRunM;
}
