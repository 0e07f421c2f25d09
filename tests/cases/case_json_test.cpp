/*
 * Checks the answers built from a finished calculation, as JSON and as plain text, together with
 * the string and number writers and the reading of a check thickness and of a line's keys. The
 * usual path fills a CaseInput through setters that give back an empty text on success, runs it
 * through RunCase and hands the CaseResult to CaseJson or PlainText. JSON is parsed back with
 * nlohmann/json and compared with the doubles of the same result or with fixed figures. Fields a
 * test leaves unset still enter the calculation with values of their own, so the expected figures
 * here depend on those values too.
 */
#include "case_from_line.h"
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

// Shared by several tests: a 45 °C surface under a metal cover, which computes about 88,05 mm. It
// returns a value, so its checks must be EXPECT_ ones; the ASSERT_ macros return without a value
// and would not compile here.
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
    // The answer has to stay on one line; the line breaks inside message texts must come out
    // escaped.
    EXPECT_EQ(text.find('\n'), std::string::npos);
    // ordered_json keeps the keys as they were written. Plain nlohmann::json sorts them, which
    // would make the order check below meaningless.
    const auto answer = nlohmann::ordered_json::parse(text);

    // The list is compared whole, so an added, dropped or moved key fails. "line" is there because
    // 7 was passed, and "check" is absent because the input asked for no check thickness.
    std::vector<std::string> keys;
    for (const auto& [key, value] : answer.items())
        keys.push_back(key);
    EXPECT_EQ(keys,
              (std::vector<std::string>{"line", "regime", "norm", "result_line", "thickness_mm", "messages",
                                        "record", "fields", "cylinder", "cylinder_message"}));
    EXPECT_EQ(answer["line"], 7);
    EXPECT_EQ(answer["regime"], 3);
    EXPECT_EQ(answer["result_line"], "Толщина тепловой изоляции = 88,1 мм");
    // The record holds metres and the answer millimetres. Exact equality works because the
    // expected side does the same multiplication by 1000, and the writer must not lose a digit of
    // the product.
    EXPECT_EQ(answer["thickness_mm"].get<double>(), result.record[Thickness] * 1000.0);
    EXPECT_TRUE(answer["messages"].is_array());
    EXPECT_TRUE(answer["messages"].empty());

    // Every field of the catalogue that has a name, in field order; nothing else.
    std::vector<std::string> recordNames;
    for (const auto& [key, value] : answer["record"].items())
        recordNames.push_back(key);
    // Field numbers start at 1 and LastField is included. A field whose name is empty is expected
    // to be left out of the record, not written under an empty key.
    std::vector<std::string> expectedNames;
    for (int field = 1; field <= LastField; ++field)
        if (*FieldName(field) != '\0')
            expectedNames.push_back(FieldName(field));
    EXPECT_EQ(recordNames, expectedNames);
    EXPECT_EQ(answer["record"]["OuterAlpha"].get<double>(), 6.0);
    EXPECT_EQ(answer["record"]["Thickness"].get<double>(), result.record[Thickness]);

    // The values are texts as typed, not numbers. Only SurfaceTemp was set by the test; the other
    // three are what regime 3 fills in. Comparing two ordered_json objects covers the order of the
    // keys as well.
    EXPECT_EQ(answer["fields"],
              nlohmann::ordered_json::parse(
                  R"({"AirTemp":"20","PipeDiameter":"108","CoolantTemp":"350","SurfaceTemp":"45"})"));
    EXPECT_FALSE(nlohmann::json::parse(CaseJson(result)).contains("line")) << "a single case has no line";
}

