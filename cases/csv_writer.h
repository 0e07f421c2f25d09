#pragma once

#include <ostream>
#include <string>
#include <vector>

// Writing comma- or semicolon-separated values after RFC 4180.

/// `cell` as a spreadsheet may take it without running it: a text that a spreadsheet would read as a
/// formula (beginning with "=", "+", "-", "@", a tab or a CR) gets a leading apostrophe, and control
/// characters other than tab and line breaks are dropped. Numbers ("-5,5", "+1e3") stay as they are.
std::string SpreadsheetText(const std::string& cell);

/// Appends `cell` through SpreadsheetText as one cell of a record, quoted (its quotes doubled) when it
/// holds the separator, a quote, a line break or leading or trailing blanks; the separator before it
/// is the caller's.
void AppendCsvCell(std::string& record, const std::string& cell, char delimiter);

/// Appends `cells`, each through SpreadsheetText, as one record ending with CRLF; a cell is quoted (its
/// quotes doubled) when it holds the separator, a quote, a line break or leading or trailing blanks.
void AppendCsvRecord(std::string& out, const std::vector<std::string>& cells, char delimiter);

/// Writes `cells` as AppendCsvRecord appends them.
void WriteCsvRecord(std::ostream& out, const std::vector<std::string>& cells, char delimiter);

/// Appends `value` in the fewest digits that read back as the same double, with `decimalMark` as the
/// decimal mark and never a digit group separator; independent of the process locale. Non-finite values
/// give an empty text. A number is a cell as it is: it needs no quotes and no cleaning.
void AppendCsvNumber(std::string& record, double value, char decimalMark);

/// The text AppendCsvNumber appends.
std::string CsvNumber(double value, char decimalMark);
