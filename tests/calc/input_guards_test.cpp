#include "calc_fault.h"
#include "calc_test_support.h"
#include "regime_outcome.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

class InputGuards : public CalcTest {};

const std::string BelowAbsoluteZero = "Температура ниже абсолютного нуля\n Проверьте исходные данные";
const std::string ZeroLine = "Толщина тепловой изоляции = 0,0 мм";

struct TemperatureCase {
    int regime;
    int field;
    const char* text;
    bool refused;
};

// A temperature below −273,15 °C is no temperature: the calculate command refuses it before the regime
// runs, whichever of the page's temperatures it is, with the box first as the arithmetic fault.
TEST_F(InputGuards, ATemperatureBelowAbsoluteZeroIsRefusedBeforeTheRegimeRuns) {
    const TemperatureCase cases[] = {
        {1, AirTemp, "-1000", true},        {1, AirTemp, "-273,16", true},
        {1, AirTemp, "-273,15", false},     {1, CoolantTemp, "-500", true},
        {2, AirTemp, "-273,16", true},      {2, CoolantTemp, "-273,16", true},
        {2, CoolantTemp, "-273,15", false}, {3, AirTemp, "-273,16", true},
        {3, CoolantTemp, "-273,16", true},  {3, SurfaceTemp, "-273,16", true},
        {3, SurfaceTemp, "-273,15", false}, {4, AirTemp, "-1000", true},
        {4, AirTemp, "-273,15", false},     {4, WaterStartTemp, "-273,16", true},
        {5, GroundTemp, "-73320", true},    {5, GroundTemp, "-273,16", true},
        {5, GroundTemp, "-273,15", false},  {5, SupplyTemp, "-273,16", true},
        {5, ReturnTemp, "-273,16", true},   {5, ReturnTemp, "-273,15", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("regime " + std::to_string(c.regime) + ", " + FieldName(c.field) + " " + c.text);
        ResetCalculationState();
        page = RecordingPage();
        State().CalcRecord[c.regime][OuterAlpha] = 1.0;
        State().CalcRecord[c.regime][Thickness] = 0.05;
        Calculate(c.regime, {{c.field, c.text}});
        if (!c.refused) {
            for (const std::string& message : page.Messages())
                EXPECT_NE(message, BelowAbsoluteZero);
            continue;
        }
        EXPECT_EQ(page.Events(),
                  (std::vector<std::string>{"info: " + BelowAbsoluteZero, "line: " + ZeroLine}));
        EXPECT_EQ(Record(Thickness), 0.0);
        EXPECT_EQ(Record(OuterAlpha), 1.0) << "the regime has not run";
        EXPECT_EQ(State().Calculated[c.regime], 1);
    }
    // Before the regime's own checks: the wall check of regime 4 would refuse the same page.
    Calculate(4, {{AirTemp, "-300"}, {WallThickness, "0"}});
    EXPECT_EQ(page.Messages(), std::vector<std::string>{BelowAbsoluteZero});
}

// Regimes 2 and 3 hold the surface between the pipe and the air, so their balance always gives a
// layer: an outer diameter not above the pipe's comes of rounding at magnitudes beyond any pipe, and is
// an arithmetic fault, not a negative thickness.
TEST_F(InputGuards, ALayerBelowZeroInRegimes2And3IsAnArithmeticFault) {
    const struct {
        int regime;
        std::initializer_list<std::pair<int, const char*>> texts;
    } cases[] = {
        {3,
         {{AirTemp, "1.276e-185"},
          {PipeDiameter, "6.404e+230"},
          {CoolantTemp, "350"},
          {SurfaceTemp, "1.242e-43"}}},
        {3, {{PipeDiameter, "1,1493E308"}, {SurfaceTemp, "45"}}},
        {2, {{AirTemp, "-10"}, {PipeDiameter, "6.404e+230"}, {CoolantTemp, "-30"}, {RelHumidity, "80"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("regime " + std::to_string(c.regime) + ", pipe " + c.texts.begin()[1].second);
        ResetCalculationState();
        page = RecordingPage();
        Calculate(c.regime, c.texts);
        EXPECT_EQ(page.Events(),
                  (std::vector<std::string>{"info: " + std::string(CalcFaultMessage), "line: " + ZeroLine}));
        EXPECT_EQ(Record(Thickness), 0.0);
    }
}

// A layer finite in metres may overflow in millimetres, the unit the result line shows: that is an
// arithmetic fault too, never "inf мм".
TEST_F(InputGuards, AThicknessBeyondTheNumbersInMillimetresIsAnArithmeticFault) {
    const struct {
        double outerDiameter; // the balance ln D = a is met by D itself
        bool shown;
    } cases[] = {{1e305, true}, {3e305, true}, {4e305, false}, {1e307, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.outerDiameter);
        ResetCalculationState();
        State().CurrentRegime = 3;
        State().CalcRecord[3][PipeDiameter] = 0.1;
        page.ClearOutput();
        ShowThicknessOfBalance(std::log(c.outerDiameter), 0.0);
        if (c.shown) {
            EXPECT_TRUE(page.Messages().empty());
            EXPECT_TRUE(std::isfinite(Record(Thickness) * 1000.0));
            EXPECT_EQ(page.ResultLine().find("inf"), std::string::npos) << page.ResultLine();
            continue;
        }
        EXPECT_EQ(page.Events(),
                  (std::vector<std::string>{"info: " + std::string(CalcFaultMessage), "line: " + ZeroLine}));
        EXPECT_EQ(Record(Thickness), 0.0);
    }
}

} // namespace
