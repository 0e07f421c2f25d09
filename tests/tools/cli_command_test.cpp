// kvarset-calc run as a user or a script runs it: arguments in, standard output, messages and exit status
// out.
#include "cli_run.h"
#include "sp61_cases.h"
#include "worked_cases.h"

#include <nlohmann/json.hpp>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace {

// Starts the program without a shell, passing the arguments as a list, so a text such as
// "PipeDiameter=114 (4')" arrives whole as one argument, with its blank, brackets and quote. The
// strings are taken as UTF-8. The default environment is the test's own; a test that needs another
// one copies it, changes the copy and passes that.
CliRun RunCli(const std::vector<std::string>& arguments, const std::string& input = {},
              const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment()) {
    QStringList list;
    for (const std::string& argument : arguments)
        list.append(QString::fromStdString(argument));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(KVARSET_CALC_PATH), list);
    // A program that does not start within 30 seconds gives a default CliRun, so the caller's own
    // checks report the failure and the test does not hang.
    if (!process.waitForStarted(30000))
        return {};
    // The size is passed explicitly, so the input goes in as it stands, byte for byte.
    process.write(input.data(), static_cast<qint64>(input.size()));
    // Closing the channel gives the program its end of input once the written bytes are through.
    // Without it, a run with --batch - would wait for more lines.
    process.closeWriteChannel();
    // The wait for the end and the collecting of both outputs and the exit status are left to
    // FinishedRun. Call it after the input is closed, or both sides could wait for each other.
    return FinishedRun(process);
}

// Counts repeats of the whole text, not bytes. "ж" takes two bytes in UTF-8, so Repeated("ж", 301)
// is 602 bytes but 301 characters, and it is characters that the title block's messages count.
std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i)
        repeated += text;
    return repeated;
}

// Puts a blank after each argument, the last one included, and quotes nothing. That is enough for
// a trace; the README test has to drop the last blank before it searches.
std::string Joined(const std::vector<std::string>& arguments) {
    std::string text;
    for (const std::string& argument : arguments)
        text += argument + ' ';
    return text;
}

using namespace worked;

// The value has three states: below 0 passes no flag and leaves the toggle at the program's
// default, 1 passes the "on" flag, and another value from 0 up passes the "off" flag. The negative
// state matters for regimes that refuse a toggle: regime 4, for one, answers --indoor with a usage
// error.
void AddFlag(std::vector<std::string>& arguments, int value, const char* on, const char* off) {
    if (value >= 0)
        arguments.push_back(value == 1 ? on : off);
}

// Builds the command line of a worked case without --json, which the caller adds. The overload for
// Sp61Case below adds it itself, so do not add it twice: options given more than once can be
// refused.
std::vector<std::string> Arguments(const WorkedCase& c) {
    std::vector<std::string> arguments = {"--regime", std::to_string(c.regime)};
    AddFlag(arguments, c.indoor, "--indoor", "--outdoor");
    AddFlag(arguments, c.metal, "--metal", "--nonmetal");
    AddFlag(arguments, c.longService, "--long", "--short");
    // Name and text become one argument, so blanks within the text need no quoting.
    for (const auto& [name, text] : c.texts)
        arguments.push_back(std::string(name) + "=" + text);
    return arguments;
}

// Runs the shared worked cases through the real program, so that argument parsing, calculation and
// JSON output are checked together against the same figures.
TEST(CommandLine, GivesTheFiguresOfTheRegimes) {
    for (const WorkedCase& c : WorkedCases()) {
        std::vector<std::string> arguments = Arguments(c);
        arguments.push_back("--json");
        const CliRun run = RunCli(arguments);
        SCOPED_TRACE(Joined(arguments));
        // An assertion rather than an expectation, because parsing the output of a failed run as
        // JSON would throw and hide the message on standard error.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "");
        const auto answer = nlohmann::json::parse(run.out);
        // The line is compared as text, so rounding and the decimal comma are checked along with
        // the figure.
        EXPECT_EQ(answer["result_line"], ResultLine(c.millimetres));
        EXPECT_EQ(answer["messages"].get<std::vector<std::string>>(), c.messages);
        // Compares just the fields that the case lists; further fields in the answer do not fail
        // the test. The same holds for the record below.
        for (const auto& [name, text] : c.fields)
            EXPECT_EQ(answer["fields"][name], text) << name;
        // The record holds numbers, not texts, so it is compared with a small absolute tolerance
        // that leaves room for rounding in the last binary digits.
        for (const auto& [name, value] : c.record)
            EXPECT_NEAR(answer["record"][name].get<double>(), value, 1e-9) << name;
    }
}

// Builds the command line of an SP 61 case. The first case of the list, outdoors, non-metal and
// short, becomes: --regime 1 --norm sp61 --outdoor --nonmetal --short PipeDiameter=108
// CoolantTemp=350 AirTemp=5 --json. Region, supports and wind are left out there, so the program's
// defaults for them are tested as well.
std::vector<std::string> Arguments(const Sp61Case& c) {
    std::vector<std::string> arguments = {"--regime", std::to_string(c.regime), "--norm", "sp61"};
    AddFlag(arguments, c.indoor, "--indoor", "--outdoor");
    AddFlag(arguments, c.metal, "--metal", "--nonmetal");
    AddFlag(arguments, c.longService, "--long", "--short");
    // A null pointer must be caught here, since a std::string cannot be made from one.
    if (c.region != nullptr)
        arguments.insert(arguments.end(), {"--region", c.region});
    if (c.supports != nullptr)
        arguments.insert(arguments.end(), {"--supports", c.supports});
    // Zero leaves the wind to the default, for which the outdoor cases expect the same α of 26 as
    // for an explicit 10 m/s. An indoor case must keep 0, because the program refuses --wind
    // together with --indoor.
    if (c.windMs != 0)
        arguments.insert(arguments.end(), {"--wind", std::to_string(c.windMs)});
    for (const auto& [name, text] : c.texts)
        arguments.push_back(std::string(name) + "=" + text);
    arguments.push_back("--json");
    return arguments;
}

