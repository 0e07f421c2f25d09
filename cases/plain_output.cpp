#include "plain_output.h"

#include "cylinder_text.h"
#include "figure_text.h"
#include "sp61_text.h"
#include "trail_text.h"

std::string PlainText(const CaseResult& result) {
    std::string text;
    // The title block the case was given, as the report's first lines say it.
    for (int field = 0; field < TitleFieldCount; ++field)
        if (const std::string& title = result.title[static_cast<std::size_t>(field)]; !title.empty())
            text += std::string(TitleFieldCaption(field)) + ": " + title + '\n';
    for (const std::string& message : result.messages)
        text += message + '\n';
    text += result.resultLine + '\n';
    if (result.sp61) { // the lines under the result line: what the norm gave and, regime 3, what governs
        text += Sp61TakenLine(*result.sp61) + '\n';
        if (const std::string governing = Sp61GoverningLine(*result.sp61); !governing.empty())
            text += governing + '\n';
    }
    if (result.regime == 1) // the norm, in its read-only field as the page shows it
        text += "Норма тепловых потерь (Вт/м) = " + result.fields[NormHeatFlux] + '\n';
    if (result.regime == 5) {
        text +=
            "Тепловые потери подающего трубопровода (Вт/м) = " + FigureText(result.record[SupplyHeatLoss]) +
            '\n';
        text +=
            "Тепловые потери обратного трубопровода (Вт/м) = " + FigureText(result.record[ReturnHeatLoss]) +
            '\n';
    }
    for (const std::string& line : CylinderLines(result.regime, result.cylinder))
        text += line + '\n';
    if (result.check)
        text += CheckLine(result.regime, *result.check) + '\n';
    if (result.trailAsked)
        text += '\n' + CaseTrailText(result);
    return text;
}

std::string CaseTrailText(const CaseResult& result) {
    if (!result.trailAsked)
        return {};
    const std::optional<double> checkMm =
        result.check ? std::optional<double>(result.check->thicknessMm) : std::nullopt;
    return TrailSectionsText(result.trail, result.cylinderTrail, checkMm, result.checkTrail);
}
