/*
 * Holds the reading and writing of a schedule, one JSON object to a line, to byte-exact round
 * trips. Text goes through ReadScheduleText into ScheduleLine records and back through
 * ScheduleText. A record either keeps its line as typed or is written afresh from its CaseInput;
 * an edit sets `changed`, and MarkScheduleLineSaved ends that state after a save. The byte order
 * mark, line breaks and blank lines travel apart from the records, in a ScheduleLayout that the
 * read fills and the write takes. A line that is not a run stays in its place with a problem told
 * in English and Russian.
 */
#include "schedule_file.h"
#include "schedule_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// A flag of -1 is one the run does not give. It differs from 0, which is written out as a value,
// and it must come back from the file as -1, since a file may hold only 0 or 1 for a flag.
CaseInput MakeRun(const char* name, double length, int regime,
                  std::vector<std::pair<int, std::string>> texts = {},
                  std::array<int, CaseFlagCount> flags = {-1, -1, -1}) {
    CaseInput input;
    input.name = name;
    input.lengthM = length;
    input.regime = regime;
    input.texts = std::move(texts);
    input.flags = flags;
    return input;
}

TEST(ScheduleFile, AFileTheProgramWroteReadsBackAndSavesToTheSameBytes) {
    // The names and texts carry what JSON must escape or pass through: quotes, a backslash,
    // Cyrillic letters, an apostrophe, an empty name. The first run gives CoolantTemp before
    // PipeDiameter on purpose, so that the writer's own order of fields shows.
    std::vector<ScheduleLine> lines = {
        NewScheduleLine(MakeRun("Т1, участок 3 \"ввод\"", 12.5, 1,
                                {{CoolantTemp, "115"}, {PipeDiameter, "114 (4')"}}, {1, 0, 1})),
        NewScheduleLine(MakeRun("", 0.25, 5, {{SupplyTemp, "110"}, {ChannelWidth, "1,2"}}, {-1, -1, 0})),
        NewScheduleLine(MakeRun("Конденсат\\ линия", 1e4, 2, {{RelHumidity, "80"}})),
    };
    const std::string written = ScheduleText(lines);
    // Only the first line is spelled out. PipeDiameter comes first although the run was given
    // CoolantTemp first. The middle literal needs its own delimiter, R"j(, because the text 114
    // (4') is followed by a quote, and that pair would end a plain raw string.
    EXPECT_EQ(written.substr(0, written.find('\n')),
              R"({"name":"Т1, участок 3 \"ввод\"","length_m":12.5,"regime":1,)"
              R"j("fields":{"PipeDiameter":"114 (4')","CoolantTemp":"115"},)j"
              R"("flags":{"Indoor":1,"MetalCover":0,"LongService":1}})");

    const std::vector<ScheduleLine> read = ReadScheduleText(written);
    ASSERT_EQ(read.size(), 3u);
    for (std::size_t i = 0; i < read.size(); ++i) {
        EXPECT_EQ(read[i].problem, "") << i;
        // File lines count from 1, vector indices from 0.
        EXPECT_EQ(read[i].fileLine, static_cast<long>(i) + 1);
        EXPECT_EQ(read[i].input.name, lines[i].input.name);
        EXPECT_EQ(read[i].input.lengthM, lines[i].input.lengthM);
        EXPECT_EQ(read[i].input.regime, lines[i].input.regime);
        // Sorted copies are compared because the order of the texts may change on the way: the
        // first run goes in as CoolantTemp, PipeDiameter and is written the other way round.
        auto given = lines[i].input.texts;
        auto back = read[i].input.texts;
        std::sort(given.begin(), given.end());
        std::sort(back.begin(), back.end());
        EXPECT_EQ(back, given);
        EXPECT_EQ(read[i].input.flags, lines[i].input.flags);
    }
    // Records that came from a file must write the same bytes as the new ones they were saved
    // from.
    EXPECT_EQ(ScheduleText(read), written);
}

