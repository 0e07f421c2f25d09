#pragma once

#include <ostream>
#include <string>
#include <vector>

// Writing comma- or semicolon-separated values after RFC 4180.

/// Appends `cells` as one record ending with CRLF; a cell is quoted (its quotes doubled) when it holds
/// the separator, a quote, a line break or leading or trailing blanks.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& cells, char delimiter);

/// Writes `cells` as AppendCsvRecord appends them.
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& cells, char delimiter);

/// `value` in the fewest digits that read back as the same double, with `decimalMark` as the decimal
/// mark and never a digit group separator; independent of the process locale. Non-finite values give
/// an empty text.
std::string CsvNumber(double value, char decimalMark);
