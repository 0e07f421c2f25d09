#include "csv_writer.h"

#include "number_text.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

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

// A number as a spreadsheet reads one: a sign, digits with a decimal point or comma, an exponent.
bool IsPlainNumber(const std::string& text) {
    // Expects a text that is not empty, as SpreadsheetText makes sure before the call.
    std::size_t at = text[0] == '+' || text[0] == '-' ? 1 : 0;
    std::size_t digits = 0;
    bool mark = false;
    for (; at < text.size(); ++at) {
        const char c = text[at];
        if (c >= '0' && c <= '9')
            ++digits;
        else if ((c == '.' || c == ',') && !mark)
            mark = true;
        else
            break;
    }
    // A lone sign is no number. A second mark ends the loop above: "-1.2.3" stops at index 4 of 6
    // and fails the length test at the end.
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        const std::size_t exponent = at;
        while (at < text.size() && text[at] >= '0' && text[at] <= '9')
            ++at;
        if (at == exponent)
            return false;
    }
    return at == text.size();
}

} // namespace

namespace {

bool IsDroppedControl(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
}

// Sixteen bytes at once, as the compiler's vector extension writes them (SSE2 on x86-64).
typedef unsigned char SixteenBytes __attribute__((vector_size(16)));

// Whether `text` holds a control character that a cell drops. Sixteen bytes are looked at at once, as a
// trail's text is long and holds line breaks on every line but hardly ever a control that is dropped.
bool HasDroppedControl(const std::string& text) {
    std::size_t at = 0;
    for (; text.size() - at >= sizeof(SixteenBytes); at += sizeof(SixteenBytes)) {
        SixteenBytes bytes;
        std::memcpy(&bytes, text.data() + at, sizeof bytes);
        const auto dropped =
            ((bytes < 0x20) & (bytes != '\t') & (bytes != '\n') & (bytes != '\r')) | (bytes == 0x7F);
        std::uint64_t halves[2];
        static_assert(sizeof dropped == sizeof halves);
        std::memcpy(halves, &dropped, sizeof halves);
        if ((halves[0] | halves[1]) != 0)
            return true;
    }
    return std::any_of(text.begin() + at, text.end(), [](char c) { return IsDroppedControl(c); });
}

bool IsFormulaStart(const std::string& text) {
    return !text.empty() && (text[0] == '=' || text[0] == '+' || text[0] == '-' || text[0] == '@' ||
                             text[0] == '\t' || text[0] == '\r');
}

// A cleaned cell, quoted when it must be.
void AppendCleanCell(std::string& record, const std::string& cell, char delimiter) {
    if (!NeedsQuotes(cell, delimiter)) {
        record += cell;
        return;
    }
    record += '"';
    for (std::size_t from = 0;;) {
        const std::size_t quote = cell.find('"', from);
        if (quote == std::string::npos) {
            record.append(cell, from);
            break;
        }
        record.append(cell, from, quote + 1 - from);
        record += '"';
        from = quote + 1;
    }
    record += '"';
}

} // namespace

std::string SpreadsheetText(const std::string& cell) {
    std::string text;
    text.reserve(cell.size() + 1);
    for (const char c : cell)
        if (!IsDroppedControl(c))
            text += c;
    if (IsFormulaStart(text) && !IsPlainNumber(text))
        text.insert(0, 1, '\'');
    return text;
}

void AppendCsvCell(std::string& record, const std::string& cell, char delimiter) {
    // Most cells need no cleaning and are written as they are.
    if (IsFormulaStart(cell) || HasDroppedControl(cell)) {
        const std::string cleaned = SpreadsheetText(cell);
        AppendCleanCell(record, cleaned, delimiter);
    } else {
        AppendCleanCell(record, cell, delimiter);
    }
}

void AppendCsvRecord(std::string& record, const std::vector<std::string>& cells, char delimiter) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (i > 0)
            record += delimiter;
        AppendCsvCell(record, cells[i], delimiter);
    }
    record += "\r\n";
}

void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& cells, char delimiter) {
    std::string record;
    AppendCsvRecord(record, cells, delimiter);
    out << record;
}

void AppendCsvNumber(std::string& record, double value, char decimalMark) {
    if (!std::isfinite(value))
        return;
    if (decimalMark == ',')
        AppendNumberWithComma(record, value, Notation::Shortest);
    else
        AppendShortest(record, value);
}

std::string CsvNumber(double value, char decimalMark) {
    std::string text;
    AppendCsvNumber(text, value, decimalMark);
    return text;
}
