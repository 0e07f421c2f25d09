#include "number_text.h"

#include "utf8_text.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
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

double FieldLeadingNumber(std::string_view text) {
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

    // The number as the conversion below takes it, no longer than the text: on the stack for any text
    // a field holds, as every field of every case is read here.
    char local[64];
    std::string longer;
    char* number = local;
    if (text.size() > sizeof local) {
        longer.resize(text.size());
        number = longer.data();
    }
    std::size_t length = 0;
    const auto append = [&](std::size_t from, std::size_t to) {
        for (std::size_t at = from; at < to; ++at)
            number[length++] = text[at];
    };
    // The sign is read here: the conversion below takes a minus but not a plus.
    std::size_t pos = 0;
    if (text[pos] == '+' || text[pos] == '-')
        number[length++] = text[pos++];
    const std::size_t integerEnd = SkipDigits(text, pos);
    append(pos, integerEnd);
    bool anyDigit = integerEnd > pos;
    std::size_t end = integerEnd;
    if (end < text.size() && (text[end] == ',' || text[end] == '.')) {
        number[length++] = '.';
        const std::size_t fractionEnd = SkipDigits(text, end + 1);
        append(end + 1, fractionEnd);
        anyDigit = anyDigit || fractionEnd > end + 1;
        end = fractionEnd;
    }
    if (!anyDigit)
        return false;
    if (end < text.size() && (text[end] == 'e' || text[end] == 'E')) {
        std::size_t digits = end + 1;
        if (digits < text.size() && (text[digits] == '+' || text[digits] == '-'))
            ++digits;
        const std::size_t exponentEnd = SkipDigits(text, digits);
        if (exponentEnd == digits)
            return false;
        number[length++] = 'e';
        append(end + 1, exponentEnd);
        end = exponentEnd;
    }
    if (end != text.size())
        return false;

    double read = 0.0;
    const char* start = number + (number[0] == '+' ? 1 : 0);
    const char* last = number + length;
    const auto [ptr, error] = std::from_chars(start, last, read);
    if (error != std::errc() || ptr != last || !std::isfinite(read))
        return false;
    value = read;
    return true;
}

namespace {

// Wide enough for a 53-bit mantissa times 10^22 (GCC's and Clang's, hence __extension__).
__extension__ typedef unsigned __int128 Wide;

// 10^k for k from 0 to 22, the powers that fit 75 bits.
struct PowersOfTen {
    Wide power[23];
    constexpr PowersOfTen() : power() {
        power[0] = 1;
        for (int k = 1; k < 23; ++k)
            power[k] = power[k - 1] * 10;
    }
};
constexpr PowersOfTen TenTo;

// The `precision` significant digits of a positive `value` rounded as printf rounds them (to the
// nearest, on the exact binary value), and the decimal exponent of the first, by exact integer
// arithmetic: value = mantissa·2^-shift, and the digits are mantissa·10^k·2^-shift rounded. Covers the
// numbers from 10^(precision − 23) to below 10^precision, where 10^k fits (from 10^-13 for the trail's
// ten digits); false elsewhere and on an exact tie, which are left to the library.
bool RoundedDigits(double value, int precision, std::uint64_t& digits, int& exponent) {
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    const int biased = static_cast<int>(bits >> 52);
    if (biased == 0) // a subnormal number, far below the range
        return false;
    const std::uint64_t mantissa = (bits & ((std::uint64_t{1} << 52) - 1)) | (std::uint64_t{1} << 52);
    const int shift = 1075 - biased; // value = mantissa·2^-shift
    // floor(log10(value)) within one, corrected below by the size of the digits themselves.
    // (78913/2^18 is log10(2) to the precision this needs; the shift rounds down, negative numbers too.)
    exponent = ((52 - shift) * 78913) >> 18;
    const std::uint64_t lowest = static_cast<std::uint64_t>(TenTo.power[precision - 1]);
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int k = precision - 1 - exponent;
        if (k < 0 || k > 22 || shift <= 0 || shift > 127)
            return false;
        const Wide scaled = static_cast<Wide>(mantissa) * TenTo.power[k];
        const Wide whole = scaled >> shift;
        if (whole < lowest) {
            --exponent;
            continue;
        }
        if (whole >= lowest * 10) {
            ++exponent;
            continue;
        }
        const Wide rest = scaled - (whole << shift);
        const Wide half = static_cast<Wide>(1) << (shift - 1);
        if (rest == half)
            return false;
        digits = static_cast<std::uint64_t>(whole) + (rest > half ? 1 : 0);
        if (digits == lowest * 10) { // 9.99… rounded up to 10
            digits = lowest;
            ++exponent;
        }
        return true;
    }
    return false;
}

