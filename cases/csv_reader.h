#pragma once

#include "text_lines.h"

#include <istream>
#include <string>
#include <vector>

// A reader of comma- or semicolon-separated values after RFC 4180: a cell in double quotes may hold
// the separator, line breaks and doubled quotes (""), and the header row decides the separator. Reads
// one record at a time, so the input may be of any length.
class CsvReader {
  public:
    enum class Status { Record, End, Malformed };

    explicit CsvReader(std::istream& in);

    /// Reads the header row and picks the separator: a semicolon when the header holds more semicolons
    /// than commas outside quotes (a spreadsheet whose decimal mark is a comma writes semicolons), else
    /// a comma. A byte-order mark before the header is skipped. Status::End for an empty input.
    Status ReadHeader(std::vector<std::string>& cells, std::string* error);

    /// Reads the next record into `cells`. Lines that are entirely empty are skipped. On Status::Malformed
    /// `error` says what is wrong and the reader continues after the offending record.
    Status ReadRecord(std::vector<std::string>& cells, std::string* error);

    /// The input line (from 1) on which the record last read begins.
    long RecordLine() const { return recordLine_; }

    /// The separator picked from the header.
    char Delimiter() const { return delimiter_; }

  private:
    bool NextLine(std::string& line);
    Status ParseRecord(std::vector<std::string>& cells, std::string* error);

    TextLineReader lines_;
    char delimiter_ = ',';
    long lineNumber_ = 0;
    long recordLine_ = 0;
    std::string line_;
};
