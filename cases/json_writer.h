#pragma once

#include <string>
#include <string_view>

// Appending JSON text to a string, for answers written a hundred thousand at a time: a case's answer
// is a fixed shape of texts and numbers, and writing it directly costs a fraction of building a
// document and serializing it. Reading JSON is left to nlohmann-json.

/// Appends `text` as a JSON string: quotes, backslashes and control characters escaped, every other
/// character as it is (UTF-8), and each byte that is not part of valid UTF-8 replaced by U+FFFD. A text
/// known to be plain (IsPlainText: a literal looked at when compiled) is copied as it is.
void AppendJsonString(std::string& out, std::string_view text, bool plain = false);

/// Appends `value` in the fewest digits that read back as the same double, always with a point or an
/// exponent so that it reads as a floating-point number ("20.0", "0.108", "1e-07"); never depends on the
/// process locale. Infinite and undefined values, which JSON cannot hold, are written as null.
void AppendJsonNumber(std::string& out, double value);
