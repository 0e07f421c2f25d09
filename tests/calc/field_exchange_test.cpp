/*
 * Takes typed texts through the calculation's shared state and back: a text becomes a number in
 * the current regime's record and a print format kept for its field, and from those two a text
 * again. Reading and showing both work on the current regime, so a test sets it before calling
 * either. Further tests follow the result line, and what a calculation keeps of its options and
 * typed decimals until a reset clears them.
 */
#include "calc_test_support.h"
#include "field_exchange.h"
#include "number_text.h"
#include "run_conditions.h"

#include <clocale>
#include <string>

namespace {

class FieldExchange : public CalcTest {};

// A whole number gives "%1.0f". With a decimal mark, the n characters after it give n decimals and
// a width of n + 2, n being cut at 7. So "1,5,7" gives "%5.3f" although the number read is 1.5,
// and "5," gives "%2.0f", whose width puts a space before the 5. Pipe diameters are typed in
// millimetres and stored in metres.
struct ExchangeCase {
    int field;
    const char* typed;
    double stored;
    const char* format;
    const char* writtenBack;
};

// Regime 1 writes its page back after the calculate command, so it shows how each text is read,
// which format it gives and how it comes back.
const ExchangeCase ExchangeCases[] = {
    {AirTemp, "20", 20.0, "%1.0f", "20"},
    {AirTemp, "1,8", 1.8, "%3.1f", "1,8"},
    {AirTemp, "1.8", 1.8, "%3.1f", "1,8"},
    {AirTemp, "1,5,7", 1.5, "%5.3f", "1,500"},
    {AirTemp, "abc", 0.0, "%1.0f", "0"},
    {AirTemp, "", 0.0, "%1.0f", "0"},
    {AirTemp, "12.5abc", 12.5, "%6.4f", "12,5000"},
    // Characters after the point are counted as the user sees them, not as bytes of their coding.
    {AirTemp, "12,5 мм", 12.5, "%6.4f", "12,5000"},
    {AirTemp, "2,5°", 2.5, "%4.2f", "2,50"},
    {AirTemp, "5,", 5.0, "%2.0f", " 5"},
    {AirTemp, "(1,5)", 0.0, "%1.0f", "0"},
    {AirTemp, "-5,5", -5.5, "%3.1f", "-5,5"},
    {AirTemp, "inf", 0.0, "%1.0f", "0"},
    {AirTemp, "0,123456789", 0.123456789, "%9.7f", "0,1234568"},
    {PipeDiameter, "15 (1/4')", 0.015, "%1.0f", "15"},
    {PipeDiameter, "42 (1 1/4')", 0.042, "%1.0f", "42"},
};

// Calls the two halves of the exchange directly, with no calculation between them, so the text
// that comes back depends on the reading and the format alone.
void ReadAndWriteBack(RecordingPage& page, const ExchangeCase& c) {
    State().CurrentRegime = 1;
    page.SetFieldText(c.field, c.typed);
    ReadInputs();
    ShowInputs();
}

TEST_F(FieldExchange, ReadsFormatsAndWritesBackTheTexts) {
    // The cases share one page and one state without a reset, so each later case also shows that
    // the number and format before it are replaced.
    for (const auto& c : ExchangeCases) {
        ReadAndWriteBack(page, c);
        SCOPED_TRACE(std::string("typed \"") + c.typed + '"');
        EXPECT_DOUBLE_EQ(State().CalcRecord[1][c.field], c.stored);
        EXPECT_EQ(State().FieldFormats[c.field], c.format);
        EXPECT_EQ(page.FieldText(c.field), c.writtenBack);
    }
}

// The locale belongs to the whole process and is put back at the end; EXPECT lets the test run on
// to that line after a mismatch. A failed setlocale changes nothing, so the early return has
// nothing to restore.
TEST_F(FieldExchange, GivesTheSameTextsUnderACommaLocale) {
    if (std::setlocale(LC_ALL, "ru_RU.UTF-8") == nullptr)
        FAIL() << "ru_RU.UTF-8 is not installed (scripts/setup.sh generates it)";
    for (const auto& c : ExchangeCases) {
        ReadAndWriteBack(page, c);
        SCOPED_TRACE(std::string("typed \"") + c.typed + '"');
        EXPECT_DOUBLE_EQ(State().CalcRecord[1][c.field], c.stored);
        EXPECT_EQ(page.FieldText(c.field), c.writtenBack);
    }
    ShowThickness(0.0412);
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 41,2 мм");
    std::setlocale(LC_ALL, "C");
}

TEST_F(FieldExchange, ReadsOnlyTheFieldsTheRegimeShows) {
    State().CurrentRegime = 5;
    page.SetFieldText(AirTemp, "33");
    ReadInputs();
    EXPECT_EQ(State().CalcRecord[5][AirTemp], 0.0);
    EXPECT_DOUBLE_EQ(State().CalcRecord[5][NetworkDiameter], 0.108);
    EXPECT_EQ(State().CalcRecord[5][ReturnTemp], 50.0);
    EXPECT_DOUBLE_EQ(State().CalcRecord[5][GroundConductivity], 1.8);
    EXPECT_TRUE(State().FieldFormats[AirTemp].empty());
}

// Reading "-5,5" in regime 4 changes the field's one format from "%1.0f" to "%3.1f". Regime 1
// still has 20 in its own record and now shows it with one decimal.
TEST_F(FieldExchange, FormatsBelongToTheFieldNotTheRegime) {
    Calculate(1, {{AirTemp, "20"}});
    State().CurrentRegime = 4;
    page.SetFieldText(AirTemp, "-5,5");
    ReadInputs();
    State().CurrentRegime = 1;
    ShowInputs();
    EXPECT_EQ(page.FieldText(AirTemp), "20,0");
}

TEST_F(FieldExchange, LongTextsAreCutAndLongNumbersStayTrue) {
    State().CurrentRegime = 1;
    page.SetFieldText(AirTemp, "1234567890123456789999"); // 22 characters, only 19 are read
    ReadInputs();
    EXPECT_DOUBLE_EQ(State().CalcRecord[1][AirTemp], 1234567890123456789.0);
    // The text shown must fit the 19 characters a read takes, or reading it again would lose
    // digits and change the number's size.
    ShowInputs();
    EXPECT_LE(page.FieldText(AirTemp).size(), 19u);
    EXPECT_DOUBLE_EQ(FieldLeadingNumber(page.FieldText(AirTemp)), 1234567890123456789.0);

    page.SetFieldText(AirTemp, "1e300");
    ReadInputs();
    ShowInputs();
    // The exponent form without the zeros that say nothing: a narrow field shows it whole.
    EXPECT_EQ(page.FieldText(AirTemp), "1e+300");
    page.SetFieldText(AirTemp, "-1,918601234e300");
    ReadInputs();
    ShowInputs();
    EXPECT_EQ(page.FieldText(AirTemp), "-1,918601e+300");
    // In fixed form this number has 20 digits before the comma, more than a field takes, so the
    // exponent form is used.
    page.SetFieldText(AirTemp, "2,5e19");
    ReadInputs();
    ShowInputs();
    EXPECT_EQ(page.FieldText(AirTemp), "2,5e+19");
}

TEST_F(FieldExchange, ResultLineShowsMillimetresWithADecimalComma) {
    ShowThickness(0.0412);
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 41,2 мм");
    ShowThickness(0.0);
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
    EXPECT_EQ(State().MessageText, page.ResultLine());

    // Up to the 19 characters of a field the number keeps its one decimal; beyond, the field's form.
    const struct {
        // 1e13 m is 1e16 mm: 17 digits and ",0" make exactly 19 characters. A minus sign or one
        // more digit makes 20, and the decimal is dropped.
        double metres;
        const char* line;
    } longCases[] = {
        {2155148706.1e-3, "Толщина тепловой изоляции = 2155148706,1 мм"},
        {1e13, "Толщина тепловой изоляции = 10000000000000000,0 мм"},
        {1e14, "Толщина тепловой изоляции = 100000000000000000 мм"},
        {-1e13, "Толщина тепловой изоляции = -10000000000000000 мм"},
        {1e300, "Толщина тепловой изоляции = 1e+303 мм"},
        {1.25e300, "Толщина тепловой изоляции = 1,25e+303 мм"},
    };
    for (const auto& c : longCases) {
        ShowThickness(c.metres);
        EXPECT_EQ(page.ResultLine(), c.line) << c.metres;
    }
}

// This count stops at the first character that is not a digit, unlike the one for the field
// format: "12.5abc" has one decimal here but four in its format.
TEST(TypedDecimals, CountsTheDigitsDirectlyAfterThePoint) {
    const struct {
        const char* text;
        int decimals;
    } cases[] = {
        {"20", 0},        {"5.", 0},         {".5", 1},          {"0.555", 3},          {"1.74", 2},
        {"12.5abc", 1},   {"1.5e2", 1},      {"-0.25", 2},       {"108 ", 0},           {"1.2.3", 1},
        {"0.1234567", 7}, {"0.12345678", 7}, {"0.123456789", 7}, {"0.000000000001", 7}, {"", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TypedDecimals(c.text), c.decimals) << '"' << c.text << '"';
}

TEST_F(FieldExchange, CalculationKeepsItsOptionsAndTypedDecimalsPerRegime) {
    State().Indoor[1] = 1;
    State().LongService[1] = 1;
    Calculate(1, {{AirTemp, "12,5"}, {PipeDiameter, "42 (1 1/4')"}, {CoolantTemp, "150,25"}});
    // The options change after the run to show that the Run members are copies taken by the
    // calculation and do not follow the current choice.
    State().Indoor[1] = 0;
    State().LongService[1] = 0;
    State().MetalCover[1] = 1;
    EXPECT_EQ(State().RunIndoor[1], 1);
    EXPECT_EQ(State().RunLongService[1], 1);
    EXPECT_EQ(State().RunMetalCover[1], 0);
    EXPECT_EQ(State().RunDecimals[1][AirTemp], 1);
    EXPECT_EQ(State().RunDecimals[1][PipeDiameter], 0);
    EXPECT_EQ(State().RunDecimals[1][CoolantTemp], 2);

    // Another regime's calculation keeps its own.
    Calculate(3, {{AirTemp, "20"}, {SurfaceTemp, "45,5"}});
    EXPECT_EQ(State().RunDecimals[1][AirTemp], 1);
    EXPECT_EQ(State().RunDecimals[3][AirTemp], 0);
    EXPECT_EQ(State().RunDecimals[3][SurfaceTemp], 1);
    EXPECT_EQ(State().RunIndoor[3], 0);

    ResetCalculationState();
    EXPECT_EQ(State().RunIndoor[1], 0);
    EXPECT_EQ(State().RunDecimals[1][CoolantTemp], 0);
}

TEST_F(FieldExchange, CalculateMarksTheRegimeEvenWhenItIsRefused) {
    Calculate(3, {{AirTemp, "20"}, {SurfaceTemp, "20"}});
    EXPECT_EQ(State().Calculated[3], 1);
    EXPECT_EQ(State().Calculated[1], 0);
    EXPECT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 0,0 мм");
}

TEST_F(FieldExchange, ResetPutsTheStartStateBack) {
    Calculate(3, {{SurfaceTemp, "45"}});
    // Indoor[2] starts at 1 and Indoor[1] at 0, so a reset that merely zeroed the state would fail
    // below.
    State().Indoor[2] = 0;
    State().LongService[5] = 1;
    ResetCalculationState();
    EXPECT_EQ(State().CurrentRegime, 0);
    EXPECT_EQ(State().CalcRecord[3][Thickness], 0.0);
    EXPECT_EQ(State().Indoor[2], 1);
    EXPECT_EQ(State().Indoor[1], 0);
    EXPECT_EQ(State().LongService[5], 0);
    EXPECT_EQ(State().Calculated[3], 0);
    EXPECT_TRUE(State().FieldFormats[SurfaceTemp].empty());
    EXPECT_TRUE(State().MessageText.empty());
}

} // namespace
