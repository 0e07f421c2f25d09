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

namespace {

// printf's "%.<precision>g" from the exact binary value: slow, but right in every case.
void AppendSignificantExactly(std::string& out, double value, int precision) {
    // The shortest round trip of a double takes 17 digits, a sign, a point and an exponent of 3 digits.
    char buffer[32];
    const auto [ptr, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    if (error == std::errc())
        out.append(buffer, ptr);
}

// Up to this many digits, the decimals lie further apart than two normal doubles, so that the shortest
// digits of a normal double, padded with zeros, are also its nearest decimal of that many digits.
constexpr int MostDigitsFromShortest = 15;

} // namespace

void AppendSignificant(std::string& out, double value, int precision) {
    // A subnormal number is held to fewer digits than its shortest text shows.
    if (!(std::isnormal(value) || value == 0.0) || precision < 1 || precision > MostDigitsFromShortest) {
        AppendSignificantExactly(out, value, precision);
        return;
    }
    // The shortest digits that read back as the value, "d.ddde±XX". Rounded to `precision` digits they
    // give what rounding the exact value gives: a number of `precision` + 1 digits that lay between the
    // two would read back as the value too, and would have been the shortest. Only a tie, the shortest
    // digits ending in a 5 just past `precision`, depends on which side of it the exact value lies.
    char shortest[32];
    const auto [end, error] =
        std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific);
    if (error != std::errc()) {
        AppendSignificantExactly(out, value, precision);
        return;
    }
    const char* at = shortest;
    const bool negative = *at == '-';
    if (negative)
        ++at;
    char digits[20];
    int count = 0;
    for (; at < end && *at != 'e'; ++at)
        if (*at != '.')
            digits[count++] = *at;
    int exponent = 0;
    const char* exponentText = at + 1;
    if (*exponentText == '+')
        ++exponentText;
    std::from_chars(exponentText, end, exponent);

    if (count > precision) {
        const char next = digits[precision];
        bool beyond = false;
        for (int i = precision + 1; i < count; ++i)
            beyond = beyond || digits[i] != '0';
        if (next == '5' && !beyond) {
            AppendSignificantExactly(out, value, precision);
            return;
        }
        count = precision;
        if (next > '5' || (next == '5' && beyond)) {
            int i = count - 1;
            while (i >= 0 && digits[i] == '9')
                digits[i--] = '0';
            if (i >= 0) {
                ++digits[i];
            } else { // 9.99… became 10.0…
                digits[0] = '1';
                count = 1;
                ++exponent;
            }
        }
    }
    while (count > 1 && digits[count - 1] == '0')
        --count;

    if (negative)
        out += '-';
    if (exponent < -4 || exponent >= precision) {
        out += digits[0];
        if (count > 1) {
            out += '.';
            out.append(digits + 1, static_cast<std::size_t>(count - 1));
        }
        out += exponent < 0 ? "e-" : "e+";
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            out += '0';
        out += std::to_string(magnitude);
    } else if (exponent >= 0) {
        const int whole = exponent + 1;
        for (int i = 0; i < whole; ++i)
            out += i < count ? digits[i] : '0';
        if (count > whole) {
            out += '.';
            out.append(digits + whole, static_cast<std::size_t>(count - whole));
        }
    } else {
        out += "0.";
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out.append(digits, static_cast<std::size_t>(count));
    }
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
