#include "csv_writer.h"

#include <charconv>
#include <cmath>

namespace {

bool NeedsQuotes(const std::string& cell, char delimiter) {
    if (cell.empty())
        return false;
    if (cell.front() == ' ' || cell.back() == ' ')
        return true;
    for (char c : cell)
        if (c == delimiter || c == '"' || c == '\n' || c == '\r')
            return true;
    return false;
}

} // namespace

void AppendCsvRecord(std::string& record, const std::vector<std::string>& cells, char delimiter) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            record += delimiter;
        const std::string& cell = cells[i];
        if (!NeedsQuotes(cell, delimiter)) {
            record += cell;
            continue;
        }
        record += '"';
        for (char c : cell) {
            if (c == '"')
                record += '"';
            record += c;
        }
        record += '"';
    }
    record += "\r\n";
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& cells, char delimiter) {
    std::string record;
    AppendCsvRecord(record, cells, delimiter);
    out << record;
}

std::string CsvNumber(double value, char decimalMark) {
    if (!std::isfinite(value))
        return {};
    char buffer[32];
    const auto [ptr, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string text = error == std::errc() ? std::string(buffer, ptr) : std::string();
    for (char& c : text)
        if (c == '.')
            c = decimalMark;
    return text;
}
