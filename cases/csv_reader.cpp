/*
 * Splits separated text into cells, one record at a time. ReadHeader must come first, as it picks
 * the separator ReadRecord then splits by. Both fetch a line into line_, note where the record
 * begins and leave the rest to ParseRecord, which fetches further lines itself while a quoted cell
 * is open; lineNumber_ may thus run ahead of recordLine_.
 */
#include "csv_reader.h"

#include <string_view>
#include <utility>

namespace {

constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

// A tie, or a header with neither mark, gives a comma. In a;b;"c,d" the quoted comma is not
// counted, so two semicolons win against none. A doubled quote flips the state twice and so
// changes nothing.
char PickDelimiter(std::string_view header) {
    long commas = 0;
    long semicolons = 0;
    bool quoted = false;
    for (char c : header) {
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == ',')
            ++commas;
        else if (!quoted && c == ';')
            ++semicolons;
    }
    return semicolons > commas ? ';' : ',';
}

// A NUL byte is no part of a text; taken as one, it would cut a field's text short without a word.
CsvReader::Status CheckedRecord(const std::vector<std::string>& cells, std::string* error) {
    for (std::size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].find('\0') != std::string::npos) {
            *error = "a NUL byte in cell " + std::to_string(i + 1) + " (a row is text)";
            return CsvReader::Status::Malformed;
        }
    }
    return CsvReader::Status::Record;
}

} // namespace

CsvReader::CsvReader(std::istream& in) : lines_(in) {}

bool CsvReader::NextLine(std::string& line) {
    if (!lines_.Next(line))
        return false;
    ++lineNumber_;
    return true;
}

CsvReader::Status CsvReader::ReadHeader(std::vector<std::string>& cells, std::string* error) {
    if (!NextLine(line_))
        return Status::End;
    // On a line shorter than the mark, substr gives what there is and the comparison fails.
    if (std::string_view(line_).substr(0, ByteOrderMark.size()) == ByteOrderMark)
        line_.erase(0, ByteOrderMark.size());
    delimiter_ = PickDelimiter(line_);
    recordLine_ = lineNumber_;
    return ParseRecord(cells, error);
}

CsvReader::Status CsvReader::ReadRecord(std::vector<std::string>& cells, std::string* error) {
    // Empty lines still count in lineNumber_, so RecordLine stays true to the input. One inside a
    // quoted cell is not skipped: ParseRecord reads it as part of the text.
    do {
        if (!NextLine(line_))
            return Status::End;
    } while (line_.empty());
    recordLine_ = lineNumber_;
    return ParseRecord(cells, error);
}

// Parses the record that begins with line_, reading further lines while a quoted cell stays open. The
// texts of `cells` are written over, so that rows of the same width allocate nothing once read.
CsvReader::Status CsvReader::ParseRecord(std::vector<std::string>& cells, std::string* error) {
    // Cells from `used` on are left over from an earlier record until a resize drops them, so
    // every way out of this function resizes first.
    std::size_t used = 0;
    const auto nextCell = [&]() -> std::string& {
        if (used == cells.size())
            cells.emplace_back();
        else
            cells[used].clear();
        return cells[used++];
    };
    const auto malformed = [&](std::string text) {
        cells.resize(used);
        *error = std::move(text);
        return Status::Malformed;
    };
    std::size_t pos = 0;
    for (;;) {
        std::string& cell = nextCell();
        if (pos < line_.size() && line_[pos] == '"') {
            // A quoted cell: up to the quote that is not doubled, across line breaks.
            ++pos;
            for (;;) {
                const std::size_t quote = line_.find('"', pos);
                if (quote == std::string::npos) {
                    cell.append(line_, pos, std::string::npos);
                    // NextLine overwrites line_, so the rest of the old line must already be in
                    // the cell.
                    if (!NextLine(line_))
                        return malformed("a quoted cell is not closed before the end of the input");
                    // The line reader took the break away; it is put back as '\n'. The lines "ab
                    // and c",d give the cells ab\nc and d.
                    cell += '\n';
                    pos = 0;
                    continue;
                }
                cell.append(line_, pos, quote - pos);
                pos = quote + 1;
                // For "a""b" the first inner quote ends the piece a, the second follows at once,
                // so one quote is added and the cell goes on with b.
                if (pos < line_.size() && line_[pos] == '"') {
                    cell += '"';
                    ++pos;
                    continue;
                }
                break;
            }
            if (pos < line_.size() && line_[pos] != delimiter_)
                return malformed("text follows the closing quote of cell " + std::to_string(used));
        } else {
            std::size_t end = pos;
            while (end < line_.size() && line_[end] != delimiter_) {
                if (line_[end] == '"')
                    return malformed("a quote inside unquoted cell " + std::to_string(used) +
                                     " (a cell holding quotes must be quoted, its quotes doubled)");
                ++end;
            }
            cell.append(line_, pos, end - pos);
            pos = end;
        }
        // Tested before stepping over a separator, so a,b, gives three cells: after the last comma
        // the loop runs again and adds an empty one.
        if (pos >= line_.size()) {
            cells.resize(used);
            return CheckedRecord(cells, error);
        }
        ++pos; // the separator
    }
}
