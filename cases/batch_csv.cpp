#include "batch.h"

#include "batch_threads.h"
#include "chunk_answers.h"
#include "case_norm.h"
#include "case_runner.h"
#include "check_figures.h"
#include "csv_reader.h"
#include "csv_writer.h"
#include "plain_output.h"
#include "units.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <optional>
#include <vector>

namespace {

enum class ColumnKind { Regime, Field, Flag, CheckThickness, Norm, Trail, Title, Unread };

// One input column; its index in the column list is also the index of its cell in every row. The
// name is kept trimmed, because it is what the setters receive.
struct Column {
    ColumnKind kind = ColumnKind::Unread;
    std::string name;
};

// The order is that of the first cells pushed in AppendResultCells; a column added here needs its
// cell at the same place there.
constexpr const char* ResultColumns[] = {"line",           "result_line",      "thickness_mm",
                                         "norm_heat_flux", "supply_heat_loss", "return_heat_loss",
                                         "messages"};

// What an SP 61 case took from the norm, after "sp61_"; the last three are regime 3's, which has the
// first six only where the norm applies to the pipe.
constexpr const char* Sp61Columns[] = {"table",
                                       "dn",
                                       "table_heat_flux",
                                       "regional_factor",
                                       "norm_heat_flux",
                                       "support_factor",
                                       "outer_alpha",
                                       "conductivity",
                                       "layer_mean_temp",
                                       "surface_temp_thickness_mm",
                                       "norm_heat_flux_thickness_mm",
                                       "governed_by"};

// The cells of an answer, appended to its record as they are made: texts through the cleaning and
// quoting of a cell, numbers as they are.
struct AnswerCells {
    std::string& record;
    char delimiter;
    char decimalMark;