TEST(CaseJson, NumbersReadBackExactlyUnderACommaLocale) {
    // A missing locale fails the test instead of skipping it, and FAIL returns here, before the
    // global C++ locale has been touched.
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr)
        FAIL() << "ru_RU.UTF-8 is not installed (scripts/setup.sh generates it)";
    // Both the C and the C++ locale now use a decimal comma, so a writer relying on either printf
    // or streams would give 88,05 and break the JSON. The calculation runs under the comma too,
    // not just the writing.
    const std::locale previous = std::locale::global(std::locale("ru_RU.UTF-8"));
    const CaseResult result = Regime3Result();
    const std::string text = CaseJson(result);
    // The locale belongs to the whole process, so it is put back before the first check; the
    // parsing below and the tests that follow do not run under the comma.
    std::locale::global(previous);
    std::setlocale(LC_ALL, "C");

    // The text itself is searched, since a parsed value would not show how it was written. The
    // comma after the number proves that no digits follow it.
    EXPECT_NE(text.find("\"thickness_mm\":88.05478834014436,"), std::string::npos) << text;
    EXPECT_NE(text.find("\"OuterAlpha\":6.0,"), std::string::npos) << text;
    EXPECT_EQ(text.find('\n'), std::string::npos);
    const auto parsed = nlohmann::json::parse(text);
    EXPECT_EQ(parsed["thickness_mm"].get<double>(), result.record[Thickness] * 1000.0);
    EXPECT_EQ(parsed["record"]["Thickness"].get<double>(), result.record[Thickness]);
}

// A layer whose heat balance did not settle has no figures: the answer says so and gives none, so
// that no reader takes the search's last guess for a surface temperature.
TEST(CaseJson, AnUnsettledBalanceGivesNullFiguresAndSaysSo) {
    CaseResult result = Regime3Result();
    // Without a cylinder there would be no figures to blank out, so the rest of the test would
    // prove nothing.
    ASSERT_TRUE(result.cylinder.found);
    const auto settled = nlohmann::json::parse(CaseJson(result));
    // The key "settled" appears in the answer when the balance failed; a settled one is not
    // mentioned.
    EXPECT_FALSE(settled["cylinder"].contains("settled"));
    EXPECT_TRUE(settled["cylinder"]["surface_temp"].is_number());

    // The flag is turned by hand on a finished result, whose figures stay in place. The nulls
    // below therefore come from the writer heeding the flag, not from figures that are missing.
    result.cylinder.check.settled = false;
    const auto unsettled = nlohmann::json::parse(CaseJson(result));
    EXPECT_EQ(unsettled["cylinder"]["settled"], false);
    EXPECT_TRUE(unsettled["cylinder"]["surface_temp"].is_null());
    EXPECT_TRUE(unsettled["cylinder"]["heat_flux"].is_null());
    EXPECT_TRUE(unsettled["cylinder"]["thickness_mm"].is_number()) << "the layer itself is still known";
}

TEST(JsonWriter, StringsReadBackAsWritten) {
    // The length 10 is given because the text holds a NUL, where a plain C string would end:
    // "nul", NUL, "and", 0x01 and 0x1F make 9 bytes, and the tenth is the literal's own
    // terminator. So a NUL is tried both inside and at the end.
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
    // A bad sequence gives one U+FFFD per byte, not one per sequence: the three bytes of a
    // surrogate become three. The text is raw bytes, while readBack is pasted between quotes and
    // parsed, so it must already be escaped for JSON. The literal "\xD0" is split from "A" because
    // A is a hex digit and would be taken into the escape.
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
        {"\xD0"
         "A\xD0\xA2\xA2\"",
         "\uFFFDAТ\uFFFD\\\""}, // a lead without its continuation, one alone
        {"т\xD1", "т\uFFFD"},   // cut short at the end
    };
    for (const auto& c : cases) {
        std::string out;
        AppendJsonString(out, c.text);
        // A text that is not valid JSON or UTF-8 makes parse throw; accept just returns false, so
        // the failure shows the output.
        ASSERT_TRUE(nlohmann::json::accept(out)) << out;
        EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(),
                  nlohmann::json::parse("\"" + c.readBack + "\"").get<std::string>())
            << out;
    }
}

