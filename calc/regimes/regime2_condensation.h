#pragma once

#include <array>

// Saturation pressure of water vapour by air temperature, and its inverse, the dew point by pressure.
// Both are single-row tables: row 0 the keys, row 1 (key 1.0) the values.

constexpr int VapourTableRows = 2;
constexpr int VapourTableCols = 93;

using VapourTable = std::array<double, VapourTableRows * VapourTableCols>;

/// Keys: air temperatures −40 to 51 °C; values: saturation pressures, mm Hg.
extern const VapourTable VapourPressureTable;
/// Keys: saturation pressures, mm Hg; values: the temperatures they belong to, °C.
extern const VapourTable DewPointTable;

/// The dew point, °C, of air at `airTemp`, °C, and relative humidity `humidity`, %, within the tables.
double DewPointOf(double airTemp, double humidity);
