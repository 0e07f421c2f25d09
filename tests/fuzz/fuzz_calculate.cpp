// The calculate command of one regime (FUZZ_REGIME) from arbitrary field texts and toggles, run as
// the window runs it. Input: a first line of up to three characters for the location, cover and
// hours-of-service toggles ('0' or '1', anything else leaves the toggle alone) and a fourth for the
// norm set of regimes 1 and 3 ('1' SP 61.13330.2012), then one line for each field the regime's page
// shows, in field order; fields without a line keep their default text.
#include "calc_fault.h"
#include "calc_record.h"
#include "calc_state.h"
#include "case_norm.h"
#include "case_runner.h"
#include "field_exchange.h"
#include "fuzz_checks.h"
#include "number_text.h"

#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr int Regime = FUZZ_REGIME;

std::vector<std::string_view> Lines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        lines.push_back(text.substr(0, end));
        if (end == std::string_view::npos)
            break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// The number of a result line, "-12,3" or, for a long one, "1,918601e+266": a finite number.
bool IsShownThickness(std::string number) {
    ReplaceFirst(number, ',', '.');
    double value = 0.0;
    const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
    return error == std::errc() && end == number.data() + number.size() && std::isfinite(value);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string_view> lines = Lines(InputText(data, size));
    CaseInput input;
    input.regime = Regime;
    if (!lines.empty()) {
        for (int flag = 0; flag < CaseFlagCount && flag < static_cast<int>(lines[0].size()); ++flag) {
            const char c = lines[0][flag];
            if (c == '0' || c == '1')
                SetCaseFlag(input, CaseFlagName(flag), c - '0'); // a toggle the page lacks stays alone
        }
        if (lines[0].size() > CaseFlagCount && lines[0][CaseFlagCount] == '1' &&
            RegimeOffersNormChoice(Regime))
            SetCaseNorm(input, "norm", "sp61");
    }
    std::size_t next = 1;
    for (int field = 1; field <= LastField && next < lines.size(); ++field)
        if (RegimeShowsField(Regime, field))
            SetCaseField(input, FieldName(field), std::string(lines[next++]));

    const CaseResult result = RunCase(input);

    const std::string prefix = "Толщина тепловой изоляции = ";
    const std::string suffix = " мм";
    const std::string& line = result.resultLine;
    Require(line.size() > prefix.size() + suffix.size() && line.rfind(prefix, 0) == 0 &&
                line.compare(line.size() - suffix.size(), suffix.size(), suffix) == 0,
            "the result line is the thickness line", line);
    Require(IsShownThickness(line.substr(prefix.size(), line.size() - prefix.size() - suffix.size())),
            "the result line shows a finite thickness", line);
    const double thickness = result.record[Thickness];
    Require(std::isfinite(thickness) && std::isfinite(thickness * 1000.0), "the thickness is finite in mm");
    CalcState state;
    const CalcStateScope scope(state);
    ShowThickness(thickness); // no page is attached: only the line's text is made
    Require(line == state.MessageText, "the result line shows the record's thickness",
            line + " / " + state.MessageText);
    for (int field = 0; field < RecordSize; ++field)
        Require(std::isfinite(result.record[field]), "every figure of the record is finite",
                std::to_string(field));
    for (const std::string& message : result.messages) {
        Require(!message.empty() && !ShowsNonNumber(message), "a message names no inf or nan", message);
        if (message == CalcFaultMessage)
            Require(thickness == 0.0, "a calculation fault leaves a thickness of 0", line);
    }
    // A field the command wrote (regime 1 writes its page back) shows a number.
    for (int field = 1; field <= LastField; ++field) {
        if (!RegimeShowsField(Regime, field))
            continue;
        std::string typed = DefaultFieldText(field);
        for (const auto& [given, text] : input.texts)
            if (given == field)
                typed = text;
        if (!ShowsNonNumber(typed))
            Require(!ShowsNonNumber(result.fields[field]), "a written field shows a number",
                    typed + " -> " + result.fields[field]);
    }
    // Only regime 1 keeps a layer below zero (the bare pipe meets the norm); the others' balances
    // forbid one.
    if (Regime != 1)
        Require(thickness >= 0.0, "no thickness below zero", line);
    return 0;
}
