/*
 * Feeds small inputs, written out in the tests, to the JSON Lines and CSV batch runners and
 * compares the counts, answers and messages that come back with expected ones. The helpers put a
 * text into a string stream, run the batch and collect its two output streams into a plain struct;
 * CSV answers are read back into cells by the same CsvReader that the program provides. A refused
 * calculation counts as an answered case, while a line that cannot be read goes to the diagnostics
 * with its line number. Later tests vary the number of jobs and require identical output, and the
 * last ones drive the line reader and the chunked thread runner directly, with failing reads,
 * failing writes and thrown calculations.
 */
#include "batch.h"
#include "batch_threads.h"
#include "csv_reader.h"
#include "json_repeated_keys.h"
#include "text_lines.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include <gtest/gtest.h>

#include <atomic>
#include <ios>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <streambuf>
#include <string>
#include <thread>
#include <vector>

namespace {

// What one run left behind. The answers are filled by RunJsonLines alone; after RunCsv they stay
// empty, and a test takes the cells from the output through CsvRows instead.
struct BatchRun {
    BatchSummary summary;
    std::vector<nlohmann::json> answers;
    std::vector<std::string> diagnostics;
    std::string output;
};

// Splits at LF only, so a CR before it would stay at the end of the line, and a message with a
// line break inside would come out as two entries. A break at the very end adds no empty entry,
// and an empty text gives an empty vector, which is why a test may compare the number of entries
// with the number of messages.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Runs with the default number of jobs, since none is passed. Each line of the output has to be a
// whole JSON document: json::parse throws on anything else, a blank line included, and the test
// then fails here before it compares a figure.
BatchRun RunJsonLines(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream diagnostics;
    BatchRun run;
    run.summary = RunJsonLinesBatch(in, out, diagnostics, "cases.jsonl");
    run.output = out.str();
    for (const std::string& line : Lines(run.output))
        run.answers.push_back(nlohmann::json::parse(line));
    run.diagnostics = Lines(diagnostics.str());
    return run;
}

const std::string Line3_88_1 =
    R"case({"regime": 3, "fields": {"SurfaceTemp": "45", "PipeDiameter": "108"}, "flags": {"MetalCover": 1}})case";

TEST(JsonLinesBatch, AnswersEveryCaseInOrderAndNamesTheLinesItCannotRead) {
    const std::string input =
        Line3_88_1 +
        "\n"                                                        // 1
        "{\"regime\": 3, \"fields\": {\"Foo\": \"1\"}}\n"           // 2
        "\n"                                                        // 3, skipped
        "{\"regime\": 3, \"fields\": {\"SurfaceTemp\": \"400\"}}\n" // 4, refused: an answer
        "{\"regime\": 3, \"fields\": {\"AirTemp\": \"20\"\n"        // 5
        "{\"regime\": 6}\n"                                         // 6
        "{\"regime\": \"3\"}\n"                                     // 7
        "{\"regime\": 4, \"fields\": {\"CoolantTemp\": \"5\"}}\n"   // 8
        "{\"regime\": 4, \"flags\": {\"Indoor\": 1}}\n"             // 9
        "{\"regime\": 1, \"flags\": {\"LongService\": 2}}\n"        // 10
        "{\"fields\": {}}\n"                                        // 11
        "{\"regime\": 3, \"field\": {}}\n"                          // 12
        "[3]\n"                                                     // 13
        "{\"regime\": 3, \"fields\": {\"SurfaceTemp\": 45}, \"flags\": {\"MetalCover\": true}}\r\n" // 14
        "{\"regime\": 2, \"flags\": {\"Indoor\": 0}}\n"                                             // 15
        "{\"regime\": 1, \"fields\": {\"AirTemp\": \"45 C\"}}\n";                                   // 16
    const BatchRun run = RunJsonLines(input);

    EXPECT_EQ(run.summary.cases, 3);
    EXPECT_EQ(run.summary.unreadable, 12);
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[0]["line"], 1);
    EXPECT_EQ(run.answers[0]["result_line"], "Толщина тепловой изоляции = 88,1 мм");
    EXPECT_EQ(run.answers[0]["fields"]["PipeDiameter"], "108");
    // A calculation that refuses its input is still a case: it gets an answer with a thickness of
    // 0,0 and the reason among its messages, and nothing goes to the diagnostics.
    EXPECT_EQ(run.answers[1]["line"], 4);
    EXPECT_EQ(run.answers[1]["result_line"], "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_EQ(run.answers[1]["messages"],
              nlohmann::json::parse(R"(["При заданном перепаде температур\n изоляция не нужна"])"));
    EXPECT_EQ(run.answers[2]["line"], 14);
    EXPECT_EQ(run.answers[2]["result_line"], "Толщина тепловой изоляции = 88,1 мм")
        << "a JSON number and true";

    const std::vector<std::string> expected = {
        "cases.jsonl, line 2: unknown field \"Foo\"",
        "cases.jsonl, line 5: malformed JSON: ",
        "cases.jsonl, line 6: regime 6 is out of range (regimes are 1 to 5)",
        "cases.jsonl, line 7: \"regime\" must be a whole number from 1 to 5",
        "cases.jsonl, line 8: field \"CoolantTemp\" is not shown by regime 4",
        "cases.jsonl, line 9: regime 4 has no location toggle (flag \"Indoor\")",
        "cases.jsonl, line 10: flag \"LongService\" must be 0 or 1",
        "cases.jsonl, line 11: the case has no \"regime\"",
        "cases.jsonl, line 12: unknown key \"field\" (a case has \"regime\", \"fields\", \"flags\", "
        "\"check_thickness_mm\", \"trail\", \"name\", \"length_m\", \"norm\", \"region\", \"supports\", "
        "\"wind_m_s\", \"object\", \"author\" and \"date\")",
        "cases.jsonl, line 13: a case must be a JSON object",
        "cases.jsonl, line 15: regime 2 always works indoors; its location cannot be set to outdoors",
        "cases.jsonl, line 16: field \"AirTemp\": \"45 C\" is not a number",
    };
    // This must stop the test when the counts differ: the loop indexes the diagnostics by the
    // expected list and would run past the end of a shorter one. The output is shown on failure
    // because a missing message often means that the line was answered instead.
    ASSERT_EQ(run.diagnostics.size(), expected.size()) << run.output;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(run.diagnostics[i].rfind(expected[i], 0), 0u) << run.diagnostics[i];
}

TEST(JsonLinesBatch, ARunsNameAndLengthComeBackInItsAnswerAndABadLengthIsNamed) {
    const std::string input = R"({"name": "Т1, участок 3", "length_m": 12.5, "regime": 1})"
                              "\n" // 1
                              R"({"regime": 1, "length_m": 0.01})"
                              "\n" // 2
                              R"({"regime": 1})"
                              "\n" // 3
                              R"({"regime": 1, "length_m": 0})"
                              "\n" // 4
                              R"({"regime": 1, "length_m": -3})"
                              "\n" // 5
                              R"({"regime": 1, "length_m": "12"})"
                              "\n" // 6
                              R"({"regime": 1, "name": 7})"
                              "\n"; // 7
    const BatchRun run = RunJsonLines(input);
    ASSERT_EQ(run.answers.size(), 3u);
    // The raw text is compared because the order of the keys matters here: nlohmann::json keeps an
    // object's keys sorted, so the parsed answer could not show that line, name and length come
    // before the regime.
    EXPECT_EQ(run.output.rfind(R"({"line":1,"name":"Т1, участок 3","length_m":12.5,"regime":1,)", 0), 0u);
    EXPECT_EQ(run.answers[1]["length_m"], 0.01);
    EXPECT_FALSE(run.answers[1].contains("name"));
    EXPECT_FALSE(run.answers[2].contains("length_m"));
    EXPECT_EQ(run.answers[0]["thickness_mm"], run.answers[2]["thickness_mm"]);
    const std::vector<std::string> expected = {
        "cases.jsonl, line 4: \"length_m\" must be a number of metres from 0.01",
        "cases.jsonl, line 5: \"length_m\" must be a number of metres from 0.01",
        "cases.jsonl, line 6: \"length_m\" must be a number of metres from 0.01",
        "cases.jsonl, line 7: \"name\" must be a text",
    };
    ASSERT_EQ(run.diagnostics.size(), expected.size()) << run.output;
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(run.diagnostics[i].rfind(expected[i], 0), 0u) << run.diagnostics[i];
}

