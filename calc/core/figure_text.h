#pragma once

#include <string>

// Figures as the window, its papers and its spreadsheet show them: a decimal comma, whatever the
// process locale says.

/// `value` with `decimals` digits after a decimal comma ("112,4", "12,50"). A value that rounds to zero
/// is "0,0", never "-0,0"; a value that is not finite shows as 0.
std::string FigureText(double value, int decimals = 1);

/// Millimetres as a thickness or a diameter is named: whole where the tenths are 0 ("90", "108"), else
/// with its tenths ("22,5").
std::string MillimetreText(double mm);

/// A figure and its unit joined by a no-break space ("112,4 Вт/м"), so that no line break parts them
/// on the page, the report or the sheets.
std::string WithUnit(const std::string& figure, const char* unit);