// Whatever needs escaping or replacing is caught wherever it stands in a long text: after any number
// of bytes of one- and two-byte characters, at the end or before more of them.
TEST(JsonWriter, LongTextsEscapeAndReplaceAtEveryPlace) {
    const struct {
        std::string inner;
        std::string readBack;
    } cases[] = {
        {"\"", "\\\""},
        {"\\", "\\\\"},
        {"\n", "\\n"},
        {"\x1f", "\\u001f"},
        {"\x7f", "\x7f"},
        {"\xE2\x82\xAC", "\xE2\x82\xAC"},         // a three-byte sequence, as it is
        {"\xF0\x9F\x94\xA5", "\xF0\x9F\x94\xA5"}, // a four-byte one
        {"\xE0", "\uFFFD"},
        {"\xA2", "\uFFFD"},                     // a continuation alone
        {"\xD0Z", "\uFFFDZ"},                   // a lead without its continuation
        {"\xC1\xBF", "\uFFFD\uFFFD"},           // overlong
        {"\xED\xA0\x80", "\uFFFD\uFFFD\uFFFD"}, // a surrogate
        {"\xED\x9F\xBF\xE0\xA4\x80",
         "\xED\x9F\xBF\xE0\xA4\x80"},           // as it is: just below the surrogates, and above the overlong
        {"\xE0\x9F\xBF", "\uFFFD\uFFFD\uFFFD"}, // overlong
        {"\xE2\x88Z", "\uFFFD\uFFFDZ"},         // cut short
    };
    for (const auto& c : cases) {
        // The head is exactly "before" bytes long: an odd count starts with a one-byte "a", and
        // the rest are two-byte letters. For 17 that is "a" and eight "т", so the inner text
        // starts at each offset from 0 to 17.
        for (std::size_t before = 0; before <= 17; ++before) {
            std::string head = before % 2 == 1 ? "a" : "";
            for (std::size_t i = 0; i < before / 2; ++i)
                head += "т";
            // The tails put the end of the text, one-byte characters or two-byte ones right after
            // the inner text. A broken sequence must not swallow the first byte of what follows.
            for (const std::string tail : {"", "ab", "толщина изоляции"}) {
                std::string out;
                AppendJsonString(out, head + c.inner + tail);
                ASSERT_TRUE(nlohmann::json::accept(out)) << out;
                EXPECT_EQ(nlohmann::json::parse(out).get<std::string>(),
                          nlohmann::json::parse("\"" + head + c.readBack + tail + "\"").get<std::string>())
                    << out;
            }
        }
    }
}

TEST(JsonWriter, NumbersReadBackExactlyAsFloatingPoint) {
    // The values include both zeros, the smallest subnormal and the largest finite double, and
    // sums such as 0.1 + 0.2 that need 17 digits to read back the same.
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
        // The parser takes "20" for an integer, so a whole value must be written with a point or
        // an exponent to stay floating point.
        EXPECT_TRUE(parsed.is_number_float()) << out;
        EXPECT_EQ(parsed.get<double>(), value) << out;
        // -0.0 equals 0.0, so the comparison above would miss a lost sign.
        EXPECT_EQ(std::signbit(parsed.get<double>()), std::signbit(value)) << out;
    }
    std::string out;
    AppendJsonNumber(out, 146.0);
    EXPECT_EQ(out, "146.0");
    // The writer appends, so the earlier text has to go first. The next lines rely on the same
    // thing: two numbers around a comma must give "null,null", as JSON has no NaN or infinity.
    out.clear();
    AppendJsonNumber(out, std::nan(""));
    out += ',';
    AppendJsonNumber(out, -HUGE_VAL);
    EXPECT_EQ(out, "null,null");
}

TEST(PlainText, ShowsTheBoxesThenTheResultLine) {
    CaseInput input;
    input.regime = 3;
    // 400 °C is above the 350 °C coolant regime 3 fills in, so no insulation is needed: the
    // message comes first, the thickness is 0,0 and no cylinder line follows.
    ASSERT_EQ(SetCaseField(input, "SurfaceTemp", "400"), "");
    EXPECT_EQ(PlainText(RunCase(input)),
              "При заданном перепаде температур\n изоляция не нужна\nТолщина тепловой изоляции = 0,0 мм\n");
    // About 88,05 mm is needed and the largest cylinder for 108 mm is 80, so it is named along
    // with what it achieves: a surface at 48,1 °C instead of the 45 asked for.
    EXPECT_EQ(PlainText(Regime3Result()),
              "Толщина тепловой изоляции = 88,1 мм\n"
              "Наибольший выпускаемый цилиндр 80\u00A0мм недостаточен\n"
              "Цилиндр 108 × 80\u00A0мм: t пов = 48,1\u00A0°C, q = 141,8\u00A0Вт/м\n");

    CaseInput norm;
    // Regime 1 shows the same shortfall against a norm: 83,5 mm is needed, and 80 mm loses 150,0
    // W/m where 146,0 is allowed.
    norm.regime = 1;
    EXPECT_EQ(PlainText(RunCase(norm)),
              "Толщина тепловой изоляции = 83,5 мм\nНорма тепловых потерь (Вт/м) = 146,0\n"
              "Наибольший выпускаемый цилиндр 80\u00A0мм недостаточен\n"
              "Цилиндр 108 × 80\u00A0мм: q = 150,0\u00A0Вт/м (норма 146,0), t пов = 26,1\u00A0°C\n");

    // A check of the user's thickness follows the cylinder.
    norm.checkThicknessMm = 50;
    const std::string checked = PlainText(RunCase(norm));
    // Taking everything from the last "Проверка" to the end also proves that nothing is printed
    // after the check. If the word were missing, substr would throw and fail the test.
    EXPECT_EQ(
        checked.substr(checked.rfind("Проверка")),
        "Проверка 50\u00A0мм — недостаточна: q = 205,0\u00A0Вт/м (норма 146,0), t пов = 30,8\u00A0°C\n");
}