    void Text(const std::string& text) {
        record += delimiter;
        AppendCsvCell(record, text, delimiter);
    }
    void Number(double value) {
        record += delimiter;
        AppendCsvNumber(record, value, decimalMark);
    }
    void NumberIf(bool shown, double value) {
        if (shown)
            Number(value);
        else
            Empty(1);
    }
    void Empty(std::size_t count) { record.append(count, delimiter); }
};

void AppendSp61Cells(AnswerCells& cells, const std::optional<Sp61Figures>& sp61) {
    if (!sp61) {
        cells.Empty(std::size(Sp61Columns));
        return;
    }
    const bool flux = sp61->table != 0;
    cells.NumberIf(flux, sp61->table);
    cells.NumberIf(flux, sp61->nominalBore);
    cells.NumberIf(flux, sp61->tableHeatFlux);
    cells.NumberIf(flux, sp61->regionalFactor);
    cells.NumberIf(flux, sp61->normHeatFlux);
    cells.NumberIf(flux, sp61->supportFactor);
    cells.Number(sp61->outerAlpha);
    cells.Number(sp61->conductivity);
    cells.Number(sp61->layerMeanTemp);
    const bool governs = sp61->governedBy != Sp61Governs::None;
    cells.NumberIf(governs, sp61->surfaceTempThickness * MillimetresPerMetre);
    cells.NumberIf(governs && flux, sp61->normFluxThickness * MillimetresPerMetre);
    cells.Text(GovernsCode(sp61->governedBy));
}

// What the header says beyond the case's own columns: whether a thickness is checked, where the norm
// column stands when the input has one (the answer's norm goes there, else into a column of its own),
// and whether a column asks for the trail.
struct AnswerLayout {
    bool haveCheck = false;
    std::optional<std::size_t> normColumn;
    bool haveTrail = false;
};

// The figures every layer has, after "cylinder_" or "check_" and before the regimes' own figures; the
// cylinder's also begin with its inner diameter.
constexpr const char* CommonLayerColumns[] = {"thickness_mm", "sufficient", "volume_m3_per_m",
                                              "cover_m2_per_m"};

// Walks AllCheckFigures in the same order as AppendLayerCells, so names and cells stay paired when
// a figure is added to that list.
std::vector<std::string> LayerColumns() {
    std::vector<std::string> columns(std::begin(CommonLayerColumns), std::end(CommonLayerColumns));
    for (const CheckFigure& figure : AllCheckFigures())
        columns.emplace_back(figure.key);
    return columns;
}

// The cells of LayerColumns for `check` under `regime`, from its thickness or after it; a figure the
// regime does not have, or one of a heat balance that did not settle, stays empty.
void AppendLayerCells(AnswerCells& cells, int regime, const ThicknessCheck& check, bool withThickness) {
    if (withThickness)
        cells.Number(check.thicknessMm);
    cells.Text(check.sufficient ? "1" : "0");
    cells.Number(check.volumeM3PerM);
    cells.Number(check.coverM2PerM);
    for (const CheckFigure& figure : AllCheckFigures())
        cells.NumberIf(RegimeHasCheckFigure(regime, figure.id) && check.settled, check.*figure.value);
}

// Strips spaces and tabs only, at both ends. For " a b " the first kept index is 1 and the last is
// 3, so 3 characters, "a b", are returned; a text of blanks alone gives an empty one.
std::string Trimmed(const std::string& text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    const std::size_t last = text.find_last_not_of(" \t");
    return text.substr(first, last - first + 1);
}

// True only when the number takes up the whole text: "3.0" stops at the point, and "+3", an empty
// text or an overflowing number is refused too. `number` may have been set even on failure, as 3
// is for "3.0", so it counts only after a true result.
bool ReadWholeNumber(const std::string& text, long& number) {
    const auto [ptr, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    return error == std::errc() && ptr == text.data() + text.size();
}

// Reads the case of one row; returns what is wrong, or an empty text.
std::string CaseFromRow(const std::vector<Column>& columns, const std::vector<std::string>& cells,
                        CaseInput& input) {
    if (cells.size() != columns.size())
        return "the row has " + std::to_string(cells.size()) + " cells where the header has " +
               std::to_string(columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].kind != ColumnKind::Regime)
            continue;
        const std::string text = Trimmed(cells[i]);
        long regime = 0;
        if (text.empty())
            return "the row has no regime";
        if (!ReadWholeNumber(text, regime))
            return "regime \"" + TextForMessage(text) + "\" is not a whole number from 1 to 5";
        if (regime < 1 || regime > 5)
            return "regime " + std::to_string(regime) + " is out of range (regimes are 1 to 5)";
        input.regime = static_cast<int>(regime);
    }
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const Column& column = columns[i];
        if (cells[i].empty())
            continue; // the page's default text, the flag's start value
        if (column.kind == ColumnKind::Field) {
            if (CaseProblem problem = SetCaseField(input, column.name, cells[i]); !problem.empty())
                return problem.english;
        } else if (column.kind == ColumnKind::CheckThickness) {
            if (CaseProblem problem = SetCheckThickness(input, cells[i]); !problem.empty())
                return problem.english;
        } else if (column.kind == ColumnKind::Trail) {
            const std::string text = Trimmed(cells[i]);
            if (text != "0" && text != "1")
                return "column \"trail\" must be 0 or 1, not \"" + TextForMessage(cells[i]) + "\"";
            input.trail = text == "1";
        } else if (column.kind == ColumnKind::Flag) {
            const std::string text = Trimmed(cells[i]);
            if (text != "0" && text != "1")
                return "flag \"" + column.name + "\" must be 0 or 1, not \"" + TextForMessage(cells[i]) +
                       "\"";
            if (CaseProblem problem = SetCaseFlag(input, column.name, text == "1" ? 1 : 0); !problem.empty())
                return problem.english;
        } else if (column.kind == ColumnKind::Norm) {
            if (CaseProblem problem = SetCaseNorm(input, column.name, Trimmed(cells[i])); !problem.empty())
                return problem.english;
        } else if (column.kind == ColumnKind::Title) {
            if (CaseProblem problem =
                    SetCaseTitle(input, column.name, cells[i], "column \"" + column.name + "\"");
                !problem.empty())
                return problem.english;
        }
    }
    return CheckCaseNorm(input).english;
}

