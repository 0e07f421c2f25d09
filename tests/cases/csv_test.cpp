/*
 * Round-trip and parsing checks for the CSV reader and writer, working on in-memory streams.
 * ReadAll drives a reader from its header to its end and gathers rows, line numbers and errors in
 * a ReadOutcome, which the tests compare with literal expectations. The writer tests send their
 * output back through the same helper, so a disagreement between the two sides about quoting shows
 * up as a changed cell. The header has to be read first, because the separator is asked of the
 * reader only after that.
 */
#include "csv_reader.h"
#include "csv_writer.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Rows = std::vector<std::vector<std::string>>;

// What one pass over a text gave. rows and lines run in parallel, so lines[k] is the line on which
// rows[k] starts; a malformed record adds to errors alone. The delimiter stays 0 when no header
// could be read.
struct ReadOutcome {
    char delimiter = 0;
    Rows rows; // header first
    std::vector<long> lines;
    std::vector<std::string> errors; // "line: error"
};

ReadOutcome ReadAll(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    ReadOutcome outcome;
    std::vector<std::string> cells;
    std::string error;
    // Without a header there is nothing to go on with: the outcome then has one error, no rows and
    // a zero delimiter.
    if (reader.ReadHeader(cells, &error) != CsvReader::Status::Record) {
        outcome.errors.push_back("header: " + error);
        return outcome;
    }
    outcome.delimiter = reader.Delimiter();
    outcome.rows.push_back(cells);
    outcome.lines.push_back(reader.RecordLine());
    for (;;) {
        // The same cells vector is handed in for each record, so a reader that left old texts in
        // it would show them in a shorter row that follows a longer one.
        const CsvReader::Status status = reader.ReadRecord(cells, &error);
        if (status == CsvReader::Status::End)
            break;
        // A malformed record does not end the loop; this relies on the reader having moved past
        // it, else the same error would come back forever.
        if (status == CsvReader::Status::Malformed) {
            outcome.errors.push_back(std::to_string(reader.RecordLine()) + ": " + error);
            continue;
        }
        outcome.rows.push_back(cells);
        outcome.lines.push_back(reader.RecordLine());
    }
    return outcome;
}