// A key is repeated only within one object: the same key in another object, nested or side by side,
// is no repeat.
TEST(JsonLinesBatch, AKeyGivenTwiceInOneObjectIsNamed) {
    // An empty second text means that no key is repeated. Where two objects repeat a key, the
    // repeat met first in the text is named: in the case with x, y and z, the second z is read
    // before the second x, so the answer is z although x belongs to the outer object.
    const struct {
        const char* text;
        const char* repeated;
    } cases[] = {
        {R"({"a":1,"b":2})", ""},
        {R"({"a":{"a":1},"b":[{"c":1},{"c":2}]})", ""},
        {R"({"a":{"b":1},"b":2})", ""},
        {R"({"a":1,"b":2,"a":3})", "a"},
        {R"({"a":{"b":1,"b":1}})", "b"},
        {R"([{"c":1,"d":{},"c":2}])", "c"},
        {R"({"x":1,"y":{"z":1,"z":2},"x":2})", "z"},
        // Keys are compared as they read, however they are written; a text that looks like keys is none.
        {R"({"a":1,"\u0061":2})", "a"},
        {R"({"a\"b":1, "a\"b" : 2})", "a\"b"},
        {R"({"a\"b":1,"a":2})", ""},
        {R"({"v":"{\"a\":1,\"a\":2}","a":1,"w":["a"]})", ""},
        {"{\"a\"\t:\r\n1,\n\"a\" :2}", "a"},
    };
    for (const auto& c : cases) {
        // Starts with a leftover value so that a call which finds no repeat has to clear it; a
        // function that wrote only on success would leave "stale" and fail the cases with an empty
        // expectation.
        std::string repeated = "stale";
        ParseJsonNamingRepeatedKey(c.text, repeated);
        EXPECT_EQ(repeated, c.repeated) << c.text;
    }
    // An object of many keys, with objects of its own in between, names its repeat as a small one does.
    std::string wide = "{";
    // Builds k0 to k199, each holding an object whose single key has the same name as the key
    // outside it. Those inner keys are no repeats, so k7 added at the end is a repeat of the outer
    // k7, while k200 is new and must give an empty name.
    for (int key = 0; key < 200; ++key)
        wide += "\"k" + std::to_string(key) + "\":{\"k" + std::to_string(key) + "\":[]},";
    std::string repeated;
    ParseJsonNamingRepeatedKey(wide + "\"k7\":1}", repeated);
    EXPECT_EQ(repeated, "k7");
    ParseJsonNamingRepeatedKey(wide + "\"k200\":1}", repeated);
    EXPECT_EQ(repeated, "");
}

TEST(JsonLinesBatch, AFileAsAWindowsEditorSavesItIsRead) {
    // The three bytes of the UTF-8 byte order mark. Such a mark belongs to the encoding and not to
    // the first line's text, so a line that holds it alone counts as blank.
    const std::string bom = "\xEF\xBB\xBF";
    const struct {
        const char* name;
        std::string input;
        long firstLine;
    } cases[] = {
        {"mark before the first case", bom + "{\"regime\": 1}\r\n\r\n{\"regime\": 1}\r\n", 1},
        {"mark before a blank first line", bom + "\r\n{\"regime\": 1}\r\n{\"regime\": 1}\r\n", 2},
        {"mark alone on the first line", bom + "\n{\"regime\": 1}\n{\"regime\": 1}", 2},
        {"CR alone, as old Macs break lines", "\r{\"regime\": 1}\r\r{\"regime\": 1}\r", 2},
        {"CR alone and CR LF mixed", "{\"regime\": 1}\r{\"regime\": 1}\r\n", 1},
    };
    for (const auto& c : cases) {
        const BatchRun run = RunJsonLines(c.input);
        EXPECT_EQ(run.summary.unreadable, 0) << c.name;
        // The part after << runs only when the check fails, and then there is at least one
        // diagnostic, so front() has something to return.
        EXPECT_TRUE(run.diagnostics.empty()) << c.name << ": " << run.diagnostics.front();
        ASSERT_EQ(run.answers.size(), 2u) << c.name;
        EXPECT_EQ(run.answers[0]["line"], c.firstLine) << c.name;
        EXPECT_EQ(run.answers[1]["result_line"], "Толщина тепловой изоляции = 83,5 мм") << c.name;
    }
}

// With no lines there is nothing to complain of. CSV differs: the same empty input lacks a header
// there and counts as one unreadable line, as a test further down requires.
TEST(JsonLinesBatch, AnEmptyInputIsAnEmptyBatch) {
    const BatchRun run = RunJsonLines("");
    EXPECT_EQ(run.summary.cases, 0);
    EXPECT_EQ(run.summary.unreadable, 0);
    EXPECT_EQ(run.output, "");
}

// The CSV twin of RunJsonLines. It does not parse the output, so a test that needs cells passes
// the output to CsvRows and one that needs exact bytes looks at the output itself.
BatchRun RunCsv(const std::string& input) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream diagnostics;
    BatchRun run;
    run.summary = RunCsvBatch(in, out, diagnostics, "cases.csv");
    run.output = out.str();
    run.diagnostics = Lines(diagnostics.str());
    return run;
}

// Reads a CSV text with the program's own reader, the header as the first row. It stops at the
// first status other than Record and drops the error text, so a malformed row shows only as too
// few rows. That is why the callers assert the number of rows before they index them; without a
// readable header the result is empty.
std::vector<std::vector<std::string>> CsvRows(const std::string& text) {
    std::istringstream in(text);
    CsvReader reader(in);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> cells;
    std::string error;
    if (reader.ReadHeader(cells, &error) != CsvReader::Status::Record)
        return rows;
    rows.push_back(cells);
    while (reader.ReadRecord(cells, &error) == CsvReader::Status::Record)
        rows.push_back(cells);
    return rows;
}

// A line ends at LF, CR LF or a CR alone, also inside a quoted cell.
TEST(CsvBatch, LinesBrokenByACrAloneAreRows) {
    // The CR inside the quotes comes back as LF and the row goes on; the CR pair after it ends the
    // row and then a blank line, which gives no row. The last row has no break at its end and is
    // still read.
    EXPECT_EQ(CsvRows("a;b\r1;\"x\ry\"\r\r3;4"),
              (std::vector<std::vector<std::string>>{{"a", "b"}, {"1", "x\ny"}, {"3", "4"}}));
    const BatchRun run = RunCsv("regime;SurfaceTemp\r3;45\r3;40\r");
    EXPECT_EQ(run.summary.cases, 2);
    EXPECT_EQ(run.summary.unreadable, 0);
    // Skips the header and looks at the start of the first answer: the two cells of the input row
    // come first, unchanged, and then the line number 2.
    EXPECT_EQ(run.output.substr(run.output.find('\n') + 1).rfind("3;45;2;", 0), 0u) << run.output;
}