// A run that reads back as it is written (in the page's order of fields or in its own) is not held twice;
// any other spelling of a run is kept as typed. Either way an unchanged line saves to its own bytes.
TEST(ScheduleFile, ALineIsHeldAsTypedOnlyWhereItsRunWrittenAfreshDiffers) {
    // `held` says whether the record keeps the typed line. The held cases each differ from the
    // writer's spelling in one small thing: 3 for 3.0, no "fields", a blank after the brace or
    // before a colon, keys or flags in another order, a letter written as an escape. Fields in
    // another order are not such a difference: AirTemp before PipeDiameter is written back in that
    // order without the line being held.
    const struct {
        const char* line;
        bool held;
    } cases[] = {
        {R"({"name":"Т1, участок 1","length_m":5.5,"regime":1,"fields":{"PipeDiameter":"108","CoolantTemp":"150"},"flags":{"Indoor":0}})",
         false},
        {R"({"name":"В","length_m":12.5,"regime":4,"fields":{"PipeDiameter":"57","AirTemp":"-20"}})", false},
        {R"({"name":"ТС","length_m":3.0,"regime":5,"fields":{"NetworkDiameter":"108","SupplyTemp":"90","ChannelWidth":"1,2"}})",
         false},
        {R"({"name":"a","length_m":3.0,"regime":1,"fields":{},"norm":"sp61","region":"ural","check_thickness_mm":40.0})",
         false},
        {R"({"name":"a","length_m":3,"regime":3,"fields":{}})", true},
        {R"({"name":"a","length_m":3.0,"regime":3})", true},
        {R"({ "name":"a","length_m":3.0,"regime":3,"fields":{}})", true},
        {R"({"length_m":3.0,"name":"a","regime":3,"fields":{}})", true},
        {R"({"name":"\u0422","length_m":3.0,"regime":3,"fields":{}})", true},
        {R"({"name":"a","length_m":3.0,"regime":3,"fields":{},"flags":{"MetalCover":1,"Indoor":0}})", true},
        {R"({"name":"a","length_m":3.0,"regime":3,"fields":{"AirTemp":"20","PipeDiameter":"57"}})", false},
        {R"({"name":"a","length_m":3.0,"regime":3,"fields":{"PipeDiameter":"57","AirTemp" :"20"}})", true},
        {"{oops", true},
    };
    std::string file;
    for (const auto& c : cases)
        file += std::string(c.line) + "\n";
    const std::vector<ScheduleLine> lines = ReadScheduleText(file);
    ASSERT_EQ(lines.size(), std::size(cases));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty `text` means the line is not held, so the next check then proves that the run
        // alone gives back the typed bytes.
        EXPECT_EQ(!lines[i].text.empty(), cases[i].held) << cases[i].line;
        EXPECT_EQ(ScheduleLineText(lines[i]), cases[i].line);
    }
    EXPECT_EQ(ScheduleText(lines), file);
}

