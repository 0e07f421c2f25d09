#include "plain_output.h"

#include "cylinder_text.h"
#include "number_text.h"

namespace {

// A figure as the report prints it: one decimal, a decimal comma, at least three characters.
std::string ReportFigure(double value) {
    std::string text = FormatFixed(value, 3, 1);
    ReplaceFirst(text, '.', ',');
    return text;
}

} // namespace

std::string PlainText(const CaseResult& result) {
    std::string text;
    for (const std::string& message : result.messages)
        text += message + '\n';
    text += result.resultLine + '\n';
    if (result.regime == 1) // the norm, in its read-only field as the page shows it
        text += "Норма тепловых потерь (Вт/м) = " + result.fields[NormHeatFlux] + '\n';
    if (result.regime == 5) {
        text +=
            "Тепловые потери подающего трубопровода (Вт/м) = " + ReportFigure(result.record[SupplyHeatLoss]) +
            '\n';
        text +=
            "Тепловые потери обратного трубопровода (Вт/м) = " + ReportFigure(result.record[ReturnHeatLoss]) +
            '\n';
    }
    for (const std::string& line : CylinderLines(result.regime, result.cylinder))
        text += line + '\n';
    if (result.check)
        text += CheckLine(result.regime, *result.check) + '\n';
    return text;
}