TEST(CsvBatch, ReadsASpreadsheetsSemicolonsAndQuotedDecimalCommas) {
    const BatchRun run = RunCsv("regime;AirTemp;PipeDiameter;CoolantTemp;SurfaceTemp;MetalCover;Indoor\r\n"
                                "3;20;\"108\";\"350,0\";\"45,0\";1;\r\n"
                                "3;;57;150;40;;1\r\n"
                                "3;30;;10;20;0;0\r\n");
    EXPECT_EQ(run.summary.cases, 3);
    EXPECT_EQ(run.summary.unreadable, 0);
    EXPECT_TRUE(run.diagnostics.empty());
    // The seven input columns are carried to the front of each row, so the answer starts at index
    // 7 with the line, 8 is the result line, 9 the thickness and 13 the messages.
    const auto rows = CsvRows(run.output);
    ASSERT_EQ(rows.size(), 4u) << run.output;
    EXPECT_EQ(rows[0], (std::vector<std::string>{"regime",
                                                 "AirTemp",
                                                 "PipeDiameter",
                                                 "CoolantTemp",
                                                 "SurfaceTemp",
                                                 "MetalCover",
                                                 "Indoor",
                                                 "line",
                                                 "result_line",
                                                 "thickness_mm",
                                                 "norm_heat_flux",
                                                 "supply_heat_loss",
                                                 "return_heat_loss",
                                                 "messages",
                                                 "cylinder_inner_diameter_mm",
                                                 "cylinder_thickness_mm",
                                                 "cylinder_sufficient",
                                                 "cylinder_volume_m3_per_m",
                                                 "cylinder_cover_m2_per_m",
                                                 "cylinder_heat_flux",
                                                 "cylinder_surface_temp",
                                                 "cylinder_dew_point",
                                                 "cylinder_standstill_hours",
                                                 "cylinder_supply_heat_loss",
                                                 "cylinder_return_heat_loss",
                                                 "cylinder_channel_temp",
                                                 "cylinder_message",
                                                 "norm",
                                                 "sp61_table",
                                                 "sp61_dn",
                                                 "sp61_table_heat_flux",
                                                 "sp61_regional_factor",
                                                 "sp61_norm_heat_flux",
                                                 "sp61_support_factor",
                                                 "sp61_outer_alpha",
                                                 "sp61_conductivity",
                                                 "sp61_layer_mean_temp",
                                                 "sp61_surface_temp_thickness_mm",
                                                 "sp61_norm_heat_flux_thickness_mm",
                                                 "sp61_governed_by"}));
    // Seventeen cells cover the seven carried ones and the answer up to cylinder_sufficient. The
    // input writes decimal commas, so the thickness is written with one as well, and 350,0 comes
    // back as it was typed. The cylinder of 80 mm is less than the 88,05 mm needed, hence the 0 in
    // the last cell.
    const std::vector<std::string> first(rows[1].begin(), rows[1].begin() + 17);
    EXPECT_EQ(first, (std::vector<std::string>{"3", "20", "108", "350,0", "45,0", "1", "", "2",
                                               "Толщина тепловой изоляции = 88,1 мм", "88,05478834014436", "",
                                               "", "", "", "108", "80", "0"}));
    EXPECT_EQ(rows[2][8], "Толщина тепловой изоляции = 18,4 мм");
    EXPECT_EQ(rows[3][8], "Толщина тепловой изоляции = 0,0 мм");
    // A refused row keeps its place with a thickness of 0. Its message has a line break inside, so
    // the cell must be quoted in the output for the reader to give it back as one cell.
    EXPECT_EQ(rows[3][9], "0");
    EXPECT_EQ(rows[3][13], "Температура на поверхности ниже температуры среды\n Расчет невозможен");
    // Compared as raw bytes because CsvRows hides what separates the cells and what ends a row;
    // this pins the semicolons and the CR LF.
    EXPECT_EQ(
        run.output.substr(0, run.output.find('\n') + 1),
        "regime;AirTemp;PipeDiameter;CoolantTemp;SurfaceTemp;MetalCover;Indoor;line;result_line;thickness_mm;"
        "norm_heat_flux;supply_heat_loss;return_heat_loss;messages;cylinder_inner_diameter_mm;cylinder_"
        "thickness_mm;"
        "cylinder_sufficient;cylinder_volume_m3_per_m;cylinder_cover_m2_per_m;cylinder_heat_flux;"
        "cylinder_surface_temp;cylinder_dew_point;cylinder_standstill_hours;cylinder_supply_heat_loss;"
        "cylinder_return_heat_loss;cylinder_channel_temp;cylinder_message;norm;sp61_table;sp61_dn;sp61_table_"
        "heat_flux;sp61_regional_factor;"
        "sp61_norm_heat_flux;sp61_support_factor;sp61_outer_alpha;sp61_conductivity;sp61_layer_mean_"
        "temp;sp61_surface_temp_thickness_mm;sp61_norm_heat_flux_thickness_mm;sp61_governed_by\r\n");
}

// Regime 3 under SP 61 in a spreadsheet: the hours flag and the norm's keys it asks for, both thicknesses
// and which governs; where the norm does not apply, the surface alone with its message.
TEST(CsvBatch, Regime3UnderSp61GivesBothThicknessesAndWhatGoverns) {
    const BatchRun run =
        RunCsv("regime;norm;LongService;supports;region;PipeDiameter;CoolantTemp;AirTemp;SurfaceTemp\n"
               "3;sp61;1;movable;europe;219;250;20;45\n"
               "3;sp61;0;hangers;ural;57;650;20;45\n");
    EXPECT_EQ(run.summary.cases, 2);
    EXPECT_EQ(run.summary.unreadable, 0);
    const auto rows = CsvRows(run.output);
    ASSERT_EQ(rows.size(), 3u) << run.output;
    // Finds a cell by its column name, so the checks do not depend on the order of the columns. A
    // missing column gives a text that matches none of the expected values; returning an empty
    // text would let the checks for empty cells pass by mistake. The row must exist, which the
    // assertion before it ensures.
    const auto cell = [&](std::size_t row, const std::string& column) {
        const auto at = std::find(rows[0].begin(), rows[0].end(), column);
        return at == rows[0].end() ? std::string("(no column)") : rows[row][at - rows[0].begin()];
    };
    EXPECT_EQ(cell(1, "result_line"), "Толщина тепловой изоляции = 119,9 мм");
    EXPECT_EQ(cell(1, "sp61_table"), "2");
    EXPECT_EQ(cell(1, "sp61_governed_by"), "norm_heat_flux");
    // Six characters of a figure such as 119,9 reach its second decimal. Both columns must agree
    // that far, since the norm's thickness is the larger of the two here (119,9 against 16,5) and
    // becomes the result.
    EXPECT_EQ(cell(1, "sp61_norm_heat_flux_thickness_mm").substr(0, 6), cell(1, "thickness_mm").substr(0, 6));
    EXPECT_EQ(cell(1, "sp61_surface_temp_thickness_mm").substr(0, 4), "16,5");
    EXPECT_EQ(cell(1, "messages"), "");
    EXPECT_EQ(cell(2, "result_line"), "Толщина тепловой изоляции = 57,4 мм");
    EXPECT_EQ(cell(2, "sp61_table"), "");
    EXPECT_EQ(cell(2, "sp61_norm_heat_flux_thickness_mm"), "");
    EXPECT_EQ(cell(2, "sp61_governed_by"), "surface_temp");
    EXPECT_EQ(cell(2, "messages").rfind("Норма плотности теплового потока не применяется:\n таблица 3", 0),
              0u);
}