// Three kinds of answer are told apart: a refusal, where the sp61 object is null; regime 3 outside
// the tables, where it holds the surface's side alone; and a full answer with the figures of the
// norm. The early continues keep the first two away from the checks of table figures at the end of
// the loop.
TEST(CommandLine, Sp61CasesGiveTheirFiguresAndWhatTheyTook) {
    for (const Sp61Case& c : Sp61Cases()) {
        const std::vector<std::string> arguments = Arguments(c);
        SCOPED_TRACE(Joined(arguments));
        const CliRun run = RunCli(arguments);
        // Holds for refused cases too: a temperature outside the tables gives an answer with a
        // message, not a failed run.
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const auto answer = nlohmann::json::parse(run.out);
        EXPECT_EQ(answer["result_line"], ResultLine(c.millimetres));
        EXPECT_EQ(answer["messages"].get<std::vector<std::string>>(), c.messages);
        EXPECT_EQ(answer["norm"], "sp61");
        const auto& sp61 = answer["sp61"];
        // A message alone does not make a refusal. Regime 3 at 650 °C has a message but still
        // gives 57,4 mm, so it goes on to the checks below; regime 1 at 600,01 °C gives 0,0 and
        // stops here.
        if (c.Refused()) {
            EXPECT_TRUE(sp61.is_null()) << "a refused calculation took nothing";
            continue;
        }
        // Compared exactly, because α is a whole number taken over from a table and survives the
        // way through JSON unchanged.
        EXPECT_EQ(sp61["outer_alpha"].get<double>(), c.alpha);
        // The cases carry no expected figures for the conductivity and the layer's mean
        // temperature, so these are just required to be present and above zero.
        EXPECT_GT(sp61["conductivity"].get<double>(), 0.0);
        EXPECT_GT(sp61["layer_mean_temp"].get<double>(), 0.0);
        if (c.regime == 3) {
            // Both thicknesses and which of them the answer is; the norm's figures where it applies.
            const std::string governs = sp61["governed_by"];
            // The key of the governing thickness is chosen by governed_by, and its value must
            // equal the answer to the last bit, since it is the same number shown in two places.
            // With "norm_heat_flux" the norm's thickness is compared, otherwise the surface's.
            EXPECT_EQ(sp61[governs == "norm_heat_flux" ? "norm_heat_flux_thickness_mm"
                                                       : "surface_temp_thickness_mm"]
                          .get<double>(),
                      answer["thickness_mm"].get<double>());
            // Table 0 marks a pipe or temperature the norm does not cover. The six keys are
            // outer_alpha, conductivity, layer_mean_temp, governed_by and the two thicknesses; the
            // norm's thickness stays as a key but holds null.
            if (c.table == 0) {
                EXPECT_EQ(sp61.size(), 6u) << sp61.dump();
                EXPECT_TRUE(sp61["norm_heat_flux_thickness_mm"].is_null());
                EXPECT_EQ(governs, "surface_temp");
                continue;
            }
            // The six keys above plus table, dn, table_heat_flux, regional_factor, norm_heat_flux
            // and support_factor make twelve. The count catches a key added to the answer without
            // a check here.
            EXPECT_EQ(sp61.size(), 12u) << sp61.dump();
        }
        // Reached by regime 1 and by regime 3 where the norm applies, so tableFlux is not zero and
        // the division below is defined.
        EXPECT_EQ(sp61["table"], c.table);
        EXPECT_EQ(sp61["dn"], c.bore);
        EXPECT_NEAR(sp61["table_heat_flux"].get<double>(), c.tableFlux, 1e-12);
        // The cases store no regional factor; it follows from the two fluxes. For the Урал case on
        // table 4 it is 35.28 / 36 = 0.98. The tolerance covers the rounding of this division.
        EXPECT_NEAR(sp61["regional_factor"].get<double>(), c.normFlux / c.tableFlux, 1e-12);
        EXPECT_NEAR(sp61["norm_heat_flux"].get<double>(), c.normFlux, 1e-12);
        EXPECT_EQ(sp61["support_factor"].get<double>(), c.supportFactor);
        // Regime 1 shows the norm in its own record as well, and both places must carry the flux
        // after the regional factor, not the table's raw figure.
        if (c.regime == 1) {
            EXPECT_NEAR(answer["record"]["NormHeatFlux"].get<double>(), c.normFlux, 1e-12);
        }
    }
}

// The README's examples of SP 61 beyond the pick list and of regime 3 where the norm governs are what
// the program answers: the lines after the command, up to the end of its block.
TEST(CommandLine, ReadmeSp61ExamplesAreWhatTheProgramAnswers) {
    QFile file(QStringLiteral(KVARSET_README_PATH));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::string readme = file.readAll().toStdString();
    // The arguments must stand in the order in which the README writes them, because the command
    // is searched for as one text. None of them holds a blank, so no shell quoting has to be
    // imitated.
    const std::vector<std::vector<std::string>> commands = {
        {"--regime", "1", "--norm", "sp61", "PipeDiameter=530", "AirTemp=-20", "CoolantTemp=150"},
        {"--regime", "3", "--norm", "sp61", "--long", "PipeDiameter=219", "AirTemp=20", "CoolantTemp=250",
         "SurfaceTemp=45"},
    };
    for (const std::vector<std::string>& arguments : commands) {
        std::string command = Joined(arguments);
        // Drops the blank that Joined leaves at the end; with it the line would not match the
        // README, where the line break follows the last argument directly.
        command.pop_back();
        SCOPED_TRACE(command);
        // "$calc" is searched for literally, as the README's own shorthand for the program; the
        // first "$" is the prompt.
        const std::string line = "$ $calc " + command + "\n";
        const std::size_t at = readme.find(line);
        // Must stop the test here: without a match the offset computed next would point nowhere
        // useful.
        ASSERT_NE(at, std::string::npos) << "the README has no such example";
        const std::size_t from = at + line.size();
        // Takes the text from the line after the command up to the next code fence. The output's
        // last line break is part of it, so the fence must follow the answer directly, with no
        // blank line between.
        const std::string shown = readme.substr(from, readme.find("```", from) - from);
        const CliRun run = RunCli(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.out, shown);
    }
}

