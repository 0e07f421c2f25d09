#include "case_json.h"
#include "plain_output.h"

#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <string>
#include <vector>

namespace {

CaseResult Regime3Result() {
    CaseInput input;
    input.regime = 3;
    EXPECT_EQ(SetCaseField(input, "SurfaceTemp", "45"), "");
    EXPECT_EQ(SetCaseFlag(input, "MetalCover", 1), "");
    return RunCase(input);
}

TEST(CaseJson, GivesTheAnswerWithEveryNamedFieldAndThePageTexts) {
    const CaseResult result = Regime3Result();
    const nlohmann::ordered_json answer = CaseJson(result, 7);

    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.items())
        keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"line", "regime", "result_line", "thickness_mm", "messages", "record",
                                              "fields"}));
    EXPECT_EQ(answer["line"], 7);
    EXPECT_EQ(answer["regime"], 3);
    EXPECT_EQ(answer["result_line"], "Толщина тепловой изоляции = 88,1 мм");
    EXPECT_EQ(answer["thickness_mm"].get<double>(), result.record[Thickness] * 1000.0);
    EXPECT_TRUE(answer["messages"].is_array());
    EXPECT_TRUE(answer["messages"].empty());

    // Every field of the catalogue that has a name, in field order; nothing else.
    std::vector<std::string> recordNames;
    for (const auto& [key, value] : answer["record"].items())
        recordNames.push_back(key);
    std::vector<std::string> expectedNames;
    for (int field = 1; field <= LastField; ++field)
        if (*FieldName(field) != '\0')
            expectedNames.push_back(FieldName(field));
    EXPECT_EQ(recordNames, expectedNames);
    EXPECT_EQ(answer["record"]["OuterAlpha"].get<double>(), 6.0);
    EXPECT_EQ(answer["record"]["Thickness"].get<double>(), result.record[Thickness]);

    EXPECT_EQ(answer["fields"], nlohmann::ordered_json::parse(
                                    R"({"AirTemp":"20","PipeDiameter":"108","CoolantTemp":"350","SurfaceTemp":"45"})"));
    EXPECT_FALSE(CaseJson(result).contains("line")) << "a single case has no line";
}

TEST(CaseJson, NumbersReadBackExactlyUnderACommaLocale) {
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr)
        GTEST_SKIP() << "the ru_RU.UTF-8 locale is not installed";
    const std::locale previous = std::locale::global(std::locale("ru_RU.UTF-8"));
    const CaseResult result = Regime3Result();
    const std::string text = JsonLine(CaseJson(result));
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");

    EXPECT_NE(text.find("\"thickness_mm\":88.05478834014436,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"OuterAlpha\":6.0,"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["thickness_mm"].get<double>(), result.record[Thickness] * 1000.0);
    EXPECT_EQ(parsed["record"]["Thickness"].get<double>(), result.record[Thickness]);
}

TEST(CaseJson, ReplacesBytesThatAreNotUtf8) {
    CaseResult result = Regime3Result();
    result.fields[AirTemp] = "20\xE0"; // a Windows-1251 letter in a field text
    const std::string text = JsonLine(CaseJson(result));
    EXPECT_TRUE(nlohmann::json::accept(text)) << text;
}

TEST(PlainText, ShowsTheBoxesThenTheResultLine) {
    CaseInput input;
    input.regime = 3;
    ASSERT_EQ(SetCaseField(input, "SurfaceTemp", "400"), "");
    EXPECT_EQ(PlainText(RunCase(input)),
              "При заданном перепаде температур\n изоляция не нужна\nТолщина тепловой изоляции = 0,0 мм\n");
    EXPECT_EQ(PlainText(Regime3Result()), "Толщина тепловой изоляции = 88,1 мм\n");

    CaseInput norm;
    norm.regime = 1;
    EXPECT_EQ(PlainText(RunCase(norm)),
              "Толщина тепловой изоляции = 83,5 мм\nНорма тепловых потерь (Вт/м) = 146,0\n");
}

} // namespace