// Every regime's answer names the cylinder with the figures of its own balance, and a check of the
// user's thickness with the same figures; nothing of another regime.
TEST(CaseJson, TheCylinderAndTheCheckCarryTheRegimesFigures) {
    // A row holds the fields to set, the cylinder expected and the keys that regime adds, in
    // order. Regime 3 has no metal cover here, so 60 mm is enough, unlike the 80 mm shortfall of
    // Regime3Result.
    const struct {
        int regime;
        std::vector<std::pair<const char*, const char*>> texts;
        double innerDiameter, thickness;
        bool sufficient;
        std::vector<std::string> figures;
    } cases[] = {
        {1, {}, 108, 80, false, {"heat_flux", "surface_temp"}},
        {2,
         {{"RelHumidity", "80"}, {"CoolantTemp", "-20"}, {"PipeDiameter", "57"}},
         57,
         40,
         true,
         {"heat_flux", "surface_temp", "dew_point"}},
        {3, {{"SurfaceTemp", "45"}}, 108, 60, true, {"heat_flux", "surface_temp"}},
        {4,
         {{"AirTemp", "-30"}, {"WallThickness", "4"}, {"StandstillHours", "6"}},
         108,
         20,
         true,
         {"standstill_hours"}},
        {5, {}, 108, 30, true, {"supply_heat_loss", "return_heat_loss", "channel_temp"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("regime " + std::to_string(c.regime));
        CaseInput input;
        input.regime = c.regime;
        for (const auto& [name, text] : c.texts)
            ASSERT_EQ(SetCaseField(input, name, text), "");
        ASSERT_EQ(SetCheckThickness(input, "12,5"), "");
        const CaseResult result = RunCase(input);
        const auto answer = nlohmann::ordered_json::parse(CaseJson(result));

        // The cylinder and the check share these keys, followed by the regime's own figures. The
        // cylinder alone starts with the inner diameter.
        std::vector<std::string> common = {"thickness_mm", "sufficient", "volume_m3_per_m", "cover_m2_per_m"};
        common.insert(common.end(), c.figures.begin(), c.figures.end());
        std::vector<std::string> cylinderKeys = {"inner_diameter_mm"};
        cylinderKeys.insert(cylinderKeys.end(), common.begin(), common.end());
        std::vector<std::string> keys;
        for (const auto& [key, value] : answer["cylinder"].items())
            keys.push_back(key);
        EXPECT_EQ(keys, cylinderKeys);
        keys.clear();
        for (const auto& [key, value] : answer["check"].items())
            keys.push_back(key);
        EXPECT_EQ(keys, common);

        EXPECT_EQ(answer["cylinder"]["inner_diameter_mm"].get<double>(), c.innerDiameter);
        EXPECT_EQ(answer["cylinder"]["thickness_mm"].get<double>(), c.thickness);
        EXPECT_EQ(answer["cylinder"]["sufficient"].get<bool>(), c.sufficient);
        // The message is for a cylinder that is missing. Regime 1's cylinder is too thin, yet the
        // message stays null and "sufficient" carries the news.
        EXPECT_TRUE(answer["cylinder_message"].is_null());
        EXPECT_EQ(answer["check"]["thickness_mm"].get<double>(), 12.5);
        // The expected value is worked out from the unrounded thickness, with 0,001 mm of slack
        // over the 12,5 mm checked.
        EXPECT_EQ(answer["check"]["sufficient"].get<bool>(), result.record[Thickness] * 1000.0 <= 12.501);
        // Full precision: the figures read back as the very doubles of the result.
        EXPECT_EQ(answer["cylinder"]["volume_m3_per_m"].get<double>(), result.cylinder.check.volumeM3PerM);
        EXPECT_EQ(answer["check"]["cover_m2_per_m"].get<double>(), result.check->coverM2PerM);
    }
}

// The answer calls a cylinder enough when it is not below the thickness the result line shows:
// 108 mm at 350 °C indoors under a metal cover computes 80,004 mm, shown as 80,0, and 80 mm is
// enough; at 350,5 °C it shows 80,1 and is not.
TEST(CaseJson, SufficientFollowsTheShownThickness) {
    // A null plain text means the whole output is not compared for that row; the searches for the
    // two "not enough" words still run.
    const struct {
        const char* coolant;
        const char* shown;
        bool sufficient;
        const char* plain;
    } cases[] = {
        {"350", "80,0", true,
         "Толщина тепловой изоляции = 80,0 мм\nНорма тепловых потерь (Вт/м) = 140,0\n"
         "Цилиндр 108 × 80\u00A0мм: q = 140,0\u00A0Вт/м (норма 140,0), t пов = 47,7\u00A0°C\n"
         "Проверка 80\u00A0мм — достаточна: q = 140,0\u00A0Вт/м (норма 140,0), t пов = 47,7\u00A0°C\n"},
        {"350,5", "80,1", false, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.coolant);
        CaseInput input;
        input.regime = 1;
        ASSERT_EQ(SetCaseField(input, "CoolantTemp", c.coolant), "");
        ASSERT_EQ(SetCaseField(input, "AirTemp", "20"), "");
        ASSERT_EQ(SetCaseFlag(input, "Indoor", 1), "");
        ASSERT_EQ(SetCaseFlag(input, "MetalCover", 1), "");
        ASSERT_EQ(SetCheckThickness(input, "80"), "");
        const CaseResult result = RunCase(input);
        EXPECT_EQ(result.resultLine, std::string("Толщина тепловой изоляции = ") + c.shown + " мм");
        const auto answer = nlohmann::ordered_json::parse(CaseJson(result));
        EXPECT_EQ(answer["cylinder"]["thickness_mm"].get<double>(), 80.0);
        EXPECT_EQ(answer["cylinder"]["sufficient"].get<bool>(), c.sufficient);
        EXPECT_EQ(answer["check"]["sufficient"].get<bool>(), c.sufficient);
        const std::string plain = PlainText(result);
        if (c.plain != nullptr) {
            EXPECT_EQ(plain, c.plain);
        }
        // The word for the cylinder and the word for the check differ in their ending, so each is
        // searched for by itself. The negative forms are used because "достаточна" is also found
        // inside "недостаточна".
        EXPECT_EQ(plain.find("недостаточен") == std::string::npos, c.sufficient);
        EXPECT_EQ(plain.find("недостаточна") == std::string::npos, c.sufficient);
    }
}

TEST(CaseJson, NoCylinderSaysWhyWhereTheUserShouldKnow) {
    // No cylinder is made for a 325 mm pipe, so the cylinder is null and the message names the
    // nearest diameter that is made.
    CaseInput beyond;
    beyond.regime = 3;
    ASSERT_EQ(SetCaseField(beyond, "SurfaceTemp", "45"), "");
    ASSERT_EQ(SetCaseField(beyond, "PipeDiameter", "325"), "");
    const auto noRow = nlohmann::json::parse(CaseJson(RunCase(beyond)));
    EXPECT_TRUE(noRow["cylinder"].is_null());
    EXPECT_EQ(noRow["cylinder_message"],
              "Цилиндры на диаметр 325 мм не выпускаются (ближайший выпускаемый — 273 мм)");
    EXPECT_FALSE(noRow.contains("check")) << "only when asked";

    CaseInput refused;
    refused.regime = 3; // the surface at the air's temperature
    // The check is asked for on a case that gives no result. The key "check" then has three
    // states: absent when not asked for, null when asked for but not computed, and an object
    // otherwise.
    ASSERT_EQ(SetCheckThickness(refused, "40"), "");
    const auto none = nlohmann::json::parse(CaseJson(RunCase(refused)));
    EXPECT_TRUE(none["cylinder"].is_null());
    EXPECT_TRUE(none["cylinder_message"].is_null());
    // Indexing a const json object with a missing key is undefined, so the key's presence is
    // asserted before it is read.
    ASSERT_TRUE(none.contains("check"));
    EXPECT_TRUE(none["check"].is_null());

    CaseInput bare;
    bare.regime = 1;
    ASSERT_EQ(SetCaseField(bare, "PipeDiameter", "15 (1/4')"), "");
    ASSERT_EQ(SetCaseField(bare, "CoolantTemp", "20,5"), "");
    const auto negative = nlohmann::json::parse(CaseJson(RunCase(bare)));
    // A negative thickness is reported as computed, not raised to 0; the message says that no
    // cylinder is needed.
    EXPECT_LT(negative["thickness_mm"].get<double>(), 0.0);
    EXPECT_TRUE(negative["cylinder"].is_null());
    EXPECT_EQ(negative["cylinder_message"], "Цилиндр не нужен: расчетная толщина не больше 0");
}

TEST(CaseJson, ACheckThicknessIsMillimetresFrom0To1000) {
    // Comma and point both work, and so do spaces around the number. A minus sign is refused by
    // value, not by sight: "-0,0" is 0, while "-0,1" is negative. Texts that are not a finite
    // number are quoted in the message, out-of-range ones are not. The mm of a refused row is not
    // compared.
    const struct {
        const char* text;
        double mm;
        const char* problem;
    } cases[] = {
        {"0", 0, ""},
        {"-0", 0, ""},
        {"-0,0", 0, ""},
        {"40", 40, ""},
        {" 12,5 ", 12.5, ""},
        {"12.5", 12.5, ""},
        {"-0,1", 0, "check thickness -0,1 mm is negative"},
        {"1000", 1000, ""},
        {"1000,001", 0, "check thickness 1000,001 mm is above 1000 mm"},
        {"1e300", 0, "check thickness 1e300 mm is above 1000 mm"},
        {"", 0, "check thickness \"\" is not a number of millimetres"},
        {"inf", 0, "check thickness \"inf\" is not a number of millimetres"},
        {"1,2,3", 0, "check thickness \"1,2,3\" is not a number of millimetres"},
    };
    for (const auto& c : cases) {
        CaseInput input;
        input.regime = 3;
        EXPECT_EQ(SetCheckThickness(input, c.text), c.problem) << c.text;
        // A refused text must leave the thickness unset, so that a bad entry cannot be run as a
        // check of 0 mm.
        EXPECT_EQ(input.checkThicknessMm.has_value(), *c.problem == '\0') << c.text;
        if (input.checkThicknessMm) {
            EXPECT_EQ(*input.checkThicknessMm, c.mm) << c.text;
            EXPECT_FALSE(std::signbit(*input.checkThicknessMm))
                << c.text << ": no thickness is printed as -0";
        }
    }
}

// The unknown-key message names every key a case may have, and the reader takes each key it names.
TEST(CaseFromLine, TheUnknownKeyMessageNamesTheKeysTheReaderTakes) {
    CaseInput input;
    // "field" is a near miss of the real key "fields", so this also shows that keys must match in
    // full.
    const CaseProblem unknown = CaseFromLine(R"({"regime": 3, "field": 1})", input);
    const std::string russian = "неизвестный ключ «field» (в строке бывают «regime», «fields», «flags», "
                                "«check_thickness_mm», «trail», «name», «length_m», «norm», «region», "
                                "«supports», «wind_m_s», «object», «author» и «date»)";
    EXPECT_EQ(unknown.russian, russian);
    // Cutting at the bracket drops the quoted «field» at the start, which is the unknown key
    // itself.
    const std::string named = russian.substr(russian.find('('));
    for (std::size_t open = named.find("«"); open != std::string::npos; open = named.find("«", open + 1)) {
        // The quote marks take two bytes each in UTF-8, so the key starts after the mark's size,
        // not one byte on.
        const std::size_t start = open + std::string("«").size();
        const std::string key = named.substr(start, named.find("»", start) - start);
        SCOPED_TRACE(key);
        CaseInput other;
        // Null is a wrong value for several keys, and "regime" even appears twice in its line. The
        // reader may object to that, so the check rules out just the "unknown key" complaint.
        const CaseProblem problem = CaseFromLine(R"({"regime": 3, ")" + key + R"(": null})", other);
        EXPECT_EQ(problem.english.find("unknown key"), std::string::npos) << problem.english;
    }
}

} // namespace