TEST(CsvBatch, ReadsCommasWithQuotedDecimalCommasAndWritesPoints) {
    const BatchRun run = RunCsv("regime,SurfaceTemp,CoolantTemp,MetalCover\n"
                                "3,\"45,0\",\"350,0\",1\n"
                                "1,,,\n");
    EXPECT_EQ(run.summary.cases, 2);
    const auto rows = CsvRows(run.output);
    // Four input columns are carried here, so the line is at index 4, the result line at 5, the
    // thickness at 6 and the norm heat flux at 7. The carried cell keeps its comma as typed, but
    // the program's own figures take the point, because the cells are separated by commas.
    ASSERT_EQ(rows.size(), 3u) << run.output;
    EXPECT_EQ(rows[1][1], "45,0");
    EXPECT_EQ(rows[1][5], "Толщина тепловой изоляции = 88,1 мм");
    EXPECT_EQ(rows[1][6], "88.05478834014436");
    // A row with nothing but its regime leaves the other fields at their starting values and gives
    // 83,5 mm, the figure a bare {"regime": 1} gives in JSON Lines.
    EXPECT_EQ(rows[2][5], "Толщина тепловой изоляции = 83,5 мм");
    EXPECT_EQ(rows[2][7], "146") << "regime 1 gives its norm";
}

TEST(CsvBatch, RowsOfSeparatorsOnlyAreSkippedLikeBlankLines) {
    const BatchRun run = RunCsv("regime;SurfaceTemp;MetalCover\r\n"
                                ";;\r\n"
                                "3;45;1\r\n"
                                ";;\r\n");
    EXPECT_EQ(run.summary.cases, 1);
    EXPECT_EQ(run.summary.unreadable, 0);
    EXPECT_TRUE(run.diagnostics.empty());
    const auto rows = CsvRows(run.output);
    ASSERT_EQ(rows.size(), 2u) << run.output;
    EXPECT_EQ(rows[1][3], "3") << "the answer names its own line";
    EXPECT_EQ(rows[1][4], "Толщина тепловой изоляции = 88,1 мм");
}

TEST(CsvBatch, NamesTheRowsItCannotReadAndCalculatesTheOthers) {
    const BatchRun run = RunCsv("regime;SurfaceTemp;GroundTemp;LongService;note\n"
                                "3;45;;;first\n"              // 2
                                "3;45\n"                      // 3
                                "7;45;;;\n"                   // 4
                                "three;45;;;\n"               // 5
                                ";45;;;\n"                    // 6
                                "3;45;5;;\n"                  // 7
                                "3;45;;1;\n"                  // 8
                                "5;;;x;\n"                    // 9
                                "3;\"45\"x;;;\n"              // 10
                                "3;\"40\";;;\"two\nlines\"\n" // 11 and 12
                                "3;50;;;last\n");             // 13
    EXPECT_EQ(run.summary.cases, 3);
    EXPECT_EQ(run.summary.unreadable, 9);
    const std::vector<std::string> expected = {
        "cases.csv, line 1: unknown column \"note\" (not a field or flag name); its cells are carried to the "
        "output unread",
        "cases.csv, line 3: the row has 2 cells where the header has 5",
        "cases.csv, line 4: regime 7 is out of range (regimes are 1 to 5)",
        "cases.csv, line 5: regime \"three\" is not a whole number from 1 to 5",
        "cases.csv, line 6: the row has no regime",
        "cases.csv, line 7: field \"GroundTemp\" is not shown by regime 3",
        "cases.csv, line 8: regime 3 has the hours-of-service toggle under the norm sp61 only (flag "
        "\"LongService\")",
        "cases.csv, line 9: flag \"LongService\" must be 0 or 1, not \"x\"",
        "cases.csv, line 10: malformed CSV: text follows the closing quote of cell 2",
    };
    EXPECT_EQ(run.diagnostics, expected);
    const auto rows = CsvRows(run.output);
    ASSERT_EQ(rows.size(), 4u) << run.output;
    EXPECT_EQ(rows[1][4], "first");
    EXPECT_EQ(rows[1][5], "2");
    EXPECT_EQ(rows[2][4], "two\nlines");
    EXPECT_EQ(rows[2][5], "11");
    EXPECT_EQ(rows[3][5], "13");
}

TEST(CsvBatch, AHeaderWithoutRegimeOrWithATwiceNamedColumnReadsNothing) {
    // A header without a regime, one with a repeated column, and no header at all. Each counts
    // once as unreadable, whatever rows follow, and not even a header is written to the output.
    for (const char* input : {"AirTemp;SurfaceTemp\n20;45\n", "regime;AirTemp;AirTemp\n3;20;25\n", ""}) {
        const BatchRun run = RunCsv(input);
        EXPECT_EQ(run.summary.cases, 0) << input;
        EXPECT_EQ(run.summary.unreadable, 1) << input;
        EXPECT_EQ(run.output, "") << input;
        ASSERT_EQ(run.diagnostics.size(), 1u) << input;
        EXPECT_EQ(run.diagnostics[0].rfind("cases.csv, line 1: ", 0), 0u) << run.diagnostics[0];
    }
}

// Whatever the JSON reader throws for a line (a number beyond the range of a double among them) makes
// that line a named bad line; the lines after it are still answered.
TEST(JsonLinesBatch, ALineTheReaderThrowsOnIsNamedAndTheBatchGoesOn) {
    // Both numbers are beyond the largest double, about 1.8e308. The library throws while it
    // parses, before the regime or the field could be checked, so the messages speak of malformed
    // JSON and not of the range of regimes.
    const BatchRun run = RunJsonLines("{\"regime\":61e308}\n"
                                      "{\"regime\":1,\"fields\":{\"AirTemp\":-1e999}}\n"
                                      "{\"regime\":1}\n");
    EXPECT_EQ(run.summary.unreadable, 2);
    EXPECT_EQ(run.summary.cases, 1);
    ASSERT_EQ(run.answers.size(), 1u);
    EXPECT_EQ(run.answers[0]["line"], 3);
    const std::vector<std::string> expected = {
        "cases.jsonl, line 1: malformed JSON: number overflow parsing '61e308'",
        "cases.jsonl, line 2: malformed JSON: number overflow parsing '-1e999'",
    };
    EXPECT_EQ(run.diagnostics, expected);
}

