#include "number_text.h"

#include "utf8_text.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The blanks that the C locale's isspace() skips.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

std::size_t SkipDigits(std::string_view text, std::size_t pos) {
    while (pos < text.size() && IsDigit(text[pos]))
        ++pos;
    return pos;
}

} // namespace

double ParseLeadingNumber(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    // The mantissa: digits with an optional point, at least one digit in all.
    const std::size_t mantissaStart = pos;
    std::size_t end = SkipDigits(text, pos);
    bool anyDigit = end > pos;
    if (end < text.size() && text[end] == '.') {
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit)
        return 0.0;

    // The exponent counts only when at least one digit follows the letter and its sign.
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t exponentPos = end + 1;
        if (exponentPos < text.size() && (text[exponentPos] == '+' || text[exponentPos] == '-'))
            ++exponentPos;
        const std::size_t exponentEnd = SkipDigits(text, exponentPos);
        if (exponentEnd > exponentPos)
            end = exponentEnd;
    }

    double value = 0.0;
    const char* first = text.data() + mantissaStart;
    const char* last = text.data() + end;
    const auto [ptr, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Underflow reads as the zero it is closest to; overflow has no number to give.
        return 0.0;
    }
    if (error != std::errc() || ptr != last || !std::isfinite(value))
        return 0.0;
    return negative ? -value : value;
}

bool ReadTypedNumber(std::string_view text, double& value) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return false;
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);

    // The sign is read here: the conversion below takes a minus but not a plus.
    std::string number;
    std::size_t pos = 0;
    if (text[pos] == '+' || text[pos] == '-')
        number += text[pos++];
    const std::size_t integerEnd = SkipDigits(text, pos);
    number.append(text, pos, integerEnd - pos);
    std::size_t end = integerEnd;
    if (end < text.size() && (text[end] == ',' || text[end] == '.')) {
        number += '.';
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        number.append(text, end + 1, fractionEnd - end - 1);
        end = fractionEnd;
    }
    if (number.find_first_of("0123456789") == std::string::npos)
        return false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t digits = end + 1;
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
            ++digits;
        const std::size_t exponentEnd = SkipDigits(text, digits);
        if (exponentEnd == digits)
            return false;
        number += 'e';
        number.append(text, end + 1, exponentEnd - end - 1);
        end = exponentEnd;
    }
    if (end != text.size())
        return false;

    double read = 0.0;
    const char* start = number.data() + (number[0] == '+' ? 1 : 0);
    const char* last = number.data() + number.size();
    const auto [ptr, error] = std::from_chars(start, last, read);
    if (error != std::errc() || ptr != last || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

void AppendSignificant(std::string& out, double value, int precision) {
    // The shortest round trip of a double takes 17 digits, a sign, a point and an exponent of 3 digits.
    char buffer[32];
    const auto [ptr, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    if (error == std::errc())
        out.append(buffer, ptr);
}

std::string FormatFixed(double value, int width, int precision) {
    // A double printed without exponent needs at most 309 integer digits and the precision's fraction.
    char buffer[400];
    const auto [ptr, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, precision);
    std::string text = error == std::errc() ? std::string(buffer, ptr) : std::string();
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
    return text;
}

std::string FormatWithFieldFormat(const std::string& format, double value) {
    int width = 1;
    int precision = 0;
    if (format.size() >= 5 && format.front() == '%' && format.back() == 'f') {
        const std::string_view body(format.data() + 1, format.size() - 2);
        const std::size_t point = body.find('.');
        if (point != std::string_view::npos) {
            std::from_chars(body.data(), body.data() + point, width);
            std::from_chars(body.data() + point + 1, body.data() + body.size(), precision);
        }
    }
    return FormatFixed(value, width, precision);
}

bool ReplaceFirst(std::string& text, char from, char to) {
    const std::size_t pos = text.find(from);
    if (pos == std::string::npos)
        return false;
    text[pos] = to;
    return true;
}

void LimitCharacters(std::string& text, std::size_t limit) {
    std::size_t characters = 0;
    for (std::size_t pos = 0; pos < text.size(); ++pos) {
        if (IsUtf8Continuation(text[pos]))
            continue;
        if (characters == limit) {
            text.resize(pos);
            return;
        }
        ++characters;
    }
}