TEST(CsvReader, ReadsTheQuotingRulesWithEitherSeparator) {
    struct Case {
        const char* name;
        std::string text;
        char delimiter;
        Rows rows;
        std::vector<long> lines;
    };
    const Case cases[] = {
        {"semicolons with quoted decimal commas",
         "regime;AirTemp;GroundConductivity\n5;\"-5,5\";\"1,8\"\n",
         ';',
         {{"regime", "AirTemp", "GroundConductivity"}, {"5", "-5,5", "1,8"}},
         {1, 2}},
        {"unquoted decimal commas in a semicolon file",
         "regime;ChannelHeight\r\n5;0,555\r\n",
         ';',
         {{"regime", "ChannelHeight"}, {"5", "0,555"}},
         {1, 2}},
        {"commas, a quoted comma and a doubled quote",
         "regime,PipeDiameter,note\n1,\"1,8\",\"say \"\"hi\"\"\"\n",
         ',',
         {{"regime", "PipeDiameter", "note"}, {"1", "1,8", "say \"hi\""}},
         {1, 2}},
        {"a quoted cell across lines keeps the line numbers",
         "regime,note\n3,\"two\nlines\"\n4,x\n",
         ',',
         {{"regime", "note"}, {"3", "two\nlines"}, {"4", "x"}},
         {1, 2, 4}},
        {"empty cells and empty lines",
         "a;b;c\n;;\n\n1;;3\n",
         ';',
         {{"a", "b", "c"}, {"", "", ""}, {"1", "", "3"}},
         {1, 2, 4}},
        {"a byte-order mark before the header and no final line break",
         "\xEF\xBB\xBFregime;AirTemp\n3;20",
         ';',
         {{"regime", "AirTemp"}, {"3", "20"}},
         {1, 2}},
        {"a semicolon inside quotes does not count for the separator",
         "regime,\"a;b;c\"\n1,2\n",
         ',',
         {{"regime", "a;b;c"}, {"1", "2"}},
         {1, 2}},
        {"a separator inside a quoted cell", "a;b\n\"x;y\";\"\"\n", ';', {{"a", "b"}, {"x;y", ""}}, {1, 2}},
        {"rows narrower and wider than the row before keep none of its texts",
         "a;b;c\nlong text;2;3\n\"q\"\n;x\n1;2;3;4\n",
         ';',
         {{"a", "b", "c"}, {"long text", "2", "3"}, {"q"}, {"", "x"}, {"1", "2", "3", "4"}},
         {1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ReadOutcome outcome = ReadAll(c.text);
        EXPECT_TRUE(outcome.errors.empty()) << (outcome.errors.empty() ? "" : outcome.errors.front());
        EXPECT_EQ(outcome.delimiter, c.delimiter);
        EXPECT_EQ(outcome.rows, c.rows);
        EXPECT_EQ(outcome.lines, c.lines);
    }
}

TEST(CsvReader, ReportsMalformedRecordsAndGoesOn) {
    const ReadOutcome outcome = ReadAll("a;b\n"
                                        "\"x\"y;1\n" // text after the closing quote
                                        "ab\"c;2\n"  // a quote in an unquoted cell
                                        "ok;3\n"
                                        "\"open;4\n"); // never closed
    // The errors are indexed below, so a wrong count has to stop the test here.
    ASSERT_EQ(outcome.errors.size(), 3u);
    EXPECT_EQ(outcome.errors[0].rfind("2: text follows the closing quote", 0), 0u) << outcome.errors[0];
    EXPECT_EQ(outcome.errors[1].rfind("3: a quote inside unquoted cell 1", 0), 0u) << outcome.errors[1];
    EXPECT_EQ(outcome.errors[2].rfind("5: a quoted cell is not closed", 0), 0u) << outcome.errors[2];
    // The sound row between the bad ones survives, and nothing of a bad record is kept as a row.
    EXPECT_EQ(outcome.rows, (Rows{{"a", "b"}, {"ok", "3"}}));
}

// No input at all is reported as End, not as a malformed header.
TEST(CsvReader, AnEmptyInputHasNoHeader) {
    std::istringstream in("");
    CsvReader reader(in);
    std::vector<std::string> cells;
    std::string error;
    EXPECT_EQ(reader.ReadHeader(cells, &error), CsvReader::Status::End);
}

TEST(CsvWriter, QuotesWhatNeedsItAndReadsBack) {
    // Which cells need quotes depends on the separator: "1,8" would split in a comma file and
    // "x;y" in a semicolon file, so both separators are tried on the same cells.
    const std::vector<std::string> cells = {"plain", "1,8", "x;y", "say \"hi\"", "two\nlines", " padded", ""};
    for (char delimiter : {',', ';'}) {
        std::ostringstream out;
        // The reader takes its separator from the header, so plain names are written first to give
        // it one to find.
        WriteCsvRecord(out, {"h1", "h2", "h3", "h4", "h5", "h6", "h7"}, delimiter);
        WriteCsvRecord(out, cells, delimiter);
        const ReadOutcome outcome = ReadAll(out.str());
        SCOPED_TRACE(std::string("separator ") + delimiter);
        EXPECT_EQ(outcome.delimiter, delimiter);
        ASSERT_EQ(outcome.rows.size(), 2u);
        EXPECT_EQ(outcome.rows[1], cells);
    }
    // Reading back cannot show needless quotes, so the exact bytes are compared here, with the CR
    // LF that ends a record.
    std::ostringstream out;
    WriteCsvRecord(out, {"1,8", "x"}, ';');
    EXPECT_EQ(out.str(), "1,8;x\r\n") << "a comma needs no quotes between semicolons";
}

// A long cell, as a trail's text is, is looked over eight bytes at a time: a control a spreadsheet would
// choke on is dropped wherever it falls, and the tab is kept wherever it falls.
TEST(CsvWriter, DropsControlsAtAnyOffsetOfALongCell) {
    const std::string text = "1. Теплопроводность изоляции\n   λ = 0,037 + 0,00014·(tm − 25)\n";
    for (const char control : {'\0', '\x01', '\x0B', '\x1F', '\x7F', '\t'}) {
        const bool kept = control == '\t';
        // Offsets count bytes, so some fall between the two bytes of a letter such as λ; the last
        // one, equal to the size, puts the control after the final line break.
        for (std::size_t at = 0; at <= text.size(); ++at) {
            const std::string cell = text.substr(0, at) + control + text.substr(at);
            std::ostringstream out;
            WriteCsvRecord(out, {"h"}, ';');
            // The one-column header holds no separator to detect, but the text has line breaks and
            // so is written quoted, and its commas cannot split it on reading.
            WriteCsvRecord(out, {cell}, ';');
            const ReadOutcome outcome = ReadAll(out.str());
            ASSERT_EQ(outcome.rows.size(), 2u);
            // A cell that begins with a tab is marked as text with an apostrophe.
            const std::string expected = kept ? (at == 0 ? "'" + cell : cell) : text;
            EXPECT_EQ(outcome.rows[1], std::vector<std::string>{expected})
                << "control " << int(control) << " at " << at;
        }
    }
}

// The texts must match digit for digit: 0.1 + 0.2 is a different double from 0.3 and needs 17
// significant digits to show it, while the whole number 146.0 gets no decimal mark.
TEST(CsvWriter, NumbersKeepEveryDigitAndTheChosenDecimalMark) {
    EXPECT_EQ(CsvNumber(88.05478834014436, '.'), "88.05478834014436");
    EXPECT_EQ(CsvNumber(88.05478834014436, ','), "88,05478834014436");
    EXPECT_EQ(CsvNumber(-0.0012195700892228718, ','), "-0,0012195700892228718");
    EXPECT_EQ(CsvNumber(146.0, '.'), "146");
    EXPECT_EQ(CsvNumber(0.1 + 0.2, '.'), "0.30000000000000004");
}

} // namespace