TEST(ScheduleFile, LinesThatAreNotRunsAreNamedWithTheirLineAndKeptAsTheyWere) {
    // Follows every bad line in the file, to show that a refusal does not spill over into the next
    // line. Its 3.0 and its "fields" are in the writer's own spelling.
    const std::string good = R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45"}})";
    // The window, its printed schedule and its spreadsheet say why in Russian, kvarset-calc in English.
    const char* const LengthEnglish = "\"length_m\" must be a number of metres from 0.01 to 100000";
    const char* const LengthRussian = "длина «length_m» — число метров от 0,01 до 100 000";
    // `problem` is only the beginning of the English message, which may go on with details;
    // `russian` is the whole message. Columns count from 1: the unclosed object in the first case
    // is 37 characters long, so the error stands at column 38, just past its end. The NUL case
    // follows 10 characters and is named at column 11. It is built from std::string pieces because
    // a plain C string would end at the NUL.
    const struct {
        std::string line;
        const char* problem;
        const char* russian;
    } bad[] = {
        {R"({"name":"a","length_m":3.0,"regime":3)", "malformed JSON",
         "строка не читается как JSON (столбец 38)"},
        {"{\"name\":\"\xC2\xE2\xEE\xE4\",\"length_m\":3.0,\"regime\":3}", "the line is not UTF-8 text",
         "строка не в кодировке UTF-8"},
        {std::string("{\"name\":\"a") + '\0' + "b\",\"length_m\":3.0,\"regime\":3}",
         "a NUL byte at column 11 (a case is a line of text)",
         "нулевой байт в столбце 11 (строка должна быть текстом)"},
        {R"({"name":"a","length_m":3.0,"regime":7})", "regime 7 is out of range (regimes are 1 to 5)",
         "режим 7 вне диапазона (режимы от 1 до 5)"},
        {R"({"name":"a","length_m":3.0,"regime":4,"fields":{"CoolantTemp":"5"}})",
         "field \"CoolantTemp\" is not shown by regime 4", "поля «CoolantTemp» нет на странице режима 4"},
        {R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"4,5,5"}})",
         "field \"SurfaceTemp\": \"4,5,5\" is not a number", "поле «SurfaceTemp»: «4,5,5» — не число"},
        {R"({"name":"a","length_m":-2.0,"regime":3})", LengthEnglish, LengthRussian},
        {R"({"name":"a","length_m":0,"regime":3})", LengthEnglish, LengthRussian},
        {R"({"name":"a","length_m":100000.001,"regime":3})", LengthEnglish, LengthRussian},
        {R"({"name":"a","length_m":1e308,"regime":3})", LengthEnglish, LengthRussian},
        // The parser would keep the last of two values, a reader of the line sees the first.
        {R"({"name":"a","length_m":3.0,"regime":3,"regime":1})", "key \"regime\" is given twice",
         "ключ «regime» задан дважды"},
        {R"({"name":"a","length_m":3.0,"regime":3,"fields":{"SurfaceTemp":"45","SurfaceTemp":"50"}})",
         "key \"SurfaceTemp\" is given twice", "ключ «SurfaceTemp» задан дважды"},
        {R"({"name":"a","regime":3})", "the run has no \"length_m\"", "у участка нет длины «length_m»"},
        // Refused after its length was read: still no run.
        {R"({"name":"a","length_m":3.0,"regime":3,"date":"01.01.2027, and more than forty characters"})",
         "\"date\": the text has 42 characters; the report's title block takes at most 40",
         "«Дата расчета»: знаков в тексте: 42, в заголовке отчета помещается не более 40"},
        {R"({"name":"a","length_m":"3","regime":3})", LengthEnglish, LengthRussian},
        {R"(["a",3.0,3])", "a case must be a JSON object", "строка — не объект JSON"},
        {R"({"name":"a","length_m":3.0,"regime":3,"flags":{"Indoor":2}})", "flag \"Indoor\" must be 0 or 1",
         "переключатель «Indoor» — 0 или 1"},
        {R"({"name":"a","length_m":3.0,"regime":3,"check_thickness_mm":"4 см"})",
         "check thickness \"4 см\" is not a number of millimetres",
         "толщина для проверки — число миллиметров"},
    };
    std::string file = "\xEF\xBB\xBF" + good + "\r\n\r\n";
    for (const auto& c : bad)
        file += c.line + "\n" + good + "\n";

    const std::vector<ScheduleLine> lines = ReadScheduleText(file);
    // One good run, then a pair for each bad line. The blank line gets no record.
    ASSERT_EQ(lines.size(), 1 + 2 * std::size(bad));
    EXPECT_EQ(lines[0].problem, "");
    for (std::size_t i = 0; i < std::size(bad); ++i) {
        const ScheduleLine& line = lines[1 + 2 * i];
        EXPECT_EQ(line.fileLine, static_cast<long>(3 + 2 * i)) << bad[i].problem;
        // rfind with position 0 can match only at the start, so this tests for a prefix.
        EXPECT_EQ(line.problem.english().rfind(bad[i].problem, 0), 0u) << line.problem;
        EXPECT_EQ(line.problem.russian(), bad[i].russian);
        EXPECT_EQ(ScheduleLineText(line), bad[i].line);
        // Holds also for the case whose length was read before its date was refused: the length
        // must not be left behind, or the line could pass for a run with a length.
        EXPECT_FALSE(line.input.lengthM.has_value()) << "a line that is not a run has no length";
        EXPECT_EQ(lines[2 + 2 * i].problem, "") << "the run after a bad line opens";
    }

    // Saved in the file's layout, it comes back byte for byte, the mark, the CRs and the blank line too.
    ScheduleLayout layout;
    // The layout is an optional result; this second read is made only to fill it, and the records
    // of the first read are saved with it.
    ReadScheduleText(file, &layout);
    EXPECT_EQ(ScheduleText(lines, layout), file);
}