// Pins the default: without --norm a case runs under snip88, and the answer says so. The same
// input then gives 89,7 mm under SNiP and 120,6 mm under SP 61, which shows that the choice
// reaches the calculation.
TEST(CommandLine, EveryAnswerNamesItsNormAndSnipsFiguresStay) {
    const CliRun snip = RunCli({"--regime", "1", "AirTemp=5", "--json"});
    const auto answer = nlohmann::json::parse(snip.out);
    EXPECT_EQ(answer["norm"], "snip88");
    // Asked with contains, because answer is const and its operator[] needs the key to exist.
    EXPECT_FALSE(answer.contains("sp61"));
    EXPECT_EQ(answer["result_line"], ResultLine("89,7"));
    const CliRun chosen = RunCli({"--regime", "1", "--norm", "snip88", "AirTemp=5"});
    EXPECT_EQ(chosen.exitCode, 0) << chosen.err;
    // Naming the default norm must not change a byte of the plain output.
    EXPECT_EQ(chosen.out, RunCli({"--regime", "1", "AirTemp=5"}).out);

    const CliRun plain = RunCli({"--regime", "1", "--norm", "sp61", "AirTemp=5"});
    EXPECT_EQ(plain.out,
              ResultLine("120,6") +
                  "\nСП 61.13330.2012: табл. 3, Ду 100, qн = 139,0 Вт/м, K = 1,2, α = 26\n"
                  "Норма тепловых потерь (Вт/м) = 139,0\n"
                  "Наибольший выпускаемый цилиндр 80\u00A0мм недостаточен\n"
                  "Цилиндр 108 × 80\u00A0мм: q = 178,9\u00A0Вт/м (норма 139,0), t пов = 11,8\u00A0°C\n");
}

// Checks combinations that are valid option by option but do not fit together, and unknown names
// for norm, region, supports and wind. A case without --norm counts as snip88, which is why a
// region or a wind alone is already an error.
TEST(CommandLine, NormChoicesThatDoNotFitAreUsageErrors) {
    struct Case {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{"--regime", "2", "--norm", "sp61"}, "regime 2 follows SNiP 2.04.14-88 only"},
        {{"--regime", "4", "--norm", "sp61"}, "regime 4 follows SNiP 2.04.14-88 only"},
        {{"--regime", "5", "--norm", "sp61"}, "regime 5 follows SNiP 2.04.14-88 only"},
        {{"--regime", "1", "--region", "ural"}, "a region belongs to the norm sp61 only"},
        {{"--regime", "1", "--norm", "snip88", "--supports", "hangers"}, "supports belong to the norm sp61"},
        {{"--regime", "3", "--wind", "5"}, "a wind speed belongs to the norm sp61 only"},
        {{"--regime", "1", "--norm", "sp61", "--indoor", "--wind", "10"},
         "a wind speed belongs to a pipe outdoors"},
        {{"--regime", "3", "--supports", "movable"}, "supports belong to the norm sp61 only"},
        {{"--regime", "3", "--norm", "snip88", "--long"},
         "regime 3 has the hours-of-service toggle under the norm sp61"},
        {{"--regime", "1", "--norm", "sp62"}, "--norm: norm \"sp62\" is unknown"},
        {{"--regime", "1", "--norm", "sp61", "--region", "siberia"},
         "--region: region \"siberia\" is unknown"},
        {{"--regime", "1", "--norm", "sp61", "--supports", "fixed"},
         "--supports: supports \"fixed\" are unknown"},
        {{"--regime", "1", "--norm", "sp61", "--wind", "12"}, "--wind: wind \"12\" m/s is not one"},
        {{"--batch", "-", "--norm", "sp61"}, "--norm belongs to a single case"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(Joined(c.arguments));
        const CliRun run = RunCli(c.arguments);
        EXPECT_EQ(run.exitCode, 2);
        // The messages are looked for as parts of the standard error, so a case may give just the
        // beginning of a sentence.
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        // Nothing may reach the standard output on a usage error, or a script could take it for an
        // answer.
        EXPECT_EQ(run.out, "");
    }
}

// A line whose choices do not fit is named; the others are answered.
TEST(CommandLine, BatchLinesWithNormKeysAndColumns) {
    const CliRun jsonl =
        RunCli({"--batch", "-"},
               "{\"regime\": 1, \"norm\": \"sp61\", \"region\": \"ural\", \"supports\": \"hangers\", "
               "\"wind_m_s\": 15, \"fields\": {\"AirTemp\": \"5\"}}\n"
               "{\"regime\": 2, \"norm\": \"sp61\"}\n"
               "{\"regime\": 3, \"norm\": \"sp61\", \"wind_m_s\": 5, \"flags\": {\"Indoor\": 1}}\n"
               "{\"regime\": 3, \"region\": \"ural\"}\n"
               "{\"regime\": 1, \"norm\": \"sp61\", \"wind_m_s\": \"10\"}\n"
               "{\"regime\": 1}\n"
               "{\"regime\": 3, \"flags\": {\"LongService\": 1}}\n");
    // One unreadable line is enough for exit status 2, even though three others were answered.
    EXPECT_EQ(jsonl.exitCode, 2);
    // Compared whole, so the messages must come in the order of the input, one to a line, with the
    // summary last.
    EXPECT_EQ(jsonl.err,
              "kvarset-calc: standard input, line 2: regime 2 follows SNiP 2.04.14-88 only (norm "
              "sp61 is for regimes 1 and 3)\n"
              "kvarset-calc: standard input, line 3: a wind speed belongs to a pipe outdoors only\n"
              "kvarset-calc: standard input, line 4: a region belongs to the norm sp61 only\n"
              "kvarset-calc: standard input, line 7: regime 3 has the hours-of-service toggle under the "
              "norm sp61 only (flag \"LongService\")\n"
              "kvarset-calc: 3 calculated, 4 could not be read\n");
    std::vector<nlohmann::json> answers;
    std::istringstream lines(jsonl.out);
    for (std::string line; std::getline(lines, line);)
        answers.push_back(nlohmann::json::parse(line));
    // The checks below index up to the third answer, so a wrong count has to stop the test.
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_EQ(answers[0]["sp61"]["regional_factor"].get<double>(), 0.98);
    EXPECT_EQ(answers[0]["sp61"]["support_factor"].get<double>(), 1.05);
    EXPECT_EQ(answers[0]["sp61"]["outer_alpha"].get<double>(), 35.0);
    EXPECT_EQ(answers[1]["line"], 5);
    EXPECT_EQ(answers[1]["sp61"]["outer_alpha"].get<double>(), 26.0);
    EXPECT_EQ(answers[2]["norm"], "snip88");

    const CliRun csv =
        RunCli({"--batch", "-", "--format", "csv"}, "regime,norm,region,supports,wind_m_s,AirTemp\n"
                                                    "1,sp61,far-north,,,5\n"
                                                    "1,,,,,5\n"
                                                    "3,,,hangers,,\n");
    EXPECT_EQ(csv.exitCode, 2);
    EXPECT_EQ(csv.err, "kvarset-calc: standard input, line 4: supports belong to the norm sp61 only\n"
                       "kvarset-calc: 2 calculated, 1 could not be read\n");
    std::istringstream rows(csv.out);
    std::string header, sp61Row, snipRow;
    // getline cuts at the line feed and leaves the carriage return of the CSV line ending in
    // place, which is why the heading is searched for with "\r" after its last column.
    std::getline(rows, header);
    std::getline(rows, sp61Row);
    std::getline(rows, snipRow);
    EXPECT_NE(
        header.find(",cylinder_message,sp61_table,sp61_dn,sp61_table_heat_flux,sp61_regional_factor,"
                    "sp61_norm_heat_flux,sp61_support_factor,sp61_outer_alpha,sp61_conductivity,"
                    "sp61_layer_mean_temp,sp61_surface_temp_thickness_mm,sp61_norm_heat_flux_thickness_mm,"
                    "sp61_governed_by\r"),
        std::string::npos)
        << header;
    // rfind with position 0 can match just at the beginning, so comparing with 0 asks whether the
    // row starts with this text. The input's columns are repeated first, empty cells included.
    EXPECT_EQ(sp61Row.rfind("1,sp61,far-north,,,5,", 0), 0u) << sp61Row;
    // Follows the order of the sp61 columns: table 3, Ду 100, a table flux of 139, a factor of
    // 0.96 for far-north, and 139 × 0.96 = 133.44. In a file separated by commas the decimals have
    // a point.
    EXPECT_NE(sp61Row.find(",3,100,139,0.96,133.44,1.2,26,"), std::string::npos) << sp61Row;
    EXPECT_EQ(snipRow.rfind("1,snip88,,,,5,", 0), 0u) << "the norm column holds the norm the case ran under";
}

