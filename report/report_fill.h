#pragma once

#include <string>

/// Formats `value` with the printf-style `format` ("%3.1f") into the shared MessageText with a
/// decimal comma in place of the first point, and returns that buffer.
const std::string& FormatReportValue(const std::string& format, double value);

/// Fills the report form's elements for the current regime from its record and flags.
void FillReport();