// A NUL byte ends no text: the line or row that holds one is named, not cut short and calculated.
TEST(Batches, ALineWithANulByteIsNamedAndTheBatchGoesOn) {
    using namespace std::string_literals;
    // The s suffix makes a std::string of the literal's full length; without it the text would end
    // at the first NUL and the rest of the input would be lost. What follows \0 must not be an
    // octal digit, or the compiler would read it as part of the escape.
    const struct {
        const char* name;
        bool csv;
        std::string input;
        std::string message;
    } cases[] = {
        {"JSON after the object", false, "{\"regime\":1}\0 anything here is ignored\n{\"regime\":1}\n"s,
         "cases.jsonl, line 1: a NUL byte at column 13 (a case is a line of text)"},
        {"JSON inside a field text", false,
         "{\"regime\":1,\"fields\":{\"AirTemp\":\"5\0\"}}\n{\"regime\":1}\n"s,
         "cases.jsonl, line 1: a NUL byte at column 35 (a case is a line of text)"},
        {"CSV field cell", true, "regime,AirTemp\n1,5\0 anything\n1,\n"s,
         "cases.csv, line 2: malformed CSV: a NUL byte in cell 2 (a row is text)"},
        {"CSV quoted cell of two lines", true, "regime,AirTemp\n1,\"5\n\0\"\n1,\n"s,
         "cases.csv, line 2: malformed CSV: a NUL byte in cell 2 (a row is text)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const BatchRun run = c.csv ? RunCsv(c.input) : RunJsonLines(c.input);
        EXPECT_EQ(run.summary.unreadable, 1);
        EXPECT_EQ(run.summary.cases, 1) << "the case after it is still calculated";
        EXPECT_EQ(run.diagnostics, std::vector<std::string>{c.message});
    }
}

// A line of a megabyte (a binary file given by mistake, a string whose quote was lost) is named in a
// message of a line, not copied to the standard error.
TEST(Batches, AnUnreadableHugeLineIsNamedInAShortMessage) {
    const std::string huge(1'000'000, 'x');
    const struct {
        const char* name;
        bool csv;
        std::string input;
        // How many cases must still be calculated. An unknown column is only reported, so both
        // rows after it count; a column named twice refuses the whole header, so none does,
        // although the first message is still the one about the unknown name.
        long cases;
        std::string start; // the first message begins so
    } cases[] = {
        {"JSON string without its quote", false,
         "{\"regime\": 1, \"fields\": {\"AirTemp\": \"" + huge + "\n{\"regime\": 1}\n", 1,
         "cases.jsonl, line 1: malformed JSON: "},
        {"JSON key", false, "{\"regime\": 1, \"" + huge + "\": 1}\n{\"regime\": 1}\n", 1,
         "cases.jsonl, line 1: unknown key \"xxx"},
        {"JSON field name", false,
         "{\"regime\": 1, \"fields\": {\"" + huge + "\": \"1\"}}\n{\"regime\": 1}\n", 1,
         "cases.jsonl, line 1: unknown field \"xxx"},
        {"JSON field name with a number", false,
         "{\"regime\": 1, \"fields\": {\"" + huge + "\": []}}\n{\"regime\": 1}\n", 1,
         "cases.jsonl, line 1: field \"xxx"},
        {"JSON flag name", false, "{\"regime\": 1, \"flags\": {\"" + huge + "\": 1}}\n{\"regime\": 1}\n", 1,
         "cases.jsonl, line 1: unknown flag \"xxx"},
        {"CSV regime cell", true, "regime\n" + huge + "\n1\n", 1, "cases.csv, line 2: regime \"xxx"},
        {"CSV flag cell", true, "regime,Indoor\n1," + huge + "\n1,\n", 1,
         "cases.csv, line 2: flag \"Indoor\" must be 0 or 1, not \"xxx"},
        {"CSV column", true, "regime," + huge + "\n1,\n1,\n", 2, "cases.csv, line 1: unknown column \"xxx"},
        {"CSV column twice", true, "regime," + huge + "," + huge + "\n1,,\n", 0,
         "cases.csv, line 1: unknown column \"xxx"},
    };
    for (const auto& c : cases) {
        const BatchRun run = c.csv ? RunCsv(c.input) : RunJsonLines(c.input);
        EXPECT_EQ(run.summary.cases, c.cases) << c.name;
        ASSERT_FALSE(run.diagnostics.empty()) << c.name;
        EXPECT_EQ(run.diagnostics[0].rfind(c.start, 0), 0u)
            << c.name << ": " << run.diagnostics[0].substr(0, 200);
        // Looks at each message and not just the first, because one input may give several: a huge
        // column named twice is reported as unknown first. The limit of 300 is in bytes and covers
        // the file name, the line number and the shortened text together.
        for (const std::string& message : run.diagnostics)
            EXPECT_LT(message.size(), 300u) << c.name << ": " << message.substr(0, 200);
    }
}

} // namespace

namespace {

// A check thickness per case: a bad one is a named bad line, and the other cases keep their answers.
TEST(JsonLinesBatch, ChecksTheThicknessACaseAsksFor) {
    const BatchRun run =
        RunJsonLines(R"({"regime": 3, "fields": {"SurfaceTemp": "45"}, "check_thickness_mm": 70})"
                     "\n"
                     R"({"regime": 3, "check_thickness_mm": -1})"
                     "\n"
                     R"({"regime": 3, "fields": {"SurfaceTemp": "45"}, "check_thickness_mm": "50,5"})"
                     "\n"
                     R"({"regime": 3, "check_thickness_mm": true})"
                     "\n"
                     R"({"regime": 3, "check_thickness_mm": 40})"
                     "\n");
    EXPECT_EQ(run.summary.cases, 3);
    EXPECT_EQ(run.summary.unreadable, 2);
    EXPECT_EQ(run.diagnostics,
              (std::vector<std::string>{
                  "cases.jsonl, line 2: check thickness -1 mm is negative",
                  "cases.jsonl, line 4: \"check_thickness_mm\" must be a number of millimetres",
              }));
    ASSERT_EQ(run.answers.size(), 3u);
    EXPECT_EQ(run.answers[0]["check"]["thickness_mm"], 70.0);
    EXPECT_EQ(run.answers[0]["check"]["sufficient"], true);
    EXPECT_EQ(run.answers[1]["check"]["thickness_mm"], 50.5);
    EXPECT_EQ(run.answers[1]["check"]["sufficient"], false);
    EXPECT_TRUE(run.answers[2]["check"].is_null()) << "the surface at the air's temperature is refused";
    EXPECT_EQ(run.answers[0]["cylinder"]["thickness_mm"], 60.0);
}

TEST(CsvBatch, GivesTheCylinderAndTheAskedCheckInColumns) {
    const BatchRun run = RunCsv("regime;SurfaceTemp;PipeDiameter;check_thickness_mm\r\n"
                                "3;45;108;70\r\n"
                                "3;45;325;\r\n"
                                "3;45;108;-2\r\n"
                                "4;;;40\r\n");
    EXPECT_EQ(run.summary.cases, 3);
    EXPECT_EQ(run.diagnostics,
              (std::vector<std::string>{"cases.csv, line 4: check thickness -2 mm is negative"}));
    const auto rows = CsvRows(run.output);
    ASSERT_EQ(rows.size(), 4u) << run.output;
    // The cylinder and the check share these figures, and the expected header is built from the
    // one list with two prefixes.
    const std::vector<std::string> layer = {"thickness_mm",     "sufficient",       "volume_m3_per_m",
                                            "cover_m2_per_m",   "heat_flux",        "surface_temp",
                                            "dew_point",        "standstill_hours", "supply_heat_loss",
                                            "return_heat_loss", "channel_temp"};
    std::vector<std::string> header = {"regime",
                                       "SurfaceTemp",
                                       "PipeDiameter",
                                       "check_thickness_mm",
                                       "line",
                                       "result_line",
                                       "thickness_mm",
                                       "norm_heat_flux",
                                       "supply_heat_loss",
                                       "return_heat_loss",
                                       "messages",
                                       "cylinder_inner_diameter_mm"};
    for (const auto& name : layer)
        header.push_back("cylinder_" + name);
    header.push_back("cylinder_message");
    // Starts at 1 to leave out the thickness: check_thickness_mm already stands among the carried
    // input columns and would otherwise appear twice.
    for (std::size_t k = 1; k < layer.size(); ++k)
        header.push_back("check_" + layer[k]);
    header.push_back("norm");
    for (const char* name : {"table", "dn", "table_heat_flux", "regional_factor", "norm_heat_flux",
                             "support_factor", "outer_alpha", "conductivity", "layer_mean_temp",
                             "surface_temp_thickness_mm", "norm_heat_flux_thickness_mm", "governed_by"})
        header.push_back(std::string("sp61_") + name);
    EXPECT_EQ(rows[0], header);
    // Uses at(), so a name missing from the header gives the index past the last column and
    // throws, provided the row is no longer than the header, which the loop below checks.
    auto cell = [&](std::size_t row, const std::string& name) {
        const auto at = std::find(header.begin(), header.end(), name);
        return rows[row].at(static_cast<std::size_t>(at - header.begin()));
    };
    for (std::size_t r = 1; r < rows.size(); ++r)
        EXPECT_EQ(rows[r].size(), header.size()) << "row " << r;
    EXPECT_EQ(cell(1, "cylinder_inner_diameter_mm"), "108");
    EXPECT_EQ(cell(1, "cylinder_thickness_mm"), "60");
    EXPECT_EQ(cell(1, "cylinder_sufficient"), "1");
    EXPECT_NE(cell(1, "cylinder_surface_temp").find(','), std::string::npos) << "a decimal comma";
    EXPECT_EQ(cell(1, "cylinder_standstill_hours"), "") << "a figure of regime 4 only";
    EXPECT_EQ(cell(1, "check_sufficient"), "1");
    EXPECT_NE(cell(1, "check_heat_flux"), "");
    EXPECT_EQ(cell(2, "cylinder_thickness_mm"), "");
    EXPECT_EQ(cell(2, "cylinder_message"),
              "Цилиндры на диаметр 325 мм не выпускаются (ближайший выпускаемый — 273 мм)");
    EXPECT_EQ(cell(2, "check_sufficient"), "") << "not asked";
    EXPECT_EQ(cell(3, "cylinder_message"), "") << "regime 4 refused at 20 °C air";
    EXPECT_EQ(cell(3, "check_standstill_hours"), "") << "refused: no check";
}

} // namespace

