#pragma once

// Normative linear heat losses of the supply pipe of a two-pipe water network in a non-walk-through
// channel, SNiP 2.04.14-88: row 0 the supply temperatures 65, 90 and 110 °C, column 0 the pipe outer
// diameters 0.032 to 1.42 m, cells in W/m.

constexpr int ChannelNormTableRows = 24;
constexpr int ChannelNormTableCols = 4;

/// Operation over 5000 hours a year.
extern const double ChannelNormTableLong[ChannelNormTableRows * ChannelNormTableCols];
/// Operation of not more than 5000 hours a year.
extern const double ChannelNormTableShort[ChannelNormTableRows * ChannelNormTableCols];

#include <string>
#include <vector>

struct ChannelConditions;

/// What a calculated regime-5 record says about its channel: "Ширина канала недостаточна: нужно не
/// менее 0,62 м" and the like for the height, each when the insulated pipes need more than the channel
/// gives. Empty when the channel is large enough.
std::vector<std::string> ChannelSizeWarnings(const double* record);

/// As ChannelSizeWarnings, for the calculated layer and for the cylinder `cylinderMm` thick that is put
/// in instead: when the two need different sizes, the warning names both («нужно не менее 0,61 м, для
/// цилиндра 30 мм — 0,64 м»); when only the cylinder does not fit, it says so.
std::vector<std::string> ChannelSizeWarnings(const double* record, double cylinderMm);

/// The channel conditions that the current record of regime 5 holds after ReadInputs.
ChannelConditions ChannelConditionsOf(const double* record);
