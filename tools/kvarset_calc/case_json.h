#pragma once

#include "case_runner.h"

#include <nlohmann/json.hpp>

#include <string>

// The JSON answer of one case: "regime", "result_line", "thickness_mm", "messages", "record" (every
// named field of the regime's record) and "fields" (the page texts after the calculate command).
// Numbers keep their full precision and always carry a decimal point, whatever the process locale.

/// The answer of `result` as a JSON object, keys in the order above; a batch puts "line" first
/// when `line` is positive.
nlohmann::ordered_json CaseJson(const CaseResult& result, long line = 0);

/// `value` as one line of JSON text, without a line break; invalid UTF-8 in texts is replaced.
std::string JsonLine(const nlohmann::ordered_json& value);
