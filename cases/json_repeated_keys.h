#pragma once

#include <nlohmann/json.hpp>

#include <string>

/// Parses `text` as nlohmann::json::parse does (and throws as it does), and names in `repeated` the
/// first key that one object gives twice, empty when none does. The parser itself keeps the last of
/// such keys, while a person reading the line sees the first: the line means two things.
nlohmann::json ParseJsonNamingRepeatedKey(const std::string& text, std::string& repeated);
