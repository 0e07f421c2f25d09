#include "table_lookup.h"

#include "calc_record.h"
#include "number_text.h"

#include <cmath>

// Each pick-list diameter maps to the nearest diameter row of the norm tables, written with the
// same literals as those row keys so that the lookup meets the row exactly.
const double TableDiameters[PickDiameterCount] = {
    0.018, 0.018, 0.018, 0.025, 0.025, 0.032, 0.032, 0.032, 0.045, 0.045, 0.045, 0.057,
    0.057, 0.057, 0.057, 0.076, 0.076, 0.089, 0.108, 0.108, 0.133, 0.159, 0.219, 0.273,
};

namespace {

// Lies beyond the last row key of every norm table, so an unknown diameter fails the range check.
constexpr double UnknownDiameterKey = 2.0;

// A key up to this much above a grid key still selects the cell that ends at that grid key.
constexpr double KeyTolerance = 1e-7;

} // namespace

double InterpolateTable(const double* table, double rowKey, double columnKey, int rows, int cols,
                        TableCells* cells) {
    auto cell = [&](int i, int j) { return table[i * cols + j]; };

    const double rowDirection = rows > 2 && cell(2, 0) < cell(1, 0) ? -1.0 : 1.0;
    const double columnDirection = cols > 2 && cell(0, 2) < cell(0, 1) ? -1.0 : 1.0;

    if (columnKey < cell(0, 1) || columnKey > cell(0, cols - 1)) {
        SetMessageText(TemperatureRangeMessage(cell(0, 1), cell(0, cols - 1)));
        return 0.0;
    }
    if (rowKey < cell(1, 0) || rowKey > cell(rows - 1, 0)) {
        SetMessageText(DiameterRangeMessage(cell(1, 0), cell(rows - 1, 0)));
        return 0.0;
    }

    int i = 1;
    while (i < rows - 1 && !(rowDirection * (cell(i, 0) - rowKey) > -KeyTolerance))
        ++i;
    int j = 1;
    while (j < cols - 1 && !(columnDirection * (cell(0, j) - columnKey) > -KeyTolerance))
        ++j;

    const double rowSpan = cell(i, 0) - cell(i - 1, 0);
    const double rowOffset = rowKey - cell(i - 1, 0);
    const double left = cell(i - 1, j - 1) + rowOffset * (cell(i, j - 1) - cell(i - 1, j - 1)) / rowSpan;
    const double right = cell(i - 1, j) + rowOffset * (cell(i, j) - cell(i - 1, j)) / rowSpan;
    if (cells != nullptr) {
        // On a column the neighbour before it has no weight; on the first column it would be the
        // column of row keys, which is no cell.
        if (std::fabs(cell(0, j) - columnKey) <= KeyTolerance)
            *cells = {rowKey, cell(0, j), cell(0, j), right, right, true};
        else
            *cells = {rowKey, cell(0, j - 1), cell(0, j), left, right, false};
    }
    return left + (columnKey - cell(0, j - 1)) * (right - left) / (cell(0, j) - cell(0, j - 1));
}

double NormTableRowKey(double diameter) {
    for (int k = 0; k < PickDiameterCount; ++k)
        if (std::fabs(diameter - PickDiameters[k].metres) < PickDiameterTolerance)
            return TableDiameters[k];
    return UnknownDiameterKey;
}

double InterpolateNormTable(const double* table, double diameter, double columnKey, int rows, int cols,
                            TableCells* cells) {
    return InterpolateTable(table, NormTableRowKey(diameter), columnKey, rows, cols, cells);
}

std::string TemperatureRangeMessage(double first, double last) {
    return "Температура теплоносителя\nдолжна быть от " + FormatFixed(first, 1, 0) + "C до " +
           FormatFixed(last, 1, 0) + "C";
}

std::string DiameterRangeMessage(double first, double last) {
    return "Диаметр трубы должен быть от " + FormatFixed(first, 5, 3) + "м до " + FormatFixed(last, 5, 3) +
           "м";
}
