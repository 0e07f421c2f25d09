/*
 * Turns a checked layer or a chosen cylinder into Russian text for people to read. CheckFigures
 * does the shared work: it walks the regime's table of figures, reads each value through its
 * member pointer and joins the pieces into one string. CylinderLines and CheckLine put their own
 * opening before that string, while ChannelWarnings only decides whether a cylinder's thickness is
 * judged too.
 */
#include "cylinder_text.h"

#include "check_figures.h"
#include "figure_text.h"
#include "regime5_channel.h"

std::string CheckFigures(int regime, const ThicknessCheck& check) {
    // The values of an unsettled check are not a solution, so a sentence replaces them before any
    // is read.
    if (!check.settled)
        return regime == 5 ? "тепловой баланс канала не сошелся, цифры не получены"
                           : "температура поверхности не найдена, цифры не получены";
    std::string text;
    for (const RegimeCheckFigure& entry : CheckFiguresOf(regime)) {
        const CheckFigure& figure = *entry.figure;
        const std::string value = WithUnit(FigureText(check.*figure.value, figure.decimals), figure.unit);
        switch (figure.id) {
        case CheckFigureId::DewPoint: // weighed against the surface temperature just before it
            text += " (" + std::string(figure.label) + " " + value + ")";
            break;
        case CheckFigureId::StandstillHours:
            text += "выдерживает " + std::string(figure.label) + " " + value;
            break;
        default:
            // The comma goes only between figures; the two cases above add none, so they depend on
            // their place in the table.
            if (!text.empty())
                text += ", ";
            // Regime 1 shows its norm whatever its value; elsewhere a norm of 0 means that none
            // was applied and is left out.
            text += std::string(figure.label) + " = " + value;
            if (figure.id == CheckFigureId::HeatFlux && (regime == 1 || check.normHeatFlux > 0))
                text += " (норма " + FigureText(check.normHeatFlux) + ")";
            // Tested for presence, not for a value above 0, so an asked temperature of 0 °C is
            // still shown.
            if (figure.id == CheckFigureId::SurfaceTemp && check.askedSurfaceTemp)
                text += " (задана " + FigureText(*check.askedSurfaceTemp) + ")";
            break;
        }
    }
    return text;
}

std::vector<std::string> CylinderLines(int regime, const CylinderChoice& choice) {
    if (!choice.found) {
        if (choice.reason.empty())
            return {};
        return {choice.reason};
    }
    std::vector<std::string> lines;
    const std::string thickness = MillimetreText(choice.check.thicknessMm);
    if (!choice.check.sufficient)
        lines.push_back("Наибольший выпускаемый цилиндр " + WithUnit(thickness, "мм") + " недостаточен");
    lines.push_back("Цилиндр " + std::to_string(choice.innerDiameterMm) + " × " + WithUnit(thickness, "мм") +
                    ": " + CheckFigures(regime, choice.check));
    return lines;
}

std::vector<std::string> ChannelWarnings(const double* record, const CylinderChoice& choice) {
    return choice.found ? ChannelSizeWarnings(record, choice.check.thicknessMm) : ChannelSizeWarnings(record);
}

std::string CheckVerdict(const ThicknessCheck& check) {
    return check.sufficient ? "достаточна" : "недостаточна";
}

std::string CheckLine(int regime, const ThicknessCheck& check) {
    return "Проверка " + WithUnit(MillimetreText(check.thicknessMm), "мм") + " — " + CheckVerdict(check) +
           ": " + CheckFigures(regime, check);
}
