#pragma once

#include "pick_lists.h"

// Two-dimensional linear interpolation in the built-in tables. Every table is a row-major array of
// doubles: row 0 holds the column keys, column 0 the row keys, cell [0][0] is 0.

/// The row key of the norm tables that each pick-list diameter is looked up under, m.
extern const double TableDiameters[PickDiameterCount];

/// Interpolates `table` (rows × cols) at `rowKey` and `columnKey`. A key outside the table gives 0
/// and its range message in MessageText; the column key is checked first.
double InterpolateTable(const double* table, double rowKey, double columnKey, int rows, int cols);

/// As InterpolateTable, with the row key taken from the pick-list diameter `diameter` (m).
/// A diameter that is on no pick-list entry fails with the diameter message.
double InterpolateNormTable(const double* table, double diameter, double columnKey, int rows, int cols);
