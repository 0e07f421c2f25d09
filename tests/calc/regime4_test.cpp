#include "calc_fault.h"
#include "calc_test_support.h"
#include "solver.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class Regime4 : public CalcTest {};

const std::string FreezingExcluded = "При заданных условиях замерзание исключено";
const std::string Impracticable = "Заданы невыполнимые условия";
const std::string WallOutOfRange =
    "Толщина стенки трубы должна быть больше 0\n и меньше половины диаметра трубы";
const std::string ZeroLine = "Толщина тепловой изоляции = 0,0 мм";

struct FreezingCase {
    const char* what;
    const char* air;
    const char* pipe;
    const char* wall;
    const char* water;
    const char* hours;
    std::vector<std::string> events;
};

TEST_F(Regime4, RefusesWhereNoLayerIsNeededOrNoneSuffices) {
    const FreezingCase cases[] = {
        // -0.1 passes the air test; the bare pipe then holds out for the six hours.
        {"air just below 0", "-0,1", "108", "4", "20", "6", {"info: " + Impracticable, "line: " + ZeroLine}},
        // The step-1 refusal shows the zero line before its box.
        {"air at 0", "0", "57", "3,5", "5", "8", {"line: " + ZeroLine, "info: " + FreezingExcluded}},
        {"air above 0", "5", "57", "3,5", "5", "8", {"line: " + ZeroLine, "info: " + FreezingExcluded}},
        // The thickness check shows its box before the zero line.
        {"no standstill", "-20", "57", "3,5", "5", "0", {"info: " + Impracticable, "line: " + ZeroLine}},
        {"the bare pipe holds out",
         "-0,5",
         "108",
         "4",
         "10",
         "2",
         {"info: " + Impracticable, "line: " + ZeroLine}},
        {"beyond ten diameters",
         "-40",
         "15",
         "2,5",
         "2",
         "24",
         {"info: " + Impracticable, "line: " + ZeroLine}},
        // The needed layer is beyond any number: no diameter meets the balance.
        {"a standstill of years on a thin pipe",
         "-20",
         "15",
         "2,5",
         "5",
         "100000",
         {"info: " + Impracticable, "line: " + ZeroLine}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        State().CalcRecord[4][Thickness] = 0.05;
        State().CalcRecord[4][OuterAlpha] = 1.0;
        Calculate(4, {{AirTemp, c.air},
                      {PipeDiameter, c.pipe},
                      {WallThickness, c.wall},
                      {WaterStartTemp, c.water},
                      {StandstillHours, c.hours}});
        EXPECT_EQ(page.Events(), c.events);
        EXPECT_EQ(Record(Thickness), 0.0);
        const bool earlyExit = c.events.front() == "line: " + ZeroLine;
        EXPECT_EQ(Record(OuterAlpha), earlyExit ? 1.0 : 29.0)
            << "the early exit leaves the coefficient as it was";
    }
}

// The first worked case in detail: the water and the wall cool and a quarter of the water freezes in
// 1.15 times the standstill through the resistance of the layer and its surface.
TEST_F(Regime4, TheLayerLastsTheStandstill) {
    Calculate(4, {{AirTemp, "-20"},
                  {PipeDiameter, "57"},
                  {WallThickness, "3,5"},
                  {WaterStartTemp, "5"},
                  {StandstillHours, "8"}});
    const double d = 0.057;
    const double D = d + 2 * Record(Thickness);
    EXPECT_NEAR(D, 0.122938, 0.000002);
    const double resistance = std::log(D / d) / (TwoPi * 0.04) + 1 / (Pi * 29.0 * D);
    EXPECT_NEAR(resistance, 3.14732, 0.0005);
    const double hours = resistance * (0.64601 + 2.27711) / 1.15;
    EXPECT_NEAR(hours, 8.0, 0.002);
}

struct WallCase {
    const char* pipe;
    const char* wall;
    bool accepted;
};

// A wall of no thickness, or of half the diameter or more, leaves no steel or no water: refused before
// anything is computed, with the zero line first, as the other early exit.
TEST_F(Regime4, RefusesAWallThatLeavesNoSteelOrNoWater) {
    const WallCase cases[] = {
        {"108", "0", false},   {"108", "-2", false}, {"108", "54", false}, {"108", "60", false},
        {"57", "28,5", false}, {"108", "53", true},  {"108", "0,5", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("pipe ") + c.pipe + ", wall " + c.wall);
        State().CalcRecord[4][OuterAlpha] = 1.0;
        Calculate(4, {{AirTemp, "-20"},
                      {PipeDiameter, c.pipe},
                      {WallThickness, c.wall},
                      {WaterStartTemp, "5"},
                      {StandstillHours, "8"}});
        if (c.accepted) {
            EXPECT_TRUE(page.Messages().empty());
            EXPECT_GT(Record(Thickness), 0.0);
            continue;
        }
        EXPECT_EQ(page.Events(), (std::vector<std::string>{"line: " + ZeroLine, "info: " + WallOutOfRange}));
        EXPECT_EQ(Record(Thickness), 0.0);
        EXPECT_EQ(Record(OuterAlpha), 1.0);
    }
    // The air test still comes first.
    Calculate(4, {{AirTemp, "0"}, {WallThickness, "0"}});
    EXPECT_EQ(page.Messages(), (std::vector<std::string>{FreezingExcluded}));
}

// The water cools to 0 °C before a quarter of it freezes; water that starts below 0 °C is outside the
// model, whose cooling term would credit it with a negative store of heat. Refused after the wall check,
// with the zero line first as the other early exits.
TEST_F(Regime4, RefusesWaterThatStartsBelowFreezing) {
    const std::string WaterBelowFreezing = "Начальная температура воды должна быть не ниже 0С";
    const struct {
        const char* water;
        const char* wall;
        std::vector<std::string> events;
    } cases[] = {
        {"-1", "3,5", {"line: " + ZeroLine, "info: " + WaterBelowFreezing}},
        {"-0,001", "3,5", {"line: " + ZeroLine, "info: " + WaterBelowFreezing}},
        {"-200", "3,5", {"line: " + ZeroLine, "info: " + WaterBelowFreezing}},
        // The water then only has to freeze a quarter.
        {"0", "3,5", {"line: Толщина тепловой изоляции = 48,8 мм"}},
        {"0,001", "3,5", {"line: Толщина тепловой изоляции = 48,8 мм"}},
        {"5", "3,5", {"line: Толщина тепловой изоляции = 33,0 мм"}},
        // The wall is checked first.
        {"-1", "0", {"line: " + ZeroLine, "info: " + WallOutOfRange}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string("water ") + c.water + ", wall " + c.wall);
        State().CalcRecord[4][Thickness] = 0.05;
        State().CalcRecord[4][OuterAlpha] = 1.0;
        Calculate(4, {{AirTemp, "-20"},
                      {PipeDiameter, "57"},
                      {WallThickness, c.wall},
                      {WaterStartTemp, c.water},
                      {StandstillHours, "8"}});
        EXPECT_EQ(page.Events(), c.events);
        if (c.events.size() > 1) {
            EXPECT_EQ(Record(Thickness), 0.0);
            EXPECT_EQ(Record(OuterAlpha), 1.0) << "refused before anything is computed";
        }
    }
}

// A pipe whose cross-section is beyond the range of numbers: the arithmetic has no answer, which the
// user is told instead of seeing inf or nan. (Water at twice the air temperature, which once made the
// cooling's temperature difference zero, is below 0 °C and refused before any arithmetic.)
TEST_F(Regime4, ArithmeticWithoutAnAnswerIsReportedNotShownAsANumber) {
    Calculate(4, {{AirTemp, "-20"},
                  {PipeDiameter, "1e308"},
                  {WallThickness, "3,5"},
                  {WaterStartTemp, "5"},
                  {StandstillHours, "8"}});
    EXPECT_EQ(page.Events(),
              (std::vector<std::string>{"info: " + std::string(CalcFaultMessage), "line: " + ZeroLine}));
    EXPECT_EQ(Record(Thickness), 0.0);
}

} // namespace
