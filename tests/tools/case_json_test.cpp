/*
 * Checks the two forms in which a calculated case leaves the tools: one line of JSON and the plain
 * text a person reads. A case is built from named fields and flags, run, and then written; the
 * JSON is parsed again with nlohmann::json, so the writer is judged by an independent reader. The
 * lower tests take the string and number writers alone through broken UTF-8, extreme doubles and
 * values JSON cannot express. Numbers must come back bit for bit, whatever locale is set.
 */
#include "case_json.h"
#include "json_writer.h"
#include "plain_output.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <locale>
#include <string>
#include <vector>

namespace {

// The setters return the reason for a refusal, so an empty string means the value was taken.
// EXPECT is used because ASSERT returns without a value, which a function returning a result
// cannot do. The metal cover leads to the 88,1 mm and the outer alpha of 6.0 that the tests rely
// on.
CaseResult Regime3Result() {
    CaseInput input;
    input.regime = 3;
    EXPECT_EQ(SetCaseField(input, "SurfaceTemp", "45"), "");
    EXPECT_EQ(SetCaseFlag(input, "MetalCover", 1), "");
    return RunCase(input);
}

TEST(CaseJson, GivesTheAnswerWithEveryNamedFieldAndThePageTexts) {
    const CaseResult result = Regime3Result();
    const std::string text = CaseJson(result, 7);
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // The ordered parser keeps the keys as they were written; the plain one sorts them and would
    // hide a change of order.
    const auto answer = nlohmann::ordered_json::parse(text);

    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"line", "regime", "result_line", "thickness_mm", "messages",
                                              "record", "fields"}));
    EXPECT_EQ(answer["line"], 7);
    EXPECT_EQ(answer["regime"], 3);
    EXPECT_EQ(answer["result_line"], "Толщина тепловой изоляции = 88,1 мм");
    // The record holds metres and the answer millimetres. Exact equality is meant: the digits
    // written must give back the same double.
    EXPECT_EQ(answer["thickness_mm"].get<double>(), result.record[Thickness] * 1000.0);
    EXPECT_TRUE(answer["messages"].is_array());
    EXPECT_TRUE(answer["messages"].empty());

    // Every field of the catalogue that has a name, in field order; nothing else.
    std::vector<std::string> recordNames;
    for (const auto& [key, value] : answer["record"].items())
        recordNames.push_back(key);
    std::vector<std::string> expectedNames;
    // Numbering starts at 1, and a field without a name is skipped, since it would have no key in
    // the record.
    for (int field = 1; field <= LastField; ++field)
        if (*FieldName(field) != '\0')
            expectedNames.push_back(FieldName(field));
    EXPECT_EQ(recordNames, expectedNames);
    EXPECT_EQ(answer["record"]["OuterAlpha"].get<double>(), 6.0);
    EXPECT_EQ(answer["record"]["Thickness"].get<double>(), result.record[Thickness]);

    // These are the input texts, not numbers. Only the surface temperature was set; the other
    // three show the defaults the run used.
    EXPECT_EQ(answer["fields"],
              nlohmann::ordered_json::parse(
                  R"({"AirTemp":"20","PipeDiameter":"108","CoolantTemp":"350","SurfaceTemp":"45"})"));
    EXPECT_FALSE(nlohmann::json::parse(CaseJson(result)).contains("line")) << "a single case has no line";
}

TEST(CaseJson, NumbersReadBackExactlyUnderACommaLocale) {
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr)
        FAIL() << "ru_RU.UTF-8 is not installed (scripts/setup.sh generates it)";
    // The C and the C++ locale are both switched, since either could put a comma into a number.
    // The calculation runs under them too, and both are put back before the text is parsed.
    const std::locale previous = std::locale::global(std::locale("ru_RU.UTF-8"));
    const CaseResult result = Regime3Result();
    const std::string text = CaseJson(result);
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");

    EXPECT_NE(text.find("\"thickness_mm\":88.05478834014436,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"OuterAlpha\":6.0,"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["thickness_mm"].get<double>(), result.record[Thickness] * 1000.0);
    EXPECT_EQ(parsed["record"]["Thickness"].get<double>(), result.record[Thickness]);
}