// printf's "%.<precision>g" from the digits and the exponent: fixed notation from 10^-4 to below
// 10^precision, else an exponent of at least two digits; trailing zeros of the fraction dropped.
void AppendGeneral(std::string& out, bool negative, std::uint64_t digits, int precision, int exponent) {
    // The trailing zeros dropped, up to all but the first figure: eight, four, two, then one at a time,
    // as most of the trail's numbers have few figures of their own.
    int used = precision;
    while (used > 8 && digits % 100000000 == 0) {
        digits /= 100000000;
        used -= 8;
    }
    if (used > 4 && digits % 10000 == 0) {
        digits /= 10000;
        used -= 4;
    }
    if (used > 2 && digits % 100 == 0) {
        digits /= 100;
        used -= 2;
    }
    if (used > 1 && digits % 10 == 0) {
        digits /= 10;
        --used;
    }
    // Two figures at a time from the end.
    static constexpr char Pairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    char figures[18];
    int at = used;
    for (; at >= 2; at -= 2) {
        const std::uint64_t higher = digits / 100;
        const std::uint64_t pair = digits - higher * 100;
        figures[at - 2] = Pairs[2 * pair];
        figures[at - 1] = Pairs[2 * pair + 1];
        digits = higher;
    }
    if (at == 1)
        figures[0] = static_cast<char>('0' + digits);

    // A sign, "0.", three zeros, 17 figures; or a sign, a figure, a point, 16 figures and "e-308".
    char text[32];
    char* end = text;
    if (negative)
        *end++ = '-';
    const auto put = [&](const char* from, int count) { // a few bytes: cheaper than a call of memcpy
        for (int i = 0; i < count; ++i)
            *end++ = from[i];
    };
    if (exponent >= -4 && exponent < precision) {
        if (exponent < 0) {
            put("0.000", 1 - exponent);
            put(figures, used);
        } else {
            const int whole = exponent + 1;
            put(figures, used < whole ? used : whole);
            if (used < whole)
                put("0000000000000000", whole - used);
            if (used > whole) {
                *end++ = '.';
                put(figures + whole, used - whole);
            }
        }
    } else {
        *end++ = figures[0];
        if (used > 1) {
            *end++ = '.';
            put(figures + 1, used - 1);
        }
        *end++ = 'e';
        *end++ = exponent < 0 ? '-' : '+';
        const int magnitude = exponent < 0 ? -exponent : exponent;
        if (magnitude < 10)
            *end++ = '0';
        end = std::to_chars(end, text + sizeof text, magnitude).ptr;
    }
    out.append(text, end);
}

} // namespace

void AppendSignificant(std::string& out, double value, int precision) {
    // The trail writes some fifty numbers a case: most of them are found here without the library's
    // general conversion, which is several times slower.
    std::uint64_t digits = 0;
    int exponent = 0;
    if (std::isfinite(value) && value != 0.0 && precision >= 1 && precision <= 17 &&
        RoundedDigits(std::fabs(value), precision, digits, exponent)) {
        AppendGeneral(out, std::signbit(value), digits, precision, exponent);
        return;
    }
    // The shortest round trip of a double takes 17 digits, a sign, a point and an exponent of 3 digits.
    char buffer[32];
    const auto [ptr, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, precision);
    if (error == std::errc())
        out.append(buffer, ptr);
}