namespace {

// Repeats a whole text and not a byte, because the letter used below takes two bytes in UTF-8: 300
// of them make 600 bytes, which a limit counted in bytes would refuse.
std::string Repeated(const std::string& text, std::size_t times) {
    std::string repeated;
    for (std::size_t i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// The report's title block travels with a case in both formats and comes back in its answer; a text
// longer than its line takes, counted in characters (not bytes), is named with its line.
TEST(Batches, TheTitleBlockComesBackAndATextPastItsLimitIsNamed) {
    const struct {
        const char* key;
        std::size_t longest;
    } limits[] = {{"object", 300}, {"author", 100}, {"date", 40}};
    std::string input;
    for (const auto& limit : limits) {
        input += R"({"regime": 1, ")" + std::string(limit.key) + R"(": ")" + Repeated("ж", limit.longest) +
                 "\"}\n";
        input += R"({"regime": 1, ")" + std::string(limit.key) + R"(": ")" +
                 Repeated("ж", limit.longest + 1) + "\"}\n";
    }
    input += R"({"regime": 1, "object": 5})"
             "\n";
    const BatchRun run = RunJsonLines(input);
    ASSERT_EQ(run.answers.size(), 3u) << run.output;
    for (std::size_t k = 0; k < 3; ++k)
        EXPECT_EQ(run.answers[k][limits[k].key], Repeated("ж", limits[k].longest));
    EXPECT_FALSE(run.answers[0].contains("author")) << "an empty line is not repeated";
    const std::vector<std::string> expected = {
        "cases.jsonl, line 2: \"object\": the text has 301 characters; the report's title block takes at "
        "most 300",
        "cases.jsonl, line 4: \"author\": the text has 101 characters; the report's title block takes at "
        "most 100",
        "cases.jsonl, line 6: \"date\": the text has 41 characters; the report's title block takes at most "
        "40",
        "cases.jsonl, line 7: \"object\" must be a text",
    };
    EXPECT_EQ(run.diagnostics, expected);

    // In CSV the three texts are ordinary columns. A text that is too long costs its own row only:
    // row 2 is answered with its cells carried over, and row 3 is named by line and column.
    const BatchRun csv = RunCsv("regime,object,author,date\n"
                                "1,Котельная № 2,Иванов И. И.,16.12.2026\n"
                                "1," +
                                Repeated("ж", 10000) + ",,\n");
    const std::vector<std::vector<std::string>> rows = CsvRows(csv.output);
    ASSERT_EQ(rows.size(), 2u) << csv.output;
    EXPECT_EQ(std::vector<std::string>(rows[1].begin(), rows[1].begin() + 4),
              (std::vector<std::string>{"1", "Котельная № 2", "Иванов И. И.", "16.12.2026"}));
    ASSERT_EQ(csv.diagnostics.size(), 1u);
    EXPECT_EQ(
        csv.diagnostics[0].rfind("cases.csv, line 3: column \"object\": the text has 10000 characters", 0),
        0u)
        << csv.diagnostics[0];
}

} // namespace

namespace {

// Keeps both streams as single texts, unsplit and unparsed, so that two runs can be compared byte
// by byte.
struct RawBatch {
    BatchSummary summary;
    std::string output;
    std::string diagnostics;
};

// A batch of every kind of line, more than the cases one job reads ahead: answers of each regime, under
// SP 61, with the trail and with a check, refusals, lines that cannot be read and blank lines.
std::string MixedJsonLines() {
    const std::vector<std::string> kinds = {
        Line3_88_1,
        R"({"regime": 1, "fields": {"PipeDiameter": "57", "CoolantTemp": "350"}, "trail": true})",
        R"({"regime": 1, "norm": "sp61", "region": "ural", "fields": {"CoolantTemp": "150"}})",
        R"({"regime": 3, "norm": "sp61", "fields": {"SurfaceTemp": "45"}, "trail": true})",
        R"({"regime": 2, "fields": {"CoolantTemp": "-20", "RelHumidity": "60"}, "check_thickness_mm": 40})",
        R"({"regime": 4, "fields": {"AirTemp": "-20"}, "trail": true, "check_thickness_mm": 30})",
        R"({"regime": 5, "flags": {"LongService": 1}})",
        R"({"regime": 1, "fields": {"AirTemp": "400"}})", // refused: no heat loss
        R"({"regime": 9})",
        R"({"regime": 1, "regime": 2})",
        "{not json",
        std::string("{\"regime\": 1}\0", 14),
        "",
        R"({"regime": 3, "fields": {"SurfaceTemp": "4x5"}})",
    };
    std::string text;
    // With 14 kinds, i * 7 alone would alternate between kinds 0 and 7. The term i / 13 moves the
    // choice on by one every 13 lines, up to 53 over 700 lines, so each kind comes up. When adding
    // a kind, check that the formula still reaches them all.
    for (std::size_t i = 0; i < 700; ++i)
        text += kinds[(i * 7 + i / 13) % kinds.size()] + "\n";
    return text;
}

std::string MixedCsv() {
    // Each row has eight separators for the nine columns of the header. One more or one less would
    // turn it into a row of the wrong length, which is a different error from the one it stands
    // for. With 13 kinds, each full run of 13 lines takes every kind once, starting one kind
    // further on than the run before.
    const std::vector<std::string> kinds = {
        "3;;108;;45;;;;1", "1;;57;350;;1;;;", "1;;;150;;;;sp61;", "3;;;;45;1;;sp61;1", "2;;;-20;;;40;;",
        "4;-20;;;;1;30;;", "5;;;;;;;;",       "1;400;;;;;;;",     "9;;;;;;;;",         "3;;;;\"45\"x;;;;",
        ";;;;;;;;",        "3;;;;4x5;;;;",    "1;;;;;2;;;",
    };
    std::string text = "regime;AirTemp;PipeDiameter;CoolantTemp;SurfaceTemp;trail;check_thickness_mm;norm;"
                       "MetalCover\n";
    for (std::size_t i = 0; i < 700; ++i)
        text += kinds[(i * 7 + i / 13) % kinds.size()] + "\n";
    return text;
}

// Makes new streams for each call, so repeated runs read the same input from its beginning. The
// jobs are passed on explicitly, and messages start with "cases" as the name of the input.
template <typename Batch> RawBatch RunRaw(Batch batch, const std::string& input, int jobs) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream diagnostics;
    RawBatch run;
    run.summary = batch(in, out, diagnostics, "cases", jobs);
    run.output = out.str();
    run.diagnostics = diagnostics.str();
    return run;
}

} // namespace

