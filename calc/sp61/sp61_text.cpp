#include "sp61_text.h"

#include "figure_text.h"

std::string NormFactorText(double value) {
    // The norm's factors have at most two decimals and its coefficients none.
    std::string text = FigureText(value, 2);
    while (text.size() > 1 && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == ',')
        text.pop_back();
    return text;
}

std::string Sp61TakenLine(const Sp61Figures& figures) {
    std::string line = std::string(NormSetName(NormSet::Sp61)) + ": ";
    if (figures.table != 0)
        line += "табл. " + std::to_string(figures.table) + ", Ду " + std::to_string(figures.nominalBore) +
                ", qн = " + FigureText(figures.normHeatFlux) +
                " Вт/м, K = " + NormFactorText(figures.supportFactor) + ", ";
    return line + "α = " + NormFactorText(figures.outerAlpha);
}

std::string SupportsCaption(Sp61Supports supports) {
    return supports == Sp61Supports::Hangers ? "подвесные" : "подвижные";
}

std::string WindCaption(Sp61Wind wind) {
    return std::to_string(WindRowOf(wind).metresPerSecond);
}
