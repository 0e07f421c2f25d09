#pragma once

#include "report_extras.h"

#include <string>

struct CalcState;
class TForm2;

/// Formats `value` with the printf-style `format` ("%3.1f") into the message text of the state in force
/// with a decimal comma in place of the first point, and returns that buffer.
const std::string& FormatReportValue(const std::string& format, double value);

/// Fills the elements of `form` for `state`'s current regime from its record and flags, with the
/// title block and the check of a thickness that `extras` give. The state is in force while the report
/// fills, so the report's numbers pass through its own message text.
void FillReport(TForm2& form, CalcState& state, const ReportExtras& extras = {});