TEST(JsonWriter, StringsReadBackAsWritten) {
    // The explicit length keeps the NUL inside the text, where a plain literal would end; 10 takes
    // in the closing NUL of the literal as well.
    const std::string texts[] = {
        "",
        "Толщина тепловой изоляции = 88,1 мм",
        "Температура на поверхности ниже температуры среды\n Расчет невозможен",
        "76 (2 1/2')",
        "say \"hi\" \\ back\tslash\r\b\f",
        std::string("nul\0and\x01\x1f", 10),
        "\xF0\x9F\x94\xA5 and \xE2\x82\xAC",
    };
    for (const std::string& text : texts) {
        std::string out;
        AppendJsonString(out, text);
        EXPECT_EQ(out.find('\n'), std::string::npos) << text;
        EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(), text) << out;
    }
}

TEST(JsonWriter, BytesThatAreNotUtf8BecomeReplacementCharacters) {
    // A byte that fits no valid sequence becomes one replacement character, so a three-byte
    // surrogate gives three. Valid neighbours stay: D0 A2 is read as Т, and just the FF after it
    // is replaced.
    const struct {
        std::string text;
        std::string readBack;
    } cases[] = {
        {"20\xE0", "20\uFFFD"},                           // a Windows-1251 letter
        {"\xC0\xAF", "\uFFFD\uFFFD"},                     // an overlong slash
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"},           // a surrogate
        {"\xF4\x90\x80\x80", "\uFFFD\uFFFD\uFFFD\uFFFD"}, // beyond U+10FFFF
        {"\xD0", "\uFFFD"},                               // a sequence cut short
        {"\xD0\xA2\xFF", "Т\uFFFD"},
    };
    for (const auto& c : cases) {
        std::string out;
        AppendJsonString(out, c.text);
        ASSERT_TRUE(nlohmann::json::accept(out)) << out;
        EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(),
                  nlohmann::json::parse("\"" + c.readBack + "\"").get<std::string>())
            << out;
    }
}

TEST(JsonWriter, NumbersReadBackExactlyAsFloatingPoint) {
    // Includes the smallest and the largest finite double, and 0.1 + 0.2, which needs 17 digits to
    // come back exactly.
    const double values[] = {0.0,
                             -0.0,
                             20.0,
                             0.108,
                             88.05478834014436,
                             -1.2195700892228718,
                             1e-7,
                             5e-324,
                             1.7976931348623157e308,
                             1e22,
                             0.1 + 0.2,
                             4.083333333333333};
    for (double value : values) {
        std::string out;
        AppendJsonNumber(out, value);
        const auto parsed = nlohmann::json::parse(out);
        // A whole number must keep its .0, or a reader would take it for an integer.
        EXPECT_TRUE(parsed.is_number_float()) << out;
        EXPECT_EQ(parsed.get<double>(), value) << out;
        // Negative zero equals zero in a comparison, so its sign is checked separately.
        EXPECT_EQ(std::signbit(parsed.get<double>()), std::signbit(value)) << out;
    }
    std::string out;
    AppendJsonNumber(out, 146.0);
    EXPECT_EQ(out, "146.0");
    // The writer appends to what is there, so the string is emptied first; the second null after
    // the comma relies on the same behaviour. NaN and infinity have no JSON form and become null.
    out.clear();
    AppendJsonNumber(out, std::nan(""));
    out += ',';
    AppendJsonNumber(out, -HUGE_VAL);
    EXPECT_EQ(out, "null,null");
}

TEST(PlainText, ShowsTheBoxesThenTheResultLine) {
    CaseInput input;
    input.regime = 3;
    // A surface of 400 is hotter than the default coolant of 350, so no insulation is needed: the
    // message comes first and the result line still follows with 0,0.
    ASSERT_EQ(SetCaseField(input, "SurfaceTemp", "400"), "");
    EXPECT_EQ(PlainText(RunCase(input)),
              "При заданном перепаде температур\n изоляция не нужна\nТолщина тепловой изоляции = 0,0 мм\n");
    EXPECT_EQ(PlainText(Regime3Result()), "Толщина тепловой изоляции = 88,1 мм\n");

    // Regime 1 with its defaults has a second result line, the norm of heat loss, which regime 3
    // does not print.
    CaseInput norm;
    norm.regime = 1;
    EXPECT_EQ(PlainText(RunCase(norm)),
              "Толщина тепловой изоляции = 83,5 мм\nНорма тепловых потерь (Вт/м) = 146,0\n");
}

} // namespace
