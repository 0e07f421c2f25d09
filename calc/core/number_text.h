#pragma once

#include <string>
#include <string_view>

// Numbers in text, whatever the process locale says: the one reader of a typed number, the one
// writer of a number with a decimal comma, and the point-marked forms the page's exchange and its
// range messages keep.

/// Stands between a number and its unit ("0,62 м"), so that no line break parts them (UTF-8).
inline constexpr const char* NoBreakSpace = "\u00A0";

/// Reads a number as a user types a thickness, a length or a field's value: optional spaces around,
/// an optional sign, digits with at most one decimal comma or point, and an optional exponent (e or E,
/// an optional sign, digits); nothing else. Empty text, words and numbers beyond the range of a double
/// are not numbers: false, and `value` is left alone. Whatever checks a typed text reads it with this.
bool ReadTypedNumber(std::string_view text, double& value);

/// The number a field's prepared text begins with, as the page's exchange converts it when it reads
/// the fields (and the surface-temperature hint reads the coolant's field): the C library's
/// string-to-double conversion in the "C" locale (leading blanks, sign, digits, point, exponent),
/// stopping at the first character that does not fit. Text that does not begin with such a number,
/// words like "inf" or "nan", hexadecimal forms and numbers beyond the range of a double all read as 0.
double FieldLeadingNumber(std::string_view text);

/// How many digits a number is written with.
enum class Notation {
    Fixed,       ///< `digits` decimals, as printf's "%.<digits>f"
    Significant, ///< `digits` significant digits without trailing zeros, as printf's "%.<digits>g"
    Shortest,    ///< the shortest text that reads back as the same double
};

/// The one writer of a number with a decimal comma ("12,50", "1,5e-07"): `value` in `notation` with
/// `digits`, blanks in front up to `width` characters. Every figure the page, the trail, the papers,
/// the schedule, the spreadsheet and the command line show gets its comma here.
std::string NumberWithComma(double value, Notation notation, int digits = 0, int width = 1);

/// NumberWithComma appended to `out`, for a text built number by number (the trail).
void AppendNumberWithComma(std::string& out, double value, Notation notation, int digits = 0);

/// NumberWithComma with the decimal point, for the texts that keep it.
std::string NumberWithPoint(double value, Notation notation, int digits = 0, int width = 1);

/// Appends the fewest digits that read back as the same `value`, as std::to_chars writes them in the
/// "C" locale with the decimal point ("0.108", "20", "1e+05", "-0", "inf"). Every shortest figure of the
/// answers is written here.
void AppendShortest(std::string& out, double value);

/// Appends `value` as printf's "%.<precision>g" would write it in the "C" locale ("0.108", "1.5e-07",
/// "-0", "inf"); `precision` from 1 to 17.
void AppendSignificant(std::string& out, double value, int precision);

/// Formats `value` as printf's "%<width>.<precision>f" would in the "C" locale.
std::string FormatFixed(double value, int width, int precision);

/// The width and precision of a format of the form "%W.Pf" (W and P decimal); an empty or unreadable
/// format is taken as "%1.0f".
struct FixedFormat {
    int width = 1;
    int precision = 0;
};
FixedFormat ReadFixedFormat(const std::string& format);

/// Formats `value` with a format of the form "%W.Pf" (ReadFixedFormat), as printf would in the "C" locale.
std::string FormatWithFieldFormat(const std::string& format, double value);

/// Replaces the first occurrence of `from` in `text` by `to`; returns whether there was one.
bool ReplaceFirst(std::string& text, char from, char to);

/// Cuts `text` after `limit` characters (UTF-8 code points), never inside a character.
void LimitCharacters(std::string& text, std::size_t limit);