TEST(CommandLine, PlainOutputShowsTheBoxesTheResultLineAndTheNorm) {
    const CliRun refused = RunCli({"--regime", "1", "AirTemp=5", "CoolantTemp=15"});
    EXPECT_EQ(refused.exitCode, 0) << "a refused calculation is an answer";
    // Fixes the order of a plain answer: first the text of the box, then the result line, then the
    // norm, here shown as 0,0 because nothing was taken from the tables.
    EXPECT_EQ(refused.out,
              CoolantOutOfNorms + "\n" + ResultLine("0,0") + "\nНорма тепловых потерь (Вт/м) = 0,0\n");

    const CliRun norm =
        RunCli({"--regime", "1", "--long", "PipeDiameter=114 (4')", "CoolantTemp=115", "NormHeatFlux=20"});
    // The norm is 40,1, but the field held "20", a text without decimals, so it is written back as
    // 40. The cylinder's line is not bound to that field and shows 40,1. The 60 mm cylinder covers
    // the 51,8 mm needed, hence 36,2 stays below the norm.
    EXPECT_EQ(norm.out,
              ResultLine("51,8") + "\nНорма тепловых потерь (Вт/м) = 40\n" +
                  "Цилиндр 114 × 60\u00A0мм: q = 36,2\u00A0Вт/м (норма 40,1), t пов = 21,7\u00A0°C\n")
        << "the norm is written back in the format of the text read from its field";

    const CliRun surface = RunCli({"--regime", "3", "--metal", "SurfaceTemp=45"});
    const std::string surfaceCylinder =
        "Наибольший выпускаемый цилиндр 80\u00A0мм недостаточен\n"
        "Цилиндр 108 × 80\u00A0мм: t пов = 48,1\u00A0°C, q = 141,8\u00A0Вт/м\n";
    // The layer needs 88,1 mm and the largest cylinder has 80, so the surface reaches 48,1 °C
    // instead of the 45 asked for, and the output says that it does not suffice.
    EXPECT_EQ(surface.out, ResultLine("88,1") + "\n" + surfaceCylinder);

    const CliRun channel = RunCli({"--regime", "5"});
    // With no fields given, regime 5 runs on its defaults. The 30 mm cylinder is thicker than the
    // 23,1 mm calculated, so both losses, 24,2 and 16,0, lie below the 28,0 and 18,2 of the
    // calculated layer.
    EXPECT_EQ(channel.out, ChannelTooNarrow("0,61") + "\n" + ResultLine("23,1") +
                               "\nТепловые потери подающего трубопровода (Вт/м) = 28,0"
                               "\nТепловые потери обратного трубопровода (Вт/м) = 18,2\n"
                               "Цилиндр 108 × 30\u00A0мм: q под = 24,2\u00A0Вт/м, q обр = 16,0\u00A0Вт/м, t "
                               "кан = 17,9\u00A0°C\n");
}

// The trail follows the plain answer unchanged, and in JSON it is a list of steps whose last value is
// the thickness.
TEST(CommandLine, TrailFollowsThePlainAnswerAndComesInJson) {
    const std::vector<std::string> surface = {"--regime", "3", "--metal", "SurfaceTemp=45"};
    std::vector<std::string> withTrail = surface;
    withTrail.push_back("--trail");
    const CliRun plain = RunCli(surface);
    const CliRun trail = RunCli(withTrail);
    EXPECT_EQ(trail.exitCode, 0);
    // The plain output must be an unchanged beginning of the one with the trail. It is asserted
    // because the substr below starts at that length and would throw if the output were shorter.
    ASSERT_EQ(trail.out.rfind(plain.out, 0), 0u) << trail.out;
    const std::string heading = "\nРасчет толщины тепловой изоляции\n";
    EXPECT_EQ(trail.out.substr(plain.out.size(), heading.size()), heading);
    EXPECT_NE(trail.out.find("\nПодбор цилиндра\n"), std::string::npos);
    EXPECT_NE(trail.out.find("   δ = 1000·(D − d)/2\n"), std::string::npos);

    // The list already holds --trail, so this run combines both options.
    withTrail.push_back("--json");
    const auto answer = nlohmann::json::parse(RunCli(withTrail).out);
    ASSERT_TRUE(answer["trail"].is_array());
    EXPECT_EQ(answer["trail"].back()["kind"], "value");
    EXPECT_EQ(answer["trail"].back()["unit"], "мм");
    // Equal to the last bit: the trail must end in the number that is the answer, not in a rounded
    // copy.
    EXPECT_EQ(answer["trail"].back()["value"].get<double>(), answer["thickness_mm"].get<double>());
    EXPECT_TRUE(answer["cylinder_trail"].is_array());
    // No check thickness is given in this run, so its trail must be missing altogether, not
    // present and empty. The same goes for "trail" in the run without --trail below.
    EXPECT_FALSE(answer.contains("check_trail"));
    EXPECT_FALSE(nlohmann::json::parse(RunCli({"--regime", "3", "--json"}).out).contains("trail"));
}

