#include "trail_text.h"

#include "calc_record.h"
#include "calc_state.h"
#include "number_text.h"
#include "thickness_check.h"
#include "trail_writer.h"

namespace {

const char* const Indent = "   ";

// «= 0,159 м» closing a step's line, held together by no-break spaces so that a line break never
// parts the value from its sign or its unit.
std::string ValueWithUnit(const TrailStep& step) {
    return TrailNumber(step.value) + (step.unit.empty() ? "" : NoBreakSpace + step.unit);
}

std::string EqualsValue(const TrailStep& step) {
    return std::string(NoBreakSpace) + "=" + NoBreakSpace + ValueWithUnit(step);
}

// The symbol an equation solves for: the left side of its formula when that is a lone symbol.
std::string RootSymbol(const TrailStep& step) {
    const std::size_t equals = step.formula.find(" = ");
    const std::string left = step.formula.substr(0, equals);
    return left.find(' ') == std::string::npos && left.find('(') == std::string::npos ? left : "корень";
}

} // namespace

std::vector<std::string> TrailStepLines(const TrailStep& step, int number) {
    std::vector<std::string> lines;
    const std::string head = std::to_string(number) + ". ";
    switch (step.kind) {
    case TrailKind::Refusal:
        lines.push_back(head + "Расчет остановлен");
        if (!step.formula.empty())
            lines.push_back(Indent + ("Условие: " + step.formula));
        if (!step.substituted.empty())
            lines.push_back(Indent + step.substituted);
        // The message keeps its own line breaks, each line indented as the step's.
        for (std::size_t start = 0; start <= step.what.size();) {
            const std::size_t end = step.what.find('\n', start);
            std::string line =
                step.what.substr(start, end == std::string::npos ? std::string::npos : end - start);
            while (!line.empty() && line.front() == ' ')
                line.erase(0, 1);
            lines.push_back(Indent + ((start == 0 ? "Сообщение: " : "") + line));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        return lines;
    case TrailKind::Equation:
        lines.push_back(head + step.what);
        lines.push_back(Indent + step.formula);
        lines.push_back(Indent + step.substituted);
        lines.push_back(Indent + RootSymbol(step) + EqualsValue(step));
        break;
    case TrailKind::Value:
        lines.push_back(head + step.what);
        if (step.formula.find(" = ") != std::string::npos)
            lines.push_back(Indent + step.formula);
        if (step.substituted == step.formula + " = " + TrailTerm(step.value))
            lines.push_back(Indent + step.formula + EqualsValue(step));
        else
            lines.push_back(Indent + step.substituted + EqualsValue(step));
        break;
    }
    // A value taken as it is comes from somewhere; a computed one may say how it was found.
    const bool taken = step.kind == TrailKind::Value && step.formula.find(" = ") == std::string::npos;
    if (!step.source.empty())
        lines.push_back(Indent + ((taken ? "Источник: " : "Примечание: ") + step.source));
    return lines;
}

std::string TrailText(const CalcTrail& trail) {
    std::string text;
    int number = 0;
    for (const TrailStep& step : trail)
        for (const std::string& line : TrailStepLines(step, ++number)) {
            text += line;
            text += '\n';
        }
    return text;
}

std::vector<TrailSection> MakeTrailSections(const CalcTrail& calculation, const CalcTrail& cylinder,
                                            const std::optional<double>& checkMm, const CalcTrail& check) {
    std::vector<TrailSection> sections;
    if (calculation.empty())
        return sections;
    sections.push_back({"Расчет толщины тепловой изоляции", calculation});
    if (!cylinder.empty())
        sections.push_back({"Подбор цилиндра", cylinder});
    if (checkMm && !check.empty())
        sections.push_back({"Проверка толщины " + TrailNumber(*checkMm) + NoBreakSpace + "мм", check});
    return sections;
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
    for (const TrailSection& section : sections) {
        if (!text.empty())
            text += "\n";
        text += section.title + "\n" + TrailText(section.steps);
    }
    return text;
}
