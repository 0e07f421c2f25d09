#pragma once

// The length of a schedule's pipe run. Above 0, since a run without metres adds nothing to the totals
// and a negative one would subtract; at most 100 km, longer than any run of one network, so that the
// totals of any schedule stay finite numbers.

constexpr double LongestRunM = 100000.0;

inline bool IsRunLength(double metres) {
    return metres > 0.0 && metres <= LongestRunM;
}
