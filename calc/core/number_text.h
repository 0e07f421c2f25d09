#pragma once

#include <string>
#include <string_view>

// Numbers in text, always with the point as the decimal mark, whatever the process locale says.

/// Stands between a number and its unit ("0,62 м"), so that no line break parts them (UTF-8).
inline constexpr const char* NoBreakSpace = "\u00A0";

/// Reads the number at the start of `text` as the C library's string-to-double conversion does in
/// the "C" locale (leading blanks, sign, digits, point, exponent), and stops at the first character
/// that does not fit. Text that does not begin with such a number, words like "inf" or "nan",
/// hexadecimal forms and numbers beyond the range of a double all read as 0.
double ParseLeadingNumber(std::string_view text);

/// Reads a number as a user types a thickness, a length or a field's value: optional spaces around,
/// an optional sign, digits with at most one decimal comma or point, and an optional exponent (e or E,
/// an optional sign, digits); nothing else. Empty text, words and numbers beyond the range of a double
/// are not numbers: false, and `value` is left alone.
bool ReadTypedNumber(std::string_view text, double& value);

/// Appends `value` as printf's "%.<precision>g" would write it in the "C" locale ("0.108", "1.5e-07",
/// "-0", "inf"); `precision` from 1 to 17.
void AppendSignificant(std::string& out, double value, int precision);

/// Formats `value` as printf's "%<width>.<precision>f" would in the "C" locale.
std::string FormatFixed(double value, int width, int precision);

/// Formats `value` with a format of the form "%W.Pf" (W and P decimal), as printf would in the "C" locale.
/// An empty or unreadable format is taken as "%1.0f".
std::string FormatWithFieldFormat(const std::string& format, double value);

/// Replaces the first occurrence of `from` in `text` by `to`; returns whether there was one.
bool ReplaceFirst(std::string& text, char from, char to);

/// Cuts `text` after `limit` characters (UTF-8 code points), never inside a character.
void LimitCharacters(std::string& text, std::size_t limit);
