#pragma once

#include "figure_text.h"
#include "norm_set.h"
#include "schedule_calc.h"

#include <string>
#include <vector>

// The schedule as a table of texts in Russian with a decimal comma: the same cells in the window,
// in the exported spreadsheet and on paper.

enum ScheduleColumn : int {
    ColumnNumber,
    ColumnName,
    ColumnRegime,
    ColumnNorms,
    ColumnInputs,
    ColumnLength,
    ColumnThickness,
    ColumnCylinder,
    ColumnFigures,
    ColumnVolume,
    ColumnCover,
    ScheduleColumnCount
};

/// The heading of a column (UTF-8).
const char* ScheduleColumnHeading(int column);

// The totals to order, by cylinder size: the same headings and rows in the window, the spreadsheet and
// on paper.
enum TotalsColumn : int {
    TotalsColumnSize,
    TotalsColumnMetres,
    TotalsColumnVolume,
    TotalsColumnCover,
    TotalsColumnCount
};

/// The heading of a column of the totals (UTF-8).
const char* TotalsColumnHeading(int column);

/// The rows of the totals, a cell per column: one for each cylinder size, then the overall «Итого».
std::vector<std::vector<std::string>> TotalsRows(const ScheduleTotals& totals);

/// The inputs of the run calculated as `result` in a short form: "tв 20; d 108; tт 350; в помещении;
/// металл".
std::string InputsSummary(const CaseResult& result);

/// The norm the run follows, with SP 61's choices that enter it: «СНиП 2.04.14-88»,
/// «СП 61.13330.2012; Урал; опоры подвижные; ветер 10 м/с». The region enters regime 1 always and
/// another regime only where `taken`, what the run took from SP 61, has its factor.
std::string NormsText(const CaseInput& input, const std::optional<Sp61Figures>& taken = {});
/// NormsText where `regionEntered` says whether the region entered what the run took from SP 61.
std::string NormsText(const CaseInput& input, bool regionEntered);

/// The cylinder as "108 × 90", the same with "(недостаточен)" when the largest made is too thin, or
/// why there is none.
std::string CylinderText(const RunFigures& figures);

/// The cylinder cell of a row: CylinderText, then the run's warnings ("108 × 30. Ширина канала недостаточна:
/// нужно не менее 0,61 м, для цилиндра 30 мм — 0,64 м").
std::string CylinderCellText(const RunFigures& figures);

/// What the calculation `result` of a run warned of, as its row says it: the messages other than
/// `noCylinderReason`, the reason for no cylinder, and a channel too small judged for the cylinder put in
/// as well as for the calculated layer.
std::vector<std::string> RunWarnings(const CaseResult& result, const std::string& noCylinderReason);

/// What the chosen cylinder gives, in the regime's own figures.
std::string CylinderFiguresText(const RunFigures& figures);

/// The thickness the run calculated as `result` asked to check and what it gives: "проверка 100 мм:
/// q 41,8 Вт/м; tпов 24,1 °C"; empty when the run asked for none or was refused.
std::string CheckedThicknessText(const CaseResult& result);

/// The text of one cell of the row of `line` (whose 1-based place in the schedule is `number`).
std::string ScheduleCellText(const ScheduleLine& line, const RunFigures& figures, int number, int column);

/// A cylinder size as the totals name it: "108 × 90".
std::string CylinderSizeText(int innerDiameterMm, double thicknessMm);