TEST(CommandLine, JsonGivesTheRecordOfTheRegime) {
    const CliRun channel = RunCli({"--regime", "5", "--json"});
    ASSERT_EQ(channel.exitCode, 0) << channel.err;
    const auto answer = nlohmann::json::parse(channel.out);
    EXPECT_EQ(answer["regime"], 5);
    EXPECT_NEAR(answer["thickness_mm"].get<double>(), 23.133, 0.001);
    // The record keeps lengths in metres and thickness_mm is in millimetres. Exact equality holds
    // as long as the program derives one from the other by this same multiplication by 1000.
    EXPECT_EQ(answer["thickness_mm"].get<double>(), answer["record"]["Thickness"].get<double>() * 1000.0);
    EXPECT_EQ(answer["record"]["SupplyHeatLoss"].get<double>(), 28.0);
    EXPECT_NEAR(answer["record"]["ReturnHeatLoss"].get<double>(), 18.21, 0.005);
    EXPECT_EQ(answer["record"]["ChannelAlpha"].get<double>(), 11.0);
    EXPECT_EQ(answer["record"]["NetworkDiameter"].get<double>(), 0.108);
    // Fields are the texts of the page, with a decimal comma, while the record gives numbers: the
    // pipe's 0.108 above is in metres.
    EXPECT_EQ(answer["fields"]["ChannelHeight"], "0,555");
    EXPECT_EQ(answer["fields"].size(), 8u);

    const CliRun norm =
        RunCli({"--regime", "1", "--long", "PipeDiameter=114 (4')", "CoolantTemp=115", "--json"});
    const auto normAnswer = nlohmann::json::parse(norm.out);
    // No text is given for NormHeatFlux here, so its field shows the norm with its decimal, 40,1,
    // unlike the plain run with "20" above.
    EXPECT_NEAR(normAnswer["record"]["NormHeatFlux"].get<double>(), 40.1, 1e-9);
    EXPECT_EQ(normAnswer["fields"]["NormHeatFlux"], "40,1") << "the norm goes into its read-only field";
    EXPECT_EQ(normAnswer["fields"]["PipeDiameter"], "114") << "written back without the inch remark";
}

TEST(CommandLine, JsonKeepsFullPrecisionUnderACommaLocale) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // LC_ALL overrides the other locale variables, so a locale with a decimal comma takes effect
    // whatever the test's environment says. A number printed through that locale would break the
    // JSON.
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("ru_RU.UTF-8"));
    const CliRun run = RunCli({"--regime", "3", "--metal", "SurfaceTemp=45", "--json"}, {}, environment);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Searched for in the raw text, because parsing would hide how many digits were written. The
    // comma after the figure makes sure that no digits follow.
    EXPECT_NE(run.out.find("\"thickness_mm\":88.05478834014436,"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\"PipeDiameter\":0.108,"), std::string::npos) << run.out;
    const auto answer = nlohmann::json::parse(run.out);
    EXPECT_EQ(answer["fields"]["SurfaceTemp"], "45");
    EXPECT_EQ(answer["regime"], 3);
}

