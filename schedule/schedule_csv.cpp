#include "schedule_csv.h"

#include "schedule_text.h"

namespace {

// A cell in quotes when it holds a separator, a quote or a line break; quotes doubled.
void AppendCell(std::string& out, const std::string& cell) {
    if (cell.find_first_of(";\"\r\n") == std::string::npos) {
        out += cell;
        return;
    }
    out += '"';
    for (char c : cell) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

void AppendRow(std::string& out, const std::vector<std::string>& cells) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            out += ';';
        AppendCell(out, cells[i]);
    }
    out += "\r\n";
}

} // namespace

std::string ScheduleCsv(const std::vector<ScheduleLine>& lines, const std::vector<RunFigures>& figures,
                        const ScheduleTotals& totals) {
    std::string out = "\xEF\xBB\xBF";
    std::vector<std::string> cells;
    for (int column = 0; column < ScheduleColumnCount; ++column)
        cells.emplace_back(ScheduleColumnHeading(column));
    AppendRow(out, cells);
    for (std::size_t i = 0; i < lines.size() && i < figures.size(); ++i) {
        cells.clear();
        for (int column = 0; column < ScheduleColumnCount; ++column)
            cells.push_back(ScheduleCellText(lines[i], figures[i], static_cast<int>(i) + 1, column));
        AppendRow(out, cells);
    }
    out += "\r\n";
    AppendRow(out, {"Цилиндр, мм", "Длина, м", "Изоляция, м³", "Покрытие, м²"});
    for (const CylinderTotal& size : totals.bySize)
        AppendRow(out,
                  {CylinderSizeText(size.innerDiameterMm, size.thicknessMm), DecimalCommaText(size.metres, 2),
                   DecimalCommaText(size.volumeM3, 3), DecimalCommaText(size.coverM2, 2)});
    AppendRow(out, {"Итого", DecimalCommaText(totals.metres, 2), DecimalCommaText(totals.volumeM3, 3),
                    DecimalCommaText(totals.coverM2, 2)});
    if (totals.runsWithoutCylinder > 0)
        AppendRow(out, {"Без цилиндра", DecimalCommaText(totals.lengthWithoutCylinderM, 2)});
    return out;
}