// However many cases are calculated at once, a batch gives the bytes it gives one case at a time: the
// answers in the order of the lines and every unreadable line named in its place.
TEST(Batches, ManyJobsGiveTheBytesOfOne) {
    const struct {
        const char* format;
        // A function pointer carries no default arguments, so a call through it has to name the
        // number of jobs.
        BatchSummary (*batch)(std::istream&, std::ostream&, std::ostream&, const std::string&, int);
        std::string input;
    } formats[] = {
        {"JSON Lines", RunJsonLinesBatch, MixedJsonLines()},
        {"CSV", RunCsvBatch, MixedCsv()},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        const RawBatch one = RunRaw(f.batch, f.input, 1);
        // These lower limits keep the comparison from passing on nothing: 700 lines must yield
        // plenty of answers, plenty of bad lines and at least one trail, or equal outputs would
        // prove little.
        EXPECT_GT(one.summary.cases, 300);
        EXPECT_GT(one.summary.unreadable, 150);
        EXPECT_NE(one.output.find("δ = 1000·(D − d)/2"), std::string::npos) << "no trail";
        for (const int jobs : {2, 5, 16}) {
            SCOPED_TRACE(jobs);
            const RawBatch many = RunRaw(f.batch, f.input, jobs);
            EXPECT_EQ(many.summary.cases, one.summary.cases);
            EXPECT_EQ(many.summary.unreadable, one.summary.unreadable);
            // Compared inside EXPECT_TRUE, so a difference is reported by a short note and not by
            // printing both long outputs.
            EXPECT_TRUE(many.output == one.output) << "the answers differ";
            EXPECT_EQ(many.diagnostics, one.diagnostics);
        }
    }
}

// Where the answers and the messages go to one screen, each message stands between the answers of the
// lines around it, whatever the number of jobs, as a batch answered line by line would show them.
TEST(Batches, AMessageStandsInItsPlaceAmongTheAnswers) {
    const std::string valid = Line3_88_1 + "\n";
    const struct {
        const char* format;
        BatchSummary (*batch)(std::istream&, std::ostream&, std::ostream&, const std::string&, int);
        std::string input;
        std::string kinds; // of the lines written: h the header, a an answer, m a message
    } formats[] = {
        {"JSON Lines", RunJsonLinesBatch, valid + "{\"regime\": 6}\n" + valid + "[3]\n" + valid, "amama"},
        {"CSV", RunCsvBatch, "regime;AirTemp\n1;5\n7;5\n3;5\nx;1\n1;6\n", "hamama"},
    };
    for (const auto& f : formats) {
        SCOPED_TRACE(f.format);
        for (const int jobs : {1, 3}) {
            SCOPED_TRACE(jobs);
            std::istringstream in(f.input);
            std::ostringstream screen;
            // One stream serves as output and diagnostics, so the text records the order in which
            // the two were written; separate streams would lose it.
            f.batch(in, screen, screen, "cases", jobs);
            std::istringstream written(screen.str());
            std::string kinds;
            for (std::string line; std::getline(written, line);)
                kinds += line.rfind("cases, line ", 0) == 0
                             ? 'm'
                             : (kinds.empty() && f.kinds[0] == 'h' ? 'h' : 'a');
            EXPECT_EQ(kinds, f.kinds) << screen.str();
        }
    }
}

