/*
 * Words the outcome of an SP 61 calculation in Russian for the page, from figures already computed
 * and without keeping any state. A table number of 0 in the figures marks a run that took no norm
 * flux, and three of the functions branch on it. Lengths arrive in metres and turn into
 * millimetres just before they are printed.
 */
#include "sp61_text.h"

#include "figure_text.h"
#include "units.h"

std::string NormFactorText(double value) {
    // The norm's factors have at most two decimals and its coefficients none.
    std::string text = FigureText(value, 2);
    // Stripping stops at the comma, so zeros of the whole part survive: "1,20" gives "1,2", while
    // "10,00" shrinks to "10," and loses its comma below.
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == ',')
        text.pop_back();
    return text;
}

std::string Sp61TakenLine(const Sp61Figures& figures) {
    std::string line = std::string(NormSetName(NormSet::Sp61)) + ": ";
    // Without a table there is no row, norm or K to quote, so the line goes straight to α.
    if (figures.table != 0)
        line += "табл. " + std::to_string(figures.table) + ", Ду " + std::to_string(figures.nominalBore) +
                ", qн = " + FigureText(figures.normHeatFlux) +
                " Вт/м, K = " + NormFactorText(figures.supportFactor) + ", ";
    return line + "α = " + NormFactorText(figures.outerAlpha);
}

std::string Sp61GoverningLine(const Sp61Figures& figures) {
    if (figures.governedBy == Sp61Governs::None)
        return {};
    const auto thickness = [](double metres) { return FigureText(metres * MillimetresPerMetre) + " мм"; };
    const std::string line = std::string(NormSetName(NormSet::Sp61)) + ": ";
    // With no norm flux there is no second thickness to compare, so normFluxThickness is left
    // unread.
    if (figures.table == 0)
        return line + "по tп — " + thickness(figures.surfaceTempThickness) + ", норма qн не применяется";
    if (figures.governedBy == Sp61Governs::NormHeatFlux)
        return line + "определяет qн — " + thickness(figures.normFluxThickness) + " (по tп — " +
               thickness(figures.surfaceTempThickness) + ")";
    return line + "определяет tп — " + thickness(figures.surfaceTempThickness) + " (по qн — " +
           thickness(figures.normFluxThickness) + ")";
}

std::string Sp61NormNotAppliedReason(const Sp61FluxTable& table, bool temperatureOutside) {
    const std::string norm = NormSetName(NormSet::Sp61);
    // The temperature reason comes first, matching Sp61LookUpTableFlux, which tests the
    // temperature before the diameter.
    if (temperatureOutside)
        return "таблица " + std::to_string(table.number) + " " + norm +
               " дана для температуры теплоносителя от " + FigureText(table.temperatures[0], 0) + " до " +
               FigureText(table.temperatures[table.temperatureCount - 1], 0) + " °С";
    return "таблицы " + norm + " даны для труб диаметром до " +
           MillimetreText(table.rows[Sp61FluxRowCount - 1].outerDiameter * MillimetresPerMetre) + " мм";
}

std::string Sp61NormNotAppliedMessage(const Sp61FluxTable& table, bool temperatureOutside) {
    return "Норма плотности теплового потока не применяется:\n " +
           Sp61NormNotAppliedReason(table, temperatureOutside) +
           ".\n Толщина определена по заданной температуре поверхности";
}

std::string SupportsCaption(Sp61Supports supports) {
    // Any value other than Hangers reads as «подвижные», so a new kind of support needs its own
    // branch.
    return supports == Sp61Supports::Hangers ? "подвесные" : "подвижные";
}

std::string WindCaption(Sp61Wind wind) {
    return std::to_string(WindRowOf(wind).metresPerSecond);
}

bool Sp61RegionEntered(int regime, const Sp61Figures& taken) {
    return regime == 1 || taken.table != 0;
}