TEST(ScheduleFile, SavingKeepsTheByteOrderMarkTheLineBreaksAndTheBlankLines) {
    // Typed as 3 and without "fields", which the writer would spell otherwise. An untouched run
    // that got rewritten would therefore show at once, while the edited one gains an empty
    // "fields".
    const std::string run = R"({"name":"a","length_m":3,"regime":3})";
    const std::string edited = R"({"name":"a","length_m":7.5,"regime":3,"fields":{}})";
    const std::string bom = "\xEF\xBB\xBF";
    // The added run takes a break of the file's kind, CR LF or a lone CR included. Where the last
    // line had no break, one is put before the added run and the file still ends without one.
    const struct {
        const char* what;
        std::string file;
        std::string afterEdit; // once the first run's length is 7.5 and a copy of it is added at the end
    } cases[] = {
        {"LF", run + "\n" + run + "\n", edited + "\n" + run + "\n" + edited + "\n"},
        {"CR LF", run + "\r\n" + run + "\r\n", edited + "\r\n" + run + "\r\n" + edited + "\r\n"},
        {"mark and CR LF", bom + run + "\r\n" + run + "\r\n",
         bom + edited + "\r\n" + run + "\r\n" + edited + "\r\n"},
        {"mark before an unreadable first line", bom + "{oops\n" + run + "\n",
         bom + "{oops\n" + edited + "\n" + edited + "\n"},
        {"mixed breaks, blank lines between and around", "\n  \n" + run + "\r\n\r\n\t\n" + run + "\n\n",
         "\n  \n" + edited + "\r\n\r\n\t\n" + run + "\n\n" + edited + "\n"},
        {"no break at the end", run + "\r\n" + run, edited + "\r\n" + run + "\r\n" + edited},
        {"a CR alone at the end", run + "\n" + run + "\r", edited + "\n" + run + "\r" + edited + "\n"},
        {"CR alone, as old Macs break lines", run + "\r\r" + run + "\r",
         edited + "\r\r" + run + "\r" + edited + "\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScheduleLayout layout;
        std::vector<ScheduleLine> lines = ReadScheduleText(c.file, &layout);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(ScheduleText(lines, layout), c.file) << "saved unchanged, the same bytes";
        // In the case with the unreadable first line the run to edit is the second record.
        const std::size_t first = lines[0].problem.empty() ? 0 : 1;
        lines[first].input.lengthM = 7.5;
        // Changing the input is not enough where the typed text is held: the flag tells the writer
        // to leave that text and write the run afresh.
        lines[first].changed = true;
        // Added after the layout was read, so the writer gets one record more than the layout
        // knows of.
        lines.push_back(NewScheduleLine(lines[first].input));
        EXPECT_EQ(ScheduleText(lines, layout), c.afterEdit);
    }
}

TEST(ScheduleFile, AnEditedRunIsWrittenAfreshAndAnUneditedOneAsItWasTyped) {
    // The blanks and the order of keys are not the writer's, so both lines are held as typed and
    // only the edited one may change.
    const std::string typed = R"({ "regime": 3, "length_m": 4, "name": "x" })";
    std::vector<ScheduleLine> lines = ReadScheduleText(typed + "\n" + typed + "\n");
    ASSERT_EQ(lines.size(), 2u);
    lines[1].input.lengthM = 5.5;
    lines[1].changed = true;
    EXPECT_EQ(ScheduleText(lines),
              typed + "\n" + R"({"name":"x","length_m":5.5,"regime":3,"fields":{}})" + "\n");
}

// Once saved, an edited run is written as the file holds it, whatever order its fields were edited in.
TEST(ScheduleFile, ASavedRunIsWrittenAsTheFileHoldsItUntilEditedAgain) {
    // The fields are out of the page's order, as after edits made in any order.
    std::vector<ScheduleLine> lines = {
        NewScheduleLine(MakeRun("a", 2.5, 1, {{CoolantTemp, "115"}, {PipeDiameter, "57"}, {AirTemp, "5"}}))};
    const std::string saved = ScheduleText(lines);
    // Marking must clear `changed` without altering what the next save writes.
    for (ScheduleLine& line : lines)
        MarkScheduleLineSaved(line);
    EXPECT_FALSE(lines[0].changed);
    EXPECT_EQ(ScheduleText(lines), saved);
    EXPECT_EQ(ScheduleText(ReadScheduleText(saved)), saved);
}

// At least the 0,01 m the sheets print a length to, so that no run is printed as «0,00».
TEST(ScheduleFile, ARunIsAtLeastOneCentimetreAndAtMost100Kilometres) {
    // Both ends belong to the range: 0.01 and 100000 are runs, 0.0099999 and 100000.0001 are not.
    // The value near 1e-311 is above zero but too small for a normal double, so a test for a
    // positive length alone would let it through.
    const struct {
        const char* length;
        bool run;
    } cases[] = {{"0.01", true},   {"0.0099999", false},   {"9.99999991e-312", false},
                 {"100000", true}, {"100000.0001", false}, {"0", false},
                 {"-1", false}};
    for (const auto& c : cases) {
        CaseInput input;
        // A length and a regime are enough for a run; name and fields may be left out. An empty
        // problem means the line was accepted.
        const CaseProblem problem =
            ReadScheduleRun(std::string(R"({"length_m":)") + c.length + R"(,"regime":3})", input);
        EXPECT_EQ(problem.empty(), c.run) << c.length << ": " << problem;
    }
}

} // namespace
