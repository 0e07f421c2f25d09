#pragma once

#include "pick_lists.h"

#include <string>

// Two-dimensional linear interpolation in the built-in tables. Every table is a row-major array of
// doubles: row 0 holds the column keys, column 0 the row keys, cell [0][0] is 0.

/// The row key of the norm tables that each pick-list diameter is looked up under, m.
extern const double TableDiameters[PickDiameterCount];

/// The two neighbouring column keys a lookup interpolated between, and the values of its row at
/// them (the row keys of every built-in table are met exactly, so these are the table's own cells).
/// A key on a column (within the lookup's tolerance) takes that column alone: both keys are the
/// column's, both values its cell, and nothing is interpolated.
struct TableCells {
    double rowKey = 0;
    double lowKey = 0;
    double highKey = 0;
    double lowValue = 0;
    double highValue = 0;
    bool onColumn = false;
};

/// Interpolates `table` (rows × cols) at `rowKey` and `columnKey`. A key outside the table gives 0
/// and its range message in MessageText; the column key is checked first. When `cells` is given, a
/// lookup inside the table fills it with what it interpolated between.
double InterpolateTable(const double* table, double rowKey, double columnKey, int rows, int cols,
                        TableCells* cells = nullptr);

/// As InterpolateTable, with the row key taken from the pick-list diameter `diameter` (m).
/// A diameter that is on no pick-list entry fails with the diameter message.
double InterpolateNormTable(const double* table, double diameter, double columnKey, int rows, int cols,
                            TableCells* cells = nullptr);

/// The row key that pick-list diameter `diameter` (m) is looked up under, or a key beyond the last row
/// of every norm table when the diameter is on no pick-list entry.
double NormTableRowKey(double diameter);

/// The range message of a coolant temperature outside `first` to `last` °C, and of a diameter outside
/// `first` to `last` m, as every norm lookup words them (with the point).
std::string TemperatureRangeMessage(double first, double last);
std::string DiameterRangeMessage(double first, double last);
