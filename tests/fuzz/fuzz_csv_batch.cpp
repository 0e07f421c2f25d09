// The CSV batch of kvarset-calc: every row that holds a case is answered in a row of its own, every
// other row is named with the line it begins on, and rows of separators only are skipped.
#include "batch.h"
#include "csv_reader.h"
#include "fuzz_checks.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

// The records of the answer, read with the separator the answer was written in: the reader picks its
// separator by counting, which a header cell holding the other mark could mislead.
std::vector<std::vector<std::string>> AnswerRecords(const std::string& text, char delimiter) {
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                cells.back() += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                cells.back() += c;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == delimiter) {
            cells.emplace_back();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            records.push_back(cells);
            cells.assign(1, std::string());
            ++i;
        } else {
            cells.back() += c;
        }
    }
    Require(!quoted && cells.size() == 1 && cells[0].empty(), "the answer ends with a whole record");
    return records;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(InputText(data, size));
    std::istringstream in(text);
    std::ostringstream out;
    std::ostringstream diagnostics;
    const BatchSummary summary = RunCsvBatch(in, out, diagnostics, "fuzz");
    std::map<long, int> named = NamedLines(diagnostics.str());

    // The records of the input, read on their own.
    std::istringstream again(text);
    CsvReader reader(again);
    std::vector<std::string> cells;
    std::string problem;
    const CsvReader::Status header = reader.ReadHeader(cells, &problem);
    const std::size_t columns = cells.size();
    named.erase(1); // the header's own faults and unknown columns

    if (out.str().empty()) {
        Require(summary.cases == 0 && summary.unreadable > 0, "a refused header is counted and nothing runs");
        Require(named.empty(), "no row is named when the header is refused");
        return 0;
    }
    Require(header == CsvReader::Status::Record, "an answer comes only after a readable header");

    const std::vector<std::vector<std::string>> records = AnswerRecords(out.str(), reader.Delimiter());
    // The result columns follow the input's, "line", "result_line" and "thickness_mm" first.
    const std::size_t width = records.empty() ? 0 : records[0].size();
    Require(width > columns + 2 && records[0][columns] == "line" &&
                records[0][columns + 1] == "result_line" && records[0][columns + 2] == "thickness_mm",
            "the answer's header adds the result columns");
    std::map<long, int> answered;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const std::vector<std::string>& row = records[r];
        Require(row.size() == width, "an answer row has every column", row.empty() ? "" : row[0]);
        const long line = std::stol(row[columns]);
        ++answered[line];
        Require(!ShowsNonNumber(row[columns + 1]), "an answer's result line shows a number",
                row[columns + 1]);
        Require(!row[columns + 2].empty() && !ShowsNonNumber(row[columns + 2]),
                "an answer's thickness is a finite number", row[columns + 1]);
    }
    Require(static_cast<long>(records.size()) - 1 == summary.cases, "every answer is counted");

    long unread = 0;
    for (;;) {
        const CsvReader::Status status = reader.ReadRecord(cells, &problem);
        if (status == CsvReader::Status::End)
            break;
        const long line = reader.RecordLine();
        const int times = named.count(line) != 0 ? named[line] : 0;
        const int answers = answered.count(line) != 0 ? answered[line] : 0;
        bool empty = status == CsvReader::Status::Record;
        for (const std::string& cell : cells)
            empty = empty && cell.empty();
        if (empty) {
            Require(times == 0 && answers == 0, "a row of separators only is skipped", std::to_string(line));
            continue;
        }
        if (status == CsvReader::Status::Malformed)
            Require(times == 1 && answers == 0, "a malformed row is named", std::to_string(line));
        Require(times + answers == 1, "a row is answered or named once", std::to_string(line));
        unread += times;
    }
    long namedRows = 0;
    for (const auto& entry : named)
        namedRows += entry.second;
    Require(namedRows == unread, "only rows of the input are named");
    return 0;
}
