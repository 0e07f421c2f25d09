#include "batch.h"
#include "calc/trail_expression.h"
#include "case_json.h"
#include "case_runner.h"
#include "sp61_cases.h"
#include "worked_cases.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

using nlohmann::json;

// A case of `regime` with its field texts and toggles, asking for the trail.
CaseInput TrailInput(int regime, const std::vector<std::pair<const char*, const char*>>& texts,
                     const int (&flags)[CaseFlagCount]) {
    CaseInput input;
    input.regime = regime;
    for (const auto& [name, text] : texts)
        EXPECT_EQ(SetCaseField(input, name, text), "") << name;
    // The flags are copied straight in, past SetCaseFlag and its refusals, while the texts above
    // go through SetCaseField.
    for (int flag = 0; flag < CaseFlagCount; ++flag)
        input.flags[flag] = flags[flag];
    // Without this the JSON answer has no "trail" member at all.
    input.trail = true;
    return input;
}

CaseInput InputOf(const WorkedCase& c) {
    // The array is positional and must keep the order of the flag indexes: Indoor, MetalCover,
    // LongService.
    return TrailInput(c.regime, c.texts, {c.indoor, c.metal, c.longService});
}

CaseInput InputOf(const Sp61Case& c) {
    CaseInput input = TrailInput(c.regime, c.texts, {c.indoor, c.metal, c.longService});
    input.norm = NormSet::Sp61;
    Sp61Region region;
    // A null code is tested before the lookup. With no code, or one the lookup does not find, the
    // input keeps its own default; the supports and the wind work alike, with a speed of 0
    // standing for no wind given.
    if (c.region != nullptr && RegionByCode(c.region, region))
        input.region = region;
    Sp61Supports supports;
    if (c.supports != nullptr && SupportsByCode(c.supports, supports))
        input.supports = supports;
    Sp61Wind wind;
    if (c.windMs != 0 && WindBySpeed(c.windMs, wind))
        input.wind = wind;
    return input;
}

// A step as the JSON answer gives it: all its members, a value at full precision that the
// substituted expression recomputes, null for a refusal.
void ExpectStepInJson(const json& step) {
    SCOPED_TRACE(step.dump());
    for (const char* key : {"kind", "what", "formula", "substituted", "unit", "source"})
        ASSERT_TRUE(step[key].is_string()) << key;
    const std::string kind = step["kind"];
    // A refusal has its texts but no number, so it leaves before the arithmetic.
    if (kind == "refusal") {
        EXPECT_TRUE(step["value"].is_null());
        return;
    }
    ASSERT_TRUE(step["value"].is_number());
    // An equation step states a number too, but its substituted text is not evaluated here.
    if (kind != "value") {
        EXPECT_EQ(kind, "equation");
        return;
    }
    const std::string substituted = step["substituted"];
    // The expression begins after the first " = ", which is three bytes long.
    const Evaluation e = TrailExpression::Evaluate(substituted.substr(substituted.find(" = ") + 3));
    ASSERT_TRUE(e.ok) << e.error;
    const double value = step["value"];
    // The substituted figures may be rounded, so the match is not exact. The first term allows
    // 1e-4 of the value, about 0.008 for 83.5; the second, taken from the expression's scale,
    // keeps some room when the value is close to zero.
    EXPECT_LE(std::fabs(e.value - value), 1e-4 * std::fabs(value) + 1e-8 * e.scale);
}

// A case answered with its trail: the steps as the calculation left them, ending with the thickness
// of the answer or with the refusal's message.
void ExpectAnswerCarriesItsTrail(CaseInput input, const std::vector<std::string>& messages) {
    // Asking for a check of 40 mm gives "check_trail" steps to hold. The input is a copy, so the
    // caller's stays as it was.
    input.checkThicknessMm = 40.0;
    const CaseResult result = RunCase(input);
    const json answer = json::parse(CaseJson(result));
    const json& trail = answer["trail"];
    ASSERT_TRUE(trail.is_array());
    // Fatal, because back() below is undefined on an empty array.
    ASSERT_FALSE(trail.empty());
    // A fatal failure inside the helper leaves only the helper, so the remaining steps are still
    // checked.
    for (const char* key : {"trail", "cylinder_trail", "check_trail"})
        for (const json& step : answer[key])
            ExpectStepInJson(step);
    if (trail.back()["kind"] == "refusal") {
        ASSERT_FALSE(messages.empty());
        // A case may leave several messages; the refusal that ends the trail is the last of them.
        EXPECT_EQ(trail.back()["what"], messages.back());
        EXPECT_TRUE(answer["check_trail"].empty()) << "no check after a refusal";
        return;
    }
    EXPECT_EQ(trail.back()["kind"], "value");
    // Compared exactly: the last step and the answer must hold the same double, not one rounded
    // for display.
    EXPECT_EQ(trail.back()["value"].get<double>(), answer["thickness_mm"].get<double>());
    EXPECT_FALSE(answer["check_trail"].empty());
}