// Reads the header's columns; false, with the reason on `diagnostics`, when no row can be read with them.
bool ReadColumns(const std::vector<std::string>& cells, std::vector<Column>& columns, AnswerLayout& layout,
                 std::ostream& diagnostics, const std::string& source, BatchSummary& summary) {
    bool haveRegime = false;
    for (const std::string& cell : cells) {
        Column column;
        column.name = Trimmed(cell);
        for (const Column& earlier : columns) {
            if (earlier.name == column.name) {
                diagnostics << source << ", line 1: column \"" << TextForMessage(column.name)
                            << "\" appears twice\n";
                ++summary.unreadable;
                return false;
            }
        }
        if (column.name == "regime") {
            column.kind = ColumnKind::Regime;
            haveRegime = true;
        } else if (FieldByName(column.name) != 0) {
            column.kind = ColumnKind::Field;
        } else if (CaseFlagByName(column.name) >= 0) {
            column.kind = ColumnKind::Flag;
        } else if (IsNormKey(column.name)) {
            column.kind = ColumnKind::Norm;
            if (column.name == "norm")
                layout.normColumn = columns.size();
        } else if (column.name == "check_thickness_mm") {
            column.kind = ColumnKind::CheckThickness;
            layout.haveCheck = true;
        } else if (column.name == "trail") {
            column.kind = ColumnKind::Trail;
            layout.haveTrail = true;
        } else if (column.name == TitleFieldKey(TitleObject) || column.name == TitleFieldKey(TitleAuthor) ||
                   column.name == TitleFieldKey(TitleDate)) {
            column.kind = ColumnKind::Title; // carried to the answer with the other input columns
        } else {
            diagnostics << source << ", line 1: unknown column \"" << TextForMessage(column.name)
                        << "\" (not a field or flag name); its cells are carried to the output unread\n";
            ++summary.unreadable;
        }
        columns.push_back(column);
    }
    if (!haveRegime) {
        diagnostics << source << ", line 1: the header has no \"regime\" column\n";
        ++summary.unreadable;
        return false;
    }
    return true;
}

// The answer's header: the input's columns, then the result's.
std::vector<std::string> AnswerHeader(const std::vector<std::string>& inputHeader,
                                      const AnswerLayout& layout) {
    // Starts from the header cells as they were read, not from the trimmed names, so the input's
    // own columns keep their spelling.
    std::vector<std::string> header = inputHeader;
    header.insert(header.end(), std::begin(ResultColumns), std::end(ResultColumns));
    header.push_back("cylinder_inner_diameter_mm");
    const std::vector<std::string> layerColumns = LayerColumns();
    for (const std::string& name : layerColumns)
        header.push_back("cylinder_" + name);
    header.push_back("cylinder_message");
    // The check's thickness is the input column; its figures follow the cylinder's.
    if (layout.haveCheck)
        for (std::size_t k = 1; k < layerColumns.size(); ++k)
            header.push_back("check_" + layerColumns[k]);
    // The norm and what an SP 61 case took from it come last, after the columns of the earlier answers.
    if (!layout.normColumn)
        header.push_back("norm");
    for (const char* name : Sp61Columns)
        header.push_back(std::string("sp61_") + name);
    // The trail's text follows everything else.
    if (layout.haveTrail)
        header.push_back("trail_text");
    return header;
}

// Appends the answer's record: the row's input cells (the norm column, when there is one, holding the
// norm the case ran under), then the result's cells.
void AppendAnswerRecord(std::string& record, const std::vector<std::string>& input, const CaseResult& result,
                        long line, const AnswerLayout& layout, char delimiter, char decimalMark) {
    const std::string norm = NormSetCode(result.norm.set);
    for (std::size_t i = 0; i < input.size(); ++i) {
        if (i > 0)
            record += delimiter;
        AppendCsvCell(record, layout.normColumn == i ? norm : input[i], delimiter);
    }
    AnswerCells cells{record, delimiter, decimalMark};
    std::string messages;
    for (const std::string& message : result.messages)
        messages += (messages.empty() ? "" : "\n") + message;
    cells.Text(std::to_string(line));
    cells.Text(result.resultLine);
    cells.Number(result.record[Thickness] * MillimetresPerMetre);
    cells.NumberIf(result.regime == 1, result.record[NormHeatFlux]);
    cells.NumberIf(result.regime == 5, result.record[SupplyHeatLoss]);
    cells.NumberIf(result.regime == 5, result.record[ReturnHeatLoss]);
    cells.Text(messages);
    const std::size_t layerCount = std::size(CommonLayerColumns) + AllCheckFigures().size();
    if (result.cylinder.found) {
        cells.Number(result.cylinder.innerDiameterMm);
        AppendLayerCells(cells, result.regime, result.cylinder.check, true);
    } else {
        cells.Empty(1 + layerCount);
    }
    cells.Text(result.cylinder.reason);
    // The check's thickness is the input column.
    if (layout.haveCheck) {
        if (result.check)
            AppendLayerCells(cells, result.regime, *result.check, false);
        else
            cells.Empty(layerCount - 1);
    }
    if (!layout.normColumn)
        cells.Text(norm);
    AppendSp61Cells(cells, result.sp61);
    if (layout.haveTrail)
        cells.Text(CaseTrailText(result));
    record += "\r\n";
}

} // namespace

