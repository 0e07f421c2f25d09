/*
 * Checks what FillReport writes into a report form's elements from the calculation state, and how
 * FormatReportValue turns a number into text. Some tests put records and flags straight into
 * State(); others type texts into the page and run a calculation, so that what the calculation
 * kept can be told from what was changed after it. Either way FillReport then runs and the
 * captions are compared with literal texts or with the core's own figures. State(), the page and
 * the form carry over from step to step within a test, so the order of steps matters: a later step
 * often relies on, or must overwrite, what an earlier one left.
 */
#include "check_figures.h"
#include "cylinder_text.h"
#include "figure_text.h"
#include "regime_headings.h"
#include "thickness_check.h"
#include "report_test_support.h"

#include <clocale>
#include <string>
#include <utility>
#include <vector>

namespace {

// Reads the bytes as UTF-8, which the Cyrillic literals of this file need; a Latin-1 conversion
// would turn each Cyrillic letter into two wrong characters.
QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

// Checks both the text and where it lives: the function returns a reference to
// State().MessageText, so a caller that needs the text after the next message or format must copy
// it.
TEST(FormatReportValue, OneDecimalWithACommaInTheSharedBuffer) {
    const struct {
        // Already in the unit to be shown: the caller scales metres to millimetres, so 0.0231326
        // becomes 23.1326 and prints as "23,1".
        double value;
        const char* text;
    } cases[] = {
        {0.108 * 1000.0, "108,0"},
        {0.0231326 * 1000.0, "23,1"},
        {0.555, "0,6"},
        {-5.0, "-5,0"},
        {50.0, "50,0"},
        {0.0, "0,0"},
        {1.8, "1,8"},
        {1234.56, "1234,6"},
    };
    for (const auto& c : cases) {
        // Filled with a longer text first, so that a result merely appended, or written over only
        // part of the old message, would fail the comparison.
        State().MessageText = "a message that was there before";
        const std::string& text = FormatReportValue("%3.1f", c.value);
        EXPECT_EQ(text, c.text) << "value " << c.value;
        // Compares addresses, not contents: an equal text in another string would not do.
        EXPECT_EQ(&text, &State().MessageText) << "the result is the shared buffer";
    }
    // "2,50" takes four characters, so a width of 6 adds two spaces in front.
    EXPECT_EQ(FormatReportValue("%6.2f", 2.5), "  2,50") << "the width pads on the left";
}

// Under a locale whose decimal mark is already a comma, printf formatting writes the comma itself;
// the result must be the same text as under a locale with a point.
TEST(FormatReportValue, KeepsThePointUnderACommaLocale) {
    // Copied into a string because the pointer setlocale returns may be overwritten by the next
    // setlocale call.
    const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
    // FAIL leaves the test at once, and a setlocale call that returns null has changed nothing, so
    // there is no locale to put back on this path.
    if (std::setlocale(LC_NUMERIC, "ru_RU.UTF-8") == nullptr)
        FAIL() << "ru_RU.UTF-8 is not installed (scripts/setup.sh generates it)";
    // Taken as a copy, so the check further down does not depend on the shared buffer. 5.25 is
    // exact in binary and lies halfway between 5.2 and 5.3; printf rounds such a tie to the even
    // digit, hence "-5,2".
    const std::string text = FormatReportValue("%3.1f", -5.25);
    // The locale belongs to the whole process, so it is restored before the check; otherwise later
    // tests would run with the comma locale.
    std::setlocale(LC_NUMERIC, previous.c_str());
    EXPECT_EQ(text, "-5,2");
}

// One row of the table below: the state to set up and the captions it must give.
struct FillCase {
    const char* name;
    // Indexes the per-regime arrays of the state directly, so the regimes count from 1 and no
    // offset is applied.
    int regime;
    // Pairs of field index and value in the record's own units: pipe diameters and the insulation
    // thickness are in metres (0.108 prints as "108"), but WallThickness is in millimetres (5.0
    // prints as "5,0"). A field not listed keeps the value the reset gives it.
    std::vector<std::pair<int, double>> record;
    // Flags as 0 or 1, copied into the slot of the case's regime only.
    int indoor, metal, longService;
    std::vector<std::pair<const char*, const char*>> texts; // every other filled element holds " "
};

// Adds nothing to the base fixture; it gives these tests a suite name of their own.
class FillReportTest : public ReportTest {};

// Compares the whole page, blanks included. Some records hold decoys that must not show up: 999
// for CoolantTemp in regime 4, PipeDiameter 0.5 in regime 5, whose diameter comes from
// NetworkDiameter (0.108, printed "108"), and a negative SupplyThickness, while the result row
// prints Thickness. Regime 5 also reads as non-metal with its metal flag set.
TEST_F(FillReportTest, FillsEveryElementOfTheRegimeLayout) {
    // The result label common to regimes 1 to 4; regime 5 has its own wording for two pipes.
    const char* const pipeResult = "Расчетная толщина тепловой изоляции (мм)";
    // clang-format off
    const FillCase cases[] = {
        {"regime 1 indoors, metal, long service", 1,
         {{PipeDiameter, 0.108}, {CoolantTemp, 350}, {AirTemp, 20}, {NormHeatFlux, 55.3}, {Thickness, 0.0231326}},
         1, 1, 1,
         {{"QRCon", "Труба"}, {"QRStat", "В помещении"}, {"QRType", "Металл"},
          {"QRN1", "Диаметр трубопровода (мм)"}, {"QRD1", "108"},
          {"QRN2", "Температура теплоносителя (0С)"}, {"QRD2", "350,0"},
          {"QRN3", "Температура окружающего воздуха (0С)"}, {"QRD3", "20,0"},
          {"QRN4", "Число часов работы в год"}, {"QRD4", "свыше 5000 часов"},
          {"QRQDir", "Норма тепловых потерь (Вт/м)"}, {"QRResQDir", "55,3"},
          {"QRResName", pipeResult}, {"QRRes", "23,1"}}},
        {"regime 1 outdoors, non-metal, short service", 1, {{PipeDiameter, 0.015}, {AirTemp, -5}}, 0, 0, 0,
         {{"QRCon", "Труба"}, {"QRStat", "На открытом воздухе"}, {"QRType", "Неметаллическое"},
          {"QRN1", "Диаметр трубопровода (мм)"}, {"QRD1", "15"},
          {"QRN2", "Температура теплоносителя (0С)"}, {"QRD2", "0,0"},
          {"QRN3", "Температура окружающего воздуха (0С)"}, {"QRD3", "-5,0"},
          {"QRN4", "Число часов работы в год"}, {"QRD4", "не более 5000 часов"},
          {"QRQDir", "Норма тепловых потерь (Вт/м)"}, {"QRResQDir", "0,0"},
          {"QRResName", pipeResult}, {"QRRes", "0,0"}}},
        {"regime 2", 2, {{PipeDiameter, 0.057}, {CoolantTemp, -20}, {AirTemp, 25}, {RelHumidity, 60}, {Thickness, 0.012}},
         1, 0, 1,
         {{"QRCon", "Труба"}, {"QRStat", "В помещении"}, {"QRType", "Неметаллическое"},
          {"QRN1", "Диаметр трубопровода (мм)"}, {"QRD1", "57"},
          {"QRN2", "Температура теплоносителя (0С)"}, {"QRD2", "-20,0"},
          {"QRN3", "Температура окружающего воздуха (0С)"}, {"QRD3", "25,0"},
          {"QRN4", "Относительная влажность окружающего воздуха (%)"}, {"QRD4", "60,0"},
          {"QRResName", pipeResult}, {"QRRes", "12,0"}}},
        {"regime 3", 3, {{PipeDiameter, 0.273}, {CoolantTemp, 500}, {AirTemp, 25}, {SurfaceTemp, 45}, {Thickness, 0.1281}},
         0, 1, 1,
         {{"QRCon", "Труба"}, {"QRStat", "На открытом воздухе"}, {"QRType", "Металл"},
          {"QRN1", "Диаметр трубопровода (мм)"}, {"QRD1", "273"},
          {"QRN2", "Температура теплоносителя (0С)"}, {"QRD2", "500,0"},
          {"QRN3", "Температура окружающего воздуха (0С)"}, {"QRD3", "25,0"},
          {"QRN4", "Заданная температура на поверхности (0С)"}, {"QRD4", "45,0"},
          {"QRResName", pipeResult}, {"QRRes", "128,1"}}},
        {"regime 4: wall thickness kept in mm, the steel-pipe note", 4,
         {{PipeDiameter, 0.108}, {WallThickness, 5.0}, {WaterStartTemp, 20}, {AirTemp, -5}, {StandstillHours, 20},
          {CoolantTemp, 999}, {Thickness, 0.0412}},
         0, 0, 1,
         {{"QRCon", "Труба"}, {"QRStat", "На открытом воздухе"}, {"QRType", "Неметаллическое"},
          {"QRN1", "Диаметр трубопровода (мм)"}, {"QRD1", "108"},
          {"QRN2", "Толщина стенки трубы (мм)"}, {"QRD2", "5,0"},
          {"QRN3", "Начальная температура воды (0С)"}, {"QRD3", "20,0"},
          {"QRN4", "Температура окружающего воздуха (0С)"}, {"QRD4", "-5,0"},
          {"QRN5", "Заданное время прекращения движения воды (час)"}, {"QRD5", "20,0"},
          {"QRN7", "Примечание: расчет проводится для стальных трубопроводов"},
          {"QRResName", pipeResult}, {"QRRes", "41,2"}}},
        {"regime 4 never calculated", 4, {}, 1, 1, 0,
         {{"QRCon", "Труба"}, {"QRStat", "В помещении"}, {"QRType", "Металл"},
          {"QRN1", "Диаметр трубопровода (мм)"}, {"QRD1", "0"},
          {"QRN2", "Толщина стенки трубы (мм)"}, {"QRD2", "0,0"},
          {"QRN3", "Начальная температура воды (0С)"}, {"QRD3", "0,0"},
          {"QRN4", "Температура окружающего воздуха (0С)"}, {"QRD4", "0,0"},
          {"QRN5", "Заданное время прекращения движения воды (час)"}, {"QRD5", "0,0"},
          {"QRN7", "Примечание: расчет проводится для стальных трубопроводов"},
          {"QRResName", pipeResult}, {"QRRes", "0,0"}}},
        {"regime 5, metal cover flag set", 5,
         {{NetworkDiameter, 0.108}, {PipeDiameter, 0.5}, {SupplyTemp, 65}, {ReturnTemp, 50}, {ChannelDepth, 2.0},
          {ChannelHeight, 0.555}, {ChannelWidth, 0.555}, {GroundTemp, -5}, {GroundConductivity, 1.8},
          {SupplyHeatLoss, 28.36}, {ReturnHeatLoss, 19.0}, {Thickness, 0.0231326}},
         1, 1, 0,
         {{"QRCon", "Труба (подающая и обратная)"}, {"QRStat", "В непроходном канале"}, {"QRType", "Неметаллическое"},
          {"QRN1", "Диаметры подающего и обратного трубопроводов (мм)"}, {"QRD1", "108"},
          {"QRN2", "Температура теплоносителя в подающем трубопроводе (0С)"}, {"QRD2", "65,0"},
          {"QRN3", "Температура теплоносителя в обратном трубопроводе (0С)"}, {"QRD3", "50,0"},
          {"QRN4", "Глубина заложения канала до оси канала (м)"}, {"QRD4", "2,0"},
          {"QRN5", "Высота канала (м)"}, {"QRD5", "0,6"},
          {"QRN6", "Ширина канала (м)"}, {"QRD6", "0,6"},
          {"QRN7", "Температура грунта или окружающего воздуха при глубине заложения менее 0,7м (0С)"}, {"QRD7", "-5,0"},
          {"QRN8", "Коэффициент теплопроводности грунта (Вт/м 0С)"}, {"QRD8", "1,8"},
          {"QRN9", "Число часов работы в год"}, {"QRD9", "не более 5000 часов"},
          {"QRQDir", "Тепловые потери подающего трубопровода (Вт/м)"}, {"QRResQDir", "28,4"},
          {"QRQReDir", "Тепловые потери обратного трубопровода (Вт/м)"}, {"QRResQReDir", "19,0"},
          {"QRResName", "Расчетная толщина для подающего и обратного трубопроводов (мм)"}, {"QRRes", "23,1"}}},
        // A run that stopped at the negative-thickness check leaves the losses of the last full run.
        {"regime 5 after a run stopped at the thickness check", 5,
         {{NetworkDiameter, 0.273}, {SupplyTemp, 110}, {ReturnTemp, 50}, {ChannelDepth, 0.5}, {ChannelHeight, 0.3},
          {ChannelWidth, 0.3}, {GroundTemp, 5}, {GroundConductivity, 1.8}, {SupplyHeatLoss, 31.2},
          {ReturnHeatLoss, 17.9}, {SupplyThickness, -0.004}, {Thickness, 0.0}},
         0, 0, 1,
         {{"QRCon", "Труба (подающая и обратная)"}, {"QRStat", "В непроходном канале"}, {"QRType", "Неметаллическое"},
          {"QRN1", "Диаметры подающего и обратного трубопроводов (мм)"}, {"QRD1", "273"},
          {"QRN2", "Температура теплоносителя в подающем трубопроводе (0С)"}, {"QRD2", "110,0"},
          {"QRN3", "Температура теплоносителя в обратном трубопроводе (0С)"}, {"QRD3", "50,0"},
          {"QRN4", "Глубина заложения канала до оси канала (м)"}, {"QRD4", "0,5"},
          {"QRN5", "Высота канала (м)"}, {"QRD5", "0,3"},
          {"QRN6", "Ширина канала (м)"}, {"QRD6", "0,3"},
          {"QRN7", "Температура грунта или окружающего воздуха при глубине заложения менее 0,7м (0С)"}, {"QRD7", "5,0"},
          {"QRN8", "Коэффициент теплопроводности грунта (Вт/м 0С)"}, {"QRD8", "1,8"},
          {"QRN9", "Число часов работы в год"}, {"QRD9", "свыше 5000 часов"},
          {"QRQDir", "Тепловые потери подающего трубопровода (Вт/м)"}, {"QRResQDir", "31,2"},
          {"QRQReDir", "Тепловые потери обратного трубопровода (Вт/м)"}, {"QRResQReDir", "17,9"},
          {"QRResName", "Расчетная толщина для подающего и обратного трубопроводов (мм)"}, {"QRRes", "0,0"}}},
        {"regime 5 never calculated", 5, {}, 0, 0, 0,
         {{"QRCon", "Труба (подающая и обратная)"}, {"QRStat", "В непроходном канале"}, {"QRType", "Неметаллическое"},
          {"QRN1", "Диаметры подающего и обратного трубопроводов (мм)"}, {"QRD1", "0"},
          {"QRN2", "Температура теплоносителя в подающем трубопроводе (0С)"}, {"QRD2", "0,0"},
          {"QRN3", "Температура теплоносителя в обратном трубопроводе (0С)"}, {"QRD3", "0,0"},
          {"QRN4", "Глубина заложения канала до оси канала (м)"}, {"QRD4", "0,0"},
          {"QRN5", "Высота канала (м)"}, {"QRD5", "0,0"},
          {"QRN6", "Ширина канала (м)"}, {"QRD6", "0,0"},
          {"QRN7", "Температура грунта или окружающего воздуха при глубине заложения менее 0,7м (0С)"}, {"QRD7", "0,0"},
          {"QRN8", "Коэффициент теплопроводности грунта (Вт/м 0С)"}, {"QRD8", "0,0"},
          {"QRN9", "Число часов работы в год"}, {"QRD9", "не более 5000 часов"},
          {"QRQDir", "Тепловые потери подающего трубопровода (Вт/м)"}, {"QRResQDir", "0,0"},
          {"QRQReDir", "Тепловые потери обратного трубопровода (Вт/м)"}, {"QRResQReDir", "0,0"},
          {"QRResName", "Расчетная толщина для подающего и обратного трубопроводов (мм)"}, {"QRRes", "0,0"}}},
    };
    // clang-format on
    for (const FillCase& c : cases) {
        // Names the case in each failure message, since many cases share the same element names.
        SCOPED_TRACE(c.name);
        // The cases share one state. Without the reset, "regime 4 never calculated" would still
        // find the diameter 0.108 of the case before it and print "108" instead of "0".
        ResetCalculationState();
        State().CurrentRegime = c.regime;
        for (const auto& [field, value] : c.record)
            State().CalcRecord[c.regime][field] = value;
        // Set straight into the state with no calculation run, so the sheet has only these flags
        // to go by.
        State().Indoor[c.regime] = c.indoor;
        State().MetalCover[c.regime] = c.metal;
        State().LongService[c.regime] = c.longService;
        // One form serves all the cases, and neighbours often expect equal texts, such as "Труба"
        // in regimes 1 to 4. The elements are spoilt first so that a caption left over from the
        // last case cannot pass for a fresh one.
        SoilFilledElements();

        FillReport(*form, State());

        std::map<QString, QString> expected;
        // Starts with a single space for each filled element and then overwrites those the case
        // names. An element the regime does not use is thereby checked too: it must be blanked,
        // not just left alone.
        for (const QString& name : FilledElements)
            expected[name] = u" "_s;
        // The heading depends on the regime alone, so it comes from the shared table and is not
        // repeated in each case.
        expected[u"QRRegName"_s] = Utf8(RegimeHeadings[c.regime]);
        // Without a title given, its lines are rules to write on.
        expected[u"QRObject"_s] = u"Объект: "_s + QString(30, u'_');
        expected[u"QRAuthor"_s] = u"Исполнитель: "_s + QString(30, u'_');
        expected[u"QRTitleDate"_s] = u"Дата расчета: "_s + QString(30, u'_');
        // Applied last, so a case's own text wins over the blank and over the defaults set above.
        for (const auto& [name, text] : c.texts)
            expected[Utf8(name)] = Utf8(text);
        for (const auto& [name, text] : expected)
            EXPECT_EQ(Caption(name), text) << name.toStdString();
    }
}

// The first logo's size and greyness are checked as well, so two equal but wrong pictures would
// not pass.
TEST_F(FillReportTest, GivesTheSecondLogoThePictureOfTheFirst) {
    State().CurrentRegime = 1;
    // Emptied first, so that the equality at the end can only come from the fill.
    form->QRImage2->picture = QImage();
    FillReport(*form, State());
    const QImage& logo = form->QRImage1->picture;
    EXPECT_EQ(logo.size(), QSize(319, 61));
    EXPECT_TRUE(logo.isGrayscale());
    // QImage compares size and pixels here, so a separate copy of the same picture is accepted.
    EXPECT_EQ(form->QRImage2->picture, logo);
}

// No calculation is run in this test, so there are no options kept from one and the sheet follows
// the flags as they stand at each fill. After a calculation the rule is different, as
// OptionTextsAreThoseTheFiguresWereComputedUnder shows.
TEST_F(FillReportTest, FlagTextsFollowTheFlagsAtPrintTime) {
    State().CurrentRegime = 1;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRStat"_s), u"На открытом воздухе"_s);
    EXPECT_EQ(Caption(u"QRType"_s), u"Неметаллическое"_s);
    EXPECT_EQ(Caption(u"QRD4"_s), u"не более 5000 часов"_s);
    // Slot 1 is the one that counts, because CurrentRegime is 1.
    State().Indoor[1] = 1;
    State().MetalCover[1] = 1;
    State().LongService[1] = 1;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRStat"_s), u"В помещении"_s);
    EXPECT_EQ(Caption(u"QRType"_s), u"Металл"_s);
    EXPECT_EQ(Caption(u"QRD4"_s), u"свыше 5000 часов"_s);

    // The flags of another regime do not reach the page.
    State().Indoor[1] = State().MetalCover[1] = State().LongService[1] = 0;
    // The flags of regime 1 have just been cleared and those of others set, so a fill that read
    // the wrong slot would print the indoor or the long-service text.
    State().Indoor[3] = State().MetalCover[3] = State().LongService[3] = State().LongService[5] = 1;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRStat"_s), u"На открытом воздухе"_s);
    EXPECT_EQ(Caption(u"QRD4"_s), u"не более 5000 часов"_s);

    // Regime 5 has more input rows, so its hours stand in QRD9 and not in QRD4. LongService[5] is
    // still 1 from the step above.
    State().CurrentRegime = 5;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRD9"_s), u"свыше 5000 часов"_s);
    State().LongService[5] = 0;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRD9"_s), u"не более 5000 часов"_s);
}

// The report takes its figures from the last calculation. The test changes the page and a flag
// after it and expects the old figures, then calculates again and expects the new ones.
TEST_F(FillReportTest, PrintsTheNumbersOfTheLastCalculationNotThePage) {
    // Must be set before the calculation, which keeps the option along with the figures.
    State().MetalCover[3] = 1;
    // The texts mix a decimal comma, a decimal point and whole numbers on purpose: "45.0" and
    // "350,0" are both read, and both are printed with a comma.
    Calculate(3, {{AirTemp, "20"}, {PipeDiameter, "108"}, {CoolantTemp, "350,0"}, {SurfaceTemp, "45.0"}});
    // Asserted, since the checks below make sense only if this run succeeded and gave 88,1.
    ASSERT_EQ(page.ResultLine(), "Толщина тепловой изоляции = 88,1 мм");

    // Typing into the page after the calculation changes nothing on the report.
    page.SetFieldText(CoolantTemp, "200");
    page.SetFieldText(PipeDiameter, "57");
    // The live flag now contradicts the one the run was made with; QRType must still say metal.
    State().MetalCover[3] = 0;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRD1"_s), u"108"_s);
    EXPECT_EQ(Caption(u"QRD2"_s), u"350,0"_s);
    EXPECT_EQ(Caption(u"QRD3"_s), u"20,0"_s);
    EXPECT_EQ(Caption(u"QRD4"_s), u"45,0"_s);
    EXPECT_EQ(Caption(u"QRRes"_s), u"88,1"_s);
    EXPECT_EQ(Caption(u"QRType"_s), u"Металл"_s) << "the figures were computed with a metal cover";

    // A refused calculation prints its inputs and no thickness.
    Calculate(3, {{SurfaceTemp, "10"}});
    FillReport(*form, State());
    // Trimmed because a blanked element holds a space. The earlier 88,1 must be gone, although the
    // same form still held it before this fill.
    EXPECT_EQ(Caption(u"QRRes"_s).trimmed(), QString());
    EXPECT_EQ(Caption(u"QRD4"_s), u"10,0"_s);
}

// Goes through three steps: calculate, toggle all three options and print, then calculate again
// and print. Only the second calculation may change the wording, or the sheet would describe
// options its figures were not computed under.
TEST_F(FillReportTest, OptionTextsAreThoseTheFiguresWereComputedUnder) {
    State().Indoor[1] = 1;
    State().LongService[1] = 1;
    Calculate(1, {{AirTemp, "20"}, {PipeDiameter, "108"}, {CoolantTemp, "150"}});
    const QString thickness = Caption(u"QRRes"_s);
    // Toggled after the calculation, without a new one: the sheet keeps the calculation's options.
    State().Indoor[1] = 0;
    // The metal flag goes from 0 to 1 while the other two go from 1 to 0, so both directions of
    // change are covered.
    State().MetalCover[1] = 1;
    State().LongService[1] = 0;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRStat"_s), u"В помещении"_s);
    EXPECT_EQ(Caption(u"QRType"_s), u"Неметаллическое"_s);
    EXPECT_EQ(Caption(u"QRD4"_s), u"свыше 5000 часов"_s);

    // The next calculation takes the new options.
    Calculate(1, {});
    // The calculation just run was given no new texts; what differs from the first is the options,
    // which now reach the sheet.
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRStat"_s), u"На открытом воздухе"_s);
    EXPECT_EQ(Caption(u"QRType"_s), u"Металл"_s);
    EXPECT_EQ(Caption(u"QRD4"_s), u"не более 5000 часов"_s);

    // The same rule for regime 5, whose hours have a row of their own: set for the calculation,
    // cleared before the print, and still printed as over 5000 hours.
    State().LongService[5] = 1;
    Calculate(5, {});
    State().LongService[5] = 0;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRD9"_s), u"свыше 5000 часов"_s);
}

// An input is printed with the decimals it was typed with, but a value other than a diameter gets
// at least one: "90" prints as "90,0" and "1,74" stays "1,74", while the diameter "108" stays
// whole.
TEST_F(FillReportTest, InputsKeepTheDecimalsTheyWereTypedWith) {
    Calculate(5, {{GroundTemp, "-5"},
                  {GroundConductivity, "1,74"},
                  {ChannelDepth, "2.0"},
                  {ChannelHeight, "0,555"},
                  {ChannelWidth, "1,2"},
                  {NetworkDiameter, "108"},
                  {SupplyTemp, "90"}});
    // The streamed front() is evaluated only when the assertion fails, that is, when there is a
    // message to show; on success the empty list is not touched.
    ASSERT_TRUE(page.Messages().empty()) << page.Messages().front();
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRD1"_s), u"108"_s);
    EXPECT_EQ(Caption(u"QRD2"_s), u"90,0"_s);
    EXPECT_EQ(Caption(u"QRD4"_s), u"2,0"_s);
    // With the one decimal of the results this would read "0,6", as it does in the table test,
    // where the value was put into the record without being typed.
    EXPECT_EQ(Caption(u"QRD5"_s), u"0,555"_s);
    EXPECT_EQ(Caption(u"QRD6"_s), u"1,2"_s);
    EXPECT_EQ(Caption(u"QRD7"_s), u"-5,0"_s);
    EXPECT_EQ(Caption(u"QRD8"_s), u"1,74"_s);
    // Results keep one decimal.
    for (const QString& result : {u"QRRes"_s, u"QRResQDir"_s, u"QRResQReDir"_s}) {
        const QString text = Caption(result);
        // Counts from the comma to the end: in "28,4" the length is 4 and the comma stands at 2,
        // which leaves 2, the comma and one digit.
        EXPECT_EQ(text.size() - text.indexOf(u','), 2) << result.toStdString() << " " << text.toStdString();
    }

    // Seven decimals at most, as the field's format.
    Calculate(4, {{AirTemp, "-12,5"},
                  {PipeDiameter, "57,5"},
                  {WallThickness, "3,25"},
                  {WaterStartTemp, "5,123456789"},
                  {StandstillHours, "8"}});
    FillReport(*form, State());
    // A diameter shows a decimal when one was typed; compare "108" above.
    EXPECT_EQ(Caption(u"QRD1"_s), u"57,5"_s);
    EXPECT_EQ(Caption(u"QRD2"_s), u"3,25"_s);
    // Nine decimals were typed; the text is rounded at the seventh, so 5,123456789 becomes
    // 5,1234568.
    EXPECT_EQ(Caption(u"QRD3"_s), u"5,1234568"_s);
    EXPECT_EQ(Caption(u"QRD4"_s), u"-12,5"_s);
    EXPECT_EQ(Caption(u"QRD5"_s), u"8,0"_s);

    // The regime printed is the one whose decimals count.
    Calculate(3, {{AirTemp, "20,25"}, {SurfaceTemp, "45"}});
    // Regime 3 was calculated last, with an air temperature of two decimals. Going back to regime
    // 4 without a calculation must bring back that regime's own value and its one decimal; with
    // regime 3's decimals it would read "-12,50".
    State().CurrentRegime = 4;
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRD4"_s), u"-12,5"_s);
}

// Takes the nearest values on both sides of the range 1 to 5, and a negative one. Such a regime
// has no slot of its own in the per-regime data, so the fill must manage without one.
TEST_F(FillReportTest, ARegimeOutsideTheRangePrintsTheEmptyPage) {
    for (int regime : {0, 6, -1}) {
        State().CurrentRegime = regime;
        // Spoilt again for each regime; otherwise the blanks of the first pass would satisfy the
        // checks of the next two.
        SoilFilledElements();
        FillReport(*form, State());
        EXPECT_EQ(Caption(u"QRRegName"_s), u" "_s) << "regime " << regime;
        // The result row still prints a zero here, unlike that of a refused run, which is blank.
        EXPECT_EQ(Caption(u"QRRes"_s), u"0,0"_s) << "regime " << regime;
        EXPECT_EQ(Caption(u"QRN7"_s), u" "_s) << "regime " << regime;
    }
}

// The block of the cylinder states what the core chooses, in the report's figures; a diameter the
// catalogue lacks is said, and a refused run leaves the block blank.
TEST_F(FillReportTest, TheCylinderBlockStatesTheChoiceOfTheCore) {
    // Calculates with the field texts as they stand; the checks below show that this gives a 108
    // mm pipe and a 30 mm cylinder.
    Calculate(5, {});
    SoilFilledElements();
    FillReport(*form, State());
    // The core is asked again on the same state, so the heat losses and the channel temperature
    // are compared with its answer instead of with copied numbers.
    const CylinderChoice choice = ChooseCylinder(State());
    // The figures in choice.check are read below, so the test stops here if no cylinder was found.
    ASSERT_TRUE(choice.found);
    EXPECT_EQ(Caption(u"QRCylHead"_s), u"Подбор цилиндра:"_s);
    EXPECT_EQ(Caption(u"QRCylNote"_s), u"Ближайшая выпускаемая толщина не меньше расчетной"_s);
    EXPECT_EQ(Caption(u"QRCylD1"_s), u"108 × 30"_s);
    EXPECT_EQ(Caption(u"QRCylN2"_s), u"Тепловые потери подающего трубопровода (Вт/м)"_s);
    EXPECT_EQ(Caption(u"QRCylD2"_s), QString::fromStdString(FigureText(choice.check.supplyHeatLoss)));
    EXPECT_EQ(Caption(u"QRCylD4"_s), QString::fromStdString(FigureText(choice.check.channelTemp)));
    // The insulation volume of one metre of pipe: π · (0.108 + 0.030) · 0.030 = 0.0130, with four
    // decimals because one would show only zero.
    EXPECT_EQ(Caption(u"QRCylD5"_s), u"0,0130"_s);
    // The cover of one metre of pipe, measured on the outer diameter: π · (0.108 + 2 · 0.030) =
    // 0.528.
    EXPECT_EQ(Caption(u"QRCylD6"_s), u"0,528"_s);

    Calculate(1, {});
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRCylNote"_s), u"Наибольший выпускаемый цилиндр 80\u00A0мм недостаточен"_s);
    // The largest cylinder is still printed with its figures, although the note says it is not
    // enough.
    EXPECT_EQ(Caption(u"QRCylD1"_s), u"108 × 80"_s);
    EXPECT_EQ(Caption(u"QRCylD2"_s), u"150,0"_s);
    EXPECT_EQ(Caption(u"QRCylN2"_s), u"Плотность теплового потока (Вт/м)"_s);
    // The form was not spoilt since the regime 5 sheet, which used the sixth row, so this also
    // checks that a shorter block clears the rows a longer one left behind.
    EXPECT_EQ(Caption(u"QRCylN6"_s), u" "_s) << "regime 1 has two figures, then volume and cover";

    // Under SP 61 the flux of regime 1 is the pipe's loss with its supports.
    State().Norm[1].set = NormSet::Sp61;
    // The norm set is switched before the calculation, because the flux compared below has to come
    // from a run under that norm.
    Calculate(1, {{AirTemp, "5"}});
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRCylN2"_s), QString::fromUtf8(HeatFluxWithSupportsRow));
    EXPECT_EQ(Caption(u"QRCylD2"_s),
              QString::fromStdString(FormatReportValue("%3.1f", ChooseCylinder(State()).check.heatFlux)));
    // The norm set and the typed air temperature outlast the calculation, so both are put back
    // before the next steps.
    State().Norm[1].set = NormSet::Snip88;
    page.SetFieldText(AirTemp, "20");

    // 325 mm is not made as a cylinder. The note names the nearest diameter, 273 mm, but no
    // cylinder of that size is offered in its place.
    Calculate(3, {{PipeDiameter, "325"}, {SurfaceTemp, "45"}});
    FillReport(*form, State());
    EXPECT_EQ(Caption(u"QRCylNote"_s),
              u"Цилиндры на диаметр 325 мм не выпускаются (ближайший выпускаемый — 273 мм)"_s);
    EXPECT_EQ(Caption(u"QRCylD1"_s), u" "_s);
    EXPECT_EQ(Caption(u"QRCylHead"_s).trimmed(), QString()) << "no heading without a cylinder";

    Calculate(3, {{SurfaceTemp, "10"}});
    FillReport(*form, State());
    // The diameter is still the 325 mm of the step before, so the note about it could have been
    // printed again; on a refused run it is dropped.
    EXPECT_EQ(Caption(u"QRCylNote"_s), u" "_s) << "a refusal has said why already";
}

// Regime 3 under SP 61 prints what its norm needs and gave (region, supports with K, α, the table's
// norm with the hours and the regional factor) and both thicknesses with the requirement that set the
// result; where the norm does not apply, the hours and the surface's thickness alone.
TEST_F(FillReportTest, Regime3UnderSp61PrintsItsNormAndBothThicknesses) {
    // The norm set and both flags are chosen before the calculation, since the thickness and the
    // printed rows depend on them.
    State().Norm[3].set = NormSet::Sp61;
    State().Indoor[3] = 0;
    State().LongService[3] = 1;
    Calculate(3, {{PipeDiameter, "219"}, {CoolantTemp, "250"}, {AirTemp, "20"}, {SurfaceTemp, "45"}});
    FillReport(*form, State());
    // Element name and expected text. The two thicknesses are 16,5 by the surface and 119,9 by the
    // norm; the larger one governs, so it is also the result in QRRes. The norm is looked up for
    // the nominal bore 200 that belongs to the 219 mm pipe.
    const std::pair<const char*, const char*> rows[] = {
        {"QRN5", "Район строительства (табл.\u00A013)"},
        {"QRD5", "Европейская часть России"},
        {"QRN6", "Опоры трубопровода; коэффициент K (табл.\u00A0В.1)"},
        {"QRD6", "опоры подвижные; 1,15"},
        {"QRN7", "Скорость ветра (м/с); теплоотдача α (табл.\u00A0В.2)"},
        {"QRD7", "10; 26"},
        {"QRN8",
         "Норма по табл.\u00A02, Ду\u00A0200 (Вт/м); число часов работы в год; региональный коэффициент"},
        {"QRD8", "119,0; свыше 5000 часов; 1"},
        {"QRN9", "Толщина по температуре поверхности; по норме qн (мм)"},
        {"QRD9", "16,5; 119,9 — определяет норма"},
        {"QRRes", "119,9"},
    };
    for (const auto& [name, text] : rows)
        EXPECT_EQ(Caption(QString::fromLatin1(name)), QString::fromUtf8(text)) << name;
    // Collects the labels of the block and looks for the one with supports among them, so the test
    // does not depend on which row it stands in.
    QStringList cylinderRows;
    for (const char* name : {"QRCylN1", "QRCylN2", "QRCylN3", "QRCylN4"})
        cylinderRows << Caption(QString::fromLatin1(name));
    EXPECT_TRUE(cylinderRows.contains(QString::fromUtf8(HeatFluxWithSupportsRow)))
        << "the norm's loss has K in it";

    // At 650 degrees the norm no longer applies, and the surface temperature alone sets the
    // thickness. The form still holds the longer sheet printed above, so rows left over from it
    // would be noticed.
    Calculate(3, {{PipeDiameter, "57"}, {CoolantTemp, "650"}, {AirTemp, "20"}, {SurfaceTemp, "45"}});
    FillReport(*form, State());
    // Without the norm the region, the supports and the hours entered nothing and are not printed.
    QStringList printed;
    // Rows can move when others drop out: QRD6 held the supports on the first sheet and holds the
    // surface's thickness on this one. The five labels are therefore joined and searched as one
    // text.
    for (const char* name : {"QRN5", "QRN6", "QRN7", "QRN8", "QRN9"})
        printed << Caption(QString::fromLatin1(name));
    const QString all = printed.join(u" | ");
    for (const QString& absent : {u"Район"_s, u"Опоры"_s, u"Число часов"_s})
        EXPECT_FALSE(all.contains(absent)) << all.toStdString();
    EXPECT_EQ(Caption(u"QRD6"_s), u"57,4; норма qн не применяется"_s);
}

// Refusals of every regime, each with the message its box showed.
struct RefusedCase {
    int regime;
    // Field and the text typed into it. An empty list means the regime is refused with the page as
    // it stands when its turn comes.
    std::vector<std::pair<int, const char*>> texts;
};
const RefusedCase RefusedCases[] = {
    {1, {{AirTemp, "400"}}},      {1, {{CoolantTemp, "700"}}}, {2, {}}, {3, {{SurfaceTemp, "10"}}}, {4, {}},
    {5, {{ChannelDepth, "0,1"}}}, {5, {{SupplyTemp, "200"}}},
};

// A refused run's first page says why where the results stand, with no figure there (a 0 would read
// as «no insulation needed») and no cylinder heading.
TEST_F(FillReportTest, ARefusalStandsWhereTheResultsWouldWithNoFigure) {
    for (const RefusedCase& c : RefusedCases) {
        SCOPED_TRACE("regime " + std::to_string(c.regime));
        // Clears the refusal and the figures of the case before, so that what is checked comes
        // from this run.
        ResetCalculationState();
        State().CurrentRegime = c.regime;
        for (const auto& [field, text] : c.texts)
            page.SetFieldText(field, text);
        // Done after typing and before the calculation, so that the messages read below are those
        // of this run.
        page.ClearOutput();
        CalculateCurrentRegime();
        // Without a refusal the blank captions below would mean nothing, so the test stops here if
        // the run went through.
        ASSERT_EQ(State().Refused[c.regime], 1);
        // Must come before back(), which is undefined on an empty list.
        ASSERT_FALSE(page.Messages().empty());
        // The state keeps the refusal per regime, and it is the last message shown, so the sheet
        // can repeat it later.
        EXPECT_EQ(State().RefusalMessage[c.regime], page.Messages().back());
        SoilFilledElements();
        FillReport(*form, State());
        for (const QString& value : {u"QRRes"_s, u"QRResQDir"_s, u"QRResQReDir"_s})
            EXPECT_EQ(Caption(value).trimmed(), QString()) << value.toStdString();
        // simplified() turns line breaks and runs of spaces into single spaces, so a message of
        // several lines in its box stands as one line on the sheet.
        EXPECT_EQ(Caption(u"QRWarning"_s), u"Толщина изоляции не рассчитана. "_s +
                                               QString::fromStdString(page.Messages().back()).simplified());
        EXPECT_EQ(Caption(u"QRCylHead"_s).trimmed(), QString());
        EXPECT_EQ(Caption(u"QRCylN1"_s).trimmed(), QString());
    }
}

// What a reader of the sheet needs besides the figures: who and what it is for, regime 1's norm among
// the results, the channel that is too small and by how much, the engineer's own thickness checked.
TEST_F(FillReportTest, TitleNormWarningAndCheck) {
    // The extras go to FillReport as an argument and are not part of the state: a later fill
    // without them must not print them again.
    ReportExtras extras;
    extras.object = "Котельная № 2";
    // The spaces around the name are there to be trimmed; the caption below has none.
    extras.author = "  Иванов И. И. ";
    extras.checkThicknessMm = 100.0;
    Calculate(1, {{PipeDiameter, "108"}});
    FillReport(*form, State(), extras);
    EXPECT_EQ(Caption(u"QRObject"_s), u"Объект: Котельная № 2"_s);
    EXPECT_EQ(Caption(u"QRAuthor"_s), u"Исполнитель: Иванов И. И."_s);
    // Each title line is treated on its own: the object and author are given, the date is not and
    // keeps its rule of 30 underscores.
    EXPECT_EQ(Caption(u"QRTitleDate"_s), u"Дата расчета: "_s + QString(30, u'_'))
        << "left to be written by hand";
    EXPECT_EQ(Caption(u"QRD1"_s), u"108"_s) << "the diameter as it was chosen";
    EXPECT_EQ(Caption(u"QRN5"_s), u" "_s) << "the norm is no input";
    EXPECT_EQ(Caption(u"QRQDir"_s), u"Норма тепловых потерь (Вт/м)"_s);
    // The expected norm is read from the record of the run, so the test follows the core if its
    // norm tables change.
    EXPECT_EQ(Caption(u"QRResQDir"_s),
              QString::fromStdString(FormatReportValue("%3.1f", State().CalcRecord[1][NormHeatFlux])));
    EXPECT_EQ(Caption(u"QRCheck"_s), QString::fromStdString(CheckLine(1, CheckThickness(State(), 100.0))));
    // Compares the beginning with a literal as well, since two empty texts would have satisfied
    // the check above.
    EXPECT_TRUE(Caption(u"QRCheck"_s).startsWith(u"Проверка 100\u00A0мм"_s));
    EXPECT_EQ(Caption(u"QRWarning"_s).trimmed(), QString());

    // The channel is judged for the calculated layer and for the thicker cylinder put in.
    const struct {
        // In metres, as typed into the page.
        const char *width, *height;
        // One entry for each printed line, width before height. A width of 0,62 lies between the
        // 0,61 needed for the calculated layer and the 0,64 needed for the cylinder, so only the
        // cylinder is warned of; 0,7 by 0,555 is enough for both.
        std::vector<std::string> warnings;
    } channels[] = {
        {"0,5",
         "0,3",
         {"Ширина канала недостаточна: нужно не менее 0,61\u00A0м, для цилиндра 30\u00A0мм — 0,64\u00A0м",
          "Высота канала недостаточна: нужно не менее 0,31\u00A0м, для цилиндра 30\u00A0мм — 0,32\u00A0м"}},
        {"0,62", "0,555", {"Ширина канала недостаточна для цилиндра 30\u00A0мм: нужно не менее 0,64\u00A0м"}},
        {"0,7", "0,555", {}},
    };
    for (const auto& c : channels) {
        SCOPED_TRACE(std::string("b = ") + c.width + ", H = " + c.height);
        Calculate(5, {{ChannelWidth, c.width}, {ChannelHeight, c.height}});
        // The expected warnings name a 30 mm cylinder, so a different choice would make the texts
        // below wrong for another reason.
        ASSERT_EQ(ChooseCylinder(State()).check.thicknessMm, 30.0);
        FillReport(*form, State());
        QStringList expected;
        for (const std::string& warning : c.warnings)
            expected << QString::fromStdString(warning);
        // An empty list joins to an empty string, which is what a blank caption gives once
        // trimmed; the last channel thus expects no warning at all.
        EXPECT_EQ(Caption(u"QRWarning"_s).trimmed(), expected.join(u'\n'));
    }
    // The loop filled the same form without extras, so the check printed for regime 1 must be
    // gone.
    EXPECT_EQ(Caption(u"QRCheck"_s).trimmed(), QString()) << "no check asked";
    EXPECT_EQ(Caption(u"QRObject"_s), u"Объект: "_s + QString(30, u'_'));

    Calculate(5, {{ChannelDepth, "0,1"}});
    FillReport(*form, State(), extras);
    // Looks for the width warning instead of expecting a blank, because on a refused run this
    // element holds the reason for the refusal.
    EXPECT_FALSE(Caption(u"QRWarning"_s).contains(u"Ширина канала"_s)) << "a refused run warns of nothing";
    // The extras still ask for a check of 100 mm; the refusal takes precedence.
    EXPECT_EQ(Caption(u"QRCheck"_s).trimmed(), QString()) << "nor checks anything";
}

} // namespace