// Every worked case and every case under SP 61, in JSON.
TEST(TrailAnswer, EveryWorkedCaseCarriesItsTrailInJson) {
    for (const WorkedCase& c : WorkedCases()) {
        SCOPED_TRACE(std::string("regime ") + std::to_string(c.regime) + ": " + c.what);
        ExpectAnswerCarriesItsTrail(InputOf(c), c.messages);
    }
    for (const Sp61Case& c : Sp61Cases()) {
        SCOPED_TRACE(std::string("SP 61, regime ") + std::to_string(c.regime) + ": " + c.what);
        ExpectAnswerCarriesItsTrail(InputOf(c), c.messages);
    }
}

// An answer that does not ask for the trail is the same answer without it, and its calculation writes no
// trail at all; a state that keeps its trail (the window's, a single case's for its report) still gets it.
TEST(TrailAnswer, AnAnswerWithoutTheTrailIsTheSameAndWritesNone) {
    std::vector<CaseInput> inputs;
    for (const WorkedCase& c : WorkedCases())
        inputs.push_back(InputOf(c));
    for (const Sp61Case& c : Sp61Cases())
        inputs.push_back(InputOf(c));
    for (CaseInput input : inputs) {
        input.checkThicknessMm = 40.0;
        json with = json::parse(CaseJson(RunCase(input)));
        for (const char* key : {"trail", "cylinder_trail", "check_trail"})
            with.erase(key);
        input.trail = false;
        const json without = json::parse(CaseJson(RunCase(input)));
        EXPECT_EQ(without, with);

        CalcState untraced;
        untraced.KeepTrail = false;
        RunCase(input, untraced);
        for (const CalcTrail& trail : untraced.Trail)
            EXPECT_TRUE(trail.empty()) << without.dump();
        CalcState kept;
        RunCase(input, kept);
        EXPECT_FALSE(kept.Trail[input.regime].empty()) << without.dump();
    }
}

TEST(TrailAnswer, AJsonLineAsksForTheTrailWithTrue) {
    // The third line has the number 1 where a boolean is required, so it is reported and left out
    // of the count: 2 cases from 3 lines.
    std::istringstream in("{\"regime\": 1, \"trail\": true}\n"
                          "{\"regime\": 1}\n"
                          "{\"regime\": 1, \"trail\": 1}\n");
    std::ostringstream out;
    std::ostringstream diagnostics;
    const BatchSummary summary = RunJsonLinesBatch(in, out, diagnostics, "cases.jsonl");
    EXPECT_EQ(summary.cases, 2);
    EXPECT_EQ(diagnostics.str(), "cases.jsonl, line 3: \"trail\" must be true or false\n");
    std::istringstream answers(out.str());
    std::string line;
    ASSERT_TRUE(std::getline(answers, line));
    EXPECT_TRUE(json::parse(line)["trail"].is_array());
    ASSERT_TRUE(std::getline(answers, line));
    // The answers keep the order of the input, so this is the line that did not ask: the member is
    // absent, not an empty array.
    EXPECT_FALSE(json::parse(line).contains("trail"));
}

TEST(TrailAnswer, ACsvRowWithTrailOneEndsWithTheTrailsText) {
    std::istringstream in("regime;trail;AirTemp\n1;1;20\n1;0;20\n1;;20\n1;yes;20\n");
    std::ostringstream out;
    std::ostringstream diagnostics;
    const BatchSummary summary = RunCsvBatch(in, out, diagnostics, "cases.csv");
    EXPECT_EQ(summary.cases, 3);
    EXPECT_EQ(diagnostics.str(), "cases.csv, line 5: column \"trail\" must be 0 or 1, not \"yes\"\n");
    const std::string text = out.str();
    const std::string header = text.substr(0, text.find('\r'));
    EXPECT_EQ(header.substr(header.size() - 11), ";trail_text");
    // The asked row's last cell is the quoted trail; the others end with an empty cell.
    const std::size_t asked = text.find("\"Расчет толщины тепловой изоляции\n1. ");
    ASSERT_NE(asked, std::string::npos);
    EXPECT_EQ(text.find("\"Расчет толщины тепловой изоляции", asked + 1), std::string::npos);
    EXPECT_NE(text.find("δ = 1000·(0,2750355733 − 0,108)/2\u00A0=\u00A083,51778667\u00A0мм"),
              std::string::npos);
}

} // namespace