TEST(CommandLine, RefusesABadCommandLineWithExitStatus2) {
    // Where a report would go, were a refused title let through.
    const QTemporaryDir dir;
    const std::string pdf = dir.filePath(QStringLiteral("x.pdf")).toStdString();
    // Each message is looked for right after the program's name, so it must be the beginning of
    // what is said. For title texts the count comes before the width: 10000 letters are refused
    // for their number, while 250 wide ones pass the limit of 300 and fail on the three lines.
    const struct {
        std::vector<std::string> arguments;
        const char* message;
    } cases[] = {
        {{}, "give --regime N for one case or --batch FILE for a batch"},
        {{"--regime", "0"}, "regime 0 is out of range (regimes are 1 to 5)"},
        {{"--regime", "6"}, "regime 6 is out of range (regimes are 1 to 5)"},
        {{"--regime", "x"}, "--regime: \"x\" is not a whole number from 1 to 5"},
        {{"--regime", "3", "Foo=1"}, "unknown field \"Foo\""},
        {{"--regime", "3", "GroundTemp=5"}, "field \"GroundTemp\" is not shown by regime 3"},
        {{"--regime", "3", "AirTemp"}, "\"AirTemp\" is not of the form NAME=TEXT"},
        {{"--regime", "3", "AirTemp=1", "AirTemp=2"}, "field \"AirTemp\" is given twice"},
        {{"--regime", "1", "AirTemp=2o"}, "field \"AirTemp\": \"2o\" is not a number"},
        {{"--regime", "5", "ChannelWidth="}, "field \"ChannelWidth\": \"\" is not a number"},
        {{"--regime", "4", "--indoor"}, "--indoor: regime 4 has no location toggle (flag \"Indoor\")"},
        {{"--regime", "5", "--metal"}, "--metal: regime 5 has no cover toggle (flag \"MetalCover\")"},
        {{"--regime", "3", "--long"},
         "regime 3 has the hours-of-service toggle under the norm sp61 only (flag \"LongService\")"},
        {{"--regime", "2", "--outdoor"}, "--outdoor: regime 2 always works indoors"},
        {{"--regime", "1", "--indoor", "--outdoor"}, "--indoor and --outdoor exclude each other"},
        {{"--regime", "3", "--bogus"}, "Unknown option 'bogus'."},
        {{"--batch", "-", "--regime", "3"}, "--regime belongs to a single case, not to --batch"},
        {{"--batch", "-", "AirTemp=20"}, "NAME=TEXT belongs to a single case"},
        {{"--batch", "-", "--report", "x.pdf"}, "--report belongs to a single case, not to --batch"},
        {{"--batch", "-", "--json"}, "--json belongs to a single case, not to --batch"},
        {{"--batch", "-", "--format", "xml"}, "--format: \"xml\" is neither jsonl nor csv"},
        {{"--regime", "3", "--output", "x.jsonl"}, "--format, --output and --schedule-pdf belong to --batch"},
        {{"--regime", "3", "--check-thickness", "-5"},
         "--check-thickness: check thickness -5 mm is negative"},
        {{"--regime", "3", "--check-thickness", "abc"},
         "--check-thickness: check thickness \"abc\" is not a number of millimetres"},
        {{"--regime", "3", "--check-thickness", "40 mm"},
         "--check-thickness: check thickness \"40 mm\" is not a number of millimetres"},
        {{"--batch", "-", "--check-thickness", "40"},
         "--check-thickness belongs to a single case, not to --batch"},
        {{"--regime", "3", "--check-thickness", "1000,001"},
         "--check-thickness: check thickness 1000,001 mm is above 1000 mm"},
        {{"--regime", "3", "--check-thickness", "1e300"},
         "--check-thickness: check thickness 1e300 mm is above 1000 mm"},
        // Given twice, an option would silently take its last value.
        {{"--regime", "3", "--regime", "1"}, "--regime is given more than once"},
        {{"--regime", "3", "--check-thickness", "40", "--check-thickness", "50"},
         "--check-thickness is given more than once"},
        {{"--regime", "1", "--indoor", "--indoor"}, "--indoor is given more than once"},
        {{"--batch", "a.jsonl", "--batch", "b.jsonl"}, "--batch is given more than once"},
        {{"--batch", "-", "--output", "a", "--output", "b"}, "--output is given more than once"},
        {{"--help", "-h"}, "--help is given more than once"},
        // A PDF is a file.
        {{"--batch", "-", "--schedule-pdf", "-"}, "--schedule-pdf: a PDF is written to a file"},
        {{"--regime", "3", "--report", "-"}, "--report: a PDF is written to a file"},
        {{"--batch", "-", "--output", "-"}, "--output -: leave --output out"},
        {{"--batch", "-", "--trail"}, "--trail belongs to a single case, not to --batch"},
        // The title block: each text at most as long as its line has room for, counted in characters.
        {{"--batch", "-", "--object", "x"}, "--object belongs to a single case, not to --batch"},
        {{"--regime", "3", "--object", Repeated("ж", 301)},
         "--object: the text has 301 characters; the report's title block takes at most 300"},
        {{"--regime", "3", "--author", Repeated("ж", 101)},
         "--author: the text has 101 characters; the report's title block takes at most 100"},
        {{"--regime", "3", "--date", Repeated("ж", 41)},
         "--date: the text has 41 characters; the report's title block takes at most 40"},
        {{"--regime", "3", "--object", Repeated("Ш", 10000), "--report", pdf},
         "--object: the text has 10000 characters"},
        // Few enough characters, but wider than the object's three lines.
        {{"--regime", "3", "--object", Repeated("Ш", 250), "--report", pdf},
         "--object: the text takes more than the 3 lines the report's title block has for it"},
        {{"--regime", "3", "--author", Repeated("Ш", 100), "--report", pdf},
         "--author: the text takes more than the 1 line the report's title block has for it"},
        // The jobs of a batch: a whole number from 1 to 1024.
        {{"--regime", "3", "--jobs", "2"}, "--jobs belongs to --batch"},
        {{"--batch", "-", "--jobs", "0"}, "--jobs: \"0\" is not a whole number from 1 to 1024"},
        {{"--batch", "-", "--jobs", "1025"}, "--jobs: \"1025\" is not a whole number from 1 to 1024"},
        {{"--batch", "-", "--jobs", "2,5"}, "--jobs: \"2,5\" is not a whole number from 1 to 1024"},
        {{"--batch", "-", "--jobs", "2", "--jobs", "3"}, "--jobs is given more than once"},
    };
    for (const auto& c : cases) {
        // The batch cases get an empty input, and a refusal has to come from the arguments alone.
        const CliRun run = RunCli(c.arguments);
        SCOPED_TRACE(Joined(c.arguments));
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_NE(run.err.find(std::string("kvarset-calc: ") + c.message), std::string::npos) << run.err;
    }
    // Checked after the loop for all cases that name this path. The folder exists, so a report let
    // through could have been written there.
    EXPECT_FALSE(QFile::exists(QString::fromStdString(pdf))) << "no report of a refused title";
}

// What a poppler tool prints of a PDF; empty when it does not run.
std::string PdfText(const QString& path, int page = 0) {
    QStringList arguments;
    // Page 0 stands for the whole document. Otherwise first and last page are set to the same
    // number, which gives that one sheet.
    if (page > 0)
        arguments << QStringLiteral("-f") << QString::number(page) << QStringLiteral("-l")
                  << QString::number(page);
    // The "-" in place of an output file makes pdftotext print to its standard output.
    arguments << path << QStringLiteral("-");
    QProcess process;
    process.start(QStringLiteral("pdftotext"), arguments);
    // Also false when the tool cannot be started. The empty text then fails the searches of the
    // caller, not this function.
    if (!process.waitForFinished(60000))
        return {};
    return process.readAllStandardOutput().toStdString();
}

// Lets a text be found that the report breaks across lines: both sides are stripped before they
// are compared. It removes single bytes, which is harmless in UTF-8, since these three ASCII
// characters do not occur inside a longer character. No-break spaces stay.
std::string WithoutBlanks(std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n' || c == '\f'; });
    return text;
}

