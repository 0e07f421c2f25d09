#pragma once

#include "case_runner.h"

#include <string>

// The JSON answer of one case: "name" and "length_m" when the case gave them, "regime", "norm" (snip88 or
// sp61) and under SP 61 "sp61" (what the calculation took from the norm, or null after a refusal),
// "result_line", "thickness_mm", "messages", "record" (every named field of the regime's record, by name, in
// field order), "fields" (the page texts after the calculate command), "cylinder" (the catalogue cylinder and
// its figures, or null), "cylinder_message" (why there is none, or null) and, when the case asked for
// one, "check" (a thickness of the user's own, or null after a refusal), and when it asked for the
// trail, "trail", "cylinder_trail" and, with a check, "check_trail" (the steps, see trail_json.h). Numbers
// keep their full precision and always carry a decimal point, whatever the process locale.

/// Appends the answer of `result` as one JSON object without a line break; a batch puts "line" first
/// when `line` is positive.
void AppendCaseJson(std::string& out, const CaseResult& result, long line = 0);

/// The answer of `result` as one JSON object without a line break.
std::string CaseJson(const CaseResult& result, long line = 0);
