/*
 * Turns values into display text, settling non-finite values and negative zeros before
 * NumberWithComma writes the digits; MillimetreText then trims what FigureText returns.
 */
#include "figure_text.h"

#include "number_text.h"

#include <cmath>

std::string FigureText(double value, int decimals) {
    if (!std::isfinite(value))
        value = 0.0;
    // Half a unit of the last digit shown is not "minus zero".
    const double half = 0.5 * std::pow(10.0, -decimals);
    if (std::fabs(value) < half)
        value = 0.0;
    return NumberWithComma(value, Notation::Fixed, decimals);
}

std::string MillimetreText(double mm) {
    std::string text = FigureText(mm, 1);
    // The rounded text decides, not the value: 107.96 becomes "108,0" and then "108".
    if (text.size() > 2 && text.compare(text.size() - 2, 2, ",0") == 0)
        text.erase(text.size() - 2);
    return text;
}

std::string WithUnit(const std::string& figure, const char* unit) {
    return figure + NoBreakSpace + unit;
}
