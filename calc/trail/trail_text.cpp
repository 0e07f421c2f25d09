#include "trail_text.h"

#include "calc_record.h"
#include "calc_state.h"
#include "number_text.h"
#include "thickness_check.h"
#include "trail_writer.h"

#include <cmath>
#include <initializer_list>
#include <string_view>

namespace {

const char* const Indent = "   ";

// A step's value as the line that ends in it writes it: TrailNumber, made once for the step.
struct ClosingValue {
    std::string_view number;
    std::string_view unit;
};

// «= 0,159 м» closing a step's line, held together by no-break spaces so that a line break never
// parts the value from its sign or its unit.
void AppendEqualsValue(std::string& line, const ClosingValue& value) {
    line += NoBreakSpace;
    line += '=';
    line += NoBreakSpace;
    line += value.number;
    if (!value.unit.empty()) {
        line += NoBreakSpace;
        line += value.unit;
    }
}

// The symbol an equation solves for: the left side of its formula when that is a lone symbol.
std::string_view RootSymbol(const TrailStep& step) {
    const std::string_view left = std::string_view(step.formula).substr(0, step.formula.find(" = "));
    return left.find(' ') == std::string_view::npos && left.find('(') == std::string_view::npos ? left
                                                                                                : "корень";
}

// Whether a value step's substitution says no more than its formula: «α = 29» for «α», the value
// written as TrailTerm writes it from its TrailNumber `number`.
bool SubstitutesItsValueOnly(const TrailStep& step, std::string_view number) {
    const std::string_view substituted = step.substituted;
    const std::string_view equals = " = ";
    if (substituted.size() < step.formula.size() + equals.size() ||
        substituted.substr(0, step.formula.size()) != step.formula ||
        substituted.substr(step.formula.size(), equals.size()) != equals)
        return false;
    const std::string_view term = substituted.substr(step.formula.size() + equals.size());
    if (!std::signbit(step.value) && number.find('^') == std::string_view::npos)
        return term == number;
    return term.size() == number.size() + 2 && term.front() == '(' && term.back() == ')' &&
           term.substr(1, number.size()) == number;
}

// The lines of a step, given to `line` one by one as their pieces and, for the line that ends in the
// step's value, that value (AppendEqualsValue): the one routine behind TrailStepLines and TrailText.
template <typename Line> void WriteStepLines(const TrailStep& step, int number, Line line) {
    const std::string head = std::to_string(number) + ". ";
    std::string valueNumber;
    if (step.kind != TrailKind::Refusal)
        AppendTrailNumber(valueNumber, step.value);
    const ClosingValue closing{valueNumber, step.unit};
    switch (step.kind) {
    case TrailKind::Refusal:
        line({head, "Расчет остановлен"});
        if (!step.formula.empty())
            line({Indent, "Условие: ", step.formula});
        if (!step.substituted.empty())
            line({Indent, step.substituted});
        // The message keeps its own line breaks, each line indented as the step's.
        for (std::size_t start = 0; start <= step.what.size();) {
            const std::size_t end = step.what.find('\n', start);
            std::string_view part = std::string_view(step.what).substr(
                start, end == std::string::npos ? std::string::npos : end - start);
            while (!part.empty() && part.front() == ' ')
                part.remove_prefix(1);
            line({Indent, start == 0 ? "Сообщение: " : "", part});
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return;
    case TrailKind::Equation:
        line({head, step.what});
        line({Indent, step.formula});
        line({Indent, step.substituted});
        line({Indent, RootSymbol(step)}, &closing);
        break;
    case TrailKind::Value:
        line({head, step.what});
        if (step.formula.find(" = ") != std::string::npos)
            line({Indent, step.formula});
        line({Indent, SubstitutesItsValueOnly(step, valueNumber) ? step.formula : step.substituted},
             &closing);
        break;
    }
    // A value taken as it is comes from somewhere; a computed one may say how it was found.
    const bool taken = step.kind == TrailKind::Value && step.formula.find(" = ") == std::string::npos;
    if (!step.source.empty())
        line({Indent, taken ? "Источник: " : "Примечание: ", step.source});
}

void AppendTrailText(std::string& text, const CalcTrail& trail) {
    int number = 0;
    for (const TrailStep& step : trail)
        WriteStepLines(
            step, ++number,
            [&](std::initializer_list<std::string_view> pieces, const ClosingValue* closing = nullptr) {
                for (const std::string_view piece : pieces)
                    text += piece;
                if (closing != nullptr)
                    AppendEqualsValue(text, *closing);
                text += '\n';
            });
}

// The titled parts of a calculation's trail, in order, as MakeTrailSections describes them, given to
// `take` one by one without copying their steps.
template <typename Take>
void ForEachTrailSection(const CalcTrail& calculation, const CalcTrail& cylinder,
                         const std::optional<double>& checkMm, const CalcTrail& check, Take take) {
    if (calculation.empty())
        return;
    take(std::string("Расчет толщины тепловой изоляции"), calculation);
    if (!cylinder.empty())
        take(std::string("Подбор цилиндра"), cylinder);
    if (checkMm && !check.empty())
        take("Проверка толщины " + TrailNumber(*checkMm) + NoBreakSpace + "мм", check);
}

// About the length of a trail's text: its steps' texts, their two numbers and the words and spaces
// around them, so that a long text is given its room once.
std::size_t TextSizeOf(const CalcTrail& steps) {
    std::size_t size = 0;
    for (const TrailStep& step : steps)
        size += step.what.size() + 2 * step.formula.size() + step.substituted.size() + step.unit.size() +
                step.source.size() + 80;
    return size;
}

void AppendSectionText(std::string& text, const std::string& title, const CalcTrail& steps) {
    if (!text.empty())
        text += '\n';
    text += title;
    text += '\n';
    AppendTrailText(text, steps);
}

} // namespace

std::vector<std::string> TrailStepLines(const TrailStep& step, int number) {
    std::vector<std::string> lines;
    WriteStepLines(
        step, number,
        [&](std::initializer_list<std::string_view> pieces, const ClosingValue* closing = nullptr) {
            std::string& line = lines.emplace_back();
            for (const std::string_view piece : pieces)
                line += piece;
            if (closing != nullptr)
                AppendEqualsValue(line, *closing);
        });
    return lines;
}

std::string TrailText(const CalcTrail& trail) {
    std::string text;
    AppendTrailText(text, trail);
    return text;
}

std::vector<TrailSection> MakeTrailSections(const CalcTrail& calculation, const CalcTrail& cylinder,
                                            const std::optional<double>& checkMm, const CalcTrail& check) {
    std::vector<TrailSection> sections;
    ForEachTrailSection(calculation, cylinder, checkMm, check,
                        [&](std::string title, const CalcTrail& steps) {
                            sections.push_back({std::move(title), steps});
                        });
    return sections;
}

std::string TrailSectionsText(const CalcTrail& calculation, const CalcTrail& cylinder,
                              const std::optional<double>& checkMm, const CalcTrail& check) {
    std::string text;
    text.reserve(TextSizeOf(calculation) + TextSizeOf(cylinder) + TextSizeOf(check));
    ForEachTrailSection(
        calculation, cylinder, checkMm, check,
        [&](const std::string& title, const CalcTrail& steps) { AppendSectionText(text, title, steps); });
    return text;
}

std::vector<TrailSection> CurrentTrailSections(const CalcState& state, const std::optional<double>& checkMm) {
    const int regime = state.CurrentRegime;
    if (regime < 1 || regime >= RegimeCount)
        return {};
    CalcTrail cylinder;
    ChooseCylinder(state, &cylinder);
    CalcTrail check;
    if (checkMm)
        CheckThickness(state, *checkMm, &check);
    return MakeTrailSections(state.Trail[regime], cylinder, checkMm, check);
}

std::string TrailSectionsText(const std::vector<TrailSection>& sections) {
    std::string text;
    for (const TrailSection& section : sections)
        AppendSectionText(text, section.title, section.steps);
    return text;
}
