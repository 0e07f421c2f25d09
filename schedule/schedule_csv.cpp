/*
 * Builds the export as one string: a heading row, one numbered row per schedule line, an empty
 * line, then the totals under headings of their own. The cell texts come ready-made from the
 * schedule's text functions, and AppendRow fixes the semicolon for each record.
 */
#include "schedule_csv.h"

#include "csv_writer.h"
#include "schedule_text.h"

namespace {

void AppendRow(std::string& out, const std::vector<std::string>& cells) {
    AppendCsvRecord(out, cells, ';');
}

} // namespace

std::string ScheduleCsv(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                        const ScheduleTotals& totals) {
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> cells;
    for (int column = 0; column < ScheduleColumnCount; ++column)
        cells.emplace_back(ScheduleColumnHeading(column));
    AppendRow(out, cells);
    // Lines and figures are paired by index and the shorter list ends the loop, so both elements
    // exist; the printed number is i + 1.
    for (std::size_t i = 0; i < lines.size() && i < figures.size(); ++i) {
        cells.clear();
        for (int column = 0; column < ScheduleColumnCount; ++column)
            cells.push_back(ScheduleCellText(lines[i], figures[i], static_cast<int>(i) + 1, column));
        AppendRow(out, cells);
    }
    out += "\r\n";
    cells.clear();
    for (int column = 0; column < TotalsColumnCount; ++column)
        cells.emplace_back(TotalsColumnHeading(column));
    AppendRow(out, cells);
    for (const std::vector<std::string>& row : TotalsRows(totals))
        AppendRow(out, row);
    if (totals.runsWithoutCylinder > 0)
        AppendRow(out, {"Без цилиндра", FigureText(totals.lengthWithoutCylinderM, 2)});
    return out;
}