namespace {

// A whole number below 10^15 in its shortest form, when that form is its digits (std::to_chars writes
// a number in fixed notation unless the exponent form is shorter: "120000" but "1e+05"). An answer
// holds many such figures (zeros, temperatures, catalogue sizes); the library's conversion costs several
// times as much. False, with nothing written, for any other value.
bool AppendWholeNumber(std::string& out, double value) {
    if (!(value > -1e15 && value < 1e15) || value != static_cast<double>(static_cast<long long>(value)))
        return false;
    if (value == 0.0 && std::signbit(value))
        return false; // "-0"
    const long long whole = static_cast<long long>(value);
    std::uint64_t magnitude = static_cast<std::uint64_t>(whole < 0 ? -whole : whole);
    char digits[20];
    char* const end = digits + sizeof digits;
    char* first = end;
    int trailingZeros = 0;
    bool significant = false;
    do {
        const char digit = static_cast<char>('0' + magnitude % 10);
        if (digit != '0')
            significant = true;
        else if (!significant)
            ++trailingZeros;
        *--first = digit;
        magnitude /= 10;
    } while (magnitude != 0);
    const int count = static_cast<int>(end - first);
    // The exponent form: the significant digits, a point after the first of several, "e+" and two digits.
    const int kept = value == 0.0 ? 1 : count - trailingZeros;
    if (count > kept + (kept > 1 ? 1 : 0) + 4)
        return false;
    if (whole < 0)
        out += '-';
    out.append(first, end);
    return true;
}

} // namespace

void AppendShortest(std::string& out, double value) {
    if (AppendWholeNumber(out, value))
        return;
    // The shortest round trip of a double takes 17 digits, a sign, a point and an exponent of 3 digits.
    char buffer[32];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    if (error == std::errc())
        out.append(buffer, end);
}

namespace {

void PadTo(std::string& text, int width) {
    if (static_cast<int>(text.size()) < width)
        text.insert(0, static_cast<std::size_t>(width) - text.size(), ' ');
}

// `value` in `notation` as std::to_chars writes it in the "C" locale, with the decimal point.
void AppendNumberWithPoint(std::string& out, double value, Notation notation, int digits) {
    // A double printed without exponent needs at most 309 integer digits and the precision's fraction.
    char buffer[400];
    char* const end = buffer + sizeof buffer;
    std::to_chars_result written{};
    switch (notation) {
    case Notation::Fixed:
        written = std::to_chars(buffer, end, value, std::chars_format::fixed, digits);
        break;
    case Notation::Significant:
        AppendSignificant(out, value, digits);
        return;
    case Notation::Shortest:
        AppendShortest(out, value);
        return;
    }
    if (written.ec == std::errc())
        out.append(buffer, written.ptr);
}

} // namespace

std::string NumberWithPoint(double value, Notation notation, int digits, int width) {
    std::string text;
    AppendNumberWithPoint(text, value, notation, digits);
    PadTo(text, width);
    return text;
}

void AppendNumberWithComma(std::string& out, double value, Notation notation, int digits) {
    const std::size_t start = out.size();
    AppendNumberWithPoint(out, value, notation, digits);
    // The mark stands among the first few characters: a loop finds it sooner than a search call.
    for (std::size_t at = start; at < out.size(); ++at) {
        if (out[at] == '.') {
            out[at] = ',';
            break;
        }
    }
}

std::string NumberWithComma(double value, Notation notation, int digits, int width) {
    std::string text;
    AppendNumberWithComma(text, value, notation, digits);
    PadTo(text, width);
    return text;
}

std::string FormatFixed(double value, int width, int precision) {
    return NumberWithPoint(value, Notation::Fixed, precision, width);
}

FixedFormat ReadFixedFormat(const std::string& format) {
    FixedFormat read;
    if (format.size() >= 5 && format.front() == '%' && format.back() == 'f') {
        const std::string_view body(format.data() + 1, format.size() - 2);
        const std::size_t point = body.find('.');
        if (point != std::string_view::npos) {
            std::from_chars(body.data(), body.data() + point, read.width);
            std::from_chars(body.data() + point + 1, body.data() + body.size(), read.precision);
        }
    }
    return read;
}

std::string FormatWithFieldFormat(const std::string& format, double value) {
    const FixedFormat fixed = ReadFixedFormat(format);
    return FormatFixed(value, fixed.width, fixed.precision);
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