// The title block given on the command line reaches the answer and the report: a long object wraps
// whole on the first page, the date of the calculation stands apart from the date of printing, every
// sheet names the program's version and the norm, and the last sheet is signed by the author.
TEST(CommandLine, TheTitleBlockReachesTheAnswerAndTheReport) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // 300 characters, the most the object may have.
    const std::string object =
        "Котельная № 2 микрорайона «Северный», тепловая сеть от камеры УТ-14 до ЦТП-3, подземная прокладка "
        "в непроходном канале, участок от неподвижной опоры Н-7 до компенсатора К-2, подающий и обратный "
        "трубопроводы, отопительный период, проект реконструкции 2027 года, стадия рабочей документации, "
        "альбом ТС3";
    const std::string author = "Инженер-теплотехник Константинопольский К. К.";
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const CliRun run = RunCli({"--regime", "5", "--object", object, "--author", author, "--date",
                               "16.12.2026", "--report", path.toStdString()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The title block comes before the rest of the plain answer, in the order object, author,
    // date, whatever the order of the options.
    EXPECT_EQ(
        run.out.rfind("Объект: " + object + "\nИсполнитель: " + author + "\nДата расчета: 16.12.2026\n", 0),
        0u)
        << run.out;

    const std::string first = PdfText(path, 1);
    // The object fills several lines on the sheet, so it can be found in one piece just after the
    // line breaks are taken out of both texts.
    EXPECT_NE(WithoutBlanks(first).find(WithoutBlanks("Объект: " + object)), std::string::npos) << first;
    EXPECT_NE(first.find("Дата расчета: 16.12.2026"), std::string::npos) << first;
    EXPECT_NE(first.find("Дата: "), std::string::npos) << "the date of printing stays";
    const std::string all = PdfText(path);
    // pdftotext ends a page with a form feed, so their number is the number of sheets.
    const int sheets = static_cast<int>(std::count(all.begin(), all.end(), '\f'));
    // With a single sheet the check that the signature stands on the last one alone would prove
    // nothing.
    ASSERT_GT(sheets, 1);
    // Cuts the program's name off the output of --version. The loop takes what is left up to the
    // first line break, so the sheets are compared with the version the program itself reports.
    const std::string version = RunCli({"--version"}).out.substr(std::string("kvarset-calc ").size());
    for (int page = 1; page <= sheets; ++page) {
        const std::string text = PdfText(path, page);
        EXPECT_NE(text.find("Кварсет " + version.substr(0, version.find('\n'))), std::string::npos)
            << "sheet " << page;
        EXPECT_NE(text.find("расчет по СНиП 2.04.14-88"), std::string::npos) << "sheet " << page;
        // Compares two yes-or-no values, and so demands both things: the signature is on the last
        // sheet and on none before it.
        EXPECT_EQ(text.find("Разработал") != std::string::npos, page == sheets) << "sheet " << page;
    }
    const std::string last = WithoutBlanks(PdfText(path, sheets));
    // Without blanks the author must follow the word "Разработал" directly, which ties the name to
    // the right line of the signatures.
    EXPECT_NE(last.find(WithoutBlanks("Разработал" + author)), std::string::npos) << last;
    EXPECT_NE(last.find("Проверил"), std::string::npos) << last;

    // Under SP 61 the sheets say so; the JSON answer carries the title block too.
    const CliRun sp61 = RunCli(
        {"--regime", "1", "--norm", "sp61", "--json", "--object", "Т1", "--report", path.toStdString()});
    ASSERT_EQ(sp61.exitCode, 0) << sp61.err;
    // value returns the default when the key is missing, so a lost title shows as a failed
    // comparison and not as an exception.
    EXPECT_EQ(nlohmann::json::parse(sp61.out).value("object", ""), "Т1");
    EXPECT_FALSE(nlohmann::json::parse(sp61.out).contains("author")) << "an empty line is not repeated";
    // The second run wrote to the same path, so the text now has to be that of the SP 61 report.
    EXPECT_NE(PdfText(path, 1).find("расчет по СП 61.13330.2012"), std::string::npos);

    // A title that cannot be printed is refused before anything is calculated or written.
    const QString refused = dir.filePath(QStringLiteral("refused.pdf"));
    const CliRun tooLong =
        RunCli({"--regime", "5", "--object", Repeated("ж", 500), "--report", refused.toStdString()});
    // 500 characters are above the object's limit of 300, so the run ends as a usage error, with
    // no answer and no file.
    EXPECT_EQ(tooLong.exitCode, 2);
    EXPECT_EQ(tooLong.out, "");
    EXPECT_FALSE(QFile::exists(refused));
}

TEST(CommandLine, HelpAndVersion) {
    const CliRun help = RunCli({"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // Just the beginning and one option are fixed, so the help may grow without a change here.
    EXPECT_EQ(help.out.rfind("Usage:\n  kvarset-calc --regime N", 0), 0u) << help.out;
    EXPECT_NE(help.out.find("--batch <FILE>"), std::string::npos);
    const CliRun version = RunCli({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out.rfind("kvarset-calc ", 0), 0u);
}

TEST(CommandLine, BatchFromStandardInputWritesTheOthersAndExits2) {
    const CliRun run = RunCli({"--batch", "-"}, "{\"regime\": 3, \"fields\": {\"SurfaceTemp\": \"45\"}}\n"
                                                "{\"regime\": 3, \"fields\": {\"Oops\": \"45\"}}\n"
                                                "not json\n"
                                                "{\"regime\": 1}\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("kvarset-calc: standard input, line 2: unknown field \"Oops\""), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kvarset-calc: standard input, line 3: malformed JSON"), std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("kvarset-calc: 2 calculated, 2 could not be read"), std::string::npos) << run.err;
    std::vector<nlohmann::json> answers;
    std::size_t start = 0;
    // Cuts the output at its line breaks. An answer without a line break at its end would not be
    // counted, so the expected two also prove that both are closed.
    for (std::size_t end; (end = run.out.find('\n', start)) != std::string::npos; start = end + 1)
        answers.push_back(nlohmann::json::parse(run.out.substr(start, end - start)));
    ASSERT_EQ(answers.size(), 2u) << run.out;
    EXPECT_EQ(answers[0]["line"], 1);
    EXPECT_EQ(answers[1]["line"], 4);
    EXPECT_EQ(answers[1]["result_line"], ResultLine("83,5"));

    const CliRun clean = RunCli({"--batch", "-"}, "{\"regime\": 3}\n");
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    // When all lines are answered the summary is left out too, so a scheduled run stays silent.
    EXPECT_EQ(clean.err, "");
}

// Run where no XDG_RUNTIME_DIR is set (cron, a container), the program still says only its own words:
// the report and the schedule, which start Qt's GUI, print nothing on the standard error.
TEST(CommandLine, SaysNothingButItsOwnWordsWithoutARuntimeFolder) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    environment.insert(QStringLiteral("TMPDIR"), dir.path()); // where Qt then makes a runtime folder
    // One line of a batch with the name and length for the schedule. The single case gets it on
    // its standard input as well, where it must do no harm.
    const std::string run = R"({"name":"T1","length_m":12.5,"regime":3,"fields":{"SurfaceTemp":"45"}})"
                            "\n";
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"--regime", "3", "--report",
                                   dir.filePath(QStringLiteral("r.pdf")).toStdString()},
          std::vector<std::string>{"--batch", "-", "--schedule-pdf",
                                   dir.filePath(QStringLiteral("s.pdf")).toStdString()}}) {
        const CliRun quiet = RunCli(arguments, run, environment);
        EXPECT_EQ(quiet.exitCode, 0) << Joined(arguments);
        EXPECT_EQ(quiet.err, "") << Joined(arguments);
    }

    // A display named but not there (a cron job's inherited DISPLAY, a closed ssh forward) is no reason
    // to fail: the papers need no display at all.
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // With QT_QPA_PLATFORM removed above, no setting inherited from the test's environment chooses
    // the platform for the program, so the unreachable display really is put to the test.
    environment.insert(QStringLiteral("DISPLAY"), QStringLiteral(":64999"));
    const std::string pdf = dir.filePath(QStringLiteral("d.pdf")).toStdString();
    const CliRun gone = RunCli({"--regime", "3", "--report", pdf}, "", environment);
    EXPECT_EQ(gone.exitCode, 0) << gone.err;
    EXPECT_EQ(gone.err, "");
    // The size is that of the file on the disk and is 0 when there is none, so this covers both a
    // missing and an empty report.
    EXPECT_TRUE(QFileInfo(QString::fromStdString(pdf)).size() > 0);
}