// Lines end at LF, CR LF or a CR alone wherever they fall against the blocks the reader takes: a CR LF
// split between two blocks is one break, and a line longer than a block is one line.
TEST(TextLines, EveryBreakEndsOneLineWhereverTheBlocksFall) {
    const std::size_t block = 1 << 16;
    // One byte short of a block, so the character after it is the block's last and the one after
    // that opens the next. With filler + CR LF the CR is byte 65536 and the LF begins the second
    // block. The cases meet a split only where the reader's blocks also end at that byte, so the
    // size here has to follow the reader's.
    const std::string filler(block - 1, 'a');
    const std::string longLine(2 * block + 5, 'b');
    const struct {
        const char* name;
        std::string input;
        std::vector<std::string> lines;
    } cases[] = {
        {"breaks of every kind", "1\n2\r\n3\r4\r\r\n5", {"1", "2", "3", "4", "", "5"}},
        {"a break at the end gives no empty line", "1\r\n", {"1"}},
        {"blank lines are lines", "\n\n1\n", {"", "", "1"}},
        {"nothing", "", {}},
        {"CR LF across two blocks", filler + "\r\nz\n", {filler, "z"}},
        {"CR across two blocks, then a CR", filler + "\r\rz", {filler, "", "z"}},
        {"LF ending a block", filler + "\nz", {filler, "z"}},
        {"a line of two blocks and more", "x\n" + longLine + "\r\ny", {"x", longLine, "y"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::istringstream in(c.input);
        TextLineReader reader(in);
        std::vector<std::string> lines;
        for (std::string line; reader.Next(line);)
            lines.push_back(line);
        EXPECT_TRUE(lines == c.lines) << lines.size() << " lines";
        // Reaching the end of the input is not an error; the bad state is kept for reads that
        // fail, which is how a failed read can be told from a finished one.
        EXPECT_FALSE(in.bad());
    }
}

namespace {

// Bytes that end in a read error, as a failing disk gives them, or a directory given as the input.
class FailingBytes : public std::streambuf {
  public:
    // The read pointers refer to the member and not to the parameter, which has been moved from.
    // An object must not be copied, since the copy's pointers would still refer to the first
    // object's text. With an empty text the pointers are equal and the very first read fails.
    explicit FailingBytes(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

  protected:
    // Called once the given bytes are used up. std::istream's own read functions catch an
    // exception from the buffer and set badbit, unless the stream was told to throw.
    int_type underflow() override { throw std::ios_base::failure("error reading the file"); }

  private:
    std::string text_;
};

} // namespace

// A read that fails ends the batch with the cases before it answered and the line it stopped after
// named; the line it cut short is not taken for a case.
TEST(Batches, AReadErrorEndsTheBatchAfterTheLastWholeLine) {
    const std::string jsonLine = "{\"regime\": 1}";
    const struct {
        const char* name;
        bool csv;
        std::string input;
        long cases;
        std::string message;
    } cases[] = {
        {"JSON Lines", false, jsonLine + "\n" + jsonLine + "\r\n{\"regime\"", 2,
         "cases: reading stopped after line 2"},
        {"JSON Lines, nothing read", false, "", 0, "cases: reading stopped after line 0"},
        {"CSV", true, "regime,AirTemp\n1,5\n1,6\n1,", 2, "cases: reading stopped after line 3"},
        {"CSV, no header read", true, "", 0, "cases: reading stopped after line 0"},
    };
    for (const auto& c : cases) {
        for (const int jobs : {1, 4}) {
            SCOPED_TRACE(std::string(c.name) + ", jobs " + std::to_string(jobs));
            FailingBytes bytes(c.input);
            std::istream in(&bytes);
            std::ostringstream out;
            std::ostringstream diagnostics;
            const BatchSummary summary = c.csv ? RunCsvBatch(in, out, diagnostics, "cases", jobs)
                                               : RunJsonLinesBatch(in, out, diagnostics, "cases", jobs);
            EXPECT_EQ(summary.cases, c.cases);
            // The stop itself is the one unreadable entry, also when nothing was read.
            EXPECT_EQ(summary.unreadable, 1);
            EXPECT_EQ(diagnostics.str(), c.message + "\n");
            const std::string answers = out.str();
            // Counts the lines written: JSON Lines gives one for each case, and CSV adds its
            // header, so 2 cases make 3 lines. When the read fails before a header, CSV writes
            // nothing at all.
            EXPECT_EQ(std::count(answers.begin(), answers.end(), '\n'), c.cases + (c.csv && c.cases ? 1 : 0))
                << answers;
        }
    }
}

namespace {

// A batch of whole numbers through RunInChunks: what was read, calculated and written, and by which
// threads.
struct CountingBatch {
    std::size_t total = 0;
    // SIZE_MAX is far beyond any total used here, so by default nothing fails and nothing throws.
    std::size_t failAt = SIZE_MAX;  // the write of this number fails
    std::size_t throwAt = SIZE_MAX; // the calculation of this number throws
    // Changed by the reading callback without the lock, as are readers and mostAhead. This relies
    // on RunInChunks not reading on two threads at once; the written numbers are locked because
    // the reader looks at their count while another thread may be writing.
    std::size_t read = 0;
    std::vector<std::size_t> written;
    std::size_t mostAhead = 0; // the most numbers read and not yet written at any time
    std::mutex mutex;
    std::vector<std::thread::id> readers, writers;
    // Atomic because several calculations may add to it at the same time, and they do not take the
    // mutex.
    std::atomic<std::size_t> calculatedElsewhere{0};
    bool answersInPlace = true; // every chunk's answers are those of its numbers, in their order

    // Hands RunInChunks three callbacks. The first fills a chunk with the next numbers and returns
    // how many it put in, 0 when none are left; the second appends one number's line to the
    // answers; the third receives a chunk with its joined answers and returns false to end the
    // batch.
    void Run(int jobs) {
        const std::thread::id caller = std::this_thread::get_id();
        RunInChunks<std::size_t>(
            jobs,
            [&](std::vector<std::size_t>& chunk) {
                readers.push_back(std::this_thread::get_id());
                std::size_t count = 0;
                for (; count < chunk.size() && read < total; ++count)
                    chunk[count] = read++;
                // Measured right after a chunk is filled, when the lead of the reading over the
                // writing is at its greatest.
                mostAhead = std::max(mostAhead, read - WrittenCount());
                return count;
            },
            [&](std::size_t& number, std::string& answers) {
                if (std::this_thread::get_id() != caller)
                    ++calculatedElsewhere;
                // Throws before anything is appended, so the failing number leaves no line of its
                // own.
                if (number == throwAt)
                    throw std::runtime_error("calculation failed");
                // Uneven work: a few numbers take much longer than the others.
                volatile std::size_t spin = 0;
                // Numbers 0, 97, 194 and so on take 200000 rounds against 200, so later chunks can
                // finish before earlier ones and any mistake in the order has a chance to show.
                // The volatile counter keeps the compiler from removing the loop.
                for (std::size_t i = 0; i < (number % 97 == 0 ? 200000u : 200u); ++i)
                    spin = spin + i;
                answers += std::to_string(number) + '\n';
            },
            [&](const std::vector<std::size_t>& chunk, std::size_t count, const std::string& answers) {
                const std::lock_guard<std::mutex> lock(mutex);
                writers.push_back(std::this_thread::get_id());
                std::string expected;
                bool failing = false;
                // Only the first count entries belong to this chunk; the last chunk may be filled
                // in part, and what lies beyond is not to be read.
                for (std::size_t i = 0; i < count; ++i) {
                    expected += std::to_string(chunk[i]) + '\n';
                    written.push_back(chunk[i]);
                    // The failing chunk is still recorded in full, so the numbers written include
                    // it and the test can tell that nothing came after.
                    failing = failing || chunk[i] == failAt;
                }
                answersInPlace = answersInPlace && answers == expected;
                return !failing;
            });
    }

    // Takes the mutex itself, so it must not be called from the writing callback, which already
    // holds it: std::mutex cannot be locked twice by one thread.
    std::size_t WrittenCount() {
        const std::lock_guard<std::mutex> lock(mutex);
        return written.size();
    }
};

// True when the numbers are 0, 1, 2 and so on without a gap, a repeat or a swap; an empty list
// passes. Together with a check of the size it shows that each number was written exactly once.
bool IsPrefix(const std::vector<std::size_t>& numbers) {
    for (std::size_t i = 0; i < numbers.size(); ++i)
        if (numbers[i] != i)
            return false;
    return true;
}

} // namespace

// Cases are written once each and in the order read, each chunk's answers in the order of its cases,
// however uneven their work and whatever the jobs; no more are read ahead of the writing than the turns
// of all jobs hold; with one job, all of it runs on the calling thread.
TEST(BatchTurns, EveryCaseIsWrittenOnceInOrderWithinABoundedReadAhead) {
    for (const int jobs : {1, 3, 16}) {
        SCOPED_TRACE(jobs);
        CountingBatch batch;
        batch.total = 5000;
        batch.Run(jobs);
        EXPECT_EQ(batch.written.size(), batch.total);
        EXPECT_TRUE(IsPrefix(batch.written)) << "out of order";
        EXPECT_TRUE(batch.answersInPlace);
        // The bound grows with the jobs: each may hold TurnsAheadPerJob turns of CasesPerTurn
        // cases. Without it a long input would pile up in memory while one slow case holds back
        // the writing.
        EXPECT_LE(batch.mostAhead, CasesPerTurn * TurnsAheadPerJob * static_cast<std::size_t>(jobs));
        if (jobs == 1) {
            EXPECT_EQ(batch.calculatedElsewhere, 0u);
            const std::thread::id caller = std::this_thread::get_id();
            EXPECT_TRUE(std::all_of(batch.readers.begin(), batch.readers.end(),
                                    [&](std::thread::id id) { return id == caller; }));
            EXPECT_TRUE(std::all_of(batch.writers.begin(), batch.writers.end(),
                                    [&](std::thread::id id) { return id == caller; }));
        } else {
            // Guards against a run that quietly does all the work on the calling thread and would
            // still pass the checks of order.
            EXPECT_GT(batch.calculatedElsewhere, 0u);
        }
    }
}

// A write that fails (a full disk, a closed pipe) ends the batch: nothing after its chunk is written and
// the reading stops within the turns in flight. A calculation that throws ends it too, with its exception,
// after the answers before its turn at most.
TEST(BatchTurns, AFailedWriteOrAThrownCalculationEndsTheBatch) {
    for (const int jobs : {1, 4}) {
        SCOPED_TRACE(jobs);
        CountingBatch failing;
        // Far more numbers than the limits below allow to be read, so a batch that failed to stop
        // early would exceed them.
        failing.total = 100000;
        failing.failAt = 700;
        failing.Run(jobs);
        // The chunk that holds the failing write is the last written.
        EXPECT_GE(failing.written.size(), 701u);
        // Number 700 is the 701st, so at least 701 are recorded. Its chunk starts at 700 at the
        // latest and holds at most CasesPerTurn numbers, so the total cannot pass 700 +
        // CasesPerTurn.
        EXPECT_LT(failing.written.size(), 701 + CasesPerTurn);
        EXPECT_TRUE(IsPrefix(failing.written));
        EXPECT_LE(failing.read, 701 + CasesPerTurn * TurnsAheadPerJob * static_cast<std::size_t>(jobs));

        CountingBatch throwing;
        throwing.total = 100000;
        throwing.throwAt = 900;
        // With several jobs the calculation may throw on another thread. An exception that leaves
        // a thread's function ends the program, so RunInChunks has to carry it over to the caller,
        // where it is expected with its own type.
        EXPECT_THROW(throwing.Run(jobs), std::runtime_error);
        // The numbers before 900 are 0 to 899, so 900 is the most that can be written. The chunk
        // that holds 900 is not written, not even the part before it, so fewer is allowed; what
        // was written must still run from 0 without a gap.
        EXPECT_LE(throwing.written.size(), 900u);
        EXPECT_TRUE(IsPrefix(throwing.written));
        EXPECT_LE(throwing.read, 901 + CasesPerTurn * TurnsAheadPerJob * static_cast<std::size_t>(jobs));
    }
}
