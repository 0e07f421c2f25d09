/*
 * Turns the figures of a thickness check into Russian text. CylinderLines and CheckLine each write
 * their own opening and leave the rest to CheckFigures, which picks the figures and their order by
 * regime. Those figures go through FigureText, with one decimal and a decimal comma, while
 * thicknesses take shorter forms.
 */
#include "cylinder_text.h"

#include "calc_record.h"
#include "number_text.h"

namespace {

std::string WholeText(double value) {
    return FormatFixed(value, 1, 0);
}

// A thickness as the user gave it: whole millimetres where it has no tenths.
std::string ThicknessText(double mm) {
    // Works on the rounded text: 40.0 gives «40,0» and then «40», while 42.5 stays «42,5». The
    // size test keeps size() - 2 from wrapping below zero.
    const std::string tenths = FigureText(mm);
    return tenths.size() > 2 && tenths.compare(tenths.size() - 2, 2, ",0") == 0
               ? tenths.substr(0, tenths.size() - 2)
               : tenths;
}

} // namespace

std::string FigureText(double value) {
    std::string text = FormatFixed(value, 1, 1);
    ReplaceFirst(text, '.', ',');
    // A small negative such as -0.04 rounds to «-0,0», so the sign is dropped here.
    return text == "-0,0" ? "0,0" : text;
}

std::string CheckFigures(int regime, const ThicknessCheck& check) {
    const std::string heat = "q = " + FigureText(check.heatFlux) + " Вт/м";
    const std::string surface = "t пов = " + FigureText(check.surfaceTemp) + " °C";
    switch (regime) {
    case 1:
        // The norm is read from CalcRecord, not from `check`, so the record must still hold the
        // calculation that the check belongs to.
        return heat + " (норма " + FigureText(CalcRecord[1][NormHeatFlux]) + "), " + surface;
    case 2:
        return surface + " (точка росы " + FigureText(check.dewPoint) + " °C), " + heat;
    case 3:
        return surface + ", " + heat;
    case 4:
        return "выдерживает простой " + FigureText(check.standstillHours) + " ч";
    case 5:
        return "q под = " + FigureText(check.supplyHeatLoss) +
               " Вт/м, q обр = " + FigureText(check.returnHeatLoss) +
               " Вт/м, t кан = " + FigureText(check.channelTemp) + " °C";
    default:
        return {};
    }
}

std::vector<std::string> CylinderLines(int regime, const CylinderChoice& choice) {
    if (!choice.found) {
        if (choice.reason.empty())
            return {};
        return {choice.reason};
    }
    std::vector<std::string> lines;
    const std::string thickness = WholeText(choice.check.thicknessMm);
    // An insufficient cylinder is still described: this warning comes first, then its usual line.
    if (!choice.check.sufficient)
        lines.push_back("Наибольший выпускаемый цилиндр " + thickness + " мм недостаточен");
    lines.push_back("Цилиндр " + std::to_string(choice.innerDiameterMm) + " × " + thickness +
                    " мм: " + CheckFigures(regime, choice.check));
    return lines;
}

std::string CheckLine(int regime, const ThicknessCheck& check) {
    return "Проверка " + ThicknessText(check.thicknessMm) + " мм" +
           (check.sufficient ? "" : " (тоньше расчетной)") + ": " + CheckFigures(regime, check);
}
