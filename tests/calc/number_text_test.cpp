/*
 * Checks the conversions between numbers and text in both directions: a lenient reader that takes
 * the number a text starts with, a strict one that takes the whole text or refuses it, and writers
 * for fixed, significant and shortest notation with a point or a comma. Hand-written cases fix the
 * grammar and the rounding, while the significant and shortest writers are also compared with the
 * standard library over many drawn values. Comparisons with printf need the "C" locale, so the
 * test that changes the locale has to put it back.
 */
#include "figure_text.h"
#include "number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <vector>
#include <limits>
#include <string>

namespace {

struct ParseCase {
    const char* text;
    double expected;
};

// Leading white space is skipped and the longest valid start of the text counts: "3e" is 3 because
// an exponent without digits is left out. A comma ends the number, so "100,5" gives 100. A text
// without a number gives 0, and so does one outside the range of a double, such as "1e400".
TEST(FieldLeadingNumber, FollowsTheNumberGrammarAndStopsAtTheFirstMisfit) {
    const ParseCase cases[] = {
        {"20", 20.0},    {"  -5.5", -5.5},   {"+7", 7.0},      {"12.5abc", 12.5}, {"5.", 5.0},
        {".5", 0.5},     {"1.5.7", 1.5},     {"1e3", 1000.0},  {"2E-2x", 0.02},   {"3e", 3.0},
        {"4e+", 4.0},    {"abc", 0.0},       {"", 0.0},        {"-", 0.0},        {".", 0.0},
        {"inf", 0.0},    {"-infinity", 0.0}, {"nan", 0.0},     {"0x1A", 0.0},     {"1e400", 0.0},
        {"1e-400", 0.0}, {"\t\n 42", 42.0},  {"100,5", 100.0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(FieldLeadingNumber(c.text), c.expected) << "text: \"" << c.text << '"';
}

// What a typed thickness or length may be: the texts just inside the grammar and just outside it.
TEST(ReadTypedNumber, AcceptsSignCommaOrPointAndExponentAndNothingElse) {
    const ParseCase accepted[] = {
        {"50", 50.0},       {"+50", 50.0},    {"-3", -3.0}, {"22,5", 22.5}, {"22.5", 22.5},
        {"  40,5  ", 40.5}, {"5,", 5.0},      {",5", 0.5},  {"-.5", -0.5},  {"5e1", 50.0},
        {"5E+1", 50.0},     {"2,5e-1", 0.25}, {"0", 0.0},   {"007", 7.0},   {"1e308", 1e308},
    };
    for (const auto& c : accepted) {
        // No accepted text has the value -1, so a call that returned true without storing a number
        // would show.
        double value = -1.0;
        EXPECT_TRUE(ReadTypedNumber(c.text, value)) << "text: \"" << c.text << '"';
        EXPECT_DOUBLE_EQ(value, c.expected) << "text: \"" << c.text << '"';
    }
    // Spaces may surround the number but tabs and line ends may not, and a unit or a second mark
    // refuses the whole text. The last text has a no-break space in UTF-8; its literal is split
    // because the zeros after \xA0 would otherwise be read as part of the hex escape.
    const char* refused[] = {"",
                             "   ",
                             "+",
                             "-",
                             ",",
                             "abc",
                             "5 мм",
                             "1 5",
                             "1,2,3",
                             "1,2.3",
                             "+-5",
                             "--5",
                             "5e",
                             "5e+",
                             "e5",
                             "5e1.5",
                             "inf",
                             "nan",
                             "0x1A",
                             "1e400",
                             "\t5",
                             "5\n",
                             "(5)",
                             "5%",
                             "1'000",
                             "1\xC2\xA0"
                             "000"};
    for (const char* text : refused) {
        // None of these texts starts with the number 7, so a part stored before the misfit was
        // found would show.
        double value = 7.0;
        EXPECT_FALSE(ReadTypedNumber(text, value)) << "text: \"" << text << '"';
        EXPECT_EQ(value, 7.0) << "a refused text leaves the value alone: \"" << text << '"';
    }
}

TEST(FigureText, DecimalCommaWithoutMinusZero) {
    EXPECT_EQ(FigureText(112.44), "112,4");
    EXPECT_EQ(FigureText(12.345, 2), "12,35");
    EXPECT_EQ(FigureText(-0.0004, 3), "0,000");
    EXPECT_EQ(FigureText(-0.04), "0,0");
    EXPECT_EQ(FigureText(-0.05, 1), "-0,1");
    EXPECT_EQ(FigureText(1234567.5, 1), "1234567,5");
    EXPECT_EQ(FigureText(std::numeric_limits<double>::quiet_NaN()), "0,0");
    EXPECT_EQ(MillimetreText(90.0), "90");
    EXPECT_EQ(MillimetreText(22.5), "22,5");
    EXPECT_EQ(MillimetreText(107.96), "108");
    EXPECT_EQ(MillimetreText(108.04), "108");
    EXPECT_EQ(MillimetreText(108.06), "108,1");
}

// The arguments after the value are the least width, then the decimals. Width pads on the left and
// never cuts: 41.2 keeps its four characters in a width of 3. An empty field format means no
// decimals, so 3.7 gives "4".
TEST(FormatFixed, PrintsLikePrintfInTheCLocale) {
    EXPECT_EQ(FormatFixed(1.8, 3, 1), "1.8");
    EXPECT_EQ(FormatFixed(5.0, 2, 0), " 5");
    EXPECT_EQ(FormatFixed(1.5, 5, 3), "1.500");
    EXPECT_EQ(FormatFixed(-5.5, 3, 1), "-5.5");
    EXPECT_EQ(FormatFixed(0.0, 3, 1), "0.0");
    EXPECT_EQ(FormatFixed(41.2, 3, 1), "41.2");
    EXPECT_EQ(FormatFixed(2.5, 1, 0), "2"); // round half to even on the exact binary value, as printf
    EXPECT_EQ(FormatFixed(0.125, 4, 2), "0.12");
    EXPECT_EQ(FormatWithFieldFormat("%6.4f", 12.5), "12.5000");
    EXPECT_EQ(FormatWithFieldFormat("%1.0f", 108.0), "108");
    EXPECT_EQ(FormatWithFieldFormat("", 3.7), "4");
}

// The significant digits the trail writes must be printf's, digit for digit: around each switch to an
// exponent, at rounding that carries into a new digit, at the ends of the range of a double.
TEST(AppendSignificant, WritesWhatPrintfWritesInTheCLocale) {
    // At 10 digits 9999999999.0 is written in full, but 9999999999.5 rounds up to an eleventh
    // digit and turns into "1e+10": the choice of form depends on the rounded number.
    const double values[] = {0.0,
                             -0.0,
                             1.0,
                             -20.0,
                             0.067002,
                             0.2750482917123,
                             1e-4,
                             9.99999999949e-5,
                             1e-5,
                             1.5e-7,
                             -1.5e-7,
                             9999999999.0,
                             9999999999.5,
                             1e10,
                             123456789012.0,
                             9.9999999995,
                             0.1 + 0.2,
                             1e100,
                             1e-300,
                             std::numeric_limits<double>::max(),
                             std::numeric_limits<double>::denorm_min(),
                             std::numeric_limits<double>::infinity(),
                             -std::numeric_limits<double>::infinity()};
    for (const int precision : {1, 6, 10, 17}) {
        for (const double value : values) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.*g", precision, value);
            // The function appends, so the "x" already in the text must survive.
            std::string text = "x";
            AppendSignificant(text, value, precision);
            EXPECT_EQ(text, std::string("x") + expected) << "precision " << precision;
        }
    }
    // Ties just past the last digit, for each side the exact binary value may lie on, carries through
    // nines, and numbers of every size with their bits drawn at random.
    const double ties[] = {0.5, 2.5, 1.25, 0.125, 1.2345678905, 9.9999999995, 99999.5, 1.0000000005e-5, 0.15};
    // The fixed seed makes a failing run repeatable with the same standard library; the
    // distributions may draw other numbers in another one.
    std::mt19937_64 random(20270103);
    // Integer division by 10 below turns this range into whole powers from 10^-33 to 10^33.
    std::uniform_int_distribution<int> exponents(-330, 330);
    std::uniform_int_distribution<int> digitCounts(1, 17);
    std::vector<double> drawn(std::begin(ties), std::end(ties));
    for (int i = 0; i < 20000; ++i) {
        // One draw serves twice: as the raw pattern of a double, which may be an infinity or a
        // NaN, and, shifted right by 11, as a 53-bit whole number that a double holds exactly. The
        // latter is scaled by 2^-105 to 2^-16 and so stays below 2^37.
        std::uint64_t bits = random();
        double any = 0.0;
        std::memcpy(&any, &bits, sizeof any);
        drawn.push_back(any);
        // A short decimal, as typed inputs and table cells are.
        const int digits = digitCounts(random);
        // Leaves about the drawn number of digits before the point, and the rounding below removes
        // the rest: with 3 digits, 12345678901234567 becomes 123.45... and then 123.
        const double mantissa =
            static_cast<double>(random() % 100000000000000000ull) / std::pow(10.0, 17 - digits);
        drawn.push_back(std::round(mantissa) * std::pow(10.0, exponents(random) / 10));
        // Any bits within the sizes a calculation's figures have, where the digits are found exactly
        // by integer arithmetic rather than by the library.
        drawn.push_back(std::ldexp(static_cast<double>(bits >> 11), static_cast<int>(bits % 90) - 105));
    }
    // Both sides of the edges of that arithmetic: 10^-13 and 10^precision.
    for (const double edge : {1e-13, 1e-5, 1e-4, 1.0, 1e10, 1e16, 1e17})
        for (const double near : {std::nextafter(edge, 0.0), edge, std::nextafter(edge, 1e300)})
            drawn.push_back(near);
    int wrong = 0;
    for (const double value : drawn) {
        for (int precision = 1; precision <= 17; ++precision) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%.*g", precision, value);
            std::string text;
            AppendSignificant(text, value, precision);
            // The count goes up on a mismatch only, and the first ten are reported. The later ones
            // are still counted, so a broad failure does not flood the log of about a million
            // comparisons.
            if (text != expected && ++wrong <= 10)
                ADD_FAILURE() << std::hexfloat << value << " at precision " << precision << ": " << text
                              << " instead of " << expected;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// Whole numbers are written without the library; the text must still be the library's shortest form,
// which turns to the exponent form where that is shorter ("1e+05" but "120000").
TEST(AppendShortest, WritesWhatTheLibraryWrites) {
    // 10000 and "1e+04" are equally long, and the library then prefers the plain form; at 100000
    // the exponent form is shorter by one character.
    std::vector<double> values = {0.0,
                                  -0.0,
                                  1.0,
                                  -1.0,
                                  10000.0,
                                  100000.0,
                                  120000.0,
                                  -1e6,
                                  1e15,
                                  -1e15,
                                  999999999999999.0,
                                  1e15 - 1,
                                  123456789012345.0,
                                  4.5,
                                  1e-7,
                                  1e300,
                                  std::numeric_limits<double>::infinity(),
                                  std::nan("")};
    // Takes the whole numbers next to each round one, with both signs. Near 1e16 doubles lie 2
    // apart, so adding 1 there may give the same value again, which does no harm.
    for (double power = 1.0; power < 1e17; power *= 10.0)
        for (const double k : {1.0, 2.0, 12.0, 123.0, 1001.0, 99999.0})
            for (const double near : {-1.0, 0.0, 1.0})
                values.insert(values.end(), {k * power + near, -(k * power + near)});
    std::mt19937_64 random(7);
    // Dividing by a power of two from 1 to 128 is exact here, so the draws mix whole numbers with
    // fractions of at most seven binary places.
    for (int i = 0; i < 20000; ++i)
        values.push_back(
            static_cast<double>(static_cast<long long>(random() % 2000000000000000ull) - 1000000000000000ll) /
            static_cast<double>(std::uint64_t{1} << (random() % 8)));
    int wrong = 0;
    for (const double value : values) {
        char expected[64];
        // to_chars writes no terminating zero, so the expected text ends at the returned pointer.
        const auto written = std::to_chars(expected, expected + sizeof expected, value);
        std::string text;
        AppendShortest(text, value);
        if (text != std::string(expected, written.ptr) && ++wrong <= 10)
            ADD_FAILURE() << value << ": " << text << " instead of " << std::string(expected, written.ptr);
    }
    EXPECT_EQ(wrong, 0);
}

// The one writer of a decimal comma: fixed decimals padded to a width as a field's format asks,
// significant digits as the trail and a long field write them, the shortest text that reads back.
TEST(NumberWithComma, WritesEachNotationWithOneCommaAndNoOtherMark) {
    // The digits are decimals for Fixed and significant digits for Significant; the Shortest cases
    // pass 0, as the value itself decides how many are needed: 0.1 + 0.2 takes 17.
    const struct {
        double value;
        Notation notation;
        int digits, width;
        const char* text;
    } cases[] = {
        {12.5, Notation::Fixed, 4, 1, "12,5000"},
        {5.0, Notation::Fixed, 0, 2, " 5"},
        {-5.5, Notation::Fixed, 1, 3, "-5,5"},
        {0.125, Notation::Fixed, 2, 4, "0,12"},
        {0.2750482917123, Notation::Significant, 10, 1, "0,2750482917"},
        {1.5e-7, Notation::Significant, 10, 1, "1,5e-07"},
        {1.5e19, Notation::Significant, 7, 1, "1,5e+19"},
        {1e19, Notation::Significant, 7, 1, "1e+19"},
        {195.0, Notation::Significant, 10, 1, "195"},
        {45.5, Notation::Shortest, 0, 1, "45,5"},
        {0.1 + 0.2, Notation::Shortest, 0, 1, "0,30000000000000004"},
        {1e20, Notation::Shortest, 0, 1, "1e+20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(NumberWithComma(c.value, c.notation, c.digits, c.width), c.text);
        std::string pointed = c.text;
        for (char& mark : pointed)
            if (mark == ',')
                mark = '.';
        EXPECT_EQ(NumberWithPoint(c.value, c.notation, c.digits, c.width), pointed);
    }
}

// A Russian desktop sets LC_NUMERIC to a decimal comma; the texts must not change with it.
TEST(NumberText, IgnoresTheProcessLocale) {
    const char* russian = std::setlocale(LC_NUMERIC, "ru_RU.UTF-8");
    if (russian == nullptr)
        FAIL() << "ru_RU.UTF-8 is not installed (scripts/setup.sh generates it)";
    // A reader that followed this locale would stop at the point and give 1 for "1.8", and would
    // take "1,8" as 1.8.
    EXPECT_DOUBLE_EQ(FieldLeadingNumber("1.8"), 1.8);
    EXPECT_DOUBLE_EQ(FieldLeadingNumber("1,8"), 1.0);
    double typed = 0.0;
    EXPECT_TRUE(ReadTypedNumber("1,8", typed));
    EXPECT_DOUBLE_EQ(typed, 1.8);
    EXPECT_EQ(FormatFixed(1.8, 3, 1), "1.8");
    EXPECT_EQ(NumberWithComma(1.8, Notation::Significant, 10), "1,8");
    std::setlocale(LC_NUMERIC, "C");
}

// The limit counts characters, not bytes: each of these letters takes two bytes in UTF-8, so the
// four that remain fill eight. A text within the limit is left as it is.
TEST(LimitCharacters, CutsWholeCharactersOnly) {
    std::string text = "Температура";
    LimitCharacters(text, 4);
    EXPECT_EQ(text, "Темп");
    std::string shortText = "20";
    LimitCharacters(shortText, 19);
    EXPECT_EQ(shortText, "20");
}

} // namespace
