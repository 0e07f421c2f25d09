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

struct ChannelConditions;

/// The channel conditions that the current record of regime 5 holds after ReadInputs.
ChannelConditions ChannelConditionsOf(const double* record);