TEST(CommandLine, BatchFilesByExtensionAndOutputFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString input = dir.filePath(QStringLiteral("schedule.csv"));
    const QString output = dir.filePath(QStringLiteral("answers.csv"));
    {
        // The block closes the file at its end, so the bytes are on the disk before the program
        // reads it.
        QFile file(input);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Separated by semicolons, with a quoted decimal comma and Windows line ends, as a
        // spreadsheet under a Russian locale may save it. No --format is given: the extension has
        // to decide.
        file.write("regime;SurfaceTemp;MetalCover\r\n3;\"45,0\";1\r\n");
    }
    const CliRun run = RunCli({"--batch", input.toStdString(), "--output", output.toStdString()});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    QFile answers(output);
    ASSERT_TRUE(answers.open(QIODevice::ReadOnly));
    const std::string text = answers.readAll().toStdString();
    // The answer keeps the separator of the input, and with semicolons the decimals get a comma:
    // 88,05478834014436, where the JSON has a point.
    EXPECT_NE(text.find("3;45,0;1;2;Толщина тепловой изоляции = 88,1 мм;88,05478834014436;;;;;108;80;0;"),
              std::string::npos)
        << text;

    const CliRun missing = RunCli({"--batch", dir.filePath(QStringLiteral("none.jsonl")).toStdString()});
    // Input that cannot be read, missing or a folder, ends with status 2. Output that cannot be
    // written, further down, ends with 1, so a script can tell the two apart.
    EXPECT_EQ(missing.exitCode, 2);
    EXPECT_NE(missing.err.find("cannot read"), std::string::npos) << missing.err;

    const CliRun folder = RunCli({"--batch", dir.path().toStdString()});
    EXPECT_EQ(folder.exitCode, 2);
    EXPECT_NE(folder.err.find("it is a folder"), std::string::npos) << folder.err;

    // A pipe is written into, never replaced, and one that nobody reads is said to be so at once.
    const QString pipe = dir.filePath(QStringLiteral("pipe"));
    // Made by the system's mkfifo, since Qt offers no call for it. The test stops here if the pipe
    // cannot be made.
    ASSERT_EQ(QProcess::execute(QStringLiteral("mkfifo"), {pipe}), 0);
    // Opening a pipe for writing normally blocks until someone reads from it, so a program that
    // simply opened it would hang here.
    const CliRun unread = RunCli({"--batch", input.toStdString(), "--output", pipe.toStdString()});
    EXPECT_EQ(unread.exitCode, 1);
    EXPECT_NE(unread.err.find("cannot write " + pipe.toStdString() + ": no program reads from the pipe"),
              std::string::npos)
        << unread.err;
    // Still a pipe after the run: an output written to a new file and renamed over the old one
    // would have left a regular file.
    EXPECT_FALSE(QFileInfo(pipe).isFile());

    const CliRun unwritable = RunCli({"--batch", input.toStdString(), "--output",
                                      dir.filePath(QStringLiteral("no/such/dir/answers.csv")).toStdString()});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_NE(unwritable.err.find("cannot write"), std::string::npos) << unwritable.err;
}

TEST(CommandLine, AReportThatCannotBeWrittenIsSaidAndFailsTheRun) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(QStringLiteral("no/such/dir/report.pdf")).toStdString();
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removes both displays and the choice of platform, so the run has no screen to rely on and
    // the failure has to come from the folder that does not exist.
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    const CliRun run =
        RunCli({"--regime", "3", "--metal", "SurfaceTemp=45", "--report", path}, {}, environment);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_NE(run.exitCode, -1) << "the program must end normally";
    // The message must name the path as it was given, followed by a colon and the reason, whose
    // wording is left open.
    EXPECT_NE(run.err.find("kvarset-calc: cannot write the report to " + path + ": "), std::string::npos)
        << run.err;
    // Takes the first line with its line break; the lines about the cylinder that follow are not
    // compared. Without a line break the text would be empty and the check would fail.
    EXPECT_EQ(run.out.substr(0, run.out.find('\n') + 1), ResultLine("88,1") + "\n")
        << "the answer itself is still given";
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

} // namespace