namespace {

// A row read and, once calculated, its answer or what is wrong with it.
struct PendingRow {
    long line = 0;
    bool malformed = false;
    std::string problem;
    std::vector<std::string> cells;
    std::size_t answersBefore = 0; // where the chunk's answers ended when the row was taken up
};

struct RowReading {
    const std::vector<Column>& columns;
    const AnswerLayout& layout;
    char delimiter;
    char decimalMark;
};

// Appends the row's answer to `answers`, or keeps what is wrong with it.
void AnswerRow(PendingRow& row, const RowReading& reading, std::string& answers) {
    row.answersBefore = answers.size();
    CaseInput input;
    if (row.malformed)
        row.problem = "malformed CSV: " + row.problem;
    else
        row.problem = CaseFromRow(reading.columns, row.cells, input);
    if (!row.problem.empty())
        return;
    AppendAnswerRecord(answers, row.cells, RunCase(input), row.line, reading.layout, reading.delimiter,
                       reading.decimalMark);
}

} // namespace

BatchSummary RunCsvBatch(std::istream& in, std::ostream& out, std::ostream& diagnostics,
                         const std::string& source, int jobs) {
    BatchSummary summary;
    CsvReader reader(in);
    std::vector<std::string> cells;
    std::string problem;

    const CsvReader::Status headerStatus = reader.ReadHeader(cells, &problem);
    if (headerStatus == CsvReader::Status::End && in.bad()) {
        diagnostics << source << ": reading stopped after line 0\n";
        ++summary.unreadable;
        return summary;
    }
    if (headerStatus != CsvReader::Status::Record) {
        diagnostics << source << ", line 1: "
                    << (headerStatus == CsvReader::Status::End ? "no header row"
                                                               : "malformed CSV: " + problem)
                    << '\n';
        ++summary.unreadable;
        return summary;
    }
    std::vector<Column> columns;
    AnswerLayout layout;
    if (!ReadColumns(cells, columns, layout, diagnostics, source, summary))
        return summary;
    const char delimiter = reader.Delimiter();
    const char decimalMark = delimiter == ';' ? ',' : '.';
    WriteCsvRecord(out, AnswerHeader(cells, layout), delimiter);

    const RowReading reading{columns, layout, delimiter, decimalMark};
    const auto read = [&reader](std::vector<PendingRow>& chunk) {
        std::size_t count = 0;
        while (count < chunk.size()) {
            PendingRow& row = chunk[count];
            const CsvReader::Status status = reader.ReadRecord(row.cells, &row.problem);
            if (status == CsvReader::Status::End)
                break;
            // Spreadsheets save an empty row as separators only; like a blank line, it is no case.
            if (status == CsvReader::Status::Record &&
                std::all_of(row.cells.begin(), row.cells.end(),
                            [](const std::string& cell) { return cell.empty(); }))
                continue;
            row.line = reader.RecordLine();
            row.malformed = status == CsvReader::Status::Malformed;
            ++count;
        }
        return count;
    };
    // The messages and the answers of each chunk in the order of the input, whichever thread finished first.
    const auto write = [&](const std::vector<PendingRow>& rows, std::size_t count,
                           const std::string& answers) {
        return WriteChunkAnswers(rows, count, answers, out, diagnostics, source, summary);
    };
    if (out)
        RunInChunks<PendingRow>(
            jobs, read,
            [&reading](PendingRow& row, std::string& answers) { AnswerRow(row, reading, answers); }, write);
    if (in.bad()) {
        diagnostics << source << ": reading stopped after line " << reader.RecordLine() << '\n';
        ++summary.unreadable;
    }
    return summary;
}
